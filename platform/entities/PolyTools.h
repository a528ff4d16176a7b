#pragma once
// Polyline helpers of the entity library: copies without widths, exact
// reversal, side offsets, placement in a local frame, circles and ellipses as
// arcs.
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"

namespace tarvel::entities {

// Vertices, bulges, closed flag, normal and elevation; widths dropped.
void copyNoWidth(const AcDbPolyline& src, AcDbPolyline& dst);
// The same path run backwards; every arc keeps its shape. A closed polyline
// keeps vertex 0 first: new vertex k is old vertex (n - k) mod n.
void reversed(const AcDbPolyline& src, AcDbPolyline& dst);
// Whether some segment is an arc.
bool hasArc(const AcDbPolyline& p);
// Counter-clockwise (positive signed area) when closed.
bool isCounterClockwise(const AcDbPolyline& p);
// Whether the outline's extent spans and its area (taken about its first
// vertex, as the polyline's own area is) are finite numbers. Corners that are
// each finite may lie so far apart that the span or the area overflows; such
// an outline measures as infinite, so no entity takes it.
bool hasFiniteMeasure(const AcDbPolyline& p);
// Whether the outline encloses any area: false when it has no arc and all its
// vertices lie on one straight line (a rectangle of zero width, a path drawn
// out and back, coincident vertices). Such an outline bounds nothing.
bool hasArea(const AcDbPolyline& p);
// Whether a strip of the width along the centre line (`leftWidth` of it left
// of the line) measures finite: the centre line itself, its length times the
// width, and the sides and outline the widths give. A huge width on a finite
// line would give a component whose area no figure holds.
bool hasFiniteStrip(const AcDbPolyline& cent, double width, double leftWidth);
// The polyline moved `dist` to the left of its direction of travel (negative:
// to the right), segment by segment with mitred corners, arcs concentric.
// A distance of 0 copies it. False when the offset collapses.
bool offsetLeft(const AcDbPolyline& src, double dist, AcDbPolyline& dst);
// A closed outline of a strip between two sides of the same open path: the
// left side forward, then the right side backward.
void stripOutline(const AcDbPolyline& left, const AcDbPolyline& right, AcDbPolyline& outline);
// A circle of radius r as two arcs (closed, counter-clockwise).
void circlePoly(const AcGePoint2d& center, double r, AcDbPolyline& dst);
// An ellipse as 32 arcs through points of it (closed, counter-clockwise);
// major semi-axis a along `dir`, minor semi-axis b.
void ellipsePoly(const AcGePoint2d& center, const AcGeVector2d& dir, double a, double b, AcDbPolyline& dst);
// Frame placement: world = origin + x X + (mirror ? -y : y) Y. `fromLocal`
// places a local polyline, `toLocal` expresses a world one in the frame.
struct Frame {
  AcGePoint3d origin;
  AcGeVector3d x = AcGeVector3d::kXAxis;
  AcGeVector3d y = AcGeVector3d::kYAxis;
  bool mirror = false;
  AcGePoint2d place(const AcGePoint2d& local) const;
  AcGePoint2d unplace(const AcGePoint2d& world) const;
  void fromLocal(const AcDbPolyline& local, AcDbPolyline& world) const;
  void toLocal(const AcDbPolyline& world, AcDbPolyline& local) const;
};
// A point inside a closed polyline (the middle of the longest chord of a
// horizontal line through it); the first vertex when none is found.
AcGePoint3d insidePoint(const AcDbPolyline& p);
// The point at half the length of the polyline and the unit direction there.
bool midPointAndDirection(const AcDbPolyline& p, AcGePoint3d& pt, AcGeVector3d& dir);

}  // namespace tarvel::entities
