#pragma once
// Planar segments of lightweight outlines: a straight segment or a circular arc
// from a to b, described by its bulge as in a lightweight polyline (the tangent
// of a quarter of the included angle, positive for a counter-clockwise arc).
//
// This is the exact geometry under regions, areas, borders and polyline
// operations: lengths, points, tangents, closest points, areas and
// intersections are computed on the true arcs, never on chords. Chords are made
// only by the set operations (see SetOps.h).
#include <cmath>
#include <cstddef>

namespace tarvel_planar {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// A bulge of this magnitude or smaller is a straight segment for every query,
// areas included (its sagitta is at most 1e-6 of half its chord), as in a
// lightweight polyline.
constexpr double kStraightBulge = 1e-6;
// The largest distance between an arc and the chords that stand for it inside
// set operations, in drawing units.
constexpr double kChordError = 0.01;

struct Pt {
  double x = 0.0;
  double y = 0.0;
  Pt() = default;
  Pt(double xx, double yy) : x(xx), y(yy) {}
  Pt operator+(const Pt& o) const { return {x + o.x, y + o.y}; }
  Pt operator-(const Pt& o) const { return {x - o.x, y - o.y}; }
  Pt operator-() const { return {-x, -y}; }
  Pt operator*(double s) const { return {x * s, y * s}; }
  Pt operator/(double s) const { return {x / s, y / s}; }
  double dot(const Pt& o) const { return x * o.x + y * o.y; }
  double cross(const Pt& o) const { return x * o.y - y * o.x; }
  double len() const { return std::hypot(x, y); }
  double len2() const { return x * x + y * y; }
  // Turned a quarter turn counter-clockwise (the left normal of a direction).
  Pt perp() const { return {-y, x}; }
  // The unit vector, or the zero vector for a zero vector.
  Pt unit() const {
    double l = len();
    return l > 0.0 ? Pt(x / l, y / l) : Pt();
  }
};

inline double dist(const Pt& a, const Pt& b) { return std::hypot(a.x - b.x, a.y - b.y); }
// The angle of v from the X axis, in [0, 2π).
double angleOf(const Pt& v);
// a normalised into [0, 2π).
double normAngle(double a);

struct Box {
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  bool empty() const { return minX > maxX; }
  void add(const Pt& p) {
    if (p.x < minX) minX = p.x;
    if (p.y < minY) minY = p.y;
    if (p.x > maxX) maxX = p.x;
    if (p.y > maxY) maxY = p.y;
  }
  void add(const Box& b) {
    if (b.empty()) return;
    add(Pt(b.minX, b.minY));
    add(Pt(b.maxX, b.maxY));
  }
  void grow(double d) {
    minX -= d;
    minY -= d;
    maxX += d;
    maxY += d;
  }
  bool overlaps(const Box& b) const {
    return !empty() && !b.empty() && minX <= b.maxX && b.minX <= maxX && minY <= b.maxY && b.minY <= maxY;
  }
  double diagonal() const { return empty() ? 0.0 : std::hypot(maxX - minX, maxY - minY); }
};

class Seg {
 public:
  Pt a, b;
  double bulge = 0.0;

  Seg() = default;
  Seg(const Pt& aa, const Pt& bb, double bu = 0.0) : a(aa), b(bb), bulge(bu) {}

  bool isArc() const { return std::fabs(bulge) > kStraightBulge && chord() > 0.0; }
  double chord() const { return dist(a, b); }
  // Signed included angle, counter-clockwise positive; 0 for a straight segment.
  double sweep() const { return isArc() ? 4.0 * std::atan(bulge) : 0.0; }
  // Arcs only.
  double radius() const;
  Pt center() const;
  double startAngle() const { return angleOf(a - center()); }

  double length() const;
  // The point at the fraction t of the length (0 at a, 1 at b). An arc is
  // followed along its circle for any t, a line along its infinite line.
  Pt pointAt(double t) const;
  Pt mid() const { return pointAt(0.5); }
  // Unit tangent in the direction of travel at the fraction t.
  Pt tangentAt(double t) const;
  // The fraction of the point of the carrier (infinite line, full circle)
  // nearest to p: for a line any real number; for an arc the angle from a to p
  // turned in the arc's sense, in units of |sweep|, in [0, 2π / |sweep|).
  double paramOf(const Pt& p) const;
  // The point of the segment nearest to p, with its fraction when asked.
  Pt closest(const Pt& p, double* t = nullptr) const;
  double distTo(const Pt& p) const { return dist(p, closest(p)); }
  // The segment's part of a ring's signed area (shoelace term plus the
  // circular segment between chord and arc); exact for every bulge. The
  // shoelace term is about the origin: sum it over segments moved near the
  // origin (signedArea takes the ring's first vertex), or far-off rings lose
  // digits.
  double areaTerm() const;
  Box box() const;
  Seg reversed() const { return Seg(b, a, -bulge); }
  // The same carrier from p to q in the same sense of travel (for an arc the
  // sweep from p to q taken in the arc's turning sense). p and q are taken as
  // given; callers project them onto the carrier first when needed.
  Seg retrimmed(const Pt& p, const Pt& q) const;
};

// The bulge of the arc about `center` from p to q, counter-clockwise when ccw
// is true. Equal points give 0.
double bulgeAbout(const Pt& center, const Pt& p, const Pt& q, bool ccw);

// Intersections of two segments within a tolerance: points of the one within
// tol of the other count. The kinds: 0 collinear (or co-circular) overlap
// longer than tol, out[0] and out[1] its ends in the order of s1; 1 one point;
// 2 two points; -1 none.
int intersect(const Seg& s1, const Seg& s2, double tol, Pt out[2]);

// Intersections of the carriers (infinite lines, full circles) of two
// segments; returns how many points were written to out (0 to 2). Parallel
// lines and concentric circles give 0.
int intersectCarriers(const Seg& s1, const Seg& s2, Pt out[2]);

}  // namespace tarvel_planar
