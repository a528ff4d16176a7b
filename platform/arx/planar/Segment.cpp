/*
 * Derives radius, centre, points, fractions, area and box of a segment from its two ends and bulge
 * on each call; nothing is cached. Arc queries go through center() and startAngle(), and closest()
 * decides between the inside of an arc and its ends by the fraction paramOf() returns. intersect()
 * first settles points and overlaps on a shared carrier, then collects candidate points from
 * intersectCarriers(), closest approaches and the four ends. A candidate counts once distTo() puts
 * it within the tolerance of both segments.
 */
#include "arx/planar/Segment.h"

#include <algorithm>
#include <vector>

namespace tarvel_planar {

double angleOf(const Pt& v) {
  double a = std::atan2(v.y, v.x);
  return a < 0.0 ? a + kTwoPi : a;
}

double normAngle(double a) {
  a = std::fmod(a, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  // A tiny negative remainder such as -1e-20 rounds to exactly 2π when 2π is added; this turns it
  // into 0 and keeps the range half-open.
  if (a >= kTwoPi) a -= kTwoPi;
  return a;
}

// Follows from r = (c/2) / sin(θ/2) with bulge = tan(θ/4). A semicircle of chord 2 has bulge 1,
// giving 2·2/4 = 1. A zero bulge would divide by zero.
double Seg::radius() const {
  double c = chord();
  double bb = std::fabs(bulge);
  return c * (1.0 + bb * bb) / (4.0 * bb);
}

Pt Seg::center() const {
  double c = chord();
  Pt m = (a + b) * 0.5;
  Pt u = (b - a) / c;
  // Signed distance from the chord's midpoint to the centre along the left normal. Chord 4 and
  // bulge 0.5 give 1.5 (radius 2.5); at bulge 1 it is 0, and beyond a semicircle the centre
  // changes sides.
  double h = c * (1.0 - bulge * bulge) / (4.0 * bulge);
  return m + u.perp() * h;
}

double Seg::length() const {
  if (!isArc()) return chord();
  return radius() * std::fabs(sweep());
}

Pt Seg::pointAt(double t) const {
  if (!isArc()) return a + (b - a) * t;
  Pt c = center();
  double r = radius();
  double ang = startAngle() + sweep() * t;
  return Pt(c.x + r * std::cos(ang), c.y + r * std::sin(ang));
}

Pt Seg::tangentAt(double t) const {
  if (!isArc()) return (b - a).unit();
  double ang = startAngle() + sweep() * t;
  Pt radial(std::cos(ang), std::sin(ang));
  return bulge > 0.0 ? radial.perp() : -radial.perp();
}

// An arc's fraction does not go negative: on a counter-clockwise quarter arc a point just before a
// gets nearly 4, not a small negative value. Callers test for at most 1 to know that p faces the
// arc. A zero-length segment and a point at the centre give 0.
double Seg::paramOf(const Pt& p) const {
  if (!isArc()) {
    Pt d = b - a;
    double l2 = d.len2();
    return l2 > 0.0 ? (p - a).dot(d) / l2 : 0.0;
  }
  Pt c = center();
  if (dist(p, c) == 0.0) return 0.0;
  double a0 = startAngle();
  double ap = angleOf(p - c);
  double delta = bulge > 0.0 ? normAngle(ap - a0) : normAngle(a0 - ap);
  return delta / std::fabs(sweep());
}

Pt Seg::closest(const Pt& p, double* t) const {
  double u = paramOf(p);
  if (!isArc()) {
    u = std::clamp(u, 0.0, 1.0);
    if (t) *t = u;
    return a + (b - a) * u;
  }
  // The ray from the centre through p meets the arc, so the nearest point is p pushed radially
  // onto the circle. At the centre itself all points are equally near and a is returned, which
  // also avoids a division by zero.
  if (u <= 1.0) {
    if (t) *t = u;
    Pt c = center();
    Pt d = p - c;
    double l = d.len();
    if (l == 0.0) {
      if (t) *t = 0.0;
      return a;
    }
    return c + d * (radius() / l);
  }
  // Outside the arc's angular range the nearest point is one of the ends; a tie goes to a.
  bool atStart = dist(p, a) <= dist(p, b);
  if (t) *t = atStart ? 0.0 : 1.0;
  return atStart ? a : b;
}

namespace {
// (θ - sin θ) / sin²(θ/2), stable near 0.
double segmentFactor(double th) {
  // Near 0 both numerator and denominator vanish and θ - sin θ loses its digits, so the leading
  // terms of the series are used.
  if (std::fabs(th) < 1e-3) return (2.0 * th / 3.0) * (1.0 + th * th / 30.0);
  double s = std::sin(0.5 * th);
  return (th - std::sin(th)) / (s * s);
}
}  // namespace

// With c = 2r·sin(θ/2) the added term equals r²/2·(θ - sin θ), negative for a clockwise arc. From
// (1,0) to (-1,0) with bulge 1 the cross product is 0 and the term is 4/8·π = π/2, the half disc.
double Seg::areaTerm() const {
  double term = 0.5 * a.cross(b);
  if (!isArc()) return term;
  double c2 = (b - a).len2();
  double th = 4.0 * std::atan(bulge);
  return term + c2 / 8.0 * segmentFactor(th);
}

Box Seg::box() const {
  Box bx;
  bx.add(a);
  bx.add(b);
  if (!isArc()) return bx;
  Pt c = center();
  double r = radius();
  double th = std::fabs(sweep());
  // A clockwise arc covers the same points as the counter-clockwise one from b, so the range can
  // be tested in one sense.
  double start = bulge > 0.0 ? startAngle() : angleOf(b - c);
  // Besides its ends, an arc can be extreme only where its circle crosses an axis direction: 0,
  // 90, 180 or 270 degrees.
  for (int k = 0; k < 4; ++k) {
    double ang = k * 0.5 * kPi;
    if (normAngle(ang - start) <= th) bx.add(Pt(c.x + r * std::cos(ang), c.y + r * std::sin(ang)));
  }
  return bx;
}

Seg Seg::retrimmed(const Pt& p, const Pt& q) const {
  if (!isArc()) return Seg(p, q, 0.0);
  return Seg(p, q, bulgeAbout(center(), p, q, bulge > 0.0));
}

double bulgeAbout(const Pt& center, const Pt& p, const Pt& q, bool ccw) {
  if (dist(p, q) == 0.0) return 0.0;
  double ap = angleOf(p - center);
  double aq = angleOf(q - center);
  // The sweep stays below a full turn either way, so a quarter of it stays below 90 degrees and
  // the tangent is finite. A quarter turn gives tan(22.5°), about 0.414.
  double sw = ccw ? normAngle(aq - ap) : -normAngle(ap - aq);
  return std::tan(sw / 4.0);
}

int intersectCarriers(const Seg& s1, const Seg& s2, Pt out[2]) {
  bool arc1 = s1.isArc(), arc2 = s2.isArc();
  if (!arc1 && !arc2) {
    Pt d1 = s1.b - s1.a, d2 = s2.b - s2.a;
    double den = d1.cross(d2);
    // Compares the sine of the angle between the lines with 1e-14, so the test does not depend on
    // their lengths.
    if (std::fabs(den) <= 1e-14 * d1.len() * d2.len() || den == 0.0) return 0;
    double t = (s2.a - s1.a).cross(d2) / den;
    out[0] = s1.a + d1 * t;
    return 1;
  }
  if (arc1 != arc2) {
    const Seg& ln = arc1 ? s2 : s1;
    const Seg& ar = arc1 ? s1 : s2;
    Pt c = ar.center();
    double r = ar.radius();
    Pt d = (ln.b - ln.a).unit();
    if (d.len2() == 0.0) return 0;
    Pt f = ln.a + d * (c - ln.a).dot(d);
    double h = dist(c, f);
    // A line that misses the circle by rounding alone still counts as tangent and yields the foot
    // of the perpendicular.
    if (h > r * (1.0 + 1e-12)) return 0;
    if (h >= r) {
      out[0] = f;
      return 1;
    }
    double w = std::sqrt(r * r - h * h);
    out[0] = f - d * w;
    out[1] = f + d * w;
    return 2;
  }
  Pt c1 = s1.center(), c2 = s2.center();
  double r1 = s1.radius(), r2 = s2.radius();
  Pt dc = c2 - c1;
  double d = dc.len();
  if (d <= 1e-9 * (r1 + r2)) return 0;  // concentric
  double slack = 1e-12 * (r1 + r2);
  if (d > r1 + r2 + slack || d < std::fabs(r1 - r2) - slack) return 0;
  // Signed distance from c1 to the line through both crossings. For d = 6 and both radii 5 it is
  // 3, and the crossings lie 4 to either side.
  double along = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
  double h2 = r1 * r1 - along * along;
  Pt u = dc / d;
  Pt base = c1 + u * along;
  if (h2 <= 0.0) {
    out[0] = base;
    return 1;
  }
  double h = std::sqrt(h2);
  out[0] = base + u.perp() * h;
  out[1] = base - u.perp() * h;
  return 2;
}

namespace {

// Ends of the overlap of two collinear straight segments, or touching.
int lineOverlap(const Seg& s1, const Seg& s2, double tol, Pt out[2]) {
  double len = s1.chord();
  Pt dir = (s1.b - s1.a) / len;
  double u1 = (s2.a - s1.a).dot(dir), u2 = (s2.b - s1.a).dot(dir);
  // Positions are lengths along s1, clipped to it. With s1 of length 10 and s2 from 8 to 15 the
  // overlap is 8 to 10; with s2 from 12 to 15, hi - lo is -2 and there is none.
  double lo = std::max(0.0, std::min(u1, u2));
  double hi = std::min(len, std::max(u1, u2));
  if (hi - lo > tol) {
    out[0] = s1.a + dir * lo;
    out[1] = s1.a + dir * hi;
    return 0;
  }
  if (hi - lo >= -tol) {
    double m = std::clamp(0.5 * (lo + hi), 0.0, len);
    out[0] = s1.a + dir * m;
    return 1;
  }
  return -1;
}

struct Interval {
  double start, len;  // counter-clockwise from start
};

Interval ccwInterval(const Seg& s, const Pt& c) {
  double th = std::fabs(s.sweep());
  double start = s.bulge > 0.0 ? angleOf(s.a - c) : angleOf(s.b - c);
  return {start, th};
}

// Overlap of two arcs on one circle: pieces of the common angular range.
int arcOverlap(const Seg& s1, const Seg& s2, double tol, Pt out[2]) {
  Pt c = s1.center();
  double r = s1.radius();
  Interval i1 = ccwInterval(s1, c), i2 = ccwInterval(s2, c);
  double angTol = tol / r;
  // Pieces of i1 ∩ i2, as ccw ranges measured from i1.start.
  std::vector<std::pair<double, double>> pieces;
  // The second range may wrap past the start of the first, so it is also tried a turn earlier.
  // Ranges 0 to 90 and 350 to 380 degrees give off = 350; shifted to -10 it shows the overlap 0 to
  // 20.
  double off = normAngle(i2.start - i1.start);
  for (double shift : {off - kTwoPi, off, off + kTwoPi}) {
    double lo = std::max(0.0, shift), hi = std::min(i1.len, shift + i2.len);
    if (hi - lo >= -angTol) pieces.push_back({lo, hi});
  }
  if (pieces.empty()) return -1;
  auto at = [&](double ang) {
    double a = i1.start + ang;
    return Pt(c.x + r * std::cos(a), c.y + r * std::sin(a));
  };
  // Ends in the order of travel of s1.
  auto ordered = [&](double lo, double hi) {
    if (s1.bulge > 0.0) {
      out[0] = at(lo);
      out[1] = at(hi);
    } else {
      // A clockwise s1 travels from the larger angle to the smaller.
      out[0] = at(hi);
      out[1] = at(lo);
    }
  };
  for (auto& p : pieces) {
    if ((p.second - p.first) * r > tol) {
      ordered(p.first, p.second);
      return 0;
    }
  }
  // Only touching: one or two points.
  std::vector<Pt> pts;
  // Two halves of one circle touch at both ends, giving two pieces of zero length and so two
  // points.
  for (auto& p : pieces) {
    Pt q = at(std::clamp(0.5 * (p.first + p.second), 0.0, i1.len));
    bool dup = false;
    for (auto& e : pts) dup = dup || dist(e, q) <= tol;
    if (!dup) pts.push_back(q);
  }
  std::sort(pts.begin(), pts.end(), [&](const Pt& x, const Pt& y) { return s1.paramOf(x) < s1.paramOf(y); });
  int n = std::min<int>(2, static_cast<int>(pts.size()));
  for (int k = 0; k < n; ++k) out[k] = pts[static_cast<size_t>(k)];
  return n;
}

// The largest distance of an arc from its chord.
double sagitta(const Seg& s) { return std::fabs(s.bulge) * s.chord() * 0.5; }

}  // namespace

int intersect(const Seg& s1, const Seg& s2, double tol, Pt out[2]) {
  tol = std::max(tol, 0.0);
  // A zero-length segment is a point.
  if (s1.chord() == 0.0 || s2.chord() == 0.0) {
    const Seg& pointSeg = s1.chord() == 0.0 ? s1 : s2;
    const Seg& other = s1.chord() == 0.0 ? s2 : s1;
    if (other.distTo(pointSeg.a) <= tol) {
      out[0] = pointSeg.a;
      return 1;
    }
    return -1;
  }
  // A nearly flat arc lies on a line as its chord does.
  bool arc1 = s1.isArc() && !(sagitta(s1) <= tol && !s2.isArc());
  // Flattening applies only against a straight segment; two arcs keep their circles however flat
  // they are.
  bool arc2 = s2.isArc() && !(sagitta(s2) <= tol && !s1.isArc());
  Seg l1 = arc1 ? s1 : Seg(s1.a, s1.b);
  Seg l2 = arc2 ? s2 : Seg(s2.a, s2.b);
  if (!arc1 && !arc2) {
    auto offLine = [](const Seg& s, const Pt& p) {
      Pt d = (s.b - s.a).unit();
      return std::fabs((p - s.a).cross(d));
    };
    // Checked both ways, because a short segment can lie near a long one's line while its own
    // line, extended, drifts far from the long one's ends.
    bool collinear = offLine(l1, l2.a) <= tol && offLine(l1, l2.b) <= tol && offLine(l2, l1.a) <= tol &&
                     offLine(l2, l1.b) <= tol;
    if (collinear) {
      int k = lineOverlap(l1, l2, tol, out);
      if (k == 0) {
        // Ends in the order of s1 (its own points, exact on s1).
        if (s1.paramOf(out[0]) > s1.paramOf(out[1])) std::swap(out[0], out[1]);
      }
      return k;
    }
  } else if (arc1 && arc2) {
    Pt c1 = s1.center(), c2 = s2.center();
    if (dist(c1, c2) <= tol && std::fabs(s1.radius() - s2.radius()) <= tol) {
      int k = arcOverlap(s1, s2, tol, out);
      return k;
    }
  }
  // Point intersections: carrier crossings first (exact), then the points of
  // closest approach within the tolerance.
  std::vector<Pt> cands;
  Pt cc[2];
  int n = intersectCarriers(l1, l2, cc);
  for (int k = 0; k < n; ++k) cands.push_back(cc[k]);
  if (arc1 != arc2) {
    const Seg& ln = arc1 ? l2 : l1;
    const Seg& ar = arc1 ? l1 : l2;
    Pt c = ar.center();
    Pt d = (ln.b - ln.a).unit();
    Pt f = ln.a + d * (c - ln.a).dot(d);
    // When the line passes through the centre this is the zero vector and no candidate is added;
    // the carrier crossings already cover that case.
    Pt toF = (f - c).unit();
    if (toF.len2() > 0.0) cands.push_back(c + toF * ar.radius());
  } else if (arc1 && arc2) {
    Pt c1 = l1.center(), c2 = l2.center();
    Pt u = (c2 - c1).unit();
    if (u.len2() > 0.0) {
      // Circles that nearly touch are closest on the line of centres, on the far side when one
      // lies inside the other, so both sides are tried.
      cands.push_back(c1 + u * l1.radius());
      cands.push_back(c1 - u * l1.radius());
    }
  }
  cands.push_back(s1.a);
  cands.push_back(s1.b);
  cands.push_back(s2.a);
  cands.push_back(s2.b);
  std::vector<Pt> hits;
  for (const Pt& q : cands) {
    // Carrier crossings may lie beyond the segments, and this test removes them. Since crossings
    // come first, the duplicate check keeps the exact crossing rather than an end close to it.
    if (s1.distTo(q) > tol || s2.distTo(q) > tol) continue;
    bool dup = false;
    for (const Pt& h : hits) dup = dup || dist(h, q) <= tol;
    if (!dup) hits.push_back(q);
  }
  if (hits.empty()) return -1;
  std::sort(hits.begin(), hits.end(), [&](const Pt& x, const Pt& y) { return s1.paramOf(x) < s1.paramOf(y); });
  int m = std::min<int>(2, static_cast<int>(hits.size()));
  for (int k = 0; k < m; ++k) out[k] = hits[static_cast<size_t>(k)];
  return m;
}

}  // namespace tarvel_planar
