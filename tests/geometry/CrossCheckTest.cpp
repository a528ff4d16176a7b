// An independent check of the planar set operations and offsets: random
// simple polygons, some with arcs, against Boost.Geometry.
//
// Boost sees every arc as chords of its own making. Chords cut an area by an
// amount that shrinks with the square of the step, so each Boost area is
// computed with n and with 2n chords per arc and extrapolated to the limit
// (Richardson: (4·A(2n) − A(n)) / 3), which leaves an error far below the
// 1e-6 the two must agree to. Polygons without arcs are compared directly.
//
// Offsets are compared on the straight-edged form of each polygon: Boost's
// buffer on chords does not settle on the mitred offset of an arc as the
// chords get finer, so mitred arcs are checked against exact answers instead.
#include <gtest/gtest.h>

#include <algorithm>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#pragma GCC diagnostic pop

#include <cmath>
#include <random>

#include "arx/planar/Offset.h"
#include "arx/planar/SetOps.h"

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPoly = bg::model::polygon<BPoint, false, true>;
using BMulti = bg::model::multi_polygon<BPoly>;
using tarvel_planar::Ring;
using tarvel_planar::Vertex;

namespace {

using tarvel_planar::kPi;

// A polygon of the test: vertices with bulges, counter-clockwise.
struct Sample {
  Ring ring;
  bool hasArcs = false;
};

// Chords of the ring for Boost, at most `sagitta` from their arc, then made
// `times` times finer. The arc is rebuilt here from its bulge by the
// perpendicular bisector of its chord.
BPoly toBoost(const Ring& r, double sagitta, int times) {
  BPoly p;
  size_t n = r.size();
  for (size_t i = 0; i < n; ++i) {
    const Vertex& a = r[i];
    const Vertex& b = r[(i + 1) % n];
    bg::append(p.outer(), BPoint(a.x, a.y));
    if (a.bulge == 0.0) continue;
    double theta = 4 * std::atan(a.bulge);
    double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    double dx = b.x - a.x, dy = b.y - a.y;
    double halfChord = std::hypot(dx, dy) / 2;
    // Distance from the chord's middle to the centre, towards the left of a→b.
    double toCentre = halfChord / std::tan(theta / 2);
    double cx = mx - dy / (2 * halfChord) * toCentre, cy = my + dx / (2 * halfChord) * toCentre;
    double radius = std::hypot(a.x - cx, a.y - cy);
    double start = std::atan2(a.y - cy, a.x - cx);
    double perRadian = std::sqrt(radius / (8 * sagitta));
    int steps = std::max(4, static_cast<int>(std::ceil(std::fabs(theta) * perRadian))) * times;
    for (int k = 1; k < steps; ++k) {
      double ang = start + theta * k / steps;
      bg::append(p.outer(), BPoint(cx + radius * std::cos(ang), cy + radius * std::sin(ang)));
    }
  }
  bg::correct(p);
  return p;
}

// A value Boost computes on a polygon pair, at the chord limit.
template <class F>
double atTheLimit(const Sample& a, const Sample& b, F f) {
  const double sagitta = 0.05;
  auto at = [&](int times) { return f(toBoost(a.ring, sagitta, times), toBoost(b.ring, sagitta, times)); };
  if (!a.hasArcs && !b.hasArcs) return at(1);
  return (4 * at(2) - at(1)) / 3;
}

// Interior angle at every vertex, taken on the chords (arcs included).
double smallestAngle(const BPoly& p) {
  const auto& o = p.outer();
  size_t n = o.size() - 1;
  double best = kPi;
  for (size_t i = 0; i < n; ++i) {
    const BPoint& prev = o[(i + n - 1) % n];
    const BPoint& cur = o[i];
    const BPoint& next = o[(i + 1) % n];
    double ax = prev.x() - cur.x(), ay = prev.y() - cur.y();
    double bx = next.x() - cur.x(), by = next.y() - cur.y();
    double ang = std::acos(std::clamp((ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by)), -1.0, 1.0));
    best = std::min(best, ang);
  }
  return best;
}

