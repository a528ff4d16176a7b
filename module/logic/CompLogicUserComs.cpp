// CCompLogicTarvel: the user's area components (on a closed curve, as a ring
// or an elliptic ring sized by dragging), point and cube components at a point.
#include <memory>

#include "arx/acadstd.h"
#include "arx/ed/acedads.h"
#include "base/arxbase/HighLightManager.h"
#include "base/arxbase/KwFunCad.h"
#include "base/arxbase/KwFunEnt.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/KwPoly.h"
#include "kernel/jig/KwDrag.h"
#include "logic/CompLogicCreate.h"
#include "logic/CompLogicTarvel.h"
#include "ui/KwDbAreaComJig.h"
#include "ui/KwDbAreaComPreview.h"

namespace {

const wchar_t* const kSourceFile = L"CompLogicUserComs";

constexpr int kPointComKind = 10;
constexpr int kAreaComKind = 12;
constexpr int kCubeComKind = 13;

// Vertices closer than this are needless on an area component's boundary.
constexpr double kVertexTol = 1.0;
constexpr int kRemoveVertexMode = 3;
// Ring sizes below this count as none.
constexpr double kMinRingSize = 1.0;
// A point component's section: a circle of this radius round its point.
constexpr double kPointComRadius = 100.0;
const wchar_t* const kPointComFill = L"NET 45 5";

// What tells a ring from an elliptic ring.
struct RingKind {
  const wchar_t* widthPrompt;
  const wchar_t* centrePrompt;
  int previewMode;
  bool elliptic;
};

const RingKind kRing = {L"请输入圆环宽度：", L"\n请选择圆心位置:", CKwDbAreaComPreview::kRing, false};
const RingKind kEllipticRing = {L"请输入椭圆环宽度：", L"\n请选择椭圆中心位置:", CKwDbAreaComPreview::kEllipticRing,
                                true};

// The ring entity the dragged preview describes, or null when its sizes make
// nothing. The dragged radius (or semi-axes) is the inner outline the preview
// shows, the ring reaching outward by its width; the entity takes its outer
// sizes and its width, so the ring made is the ring that was shown.
std::unique_ptr<CKwAcAreaCom> RingFromPreview(const RingKind& row, const CKwDbAreaComPreview& preview) {
  const AcGePoint3d& centre = preview.GetCentre();
  // A width below 1 (a negative one too) is no width: the preview shows no
  // outer outline for it, and the entity would take a negative one as its size.
  double width = preview.GetRingWidth();
  if (width < kMinRingSize) width = 0.0;
  double radius = preview.GetFirstAxis();
  if (row.elliptic) {
    // A second axis left below 1 (also when the second drag ended within 1 of
    // the first axis, which the jig reports as no change) is previewed as a
    // circle of the first axis; the component is made as shown.
    double second = preview.GetSecondAxis();
    if (second < kMinRingSize) second = radius;
    return std::make_unique<CKwAcAreaCom>(centre, preview.GetDirection(), radius + width, second + width, width);
  }
  if (radius < kMinRingSize && width < kMinRingSize) return nullptr;
  if (radius < kMinRingSize) {
    // No hole: a disc as large as the ring width.
    radius = width;
    width = 0.0;
  }
  return std::make_unique<CKwAcAreaCom>(centre, radius + width, width);
}

// A ring or an elliptic ring of the current component, sized by the user.
// The component id is given before the entity goes into the drawing, so a
// component the entity does not take leaves nothing behind.
int DrawRing(CCompLogicTarvel& logic, const RingKind& row, AcDbObjectIdArray& newIds) {
  int comId = logic.GetComIdOfType(kAreaComKind);
  if (comId == -1) return RTERROR;
  CString name = logic.GetComName(comId);

  ads_real width = 0.0;
  int input = acedGetReal(row.widthPrompt, &width);
  if (input != RTNORM) return input;
  AcGePoint3d centre;
  input = KwFun::cad::KwAcedGetPoint(centre, row.centrePrompt);
  if (input != RTNORM) return input;

  CKwDbAreaComPreview preview(centre, width, row.previewMode);
  CKwDbAreaComJig jig(&preview);
  if ((row.elliptic ? jig.DragEllipse() : jig.DragCircle()) == 0) return RTERROR;

  std::unique_ptr<CKwAcAreaCom> ring = RingFromPreview(row, preview);
  if (!ring) return RTERROR;
  for (int i = static_cast<int>(ring->numVerts()) - 1; i >= 0; --i)
    ring->setPointAt(static_cast<unsigned int>(i), AcGePoint2d(centre.x, centre.y));
  if (!ring->SetComId(comId)) return RTERROR;
  ring->SetName(name);

  AcDbObjectId newId;
  if (tarvel_logic::AppendComEnt(std::move(ring), comId, newId, L"\n创建面构件实体失败！") != RTNORM) return RTERROR;
  newIds.append(newId);
  if (!row.elliptic) return RTNORM;

  AcDbObjectIdArray turned;
  turned.append(newId);
  CHighLightManager highlight(turned);
  return CKwDrag::DbObjDragGen_Rotate(turned, centre);
}

}  // namespace

