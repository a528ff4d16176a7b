/*
 * Handles one border of an area: a line or an arc given by two points and a bulge. Measurements
 * and queries convert the border to a planar Seg, compute in the XY plane and put the elevation
 * back on resulting points, while the changing methods write the begin point, end point and bulge
 * together so that the three stay consistent. A change that is refused leaves the border as it
 * was.
 */
#include "geometry/GeBorder.h"

#include <algorithm>
#include <cmath>

#include "arx/db/AcDbLine.h"
#include "arx/planar/Segment.h"
#include "geometry/detail/PlanarConv.h"

using tarvel_planar::Pt;
using tarvel_planar::Seg;
using tarvel_geometry::point3d;
using tarvel_geometry::pt;

CGeBorder::CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge)
    : begin_(begin), end_(end), bulge_(bulge) {}

CGeBorder::CGeBorder(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge)
    : begin_(begin.x, begin.y, 0.0), end_(end.x, end.y, 0.0), bulge_(bulge) {}

void CGeBorder::Set(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) {
  begin_ = begin;
  end_ = end;
  bulge_ = bulge;
}

Seg CGeBorder::seg() const { return Seg(pt(begin_), pt(end_), bulge_); }

bool CGeBorder::IsArc() const { return seg().isArc(); }

// Compares in plan only, so two ends that differ just in z make a null border.
bool CGeBorder::IsNull(double tol) const { return dist(pt(begin_), pt(end_)) <= tol; }

double CGeBorder::GetLength() const { return seg().length(); }

AcGePoint3d CGeBorder::GetCenter() const {
  // A line has no centre of curvature and answers its midpoint.
  Seg s = seg();
  return point3d(s.isArc() ? s.center() : (s.a + s.b) * 0.5, begin_.z);
}

double CGeBorder::GetRadius() const {
  Seg s = seg();
  return s.isArc() ? s.radius() : 0.0;
}

void CGeBorder::Reverse() {
  std::swap(begin_, end_);
  // Seen from the other end the same arc turns the other way, so without the sign change it would
  // bulge to the opposite side.
  bulge_ = -bulge_;
}

namespace {
AcGeVector3d vec(const Pt& v) { return AcGeVector3d(v.x, v.y, 0.0); }
}  // namespace

AcGeVector3d CGeBorder::GetVectorBegin() const { return vec(seg().tangentAt(0.0)); }

AcGeVector3d CGeBorder::GetVectorEnd() const { return vec(seg().tangentAt(1.0)); }

AcGeVector3d CGeBorder::GetLeftVector() const { return vec(seg().tangentAt(0.5).perp()); }

// An arc's side direction changes along it, so it is taken at the parameter of the point closest
// to `near`.
AcGeVector3d CGeBorder::GetLeftVector(const AcGePoint3d& near) const {
  double t = 0.0;
  Seg s = seg();
  s.closest(pt(near), &t);
  return vec(s.tangentAt(t).perp());
}

AcGePoint3d CGeBorder::GetPointLCent() const { return point3d(seg().mid(), begin_.z); }

AcGePoint3d CGeBorder::GetClosestPoint(const AcGePoint3d& p) const { return point3d(seg().closest(pt(p)), begin_.z); }

double CGeBorder::GetDistTo(const AcGePoint3d& p) const { return seg().distTo(pt(p)); }

bool CGeBorder::IsPtOn(const AcGePoint3d& p, double tol) const { return GetDistTo(p) <= tol; }

int CGeBorder::IsParallelTo(const CGeBorder& other, double angTol, double distTol) const {
  if (IsNull() || other.IsNull()) return 0;
  Seg a = seg(), b = other.seg();
  if (a.isArc() != b.isArc()) return 0;
  // Arcs count as parallel when they are concentric within distTol, whatever their radii.
  if (a.isArc()) return dist(a.center(), b.center()) <= distTol ? 1 : 0;
  Pt da = (a.b - a.a).unit(), db = (b.b - b.a).unit();
  // The absolute cross product drops the turning sense. Opposite directions such as (1, 0) and
  // (-1, 0) give π and count as parallel too.
  double ang = std::atan2(std::fabs(da.cross(db)), da.dot(db));  // 0..π
  return ang <= angTol || ang >= tarvel_planar::kPi - angTol ? 1 : 0;
}

// One-way test: a short border lying on a long one passes, but the long one does not lie on the
// short one.
bool CGeBorder::IsBorderOn(const CGeBorder& other, double tol) const {
  Seg a = seg(), b = other.seg();
  // The distance to a straight segment is convex along a line, so its largest value falls at an
  // end and the two ends decide.
  if (!a.isArc() && !b.isArc()) return b.distTo(a.a) <= tol && b.distTo(a.b) <= tol;
  // With an arc on either side the distance is not convex along the border:
  // both ends and points close enough that the gaps between them cannot hide
  // a departure larger than the tolerance would show.
  const int n = 64;
  for (int k = 0; k <= n; ++k)
    if (b.distTo(a.pointAt(static_cast<double>(k) / n)) > tol) return false;
  return true;
}

