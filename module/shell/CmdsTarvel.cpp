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
#include "base/projarx/EraseEnt.h"
#include "base/ui/KWMessageBox.h"
#include "base/ui/ProgressDlg.h"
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
#include "logic/CompLogicCreate.h"
#include "logic/CompLogicTarvel.h"
#include "mfc/afx.h"
#include "mfc/dialogs/MessageBox.h"
#include "operations/TarvelSGD.h"
#include "project/AccessProject.h"
#include "project/FloorCC.h"
#include "project/ProjectVar.h"
#include "project/VxComponentManager.h"
#include "ui/DlgConfigSGD_LB.h"
#include "ui/DlgGjSGDSet.h"
#include "ui/DlgJZMJBG.h"
#include "ui/Dialog_BuildArea.h"
#include "ui/Dlg_WKSet.h"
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
// The kernel's check erases the new components that repeat others, but not
// on a locked layer, where the drawing still takes new ones: what it found
// there is erased the way the module takes away what it must not leave.
void EraseRepeatsFound(const CCheckRepeat& check) { tarvel_logic::EraseMade(check.GetRepeatIds()); }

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

// Operation type of projecting components in the repeat check.
constexpr int kOuterComOpType = 35;

// Construction segments may not be drawn or generated on a floor that
// stands for several storeys: true, with the message, when the floor is one.
bool RefusedOnMultiStoreyFloor(CCmdsTarvel& cmds) {
  if (!cmds.IsMultiStoreyFloor()) return false;
  AfxMessageBox(L"标准层及错层不允许布置施工段", MB_ICONINFORMATION);
  return true;
}