int CCompLogicTarvel::Comp_DrawAreaCom(const AcDbObjectId& curveId, AcDbObjectId& newId) {
  int comId = GetComIdOfType(kAreaComKind);
  if (comId == -1) return RTERROR;
  CString name = GetComName(comId);

  AcDbPolyline bound;
  {
    TKwAcDbOpenAcTion<AcDbPolyline> guard;
    AcDbPolyline* curve = nullptr;
    if (guard.Open(curve, curveId, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return RTERROR;
    curve->setClosed(true);
    KwPoly::CopyPolyNoWidth(*curve, bound);
  }
  AcGeTol tol;
  tol.setEqualPoint(kVertexTol);
  KwPoly::RemoveVertexNotNeed(bound, tol, kRemoveVertexMode);

  AcDbObjectId made;
  int created = CreateComEnt<CKwAcAreaCom>(made, comId, bound);
  if (created != RTNORM) return created;
  if (!tarvel_logic::FinishMade<CKwAcAreaCom>(made, kSourceFile, [&](CKwAcAreaCom& com) {
        com.SetName(name);
        return true;
      }))
    return RTERROR;
  newId = made;
  return RTNORM;
}

int CCompLogicTarvel::Comp_DrawTorus(AcDbObjectIdArray& newIds) { return DrawRing(*this, kRing, newIds); }

int CCompLogicTarvel::Comp_DrawEllipse(AcDbObjectIdArray& newIds) { return DrawRing(*this, kEllipticRing, newIds); }

int CCompLogicTarvel::Comp_DrawPointCom() {
  AcGePoint3d pt;
  int input = KwFun::cad::KwAcedGetPoint(pt, L"\n插入点:");
  if (input != RTNORM) return input;

  // The section is given relative to the insertion point, which is set
  // afterwards: a circle round the origin, so that it lies round the point
  // once placed there, and not displaced a second time.
  AcDbPolyline circle;
  circle.addVertexAt(0, AcGePoint2d(kPointComRadius, 0.0), 1.0);
  circle.addVertexAt(1, AcGePoint2d(-kPointComRadius, 0.0), 1.0);
  circle.setClosed(true);

  int comId = GetComIdOfType(kPointComKind);
  if (comId == -1) return RTERROR;
  CString name = GetComName(comId);
  AcDbObjectId newId;
  int created = CreateComEnt<CKwAcPointCom>(newId, comId, circle);
  if (created != RTNORM) return created;

  // Not placed: nothing half-made stays in the drawing.
  const bool placed = tarvel_logic::FinishMade<CKwAcPointCom>(newId, kSourceFile, [&](CKwAcPointCom& com) {
    com.SetFillType(kPointComFill);
    com.SetInsertPt(pt);
    // The label was placed by the insertion point the creation knew (the origin).
    com.InitTextPosition(tarvel_logic::kTextDistance);
    com.SetName(name);
    return true;
  });
  return placed ? RTNORM : RTERROR;
}

int CCompLogicTarvel::Comp_DrawCubeCom() {
  AcGePoint3d pt;
  int input = KwFun::cad::KwAcedGetPoint(pt, L"\n选择插入点:");
  if (input != RTNORM) return input;
  int comId = GetComIdOfType(kCubeComKind);
  if (comId == -1) return RTERROR;
  AcDbObjectId newId;
  int created = CreateComEntAtPoint<CKwAcCubeCom>(newId, comId, pt);
  if (created != RTNORM) return created;
  const bool finished = tarvel_logic::FinishMade<CKwAcCubeCom>(newId, kSourceFile, [](CKwAcCubeCom& com) {
    com.Invalidate();
    return true;
  });
  return finished ? RTNORM : RTERROR;
}
