/*
 * Nodes chains of points into segment pairs and keeps the GEOS geometries those pairs were read
 * from. The chains are first broken into two-point pieces; from 1500 pieces up they are noded
 * strip by strip, and if that gives up, the whole chains go to GEOS in one call. Both routes build
 * lines, unite them and append the segments of the result, so the pairs and the geometries
 * describe the same linework.
 */
#include "arx/planar/Noding.h"

#include <geos_c.h>

#include <algorithm>
#include <unordered_set>

#include "arx/planar/PointKey.h"

namespace tarvel_planar {
namespace geos_bridge {

namespace {

// Segments per strip: small enough that GEOS's tree stays shallow, large
// enough that the cost of a GEOS call per strip does not show.
constexpr size_t kPerStrip = 500;
// At 1500 segments the cut loop tries centres 500 and 1000, so the smallest input taken gives at
// most three strips.
constexpr size_t kStripsFrom = 3 * kPerStrip;

using PointSet = std::unordered_set<PointKey, PointKeyHash>;

GEOSGeometry* lineOf(GEOSContextHandle_t h, const Pt* pts, size_t n) {
  std::vector<double> buf;
  buf.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    buf.push_back(pts[i].x);
    buf.push_back(pts[i].y);
  }
  GEOSCoordSequence* seq = GEOSCoordSeq_copyFromBuffer_r(h, buf.data(), static_cast<unsigned>(n), 0, 0);
  return seq ? GEOSGeom_createLineString_r(h, seq) : nullptr;
}

// The union of the lines: GEOS nodes and dissolves them, falling back to
// snapping when plain noding does not hold.
GeomPtr unite(GEOSContextHandle_t h, std::vector<GEOSGeometry*>& lines) {
  // The collection takes ownership of the lines, so the vector is only emptied, not destroyed
  // element by element, and the caller can refill it for the next strip.
  GeomPtr all(GEOSGeom_createCollection_r(h, GEOS_MULTILINESTRING, lines.data(), static_cast<unsigned>(lines.size())));
  lines.clear();
  return GeomPtr(all ? GEOSUnaryUnion_r(h, all.get()) : nullptr);
}

// Appends without clearing, so successive strips add up in one list. A line of m points gives m -
// 1 pairs.
void readSegments(GEOSContextHandle_t h, const GEOSGeometry* g, std::vector<Pt>& ends) {
  int n = GEOSGetNumGeometries_r(h, g);
  std::vector<double> buf;
  for (int i = 0; i < n; ++i) {
    const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(h, GEOSGetGeometryN_r(h, g, i));
    unsigned size = 0;
    if (!seq || !GEOSCoordSeq_getSize_r(h, seq, &size) || size < 2) continue;
    buf.resize(size * 2);
    GEOSCoordSeq_copyToBuffer_r(h, seq, buf.data(), 0, 0);
    for (unsigned k = 0; k + 1 < size; ++k) {
      ends.emplace_back(buf[2 * k], buf[2 * k + 1]);
      ends.emplace_back(buf[2 * k + 2], buf[2 * k + 3]);
    }
  }
}

struct Piece {
  Pt a, b;
};

// The strips' nodings, or false when strips do not pay or do not fit together.
bool nodeInStrips(GEOSContextHandle_t h, const std::vector<Piece>& segs, const Box& box, NodedLines& out) {
  const bool alongX = box.maxX - box.minX >= box.maxY - box.minY;
  auto along = [alongX](const Pt& p) { return alongX ? p.x : p.y; };
  std::vector<double> coords, centres;
  coords.reserve(segs.size() * 2);
  centres.reserve(segs.size());
  for (const Piece& s : segs) {
    coords.push_back(along(s.a));
    coords.push_back(along(s.b));
    centres.push_back(0.5 * (along(s.a) + along(s.b)));
  }
  std::sort(coords.begin(), coords.end());
  coords.erase(std::unique(coords.begin(), coords.end()), coords.end());
  std::sort(centres.begin(), centres.end());
  // Cuts between two neighbouring vertex coordinates, about kPerStrip
  // segment centres apart.
  std::vector<double> cuts;
  // The half-strip margin leaves a short remainder in the last strip: with 1700 centres, cuts are
  // sought at 500 and 1000, but not at 1500, since 1750 is past the end.
  for (size_t q = kPerStrip; q + kPerStrip / 2 < centres.size(); q += kPerStrip) {
    auto hi = std::upper_bound(coords.begin(), coords.end(), centres[q]);
    if (hi == coords.begin() || hi == coords.end()) continue;
    double lo = *(hi - 1), x = 0.5 * (lo + *hi);
    // Adjacent doubles have no value between them, and many equal centres find the same gap again.
    // Both are skipped, which keeps the cuts strictly increasing and off every vertex.
    if (!(x > lo && x < *hi) || (!cuts.empty() && x <= cuts.back())) continue;
    cuts.push_back(x);
  }
  if (cuts.empty()) return false;
  const size_t ns = cuts.size() + 1;
  std::vector<std::vector<Piece>> strips(ns);
  std::vector<std::vector<Pt>> shared(ns);
  size_t count = 0;
  auto stripOf = [&](double v) { return static_cast<size_t>(std::upper_bound(cuts.begin(), cuts.end(), v) - cuts.begin()); };
  for (const Piece& s : segs) {
    double ua = along(s.a), ub = along(s.b);
    size_t i = stripOf(ua), last = stripOf(ub);
    Pt from = s.a;
    // With cuts 10 and 20, a segment from 5 to 25 becomes 5 to 10, 10 to 20 and 20 to 25. The ends
    // lie in different strips, so ub - ua is not zero. Each split point takes the cut itself as
    // its coordinate and goes unchanged to both neighbours.
    while (i != last) {
      bool up = last > i;
      double x = up ? cuts[i] : cuts[i - 1];
      double t = (x - ua) / (ub - ua);
      Pt p = alongX ? Pt(x, s.a.y + t * (s.b.y - s.a.y)) : Pt(s.a.x + t * (s.b.x - s.a.x), x);
      strips[i].push_back({from, p});
      shared[i].push_back(p);
      i = up ? i + 1 : i - 1;
      shared[i].push_back(p);
      from = p;
      ++count;
    }
    strips[last].push_back({from, s.b});
    ++count;
  }
  // Long segments across many strips would cost more than they save.
  if (count > 2 * segs.size() + kPerStrip) return false;
  std::vector<GEOSGeometry*> lines;
  PointSet made;
  for (size_t k = 0; k < ns; ++k) {
    if (strips[k].empty()) continue;
    for (const Piece& s : strips[k]) {
      Pt two[2] = {s.a, s.b};
      if (GEOSGeometry* g = lineOf(h, two, 2)) lines.push_back(g);
    }
    GeomPtr noded = unite(h, lines);
    if (!noded) return false;
    size_t before = out.ends.size();
    readSegments(h, noded.get(), out.ends);
    // Only the ends this strip added are looked up; a split point found in an earlier strip proves
    // nothing about this one.
    made.clear();
    for (size_t e = before; e < out.ends.size(); ++e) made.insert(PointKey(out.ends[e]));
    for (const Pt& p : shared[k])
      if (!made.count(PointKey(p))) return false;
    out.parts.push_back(std::move(noded));
  }
  return true;
}

}  // namespace

bool nodeLines(const std::vector<std::vector<Pt>>& lines, NodedLines& out, std::string* why) {
  Context& ctx = context();
  GEOSContextHandle_t h = ctx.h;
  out.ends.clear();
  out.parts.clear();
  std::vector<Piece> segs;
  Box box;
  for (const std::vector<Pt>& l : lines)
    for (size_t k = 0; k + 1 < l.size(); ++k) {
      segs.push_back({l[k], l[k + 1]});
      box.add(l[k]);
      box.add(l[k + 1]);
    }
  if (segs.size() >= kStripsFrom) {
    if (nodeInStrips(h, segs, box, out)) return true;
    // Strips noded before the attempt gave up have already left ends and parts here, which would
    // otherwise be doubled by the single pass.
    out.ends.clear();
    out.parts.clear();
  }
  std::vector<GEOSGeometry*> geoms;
  for (const std::vector<Pt>& l : lines)
    if (l.size() >= 2)
      if (GEOSGeometry* g = lineOf(h, l.data(), l.size())) geoms.push_back(g);
  GeomPtr noded = unite(h, geoms);
  if (!noded) {
    if (why) *why = "cannot node the linework: " + ctx.lastError;
    return false;
  }
  readSegments(h, noded.get(), out.ends);
  out.parts.push_back(std::move(noded));
  return true;
}

}  // namespace geos_bridge
}  // namespace tarvel_planar
