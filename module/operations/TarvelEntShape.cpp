/*
 * Tests whether an area covers an outline, reads an apron's flag and splits line components at
 * their arc ends; entities are opened for read through a scoped guard, and a failed open answers
 * 0.
 */
#include "operations/TarvelEntShape.h"

#include "base/arxbase/KwFunEnt.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "kernel/area/CmdLogic.h"
#include "kernel/area/GeLineOpr.h"

namespace {

const wchar_t* const kSourceFile = L"TarvelEntShape";
// Millimetres: containment and coinciding break points.
constexpr double kTol = 1.0;

// Whole free outlines (closed steps and ramps) are never broken.
bool MustStayWhole(const AcDbEntity* ent) {
  if (const CKwAcPDEx* ramp = CKwAcPDEx::cast(ent)) return ramp->IsCanDraw() != 0;
  if (const CKwAcStepEx* steps = CKwAcStepEx::cast(ent)) return steps->IsCanDraw() != 0;
  return false;
}

}  // namespace

int IsAreaCoverPoly(const AcDbPolyline& outline, const AcGePoint3d& pt, const CGeArea& area) {
  // The point test comes first, so a point outside the area spares building a region from the
  // outline.
  if (area.IsPtIn(pt, kTol) == 0) return 0;
  CGeArea region;
  if (!region.ResignFrom(outline)) return 0;
  return area.IsCover(region, kTol) ? 1 : 0;
}

int IsSSAutoBuild(const AcDbObjectId& id) {
  TKwAcDbOpenAcTion<CKwAcSS> guard;
  CKwAcSS* apron = nullptr;
  if (guard.Open(apron, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  return apron->IsAutoBuild();
}

int BreakAtArcPoints(const AcDbObjectId& id, AcArray<AcDbObjectId>& pieces) {
  CArray<CGeBorder> borders;
  CGeLineOpr::CreateBorder(id, borders);
  AcGePoint3dArray points;
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
    if (!borders[i].IsArc()) continue;
    points.append(borders[i].GetPointBegin());
    points.append(borders[i].GetPointEnd());
  }
  // Two adjoining arcs append four points, the shared one twice; merging leaves three, so Break
  // gets no doubled cut point.
  KwFun::ent::MoveSamePoints(points, kTol);
  {
    // The inner block ends the guard, so the entity is not still held open here when Break runs;
    // both early returns leave `pieces` untouched.
    TKwAcDbOpenAcTion<AcDbEntity> guard;
    AcDbEntity* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
    if (MustStayWhole(ent)) return 0;
  }
  return CCmdLogic::Break(id, points, pieces);
}
