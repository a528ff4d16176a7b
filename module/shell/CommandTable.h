#pragma once
// The module's commands: one table, in registration order, of command names and
// the callbacks the host runs for them. Several commands share a callback; a
// guarded callback returns at once when no current component is chosen.
#include <cstddef>

#define TARVEL_COMMAND_GROUP L"QORMODELTARVEL"

typedef void (*TarvelCommandCallback)();

struct TarvelCommand {
  const wchar_t* name;
  TarvelCommandCallback callback;
};

// The 62 registered commands, in registration order.
const TarvelCommand* TarvelCommands(size_t& count);

// True when the project database reports a current component.
bool HasCurComponent();

// The command-layer call that the last command callback reached, as the
// table writes it ("Cmd_DrawPit(2)", "Cmd_DrawDotCom()"), or an empty text
// when that callback ended at its guard (or none has run). Exported by name
// for diagnostics, so that what a command runs can be told apart from what
// its body prints.
extern "C" __attribute__((visibility("default"))) const wchar_t* TarvelLastOperation();

// Every callback, registered or not.
void OnDrawLineComFree();
void OnDrawDotCom();
void OnDrawOuterCom();
void OnDrawOuterComFree();
void OnDrawHJD();
void OnDrawWellFree();
void OnDrawWellAuto();
void OnDrawPD();
void OnDrawStep();
void OnDrawBuildAreaAuto();
void OnDrawBuildAreaFree();
void OnDrawBuildAreaRect();
void OnBuildAreaByElevation();
void OnDrawAreaComFree();
void OnDrawAreaComRect();
void OnDrawAreaComRing();
void OnDrawAreaComEllipseRing();
void OnCalBuildArea();
void OnSetOCAreaCoef();
void OnTest();
void OnDrawOuterWallNodeByLine();
void OnBreakSS();
void OnAutoBuildSS();
void OnDrawRailingByLine();
void OnDrawPitOutline();
void OnDrawPitRect();
void OnDrawPitDirectRect();
void OnDrawPitCircle();
void OnChangeDirection();
void OnSlopeRailing();
void OnSlopeOuterWallNode();
void OnSlopeTY();
void OnDrawYtypzsRect();
void OnDrawYtypzsBySelLine();
void OnBuildYtypzsByBeam();
void OnBuildYtypzsByBeamSpan();
void OnBuildYtypzsBySlab();
void OnDrawYaDingOnWall();
void OnDrawYaDingOnRailingBoard();
void OnDrawYaDingBySelLine();
void OnDrawRailingBoardByAxis();
void OnDrawRailingBoardByLine();
void OnDrawRailingBoardFree();
void OnRaisePSGWithMtjcTop();
void OnDrawStepFree();
void OnDrawPDFree();
void OnDrawSGDFree();
void OnDrawSGDRect();
void OnAutoBuildSGD();
void OnShowSGDOrder();
void OnAssignSGDZone();
void OnSetSGDCategory();
// Callbacks no command is registered with.
void OnDrawPSGBySelLine();
void OnDrawSSBySelLine();
void OnDrawTYBySelLine();
void OnDrawOuterWallNodeBySelLine();
void OnDrawBySelLineStub();
void OnDrawDotCom2();
void OnDrawDotCom3();
void OnDrawLineComFree2();
void OnDrawAreaComFree2();
void OnDrawAreaComFree3();
void OnDrawYaDingBySelLine2();
void OnDrawBySelLineStub2();
