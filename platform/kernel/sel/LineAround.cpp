/*
 * Finds the smallest closed region around a point among loose curves. readCurve flattens the
 * candidates to line and arc segments in plan; Arrangement cuts them where they meet, joins ends
 * that lie within the tolerance and prunes dangling pieces; Faces walks the remaining half-edges
 * into face cycles. loopAround runs these steps in that order, picks the face that holds the point
 * and strips bridges to islands. FindLoopAround returns the result as one closed polyline, while
 * GetLine_Around asks for the point and appends separate lines and arcs. Heights are dropped
 * throughout.
 */
#include "kernel/sel/LineAround.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/ed/acedads.h"
#include "arx/planar/CellGrid.h"
#include "arx/planar/Shape.h"
#include "kernel/jig/KwOutlineInput.h"

namespace KwFun {
namespace ent {

namespace {

using tarvel_planar::Pt;
using tarvel_planar::Seg;

// Two points this close are one node; loopAround also uses the number as its smallest face area.
constexpr double kTol = 1e-6;
constexpr int kEllipseChords = 64;

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
typedef bg::model::point<double, 2, bg::cs::cartesian> BPoint;
typedef bg::model::box<BPoint> BBox;
typedef std::pair<BBox, size_t> BItem;

Pt plan(const AcGePoint3d& p) { return Pt(p.x, p.y); }

// An arc from s about c turning by `sweep`, cut in two beyond half a turn.
void addArc(std::vector<Seg>& out, const Pt& c, const Pt& s, double sweep) {
  if (std::fabs(sweep) < 1e-12) return;
  // A full circle becomes two halves of bulge tan(pi / 4) = 1. As one piece its ends would
  // coincide, and tan(pi / 2) has no finite value.
  const int parts = std::fabs(sweep) > tarvel_planar::kPi ? 2 : 1;
  const double r = tarvel_planar::dist(s, c), a0 = std::atan2(s.y - c.y, s.x - c.x), step = sweep / parts;
  Pt from = s;
  for (int i = 1; i <= parts; ++i) {
    Pt to(c.x + r * std::cos(a0 + step * i), c.y + r * std::sin(a0 + step * i));
    out.emplace_back(from, to, std::tan(step / 4.0));
    from = to;
  }
}

void readCurve(AcDbEntity* e, std::vector<Seg>& out) {
  if (AcDbLine* l = AcDbLine::cast(e)) {
    out.emplace_back(plan(l->startPoint()), plan(l->endPoint()));
  } else if (AcDbArc* a = AcDbArc::cast(e)) {
    AcGePoint3d s;
    a->getStartPoint(s);
    // Seen from above, an arc with a downward normal runs clockwise, so its sweep is negated.
    addArc(out, plan(a->center()), plan(s), (a->normal().z < 0 ? -1.0 : 1.0) * a->totalAngle());
  } else if (AcDbCircle* c = AcDbCircle::cast(e)) {
    Pt ctr = plan(c->center());
    addArc(out, ctr, Pt(ctr.x + c->radius(), ctr.y), tarvel_planar::kTwoPi);
  } else if (AcDbPolyline* p = AcDbPolyline::cast(e)) {
    const double sense = p->normal().z < 0 ? -1.0 : 1.0;
    for (unsigned int i = 0; i < p->numSegs(); ++i) {
      AcGePoint3d a3, b3;
      double bu = 0.0;
      p->getPointAt(i, a3);
      p->getPointAt((i + 1) % p->numVerts(), b3);
      p->getBulgeAt(i, bu);
      out.emplace_back(plan(a3), plan(b3), bu * sense);
    }
  } else if (AcDbEllipse* el = AcDbEllipse::cast(e)) {
    double p0 = el->startParam(), p1 = el->endParam();
    AcGePoint3d prev;
    el->getPointAtParam(p0, prev);
    for (int i = 1; i <= kEllipseChords; ++i) {
      AcGePoint3d next;
      el->getPointAtParam(p0 + (p1 - p0) * i / kEllipseChords, next);
      out.emplace_back(plan(prev), plan(next));
      prev = next;
    }
  }
}

// Points snapped together within the tolerance.
class Nodes {
 public:
  int at(const Pt& p) {
    // The first point stored stands for later ones within reach, so pieces that end almost
    // together share its exact coordinates.
    if (const int* n = grid_.find(p.x, p.y, [&](int n) { return tarvel_planar::dist(pts_[n], p) <= kTol; })) return *n;
    int n = static_cast<int>(pts_.size());
    pts_.push_back(p);
    grid_.insert(p.x, p.y, n);
    return n;
  }
  const Pt& pt(int n) const { return pts_[n]; }
  size_t size() const { return pts_.size(); }