// A random star-shaped polygon about (cx, cy), some edges bent into arcs;
// kept only when Boost finds it simple and no corner is sharper than 0.5
// (every mitre then lies within Boost's mitre limit of five distances).
Sample randomSample(std::mt19937& rng, double cx, double cy, double size) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (;;) {
    Sample s;
    int k = 3 + static_cast<int>(u(rng) * 10);
    std::vector<double> angles;
    for (int i = 0; i < k; ++i) angles.push_back(u(rng) * 2 * kPi);
    std::sort(angles.begin(), angles.end());
    bool spaced = true;
    for (int i = 0; i < k; ++i) {
      double next = i + 1 < k ? angles[i + 1] : angles[0] + 2 * kPi;
      spaced = spaced && next - angles[i] > 0.15;
    }
    if (!spaced) continue;
    for (double a : angles) {
      double r = size * (0.45 + 0.55 * u(rng));
      double bulge = 0.0;
      if (u(rng) < 0.4) {
        bulge = (u(rng) - 0.5) * 0.6;
        s.hasArcs = true;
      }
      s.ring.push_back(Vertex(cx + r * std::cos(a), cy + r * std::sin(a), bulge));
    }
    BPoly fine = toBoost(s.ring, 0.01, 1);
    if (!bg::is_valid(fine) || !bg::is_simple(fine)) continue;
    Ring straight = s.ring;
    for (Vertex& v : straight) v.bulge = 0.0;
    if (smallestAngle(toBoost(s.ring, 100.0, 1)) < 0.5 || smallestAngle(toBoost(straight, 1.0, 1)) < 0.5) continue;
    return s;
  }
}

double boostArea(const BMulti& m) { return bg::area(m); }

double mineArea(const tarvel_planar::Shape& s) { return tarvel_planar::area(s); }

double relErr(double mine, double theirs, double scale) { return std::fabs(mine - theirs) / scale; }

}  // namespace

TEST(CrossCheck, RandomPolygonsAgreeWithBoost) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  const int pairs = 200;
  int withArcs = 0;
  double worst = 0.0;
  for (int i = 0; i < pairs; ++i) {
    std::mt19937 rng(20240611 + i);  // one stream per pair, so that a pair can be rerun alone
    double size = 500 + 4500 * u(rng);
    Sample a = randomSample(rng, 0, 0, size);
    Sample b = randomSample(rng, (u(rng) - 0.5) * 1.5 * size, (u(rng) - 0.5) * 1.5 * size, size * (0.3 + u(rng)));
    withArcs += (a.hasArcs ? 1 : 0) + (b.hasArcs ? 1 : 0);
    SCOPED_TRACE("pair " + std::to_string(i));
    tarvel_planar::Shape sa = tarvel_planar::shapeOf(a.ring), sb = tarvel_planar::shapeOf(b.ring);
    double areaA = atTheLimit(a, a, [](const BPoly& p, const BPoly&) { return bg::area(p); });
    double areaB = atTheLimit(b, b, [](const BPoly& p, const BPoly&) { return bg::area(p); });
    double scale = std::max(areaA, areaB);
    worst = std::max(worst, relErr(mineArea(sa), areaA, areaA));
    EXPECT_LT(relErr(mineArea(sa), areaA, areaA), 1e-6);
    EXPECT_LT(relErr(mineArea(sb), areaB, areaB), 1e-6);

    struct Op {
      const char* name;
      tarvel_planar::BoolOp op;
    };
    for (Op op : {Op{"union", tarvel_planar::BoolOp::Unite}, Op{"difference", tarvel_planar::BoolOp::Subtract},
                  Op{"intersection", tarvel_planar::BoolOp::Intersect}}) {
      tarvel_planar::Shape mine;
      std::string why;
      ASSERT_TRUE(tarvel_planar::combine(sa, sb, op.op, mine, &why)) << op.name << ": " << why;
      double theirs = atTheLimit(a, b, [&](const BPoly& p, const BPoly& q) {
        BMulti out;
        if (op.op == tarvel_planar::BoolOp::Unite) bg::union_(p, q, out);
        if (op.op == tarvel_planar::BoolOp::Subtract) bg::difference(p, q, out);
        if (op.op == tarvel_planar::BoolOp::Intersect) bg::intersection(p, q, out);
        return boostArea(out);
      });
      double e = relErr(mineArea(mine), theirs, scale);
      worst = std::max(worst, e);
      EXPECT_LT(e, 1e-6) << op.name << ": mine " << mineArea(mine) << " Boost " << theirs;
    }

    // Offsets outward and inward, mitred, of the straight-edged form (large
    // enough inward ones pinch parts off).
    Sample straight = a;
    for (Vertex& v : straight.ring) v.bulge = 0.0;
    straight.hasArcs = false;
    double straightArea = bg::area(toBoost(straight.ring, 1.0, 1));
    for (double f : {0.06, 0.3, -0.04, -0.2}) {
      double d = f * size;
      tarvel_planar::Shape mine;
      std::string why;
      ASSERT_TRUE(tarvel_planar::offsetClosed(straight.ring, d, mine, {}, &why)) << why;
      double theirs = atTheLimit(straight, straight, [&](const BPoly& p, const BPoly&) {
        BMulti out;
        bg::strategy::buffer::distance_symmetric<double> distance(d);
        bg::strategy::buffer::join_miter join(5.0);
        bg::strategy::buffer::end_flat end;
        bg::strategy::buffer::point_circle circle(16);
        bg::strategy::buffer::side_straight side;
        bg::buffer(p, out, distance, side, join, end, circle);
        return boostArea(out);
      });
      double e = relErr(mineArea(mine), theirs, straightArea);
      worst = std::max(worst, e);
      EXPECT_LT(e, 1e-6) << "offset " << d << ": mine " << mineArea(mine) << " Boost " << theirs;
    }

    // Points inside and outside, away from the boundary.
    BPoly fine = toBoost(a.ring, 0.01, 1);
    for (int k = 0; k < 20; ++k) {
      tarvel_planar::Pt p((u(rng) - 0.5) * 2.2 * size, (u(rng) - 0.5) * 2.2 * size);
      if (tarvel_planar::boundaryDistance(a.ring, p) < 1.0) continue;
      bool in = bg::within(BPoint(p.x, p.y), fine);
      EXPECT_EQ(tarvel_planar::locate(a.ring, p, 1e-6), in ? 1 : -1) << p.x << "," << p.y;
    }
  }
  EXPECT_GT(withArcs, pairs / 2);
  RecordProperty("worst_relative_error", std::to_string(worst));
}

