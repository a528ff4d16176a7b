#pragma once
// The component logic: builds every kind of component from the user's input and
// the model, and computes the area quantities. Stateless; one instance, created
// on first use and deleted when the module unloads.
//
// Conventions every member follows (a member that departs from them says so):
// - Result codes: 5100 (RTNORM) success; -5001 (RTERROR) failure, also when
//   no component id is available (GetComIdOfType gives -1): a placing member
//   then creates nothing. A code that a called step returned (-5002 when the
//   user cancelled a pick, ...) is passed on unchanged.
// - A drawing object that cannot be opened: one line in the error log
//   (KwCls::oth::CErrLog, code 800) that names the class and member, the object
//   and the open status ("CCompLogicTarvel::<member>函数中，打开<object>出错，
//   错误码：%d"), and -5001.
// - A new entity that the drawing refuses, or whose class refuses its outline
//   (one of no area, one whose measure overflows) or its widths:
//   "\n创建零星构件实体失败！" on the command line, and -5001.
// - A routine reads a picked curve or entity while it is open and closes it
//   before it creates or changes anything; it then opens the new component by
//   id (TKwAcDbOpenAcTion) to set names, widths and flags.
// - Nothing is thrown by the members themselves.
#include "arx/db/AcDbObjectId.h"
#include "arx/db/AcDbPolyline.h"
#include <map>

#include "arx/ge/AcGe.h"
#include "common/SGDInfo.h"
#include "geometry/GeBorder.h"
#include "mfc/Containers.h"
#include "mfc/afx.h"
#include "project/ComsService.h"

class CGjOp;
class CKwAcSS;

class CCompLogicTarvel {
 public:
  CCompLogicTarvel() = default;
  static CCompLogicTarvel* Instance();
  virtual ~CCompLogicTarvel();

  // --- Shared members ------------------------------------------------------

  // The component id a placing member draws with, for a kind number
  // (TVOC::TVOCType): the current component, or -1 when none is chosen. Light
  // wells (kind 9) use the first light-well definition (type 810) of the
  // current floor instead, created on demand under the name "TJ"; -1 when
  // there is no current floor or it cannot be created.
  int GetComIdOfType(int kind);

  // Fills `layer` for the component's type from the components service (an
  // empty layer name becomes "0") and makes sure the drawing has that layer,
  // creating it with the record's colour and line type. 1 when the layer is in
  // the working drawing afterwards, 0 when it is not (no drawing, a name the
  // drawing refuses); the record is filled either way.
  int GetComLayer(int comId, VxPubCls::GjLayerParam_T& layer);

  // The component's name (empty for an id without a component).
  CString GetComName(int comId);

  // Breaks a newly drawn line component at the begin and end points of its
  // arcs. Without arcs (or when it is not broken) the component stays whole;
  // otherwise it is erased and replaced by its pieces. Every id that now makes
  // up the component goes through CGeLineOpr::AdjustClose. `ids` is replaced
  // by those ids, the whole component's id or its pieces in order. Answers 1.
  static int Comp_BreakAtArc(const AcDbObjectId& id, AcDbObjectIdArray& ids);

  // --- Entity creation -----------------------------------------------------
  //
  // A new entity of class T for the component, on the component's layer with
  // colour by layer, reading its attributes from the project database, appended
  // to the working drawing and closed. 5100 with `newId` set; -5001 on any
  // failure, and then nothing is left behind: no entity, and no layer that the
  // call would have created.
  //
  // CreateComEnt: `outline` is what the class is shaped by: the centre line of
  // the line kinds (drain, apron, eaves, outer-wall node, line component,
  // free-outline steps and ramp, post-cast strip, railing, parapet board,
  // coping), the section outline of point-section kinds (projecting component:
  // with the outline's vertex widths as its projecting edges; point component:
  // the outline only), the boundary of the area kinds (light well, Ytypzs
  // component, area component, building area, pit). An outline whose points all
  // lie within 1.0 of one point is refused before anything is made, silently;
  // an outline the class does not take (one of no area: all its vertices on one
  // line) with "\n创建零星构件实体失败！".
  //
  // CreateComEntAtPoint: the point kinds (steps, ramp, cube component), whose
  // shape the class builds from the insertion point.
  //
  // Both are defined for exactly these classes: CreateComEnt for CKwAcOuterCom,
  // CKwAcPSG, CKwAcSS, CKwAcTY, CKwAcOuterWallNode, CKwAcLineCom, CKwAcStepEx,
  // CKwAcPDEx, CKwAcHJD, CKwAcWell, CKwAcRailing, CKwAcRailingBoard,
  // CKwAcYaDing, CKwAcYtypzs, CKwAcAreaCom, CKwAcPointCom, CKwAcBuildArea,
  // CKwAcPitOfWell; CreateComEntAtPoint for CKwAcStep, CKwAcPD, CKwAcCubeCom.
  template <class T>
  int CreateComEnt(AcDbObjectId& newId, const int& comId, const AcDbPolyline& outline);
  template <class T>
  int CreateComEntAtPoint(AcDbObjectId& newId, const int& comId, const AcGePoint3d& insertPt);