 private:
  std::vector<Pt> pts_;
  tarvel_planar::CellGrid<int> grid_{2 * kTol};
};

struct Edge {
  int u, v;
  Seg seg;  // from u to v
  // Cleared by prune instead of erasing the edge, so that edge indices stay valid.
  bool alive = true;
};

struct Arrangement {
  Nodes nodes;
  std::vector<Edge> edges;

  // Turns the segments into edges between shared nodes. Two lines crossing at their middles each
  // get the cuts 0, 0.5 and 1, and together give four edges and five nodes.
  void build(const std::vector<Seg>& segs) {
    // Where each segment is cut: its own ends and every point it meets another.
    std::vector<std::vector<double>> cuts(segs.size(), std::vector<double>{0.0, 1.0});
    std::vector<BItem> items;
    items.reserve(segs.size());
    for (size_t i = 0; i < segs.size(); ++i) {
      tarvel_planar::Box b = segs[i].box();
      b.grow(kTol);
      items.emplace_back(BBox(BPoint(b.minX, b.minY), BPoint(b.maxX, b.maxY)), i);
    }
    bgi::rtree<BItem, bgi::rstar<16>> tree(items.begin(), items.end());
    auto cutAt = [&](size_t i, const Pt& p) {
      double t = segs[i].paramOf(p);
      if (t < -1e-9 || t > 1.0 + 1e-9) {
        // An arc's parameter of a point near its start wraps round: take the nearer end.
        t = tarvel_planar::dist(p, segs[i].a) < tarvel_planar::dist(p, segs[i].b) ? 0.0 : 1.0;
      }
      cuts[i].push_back(std::clamp(t, 0.0, 1.0));
    };
    for (size_t i = 0; i < segs.size(); ++i) {
      std::vector<BItem> near;
      tree.query(bgi::intersects(items[i].first), std::back_inserter(near));
      for (const BItem& it : near) {
        size_t j = it.second;
        if (j <= i) continue;
        Pt out[2];
        int kind = tarvel_planar::intersect(segs[i], segs[j], kTol, out);
        if (kind < 0) continue;
        // 0 is taken as two points to cut at; a positive value is the number of points itself.
        int n = kind == 0 ? 2 : kind;
        for (int k = 0; k < n; ++k) {
          cutAt(i, out[k]);
          cutAt(j, out[k]);
        }
      }
    }
    std::map<std::pair<int, int>, std::vector<size_t>> between;
    for (size_t i = 0; i < segs.size(); ++i) {
      std::vector<double>& ts = cuts[i];
      std::sort(ts.begin(), ts.end());
      const double len = segs[i].length();
      for (size_t k = 0; k + 1 < ts.size(); ++k) {
        // A meeting at an end repeats a cut: length 10 with cuts 0, 0, 0.5, 1 skips the empty
        // first span and yields two pieces of 5.
        if ((ts[k + 1] - ts[k]) * len <= kTol) continue;
        Pt a = segs[i].pointAt(ts[k]), b = segs[i].pointAt(ts[k + 1]);
        int u = nodes.at(a), v = nodes.at(b);
        if (u == v) continue;
        Seg piece = segs[i].isArc() ? segs[i].retrimmed(nodes.pt(u), nodes.pt(v)) : Seg(nodes.pt(u), nodes.pt(v));
        // Overlapping curves give the same piece twice: keep one.
        auto key = std::make_pair(std::min(u, v), std::max(u, v));
        // Equal ends are not enough: the two halves of a circle join the same nodes, but their
        // midpoints lie a diameter apart, so both stay.
        bool same = false;
        for (size_t e : between[key])
          if (tarvel_planar::dist(edges[e].seg.mid(), piece.mid()) <= 10 * kTol) same = true;
        if (same) continue;
        between[key].push_back(edges.size());
        edges.push_back({u, v, piece});
      }
    }
  }

