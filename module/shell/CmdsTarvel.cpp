#include "shell/CmdsTarvel.h"

#include <functional>
#include <memory>
#include <utility>

#include "arx/acadstd.h"
#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbPolyline.h"
#include "base/arxbase/HideKWOsnap.h"
#include "base/arxbase/KwFunCad.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwFunGeo.h"
#include "base/ui/KWMessageBox.h"
#include "common/EraseEntList.h"
#include "common/ModuleSingleton.h"
#include "common/ResourceHandleGuard.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/KwCommon.h"
#include "geometry/KwPoly.h"
#include "interaction/CADInterCmnTarvel.h"
#include "kernel/check/CheckRepeat.h"
#include "kernel/check/CorrectByAxis.h"
#include "kernel/jig/KwDrag.h"
#include "kernel/op/RegistOpSingle.h"
#include "kernel/vxpub/VxPubFun.h"
#include "logic/CompLogicTarvel.h"
#include "mfc/afx.h"
#include "mfc/dialogs/MessageBox.h"
#include "operations/TarvelSGD.h"
#include "project/AccessProject.h"
#include "project/FloorCC.h"
#include "project/VxComponentManager.h"
#include "ui/DlgConfigSGD_LB.h"
#include "ui/ManageDlgHJD.h"
#include "ui/ManageDlgTarvel.h"

