#include "shell/CmdsTarvel.h"

#include <memory>

#include "arx/acadstd.h"
#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbPolyline.h"
#include "base/arxbase/HideKWOsnap.h"
#include "base/arxbase/KwFunCad.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwFunGeo.h"
#include "common/EraseEntList.h"
#include "common/ModuleSingleton.h"
#include "common/ResourceHandleGuard.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "geometry/KwCommon.h"
#include "geometry/KwPoly.h"
#include "interaction/CADInterCmnTarvel.h"
#include "base/ui/KWMessageBox.h"
#include "kernel/check/CheckRepeat.h"
#include "kernel/check/CorrectByAxis.h"
#include "logic/CompLogicTarvel.h"
#include "mfc/afx.h"
#include "mfc/dialogs/MessageBox.h"
#include "operations/TarvelSGD.h"
#include "project/AccessProject.h"
#include "project/FloorCC.h"
#include "project/VxComponentManager.h"
#include "ui/DlgConfigSGD_LB.h"

namespace {
// A last straight run shorter than this makes no piece.
constexpr double kMinLastRun = 100.0;
// Operation type of projecting components in the repeat check.
constexpr int kOuterComOpType = 35;

// Bodies that are not built yet say so on the command line, naming the
// operation, so a user (and a test) sees which body the command reached.
void ReportNotAvailable(const wchar_t* operation) {
  acutPrintf(L"\n命令尚未提供：CCmdsTarvel::%s", operation);
}
}  // namespace

CCmdsTarvel* CCmdsTarvel::Instance() { return GetOrCreateModuleSingleton<CCmdsTarvel>(); }

CCmdsTarvel::~CCmdsTarvel() = default;

void DeleteCmdsTarvel() { DeleteModuleSingleton<CCmdsTarvel>(); }

void CCmdsTarvel::Cmd_DrawLineComFree(int variant) {
  ReportNotAvailable(variant == 0 ? L"Cmd_DrawLineComFree(0)" : L"Cmd_DrawLineComFree(1)");
}
void CCmdsTarvel::Cmd_DrawStepFree() { Cmd_DrawLineComFree(0); }
void CCmdsTarvel::Cmd_DrawPDFree() { Cmd_DrawLineComFree(0); }
void CCmdsTarvel::Cmd_DrawHJD() { ReportNotAvailable(L"Cmd_DrawHJD"); }
void CCmdsTarvel::Cmd_DrawRailingBoardFree() { ReportNotAvailable(L"Cmd_DrawRailingBoardFree"); }
void CCmdsTarvel::Cmd_DrawDotCom() { ReportNotAvailable(L"Cmd_DrawDotCom"); }
void CCmdsTarvel::Cmd_DrawAreaComFree() { ReportNotAvailable(L"Cmd_DrawAreaComFree"); }
void CCmdsTarvel::Cmd_DrawWellFree() { ReportNotAvailable(L"Cmd_DrawWellFree"); }
void CCmdsTarvel::Cmd_DrawAreaComRect() { ReportNotAvailable(L"Cmd_DrawAreaComRect"); }
void CCmdsTarvel::Cmd_DrawAreaComRing() { ReportNotAvailable(L"Cmd_DrawAreaComRing"); }
void CCmdsTarvel::Cmd_DrawAreaComEllipseRing() { ReportNotAvailable(L"Cmd_DrawAreaComEllipseRing"); }
void CCmdsTarvel::Cmd_DrawPD() { ReportNotAvailable(L"Cmd_DrawPD"); }
void CCmdsTarvel::Cmd_DrawStep() { ReportNotAvailable(L"Cmd_DrawStep"); }
void CCmdsTarvel::Cmd_DrawOuterCom() {
  AcDbObjectIdArray newIds;
  AcDbObjectId edgeId;
  if (CCADInterCmnTarvel::Instance()->PickWallBorderOutline(edgeId) == RTNORM)
    CCompLogicTarvel::Instance()->Comp_DrawOuterCom(edgeId, newIds);
  if (edgeId.isValid()) KwFun::ent::Erase(edgeId, true);
  // A new component that covers the same area as one already there is taken
  // away again; the check runs (on nothing) also when nothing was placed.
  CCheckRepeat check;
  check.SetAreaBoundStyle(1);
  check.CheckAreaRepeat(kOuterComOpType, newIds, 1, 1);
  if (newIds.length() > 0 && newIds[0].isErased())
    UIFunction::KWMessageBox(L"构件重复，请重新布置:", CString(), 0);
}
void CCmdsTarvel::Cmd_DrawOuterComFree() {
  AcDbObjectIdArray edges, newIds;
  AcGePoint3d insertPt;
  if (CCADInterCmnTarvel::Instance()->DrawOuterComEdges(edges, insertPt) == RTNORM)
    CCompLogicTarvel::Instance()->Comp_DrawOuterComFree(edges, insertPt, newIds);
  KwFun::ent::Erase(edges, true);
}
void CCmdsTarvel::Cmd_DrawWellAuto() { ReportNotAvailable(L"Cmd_DrawWellAuto"); }
void CCmdsTarvel::Cmd_AutoBuildSS() {
  AcDbObjectIdArray newIds;
  CCompLogicTarvel::Instance()->Comp_GenSSAuto(newIds);
}
void CCmdsTarvel::Cmd_DrawRailingBoardByAxis() { ReportNotAvailable(L"Cmd_DrawRailingBoardByAxis"); }
void CCmdsTarvel::Cmd_DrawRailingBoardByLine() { ReportNotAvailable(L"Cmd_DrawRailingBoardByLine"); }
void CCmdsTarvel::Cmd_DrawRailingByLine() { ReportNotAvailable(L"Cmd_DrawRailingByLine"); }
void CCmdsTarvel::Cmd_DrawOuterWallNodeByLine() {
  CHideKWOsnap hideOsnap;
  AcDbObjectIdArray polylines, temporaries, pieces;
  CEraseEntList eraseTemporaries(temporaries);
  if (CCADInterCmnTarvel::Instance()->PickCurves3(polylines, temporaries) != RTNORM) return;
  CEraseEntList erasePieces(pieces);
  SplitPolysAtArcs(polylines, pieces);
  CCompLogicTarvel::Instance()->Comp_DrawOuterWallNodeList(pieces);
}

