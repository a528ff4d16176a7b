#pragma once
// The interactive input layer: everything that needs the user's hand in the
// drawing (jigs, outlines, picks). Stateless; one instance, created on first
// use and deleted when the module unloads.
//
// Results are the host's statuses: 5100 (RTNORM) success, -5001 (RTERROR)
// failure, -5002 (RTCAN) cancelled, 5000 (RTNONE) no input; a lower-level
// input status is passed on where a member says so. Outline entities a
// member appends are the caller's temporaries, erased by the caller once it
// has built from them.
#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGe.h"
#include "mfc/afx.h"

class AcDbEntity;
class CKwAcAreaEnt;
class CKwAcDotEnt;
class CKwAcEntity;
class CKwAcLineEnt;
class CKwEntJig;

class CCADInterCmnTarvel {
 public:
  CCADInterCmnTarvel() = default;
  static CCADInterCmnTarvel* Instance();
  virtual ~CCADInterCmnTarvel();

  // ==== Component jigs and entity factories ==================================
  //
  // A factory makes a new entity of the class that stands for the component's
  // type (null for a type the shape has no class for, or a component the class
  // refuses); the caller owns it. A placing routine makes the entity of the
  // current component, puts it on its layer with colour by layer and lets the
  // user draw or place it with one of the kernel's jigs: 1 with `newId` when a
  // component was placed; 0 when nothing was (no current component, a type of
  // another shape, Esc or Enter in the jig, a drawing that refuses the entity),
  // and then nothing is asked when there was no entity to make, and the drawing
  // keeps nothing of the attempt (no entity, no layer made for it).

  // Line kinds: railing, apron, eaves, drain, post-cast strip, outer-wall node,
  // coping, parapet board, free-outline steps and ramp, user line component.
  CKwAcLineEnt* CreateLineComEnt(int comId);
  // Point kinds: projecting component, steps and ramp (X along the X axis),
  // user point component (a section circle of diameter 200 about the
  // insertion point at the origin, filled "NET 45 5"), cube component (X along
  // the X axis, its label placed 100 from it).
  CKwAcDotEnt* CreateDotComEnt(int comId);
  // Area kinds: Ytypzs and user area components.
  CKwAcAreaEnt* CreateAreaComEnt(int comId);
  // Makes nothing.
  CKwAcEntity* CreateNullEnt(int comId);

  // A line component drawn along its centre line. With `leftWidthFlag`
  // non-zero and the parapet-board bar made, the bar's text becomes the left
  // distance of the kernel's line jigs first; with 0 the kernel keeps what it
  // holds. A component whose width attribute is text that is no number, or
  // negative, draws nothing: "\n<type name>宽度无效，不能生成<type name>！" and 0,
  // nothing asked.
  int DrawLineComByJig(AcDbObjectId& newId, int leftWidthFlag);
  // The same for post-cast strips: the strip bar's trimmed text, when the bar
  // is made, becomes the left distance whatever `flag` says.
  int DrawHJDByJig(AcDbObjectId& newId, int flag);
  // A point component placed at an insertion point ("指定插入点:");
  // `insertPt` is written with `newId`.
  int DrawDotComByJig(AcDbObjectId& newId, AcGePoint3d& insertPt);
  int DrawDotCom(AcDbObjectId& newId);
  // Area components drawn as closed outlines.
  int DrawAreaComByJig(AcDbObjectId& newId);
  // A light well, without a component id, on "KW_天井".
  int DrawWellByJig(AcDbObjectId& newId);
  // A building area of the current component on "KW_建筑面积".
  int DrawBuildAreaByJig(AcDbObjectId& newId);
  // A construction segment of the current component on its type's layer
  // ("KW_施工段" by default).
  int DrawSGDByJig(AcDbObjectId& newId);

  // The boundary of a light well. The user first chooses lines to hide
  // ("\n选择隐藏不需要的线条..."; they are hidden until the routine returns and
  // are no candidates), then clicks into a room ("点击边界内某点,确定构件边界...").
  // The room's boundary, found among the other lines, arcs and polylines of
  // model space and joined into polylines, is appended to `boundary` (the
  // caller erases them); the pieces it was found from are taken away again.
  // 5100; -5001 when there is no boundary around the point (box
  // "不能在这里生成天井!") or the user ended without a point (no box).
  int PickWellBoundary(AcDbObjectIdArray& boundary);
  // The lines, arcs and polylines of model space (classes derived from them
  // too), in model-space order; `ids` is replaced. 0 without a model space.
  int GetModelSpaceCurves(AcDbObjectIdArray& ids);

  // ==== Outlines ==============================================================