namespace {
// A last straight run shorter than this makes no piece.
constexpr double kMinLastRun = 100.0;
// Operation types the free line drawing treats apart.
constexpr int kOpPostCastStrip = 34;
constexpr int kOpLineCom = 50;

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// Runs an action when the scope ends, also when an exception leaves it.
class ScopeExit {
 public:
  explicit ScopeExit(std::function<void()> action) : m_action(std::move(action)) {}
  ~ScopeExit() { m_action(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  std::function<void()> m_action;
};

// The repeat check erases a new component that repeats one already there;
// the user is told when the first new id is gone.
void TellIfRemovedAsRepeat(const AcDbObjectIdArray& ids) {
  if (!ids.isEmpty() && ids.first().isErased()) UIFunction::KWMessageBox(L"构件重复，请重新布置:", CString(), 0);
}

// Placements of one jig routine until the user ends, each new component
// aligned to the axis grid.
void PlaceAndAlign(int (CCADInterCmnTarvel::*place)(AcDbObjectId&)) {
  CCADInterCmnTarvel* inter = CCADInterCmnTarvel::Instance();
  AcDbObjectId newId;
  while ((inter->*place)(newId)) {
    AcDbObjectIdArray ids;
    ids.append(newId);
    CCorrectByAxis::AlignByAxis(WorkingDb(), ids);
  }
}

// Point components of class T placed until the user ends; each is turned by
// the user about its insertion point, recomputed and redrawn, and aligned.
template <class T>
void PlaceAndTurn() {
  CCADInterCmnTarvel* inter = CCADInterCmnTarvel::Instance();
  AcDbObjectId newId;
  AcGePoint3d insertPt;
  while (inter->DrawDotComByJig(newId, insertPt)) {
    AcDbObjectIdArray ids;
    ids.append(newId);
    CKwDrag::DbObjDragGen_Rotate(ids, insertPt);
    {
      TKwAcDbOpenAcTion<T> guard;
      T* ent = nullptr;
      if (guard.Open(ent, newId, AcDb::kForWrite, false, L"CmdsTarvel", __LINE__) == 0) ent->Invalidate();
    }
    CCorrectByAxis::AlignByAxis(WorkingDb(), ids);
  }
}

// Bodies that are not built yet say so on the command line, naming the
// operation, so a user (and a test) sees which body the command reached.
void ReportNotAvailable(const wchar_t* operation) {
  acutPrintf(L"\n命令尚未提供：CCmdsTarvel::%s", operation);
}
}  // namespace

CCmdsTarvel* CCmdsTarvel::Instance() { return GetOrCreateModuleSingleton<CCmdsTarvel>(); }

CCmdsTarvel::~CCmdsTarvel() = default;

void DeleteCmdsTarvel() { DeleteModuleSingleton<CCmdsTarvel>(); }

// Line components drawn one after the other until the user ends: each is
// broken at its arcs and aligned, and one that repeats a component already
// there is taken away again by the kernel's check (user line components are
// not checked), which the box tells.
void CCmdsTarvel::Cmd_DrawLineComFree(int variant) {
  CCADInterCmnTarvel* inter = CCADInterCmnTarvel::Instance();
  for (;;) {
    AcDbObjectId newId;
    const int placed = variant == 0 ? inter->DrawLineComByJig(newId, 0) : inter->DrawHJDByJig(newId, 0);
    if (!placed) return;
    AcDbObjectIdArray ids;
    CCompLogicTarvel::Comp_BreakAtArc(newId, ids);
    CCorrectByAxis::AlignByAxis(WorkingDb(), ids);
    if (ids.isEmpty()) continue;
    CGjOp* op = VxPubFun::GetGJOpSuitable(ids.first());
    if (!op) continue;
    int opType = -1;
    if (CRegistOpSingle::GetOpType(op, opType)) {
      CCheckRepeat check;
      check.SetLineBoundStyle(1);
      if (opType == kOpPostCastStrip)
        check.CheckMLineRepeat(kOpPostCastStrip, ids, 0, 1);
      else if (opType != kOpLineCom)
        check.CheckMLineRepeat(opType, ids, 1, 1);
    }
    TellIfRemovedAsRepeat(ids);
  }
}
void CCmdsTarvel::Cmd_DrawStepFree() { Cmd_DrawLineComFree(0); }
void CCmdsTarvel::Cmd_DrawPDFree() { Cmd_DrawLineComFree(0); }
// Post-cast strips with the strip bar on screen; the bar is hidden again
// however the drawing ends.
void CCmdsTarvel::Cmd_DrawHJD() {
  CManageDlgHJD* bars = CManageDlgHJD::Instance();
  ScopeExit hideBars([bars]() { bars->HideAll(); });
  {
    CResourceHandleGuard resources;
    bars->ShowDrawHJDDlg();
  }
  Cmd_DrawLineComFree(1);
}
// Parapet boards with the left-width bar on screen: each takes the bar's left
// width, is broken at its arcs, loses the pieces that repeat boards already
// there, and is aligned. The bar is hidden again at the end.
void CCmdsTarvel::Cmd_DrawRailingBoardFree() {
  CManageDlgTarvel* bars = CManageDlgTarvel::Instance();
  ScopeExit hideBars([bars]() { bars->HideAll(); });
  {
    CResourceHandleGuard resources;
    bars->ShowLeftWidthDlg();
  }
  CCompLogicTarvel* logic = CCompLogicTarvel::Instance();
  AcDbObjectId newId;
  while (CCADInterCmnTarvel::Instance()->DrawLineComByJig(newId, 1)) {
    AcDbObjectIdArray ids;
    CCompLogicTarvel::Comp_BreakAtArc(newId, ids);
    logic->RemoveRepeatLineEnts(ids, 1, 2);
    CCorrectByAxis::AlignByAxis(WorkingDb(), ids);
  }
}
// Point, area and light-well placements until the user ends, each aligned.
void CCmdsTarvel::Cmd_DrawDotCom() { PlaceAndAlign(&CCADInterCmnTarvel::DrawDotCom); }
void CCmdsTarvel::Cmd_DrawAreaComFree() { PlaceAndAlign(&CCADInterCmnTarvel::DrawAreaComByJig); }
void CCmdsTarvel::Cmd_DrawWellFree() { PlaceAndAlign(&CCADInterCmnTarvel::DrawWellByJig); }
void CCmdsTarvel::Cmd_DrawAreaComRect() { ReportNotAvailable(L"Cmd_DrawAreaComRect"); }
void CCmdsTarvel::Cmd_DrawAreaComRing() { ReportNotAvailable(L"Cmd_DrawAreaComRing"); }
void CCmdsTarvel::Cmd_DrawAreaComEllipseRing() { ReportNotAvailable(L"Cmd_DrawAreaComEllipseRing"); }
// Ramps and steps: each placed, turned about its insertion point by the
// user, redrawn, and aligned.
void CCmdsTarvel::Cmd_DrawPD() { PlaceAndTurn<CKwAcPD>(); }
void CCmdsTarvel::Cmd_DrawStep() { PlaceAndTurn<CKwAcStep>(); }
void CCmdsTarvel::Cmd_DrawOuterCom() { ReportNotAvailable(L"Cmd_DrawOuterCom"); }
void CCmdsTarvel::Cmd_DrawOuterComFree() { ReportNotAvailable(L"Cmd_DrawOuterComFree"); }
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
// Building areas drawn until the user ends; nothing else is done with them.
void CCmdsTarvel::Cmd_DrawBuildAreaFree() {
  AcDbObjectId newId;
  while (CCADInterCmnTarvel::Instance()->DrawBuildAreaByJig(newId)) {
  }
}
void CCmdsTarvel::Cmd_DrawBuildAreaRect() { ReportNotAvailable(L"Cmd_DrawBuildAreaRect"); }
void CCmdsTarvel::Cmd_BuildAreaByElevation() { ReportNotAvailable(L"Cmd_BuildAreaByElevation"); }
void CCmdsTarvel::Cmd_CalBuildArea() { ReportNotAvailable(L"Cmd_CalBuildArea"); }
void CCmdsTarvel::Cmd_SetOCAreaCoef() { ReportNotAvailable(L"Cmd_SetOCAreaCoef"); }

// Asks for three points and uses none of them.
void CCmdsTarvel::Cmd_Test() {
  AcGePoint3d pt;
  for (int i = 0; i < 3; ++i) KwFun::cad::KwAcedGetPoint(pt, CString(L"test1"));
}

// Segments drawn as outlines until the user ends; as with rectangles, one that
// repeats a segment of its category is taken away again with a message, and
// the ones kept are numbered among all segments and aligned.
void CCmdsTarvel::Cmd_DrawSGDFree() {
  if (IsMultiStoreyFloor()) {
    AfxMessageBox(L"标准层及错层不允许布置施工段", MB_ICONINFORMATION);
    return;
  }
  CCompLogicTarvel* logic = CCompLogicTarvel::Instance();
  AcDbObjectIdArray drawn;
  AcDbObjectId id;
  while (CCADInterCmnTarvel::Instance()->DrawSGDByJig(id)) {
    if (logic->CheckSGDRepeat(id))
      AfxMessageBox(L"同一类型施工段不能重复布置!", MB_ICONINFORMATION);
    else
      drawn.append(id);
  }
  RenumberSGDs(drawn);
  CCorrectByAxis::AlignByAxis(WorkingDb(), drawn);
}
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
// The order dialog stays on screen after the command; its events come later.
void CCmdsTarvel::Cmd_ShowSGDOrder() {
  CResourceHandleGuard resources;
  CManageDlgTarvel::Instance()->ShowOrderSGDDlg();
}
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