// The apron picked, then the point to break it at (its centre line's nearest
// point): two aprons, or a closed one opened there.
int CCmdsTarvel::Cmd_BreakSS() {
  AcDbObjectId ssId;
  int status = CCADInterCmnTarvel::Instance()->PickSS(ssId);
  if (status != RTNORM) return status;
  AcGePoint3d pt;
  if (KwFun::cad::KwAcedGetPoint(pt, L"\n请选择打断点:") != RTNORM) return status;
  AcDbObjectIdArray newIds;
  CCompLogicTarvel::Instance()->Comp_BreakSSAtPoint(ssId, pt, newIds);
  return status;
}

int CCmdsTarvel::SplitPolyAtArcs(const AcDbObjectId& id, AcDbObjectIdArray& pieces) {
  AcDbObjectIdArray ids;
  ids.append(id);
  return SplitPolysAtArcs(ids, pieces);
}

int CCmdsTarvel::SplitPolysAtArcs(const AcDbObjectIdArray& ids, AcDbObjectIdArray& pieces) {
  for (int p = 0; p < ids.length(); ++p) {
    TKwAcDbOpenAcTion<AcDbPolyline> guard;
    AcDbPolyline* poly = nullptr;
    if (guard.Open(poly, ids[p], AcDb::kForRead, false, L"CmdsTarvel", __LINE__) != 0) continue;
    AcGePoint3dArray runPts;
    AcGeDoubleArray runBulges;
    // A new polyline of the run (the last vertex's bulge leads nowhere).
    auto makeRun = [&]() {
      AcGeDoubleArray bulges = runBulges;
      bulges.last() = 0.0;
      AcDbObjectId piece = KwPoly::CreatePoly(runPts, bulges, 0);
      runPts.setLogicalLength(0);
      runBulges.setLogicalLength(0);
      return piece;
    };
    const int n = static_cast<int>(poly->numVerts());
    const bool closed = poly->closed();
    for (int j = 0; j < n; ++j) {
      AcGePoint3d pt;
      double bulge = 0.0;
      poly->getPointAt(static_cast<unsigned int>(j), pt);
      poly->getBulgeAt(static_cast<unsigned int>(j), bulge);
      runPts.append(pt);
      runBulges.append(bulge);
      if (kwcommon::CompareDbl(bulge, 1e-7) == 0) continue;
      // The segment from j is an arc: the run ends here and the arc is a piece.
      if (runPts.length() >= 2) {
        AcDbObjectId piece = makeRun();
        if (!piece.isNull()) pieces.append(piece);
      }
      runPts.setLogicalLength(0);
      runBulges.setLogicalLength(0);
      // A closed polyline's closing arc is a piece of its own as well.
      int next = j + 1 < n ? j + 1 : (closed ? 0 : -1);
      if (next < 0 || next == j) continue;
      AcGePoint3d nextPt;
      poly->getPointAt(static_cast<unsigned int>(next), nextPt);
      runPts.append(pt);
      runBulges.append(bulge);
      runPts.append(nextPt);
      runBulges.append(0.0);
      AcDbObjectId arc = makeRun();
      if (!arc.isNull()) pieces.append(arc);
    }
    if (closed && n > 0 && !runPts.isEmpty()) {
      AcGePoint3d first;
      double bulge = 0.0;
      poly->getPointAt(0, first);
      poly->getBulgeAt(0, bulge);
      runPts.append(first);
      runBulges.append(bulge);
    }
    if (runPts.length() >= 2) {
      AcDbObjectId piece = makeRun();
      if (KwFun::geo::GetLenth(piece) < kMinLastRun)
        KwFun::ent::Erase(piece, true);
      else
        pieces.append(piece);
    }
  }
  return 1;
}

