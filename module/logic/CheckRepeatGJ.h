#pragma once
// The whole-drawing overlap check behind the exported repeat reports.
// One instance, created on first use and deleted when the module unloads.
//
// For each operation type it checks, in a fixed order, every entity of that
// type in the drawing is paired with every later one (in the order of the
// drawing's selection) and each overlapping pair is reported as "构件位置重叠"
// with the two ids, the earlier one first. Reports come type by type, then by
// the first id, then by the second. The check only reads the drawing.
//
// Pairs that cannot overlap are not tested: each entity's outline, borders
// and elevation range are read once per report, and a pair is tested only
// when their extents, grown by the tests' tolerances, meet (an R-tree over
// the extents finds them). The report is the same as testing every pair.
#include <vector>

#include "arx/db/AcDbObjectId.h"
#include "arx/db/AcDbPolyline.h"
#include "kernel/vxpub/VxPubFun.h"
#include "mfc/afx.h"

class CGjOp;
class CGeArea;

class CCheckRepeatGJ {
 public:
  CCheckRepeatGJ();
  static CCheckRepeatGJ* Instance();
  virtual ~CCheckRepeatGJ();

  // Appends the reports of every type the check knows: 42, 44, 43, 47, 41,
  // 40, 38, 37, 39, 36, 35, 34, 33, 48, 52, 51, 50, 49 in this order.
  void GetTVOCRepeat(std::vector<VxPubFun::ErrorInfo>& report);
  // The same for the line-shaped kinds only: 44, 43, 47, 40, 37, 34, 50.
  void GetTVOCRepeat_GJ(std::vector<VxPubFun::ErrorInfo>& report);
  // Appends the reports of the pairs among `ids` (entities of the
  // operation's type): area and point operations by IsAreaRepeat, line
  // operations by IsLineRepeat. Nothing without an operation.
  void CheckRepeatOfOp(CGjOp* op, const AcDbObjectIdArray& ids, std::vector<VxPubFun::ErrorInfo>& report);

  // Area and point components: the second outline is taken 10 inward (as it
  // is when it is too narrow for that), so neighbours that only touch are no
  // overlap. The pair overlaps when one covers the other (unless the
  // covering one is a closed line component whose inner outline holds the
  // other, IsCoverRepeat) or when the two outlines meet. 1 or 0; 0 when
  // either has no outline.
  int IsAreaRepeat(CGjOp* op, const AcDbObjectId& first, const AcDbObjectId& second);
  // 0 when `covering` is a closed line component whose inner outline covers
  // the area; 1 otherwise (also when it cannot be opened).
  int IsCoverRepeat(const AcDbObjectId& covering, const CGeArea& covered);
  // 1 for a closed line component (CKwAcLineEnt); 0 otherwise, also for an
  // id that does not open.
  int IsClosedLineEnt(const AcDbObjectId& id);
  // The inner outline of a closed line component, 10 outside its inner side:
  // its centre line moved inward by the width on the inner side, less 10. 1
  // with `inner`; 0 when it does not open or the outline collapses.
  int GetLineEntInnerPoly(const AcDbObjectId& id, AcDbPolyline& inner);
  // Line components: a border of the first is marked when a parallel border
  // of the second (within 0.001) lies on it or it on that one, or reaches onto
  // it with an end farther than 10 from its ends (an end within 10 of an end
  // is two borders meeting end to end, no overlap of that pair). Every
  // parallel border of the second is tried. A marked border with elevation
  // ranges overlapping by more than 10 gives 1; else 0. A component no taller
  // than 10 (a post-cast strip has no height, only its top) cannot overlap by
  // that much: its range must lie in the other's instead (within 1).
  int IsLineRepeat(CGjOp* op, const AcDbObjectId& first, const AcDbObjectId& second);
  // The lowest bottom and highest top elevation (tarvel_logic::LineEntBGRange).
  int GetLineBGRange(CGjOp* op, const AcDbObjectId& id, double& lowestBottom, double& highestTop);

 private:
  void Report(bool lineShapedOnly, std::vector<VxPubFun::ErrorInfo>& report);

  // Operation type -> 1 when the line-shaped report lists it too. The map
  // iterates in the order of insertion, which is the order of the report.
  CMap<int, int, int, int> m_opTypes;
};

void DeleteCheckRepeatGJ();
