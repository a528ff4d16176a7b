#pragma once
// KwPoly: operations of the CAD geometry library on lightweight polylines.
//
// Polylines are read in the world XY plane (see GeArea.h); polylines made
// here have the normal (0, 0, 1), no widths unless copied, and the elevation
// of their source.
//
// Contracts the module relies on:
// - IsPointPoly(pl, tol): true when every point of the polyline (arcs
//   included) lies within tol of the centre of its extents; true for a
//   polyline without vertices.
// - RemoveVertexNotNeed(pl, tol, mode) removes needless vertices in place and
//   answers how many it removed. Mode bit 1: a vertex that repeats the next
//   one (within tol.equalPoint(); for a closed polyline the last may repeat
//   the first) goes, the next one stays. Mode bit 2: a vertex between two
//   straight segments that run on in the same direction (the vertex within
//   tol.equalPoint() of the line through its neighbours, between them) goes.
//   Mode 3 is both. The vertices that stay keep their own point, bulge and
//   widths. An open polyline keeps at least two vertices, a closed one three.
//   The mode-only form uses the tolerance 1e-6.
// - MoveSimplePoly_Spec(pl, d, out): the closed outline moved by d, positive
//   outward and negative inward whatever its direction, mitred (it is
//   CMovePoly::MovePolyClosed in mode 1 without merging vertices); 1, or 0
//   when the result collapses (out then unchanged).
// - GenByBorderMove(border, left, right, out): the closed band between the
//   border moved `left` to its left and `right` to its right (a straight
//   border gives a rectangle, an arc an annular sector; an arc side moved
//   through its centre ends at the centre); counter-clockwise; 0 when
//   left + right is not positive or the border is null.
// - JoinCurve(curves, chains, tol): the curves (lines, arcs, polylines,
//   circles) joined end to end within tol into chains, each a NEW polyline
//   appended to the database of the first curve, its id appended to `chains`.
//   A chain starts with the first curve not yet used and grows at both ends,
//   taking at each end the first curve that meets it, turned round when need
//   be (arcs keep their shape). Chains are never marked closed, even when
//   their ends meet (the last vertex then repeats the first); a closed
//   polyline or a circle is a chain of its own and stays closed. The curves
//   themselves are neither returned nor erased. Answers the number of chains.
// - CreateCirclePl(circleId): a NEW closed polyline of two half arcs in place
//   of the circle, appended to its database, with its properties; the circle
//   given is consumed (erased), so callers pass a copy of what the user drew.
//   A null id when the id is not a circle that opens for write; nothing is
//   erased then.
// - CreatePoly(points, bulges, closed): a NEW polyline appended to the
//   working database (or the one given); its id, or a null id when the
//   arrays differ in length (an empty bulge array means all straight) or
//   hold fewer than two points. The in-memory form fills a polyline instead.
// - IsClose(pl or id): 1 when the polyline's closed flag is set (for another
//   curve, when it is closed); 0 otherwise, also when the id does not open.
//   SetClose(id, flag): sets the closed flag of a polyline; 1, or 0 when the
//   id is not a polyline that opens for write.
// - GetPolyDirc: (0, 0, 1) when the outline (closed by its chord when open)
//   runs counter-clockwise, (0, 0, -1) clockwise, the zero vector when it
//   encloses no area.
// - GetPlPtAndBugle: the vertices (world points) and bulges, both arrays
//   emptied first; false for a polyline without vertices or an id that is not
//   a polyline. ResetPlPtAndBugle replaces the vertices (widths 0), keeping the
//   closed flag; false, unchanged, when the arrays differ in length.
// - GetFarPoint(pl, dir): the largest extent of the polyline along dir (the
//   largest dot product of a point of it with the unit dir), arcs included,
//   and the point where it is reached; 0 and no point for an empty polyline.
// - IntersectWith(a, b, tol): 1 when the outlines meet within tol (touching
//   counts), else 0; the array form appends the meeting points (for a shared
//   stretch its two ends), without repeats.
// - AssignPoly(dst, src) copies the geometry (vertices, bulges, widths,
//   closed flag, plane); AssignPoly(dst, curveId) takes the outline of a
//   polyline, line, arc or circle; false for anything else. CopyPolyNoWidth
//   copies without widths.
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "geometry/GeBorder.h"

class KwPoly {
 public:
  static AcDbObjectId CreatePoly(const AcGePoint3dArray& pts, const AcGeDoubleArray& bulges, int closed,
                                 AcDbDatabase* db = nullptr);
  static bool CreatePoly(AcDbPolyline& out, const AcGePoint3dArray& pts, const AcGeDoubleArray& bulges, int closed);
  static bool AssignPoly(AcDbPolyline& dst, const AcDbPolyline& src);
  static bool AssignPoly(AcDbPolyline& dst, const AcDbObjectId& curveId);
  static bool CopyPolyNoWidth(const AcDbPolyline& src, AcDbPolyline& dst);
  static bool GetPlPtAndBugle(const AcDbPolyline& pl, AcGePoint3dArray& pts, AcGeDoubleArray& bulges);
  static bool GetPlPtAndBugle(const AcDbObjectId& id, AcGePoint3dArray& pts, AcGeDoubleArray& bulges);
  static bool ResetPlPtAndBugle(AcDbPolyline& pl, const AcGePoint3dArray& pts, const AcGeDoubleArray& bulges);

  static bool IsPointPoly(const AcDbPolyline& pl, double tol = 1e-6);
  static int IsClose(const AcDbPolyline& pl);
  static int IsClose(const AcDbObjectId& id);
  static int SetClose(const AcDbObjectId& id, int closed);
  static AcGeVector3d GetPolyDirc(const AcDbPolyline& pl);
  static AcGeVector3d GetPolyDirc(const AcDbObjectId& id);
  static double GetFarPoint(const AcDbPolyline& pl, const AcGeVector3d& dir, AcGePoint3d* farPt = nullptr);
  static double GetFarPoint(const AcDbPolyline& pl, const AcGeVector2d& dir, AcGePoint3d* farPt = nullptr) {
    return GetFarPoint(pl, AcGeVector3d(dir.x, dir.y, 0.0), farPt);
  }
  static int IntersectWith(const AcDbPolyline& a, const AcDbPolyline& b, double tol = 1e-6);
  static int IntersectWith(const AcDbPolyline& a, const AcDbPolyline& b, AcGePoint3dArray& pts, double tol = 1e-6);

  static int RemoveVertexNotNeed(AcDbPolyline& pl, int mode = 3);
  static int RemoveVertexNotNeed(AcDbPolyline& pl, const AcGeTol& tol, int mode = 3);
  static int MoveSimplePoly_Spec(const AcDbPolyline& src, double dist, AcDbPolyline& out);
  static int GenByBorderMove(const CGeBorder& border, double leftDist, double rightDist, AcDbPolyline& out);

  static int JoinCurve(const AcDbObjectIdArray& curves, AcDbObjectIdArray& chains, double tol = 1e-6);
  static AcDbObjectId CreateCirclePl(const AcDbObjectId& circleId);
  static bool CreateCirclePl(const AcDbCircle& circle, AcDbPolyline& out);
};