void CCmdsTarvel::Cmd_DrawPit(int shape) {
  static const wchar_t* const kNames[] = {L"Cmd_DrawPit(0)", L"Cmd_DrawPit(1)", L"Cmd_DrawPit(2)",
                                          L"Cmd_DrawPit(3)"};
  ReportNotAvailable(shape >= 0 && shape <= 3 ? kNames[shape] : L"Cmd_DrawPit");
}

void CCmdsTarvel::Cmd_DrawBuildAreaAuto() { ReportNotAvailable(L"Cmd_DrawBuildAreaAuto"); }
void CCmdsTarvel::Cmd_DrawBuildAreaFree() { ReportNotAvailable(L"Cmd_DrawBuildAreaFree"); }
void CCmdsTarvel::Cmd_DrawBuildAreaRect() { ReportNotAvailable(L"Cmd_DrawBuildAreaRect"); }
void CCmdsTarvel::Cmd_BuildAreaByElevation() { ReportNotAvailable(L"Cmd_BuildAreaByElevation"); }
void CCmdsTarvel::Cmd_CalBuildArea() { ReportNotAvailable(L"Cmd_CalBuildArea"); }
void CCmdsTarvel::Cmd_SetOCAreaCoef() { ReportNotAvailable(L"Cmd_SetOCAreaCoef"); }

// Asks for three points and uses none of them.
void CCmdsTarvel::Cmd_Test() {
  AcGePoint3d pt;
  for (int i = 0; i < 3; ++i) KwFun::cad::KwAcedGetPoint(pt, CString(L"test1"));
}

void CCmdsTarvel::Cmd_DrawSGDFree() { ReportNotAvailable(L"Cmd_DrawSGDFree"); }
// Segments on rectangles until the corner input ends; a segment that repeats
// one of its category is taken away again with a message. The ones drawn are
// numbered by their places among all segments and aligned to the axis grid.
void CCmdsTarvel::Cmd_DrawSGDRect() {
  if (IsMultiStoreyFloor()) {
    AfxMessageBox(L"标准层及错层不允许布置施工段", MB_ICONINFORMATION);
    return;
  }
  CCompLogicTarvel* logic = CCompLogicTarvel::Instance();
  AcDbObjectIdArray drawn;
  AcGePoint3dArray corners;
  while (CCADInterCmnTarvel::Instance()->GetRectCorners2(corners) == RTNORM) {
    if (corners.isEmpty()) continue;
    AcDbObjectId id;
    if (logic->Comp_DrawSGD(corners, id) != RTNORM) continue;
    if (logic->CheckSGDRepeat(id))
      AfxMessageBox(L"同一类型施工段不能重复布置!", MB_ICONINFORMATION);
    else
      drawn.append(id);
  }
  RenumberSGDs(drawn);
  CCorrectByAxis::AlignByAxis(acdbHostApplicationServices()->workingDatabase(), drawn);
}
void CCmdsTarvel::Cmd_AutoBuildSGD() { ReportNotAvailable(L"Cmd_AutoBuildSGD"); }
void CCmdsTarvel::Cmd_ShowSGDOrder() { ReportNotAvailable(L"Cmd_ShowSGDOrder"); }
void CCmdsTarvel::Cmd_AssignSGDZone() { ReportNotAvailable(L"Cmd_AssignSGDZone"); }
void CCmdsTarvel::Cmd_SetSGDCategory() {
  INT_PTR answer = IDCANCEL;
  {
    CResourceHandleGuard resources;
    CDlgConfigSGD_LB dlg;
    answer = dlg.DoModal();
  }
  if (answer == IDOK) AfxMessageBox(L"设置成功", MB_OK);
}
int CCmdsTarvel::IsMultiStoreyFloor() {
  CAccessProject_FloorTable floors;
  CUIntArray floorIds;
  CStringArray floorNames;
  floors.GetFloorInfo_FloorID_LCMC(floorIds, floorNames);
  CFloorCC storeysOfFloor;
  {
    std::unique_ptr<NDataModelDataSet> sorted(floors.GetSortDataSet());
    storeysOfFloor.Init(sorted.get());
  }
  CArray<int, int> storeys;
  storeysOfFloor.GetCC(CVxComponentManager::Instance()->GetCurFloorID(), storeys);
  return storeys.GetSize() >= 2 ? 1 : 0;
}

