// CCompLogicTarvel: Ytypzs area components from a rectangle, from picked
// curves, from the bounds of beams or slabs, and as strips along chosen spans
// of a beam.
#include <algorithm>
#include <vector>

#include "arx/acadstd.h"
#include "base/arxbase/KwFunEnt.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/GeBorder.h"
#include "geometry/KwCommon.h"
#include "geometry/KwPoly.h"
#include "kernel/comact/ComAct.h"
#include "kernel/vxpub/VxPubFun.h"
#include "logic/CompLogicCreate.h"
#include "logic/CompLogicTarvel.h"
#include "project/VxComponentManager.h"

namespace {

const wchar_t* const kSourceFile = L"CompLogicYtypzs";

// Span strips: candidates are searched in a band this wide to each side of a
// span that has a width, along the span shortened by kSpanEndTrim at each
// end, so that what only meets the span's ends does not count.
constexpr double kSpanSearchHalfWidth = 250.0;
constexpr double kSpanEndTrim = 50.0;
constexpr double kZeroWidthTol = 0.001;
// Vertices of a picked outline closer than this are one.
constexpr double kOutlinePointTol = 1.0;
constexpr int kRemoveRepeatsAndStraights = 3;

// Names the new component; when it does not reopen it is taken away again.
bool NameNewComponent(const AcDbObjectId& id, const CString& name) {
  return tarvel_logic::FinishMade<CKwAcYtypzs>(id, kSourceFile, [&](CKwAcYtypzs& ent) {
    ent.SetName(name);
    return true;
  });
}

// The closed copy without widths of a polyline; false when the id is none.
bool ClosedCopyOf(const AcDbObjectId& curveId, AcDbPolyline& outline) {
  TKwAcDbOpenAcTion<AcDbPolyline> guard;
  AcDbPolyline* curve = nullptr;
  if (guard.Open(curve, curveId, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return false;
  if (!KwPoly::CopyPolyNoWidth(*curve, outline)) return false;
  outline.setClosed(true);
  return true;
}

}  // namespace

int CCompLogicTarvel::DrawYtypzsOnCurve(const AcDbObjectId& curveId, bool dropNeedlessVertices,
                                        AcDbObjectIdArray& newIds) {
  const int comId = CVxComponentManager::Instance()->GetCurComID();
  if (comId == -1) return RTERROR;
  const CString name = GetComName(comId);
  // The user's curve is only read: it is closed on the copy.
  AcDbPolyline outline;
  if (!ClosedCopyOf(curveId, outline)) return RTERROR;
  if (dropNeedlessVertices) {
    AcGeTol tol;
    tol.setEqualPoint(kOutlinePointTol);
    KwPoly::RemoveVertexNotNeed(outline, tol, kRemoveRepeatsAndStraights);
  }
  AcDbObjectId newId;
  const int created = CreateComEnt<CKwAcYtypzs>(newId, comId, outline);
  if (created != RTNORM) return created;
  if (!NameNewComponent(newId, name)) return RTERROR;
  newIds.append(newId);
  return RTNORM;
}

int CCompLogicTarvel::Comp_DrawYtypzsRect(const AcDbObjectId& curveId, AcDbObjectIdArray& newIds) {
  return DrawYtypzsOnCurve(curveId, false, newIds);
}

int CCompLogicTarvel::Comp_DrawYtypzsFree(const AcDbObjectId& curveId, AcDbObjectIdArray& newIds) {
  return DrawYtypzsOnCurve(curveId, true, newIds);
}

int CCompLogicTarvel::Comp_DrawYtypzsFreeList(const AcDbObjectIdArray& curveIds, AcDbObjectIdArray& newIds) {
  for (int i = 0; i < curveIds.length(); ++i) Comp_DrawYtypzsFree(curveIds[i], newIds);
  return RTNORM;
}

void CCompLogicTarvel::Comp_GenYtypzsByBound(const AcDbObjectIdArray& entIds, AcDbObjectIdArray& newIds) {
  const int comId = CVxComponentManager::Instance()->GetCurComID();
  if (comId == -1) return;
  const CString name = GetComName(comId);
  for (int i = 0; i < entIds.length(); ++i) {
    AcDbPolyline bound;
    if (!VxPubFun::GetBound(entIds[i], bound)) continue;
    AcDbObjectId newId;
    if (CreateComEnt<CKwAcYtypzs>(newId, comId, bound) != RTNORM) continue;
    if (NameNewComponent(newId, name)) newIds.append(newId);
  }
}

int CCompLogicTarvel::Comp_GenYtypzsByKua(const AcDbObjectId& beamId, const AcDbObjectIdArray& candidates,
                                          const AcArray<int>& spans, AcDbObjectIdArray& newIds) {
  newIds.setLogicalLength(0);
  const int comId = CVxComponentManager::Instance()->GetCurComID();
  if (comId == -1) return RTERROR;

  struct ChosenSpan {
    CGeBorder border;
    double searchHalfWidth;
  };
  std::vector<ChosenSpan> chosen;
  {
    TKwAcDbOpenAcTion<CKwAcLiangZZ> guard;
    CKwAcLiangZZ* beam = nullptr;
    if (guard.Open(beam, beamId, AcDb::kForRead, false, kSourceFile, __LINE__) == 0) {
      for (int k = 0; k < beam->GetKuaCount(); ++k) {
        if (!spans.contains(k)) continue;
        const CKwAcLiangKua* span = beam->GetKua(k);
        if (!span) continue;
        const double width = span->GetWidth();
        chosen.push_back({span->GetBorder(), kwcommon::IsZero(width, kZeroWidthTol) ? width : kSpanSearchHalfWidth});
      }
    }
  }

  for (const ChosenSpan& span : chosen) {
    CGeBorder search = span.border;
    search.ExtendDist(-kSpanEndTrim, 1);
    search.ExtendDist(-kSpanEndTrim, 0);
    AcDbPolyline band;
    if (!KwPoly::GenByBorderMove(search, span.searchHalfWidth, span.searchHalfWidth, band)) continue;
    AcDbObjectIdArray found;
    if (!VxPubFun::GetObjIn(band, candidates, found, 0.0)) continue;
    double width = 0.0;
    for (int i = 0; i < found.length(); ++i) width = std::max(width, ComAct::GetWidth(found[i]));
    if (width <= 0.0) continue;
    AcDbPolyline strip;
    if (!KwPoly::GenByBorderMove(span.border, width / 2, width / 2, strip)) continue;
    AcDbObjectId newId;
    if (CreateYtypzsFromPoly(comId, strip, newId)) newIds.append(newId);
  }
  return RTNORM;
}

int CCompLogicTarvel::CreateYtypzsFromPoly(int comId, const AcDbPolyline& outline, AcDbObjectId& newId) {
  AcDbObjectId id;
  if (CreateComEnt<CKwAcYtypzs>(id, comId, outline) != RTNORM) return 0;
  if (!NameNewComponent(id, GetComName(comId))) return 0;
  newId = id;
  return 1;
}
