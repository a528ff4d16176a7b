#pragma once
// CGeBorder: one straight or circular segment of an outline, from a begin
// point to an end point with a bulge as in a lightweight polyline (tan of a
// quarter of the included angle, positive counter-clockwise; a bulge of 1e-6
// or less is straight). It may carry the id of the object it was taken from.
//
// Everything is computed exactly on the arc, in the XY plane; z is carried
// along from the begin point. A border whose ends lie within the tolerance
// (1e-6 unless given) of each other is null; a default border is null.
//
// Contracts the module relies on:
// - IntersectWith answers false for no intersection, else true with the kind:
//   0 collinear (or co-circular) overlap longer than tol, 1 one point, 2 two
//   points. Points within tol of both borders count (near misses touch). The
//   point given back is the first one along this border (for an overlap, the
//   start of the overlap); the array form gives both points of kind 0 and 2.
// - IsParallelTo(other, angTol, distTol) compares directions only, so
//   anti-parallel lines are parallel: two lines are when their directions
//   differ by at most angTol radians or by π within angTol. Two arcs are
//   parallel when they are concentric (centres within distTol); a line and an
//   arc never are; a null border is parallel to nothing. 1 or 0.
// - x.IsBorderOn(y, tol) is true when x lies within y: every point of x is
//   within tol of y.
// - ExtendDist(d, atEnd) lengthens the border by d at its end (atEnd != 0) or
//   its begin (atEnd == 0), along the line or the circle; a negative d
//   shortens it. A change that would leave nothing (or, for an arc, more than
//   a full turn) answers false and changes nothing.
// - ResignInTrack(from, to) re-bounds the border on its own track (its line,
//   or its circle turned the same way): the points are first put onto the
//   track and must lie within tol of it. False, unchanged, for points off the
//   track or equal points.
// - GetVectorBegin / GetVectorEnd are the unit tangents in the direction of
//   travel at the two ends; GetLeftVector the unit normal to the left of the
//   direction of travel (at the middle point, or at the point of the border
//   nearest to a given point).
// - CreateCurve makes a new non-resident AcDbLine or AcDbArc (host arcs run
//   counter-clockwise, so a clockwise border becomes the arc from its end to
//   its begin); null for a null border. The caller owns it.
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"

namespace tarvel_planar {
class Seg;
}

class CGeBorder {
 public:
  CGeBorder() = default;
  CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0.0);
  CGeBorder(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge = 0.0);

  void Set(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0.0);
  AcGePoint3d GetPointBegin() const { return begin_; }
  AcGePoint3d GetPointEnd() const { return end_; }
  void SetPointBegin(const AcGePoint3d& p) { begin_ = p; }
  void SetPointEnd(const AcGePoint3d& p) { end_ = p; }
  double GetBulge() const { return bulge_; }
  void SetBulge(double bulge) { bulge_ = bulge; }

  bool IsArc() const;
  bool IsNull(double tol = 1e-6) const;
  double GetLength() const;
  // Arcs: centre and radius; a straight border answers its middle and 0.
  AcGePoint3d GetCenter() const;
  double GetRadius() const;
  // The same border run the other way.
  void Reverse();

  AcGeVector3d GetVectorBegin() const;
  AcGeVector3d GetVectorEnd() const;
  AcGeVector3d GetLeftVector() const;
  AcGeVector3d GetLeftVector(const AcGePoint3d& near) const;

  // The middle point along the border.
  AcGePoint3d GetPointLCent() const;
  AcGePoint3d GetClosestPoint(const AcGePoint3d& pt) const;
  double GetDistTo(const AcGePoint3d& pt) const;
  bool IsPtOn(const AcGePoint3d& pt, double tol = 1e-6) const;

  int IsParallelTo(const CGeBorder& other, double angTol = 1e-3, double distTol = 1.0) const;
  bool IsBorderOn(const CGeBorder& other, double tol = 1e-6) const;
  bool IntersectWith(const CGeBorder& other, int& kind, AcGePoint3d& pt, double tol = 1e-6) const;
  bool IntersectWith(const CGeBorder& other, int& kind, AcGePoint3dArray& pts, double tol = 1e-6) const;

  bool ExtendDist(double dist, int atEnd);
  bool ResignInTrack(const AcGePoint3d& from, const AcGePoint3d& to, double tol = 1e-3);

  AcDbCurve* CreateCurve() const;
  // The border as an open polyline of two vertices (the begin carries the bulge).
  bool GetPoly(AcDbPolyline& out) const;

  void SetAttachObj(const AcDbObjectId& id) { attach_ = id; }
  AcDbObjectId GetAttachObj() const { return attach_; }

  // The border as a planar segment (for the library's own algorithms).
  tarvel_planar::Seg seg() const;

 private:
  AcGePoint3d begin_;
  AcGePoint3d end_;
  double bulge_ = 0.0;
  AcDbObjectId attach_;
};