void CCmdsTarvel::Cmd_ChangeDirection() { ReportNotAvailable(L"Cmd_ChangeDirection"); }
void CCmdsTarvel::Cmd_SlopeRailing() { ReportNotAvailable(L"Cmd_SlopeRailing"); }
void CCmdsTarvel::Cmd_SlopeOuterWallNode() { ReportNotAvailable(L"Cmd_SlopeOuterWallNode"); }
void CCmdsTarvel::Cmd_SlopeTY() { ReportNotAvailable(L"Cmd_SlopeTY"); }
void CCmdsTarvel::Cmd_DrawYtypzsRect() { ReportNotAvailable(L"Cmd_DrawYtypzsRect"); }
void CCmdsTarvel::Cmd_DrawYtypzsBySelLine() { ReportNotAvailable(L"Cmd_DrawYtypzsBySelLine"); }
void CCmdsTarvel::Cmd_BuildYtypzsByBeam() { ReportNotAvailable(L"Cmd_BuildYtypzsByBeam"); }
void CCmdsTarvel::Cmd_BuildYtypzsByBeamSpan() { ReportNotAvailable(L"Cmd_BuildYtypzsByBeamSpan"); }
void CCmdsTarvel::Cmd_BuildYtypzsBySlab() { ReportNotAvailable(L"Cmd_BuildYtypzsBySlab"); }
void CCmdsTarvel::Cmd_DrawYaDingOnWall() { ReportNotAvailable(L"Cmd_DrawYaDingOnWall"); }
void CCmdsTarvel::Cmd_DrawYaDingOnRailingBoard() { ReportNotAvailable(L"Cmd_DrawYaDingOnRailingBoard"); }
void CCmdsTarvel::Cmd_DrawYaDingBySelLine() { ReportNotAvailable(L"Cmd_DrawYaDingBySelLine"); }
void CCmdsTarvel::Cmd_RaisePSGWithMtjcTop() { ReportNotAvailable(L"Cmd_RaisePSGWithMtjcTop"); }

void CCmdsTarvel::Cmd_DrawPSGBySelLine() { ReportNotAvailable(L"Cmd_DrawPSGBySelLine"); }
void CCmdsTarvel::Cmd_DrawSSBySelLine() { ReportNotAvailable(L"Cmd_DrawSSBySelLine"); }
void CCmdsTarvel::Cmd_DrawTYBySelLine() { ReportNotAvailable(L"Cmd_DrawTYBySelLine"); }
void CCmdsTarvel::Cmd_DrawOuterWallNodeBySelLine() { ReportNotAvailable(L"Cmd_DrawOuterWallNodeBySelLine"); }
void CCmdsTarvel::Cmd_DrawBySelLineStub() { ReportNotAvailable(L"Cmd_DrawBySelLineStub"); }
void CCmdsTarvel::Cmd_DrawBySelLineStub2() { ReportNotAvailable(L"Cmd_DrawBySelLineStub2"); }
void CCmdsTarvel::Cmd_DrawDotCom2() { Cmd_DrawDotCom(); }
void CCmdsTarvel::Cmd_DrawDotCom3() { Cmd_DrawDotCom(); }
void CCmdsTarvel::Cmd_DrawLineComFree2() { Cmd_DrawLineComFree(0); }
void CCmdsTarvel::Cmd_DrawAreaComFree2() { Cmd_DrawAreaComFree(); }
void CCmdsTarvel::Cmd_DrawAreaComFree3() { Cmd_DrawAreaComFree(); }
void CCmdsTarvel::Cmd_DrawYaDingBySelLine2() { ReportNotAvailable(L"Cmd_DrawYaDingBySelLine2"); }
void CCmdsTarvel::Cmd_Empty() {}