  // Two corners ("\n请输入第一点:", "\n请输入第二点:"): 5100 with `corners`
  // replaced by the first point, (x2, y1), the second point and (x1, y2);
  // otherwise the input's status and `corners` unchanged.
  int GetRectCorners(AcGePoint3dArray& corners);
  // The same through the ARX base library's input.
  int GetRectCorners2(AcGePoint3dArray& corners);
  // A closed rectangle polyline of two corners, appended to the drawing. The
  // corner's status when it is not 5100 (nothing made); -5001 when the
  // drawing refuses the polyline (nothing left behind).
  int DrawRectDirect(AcDbObjectId& polyId);
  // DrawRectDirect, then the user turns the rectangle about its first corner
  // ("指定旋转角度:"); the drag's status.
  int DrawRectAndRotate(AcDbObjectId& polyId);
  // As DrawRectDirect, the second corner from the host's own corner input.
  int DrawRectPoly(AcDbObjectId& polyId);
  // The kernel's rectangle drawer: 5100 with its id, otherwise -5002
  // (DrawRectNoCancel: -5001).
  int DrawRect(AcDbObjectId& rectId);
  int DrawRectNoCancel(AcDbObjectId& rectId);
  // The kernel's circle drawer: 5100 with its id, otherwise -5001.
  int DrawCircle(AcDbObjectId& circleId);
  // A polyline drawn vertex by vertex (arcs, undo, close and typed distances
  // offered; a segment crossing the polyline is refused): 5100 with its id
  // when it has at least two vertices, otherwise -5001 and nothing left.
  int DrawPath(AcDbObjectId& polyId);
  // DrawPath unchanged, for the routines that draw through it.
  int DrawPitOutline(AcDbObjectId& polyId);
  int DrawPathForList1(AcDbObjectId& polyId);
  int DrawPathForList2(AcDbObjectId& polyId);
  int DrawPathForList3(AcDbObjectId& polyId);
  int DrawPathForList4(AcDbObjectId& polyId);
  int DrawPathForList5(AcDbObjectId& polyId);
  int DrawPathForCoping(AcDbObjectId& polyId);
  // DrawPath with at least three vertices.
  int DrawAreaPath(AcDbObjectId& polyId);
  // DrawPath, then: an area below 10 (or none) is refused (-5001); an open
  // path is closed, and one that then crosses itself gets the box "闭合后自相
  // 交!" and -5001. The polyline stays in the drawing in every case once
  // drawn; its id is in `polyId`.
  int DrawClosedPath(AcDbObjectId& polyId);
  // The outline of a projecting component drawn edge by edge: a chain of
  // lines, closed by a line back to its start when it ends 1.0 or more away
  // from it, then the wall-side edges picked ("请选择靠墙边:", asked again with
  // "\n选择出挑边出现错误，请重新选择出挑边：" until a drawn edge is picked).
  // 5100: `chains` holds the joined chains, alternating wall-side and
  // projecting (width 50) from the kind of the first drawn edge, chains left
  // over by the pairing after them in order; the drawn edges are gone.
  // -5001: `chains` holds whatever of the drawn lines (and the closing line)
  // there are, for the caller to erase. `startPt` is the chain's start.
  int DrawOuterComEdges(AcDbObjectIdArray& chains, AcGePoint3d& startPt);
  // The border of a picked wall nearest to the pick (only the wall layers
  // 301 to 309 shown meanwhile), appended as a curve: 5100 with its id;
  // -5001 when no wall was picked or the drawing refuses the curve.
  int PickWallBorderOutline(AcDbObjectId& curveId);

  // ==== Selections and beam spans ============================================

