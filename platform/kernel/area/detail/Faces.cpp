#include "kernel/area/detail/Faces.h"

#include <cmath>
#include <unordered_map>

#include "arx/planar/Geos.h"
#include "arx/planar/SetOps.h"
#include "geometry/AreaOpr.h"
#include "geometry/GeArea.h"

namespace tarvel_kernel {

using namespace tarvel_planar;
using namespace tarvel_planar::geos_bridge;

namespace {

// Puts every end within kSnap of an earlier one onto that one. The grid cells
// are kSnap wide, so a close end lies in the same or a neighbouring cell.
class EndSnapper {
 public:
  Pt snap(const Pt& p) {
    long long cx = cell(p.x), cy = cell(p.y);
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy) {
        auto it = cells_.find(key(cx + dx, cy + dy));
        if (it == cells_.end()) continue;
        for (const Pt& q : it->second)
          if (dist(p, q) <= kSnap) return q;
      }
    cells_[key(cx, cy)].push_back(p);
    return p;
  }

 private:
  static long long cell(double v) { return static_cast<long long>(std::floor(v / kSnap)); }
  static long long key(long long x, long long y) { return x * 73856093LL ^ y * 19349663LL; }
  std::unordered_map<long long, std::vector<Pt>> cells_;
};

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

}  // namespace

bool facesOf(const std::vector<Seg>& segs, bool unite, Shape& out, std::string* why) {
  Context& ctx = context();
  GEOSContextHandle_t h = ctx.h;
  ctx.lastError.clear();
  References refs;
  EndSnapper snapper;
  std::vector<GEOSGeometry*> lines;
  lines.reserve(segs.size());
  for (const Seg& in : segs) {
    if (!std::isfinite(in.a.x) || !std::isfinite(in.a.y) || !std::isfinite(in.b.x) || !std::isfinite(in.b.y)) continue;
    Seg s(snapper.snap(in.a), snapper.snap(in.b), in.bulge);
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
  GeomPtr merged(GEOSUnaryUnion_r(h, faces.get()));
  if (!merged) {
    if (why) *why = "union failed: " + ctx.lastError;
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