bool CGeBorder::IntersectWith(const CGeBorder& other, int& kind, AcGePoint3d& p, double tol) const {
  Pt out[2];
  int k = tarvel_planar::intersect(seg(), other.seg(), tol, out);
  if (k < 0) return false;
  kind = k;
  // Just the first point is handed out; the array form also gives the second.
  p = point3d(out[0], begin_.z);
  return true;
}

bool CGeBorder::IntersectWith(const CGeBorder& other, int& kind, AcGePoint3dArray& pts, double tol) const {
  Pt out[2];
  int k = tarvel_planar::intersect(seg(), other.seg(), tol, out);
  if (k < 0) return false;
  kind = k;
  pts.setLogicalLength(0);
  pts.append(point3d(out[0], begin_.z));
  // Kinds 0 and 2 come with a second point; for the others out[1] is not used.
  if (k == 0 || k == 2) pts.append(point3d(out[1], begin_.z));
  return true;
}

// Lengthens the chosen end by d, measured along the border, or shortens it when d is negative.
bool CGeBorder::ExtendDist(double d, int atEnd) {
  Seg s = seg();
  if (s.chord() == 0.0) return false;
  if (!s.isArc()) {
    double len = s.chord();
    if (len + d <= 1e-9) return false;
    Pt dir = (s.b - s.a) / len;
    if (atEnd)
      end_ = point3d(s.b + dir * d, end_.z);
    else
      begin_ = point3d(s.a - dir * d, begin_.z);
    return true;
  }
  Pt c = s.center();
  double r = s.radius();
  double sw = s.sweep();
  double sense = sw > 0.0 ? 1.0 : -1.0;
  // Arc length over radius is the added angle. A quarter arc of radius 10 extended by 5π goes from
  // a sweep of π/2 to π, and its bulge becomes tan(π/4) = 1.
  double newSweep = std::fabs(sw) + d / r;
  // At a full turn both ends would coincide and a bulge could no longer describe the arc.
  if (newSweep * r <= 1e-9 || newSweep >= tarvel_planar::kTwoPi) return false;
  double a0 = s.startAngle(), a1 = a0 + sw;
  if (atEnd)
    a1 = a0 + sense * newSweep;
  else
    a0 = a1 - sense * newSweep;
  begin_ = point3d(Pt(c.x + r * std::cos(a0), c.y + r * std::sin(a0)), begin_.z);
  end_ = point3d(Pt(c.x + r * std::cos(a1), c.y + r * std::sin(a1)), end_.z);
  bulge_ = std::tan(sense * newSweep / 4.0);
  return true;
}

// Projects both points onto the whole line or circle that carries the border, so the new ends may
// lie beyond the old ones. With tol 1, the line (0, 0) to (10, 0) given (2, 0.5) and (15, 0)
// becomes (2, 0) to (15, 0).
bool CGeBorder::ResignInTrack(const AcGePoint3d& from, const AcGePoint3d& to, double tol) {
  Seg s = seg();
  if (s.chord() == 0.0) return false;
  Pt p = pt(from), q = pt(to);
  Pt pp, qq;
  if (!s.isArc()) {
    Pt d = (s.b - s.a).unit();
    pp = s.a + d * (p - s.a).dot(d);
    qq = s.a + d * (q - s.a).dot(d);
  } else {
    Pt c = s.center();
    double r = s.radius();
    // The centre has no direction to project along, and the division below would be by zero.
    if (dist(p, c) == 0.0 || dist(q, c) == 0.0) return false;
    pp = c + (p - c) * (r / dist(p, c));
    qq = c + (q - c) * (r / dist(q, c));
  }
  if (dist(pp, p) > tol || dist(qq, q) > tol || dist(pp, qq) <= 1e-12) return false;
  Seg t = s.retrimmed(pp, qq);
  begin_ = point3d(pp, from.z);
  end_ = point3d(qq, to.z);
  bulge_ = t.bulge;
  return true;
}

// The new curve belongs to the caller; null borders give nullptr.
AcDbCurve* CGeBorder::CreateCurve() const {
  if (IsNull()) return nullptr;
  Seg s = seg();
  if (!s.isArc()) return new AcDbLine(begin_, end_);
  Pt c = s.center();
  // AcDbArc runs counter-clockwise from its start angle, so a clockwise border starts at its end
  // point: one going from 90° to 0° becomes an arc from 0° to 90°.
  double start = s.bulge > 0.0 ? s.startAngle() : tarvel_planar::angleOf(s.b - c);
  return new AcDbArc(point3d(c, begin_.z), s.radius(), start, start + std::fabs(s.sweep()));
}

bool CGeBorder::GetPoly(AcDbPolyline& out) const {
  if (IsNull()) return false;
  // A bulge belongs to the segment after its vertex, so the last vertex of this open polyline
  // carries 0.
  tarvel_geometry::setVertices(out, {tarvel_planar::Vertex(begin_.x, begin_.y, bulge_), tarvel_planar::Vertex(end_.x, end_.y, 0.0)},
                               false, begin_.z);
  return true;
}
