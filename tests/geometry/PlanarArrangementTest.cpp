// Faces of noded linework walked as a plane graph, the outline of a union of
// faces, linework noded in strips, and the offsets built on them.
#include <gtest/gtest.h>
#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "arx/planar/Arrangement.h"
#include "arx/planar/Noding.h"
#include "arx/planar/Offset.h"

using namespace tarvel_planar;
using geos_bridge::LoopPolygon;

namespace {

double loopArea(const std::vector<Pt>& pts) {
  double twice = 0.0;
  for (size_t i = 0; i < pts.size(); ++i) twice += pts[i].cross(pts[(i + 1) % pts.size()]);
  return twice / 2.0;
}

// The unit grid over [0, n] x [0, n], its lines cut at every node.
std::vector<Pt> grid(int n) {
  std::vector<Pt> ends;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j < n; ++j) {
      ends.insert(ends.end(), {Pt(i, j), Pt(i, j + 1)});
      ends.insert(ends.end(), {Pt(j, i), Pt(j + 1, i)});
    }
  return ends;
}

// The face of the grid holding the middle of cell (x, y).
size_t cellFace(const Arrangement& a, int n, int x, int y) {
  for (size_t f = 0; f < a.faceCount(); ++f) {
    Pt p;
    EXPECT_TRUE(a.innerPoint(f, p));
    if (std::floor(p.x) == x && std::floor(p.y) == y) return f;
  }
  ADD_FAILURE() << "no face in cell " << x << "," << y << " of " << n;
  return 0;
}

std::vector<LoopPolygon> unionOfCells(const Arrangement& a, int n, const std::vector<std::pair<int, int>>& cells) {
  std::vector<char> chosen(a.faceCount(), 0);
  for (auto [x, y] : cells) chosen[cellFace(a, n, x, y)] = 1;
  std::vector<LoopPolygon> out;
  EXPECT_TRUE(a.unionOf(chosen, out));
  return out;
}

// A comb: a bar 1000 high with random teeth on top, counter-clockwise.
Ring comb(std::mt19937& rng, int teeth) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<Vertex> top;
  double x = 0;
  for (int j = 0; j < teeth; ++j) {
    double w = 50 + 200 * u(rng), gap = 50 + 200 * u(rng), h = 100 + 900 * u(rng);
    top.insert(top.end(), {Vertex(x, 1000 + h), Vertex(x + w, 1000 + h), Vertex(x + w, 1000), Vertex(x + w + gap, 1000)});
    x += w + gap;
  }
  Ring r{Vertex(0, 0), Vertex(x, 0)};
  r.insert(r.end(), top.rbegin(), top.rend());
  return r;
}

// GEOS's mitred buffer of a ring of straight sides: the same offset where
// no corner is sharp.
double bufferArea(const Ring& r, double d) {
  GEOSContextHandle_t h = GEOS_init_r();
  GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, static_cast<unsigned>(r.size() + 1), 2);
  for (size_t k = 0; k <= r.size(); ++k) GEOSCoordSeq_setXY_r(h, seq, static_cast<unsigned>(k), r[k % r.size()].x, r[k % r.size()].y);
  GEOSGeometry* pg = GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, seq), nullptr, 0);
  GEOSGeometry* b = GEOSBufferWithStyle_r(h, pg, d, 8, GEOSBUF_CAP_FLAT, GEOSBUF_JOIN_MITRE, 100.0);
  double a = -1;
  GEOSArea_r(h, b, &a);
  GEOSGeom_destroy_r(h, b);
  GEOSGeom_destroy_r(h, pg);
  GEOS_finish_r(h);
  return a;
}

// Whether a ring turns straight back anywhere (a side of no width).
bool turnsBack(const Ring& r) {
  size_t n = r.size();
  for (size_t i = 0; i < n; ++i) {
    const Vertex &a = r[(i + n - 1) % n], &b = r[i], &c = r[(i + 1) % n];
    if (a.bulge != 0.0 || b.bulge != 0.0) continue;
    Pt in = b.pt() - a.pt(), out = c.pt() - b.pt();
    if (in.dot(out) < 0.0 && std::fabs(in.cross(out)) <= 1e-9 * in.len() * out.len()) return true;
  }
  return false;
}

}  // namespace