// A new segment that repeats one of its category is taken away again by the
// check, with the message; one that stays joins `drawn`.
void KeepUnlessRepeatedSGD(const AcDbObjectId& id, AcDbObjectIdArray& drawn) {
  if (CCompLogicTarvel::Instance()->CheckSGDRepeat(id))
    AfxMessageBox(L"同一类型施工段不能重复布置!", MB_ICONINFORMATION);
  else
    drawn.append(id);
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
      EraseRepeatsFound(check);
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
// Area components on rectangles until a rectangle or a component is not
// made; each temporary rectangle is erased. One alignment for the whole run.
void CCmdsTarvel::Cmd_DrawAreaComRect() {
  AcDbObjectIdArray made;
  for (;;) {
    AcDbObjectId rectId;
    if (CCADInterCmnTarvel::Instance()->DrawRect(rectId) != RTNORM) break;
    CEraseEnt eraseRect(rectId);
    AcDbObjectId newId;
    if (CCompLogicTarvel::Instance()->Comp_DrawAreaCom(rectId, newId) != RTNORM) break;
    made.append(newId);
  }
  if (!made.isEmpty()) CCorrectByAxis::AlignByAxis(WorkingDb(), made);
}
void CCmdsTarvel::Cmd_DrawAreaComRing() {
  AcDbObjectIdArray made;
  CCompLogicTarvel::Instance()->Comp_DrawTorus(made);
  CCorrectByAxis::AlignByAxis(WorkingDb(), made);
}
void CCmdsTarvel::Cmd_DrawAreaComEllipseRing() {
  AcDbObjectIdArray made;
  CCompLogicTarvel::Instance()->Comp_DrawEllipse(made);
  CCorrectByAxis::AlignByAxis(WorkingDb(), made);
}
// Ramps and steps: each placed, turned about its insertion point by the
// user, redrawn, and aligned.
void CCmdsTarvel::Cmd_DrawPD() { PlaceAndTurn<CKwAcPD>(); }
void CCmdsTarvel::Cmd_DrawStep() { PlaceAndTurn<CKwAcStep>(); }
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
  EraseRepeatsFound(check);
  TellIfRemovedAsRepeat(newIds);
}
void CCmdsTarvel::Cmd_DrawOuterComFree() {
  AcDbObjectIdArray edges, newIds;
  AcGePoint3d insertPt;
  if (CCADInterCmnTarvel::Instance()->DrawOuterComEdges(edges, insertPt) == RTNORM)
    CCompLogicTarvel::Instance()->Comp_DrawOuterComFree(edges, insertPt, newIds);
  KwFun::ent::Erase(edges, true);
}
// One light well in the room the user clicks into; the boundary polylines
// are temporaries.
void CCmdsTarvel::Cmd_DrawWellAuto() {
  AcDbObjectIdArray boundary;
  CEraseEntList eraseBoundary(boundary);
  if (CCADInterCmnTarvel::Instance()->PickWellBoundary(boundary) != RTNORM) return;
  AcDbObjectIdArray newIds;
  CCompLogicTarvel::Instance()->Comp_DrawWell_AutoBulid(boundary, newIds);
  CCorrectByAxis::AlignByAxis(WorkingDb(), newIds);
}
void CCmdsTarvel::Cmd_AutoBuildSS() {
  AcDbObjectIdArray newIds;
  CCompLogicTarvel::Instance()->Comp_GenSSAuto(newIds);
}
// Parapet boards on picked axis lines; the copies the pick made are erased.
void CCmdsTarvel::Cmd_DrawRailingBoardByAxis() {
  AcDbObjectIdArray polylines, temporaries, pieces, newIds;
  CEraseEntList eraseTemporaries(temporaries);
  if (CCADInterCmnTarvel::Instance()->PickAxisLines(polylines, temporaries) != RTNORM) return;
  CEraseEntList erasePieces(pieces);
  SplitPolysAtArcs(polylines, pieces);
  CCompLogicTarvel::Instance()->Comp_DrawRailingBoardByAxis(pieces, newIds);
}
void CCmdsTarvel::Cmd_DrawRailingBoardByLine() {
  CHideKWOsnap hideOsnap;
  AcDbObjectIdArray polylines, temporaries, pieces, newIds;
  CEraseEntList eraseTemporaries(temporaries);
  if (CCADInterCmnTarvel::Instance()->PickCurves2(polylines, temporaries) != RTNORM) return;
  CEraseEntList erasePieces(pieces);
  SplitPolysAtArcs(polylines, pieces);
  CCompLogicTarvel::Instance()->Comp_DrawRailingBoardByLine(pieces, newIds);
}
void CCmdsTarvel::Cmd_DrawRailingByLine() {
  CHideKWOsnap hideOsnap;
  AcDbObjectIdArray polylines, temporaries, pieces, newIds;
  CEraseEntList eraseTemporaries(temporaries);
  if (CCADInterCmnTarvel::Instance()->PickCurves3(polylines, temporaries) != RTNORM) return;
  CEraseEntList erasePieces(pieces);
  SplitPolysAtArcs(polylines, pieces);
  CCompLogicTarvel::Instance()->Comp_DrawRailingList(pieces, newIds);
}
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

// Building areas from the outer-wall outline, pushed outward as the dialog says.
void CCmdsTarvel::Cmd_DrawBuildAreaAuto() {
  CResourceHandleGuard resources;
  CDlg_WKSet dialog;
  if (dialog.DoModal() != IDOK) return;
  AcDbObjectIdArray made;
  CCompLogicTarvel::Instance()->Comp_DrawBuildAreaOfCurCom(dialog.m_nWithInsulation, dialog.m_dOutward, made);
}
// Building areas drawn until the user ends; nothing else is done with them.
void CCmdsTarvel::Cmd_DrawBuildAreaFree() {
  AcDbObjectId newId;
  while (CCADInterCmnTarvel::Instance()->DrawBuildAreaByJig(newId)) {
  }
}
// Building areas on rectangles until the corner input ends.
void CCmdsTarvel::Cmd_DrawBuildAreaRect() {
  AcGePoint3dArray corners;
  while (CCADInterCmnTarvel::Instance()->GetRectCorners(corners) == RTNORM) {
    AcDbObjectId made;
    CCompLogicTarvel::Instance()->Comp_DrawBuildAreaRect(corners, made);
  }
}
// Building areas from the slabs at the height the dialog asks for.
void CCmdsTarvel::Cmd_BuildAreaByElevation() {
  CResourceHandleGuard resources;
  CDlgJZMJBG dialog;
  if (dialog.DoModal() != IDOK) return;
  double height = dialog.GetHeight();
  AcDbObjectIdArray made;
  CCompLogicTarvel::Instance()->Comp_GenBuildAreaByBG(height, made);
}