// Cases built to have an exact answer: a well partly outside a building,
// circles and a stadium.
TEST(CrossCheck, ExactAnswers) {
  using namespace tarvel_planar;
  struct Case {
    const char* name;
    Ring a, b;
    BoolOp op;
    double area;
  };
  const double r = 1500;
  // Lens of two circles of radius r with centres r apart.
  const double lens = 2 * r * r * std::acos(0.5) - (r / 2) * std::sqrt(4 * r * r - r * r);
  const Case cases[] = {
      {"round well on the building's edge", {{0, 0}, {12000, 0}, {12000, 9000}, {0, 9000}},
       {{12000 - r, 4000, 1.0}, {12000 + r, 4000, 1.0}}, BoolOp::Subtract, 12000.0 * 9000 - kPi * r * r / 2},
      {"round well at the building's corner", {{0, 0}, {12000, 0}, {12000, 9000}, {0, 9000}},
       {{12000 - r, 9000, 1.0}, {12000 + r, 9000, 1.0}}, BoolOp::Subtract, 12000.0 * 9000 - kPi * r * r / 4},
      {"lens", {{-r, 0, 1.0}, {r, 0, 1.0}}, {{0, 0, 1.0}, {2 * r, 0, 1.0}}, BoolOp::Intersect, lens},
      {"union of two circles", {{-r, 0, 1.0}, {r, 0, 1.0}}, {{0, 0, 1.0}, {2 * r, 0, 1.0}}, BoolOp::Unite,
       2 * kPi * r * r - lens},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape out;
    ASSERT_TRUE(combine(shapeOf(c.a), shapeOf(c.b), c.op, out));
    EXPECT_LT(std::fabs(area(out) - c.area) / c.area, 1e-9) << area(out) << " vs " << c.area;
  }
}