TEST(Arrangement, FacesOfAGridAndTheOutlinesOfTheirUnions) {
  Arrangement a;
  ASSERT_TRUE(a.build(grid(3)));
  ASSERT_EQ(a.faceCount(), 9u);
  // An L of three cells: one loop round all three.
  std::vector<LoopPolygon> l = unionOfCells(a, 3, {{0, 0}, {1, 0}, {0, 1}});
  ASSERT_EQ(l.size(), 1u);
  EXPECT_TRUE(l[0].holes.empty());
  EXPECT_DOUBLE_EQ(loopArea(l[0].outer), 3.0);
  // Every cell but the middle: a ring with the middle as its hole.
  std::vector<LoopPolygon> ring =
      unionOfCells(a, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
  ASSERT_EQ(ring.size(), 1u);
  ASSERT_EQ(ring[0].holes.size(), 1u);
  EXPECT_DOUBLE_EQ(loopArea(ring[0].outer), 9.0);
  EXPECT_DOUBLE_EQ(loopArea(ring[0].holes[0]), -1.0);
  // Two cells meeting only at a node are two pieces.
  std::vector<LoopPolygon> pinched = unionOfCells(a, 3, {{0, 0}, {1, 1}});
  ASSERT_EQ(pinched.size(), 2u);
  for (const LoopPolygon& p : pinched) EXPECT_DOUBLE_EQ(loopArea(p.outer), 1.0);
  // A ring touching itself at a node around its hole: the hole is parted off there.
  std::vector<LoopPolygon> touching = unionOfCells(a, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}});
  ASSERT_EQ(touching.size(), 1u);
  EXPECT_DOUBLE_EQ(loopArea(touching[0].outer), 8.0);
  ASSERT_EQ(touching[0].holes.size(), 1u);
  EXPECT_DOUBLE_EQ(loopArea(touching[0].holes[0]), -1.0);
  // Nothing chosen, nothing out.
  std::vector<LoopPolygon> none;
  EXPECT_TRUE(a.unionOf(std::vector<char>(a.faceCount(), 0), none));
  EXPECT_TRUE(none.empty());
}

TEST(Arrangement, TakesOnlyLineworkOfOnePieceThatIsNoded) {
  Arrangement a;
  std::vector<Pt> two = grid(1);
  for (const Pt& p : grid(1)) two.push_back(Pt(p.x + 5, p.y));
  EXPECT_FALSE(a.build(two)) << "two squares apart";
  std::vector<Pt> overlapping = grid(1);
  overlapping.insert(overlapping.end(), {Pt(0, 0), Pt(0.5, 0)});  // along a side, not cut at (0.5, 0)
  EXPECT_FALSE(a.build(overlapping));
  EXPECT_FALSE(a.build({Pt(0, 0), Pt(1, 0), Pt(1, 0), Pt(0, 1)})) << "no face";
  // Repeated sides, either way round, and sides of no length count once.
  std::vector<Pt> repeated = grid(1);
  repeated.insert(repeated.end(), {Pt(1, 0), Pt(0, 0), Pt(0, 1), Pt(0, 0), Pt(0.5, 0.5), Pt(0.5, 0.5)});
  ASSERT_TRUE(a.build(repeated));
  EXPECT_EQ(a.faceCount(), 1u);
}