  // Drops pieces with an end that leads nowhere, until none is left.
  void prune() {
    // Removing one dead end may expose the next, so a tail of three lines goes piece by piece from
    // its tip. A bridge between two loops has no loose end and stays; outerLoop deals with it
    // later.
    std::vector<int> degree(nodes.size(), 0);
    std::vector<std::vector<size_t>> at(nodes.size());
    for (size_t e = 0; e < edges.size(); ++e) {
      ++degree[edges[e].u];
      ++degree[edges[e].v];
      at[edges[e].u].push_back(e);
      at[edges[e].v].push_back(e);
    }
    std::vector<int> queue;
    for (size_t n = 0; n < nodes.size(); ++n)
      if (degree[n] == 1) queue.push_back(static_cast<int>(n));
    while (!queue.empty()) {
      int n = queue.back();
      queue.pop_back();
      // Both ends of a lone piece are queued; once the first is handled, the second has degree 0.
      if (degree[n] != 1) continue;
      for (size_t e : at[n]) {
        if (!edges[e].alive) continue;
        edges[e].alive = false;
        int other = edges[e].u == n ? edges[e].v : edges[e].u;
        --degree[n];
        if (--degree[other] == 1) queue.push_back(other);
      }
    }
  }
};

// Half-edge h: edge h / 2, forwards for even h.
struct Faces {
  // Held by reference: the arrangement must outlive this object and be pruned before it is built.
  const Arrangement& ar;
  std::vector<std::vector<int>> out;  // outgoing half-edges of each node, counter-clockwise
  std::vector<int> pos;               // a half-edge's place in its node's list

  explicit Faces(const Arrangement& a) : ar(a) {
    out.resize(ar.nodes.size());
    pos.assign(ar.edges.size() * 2, -1);
    struct Key {
      int h;
      double angle, curvature;
    };
    std::vector<std::vector<Key>> keys(ar.nodes.size());
    for (size_t e = 0; e < ar.edges.size(); ++e) {
      if (!ar.edges[e].alive) continue;
      for (int dir = 0; dir < 2; ++dir) {
        int h = static_cast<int>(2 * e + dir);
        Seg s = seg(h);
        double ang = tarvel_planar::angleOf(s.tangentAt(0.0));
        // A direction along +X may round to just under a full turn; as 0 it sorts beside its
        // equals.
        if (ang > tarvel_planar::kTwoPi - 1e-12) ang = 0.0;
        double curv = s.isArc() ? (s.bulge > 0 ? 1.0 : -1.0) / s.radius() : 0.0;
        keys[origin(h)].push_back({h, ang, curv});
      }
    }
    for (size_t n = 0; n < keys.size(); ++n) {
      std::sort(keys[n].begin(), keys[n].end(), [](const Key& a, const Key& b) {
        if (std::fabs(a.angle - b.angle) > 1e-12) return a.angle < b.angle;
        return a.curvature < b.curvature;
      });
      for (size_t i = 0; i < keys[n].size(); ++i) {
        out[n].push_back(keys[n][i].h);
        pos[keys[n][i].h] = static_cast<int>(i);
      }
    }
  }