  // One apron ("选择散水:"), asked again while nothing is picked: 5100 with
  // its id, -5001 when cancelled.
  int PickSS(AcDbObjectId& ssId);
  // One raft foundation, pile cap or isolated footing ("\n选择满堂基础或承台独基:")
  // to hold a pit: 5100 with its id, -5001 when nothing was picked.
  int PickPitHost(AcDbObjectId& hostId);
  // Components of every kind but construction segments and building areas
  // ("\n选择需要指定分区的构件:"), then one construction segment ("\n选择需要指
  // 定的施工段:"): 5100, or -5001.
  int PickComsAndSGD(AcDbObjectIdArray& comIds, AcDbObjectId& sgdId);
  // Projecting components ("请选择出挑构件"), then the coefficient ("建筑面积的
  // 计算系数:"): -5001 when the pick failed, else the number input's status.
  int PickOuterComsAndCoef(AcDbObjectIdArray& ids, double& coef);
  // Components whose direction can be changed ("\n请选择构件"): 5100, or -5001.
  int PickComsForDirection(AcDbObjectIdArray& ids);
  // One railing, outer-wall node or eaves clicked: 5100, or -5001.
  int PickRailing(AcDbObjectId& id);
  int PickOuterWallNode(AcDbObjectId& id);
  int PickTY(AcDbObjectId& id);
  // One beam ("\n请选择梁:") or slab ("\n请选择板:"): 5100 with the ids, else
  // the pick's status.
  int PickBeam(AcDbObjectIdArray& ids);
  int PickSlab(AcDbObjectIdArray& ids);
  // A beam ("\n请选择梁:"), then its spans by clicks or windows ("\n 请选择梁
  // 跨:") until the user ends: `beamId` the beam, `otherIds` what else the
  // pick held, `spans` the chosen span indices, each once. The chosen spans
  // are marked on the beam while the user picks and unmarked at the end.
  // 5100; -5002 or -5001 when the span picks ended so (the chosen spans
  // stay listed); the beam pick's status; -5001 for a beam without spans
  // (box "该梁未识别支座，没有梁跨存在，请重新操作!").
  int PickBeamSpans(AcDbObjectId& beamId, AcDbObjectIdArray& otherIds, AcArray<int>& spans);
  // Walls ("请选择墙:\n"); `ids` is replaced; 5100.
  int PickWalls(AcDbObjectIdArray& ids);
  // Parapet boards ("请选择栏板:\n") or columns ("请选择柱:\n") as polylines;
  // both lists replaced (the temporaries are the caller's to erase); 5100.
  int PickRailingBoards(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries);
  int PickColumns(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries);
  // Free curves (the axis layer "KW_轴网dim" hidden while the user picks) as
  // polylines; both lists replaced; 5100, also for an empty or cancelled pick.
  int PickCurves(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries);
  int PickCurves2(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries);
  int PickCurves3(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries);
  // The same, open curves whose ends meet joined into chains.
  int PickCurvesJoined(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries);
  // Axis lines ("\n 选择轴网线:") as polylines; the axis lines handed back by
  // the axis module are temporaries too. 5100, or the axis pick's status.
  int PickAxisLines(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries);
  // Drains ("\n请选择要随满基顶调高的排水沟:"), then one raft ("\n 请选择满基:")
  // and the raft's top from its operation (elevation mode and points): 5100,
  // or -5001 (also when no raft was picked).
  int PickPSGAndRaft(AcDbObjectIdArray& drainIds, AcDbObjectId& raftId, int& bgMode, AcGePoint3dArray& raftPts);
  // The spans of the beam the pick hits: a click (both points equal) tests
  // the 250 x 250 square about it, otherwise the window of the two points,
  // against each span's band (its border widened by the span's width, 250
  // for a width of 0, to both sides); a span is hit when band and pick area
  // cross, touch or one lies within the other. `hits` is replaced by the hit
  // indices in order, and those spans are marked on the beam.
  void MarkHitBeamSpans(const AcDbObjectId& beamId, const AcGePoint3d& pt1, const AcGePoint3d& pt2,
                        AcArray<int>& hits);

  // ==== End of selections and beam spans =====================================

 private:
  // How a placing routine's jig run ends: the jig appends clones of the
  // entity (the entity itself is then deleted), or it shapes the entity,
  // which is then appended.
  enum class JigAppends { kClones, kEntity };
  // The body of every placing routine: `ent` (null: 0 at once) on `layer`
  // with colour by layer, run in `jig` (`all`: doIt, else doItOne).
  int PlaceWithJig(CKwAcEntity* ent, const CString& layer, CKwEntJig& jig, bool all, JigAppends appends,
                   AcDbObjectId& newId);
  // The body of the two line routines.
  int DrawLineComWithLeftDist(AcDbObjectId& newId, bool hasLeftDist, const CString& leftDist);
  // The body of the free-curve picks; `join` joins what meets.
  int PickCurvesBody(AcDbObjectIdArray& polylines, AcDbObjectIdArray& temporaries, bool join);
  // A path of at least `minVerts` vertices (the body of DrawPath).
  int DrawPathOf(AcDbObjectId& polyId, unsigned int minVerts);
  // Two corners through the base library's point input, the second from the
  // base library's (`hostCorner` false) or the host's own corner input.
  int GetTwoCorners(AcGePoint3d& first, AcGePoint3d& second, bool hostCorner);
  // The closed rectangle of two corners appended; -5001 when refused.
  int AppendRect(const AcGePoint3d& first, const AcGePoint3d& second, AcDbObjectId& polyId);
};

void DeleteCADInterCmnTarvel();