// The floor's area figures, shown (and recorded for the floor) in a dialog.
void CCmdsTarvel::Cmd_CalBuildArea() {
  double gross = 0.0, mainBody = 0.0, projecting = 0.0;
  CCompLogicTarvel::Instance()->CalBA(gross, mainBody, projecting);
  CResourceHandleGuard resources;
  CDialog_BuildArea dialog;
  dialog.SetAreas(gross, mainBody, projecting);
  dialog.DoModal();
}
// The area coefficient of picked projecting components.
void CCmdsTarvel::Cmd_SetOCAreaCoef() {
  AcDbObjectIdArray picked;
  double coef = 0.0;
  if (CCADInterCmnTarvel::Instance()->PickOuterComsAndCoef(picked, coef) != RTNORM) return;
  CCompLogicTarvel::Instance()->Comp_SetOCAreaCoef(picked, coef);
}

// Asks for three points and uses none of them.
void CCmdsTarvel::Cmd_Test() {
  AcGePoint3d pt;
  for (int i = 0; i < 3; ++i) KwFun::cad::KwAcedGetPoint(pt, CString(L"test1"));
}

// Segments drawn as outlines until the user ends; as with rectangles, one that
// repeats a segment of its category is taken away again with a message, and
// the ones kept are numbered among all segments and aligned.
void CCmdsTarvel::Cmd_DrawSGDFree() {
  if (RefusedOnMultiStoreyFloor(*this)) return;
  AcDbObjectIdArray drawn;
  AcDbObjectId id;
  while (CCADInterCmnTarvel::Instance()->DrawSGDByJig(id)) KeepUnlessRepeatedSGD(id, drawn);
  RenumberSGDs(drawn);
  CCorrectByAxis::AlignByAxis(WorkingDb(), drawn);
}
// Segments on rectangles until the corner input ends; a segment that repeats
// one of its category is taken away again with a message. The ones drawn are
// numbered by their places among all segments and aligned to the axis grid.
void CCmdsTarvel::Cmd_DrawSGDRect() {
  if (RefusedOnMultiStoreyFloor(*this)) return;
  CCompLogicTarvel* logic = CCompLogicTarvel::Instance();
  AcDbObjectIdArray drawn;
  AcGePoint3dArray corners;
  while (CCADInterCmnTarvel::Instance()->GetRectCorners2(corners) == RTNORM) {
    if (corners.isEmpty()) continue;
    AcDbObjectId id;
    if (logic->Comp_DrawSGD(corners, id) != RTNORM) continue;
    KeepUnlessRepeatedSGD(id, drawn);
  }
  RenumberSGDs(drawn);
  CCorrectByAxis::AlignByAxis(WorkingDb(), drawn);
}
// Segments generated along the post-cast strips, with the count in a message.
void CCmdsTarvel::Cmd_AutoBuildSGD() {
  if (RefusedOnMultiStoreyFloor(*this)) return;
  AcDbObjectIdArray made;
  {
    CProgressDlg_Control progress;
    progress.SetProgressInfo(CProgressDlg_Control::CProgressInfo(L"正在进行施工段生成,请稍候!"));
    CCompLogicTarvel::Instance()->Comp_AutoBuildSGD(made);
  }
  if (!made.isEmpty()) {
    CString text;
    text.Format(L"共生成 %d 处施工段", made.length());
    AfxMessageBox(text, MB_ICONINFORMATION);
  } else {
    AfxMessageBox(L"不符合生成施工段条件", MB_ICONINFORMATION);
  }
}
// The order dialog stays on screen after the command; its events come later.
void CCmdsTarvel::Cmd_ShowSGDOrder() {
  CResourceHandleGuard resources;
  CManageDlgTarvel::Instance()->ShowOrderSGDDlg();
}
// Picked components assigned to one segment: in run mode 0 the user chooses
// their calculation items in a dialog, otherwise whole types are assigned by
// their category rules.
void CCmdsTarvel::Cmd_AssignSGDZone() {
  AcDbObjectIdArray picked;
  AcDbObjectId segment;
  if (CCADInterCmnTarvel::Instance()->PickComsAndSGD(picked, segment) != RTNORM) return;
  CCompLogicTarvel* logic = CCompLogicTarvel::Instance();
  if (CProjectVar::Instance()->GetRunMode() != 0) {
    logic->Comp_AssignComsToSGD(picked, segment);
    return;
  }
  SGDInfoMap choice;
  {
    CResourceHandleGuard resources;
    CDlgGjSGDSet dialog;
    dialog.SetSelection(picked);
    dialog.SetZone(segment);
    if (dialog.DoModal() != IDOK) return;
    dialog.GetResult(choice);
  }
  // The arrays are freed also when the assignment throws.
  struct FreeChoice {
    SGDInfoMap& map;
    ~FreeChoice() {
      for (auto& [type, items] : map) delete items;
      map.clear();
    }
  } freeChoice{choice};
  logic->Comp_AssignComsToSGDByChoice(picked, segment, choice);
}
void CCmdsTarvel::Cmd_SetSGDCategory() {
  INT_PTR answer = IDCANCEL;
  CStringArray unset;
  {
    CResourceHandleGuard resources;
    CDlgConfigSGD_LB dlg;
    answer = dlg.DoModal();
    unset.Copy(dlg.GetUnsetTypeNames());
  }
  if (answer != IDOK) return;
  if (unset.IsEmpty()) {
    AfxMessageBox(L"设置成功", MB_OK);
    return;
  }
  // The table has no row for these types' choices: saying "设置成功" would
  // report a category that was never stored.
  CString names;
  for (INT_PTR i = 0; i < unset.GetSize(); ++i) names += (i ? L"、" : L"") + unset.GetAt(i);
  AfxMessageBox(L"以下构件类型没有可保存类别的计算规则，类别未设置：" + names + L"。其余类别已保存。",
                MB_OK | MB_ICONINFORMATION);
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

// Components picked and turned around, until a pick ends the command.
void CCmdsTarvel::Cmd_ChangeDirection() {
  CCADInterCmnTarvel* inter = CCADInterCmnTarvel::Instance();
  CCompLogicTarvel* logic = CCompLogicTarvel::Instance();
  for (;;) {
    AcDbObjectIdArray ids;
    if (inter->PickComsForDirection(ids) != RTNORM) return;
    if (logic->Comp_ChangeDirection(ids) != RTNORM) return;
  }
}

namespace {
// One component picked and sloped per pass, while both steps succeed: a
// refused or cancelled sloping ends the command.
int SlopeLoop(int (CCADInterCmnTarvel::*pick)(AcDbObjectId&), int (CCompLogicTarvel::*slope)(const AcDbObjectId&)) {
  int status = RTNORM;
  for (;;) {
    AcDbObjectId id;
    status = (CCADInterCmnTarvel::Instance()->*pick)(id);
    if (status != RTNORM) return status;
    status = (CCompLogicTarvel::Instance()->*slope)(id);
    if (status != RTNORM) return status;
  }
}
}  // namespace

int CCmdsTarvel::Cmd_SlopeRailing() {
  return SlopeLoop(&CCADInterCmnTarvel::PickRailing, &CCompLogicTarvel::Comp_RailingBX);
}
int CCmdsTarvel::Cmd_SlopeOuterWallNode() {
  return SlopeLoop(&CCADInterCmnTarvel::PickOuterWallNode, &CCompLogicTarvel::Comp_OuterWallNodeBX);
}
int CCmdsTarvel::Cmd_SlopeTY() { return SlopeLoop(&CCADInterCmnTarvel::PickTY, &CCompLogicTarvel::Comp_TiaoYanBX); }

// Ytypzs components on rectangles until the corner input ends; each
// rectangle is a temporary.
void CCmdsTarvel::Cmd_DrawYtypzsRect() {
  AcDbObjectId rectId;
  while (CCADInterCmnTarvel::Instance()->DrawRectPoly(rectId) == RTNORM) {
    AcDbObjectIdArray newIds;
    CCompLogicTarvel::Instance()->Comp_DrawYtypzsRect(rectId, newIds);
    KwFun::ent::Erase(rectId, true);
    CCorrectByAxis::AlignByAxis(WorkingDb(), newIds);
  }
}
// One Ytypzs component on each closed outline of the picked curves (open
// curves whose ends meet are joined first).
void CCmdsTarvel::Cmd_DrawYtypzsBySelLine() {
  AcDbObjectIdArray polylines, temporaries;
  CEraseEntList eraseTemporaries(temporaries);
  if (CCADInterCmnTarvel::Instance()->PickCurvesJoined(polylines, temporaries) != RTNORM) return;
  AcDbObjectIdArray newIds;
  CCompLogicTarvel::Instance()->Comp_DrawYtypzsFreeList(polylines, newIds);
  CCorrectByAxis::AlignByAxis(WorkingDb(), newIds);
}

namespace {
// Ytypzs components on the bounds of what each pick gives, until a pick ends.
void BuildYtypzsByBoundLoop(int (CCADInterCmnTarvel::*pick)(AcDbObjectIdArray&)) {
  for (;;) {
    AcDbObjectIdArray picked;
    if ((CCADInterCmnTarvel::Instance()->*pick)(picked) != RTNORM) return;
    AcDbObjectIdArray newIds;
    CCompLogicTarvel::Instance()->Comp_GenYtypzsByBound(picked, newIds);
    CCorrectByAxis::AlignByAxis(WorkingDb(), newIds);
  }
}
}  // namespace

void CCmdsTarvel::Cmd_BuildYtypzsByBeam() { BuildYtypzsByBoundLoop(&CCADInterCmnTarvel::PickBeam); }
// Strips along the chosen spans of one beam.
void CCmdsTarvel::Cmd_BuildYtypzsByBeamSpan() {
  AcDbObjectId beamId;
  AcDbObjectIdArray others;
  AcArray<int> spans;
  if (CCADInterCmnTarvel::Instance()->PickBeamSpans(beamId, others, spans) != RTNORM) return;
  AcDbObjectIdArray newIds;
  CCompLogicTarvel::Instance()->Comp_GenYtypzsByKua(beamId, others, spans, newIds);
  CCorrectByAxis::AlignByAxis(WorkingDb(), newIds);
}
void CCmdsTarvel::Cmd_BuildYtypzsBySlab() { BuildYtypzsByBoundLoop(&CCADInterCmnTarvel::PickSlab); }
// Copings on walls and on parapet boards keep where they are made; only the
// ones along picked lines are aligned to the axis grid.
void CCmdsTarvel::Cmd_DrawYaDingOnWall() {
  AcDbObjectIdArray walls, newIds;
  if (CCADInterCmnTarvel::Instance()->PickWalls(walls) != RTNORM) return;
  CCompLogicTarvel::Instance()->Comp_DrawYaDingWithWall(walls, newIds);
}
void CCmdsTarvel::Cmd_DrawYaDingOnRailingBoard() {
  AcDbObjectIdArray polylines, temporaries, pieces, newIds;
  CEraseEntList eraseTemporaries(temporaries);
  if (CCADInterCmnTarvel::Instance()->PickRailingBoards(polylines, temporaries) != RTNORM) return;
  CEraseEntList erasePieces(pieces);
  SplitPolysAtArcs(polylines, pieces);
  CCompLogicTarvel::Instance()->Comp_DrawYaDingList(pieces, newIds);
}
void CCmdsTarvel::Cmd_DrawYaDingBySelLine() {
  CHideKWOsnap hideOsnap;
  AcDbObjectIdArray polylines, temporaries, pieces, newIds;
  CEraseEntList eraseTemporaries(temporaries);
  if (CCADInterCmnTarvel::Instance()->PickCurves(polylines, temporaries) != RTNORM) return;
  CEraseEntList erasePieces(pieces);
  SplitPolysAtArcs(polylines, pieces);
  CCompLogicTarvel::Instance()->Comp_DrawYaDingList(pieces, newIds);
  CCorrectByAxis::AlignByAxis(WorkingDb(), newIds);
}
// Drains picked with a raft take their tops from the raft's top. The logic
// runs whatever the pick gave; it does nothing without the raft's points.
void CCmdsTarvel::Cmd_RaisePSGWithMtjcTop() {
  AcDbObjectIdArray drainIds;
  AcDbObjectId raftId;
  int bgMode = 0;
  AcGePoint3dArray raftPts;
  CCADInterCmnTarvel::Instance()->PickPSGAndRaft(drainIds, raftId, bgMode, raftPts);
  CCompLogicTarvel::Instance()->Comp_PSGSMJDTG(drainIds, raftId, bgMode, raftPts);
}

namespace {
// Paths drawn one after the other, each split at its arcs and built from,
// while the path and the builder answer 5100. The path and its pieces are
// temporaries of the pass.
void BuildAlongDrawnPaths(CCmdsTarvel& cmds, int (CCADInterCmnTarvel::*draw)(AcDbObjectId&),
                          int (CCompLogicTarvel::*build)(const AcDbObjectIdArray&)) {
  for (;;) {
    AcDbObjectId pathId;
    const int drawn = (CCADInterCmnTarvel::Instance()->*draw)(pathId);
    CEraseEnt erasePath(pathId);
    if (drawn != RTNORM) return;
    AcDbObjectIdArray pieces;
    CEraseEntList erasePieces(pieces);
    cmds.SplitPolyAtArcs(pathId, pieces);
    if ((CCompLogicTarvel::Instance()->*build)(pieces) != RTNORM) return;
  }
}
}  // namespace

void CCmdsTarvel::Cmd_DrawPSGBySelLine() {
  BuildAlongDrawnPaths(*this, &CCADInterCmnTarvel::DrawPathForList1, &CCompLogicTarvel::Comp_DrawPSGList);
}
void CCmdsTarvel::Cmd_DrawSSBySelLine() {
  BuildAlongDrawnPaths(*this, &CCADInterCmnTarvel::DrawPathForList2, &CCompLogicTarvel::Comp_DrawSSList);
}
void CCmdsTarvel::Cmd_DrawTYBySelLine() {
  BuildAlongDrawnPaths(*this, &CCADInterCmnTarvel::DrawPathForList3, &CCompLogicTarvel::Comp_DrawTYList);
}
void CCmdsTarvel::Cmd_DrawOuterWallNodeBySelLine() {
  BuildAlongDrawnPaths(*this, &CCADInterCmnTarvel::DrawPathForList4, &CCompLogicTarvel::Comp_DrawOuterWallNodeList);
}
void CCmdsTarvel::Cmd_DrawBySelLineStub() {
  BuildAlongDrawnPaths(*this, &CCADInterCmnTarvel::DrawPathForList5, &CCompLogicTarvel::Comp_PassIdList);
}
// Columns are asked for, but no coping is made on them.
void CCmdsTarvel::Cmd_DrawBySelLineStub2() {
  AcDbObjectIdArray columns, temporaries;
  CEraseEntList eraseTemporaries(temporaries);
  CCADInterCmnTarvel::Instance()->PickColumns(columns, temporaries);
  CCompLogicTarvel::Instance()->Comp_DrawYaDingWithColumn(columns);
}
void CCmdsTarvel::Cmd_DrawDotCom2() { Cmd_DrawDotCom(); }
void CCmdsTarvel::Cmd_DrawDotCom3() { Cmd_DrawDotCom(); }
void CCmdsTarvel::Cmd_DrawLineComFree2() { Cmd_DrawLineComFree(0); }
void CCmdsTarvel::Cmd_DrawAreaComFree2() { Cmd_DrawAreaComFree(); }
void CCmdsTarvel::Cmd_DrawAreaComFree3() { Cmd_DrawAreaComFree(); }
// Copings along drawn paths, one path a pass, until a path is not drawn.
void CCmdsTarvel::Cmd_DrawYaDingBySelLine2() {
  int status = RTNORM;
  do {
    AcDbObjectId path;
    if (CCADInterCmnTarvel::Instance()->DrawPathForCoping(path) != RTNORM) return;
    CEraseEnt erasePath(path);
    AcDbObjectIdArray pieces, newIds;
    CEraseEntList erasePieces(pieces);
    SplitPolyAtArcs(path, pieces);
    status = CCompLogicTarvel::Instance()->Comp_DrawYaDingList(pieces, newIds);
  } while (status == RTNORM);
}
void CCmdsTarvel::Cmd_Empty() {}