  // --- Building-area outlines and area quantities -----------------------------
  //
  // Building areas (CKwAcBuildArea, kind 1, component type 812, layer
  // "KW_建筑面积"). Those generated from the outer-wall outline carry the
  // free-drawing flag 0 and count as auto-built: regenerating replaces exactly
  // those. Every route either makes all it set out to make or leaves the
  // drawing as it found it (old building areas included), and erases every
  // temporary entity it asked for on every path.

  // The outer-wall route for the current component (kind 1): -1 gives -5001;
  // otherwise Comp_DrawBuildArea with the flag (non-zero taken as 1).
  int Comp_DrawBuildAreaOfCurCom(int& withInsulation, double& outward, AcDbObjectIdArray& newIds);
  // Building areas of the floor from the outer-wall outline (optionally with
  // insulation layers and columns), each widened by `outward` when it is not 0.
  // No outline: the message box "请先形成外墙外边线!" and -5001. Every new
  // outline is computed before anything changes; the new building areas are
  // made, and only when all of them exist are the old auto-built ones erased
  // and the new ids appended to `newIds` (which is not cleared). A failure
  // erases what this call made, keeps the old ones and `newIds` as they were,
  // and answers -5001 (or the creation's code).
  int Comp_DrawBuildArea(int comId, bool& withInsulation, double& outward, AcDbObjectIdArray& newIds);
  // The closed areas of the outline curves: their plain analysis, or with
  // `withInsulation` 1 and insulation layers lying in the outline or in the
  // columns, the union of outline areas, those insulation layers and the
  // columns. 1 when the analysis ran (the areas replaced), else 0.
  int AnalyseBuildAreas(int withInsulation, const AcDbObjectIdArray& outlineIds, CArray<class CGeArea>& areas);
  // `newIds` is cleared; the floor's building-area component (type 812, made
  // as "JZMJ1" when the floor has none; -5001 when that fails), then
  // Comp_DrawBuildArea without insulation and without widening.
  int Comp_GenBuildAreaDefault(AcDbObjectIdArray& newIds);
  // A building area on the first four corner points (x and y), for the current
  // component. Fewer than four points, no current component or one the class
  // refuses, corners that enclose no area, or a drawing that refuses the
  // entity: -5001 and nothing made, without a message.
  int Comp_DrawBuildAreaRect(AcGePoint3dArray& corners, AcDbObjectId& newId);
  // Building areas at a height from the slabs: the parts of each slab whose top
  // lies strictly above `height` (a sloped top is cut where it crosses the
  // height; a horizontal one counts whole or not at all), united; closed areas
  // of at least 10000 mm² become building areas of the current component. The
  // new ids replace `newIds`; failures are skipped.
  void Comp_GenBuildAreaByBG(double& height, AcDbObjectIdArray& newIds);
  // A building area (free-drawing flag 1) on a closed copy of the polyline; the
  // user's curve is not changed. 5100, or -5001 with nothing made.
  int Comp_DrawBuildAreaFree(const AcDbObjectId& curveId);
  // A point of the area off the line: the middle point of the first border
  // whose middle lies farther than 1.0 from the line; the first border's middle
  // when all lie on it; the origin for an area without borders.
  AcGePoint3d GetAreaPointOffLine(const class CGeArea& area, const AcGeLinearEnt3d& line);

  // Area quantities of the drawing (one floor), summed in mm² and reported in
  // m² (divided by 1000000 once).
  //
  // CalJZMJ: gross (the building areas' own areas) and net (their regions less
  // every light well's region; a well over two building areas is taken off
  // each). Always written. A drawing whose building areas total at most 1e-8
  // mm² gets the default building area once (Comp_GenBuildAreaDefault) and is
  // measured again; when that fails both are 0.
  void CalBA(double& gross, double& net, double& projecting);
  void CalJZMJ(double& gross, double& net);
  // The projecting-component area, each component's section area times its
  // area coefficient; `area` is left as the caller set it when the drawing has
  // no projecting component.
  void CalCTMJ(double& area);
  // The site-levelling area: each building area widened by the margin (mitred)
  // and measured by itself, so overlaps of neighbours count twice; light wells
  // are not taken off. `area` is left as the caller set it when the drawing has
  // no building area. The default margin is 2000.
  void CalPZCDMJ(const double& margin, double& area);
  void CalPZCDMJDefault(double& area);
  // Sets the area coefficient of each projecting component (one that does not
  // open is logged and skipped).
  void Comp_SetOCAreaCoef(AcDbObjectIdArray& ids, double& coef);
  // The regions of an entity's outline, appended to `regions` (the caller
  // deletes them): 1 when at least one was made; 0 with nothing appended (and
  // nothing left allocated) otherwise.
  int GetRegionsOfEnt(const AcDbObjectId& id, CArray<class AcDbRegion*>& regions);