namespace {

using tarvel_planar::Pt;
using tarvel_planar::Seg;
using tarvel_planar::Shape;

// Where the carriers of two moved segments (a line's line, an arc's full
// circle) cross, worked out here on their own.
std::vector<Pt> carrierCrossings(const Seg& s, const Seg& t) {
  std::vector<Pt> out;
  auto lineCircle = [&](const Seg& line, const Seg& arc) {
    Pt c = arc.center(), d = (line.b - line.a).unit();
    double r = arc.radius();
    double along = (c - line.a).dot(d);
    Pt foot = line.a + d * along;
    double h2 = r * r - (c - foot).len2();
    if (h2 < 0) return;
    double h = std::sqrt(h2);
    out.push_back(foot - d * h);
    out.push_back(foot + d * h);
  };
  if (s.isArc() && t.isArc()) {
    Pt c0 = s.center(), c1 = t.center();
    double r0 = s.radius(), r1 = t.radius(), dd = dist(c0, c1);
    if (dd == 0 || dd > r0 + r1 || dd < std::fabs(r0 - r1)) return out;
    double a = (r0 * r0 - r1 * r1 + dd * dd) / (2 * dd), h = std::sqrt(std::max(0.0, r0 * r0 - a * a));
    Pt u = (c1 - c0) * (1.0 / dd), mid = c0 + u * a;
    out.push_back(mid + u.perp() * h);
    out.push_back(mid - u.perp() * h);
  } else if (s.isArc()) {
    lineCircle(t, s);
  } else if (t.isArc()) {
    lineCircle(s, t);
  }
  return out;
}

// The angle an arc turns in its own sense from p to q, in [0, 2π).
double turnOf(const Seg& arc, const Pt& p, const Pt& q) {
  Pt c = arc.center();
  double a = std::atan2((p - c).cross(q - c), (p - c).dot(q - c));
  if (arc.bulge < 0) a = -a;
  return a < 0 ? a + 2 * kPi : a;
}

// The mitred offset by its definition: the area grown by (or, inward, cut by)
// the union of the band each segment sweeps as it moves and the mitre wedge
// of every corner where the moved segments part. The wedge reaches the point
// where the moved sides, extended, meet: a line along its line, an arc along
// its circle by less than a quarter turn; where an arc's circle does not meet
// the other side so, both are extended along their tangents.
Shape offsetByDefinition(const Ring& ring, double d) {
  Shape base = tarvel_planar::shapeOf(ring);
  const Ring& r = base[0].outer;  // counter-clockwise: outward is to the right
  const double e = -d;            // distance to the left
  size_t n = r.size();
  std::vector<Shape> parts;
  std::vector<Seg> moved(n);
  std::vector<char> through(n, 0);  // an arc moved through its centre
  for (size_t i = 0; i < n; ++i) {
    Seg s = tarvel_planar::ringSeg(r, i);
    if (!s.isArc()) {
      Pt nrm = (s.b - s.a).unit().perp();
      moved[i] = Seg(s.a + nrm * e, s.b + nrm * e);
      parts.push_back(tarvel_planar::shapeOf({{s.a.x, s.a.y}, {s.b.x, s.b.y}, {moved[i].b.x, moved[i].b.y},
                                              {moved[i].a.x, moved[i].a.y}}));
      continue;
    }
    Pt c = s.center();
    double rad = s.radius(), rr = rad - e * (s.bulge > 0 ? 1 : -1);
    moved[i] = Seg(c + (s.a - c) * (rr / rad), c + (s.b - c) * (rr / rad), s.bulge);
    through[i] = rr <= 0;
    if (rr > 0) {
      parts.push_back(tarvel_planar::shapeOf({{s.a.x, s.a.y, s.bulge}, {s.b.x, s.b.y}, {moved[i].b.x, moved[i].b.y, -s.bulge},
                                              {moved[i].a.x, moved[i].a.y}}));
    } else {  // through the centre: the sector, and the sector beyond
      parts.push_back(tarvel_planar::shapeOf({{s.a.x, s.a.y, s.bulge}, {s.b.x, s.b.y}, {c.x, c.y}}));
      if (rr < 0)
        parts.push_back(tarvel_planar::shapeOf({{c.x, c.y}, {moved[i].a.x, moved[i].a.y, s.bulge}, {moved[i].b.x, moved[i].b.y}}));
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const Seg& in = moved[(i + n - 1) % n];
    const Seg& out = moved[i];
    Pt v(r[i].x, r[i].y);
    Pt tin = tarvel_planar::ringSeg(r, (i + n - 1) % n).tangentAt(1), tout = tarvel_planar::ringSeg(r, i).tangentAt(0);
    double turn = std::atan2(tin.cross(tout), tin.dot(tout));
    bool gap = e > 0 ? turn < 0 : turn > 0;
    if (!gap || dist(in.b, out.a) < 1e-9) continue;
    const bool inArc = in.isArc() && !through[(i + n - 1) % n], outArc = out.isArc() && !through[i];
    if (inArc || outArc) {
      std::vector<Pt> cands = carrierCrossings(in, out);
      Pt half = (in.b + out.a) * 0.5;
      std::sort(cands.begin(), cands.end(), [&](const Pt& x, const Pt& y) { return dist(x, half) < dist(y, half); });
      bool made = false;
      for (const Pt& m : cands) {
        bool inOk = inArc ? turnOf(in, in.b, m) < kPi / 2 || dist(in.b, m) < 1e-9 : (m - in.b).dot(tin) > 0;
        bool outOk = outArc ? turnOf(out, m, out.a) < kPi / 2 || dist(m, out.a) < 1e-9 : (out.a - m).dot(tout) > 0;
        if (!inOk || !outOk) continue;
        double bIn = inArc ? std::tan(turnOf(in, in.b, m) / 4) * (in.bulge < 0 ? -1 : 1) : 0.0;
        double bOut = outArc ? std::tan(turnOf(out, m, out.a) / 4) * (out.bulge < 0 ? -1 : 1) : 0.0;
        parts.push_back(tarvel_planar::shapeOf({{v.x, v.y}, {in.b.x, in.b.y, bIn}, {m.x, m.y, bOut}, {out.a.x, out.a.y}}));
        made = true;
        break;
      }
      if (made) continue;
    }
    double den = tin.cross(tout);
    Pt m = in.b + tin * ((out.a - in.b).cross(tout) / den);
    parts.push_back(tarvel_planar::shapeOf({{v.x, v.y}, {in.b.x, in.b.y}, {m.x, m.y}, {out.a.x, out.a.y}}));
  }
  Shape swept, result;
  if (d > 0) {
    parts.push_back(base);
    EXPECT_TRUE(tarvel_planar::uniteAll(parts, result));
  } else {
    EXPECT_TRUE(tarvel_planar::uniteAll(parts, swept));
    EXPECT_TRUE(tarvel_planar::combine(base, swept, tarvel_planar::BoolOp::Subtract, result));
  }
  return result;
}

}  // namespace

TEST(CrossCheck, OffsetsWithArcsAgreeWithTheirDefinition) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  int checked = 0;
  for (int i = 0; i < 120; ++i) {
    std::mt19937 rng(7700 + i);
    double size = 500 + 4500 * u(rng);
    Sample a = randomSample(rng, 0, 0, size);
    if (!a.hasArcs) continue;
    SCOPED_TRACE("polygon " + std::to_string(i));
    // Small moves keep every edge; large ones make parts vanish or pinch off.
    for (double f : {0.05, 0.4, -0.05, -0.25}) {
      double d = f * size;
      Shape mine;
      std::string why;
      ASSERT_TRUE(tarvel_planar::offsetClosed(a.ring, d, mine, {}, &why)) << why;
      Shape truth = offsetByDefinition(a.ring, d);
      // Bands laid edge to edge leave hair-thin slivers along the outline
      // where their chords part; no true piece is that thin.
      tarvel_planar::dropThin(truth, 0.05);
      double scale = tarvel_planar::area(tarvel_planar::shapeOf(a.ring));
      EXPECT_LT(std::fabs(tarvel_planar::area(mine) - tarvel_planar::area(truth)) / scale, 1e-6)
          << "offset " << d << ": mine " << tarvel_planar::area(mine) << " by definition " << tarvel_planar::area(truth);
      EXPECT_EQ(mine.size(), truth.size()) << "offset " << d;
      ++checked;
    }
  }
  EXPECT_GT(checked, 150);
}