  Seg seg(int h) const { return h % 2 == 0 ? ar.edges[h / 2].seg : ar.edges[h / 2].seg.reversed(); }
  int origin(int h) const { return h % 2 == 0 ? ar.edges[h / 2].u : ar.edges[h / 2].v; }
  int dest(int h) const { return origin(h ^ 1); }
  // The half-edge after h with the same face on its left.
  int next(int h) const {
    // The twin h ^ 1 leaves the node where h arrives; the entry before it in counter-clockwise
    // order is the next edge clockwise, which keeps the face on the left. With the twin at place 0
    // of 3, (0 - 1 + 3) % 3 gives place 2.
    const std::vector<int>& list = out[dest(h)];
    int i = pos[h ^ 1];
    return list[(i - 1 + static_cast<int>(list.size())) % static_cast<int>(list.size())];
  }

  std::vector<std::vector<int>> cycles() const {
    std::vector<std::vector<int>> result;
    std::vector<char> seen(pos.size(), 0);
    for (size_t h0 = 0; h0 < pos.size(); ++h0) {
      if (pos[h0] < 0 || seen[h0]) continue;
      std::vector<int> cyc;
      int h = static_cast<int>(h0);
      for (size_t guard = 0; guard <= pos.size(); ++guard) {
        seen[h] = 1;
        cyc.push_back(h);
        h = next(h);
        if (h == static_cast<int>(h0)) break;
      }
      result.push_back(std::move(cyc));
    }
    return result;
  }

  double area(const std::vector<int>& cyc) const {
    double a = 0.0;
    // About the loop's first point, so that far from the origin the sum keeps its digits.
    if (cyc.empty()) return a;
    const tarvel_planar::Pt o = seg(cyc.front()).a;
    for (int h : cyc) {
      const Seg s = seg(h);
      a += Seg(s.a - o, s.b - o, s.bulge).areaTerm();
    }
    return a;
  }

  tarvel_planar::Ring ring(const std::vector<int>& cyc) const {
    tarvel_planar::Ring r;
    for (int h : cyc) {
      Seg s = seg(h);
      r.emplace_back(s.a.x, s.a.y, s.bulge);
    }
    return r;
  }