  // --- Pits on rafts ----------------------------------------------------------
  //
  // Pits (CKwAcPitOfWell, kind 17) of the current component, named after it,
  // sunk into a host foundation: a raft (CKwAcMtjc) or a pile cap or isolated
  // footing. The pit's extended data of application "WELL" (kPitHostAppName,
  // TarvelOpBase.h) holds the host's handle text; a raft host also lists the
  // pit (AddJK), and a raft that does not open for write is left without the
  // entry. 5100 with
  // `newId`; -5001 without a current component or for an outline that does
  // not open; the creation's code when the pit is refused. A pit made but not
  // reopened to be named stays without name and link (-5001, `newId` set).

  // On the drawn outline: a polyline is closed in the drawing and its copy
  // without widths becomes the boundary; a circle gives its own outline.
  int Comp_DrawPitOfWell(AcDbObjectId& hostId, AcDbObjectId& curveId, AcDbObjectId& newId);
  // On the polyline as it is (a piece of a split pit).
  int Comp_DrawPitOfWellByPoly(AcDbObjectId& hostId, AcDbPolyline& outline, AcDbObjectId& newId);
  // Erases a pit and takes it off the list of the raft its link names, so
  // that a raft never lists a pit taken away again. 1 when it was erased.
  int Comp_ErasePitOfWell(const AcDbObjectId& pitId);

  // Construction segments.
  //
  // Construction segments (CKwAcSGD, kind 23, component type 818, layer of
  // the component's type, "KW_施工段"). A segment's category is its
  // component's attribute "SGDLB".

  // A segment on the outline for the component: needless vertices are dropped
  // (within 1.0) and self-intersections resolved on the caller's polyline
  // first. An outline within 1.0 of a point, an outline the class refuses (one
  // of no area) or a drawing that refuses the entity (these two with
  // "\n创建施工段失败！"), or a component the class refuses: -5001 and nothing
  // made (no layer left that the call made). 5100 with `newId`.
  int CreateSGD(int comId, AcDbPolyline& outline, AcDbObjectId& newId);
  // From vertices and bulges of equal count (else -5001), closed.
  int CreateSGD(int comId, const AcGePoint3dArray& points, const AcArray<double>& bulges, AcDbObjectId& newId);
  // On the outline of an area.
  int CreateSGD(int comId, const class CGeArea& area, AcDbObjectId& newId);
  // On a copy of a curve's outline (the curve stays as it is).
  int CreateSGD(int comId, const AcDbObjectId& curveId, AcDbObjectId& newId);
  // A segment of the current component on the corner points (straight
  // edges). `newId` is set only on 5100.
  int Comp_DrawSGD(AcGePoint3dArray& points, AcDbObjectId& newId);
  // A new segment repeats an older one when an older segment lies in its
  // boundary shrunk by 5 (the boundary itself when it cannot shrink) and has
  // the same category (case-sensitive). 1 when it repeated and was erased
  // (also on a locked layer, tarvel_logic::EraseMade), else 0: a repeating
  // segment that could not be erased answers 0 and stays.
  int CheckSGDRepeat(const AcDbObjectId& newId);
  // The same for several new segments, never compared with each other: the
  // ones that do not repeat are appended to `kept` (untouched when there are
  // no new ids), the others erased as above; one that could not be erased is
  // kept too.
  void RemoveRepeatSGDs(const AcDbObjectIdArray& newIds, AcDbObjectIdArray& kept);
  // Writes each segment's order, in the map's key order.
  void Comp_SetSGDOrder(const std::map<AcDbObjectId, int>& orders);
  // Records each component's chosen items of its type (one membership row per
  // item) for the segment. Nothing is recorded for a segment without a
  // component id, and a component without one is skipped.
  void Comp_AssignComsToSGDByChoice(const AcDbObjectIdArray& comIds, const AcDbObjectId& segmentId,
                                    const SGDInfoMap& choice);
  // Assigns whole component types by the project's category rules: a
  // component whose type's whole-type rule names the segment's category is
  // recorded (item 9999); one whose rule names another category fails, as
  // does a component without a component id (and every one when the segment
  // has none); a type without a rule row is left out of both. Reports in a
  // message box ("指定分区", warning icon): "构件指定分区成功！", or
  // "以下构件指定失败:\n" and each failed type once as "[name]\n".
  void Comp_AssignComsToSGD(const AcDbObjectIdArray& comIds, const AcDbObjectId& segmentId);

