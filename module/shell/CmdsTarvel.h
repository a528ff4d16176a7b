#pragma once
// The command layer: one member per command body. The command callbacks get the
// singleton and call one of these; each body asks the user through the
// interaction layer and builds components through the component logic.
#include "arx/db/AcDbObjectId.h"

class CCmdsTarvel {
 public:
  CCmdsTarvel() = default;
  static CCmdsTarvel* Instance();
  virtual ~CCmdsTarvel();

  // Placement loops.
  void Cmd_DrawLineComFree(int variant);
  void Cmd_DrawStepFree();
  void Cmd_DrawPDFree();
  void Cmd_DrawHJD();
  void Cmd_DrawRailingBoardFree();
  void Cmd_DrawDotCom();
  void Cmd_DrawAreaComFree();
  void Cmd_DrawWellFree();
  void Cmd_DrawAreaComRect();
  void Cmd_DrawAreaComRing();
  void Cmd_DrawAreaComEllipseRing();
  void Cmd_DrawPD();
  void Cmd_DrawStep();
  void Cmd_DrawOuterCom();
  void Cmd_DrawOuterComFree();
  void Cmd_DrawWellAuto();
  void Cmd_AutoBuildSS();
  void Cmd_DrawRailingBoardByAxis();
  void Cmd_DrawRailingBoardByLine();
  void Cmd_DrawRailingByLine();
  void Cmd_DrawOuterWallNodeByLine();
  int Cmd_BreakSS();

  // Splits each polyline of `ids` at its arc segments into new polylines
  // (each arc alone, the straight runs between them; a closed polyline's
  // closing segment ends its last run, or is a piece of its own when it is an
  // arc); a last straight run shorter than 100.0 is dropped. The input
  // polylines are not changed; ids that are not polylines are passed over.
  // The pieces are appended to `pieces`, the caller's to erase. 1.
  int SplitPolysAtArcs(const AcDbObjectIdArray& ids, AcDbObjectIdArray& pieces);
  int SplitPolyAtArcs(const AcDbObjectId& id, AcDbObjectIdArray& pieces);

  // Pits.
  void Cmd_DrawPit(int shape);
  // Replaces a new pit that lies over raft foundations of different tops
  // (the top elevations rounded to whole millimetres) by one pit per piece of
  // its outline over rafts of one top; pieces that lie apart from the rafts
  // and pieces under 10000 mm² make no pit. Each piece goes to the raft that
  // holds it, else to the pit's own host. 1 with the new pits in `pieces`
  // and the pit erased; 0 when it stays whole (`pieces` emptied).
  int SplitPitByMtjcTop(const AcDbObjectId& pitId, AcDbObjectIdArray& pieces);

  // Areas, segments and settings.
  void Cmd_DrawBuildAreaAuto();
  void Cmd_DrawBuildAreaFree();
  void Cmd_DrawBuildAreaRect();
  void Cmd_BuildAreaByElevation();
  void Cmd_CalBuildArea();
  void Cmd_SetOCAreaCoef();
  void Cmd_Test();
  void Cmd_DrawSGDFree();
  void Cmd_DrawSGDRect();
  void Cmd_AutoBuildSGD();
  void Cmd_ShowSGDOrder();
  void Cmd_AssignSGDZone();
  void Cmd_SetSGDCategory();
  int IsMultiStoreyFloor();

  // Derived and changed components. The three sloping bodies answer their
  // last status.
  void Cmd_ChangeDirection();
  int Cmd_SlopeRailing();
  int Cmd_SlopeOuterWallNode();
  int Cmd_SlopeTY();
  void Cmd_DrawYtypzsRect();
  void Cmd_DrawYtypzsBySelLine();
  void Cmd_BuildYtypzsByBeam();
  void Cmd_BuildYtypzsByBeamSpan();
  void Cmd_BuildYtypzsBySlab();
  void Cmd_DrawYaDingOnWall();
  void Cmd_DrawYaDingOnRailingBoard();
  void Cmd_DrawYaDingBySelLine();
  void Cmd_RaisePSGWithMtjcTop();

  // Bodies that no registered command reaches.
  void Cmd_DrawPSGBySelLine();
  void Cmd_DrawSSBySelLine();
  void Cmd_DrawTYBySelLine();
  void Cmd_DrawOuterWallNodeBySelLine();
  void Cmd_DrawBySelLineStub();
  void Cmd_DrawBySelLineStub2();
  void Cmd_DrawDotCom2();
  void Cmd_DrawDotCom3();
  void Cmd_DrawLineComFree2();
  void Cmd_DrawAreaComFree2();
  void Cmd_DrawAreaComFree3();
  void Cmd_DrawYaDingBySelLine2();
  void Cmd_Empty();
};

void DeleteCmdsTarvel();