TEST(Arrangement, TheInnerPointOfAFaceLiesInItsBodyNotInAHair) {
  // A face whose middle height is held only by a part a hair wide, between a
  // side and one leaning off it by 1e-12: the point comes from the face's body.
  const double eps = 1e-12;
  std::vector<Pt> ends = {Pt(10, 0), Pt(10 + eps, 10), Pt(10 + eps, 10), Pt(0, 10), Pt(0, 10), Pt(0, 8),
                          Pt(0, 8),  Pt(10, 8),        Pt(10, 8),        Pt(10, 0)};
  Arrangement a;
  ASSERT_TRUE(a.build(ends));
  ASSERT_EQ(a.faceCount(), 1u);
  Pt p;
  ASSERT_TRUE(a.innerPoint(0, p));
  EXPECT_GT(p.x, 0.0);
  EXPECT_LT(p.x, 10.0);
  EXPECT_GT(p.y, 8.0);
  EXPECT_LT(p.y, 10.0);
  // A face that is all hair still gets a point.
  Arrangement thin;
  ASSERT_TRUE(thin.build({Pt(0, 0), Pt(0, 10), Pt(0, 10), Pt(1e-6, 10), Pt(1e-6, 10), Pt(0, 0)}));
  ASSERT_TRUE(thin.innerPoint(0, p));
  EXPECT_GT(p.x, 0.0);
  EXPECT_LT(p.x, 1e-6);
}