  // Segments generated along the post-cast strips (CKwAcHJD): the footprint
  // of the drawing's components (every custom entity but steel bars, building
  // areas, ceilings, floors, roofs, rooms, segments and the strips) is cut by
  // a band around each strip, and each piece that touches a band becomes a
  // segment of the current component. A band follows the strip's centre line
  // (arcs as chords), reaches 500 beyond each end and is as wide as the strip.
  // The footprint is the union of the area entities' bounds and of the other
  // components' bounds that no such union covers (within 1.0). Pieces whose
  // segment cannot be made are skipped; new segments that repeat an older one
  // of their category are erased. The ids kept are appended to `resultIds`;
  // without strips nothing is made.
  void Comp_AutoBuildSGD(AcDbObjectIdArray& resultIds);
  // The drawing's custom entities sorted for it: `components` is replaced by
  // those that shape the footprint, the strips are appended to `strips`
  // (both walked from the last entity to the first).
  void GetSGDSourceEnts(AcDbObjectIdArray& components, AcDbObjectIdArray& strips);
  // Each entity's actual bound as a new polyline appended to `polys` (the
  // caller deletes them); entities without one add nothing.
  void GetEntBoundPolys(const AcDbObjectIdArray& ids, CArray<AcDbPolyline*>& polys);
  // The same bounds as areas.
  void GetEntBoundAreas(const AcDbObjectIdArray& ids, CArray<class CGeArea>& areas);
  // One closed band polygon per strip, new polylines appended to `bands` (the
  // caller deletes them); a strip without a centre line gives none.
  void GetHJDBandPolys(const AcDbObjectIdArray& strips, CArray<AcDbPolyline*>& bands);

  // Duplicate removal after placement.
  //
  // A newly placed line component that repeats one already in the drawing is
  // erased, also on a locked layer (tarvel_logic::EraseMade). Its id stays in
  // the caller's list (every consumer skips erased ids). A new component is
  // compared only with the components near it, and only as new against old:
  // two new ones are never compared.

  // The generic removal for freely drawn line components: the operation type
  // comes from the class of the first new id (post-cast strip 34, line
  // component 50, outer-wall node 47, drain 37, railing 48, parapet board 43,
  // apron 38, eaves 40, free-outline steps 45 and ramp 46, coping 44); each
  // new id that IsLineEntRepeat finds repeating an older entity of that type
  // is erased. The two ints do not influence it. Answers 1 in every case.
  int RemoveRepeatLineEnts(AcDbObjectIdArray& newIds, int unused1, int unused2);
  // 1 when some centre-line border of the new entity has a border of the other
  // lying on it (parallel within 0.001 and on it within 1.0: the first such
  // border decides) and both entities have exactly the same lowest bottom and
  // highest top (GetLineEntBGRange, both ranges starting at (0, 0)).
  int IsLineEntRepeat(CGjOp* op, const AcDbObjectId& newId, const AcDbObjectId& otherId);
  // The lowest bottom and highest top elevation of a line component
  // (tarvel_logic::LineEntBGRange): 1 with both written, else 0.
  int GetLineEntBGRange(CGjOp* op, const AcDbObjectId& id, double& lowestBottom, double& highestTop);

  // The per-kind checks: the new entity is erased when an entity of its class
  // has a centre-line border overlapping one of its own (IsBordersOverlap at
  // the new entity's width) and the same reference elevation (the first value
  // of the kind's operation GetBG; 0 for none) within kwcommon::CompareDbl.
  // The first such entity ends the check. A new entity that does not open as
  // the class answers 0 and nothing is erased. Otherwise copings, parapet
  // boards and railings answer 1; aprons answer 0 when erased, else 1 (also
  // when the repeating apron could not be erased).
  int CheckYaDingRepeat(const AcDbObjectId& newId);
  int CheckRailingBoardRepeat(const AcDbObjectId& newId);
  int CheckRailingRepeat(const AcDbObjectId& newId);
  int CheckSSRepeat(const AcDbObjectId& newId);

  // 1 when some border of `a` overlaps some border of `b` (IsBorderOverlap,
  // the border of `a` first).
  int IsBordersOverlap(const CArray<CGeBorder>& a, const CArray<CGeBorder>& b, double dist);
  // Two borders overlap when they are parallel within 0.087 (5 degrees) and
  // - they meet along a stretch (collinear), or
  // - they meet at a point (of one or two) that lies at least `dist` from
  //   both ends of `a`,
  // - or they do not meet, an end of one lies closer than `dist` to the other,
  //   and their left normals are neither equal nor opposite (so exactly
  //   parallel borders side by side never overlap through their ends).
  int IsBorderOverlap(const CGeBorder& a, const CGeBorder& b, double dist);

