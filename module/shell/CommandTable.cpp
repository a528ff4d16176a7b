/*
 * Connects command names to calls on the command-layer singleton. A row of the table pairs a name
 * with a callback; the callback hands its guard flag, the text of its call and a small function
 * making that call to one shared runner. The runner decides whether the call happens and keeps
 * exceptions from reaching the host. It also records the text in a single string shared by all
 * callbacks, so a diagnostic reader sees only what the latest callback did.
 */
#include "shell/CommandTable.h"

#include <exception>
#include <string>

#include "base/arxbase/GUtilDb.h"
#include "base/cls/KwTryCatch.h"
#include "project/VxComponentManager.h"
#include "shell/CmdsTarvel.h"

// An id of -1 means that nothing is chosen; any other id, 0 included, counts as a current
// component. The id is asked for on each call, so a guard judges the choice as it stands when the
// command starts.
bool HasCurComponent() { return CVxComponentManager::Instance()->GetCurComID() != -1; }

namespace {

// The string is built on first use, so it does not depend on the order in which static objects of
// different source files are initialised. Callers get a reference and change the one shared text
// in place.
std::wstring& LastOperation() {
  static std::wstring last;
  return last;
}

// The shape of every callback: everything inside one guard; a guarded command
// without a current component ends silently; whatever the work throws goes to
// the crash guard with the drawing's save routine as the rescue action. The
// handler itself is empty, and nothing escapes to the host.
void RunCommand(bool guarded, const wchar_t* operation, void (*work)(CCmdsTarvel&)) {
  try {
    // Clearing comes before the guard, so a callback that stops there does not leave the previous
    // command's text behind. After OnDrawPitRect the text is "Cmd_DrawPit(2)"; if OnDrawDotCom
    // then runs with no current component, the text is empty.
    LastOperation().clear();
    // The result is not used; the call makes the crash guard's accessor run before the command
    // body, ahead of the handler that needs it.
    CKWTryCatch::Instance();
    CCmdsTarvel* cmds = CCmdsTarvel::Instance();
    // An unguarded callback does not query the component manager at all: OnBreakSS passes false
    // and goes on to its body even when the current id is -1.
    if (guarded && !HasCurComponent()) return;
    // Recorded before the body runs, so the text still names the command when the body throws.
    LastOperation() = operation;
    work(*cmds);
  } catch (...) {
    // An exception thrown inside a handler is not caught by the other handlers of the same try, so
    // the rescue needs a try of its own; without it a failure while reporting or saving would pass
    // on to the host.
    try {
      // std::current_exception has to be taken while the handler is active. It carries an
      // exception of whatever type, so catching with an ellipsis loses nothing.
      CKWTryCatch::Instance()->ExceptFun(std::current_exception(), &CGUtilDb::SaveCurDb);
    } catch (...) {
    }
  }
}

}  // namespace

// The pointer leads into the shared string and is good only until the next callback clears or sets
// it; a caller that wants to keep the text must copy it. It is not null, even when the text is
// empty.
const wchar_t* TarvelLastOperation() { return LastOperation().c_str(); }