TEST(Arrangement, LineworkNodedInStripsFitsTogetherAsNodedWhole) {
  // Short crossing segments spread along a long thin band, enough to be cut into strips.
  std::mt19937 rng(17);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<std::vector<Pt>> lines;
  // Each crosses the spine along y = 25, which keeps the linework one piece.
  for (int i = 0; i < 4000; ++i) {
    double x = 100000 * u(rng);
    lines.push_back({Pt(x, 25 - 25 * u(rng) - 1), Pt(x + 40 * (u(rng) - 0.5), 25 + 25 * u(rng) + 1)});
  }
  lines.push_back({Pt(-100, 25), Pt(100100, 25)});
  lines.push_back({Pt(-100, -100), Pt(100100, -100), Pt(100100, 200), Pt(-100, 200), Pt(-100, -100)});
  lines.push_back({Pt(-100, 25), Pt(-100, -100)});
  geos_bridge::NodedLines strips;
  ASSERT_TRUE(geos_bridge::nodeLines(lines, strips));
  EXPECT_GT(strips.parts.size(), 1u) << "cut into strips";
  // The same linework noded whole by GEOS.
  GEOSContextHandle_t h = geos_bridge::context().h;
  std::vector<GEOSGeometry*> geoms;
  for (const auto& l : lines) {
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, static_cast<unsigned>(l.size()), 2);
    for (size_t k = 0; k < l.size(); ++k) GEOSCoordSeq_setXY_r(h, seq, static_cast<unsigned>(k), l[k].x, l[k].y);
    geoms.push_back(GEOSGeom_createLineString_r(h, seq));
  }
  geos_bridge::GeomPtr all(GEOSGeom_createCollection_r(h, GEOS_MULTILINESTRING, geoms.data(), static_cast<unsigned>(geoms.size())));
  geos_bridge::GeomPtr whole(GEOSUnaryUnion_r(h, all.get()));
  ASSERT_TRUE(whole);
  std::vector<Pt> wholeEnds;
  for (int g = 0; g < GEOSGetNumGeometries_r(h, whole.get()); ++g) {
    const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(h, GEOSGetGeometryN_r(h, whole.get(), g));
    unsigned size = 0;
    GEOSCoordSeq_getSize_r(h, seq, &size);
    for (unsigned k = 0; k + 1 < size; ++k) {
      double x0, y0, x1, y1;
      GEOSCoordSeq_getXY_r(h, seq, k, &x0, &y0);
      GEOSCoordSeq_getXY_r(h, seq, k + 1, &x1, &y1);
      wholeEnds.insert(wholeEnds.end(), {Pt(x0, y0), Pt(x1, y1)});
    }
  }
  // The same faces: as many, of the same areas (strips only add a vertex
  // where a segment crosses the edge of a strip).
  Arrangement inStrips, inOne;
  ASSERT_TRUE(inStrips.build(strips.ends));
  ASSERT_TRUE(inOne.build(wholeEnds));
  ASSERT_EQ(inStrips.faceCount(), inOne.faceCount());
  auto areas = [](const Arrangement& a) {
    std::vector<char> one(a.faceCount(), 0);
    std::vector<double> out;
    for (size_t f = 0; f < a.faceCount(); ++f) {
      one.assign(a.faceCount(), 0);
      one[f] = 1;
      std::vector<LoopPolygon> p;
      EXPECT_TRUE(a.unionOf(one, p));
      double s = 0;
      for (const LoopPolygon& q : p) s += loopArea(q.outer);
      out.push_back(s);
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  std::vector<double> a1 = areas(inStrips), a2 = areas(inOne);
  for (size_t i = 0; i < a1.size(); ++i) EXPECT_NEAR(a1[i], a2[i], 1e-6 * std::max(1.0, a2[i])) << "face " << i;
}

// Outward the gaps between the teeth close where they are narrower than two
// moves; inward the narrow teeth vanish. Straight sides and right angles
// only, so GEOS's mitred buffer is the same offset. Combs of 2,000 vertices
// and more are noded in strips.
TEST(Arrangement, TrimmedOffsetsOfCombsAgreeWithGeosBuffers) {
  for (int i = 0; i < 14; ++i) {
    std::mt19937 rng(9000 + i);
    int teeth = i < 12 ? 5 + 20 * i : 500 + 200 * (i - 12);
    Ring r = comb(rng, teeth);
    for (double d : {30.0, 80.0, 150.0, -30.0, -80.0, -150.0}) {
      SCOPED_TRACE("comb " + std::to_string(i) + " of " + std::to_string(r.size()) + " vertices, moved " +
                   std::to_string(d));
      Shape out;
      std::string why;
      ASSERT_TRUE(offsetClosed(r, d, out, {}, &why)) << why;
      double mine = 0;
      for (const Polygon& p : out) {
        mine += area(p);
        EXPECT_FALSE(turnsBack(p.outer));
        for (const Ring& hole : p.holes) EXPECT_FALSE(turnsBack(hole));
      }
      double theirs = bufferArea(r, d);
      EXPECT_NEAR(mine, theirs, 1e-9 * theirs);
      for (size_t k = 1; k < out.size(); ++k) EXPECT_GE(area(out[k - 1]), area(out[k])) << "largest piece first";
    }
  }
}

TEST(Arrangement, TrimmedOffsetsStartNearTheSourcesStart) {
  // A U whose slot closes when moved outward by 300: the result starts at
  // the corner nearest the source's first vertex, whichever vertex that is.
  Ring u = {{0, 0}, {1000, 0}, {1000, 1000}, {600, 1000}, {600, 300}, {400, 300}, {400, 1000}, {0, 1000}};
  for (size_t first = 0; first < u.size(); ++first) {
    Ring r = u;
    std::rotate(r.begin(), r.begin() + static_cast<long>(first), r.end());
    Shape out;
    ASSERT_TRUE(offsetClosed(r, 300, out));
    ASSERT_EQ(out.size(), 1u);
    const Ring& o = out[0].outer;
    double nearest = 1e300;
    for (const Vertex& v : o) nearest = std::min(nearest, dist(v.pt(), r[0].pt()));
    EXPECT_DOUBLE_EQ(dist(o[0].pt(), r[0].pt()), nearest) << "source starting at vertex " << first;
    EXPECT_NEAR(area(out[0]), 1600.0 * 1600.0, 1e-6);
  }
}

TEST(Arrangement, RestoredRingsLoseTheirSpikes) {
  // A square's outline with a hair-thin notch along its bottom side: restored
  // onto the bottom side the notch becomes a spike and goes.
  Ring square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  geos_bridge::References refs;
  refs.add(square);
  const double hair = 1e-12;
  std::vector<LoopPolygon> loops(1);
  // Out and back: (50, 0) to (70, hair) and back along a hair's width.
  loops[0].outer = {Pt(0, 0), Pt(50, 0), Pt(70, hair), Pt(50, 2 * hair), Pt(60, 0), Pt(100, 0), Pt(100, 100), Pt(0, 100)};
  Shape s = geos_bridge::restore(loops, refs);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_FALSE(turnsBack(s[0].outer));
  for (const Vertex& v : s[0].outer) EXPECT_TRUE(v.y <= 1e-9 || v.x == 0.0 || v.x == 100.0 || v.y == 100.0);
  EXPECT_NEAR(area(s[0]), 10000.0, 1e-6);
}