  // --- Line components and aprons ---------------------------------------------
  //
  // Line components on a curve: a copy of the curve without widths becomes the
  // centre line of a new component of the current component (the curve itself
  // is only read). Widths come from the component's section diagram, except
  // railings and user line components (left width 25 of a width 50). 5100;
  // -5001 with no current component, a curve that is not a polyline, or a new
  // entity that does not reopen (then it is erased again); the creation's code
  // when CreateComEnt refuses. Drains log their failed opens. A width
  // attribute that is text that is no number, or negative, makes nothing:
  // "\n<type name>宽度无效，不能生成<type name>！" and -5001.
  int Comp_DrawPSG(const AcDbObjectId& curveId);
  int Comp_DrawTY(const AcDbObjectId& curveId);
  int Comp_DrawOuterWallNode(const AcDbObjectId& curveId);
  int Comp_DrawLineCom(const AcDbObjectId& curveId);
  // Railings, parapet boards and copings then go through their duplicate
  // check (CheckRailingRepeat, CheckRailingBoardRepeat, CheckYaDingRepeat);
  // the new id is appended to `newIds` whatever the check did (an id the
  // check erased stays listed).
  int Comp_DrawRailing(const AcDbObjectId& curveId, AcDbObjectIdArray& newIds);
  int Comp_DrawRailingBoard(const AcDbObjectId& curveId, AcDbObjectIdArray& newIds);
  int Comp_DrawYaDing(const AcDbObjectId& curveId);
  // The same, the new coping's id appended to `newIds` as for railings.
  int Comp_DrawYaDing(const AcDbObjectId& curveId, AcDbObjectIdArray& newIds);
  // Each id of the list handed to the single-curve member in order; 5100
  // whatever the single results were. Comp_PassIdList builds nothing.
  int Comp_DrawPSGList(const AcDbObjectIdArray& curveIds);
  int Comp_DrawSSList(const AcDbObjectIdArray& curveIds);
  int Comp_DrawTYList(const AcDbObjectIdArray& curveIds);
  int Comp_DrawOuterWallNodeList(const AcDbObjectIdArray& curveIds);
  int Comp_PassIdList(const AcDbObjectIdArray& curveIds);

  // --- Copings, parapet boards and railings along lines, axes and walls -------
  //
  // Parapet boards (kind 16), railings (15) and copings (19) on each curve of
  // the list in order (Comp_DrawRailingBoard, Comp_DrawRailing,
  // Comp_DrawYaDing): each new id is appended to `newIds`, also one that its
  // duplicate check erased; a curve that fails is passed over. 5100 always.
  // Parapet boards on picked lines and on axis lines are the same operation.
  int Comp_DrawRailingBoardByLine(const AcDbObjectIdArray& curveIds, AcDbObjectIdArray& newIds);
  int Comp_DrawRailingBoardByAxis(const AcDbObjectIdArray& curveIds, AcDbObjectIdArray& newIds);
  int Comp_DrawRailingList(const AcDbObjectIdArray& curveIds, AcDbObjectIdArray& newIds);
  int Comp_DrawYaDingList(const AcDbObjectIdArray& curveIds, AcDbObjectIdArray& newIds);
  // Copings on walls, at the coping component's default elevation h: each
  // wall's centre line at h, or the wall's own border when the wall does not
  // stand at h. `newIds` is cleared, then takes each new coping, which then
  // goes through CheckYaDingRepeat (an erased duplicate stays listed). A wall
  // that does not open or a coping that cannot be made is passed over. 5100;
  // -5001 with no current component, or (said once on the command line) one
  // whose width is text that is no number, or negative.
  int Comp_DrawYaDingWithWall(const AcDbObjectIdArray& wallIds, AcDbObjectIdArray& newIds);
  // A coping of the component on the border (its polyline), named and with
  // the section diagram's width and left width: 1 with `newId`; 0 with
  // nothing left in the drawing (also, with the refusal said, when the width
  // is text that is no number, or negative).
  int CreateYaDingFromBorder(int comId, const CGeBorder& border, AcDbObjectId& newId);
  // Copings on columns are not made: 5100 with nothing built.
  int Comp_DrawYaDingWithColumn(const AcDbObjectIdArray& columnIds);
  // Builds nothing; 5100.
  int Comp_Empty();