  // The face's outer loop: pieces crossed both ways (bridges to islands) are
  // left out and the largest loop of what remains is kept.
  std::vector<int> outerLoop(const std::vector<int>& cyc) const {
    // A bridge is walked out and back, so both h and h ^ 1 are present. Dropping them splits the
    // walk: outer a b, bridge, island c d, bridge back, outer e leaves a b c d e. From b the
    // search passes c and d, which start elsewhere, and takes e, giving the loops a b e and c d.
    std::vector<char> in(pos.size(), 0);
    for (int h : cyc) in[h] = 1;
    std::vector<int> rest;
    for (int h : cyc)
      if (!in[h ^ 1]) rest.push_back(h);
    if (rest.size() == cyc.size()) return cyc;
    std::vector<char> used(rest.size(), 0);
    std::vector<int> best;
    double bestArea = 0.0;
    for (size_t s = 0; s < rest.size(); ++s) {
      if (used[s]) continue;
      std::vector<int> loop;
      size_t i = s;
      for (size_t guard = 0; guard <= rest.size(); ++guard) {
        used[i] = 1;
        loop.push_back(rest[i]);
        size_t k = (i + 1) % rest.size();
        while (k != i && origin(rest[k]) != dest(rest[i])) k = (k + 1) % rest.size();
        if (k == i || k == s) break;
        i = k;
      }
      double a = std::fabs(area(loop));
      if (a > bestArea) {
        bestArea = a;
        best = loop;
      }
    }
    return best;
  }
};

// The smallest face around p, as the half-edges of its outer loop.
bool loopAround(const AcDbObjectIdArray& candidates, const Pt& p, std::vector<Seg>& loop) {
  std::vector<Seg> segs;
  for (const AcDbObjectId& id : candidates) {
    AcDbEntity* e = nullptr;
    if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) continue;
    readCurve(e, segs);
    e->close();
  }
  // Degenerate segments go; a circle survives because it arrives as halves whose chord is the
  // diameter.
  segs.erase(std::remove_if(segs.begin(), segs.end(), [](const Seg& s) { return s.chord() <= kTol; }), segs.end());
  if (segs.empty()) return false;
  Arrangement ar;
  ar.build(segs);
  ar.prune();
  Faces faces(ar);
  double bestArea = 0.0;
  const std::vector<int>* best = nullptr;
  std::vector<std::vector<int>> cycles = faces.cycles();
  for (const auto& cyc : cycles) {
    double a = faces.area(cyc);
    if (a <= kTol) continue;  // the outside of a group of loops
    // The cheap area test comes before the point test. For a point inside a circle of area 3
    // within a room of area 20, the circle wins.
    if (best && a >= bestArea) continue;
    if (tarvel_planar::locate(faces.ring(cyc), p, 1e-9) != 1) continue;
    best = &cyc;
    bestArea = a;
  }
  if (!best) return false;
  loop.clear();
  for (int h : faces.outerLoop(*best)) loop.push_back(faces.seg(h));
  return !loop.empty();
}

// Gives a new object at height 0 that the caller has to append or delete.
AcDbEntity* curveOf(const Seg& s) {
  if (!s.isArc()) return new AcDbLine(AcGePoint3d(s.a.x, s.a.y, 0), AcGePoint3d(s.b.x, s.b.y, 0));
  Pt c = s.center();
  double from = tarvel_planar::angleOf(s.a - c), to = tarvel_planar::angleOf(s.b - c);
  if (s.bulge < 0) std::swap(from, to);  // an arc runs counter-clockwise
  return new AcDbArc(AcGePoint3d(c.x, c.y, 0), s.radius(), from, to);
}

}  // namespace

bool FindLoopAround(const AcDbObjectIdArray& candidates, const AcGePoint3d& pt, AcDbPolyline& loop) {
  std::vector<Seg> segs;
  if (!loopAround(candidates, plan(pt), segs)) return false;
  // Vertex i carries the bulge of the segment that leaves it, and closing the polyline supplies
  // the last segment's end. The caller's loop is written on success only.
  AcDbPolyline pl;
  for (size_t i = 0; i < segs.size(); ++i)
    pl.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(segs[i].a.x, segs[i].a.y), segs[i].bulge);
  pl.setClosed(true);
  loop = pl;
  return true;
}

int GetLine_Around(const AcDbObjectIdArray& candidates, AcDbObjectIdArray& boundary, const CString& prompt) {
  boundary.setLogicalLength(0);
  ads_point p;
  int st = acedGetPoint(nullptr, static_cast<LPCTSTR>(prompt), p);
  if (st != RTNORM) return st;
  std::vector<Seg> segs;
  // Finding no closed region around the point gives the same code as a failed append.
  if (!loopAround(candidates, Pt(p[0], p[1]), segs)) return RTERROR;
  for (const Seg& s : segs) {
    AcDbEntity* curve = curveOf(s);
    AcDbObjectId id = kwjig::AppendNewEntity(curve);
    if (id.isNull()) {
      // This curve is not in the drawing, so it is deleted directly; the earlier ones belong to
      // the drawing and are erased there.
      delete curve;
      // Nothing half made stays behind.
      for (const AcDbObjectId& made : boundary) {
        AcDbEntity* e = nullptr;
        if (acdbOpenAcDbEntity(e, made, AcDb::kForWrite) == Acad::eOk) {
          e->erase();
          e->close();
        }
      }
      boundary.setLogicalLength(0);
      return RTERROR;
    }
    boundary.append(id);
  }
  return RTNORM;
}

}  // namespace ent
}  // namespace KwFun
