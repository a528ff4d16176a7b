// CCompLogicTarvel: projecting components, placed along a wall edge with the
// drag, chained from drawn edge curves, or made from the component's section
// at a point.
#include <cmath>
#include <cwchar>
#include <memory>

#include "arx/acadstd.h"
#include "arx/acutads.h"
#include "arx/db/AcDbPolyline.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/cls/ErrLog.h"
#include "base/cls/KwCommon.h"
#include "base/projarx/CreateEntityPubFun.h"
#include "base/ui/KWMessageBox.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/KwPoly.h"
#include "kernel/jig/KwDrag.h"
#include "logic/CompLogicCreate.h"
#include "logic/CompLogicTarvel.h"
#include "project/ComponentsContainer.h"
#include "project/ParmNames.h"
#include "ui/KwDbOuterComJig.h"

namespace {

const wchar_t* const kSourceFile = L"CompLogicOuterCom";
constexpr int kErrLogCode = 800;
constexpr int kOuterComKind = 3;
// A piece whose start lies this close to the chain's end runs on in its own
// direction; otherwise it is taken backwards.
constexpr double kChainTol = 3.0;
// An edge whose start and end widths both exceed this is a projecting edge.
constexpr double kProjectingWidthMin = 10.0;
// Width of a projecting edge: from a section's flags, and of a freely drawn
// component whose "lbhd" gives none.
constexpr double kProjectingEdgeWidth = 50.0;
const wchar_t* const kEdgeWidthAttr = L"lbhd";
const wchar_t* const kWallEdgeFlag = L"1";
const wchar_t* const kProjectingEdgeFlag = L"2";

// Appends a vertex at the end of the polyline.
void AddVertex(AcDbPolyline& pl, const AcGePoint2d& pt, double bulge, double width) {
  pl.addVertexAt(pl.numVerts(), pt, bulge, width, width);
}

// One picked piece read while it is open: its vertices, the bulge of the
// segment starting at each, and its width.
struct Piece {
  AcGePoint2dArray pts;
  AcGeDoubleArray bulges;
  double width = 0.0;
};

bool ReadPiece(const AcDbObjectId& id, Piece& piece) {
  TKwAcDbOpenAcTion<AcDbPolyline> guard;
  AcDbPolyline* pl = nullptr;
  if (guard.Open(pl, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return false;
  if (pl->numVerts() == 0) return false;
  if (pl->getConstantWidth(piece.width) != Acad::eOk) {
    double endWidth = 0.0;
    pl->getWidthsAt(0, piece.width, endWidth);
  }
  for (unsigned int i = 0; i < pl->numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0.0;
    pl->getPointAt(i, p);
    pl->getBulgeAt(i, b);
    piece.pts.append(p);
    piece.bulges.append(b);
  }
  return true;
}

// The width of a freely drawn component's projecting edges.
double FreeEdgeWidth(int comId) {
  CString text;
  if (!CComponentsContainer::GetComAttribute(comId, kEdgeWidthAttr, text)) return kProjectingEdgeWidth;
  const wchar_t* begin = text.GetString();
  wchar_t* end = nullptr;
  double w = std::wcstod(begin, &end);
  if (end == begin || !(w > 0.0) || !std::isfinite(w)) return kProjectingEdgeWidth;
  return w;
}

// Gives the new component its direction vectors, name and drawing mode; the
// component is taken away again when it cannot be opened, so no half-made
// component stays behind.
template <class Fn>
int FinishOuterCom(const AcDbObjectId& id, const wchar_t* failureLog, Fn&& fill) {
  const bool finished = tarvel_logic::FinishMade<CKwAcOuterCom>(
      id, kSourceFile,
      [&](CKwAcOuterCom& oc) {
        fill(oc);
        return true;
      },
      [&](int) { CErrLog::Instance()->PrintErrorMsg(failureLog, kErrLogCode); });
  return finished ? RTNORM : RTERROR;
}

}  // namespace

int CCompLogicTarvel::CreateOuterCom(AcDbObjectId& newId, int comId, const AcDbPolyline& outline,
                                     const AcGePoint3d& origin) {
  if (KwPoly::IsPointPoly(outline, tarvel_logic::kPointOutlineTol)) return RTERROR;
  auto oc = std::make_unique<CKwAcOuterCom>();
  if (!oc->SetComId(comId)) return RTERROR;
  if (!oc->SetJmActual(outline, origin) || !oc->SetPolyWidth(outline)) {
    acutPrintf(L"%s", tarvel_logic::kComEntRefused);
    return RTERROR;
  }
  return tarvel_logic::AppendComEnt(std::move(oc), comId, newId);
}

int CCompLogicTarvel::Comp_DrawOuterCom(const AcDbObjectId& wallCurveId, AcDbObjectIdArray& newIds) {
  const int comId = GetComIdOfType(kOuterComKind);
  if (comId == -1) return RTERROR;
  const CString name = GetComName(comId);

  AcDbPolyline outline;
  AcGePoint3d insertPt;
  AcGeVector3d offsetDir;
  {
    CKwDbOuterComJig jig;
    if (jig.DoIt(wallCurveId, comId, &outline) != 1) return RTERROR;
    jig.GetInsertPoint(insertPt);
    offsetDir = jig.GetOffsetDir();
  }
  KwPoly::RemoveVertexNotNeed(outline, 3);

  AcDbObjectId newId;
  int status = CreateOuterCom(newId, comId, outline, insertPt);
  if (status != RTNORM) return status;

  status = FinishOuterCom(newId, L"CCompLogicTarvel::Comp_DrawOuterCom函数，打开实体pOC出错", [&](CKwAcOuterCom& oc) {
    oc.SetOCVectorY(offsetDir);
    oc.SetOCVectorX(AcGeVector3d(offsetDir.y, -offsetDir.x, 0.0));
    oc.SetOCGjName(name, 1);
    oc.SetFreedomDraw(0);
  });
  if (status != RTNORM) return status;
  newIds.append(newId);
  return RTNORM;
}

int CCompLogicTarvel::Comp_DrawOuterComFree(const AcDbObjectIdArray& curveIds, const AcGePoint3d& insertPt,
                                            AcDbObjectIdArray& newIds) {
  const int comId = GetComIdOfType(kOuterComKind);
  if (comId == -1) return RTERROR;
  const CString name = GetComName(comId);

  // The ring outline, and the end of the chain of everything taken so far.
  AcDbPolyline outline;
  AcGePoint2d chainEnd;
  bool chainStarted = false;
  for (int c = 0; c < curveIds.length(); ++c) {
    Piece piece;
    // A curve that is no polyline has no vertices to give; the ring is made
    // of the others.
    if (!ReadPiece(curveIds[c], piece)) continue;
    const int n = piece.pts.length();
    const bool forward = !chainStarted || piece.pts[0].distanceTo(chainEnd) <= kChainTol;
    // Every piece gives all its vertices to the chain and all but its last
    // one, in the order taken, to the ring; the ring closes on its first.
    for (int k = 0; k < n; ++k) {
      const int at = forward ? k : n - 1 - k;
      double bulge = 0.0;
      if (forward)
        bulge = piece.bulges[at];
      else if (at > 0)
        bulge = -piece.bulges[at - 1];
      if (k < n - 1) AddVertex(outline, piece.pts[at], bulge, piece.width);
      chainEnd = piece.pts[at];
    }
    chainStarted = true;
  }
  outline.setClosed(true);

  const double edgeWidth = FreeEdgeWidth(comId);
  for (unsigned int i = 0; i < outline.numVerts(); ++i) {
    double sw = 0.0, ew = 0.0;
    outline.getWidthsAt(i, sw, ew);
    if (sw > kProjectingWidthMin && ew > kProjectingWidthMin) outline.setWidthsAt(i, edgeWidth, edgeWidth);
  }

  AcDbObjectId newId;
  int status = CreateOuterCom(newId, comId, outline, insertPt);
  if (status != RTNORM) return status;

  status = FinishOuterCom(newId, L"CCompLogicTarvel::Comp_DrawOuterComFree函数，打开实体pOCF出错",
                          [&](CKwAcOuterCom& oc) {
                            oc.SetOCGjName(name, 1);
                            oc.SetFreedomDraw(1);
                            oc.SetPolyWidth(outline);
                          });
  if (status != RTNORM) return status;

  AcDbObjectIdArray turned;
  turned.append(newId);
  const int dragged = CKwDrag::DbObjDragGen_Rotate(turned, insertPt);
  newIds.append(newId);
  return dragged;
}

int CCompLogicTarvel::BuildOuterCom(const AcGePoint3d& pt, int comId) {
  const CString name = GetComName(comId);

  CString flagText;
  CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vx_ParmType, CComParmsSet_ParmName::JMBian,
                                        flagText);
  if (flagText.Find(kWallEdgeFlag) < 0) {
    UIFunction::KWMessageBox(L"请先指定靠墙边！", CString(), 0);
    return RTERROR;
  }
  CStringArray flags;
  kwcommon::Split(flagText, L"|", flags);

  CreateEntityPubFun::CSectioninfoArray sections;
  CreateEntityPubFun::GetSectionPolyLine(comId, pt, AcGeVector3d(0, 0, 1), sections);
  if (sections.GetSize() != 1) {
    CErrLog::Instance()->PrintErrorMsg(L"Something is error In CCompLogicTarvel::BuildOuterCom !", kErrLogCode);
    return RTERROR;
  }

  // The section with its projecting edges, moved so the point comes to the
  // origin. A vertex without a flag starts a plain edge.
  const CreateEntityPubFun::CSectioninfo& section = sections[0];
  AcDbPolyline outline;
  for (int i = 0; i < section.GetCount(); ++i) {
    const bool projecting = i < flags.GetSize() && flags[i] == kProjectingEdgeFlag;
    const double bulge = i < section.m_bulges.length() ? section.m_bulges[i] : 0.0;
    AddVertex(outline, AcGePoint2d(section.m_pts[i].x - pt.x, section.m_pts[i].y - pt.y), bulge,
              projecting ? kProjectingEdgeWidth : 0.0);
  }
  outline.setClosed(true);

  AcDbObjectId newId;
  int status = CreateComEnt<CKwAcOuterCom>(newId, comId, outline);
  if (status != RTNORM) return status;

  return FinishOuterCom(newId, L"CCompLogicTarvel::BuildOuterCom函数中的，打开实体pOC出错", [&](CKwAcOuterCom& oc) {
    oc.SetInsertPt(pt);
    // The label was placed for the section at the origin; it goes with it.
    oc.InitTextPosition(tarvel_logic::kTextDistance);
    oc.SetOCGjName(name, 1);
    oc.SetFreedomDraw(0);
  });
}