  // Aprons (CKwAcSS): width from the component's attribute "Width", left
  // width 0, so the strip lies right of its centre line. A width that is no
  // number, or a negative one, makes no apron: "\n散水宽度无效，不能生成散水！"
  // on the command line and -5001, nothing changed. A centre line longer
  // than 2 x 10000 gets break marks every 10000 along it (a mark on a vertex
  // moves on by 1000 until it is off the vertices or reaches the next
  // multiple; a mark pushed past the end is dropped) and is made as the
  // pieces between the marks; a closed one joins its last and first piece
  // round its start, and a closed one with fewer than two cuts stays whole.
  //
  // Comp_DrawSS: one apron on a curve, broken at its marks (auto-build flag
  // 0). The creation's code, or -5001.
  int Comp_DrawSS(const AcDbObjectId& curveId);
  // Aprons round the building (auto-build flag 1) on every closed area of the
  // outer-wall outline that no auto-built apron meets yet, so a second run
  // makes nothing new. The new ids (pieces, or the whole apron) are appended
  // to `newIds`. No outline: the box "请先形成外墙外边线!" and -5001, nothing
  // changed. The outline curves are erased on every path. A refused creation
  // ends the run with its code; aprons of earlier areas stay.
  int Comp_GenSSAuto(AcDbObjectIdArray& newIds);
  // One apron on a copy (without widths) of the outline, with the name,
  // widths and auto-build flag given: 5100 with `newId`; the creation's code;
  // -5001 when it does not reopen to be named (it is erased again).
  int CreateNewSS(AcDbObjectId& newId, const AcDbPolyline& outline, int comId, const CString& name, double width,
                  double leftWidth, int autoBuild);
  // The apron (held open by the caller) cut at the marks into new aprons of
  // its component, name and width with the flag given; their ids are
  // appended to `pieces`. A split that a mark cannot make is passed over and
  // the next piece runs on from the previous cut; a piece without length
  // makes no apron. 1 when pieces were made; 0 with nothing made (no apron, no
  // marks, a closed apron with fewer than two cuts, or a piece the drawing
  // refused: then none stays). The apron itself is not changed.
  int BreakSSAtPoints(const CKwAcSS* ss, const AcGePoint3dArray& marks, AcDbObjectIdArray& pieces, int autoBuild);
  // Splits the polyline at a point on it into `head` (start to the point) and
  // `tail` (the point to the end; a closed polyline's tail returns to its
  // start), open, without widths, arcs cut on their own circles. A point
  // within 1e-4 (in parameter) of a vertex splits at the vertex. 1; 0 with
  // nothing written when the point is off the polyline or within 1e-4 of its
  // start.
  static int SplitPolyAtPoint(const AcDbPolyline& poly, const AcGePoint3d& pt, AcDbPolyline& head,
                              AcDbPolyline& tail);
  // Sorts the points by their parameter on the polyline (equal ones keep
  // their order; points off it go last). 1, or 0 without a polyline.
  static int SortPointsAlongPoly(const AcDbPolyline* poly, AcGePoint3dArray& pts);
  // The apron cut where its centre line comes nearest to `pt`: an open apron
  // into two aprons, a closed one into one apron opened there (its start
  // repeated at its end; a second break cuts that one in two). The new
  // aprons keep its component, name, widths and auto-build flag; their ids are
  // appended to `newIds` and the apron is erased. 5100; -5001 with nothing
  // changed for an id that is not an apron, or a point at an end of an open
  // apron (nothing to cut).
  int Comp_BreakSSAtPoint(const AcDbObjectId& ssId, const AcGePoint3d& pt, AcDbObjectIdArray& newIds);
  // The break marks of an apron's centre line (see above); `marks` replaced.
  static void GetSSBreakMarks(const AcDbPolyline& cent, AcGePoint3dArray& marks);

  // --- Post-cast strips, light wells, steps and ramps -------------------------
  //
  // Each is made on a copy of the given polyline without widths (the copy is
  // taken while the curve is open; the curve is closed before anything is
  // created). A curve that does not open is logged; so is a new component that
  // does not reopen to be finished, which is then erased again (nothing
  // half-made stays). The creation's code is passed on.

