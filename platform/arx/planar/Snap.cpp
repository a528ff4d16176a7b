#include "arx/planar/Snap.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

// Boost 1.74's geometry headers include a header that Boost itself marks deprecated.
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace tarvel_planar {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using BBox = bg::model::box<BPoint>;

// Every ring of every part, with the part it belongs to.
struct RingRef {
  size_t part;
  Ring* ring;
};

std::vector<RingRef> ringsOf(std::vector<Shape>& parts) {
  std::vector<RingRef> rings;
  for (size_t i = 0; i < parts.size(); ++i)
    for (Polygon& p : parts[i]) {
      rings.push_back({i, &p.outer});
      for (Ring& h : p.holes) rings.push_back({i, &h});
    }
  return rings;
}

BBox around(const Pt& p, double tol) { return BBox(BPoint(p.x - tol, p.y - tol), BPoint(p.x + tol, p.y + tol)); }

// Drops the vertices whose segment has become a point.
void dropRepeats(Ring& r) {
  for (size_t i = 0; r.size() > 1 && i < r.size();) {
    const Vertex& v = r[i];
    const Vertex& w = r[(i + 1) % r.size()];
    if (v.x == w.x && v.y == w.y)
      r.erase(r.begin() + static_cast<long>(i));
    else
      ++i;
  }
}

// Vertices near a vertex of an earlier part take its coordinates.
void snapVertices(const std::vector<RingRef>& rings, double tol) {
  using Entry = std::pair<BBox, size_t>;  // the point (as a box), its part
  bgi::rtree<Entry, bgi::quadratic<16>> placed;  // filled part by part
  std::vector<Entry> hits, own;
  size_t r = 0;
  while (r < rings.size()) {
    size_t part = rings[r].part;
    own.clear();
    for (; r < rings.size() && rings[r].part == part; ++r) {
      for (Vertex& v : *rings[r].ring) {
        hits.clear();
        placed.query(bgi::intersects(around(v.pt(), tol)), std::back_inserter(hits));
        double best = tol;
        for (const Entry& e : hits) {
          Pt q(e.first.min_corner().get<0>(), e.first.min_corner().get<1>());
          double d = dist(q, v.pt());
          if (d <= best) {
            best = d;
            v.x = q.x;
            v.y = q.y;
          }
        }
        own.emplace_back(BBox(BPoint(v.x, v.y), BPoint(v.x, v.y)), part);
      }
      dropRepeats(*rings[r].ring);
    }
    placed.insert(own.begin(), own.end());
  }
}

// Vertices near the inside of another part's straight segment go into it.
void insertIntoSegments(const std::vector<RingRef>& rings, double tol) {
  struct SegRef {
    size_t ring, index;
  };
  using Entry = std::pair<BBox, SegRef>;
  std::vector<Entry> entries;
  for (size_t k = 0; k < rings.size(); ++k) {
    const Ring& ring = *rings[k].ring;
    for (size_t i = 0; i < ring.size(); ++i) {
      Seg s = ringSeg(ring, i);
      if (s.isArc()) continue;
      Box b = s.box();
      b.grow(tol);
      entries.push_back({BBox(BPoint(b.minX, b.minY), BPoint(b.maxX, b.maxY)), SegRef{k, i}});
    }
  }
  if (entries.empty()) return;
  bgi::rtree<Entry, bgi::rstar<16>> segs(entries.begin(), entries.end());

  struct Insert {
    size_t index;  // of the segment in its ring
    double t;      // where along it
    Pt p;
  };
  std::vector<std::vector<Insert>> inserts(rings.size());
  std::vector<Entry> hits;
  for (size_t k = 0; k < rings.size(); ++k) {
    for (const Vertex& v : *rings[k].ring) {
      Pt p = v.pt();
      hits.clear();
      segs.query(bgi::intersects(around(p, tol)), std::back_inserter(hits));
      for (const Entry& e : hits) {
        const RingRef& other = rings[e.second.ring];
        if (other.part == rings[k].part) continue;
        Seg s = ringSeg(*other.ring, e.second.index);
        if ((p.x == s.a.x && p.y == s.a.y) || (p.x == s.b.x && p.y == s.b.y)) continue;
        Pt d = s.b - s.a;
        double len2 = d.len2();
        if (!(len2 > 0.0)) continue;
        double t = (p - s.a).dot(d) / len2;
        if (t <= 0.0 || t >= 1.0) continue;
        if (dist(s.a + d * t, p) > tol) continue;
        inserts[e.second.ring].push_back({e.second.index, t, p});
      }
    }
  }
  for (size_t k = 0; k < rings.size(); ++k) {
    std::vector<Insert>& ins = inserts[k];
    if (ins.empty()) continue;
    std::sort(ins.begin(), ins.end(),
              [](const Insert& a, const Insert& b) { return a.index != b.index ? a.index < b.index : a.t < b.t; });
    Ring& ring = *rings[k].ring;
    Ring out;
    out.reserve(ring.size() + ins.size());
    size_t next = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
      out.push_back(ring[i]);
      for (; next < ins.size() && ins[next].index == i; ++next) out.push_back(Vertex(ins[next].p.x, ins[next].p.y));
    }
    ring.swap(out);
    dropRepeats(ring);
  }
}

}  // namespace

void snapTogether(std::vector<Shape>& parts, double tol) {
  if (!(tol > 0.0) || parts.size() < 2) return;
  std::vector<RingRef> rings = ringsOf(parts);
  snapVertices(rings, tol);
  insertIntoSegments(rings, tol);
}

}  // namespace tarvel_planar
