#include "kernel/area/detail/Faces.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "arx/planar/CellGrid.h"
#include "arx/planar/Geos.h"
#include "arx/planar/SetOps.h"
#include "geometry/AreaOpr.h"
#include "geometry/GeArea.h"

namespace tarvel_kernel {

using namespace tarvel_planar;
using namespace tarvel_planar::geos_bridge;

namespace {

// Puts every end within kSnap of an earlier one onto that one.
class EndSnapper {
 public:
  Pt snap(const Pt& p) {
    if (const Pt* q = cells_.find(p.x, p.y, [&](const Pt& q) { return dist(p, q) <= kSnap; })) return *q;
    cells_.insert(p.x, p.y, p);
    return p;
  }

 private:
  CellGrid<Pt> cells_{kSnap};
};

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using BBox = bg::model::box<BPoint>;

// Puts every end that stops within kSnap of another segment (short of it or
// just beyond it) onto that segment, and splits the segment there, so the two
// share the point exactly. Ends near another segment's end were joined by the
// end snapper already. The candidates come from an R-tree of the segments'
// boxes: each end asks only the segments near it.
std::vector<Seg> joinEndsToSegments(const std::vector<Seg>& segs) {
  std::vector<std::pair<BBox, size_t>> boxes;
  boxes.reserve(segs.size());
  for (size_t i = 0; i < segs.size(); ++i) {
    Box b = segs[i].box();
    b.grow(kSnap);
    boxes.emplace_back(BBox(BPoint(b.minX, b.minY), BPoint(b.maxX, b.maxY)), i);
  }
  bgi::rtree<std::pair<BBox, size_t>, bgi::quadratic<16>> tree(boxes.begin(), boxes.end());
  std::vector<Seg> out = segs;
  std::vector<std::vector<Pt>> cuts(segs.size());
  std::vector<std::pair<BBox, size_t>> near;
  for (size_t i = 0; i < segs.size(); ++i) {
    for (int end = 0; end < 2; ++end) {
      Pt p = end == 0 ? out[i].a : out[i].b;
      near.clear();
      tree.query(bgi::intersects(BPoint(p.x, p.y)), std::back_inserter(near));
      for (const auto& [box, j] : near) {
        if (j == i) continue;
        const Seg& t = segs[j];
        if (dist(p, t.a) <= kSnap || dist(p, t.b) <= kSnap) continue;
        double f = 0.0;
        Pt q = t.closest(p, &f);
        if (dist(p, q) > kSnap || dist(q, t.a) <= kSnap || dist(q, t.b) <= kSnap) continue;
        if (end == 0)
          out[i] = out[i].retrimmed(q, out[i].b);
        else
          out[i] = out[i].retrimmed(out[i].a, q);
        cuts[j].push_back(q);
        break;
      }
    }
  }
  // Each segment that others end on, in pieces between those points.
  std::vector<Seg> result;
  result.reserve(out.size());
  for (size_t j = 0; j < out.size(); ++j) {
    if (cuts[j].empty()) {
      result.push_back(out[j]);
      continue;
    }
    const Seg& t = out[j];
    std::vector<std::pair<double, Pt>> along;
    for (const Pt& q : cuts[j]) {
      double f = 0.0;
      t.closest(q, &f);
      along.emplace_back(f, q);
    }
    std::sort(along.begin(), along.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    Pt from = t.a;
    for (const auto& [f, q] : along) {
      if (dist(from, q) == 0.0) continue;
      result.push_back(t.retrimmed(from, q));
      from = q;
    }
    if (dist(from, t.b) > 0.0) result.push_back(t.retrimmed(from, t.b));
  }
  return result;
}

GEOSGeometry* lineOf(const std::vector<Pt>& pts) {
  GEOSContextHandle_t h = context().h;
  std::vector<double> buf;
  buf.reserve(pts.size() * 2);
  for (const Pt& p : pts) {
    size_t n = buf.size();
    if (n >= 2 && buf[n - 2] == p.x && buf[n - 1] == p.y) continue;
    buf.push_back(p.x);
    buf.push_back(p.y);
  }
  if (buf.size() < 4) return nullptr;
  GEOSCoordSequence* seq = GEOSCoordSeq_copyFromBuffer_r(h, buf.data(), static_cast<unsigned>(buf.size() / 2), 0, 0);
  return seq ? GEOSGeom_createLineString_r(h, seq) : nullptr;
}

struct EdgeKey {
  double x1, y1, x2, y2;
  bool operator==(const EdgeKey& o) const { return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2; }
};
struct EdgeHash {
  size_t operator()(const EdgeKey& k) const {
    std::hash<double> h;
    size_t v = h(k.x1);
    for (double d : {k.y1, k.x2, k.y2}) v = v * 1000003u ^ h(d);
    return v;
  }
};

// The maximal regions of a set of faces of one noded arrangement: an edge that
// two faces share (or a face and the hole of another) lies inside the union;
// the edges used once are the union's boundary, and the faces those edges
// make are the regions. This costs one pass over the edges and a second, small
// polygonizing, where a cascaded union of the faces would cost far more.
GEOSGeometry* regionsOf(const GEOSGeometry* faces) {
  GEOSContextHandle_t h = context().h;
  std::unordered_map<EdgeKey, int, EdgeHash> uses;
  std::vector<EdgeKey> order;
  auto addRing = [&](const GEOSGeometry* ring) {
    const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(h, ring);
    unsigned n = 0;
    if (!seq || !GEOSCoordSeq_getSize_r(h, seq, &n)) return;
    double px = 0, py = 0;
    for (unsigned i = 0; i < n; ++i) {
      double x = 0, y = 0;
      GEOSCoordSeq_getXY_r(h, seq, i, &x, &y);
      if (i > 0 && (x != px || y != py)) {
        EdgeKey k = (px < x || (px == x && py < y)) ? EdgeKey{px, py, x, y} : EdgeKey{x, y, px, py};
        if (++uses[k] == 1) order.push_back(k);
      }
      px = x;
      py = y;
    }
  };
  int count = GEOSGetNumGeometries_r(h, faces);
  for (int i = 0; i < count; ++i) {
    const GEOSGeometry* face = GEOSGetGeometryN_r(h, faces, i);
    if (GEOSGeomTypeId_r(h, face) != GEOS_POLYGON) continue;
    addRing(GEOSGetExteriorRing_r(h, face));
    int holes = GEOSGetNumInteriorRings_r(h, face);
    for (int k = 0; k < holes; ++k) addRing(GEOSGetInteriorRingN_r(h, face, k));
  }
  std::vector<GEOSGeometry*> edges;
  for (const EdgeKey& k : order) {
    if (uses[k] != 1) continue;
    double buf[4] = {k.x1, k.y1, k.x2, k.y2};
    GEOSCoordSequence* seq = GEOSCoordSeq_copyFromBuffer_r(h, buf, 2, 0, 0);
    if (GEOSGeometry* line = seq ? GEOSGeom_createLineString_r(h, seq) : nullptr) edges.push_back(line);
  }
  GeomPtr boundary(GEOSGeom_createCollection_r(h, GEOS_MULTILINESTRING, edges.empty() ? nullptr : edges.data(),
                                               static_cast<unsigned>(edges.size())));
  if (!boundary) {
    for (GEOSGeometry* g : edges) GEOSGeom_destroy_r(h, g);
    return nullptr;
  }
  const GEOSGeometry* b = boundary.get();
  return GEOSPolygonize_r(h, &b, 1);
}

}  // namespace

bool facesOf(const std::vector<Seg>& segs, bool unite, Shape& out, std::string* why) {
  Context& ctx = context();
  GEOSContextHandle_t h = ctx.h;
  ctx.lastError.clear();
  EndSnapper snapper;
  std::vector<Seg> clean;
  clean.reserve(segs.size());
  for (const Seg& in : segs) {
    if (!std::isfinite(in.a.x) || !std::isfinite(in.a.y) || !std::isfinite(in.b.x) || !std::isfinite(in.b.y) ||
        !std::isfinite(in.bulge))
      continue;
    Seg s(snapper.snap(in.a), snapper.snap(in.b), in.bulge);
    if (s.chord() > 0.0) clean.push_back(s);
  }
  References refs;
  std::vector<GEOSGeometry*> lines;
  lines.reserve(clean.size());
  for (const Seg& s : joinEndsToSegments(clean)) {
    if (s.chord() == 0.0) continue;
    double bulge = s.isArc() ? s.bulge : 0.0;
    // The segment both ways: its reference matches result edges in either direction.
    refs.add(Ring{Vertex(s.a.x, s.a.y, bulge), Vertex(s.b.x, s.b.y, -bulge)});
    std::vector<Pt> pts;
    flatten(Ring{Vertex(s.a.x, s.a.y, bulge), Vertex(s.b.x, s.b.y, 0.0)}, Chords::OnArc, pts);
    if (GEOSGeometry* g = lineOf(pts)) lines.push_back(g);
  }
  out.clear();
  if (lines.empty()) return true;
  GeomPtr all(GEOSGeom_createCollection_r(h, GEOS_MULTILINESTRING, lines.data(), static_cast<unsigned>(lines.size())));
  if (!all) {
    for (GEOSGeometry* g : lines) GEOSGeom_destroy_r(h, g);
    if (why) *why = "cannot collect the segments: " + ctx.lastError;
    return false;
  }
  GeomPtr noded(GEOSUnaryUnion_r(h, all.get()));
  if (!noded) {
    if (why) *why = "noding failed: " + ctx.lastError;
    return false;
  }
  const GEOSGeometry* nodedPtr = noded.get();
  GeomPtr faces(GEOSPolygonize_r(h, &nodedPtr, 1));
  if (!faces) {
    if (why) *why = "polygonizing failed: " + ctx.lastError;
    return false;
  }
  if (!unite) {
    out = restore(faces.get(), refs);
    return true;
  }
  GeomPtr merged(regionsOf(faces.get()));
  if (!merged) {
    if (why) *why = "merging the faces failed: " + ctx.lastError;
    return false;
  }
  out = restore(merged.get(), refs);
  return true;
}

std::vector<Seg> outlineSegs(const AcDbPolyline& pl, double& z) {
  CArray<CGeBorder> borders;
  AreaOpr::GetBorderFrom(pl, borders);
  std::vector<Seg> segs;
  z = pl.elevation();
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) segs.push_back(borders[i].seg());
  if (!segs.empty()) {
    z = borders[0].GetPointBegin().z;
    if (!pl.isClosed() && dist(segs.back().b, segs.front().a) > 0.0) segs.emplace_back(segs.back().b, segs.front().a, 0.0);
  }
  return segs;
}

Ring ringOf(const std::vector<Seg>& segs) {
  Ring r;
  for (const Seg& s : segs) r.emplace_back(s.a.x, s.a.y, s.isArc() ? s.bulge : 0.0);
  return r;
}

namespace {
std::vector<Seg> ringSegs(const Ring& r) {
  std::vector<Seg> segs;
  for (size_t i = 0; i < r.size(); ++i) segs.push_back(ringSeg(r, i));
  return segs;
}

// A loop's area: the loop itself when simple, else what it encloses.
Shape shapeOfLoop(const std::vector<Seg>& segs) {
  if (segs.size() < 2) return Shape();
  Ring r = ringOf(segs);
  if (isSimple(r)) return shapeOf(r);
  Shape s;
  if (!facesOf(segs, true, s)) s.clear();
  return s;
}
}  // namespace

Shape shapeOfOutline(const AcDbPolyline& pl, double& z) { return shapeOfLoop(outlineSegs(pl, z)); }

Shape shapeOfArea(const CGeArea& area) {
  if (area.IsEmpty()) return Shape();
  const Polygon& p = area.polygon();
  bool simple = isSimple(p.outer);
  for (const Ring& h : p.holes) simple = simple && isSimple(h);
  if (simple) {
    Shape s{p};
    normalize(s);
    return s;
  }
  Shape s = shapeOfLoop(ringSegs(p.outer));
  for (const Ring& h : p.holes) {
    Shape hole = shapeOfLoop(ringSegs(h)), rest;
    if (!hole.empty() && combine(s, hole, BoolOp::Subtract, rest)) s.swap(rest);
  }
  return s;
}

}  // namespace tarvel_kernel