  // A post-cast strip of the current component on the curve, named, with the
  // width of the component's attribute "kd" (10 when it has none). A "kd"
  // that is no number ("\n后浇带宽度无效，不能生成后浇带！" on the command line) or
  // a width above 1000000 in absolute value is refused before anything is
  // opened, and a width the strip does not take leaves no strip: -5001 for
  // all three.
  int Comp_DrawHJD(const AcDbObjectId& curveId);
  // A light well on the picked curve, which is made closed in the drawing
  // first. Light wells use the floor's light-well definition (GetComIdOfType
  // with kind 9), never the current component.
  int Comp_DrawWell(const AcDbObjectId& curveId);
  // A light well (drawing mode 0: generated) on a copy of the last curve of
  // the boundary list, which is not changed; the new id is appended to
  // `newIds`. An empty boundary list gives -5001 with nothing made.
  int Comp_DrawWell_AutoBulid(const AcDbObjectIdArray& boundaryIds, AcDbObjectIdArray& newIds);
  // Steps and ramps of the current component on a free outline (the curve is
  // only read). New steps read their attributes once more after creation.
  int Comp_DrawTJFree(const AcDbObjectId& curveId);
  int Comp_DrawPDFree(const AcDbObjectId& curveId);
  // Steps and ramps of the current component at a point that the user gives
  // ("\n插入点:"; a cancel or other input code is passed on, nothing made),
  // then turned by the user about that point while highlighted (the turn's
  // own result does not matter) and redrawn. 5100, -5001 (no component, or
  // the new one does not reopen) or the creation's code.
  int Comp_DrawStep();
  int Comp_DrawPD();

  // --- Point, area, cube, ring and elliptic-ring components -------------------

  // An area component (kind 12) on the closed or closable curve: the curve is
  // made closed in the drawing, and a copy without widths and without
  // needless vertices (within 1.0) becomes the boundary. 5100 with `newId`,
  // -5001 (no component, the curve does not open, the new one does not reopen
  // to be named: then it is erased) or the creation's code.
  int Comp_DrawAreaCom(const AcDbObjectId& curveId, AcDbObjectId& newId);
  // A ring-shaped area component: the ring width ("请输入圆环宽度："), the
  // centre ("\n请选择圆心位置:") and the radius dragged with the area jig. A
  // radius below 1 makes a disc of the ring width's radius; both below 1 make
  // nothing. The new id is appended to `newIds`. 5100; the code of a prompt
  // that did not answer 5100; -5001 for an ended drag, sizes below 1, a
  // component the entity does not take or a drawing that refuses it
  // ("\n创建面构件实体失败！"); nothing is made on any failure.
  int Comp_DrawTorus(AcDbObjectIdArray& newIds);
  // An elliptic ring in the same way ("请输入椭圆环宽度：", "\n请选择椭圆中心位置:",
  // both semi-axes dragged), along the preview's major direction (X when that
  // has no length); once appended to `newIds` it is highlighted and the user
  // turns it about its centre. The result is the turn's result, else as above.
  int Comp_DrawEllipse(AcDbObjectIdArray& newIds);
  // A point component (kind 10) at a point the user gives ("\n插入点:"): a
  // circle of radius 100 around the point as its section, fill "NET 45 5",
  // named, its label by the point. 5100, -5001, the input code or the
  // creation's code.
  int Comp_DrawPointCom();
  // A cube component (kind 13) built by its class at a point the user gives
  // ("\n选择插入点:"), then redrawn. 5100, -5001, the input code or the
  // creation's code.
  int Comp_DrawCubeCom();
  // --- Direction change and sloping -------------------------------------------
  //
  // Turns each component of the list around, in order: ramps and steps are
  // mirrored, projecting components change to the other side of their wall
  // line, aprons, eaves, drains, outer-wall nodes, copings and parapet boards
  // run their centre line the other way. Anything else (railings among them)
  // and ids that do not open for write are left as they are. 5100.
  int Comp_ChangeDirection(const AcDbObjectIdArray& ids);
  // Sloping: the user gives an elevation for every vertex of the centre line
  // ("设置第%d点标高", numbered from 1), and a closed line one more for its end
  // point ("\n设置终点标高"); each prompt offers the component's elevation.
  // Only when every prompt was answered are the values stored (railings and
  // eaves: bottom elevations; outer-wall nodes: top elevations) and
  // "标高设置成功!" shown: 5100. A cancelled prompt gives its code with nothing
  // changed. A null id or one that is not of the kind, or does not open for
  // write: -5001. A centre line with an arc: the box "不支持带圆弧的<kind>变斜
  // 功能!" and -5001; no component id: the box "获取默认标高失败!" and -5001.
  int Comp_RailingBX(const AcDbObjectId& railingId);
  int Comp_OuterWallNodeBX(const AcDbObjectId& nodeId);
  int Comp_TiaoYanBX(const AcDbObjectId& eavesId);
  // Drains take their top elevations from the raft's top (the kernel's
  // FollowBG, top from top). Nothing happens when the raft gave fewer than
  // three points. The raft's elevation mode is not used.
  void Comp_PSGSMJDTG(const AcDbObjectIdArray& drainIds, const AcDbObjectId& raftId, int raftMode,
                      const AcGePoint3dArray& raftPts);

  // --- Ytypzs components ------------------------------------------------------
  //
  // CKwAcYtypzs area components (kind 18) of the current component, named
  // after it. A new component that does not reopen to be named is erased
  // again and counts as not made.