// One line per callback: its name, whether it is guarded, and the body it runs.
#define TARVEL_CALLBACK(NAME, GUARDED, CALL)                        \
  void NAME() {                                                     \
    RunCommand(GUARDED, L"" #CALL, [](CCmdsTarvel& c) { c.CALL; }); \
  }

// The lambda captures nothing, which is what lets it convert to the plain function pointer the
// runner takes, so arguments must be written as constants in the row. Cmd_DrawPit(2) gives both
// the text "Cmd_DrawPit(2)" and the call with shape 2, which draws a rotated rectangle; 1, 3 and 0
// choose the direct rectangle, the circle and the free outline. A status returned by a body, as by
// Cmd_BreakSS, is dropped.
TARVEL_CALLBACK(OnDrawLineComFree, true, Cmd_DrawLineComFree(0))
TARVEL_CALLBACK(OnDrawDotCom, true, Cmd_DrawDotCom())
TARVEL_CALLBACK(OnDrawOuterCom, true, Cmd_DrawOuterCom())
TARVEL_CALLBACK(OnDrawOuterComFree, true, Cmd_DrawOuterComFree())
TARVEL_CALLBACK(OnDrawHJD, true, Cmd_DrawHJD())
TARVEL_CALLBACK(OnDrawWellFree, false, Cmd_DrawWellFree())
TARVEL_CALLBACK(OnDrawWellAuto, false, Cmd_DrawWellAuto())
TARVEL_CALLBACK(OnDrawPD, true, Cmd_DrawPD())
TARVEL_CALLBACK(OnDrawStep, true, Cmd_DrawStep())
TARVEL_CALLBACK(OnDrawBuildAreaAuto, true, Cmd_DrawBuildAreaAuto())
TARVEL_CALLBACK(OnDrawBuildAreaFree, true, Cmd_DrawBuildAreaFree())
TARVEL_CALLBACK(OnDrawBuildAreaRect, true, Cmd_DrawBuildAreaRect())
TARVEL_CALLBACK(OnBuildAreaByElevation, true, Cmd_BuildAreaByElevation())
TARVEL_CALLBACK(OnDrawAreaComFree, true, Cmd_DrawAreaComFree())
TARVEL_CALLBACK(OnDrawAreaComRect, false, Cmd_DrawAreaComRect())
TARVEL_CALLBACK(OnDrawAreaComRing, false, Cmd_DrawAreaComRing())
TARVEL_CALLBACK(OnDrawAreaComEllipseRing, false, Cmd_DrawAreaComEllipseRing())
TARVEL_CALLBACK(OnCalBuildArea, false, Cmd_CalBuildArea())
TARVEL_CALLBACK(OnSetOCAreaCoef, false, Cmd_SetOCAreaCoef())
TARVEL_CALLBACK(OnTest, false, Cmd_Test())
TARVEL_CALLBACK(OnDrawOuterWallNodeByLine, true, Cmd_DrawOuterWallNodeByLine())
TARVEL_CALLBACK(OnBreakSS, false, Cmd_BreakSS())
TARVEL_CALLBACK(OnAutoBuildSS, true, Cmd_AutoBuildSS())
TARVEL_CALLBACK(OnDrawRailingByLine, true, Cmd_DrawRailingByLine())
TARVEL_CALLBACK(OnDrawPitOutline, true, Cmd_DrawPit(0))
TARVEL_CALLBACK(OnDrawPitRect, true, Cmd_DrawPit(2))
TARVEL_CALLBACK(OnDrawPitDirectRect, true, Cmd_DrawPit(1))
TARVEL_CALLBACK(OnDrawPitCircle, true, Cmd_DrawPit(3))
TARVEL_CALLBACK(OnChangeDirection, false, Cmd_ChangeDirection())
TARVEL_CALLBACK(OnSlopeRailing, false, Cmd_SlopeRailing())
TARVEL_CALLBACK(OnSlopeOuterWallNode, false, Cmd_SlopeOuterWallNode())
TARVEL_CALLBACK(OnSlopeTY, false, Cmd_SlopeTY())
TARVEL_CALLBACK(OnDrawYtypzsRect, true, Cmd_DrawYtypzsRect())
TARVEL_CALLBACK(OnDrawYtypzsBySelLine, true, Cmd_DrawYtypzsBySelLine())
TARVEL_CALLBACK(OnBuildYtypzsByBeam, true, Cmd_BuildYtypzsByBeam())
TARVEL_CALLBACK(OnBuildYtypzsByBeamSpan, true, Cmd_BuildYtypzsByBeamSpan())
TARVEL_CALLBACK(OnBuildYtypzsBySlab, true, Cmd_BuildYtypzsBySlab())
TARVEL_CALLBACK(OnDrawYaDingOnWall, true, Cmd_DrawYaDingOnWall())
TARVEL_CALLBACK(OnDrawYaDingOnRailingBoard, true, Cmd_DrawYaDingOnRailingBoard())
TARVEL_CALLBACK(OnDrawYaDingBySelLine, true, Cmd_DrawYaDingBySelLine())
TARVEL_CALLBACK(OnDrawRailingBoardByAxis, true, Cmd_DrawRailingBoardByAxis())
TARVEL_CALLBACK(OnDrawRailingBoardByLine, true, Cmd_DrawRailingBoardByLine())
TARVEL_CALLBACK(OnDrawRailingBoardFree, true, Cmd_DrawRailingBoardFree())
TARVEL_CALLBACK(OnRaisePSGWithMtjcTop, false, Cmd_RaisePSGWithMtjcTop())
TARVEL_CALLBACK(OnDrawStepFree, false, Cmd_DrawStepFree())
TARVEL_CALLBACK(OnDrawPDFree, false, Cmd_DrawPDFree())
TARVEL_CALLBACK(OnDrawSGDFree, true, Cmd_DrawSGDFree())
TARVEL_CALLBACK(OnDrawSGDRect, true, Cmd_DrawSGDRect())
TARVEL_CALLBACK(OnAutoBuildSGD, true, Cmd_AutoBuildSGD())
TARVEL_CALLBACK(OnShowSGDOrder, true, Cmd_ShowSGDOrder())
TARVEL_CALLBACK(OnAssignSGDZone, true, Cmd_AssignSGDZone())
TARVEL_CALLBACK(OnSetSGDCategory, true, Cmd_SetSGDCategory())
TARVEL_CALLBACK(OnDrawPSGBySelLine, true, Cmd_DrawPSGBySelLine())
TARVEL_CALLBACK(OnDrawSSBySelLine, true, Cmd_DrawSSBySelLine())
TARVEL_CALLBACK(OnDrawTYBySelLine, true, Cmd_DrawTYBySelLine())
TARVEL_CALLBACK(OnDrawOuterWallNodeBySelLine, true, Cmd_DrawOuterWallNodeBySelLine())
TARVEL_CALLBACK(OnDrawBySelLineStub, true, Cmd_DrawBySelLineStub())
TARVEL_CALLBACK(OnDrawDotCom2, false, Cmd_DrawDotCom2())
TARVEL_CALLBACK(OnDrawDotCom3, false, Cmd_DrawDotCom3())
TARVEL_CALLBACK(OnDrawLineComFree2, false, Cmd_DrawLineComFree2())
TARVEL_CALLBACK(OnDrawAreaComFree2, false, Cmd_DrawAreaComFree2())
TARVEL_CALLBACK(OnDrawAreaComFree3, true, Cmd_DrawAreaComFree3())
TARVEL_CALLBACK(OnDrawYaDingBySelLine2, true, Cmd_DrawYaDingBySelLine2())
TARVEL_CALLBACK(OnDrawBySelLineStub2, true, Cmd_DrawBySelLineStub2())

#undef TARVEL_CALLBACK

namespace {
// Names sharing a callback cannot be told apart by it: KW_LX_DRAWFREE and KW_LX_DRAWPSG_FREE both
// run Cmd_DrawLineComFree(0) and leave the same text. The position of a row is its place in the
// registration order.
const TarvelCommand kCommands[] = {
    {L"KW_LX_DRAWFREE", &OnDrawLineComFree},
    {L"KW_LX_DRAWDOT", &OnDrawDotCom},
    {L"KW_LX_DRAWPSG_FREE", &OnDrawLineComFree},
    {L"KW_LX_DRAWSS_FREE", &OnDrawLineComFree},
    {L"CMD_LX_DRAWOC", &OnDrawOuterCom},
    {L"CMD_LX_DRAWOCF", &OnDrawOuterComFree},
    {L"CMD_LX_DRAWHJD", &OnDrawHJD},
    {L"KW_LX_TJING_DRAWFREE", &OnDrawWellFree},
    {L"CMD_LX_DRAWWELL", &OnDrawWellAuto},
    {L"CMD_LX_DRAWPD", &OnDrawPD},
    {L"CMD_LX_DRAWSTEP", &OnDrawStep},
    {L"KW_LX_DRAWTY_FREE", &OnDrawLineComFree},
    {L"CMD_LX_DRAWBA", &OnDrawBuildAreaAuto},
    {L"CMD_LX_DRAWBAF", &OnDrawBuildAreaFree},
    {L"CMD_LX_DRAWBARECT", &OnDrawBuildAreaRect},
    {L"KW_LX_JZMJ_GENBYBG", &OnBuildAreaByElevation},
    {L"CMD_OC_DRAWPOINTCOM", &OnDrawDotCom},
    {L"CMD_OC_DRAWLINECOM", &OnDrawLineComFree},
    {L"CMD_OC_DRAWAREACOM", &OnDrawAreaComFree},
    {L"CMD_OC_DRAWAREACOM_RECT", &OnDrawAreaComRect},
    {L"CMD_OC_DRAWCUBECOM", &OnDrawDotCom},
    {L"KW_OC_DRAWTORUS", &OnDrawAreaComRing},
    {L"KW_OC_DRAWELLIPSE", &OnDrawAreaComEllipseRing},
    {L"CMD_LX_CALBA", &OnCalBuildArea},
    {L"CMD_LX_SETOCAC", &OnSetOCAreaCoef},
    {L"CMD_LX_TEST", &OnTest},
    {L"KW_LX_DRAWWQJD_FREE", &OnDrawLineComFree},
    {L"KW_LX_DRAWWQJD_LINE", &OnDrawOuterWallNodeByLine},
    {L"CMD_LX_BREAKSS", &OnBreakSS},
    {L"KW_LX_SS_GENAUTO", &OnAutoBuildSS},
    {L"KW_LX_DRAWLG_FREE", &OnDrawLineComFree},
    {L"KW_LX_DRAWLG_LINE", &OnDrawRailingByLine},
    {L"KW_JK_DRAWYX", &OnDrawPitOutline},
    {L"KW_JK_DRAWRECT", &OnDrawPitRect},
    {L"KW_JK_DIRECTDRAWRECT", &OnDrawPitDirectRect},
    {L"KW_JK_DRAWCIRCLE", &OnDrawPitCircle},
    {L"KW_LX_CHANGEDIRC", &OnChangeDirection},
    {L"KW_LX_RailingBX", &OnSlopeRailing},
    {L"KW_LX_OuterWallNodeBX", &OnSlopeOuterWallNode},
    {L"KW_LX_TiaoYanBX", &OnSlopeTY},
    {L"CMD_LX_DRAWYTYPZS_RECT", &OnDrawYtypzsRect},
    {L"CMD_LX_DRAWYTYPZS_FREE", &OnDrawAreaComFree},
    {L"CMD_LX_DRAWYTYPZS_SELECTLINE", &OnDrawYtypzsBySelLine},
    {L"KW_LX_ZS_GENBYLIANG", &OnBuildYtypzsByBeam},
    {L"KW_LX_ZS_GENBYKUA", &OnBuildYtypzsByBeamSpan},
    {L"KW_LX_ZS_GENBYBAN", &OnBuildYtypzsBySlab},
    {L"CMD_LX_DRAWYADING_WITHQIANG", &OnDrawYaDingOnWall},
    {L"CMD_LX_DRAWYADING_WITHRB", &OnDrawYaDingOnRailingBoard},
    {L"CMD_LX_DRAWYADING_SELECTLINE", &OnDrawYaDingBySelLine},
    {L"KW_LX_DRAWYD_FREE", &OnDrawLineComFree},
    {L"CMD_LX_DRAWLB_AXISLINE", &OnDrawRailingBoardByAxis},
    {L"CMD_LX_DRAWLB_LINE", &OnDrawRailingBoardByLine},
    {L"KW_LX_DRAWLB_FREE", &OnDrawRailingBoardFree},
    {L"KW_LX_PSGSMJDTG", &OnRaisePSGWithMtjcTop},
    {L"KW_LX_TJ_DRAWFREE", &OnDrawStepFree},
    {L"KW_LX_PD_DRAWFREE", &OnDrawPDFree},
    {L"KW_LX_SGD_DRAW_FREE", &OnDrawSGDFree},
    {L"KW_LX_SGD_DRAW_RECT", &OnDrawSGDRect},
    {L"KW_LX_SGD_DRAW_ASHJD", &OnAutoBuildSGD},
    {L"KW_LX_SGD_SGSX", &OnShowSGDOrder},
    {L"KW_LX_SGD_ZDFQ", &OnAssignSGDZone},
    {L"KW_LX_SGD_LBSZ", &OnSetSGDCategory},
};
}  // namespace

// The size is worked out here because the returned pointer no longer carries it and the table has
// no end marker, so callers must stop at count. A new row changes count by itself, but not the
// number stated in the header. The table is static and not the caller's to free.
const TarvelCommand* TarvelCommands(size_t& count) {
  count = sizeof(kCommands) / sizeof(kCommands[0]);
  return kCommands;
}