  // On the closed copy (without widths) of a polyline; the polyline itself is
  // only read. Comp_DrawYtypzsFree drops needless vertices of the copy first
  // (repeats and straight runs, within 1.0). The new id is appended to
  // `newIds`: 5100; -5001 without a current component, for a curve that is not
  // a polyline, or a component that does not reopen; else the creation's code.
  int Comp_DrawYtypzsRect(const AcDbObjectId& curveId, AcDbObjectIdArray& newIds);
  int Comp_DrawYtypzsFree(const AcDbObjectId& curveId, AcDbObjectIdArray& newIds);
  // Comp_DrawYtypzsFree on each id in order; 5100 whatever the single results.
  int Comp_DrawYtypzsFreeList(const AcDbObjectIdArray& curveIds, AcDbObjectIdArray& newIds);
  // One component on the bound (VxPubFun::GetBound) of each entity (beams,
  // slabs); entities without a bound are passed over. The new ids are
  // appended to `newIds`. Without a current component nothing happens.
  void Comp_GenYtypzsByBound(const AcDbObjectIdArray& entIds, AcDbObjectIdArray& newIds);
  // Strips along the chosen spans (indices) of the beam. For each chosen
  // span, the candidates inside its search band (250 to each side of a span
  // with a width, a span of width 0 its own zero width; the span shortened by
  // 50 at each end) give the strip's width: the widest of them
  // (ComAct::GetWidth). A span with no candidate of a positive width gets
  // nothing; the others a strip of that width centred on the full span.
  // `newIds` is cleared first and holds one id per strip made. -5001 without
  // a current component; otherwise 5100 (also when the beam does not open).
  int Comp_GenYtypzsByKua(const AcDbObjectId& beamId, const AcDbObjectIdArray& candidates, const AcArray<int>& spans,
                          AcDbObjectIdArray& newIds);
  // A component of `comId` on the outline: 1 with `newId`, else 0.
  int CreateYtypzsFromPoly(int comId, const AcDbPolyline& outline, AcDbObjectId& newId);


  // --- Projecting components ---------------------------------------------------
  //
  // Projecting components (CKwAcOuterCom, kind 3): a section outline relative
  // to the insertion point whose edges with widths are projecting edges.

  // A new projecting component of the component on the outline, the origin
  // becoming its insertion point, with the outline's vertex widths as its
  // edge widths. A point-like outline (within 1.0), a component or outline
  // the class refuses, or a drawing that refuses the entity
  // ("\n创建零星构件实体失败！"): -5001 and nothing made.
  int CreateOuterCom(AcDbObjectId& newId, int comId, const AcDbPolyline& outline, const AcGePoint3d& origin);
  // Along a straight wall edge curve: the user places the section with the
  // projecting-component drag (CKwDbOuterComJig); the component takes the
  // drag's offset direction as its Y vector (X is Y turned by -90 degrees),
  // its name, and drawing mode 0. -5001 without a current component or when
  // the drag places nothing; the new id is appended to `newIds` on 5100.
  int Comp_DrawOuterCom(const AcDbObjectId& wallCurveId, AcDbObjectIdArray& newIds);
  // From drawn edge polylines in pick order, chained into a ring: a piece
  // whose start lies within 3.0 of the chain's end runs on in its own
  // direction, any other is taken backwards (its arcs keep their shape); each
  // piece gives all but its last vertex, with its own width. Edges wider than
  // 10 at both ends become projecting edges of the component's "lbhd" width
  // (50 when that is no positive number). A curve that does not open as a
  // polyline is passed over. The component (drawing mode 1) is inserted at
  // `insertPt` and the user turns it about that point; its id is appended and
  // the answer is the turn's result (-5001, or the creation's code, when
  // nothing was made).
  int Comp_DrawOuterComFree(const AcDbObjectIdArray& curveIds, const AcGePoint3d& insertPt,
                            AcDbObjectIdArray& newIds);
  // From the component's own section at a point: edges flagged "2" in its
  // "JMBian" flags get width 50, others (and vertices without a flag) none.
  // Flags without any "1": the box "请先指定靠墙边！" and -5001. Not exactly one
  // section: an error-log line and -5001. Nothing is made on any failure.
  int BuildOuterCom(const AcGePoint3d& pt, int comId);

 private:
  int MakePitOfWell(int comId, const AcDbObjectId& hostId, const AcDbPolyline& outline, AcDbObjectId& newId);
  int DrawYtypzsOnCurve(const AcDbObjectId& curveId, bool dropNeedlessVertices, AcDbObjectIdArray& newIds);
};

void DeleteCompLogicTarvel();
