#include "arx/planar/Offset.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "arx/planar/Arrangement.h"
#include "arx/planar/Geos.h"
#include "arx/planar/Noding.h"
#include "arx/planar/SetOps.h"

namespace tarvel_planar {

Seg movedLeft(const Seg& s, double e, double* radius) {
  if (!s.isArc()) {
    const Pt n = (s.b - s.a).unit().perp();
    return Seg(s.a + n * e, s.b + n * e, 0.0);
  }
  const Pt c = s.center();
  const double r = s.radius();
  const double rr = r - e * (s.bulge > 0.0 ? 1.0 : -1.0);
  if (radius) *radius = rr;
  // Through the centre the moved ends land on the far side (rr < 0).
  return Seg(c + (s.a - c) * (rr / r), c + (s.b - c) * (rr / r), s.bulge);
}

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

// A source segment moved by e to its left.
struct Moved {
  Seg src;
  Seg off;
  bool collapsed = false;  // an arc moved through its centre
  double newRadius = 0.0;  // arcs: signed radius after the move
};

Moved move(const Seg& s, double e) {
  Moved m;
  m.src = s;
  m.off = movedLeft(s, e, &m.newRadius);
  m.collapsed = s.isArc() && m.newRadius <= 1e-12 * s.radius();
  return m;
}

enum class JoinKind {
  Smooth,  // the moved segments meet where they end
  Cross,   // they overlap and are cut where they cross
  Mitre,   // they leave a gap, closed by extending them to meet (an arc along its circle)
  Bevel,   // they leave a gap, closed by a straight cut
  Bridge,  // they overlap but do not cross (an open path goes through the source vertex)
};

struct Join {
  JoinKind kind = JoinKind::Smooth;
  bool gap = false;  // the moved segments leave a gap at this corner
  Pt p;              // end of the incoming moved segment
  Pt q;              // start of the outgoing moved segment
  Pt at;             // Smooth, Cross: where they meet; Mitre: the mitre point
  // Mitre: an arc side reaches the mitre point along its own circle (else,
  // where its circle never meets the other side, along its tangent), with
  // the bulge of that extension (p to at for the incoming side, at to q for
  // the outgoing one).
  bool inOnCircle = false, outOnCircle = false;
  double inBulge = 0.0, outBulge = 0.0;
};

bool lineMeet(const Pt& p, const Pt& dp, const Pt& q, const Pt& dq, Pt& out) {
  double den = dp.cross(dq);
  if (std::fabs(den) <= 1e-12) return false;
  double t = (q - p).cross(dq) / den;
  out = p + dp * t;
  return true;
}

// The angle an arc turns in its own sense from p to q, in [0, 2π).
double turnedAlong(const Seg& arc, const Pt& p, const Pt& q) {
  Pt c = arc.center();
  double a = normAngle(angleOf(q - c) - angleOf(p - c));
  return arc.bulge > 0.0 ? a : normAngle(-a);
}

// The mitre of a gap where a side is an arc: the point where the moved
// segments' carriers (an arc's circle, a line's line) meet, reached by
// running `in` on past its end and `out` back before its start, each by less
// than a quarter turn or along its line. False when the carriers do not meet
// so (the tangents are extended instead).
bool mitreOnCircles(const Moved& in, const Moved& out, double tiny, Join& j) {
  const bool inArc = in.off.isArc() && !in.collapsed, outArc = out.off.isArc() && !out.collapsed;
  if (!inArc && !outArc) return false;
  Pt cand[2];
  int n = intersectCarriers(in.off, out.off, cand);
  if (n == 2 && dist(cand[1], (j.p + j.q) * 0.5) < dist(cand[0], (j.p + j.q) * 0.5)) std::swap(cand[0], cand[1]);
  const Pt tin = in.src.tangentAt(1.0), tout = out.src.tangentAt(0.0);
  auto runsOn = [&](const Seg& s, bool arc, const Pt& from, const Pt& to, const Pt& t) {
    if (dist(from, to) <= tiny) return true;
    if (!arc) return (to - from).dot(t) > 0.0;
    return turnedAlong(s, from, to) < 0.5 * kPi;
  };
  for (int k = 0; k < n; ++k) {
    const Pt& c = cand[k];
    if (!runsOn(in.off, inArc, j.p, c, tin) || !runsOn(out.off, outArc, c, j.q, tout)) continue;
    j.at = c;
    j.inOnCircle = inArc;
    j.outOnCircle = outArc;
    j.inBulge = inArc ? bulgeAbout(in.off.center(), j.p, c, in.off.bulge > 0.0) : 0.0;
    j.outBulge = outArc ? bulgeAbout(out.off.center(), c, j.q, out.off.bulge > 0.0) : 0.0;
    return true;
  }
  return false;
}

// How the moved segments `in` and `out` meet at their source vertex.
Join joinAt(const Moved& in, const Moved& out, double e, double tiny, const OffsetOptions& opt) {
  Join j;
  j.p = in.off.b;
  j.q = out.off.a;
  if (dist(j.p, j.q) <= tiny) {
    j.kind = JoinKind::Smooth;
    j.at = (j.p + j.q) * 0.5;
    return j;
  }
  Pt tin = in.src.tangentAt(1.0), tout = out.src.tangentAt(0.0);
  double turn = std::atan2(tin.cross(tout), tin.dot(tout));
  j.gap = e > 0.0 ? turn < 0.0 : turn > 0.0;
  if (j.gap) {
    if (std::fabs(turn) > kPi - opt.spikeAngle) {
      j.kind = JoinKind::Bevel;
      return j;
    }
    j.kind = JoinKind::Mitre;
    if (mitreOnCircles(in, out, tiny, j)) return j;
    if (!lineMeet(j.p, tin, j.q, tout, j.at)) j.kind = JoinKind::Bevel;
    return j;
  }
  Pt cand[2];
  int n = in.collapsed || out.collapsed ? 0 : intersectCarriers(in.off, out.off, cand);
  Pt mid = (j.p + j.q) * 0.5;
  double best = 1e300;
  for (int k = 0; k < n; ++k) {
    double dd = dist(cand[k], mid);
    if (dd < best) {
      best = dd;
      j.at = cand[k];
    }
  }
  j.kind = n == 0 ? JoinKind::Bridge : JoinKind::Cross;
  return j;
}

// Where a moved segment starts after the join before it and ends before the join after it.
Pt startAfter(const Moved& m, const Join& j) {
  switch (j.kind) {
    case JoinKind::Smooth:
    case JoinKind::Cross:
      return j.at;
    case JoinKind::Mitre:
      return m.off.isArc() && !j.outOnCircle ? j.q : j.at;
    default:
      return j.q;
  }
}
Pt endBefore(const Moved& m, const Join& j) {
  switch (j.kind) {
    case JoinKind::Smooth:
    case JoinKind::Cross:
      return j.at;
    case JoinKind::Mitre:
      return m.off.isArc() && !j.inOnCircle ? j.p : j.at;
    default:
      return j.p;
  }
}

// The straight pieces a join adds between the incoming and the outgoing segment.
void joinVertices(const Moved& in, const Moved& out, const Join& j, std::vector<Vertex>& ring) {
  if (j.kind == JoinKind::Bevel) ring.push_back(Vertex(j.p.x, j.p.y, 0.0));
  if (j.kind == JoinKind::Mitre) {
    // A tangent extension is a straight piece of its own.
    if (in.off.isArc() && !j.inOnCircle) ring.push_back(Vertex(j.p.x, j.p.y, 0.0));
    if (out.off.isArc() && !j.outOnCircle) ring.push_back(Vertex(j.at.x, j.at.y, 0.0));
  }
}

double scaleOf(const std::vector<Vertex>& v) {
  double s = 1.0;
  for (const Vertex& x : v) s = std::max({s, std::fabs(x.x), std::fabs(x.y)});
  return s;
}

// The moved segment between its two joins, or false when it ran backwards.
bool trimmed(const Moved& m, const Join& before, const Join& after, double tiny, Seg& out) {
  if (m.collapsed) return false;
  Pt s = startAfter(m, before), t = endBefore(m, after);
  if (dist(s, t) <= tiny) return false;
  out = m.off.retrimmed(s, t);
  if (!m.off.isArc()) return (t - s).dot(m.off.b - m.off.a) > 0.0;
  double was = m.off.sweep(), now = out.sweep();
  if (now == 0.0 || (now > 0.0) != (was > 0.0)) return false;
  return std::fabs(now - was) < 0.5 * kPi;
}

// The band one segment sweeps as it moves (two sectors for an arc moved
// through its centre).
std::vector<Ring> band(const Moved& m) {
  const Seg& s = m.src;
  if (!m.collapsed)
    return {{Vertex(s.a.x, s.a.y, s.bulge), Vertex(s.b.x, s.b.y), Vertex(m.off.b.x, m.off.b.y, -s.bulge),
             Vertex(m.off.a.x, m.off.a.y)}};
  Pt c = s.center();
  std::vector<Ring> out{{Vertex(s.a.x, s.a.y, s.bulge), Vertex(s.b.x, s.b.y), Vertex(c.x, c.y)}};
  if (m.newRadius < 0.0 && dist(m.off.a, c) > 0.0)
    out.push_back({Vertex(c.x, c.y), Vertex(m.off.a.x, m.off.a.y, s.bulge), Vertex(m.off.b.x, m.off.b.y)});
  return out;
}

// The wedge that fills the gap at a corner: up to the mitre point (along the
// circle of an arc side that reaches it so), or cut square.
Ring wedge(const Join& j, const Pt& v) {
  if (j.kind == JoinKind::Mitre)
    return {Vertex(v.x, v.y), Vertex(j.p.x, j.p.y, j.inBulge), Vertex(j.at.x, j.at.y, j.outBulge),
            Vertex(j.q.x, j.q.y)};
  return {Vertex(v.x, v.y), Vertex(j.p.x, j.p.y), Vertex(j.q.x, j.q.y)};
}

// Whether points lie inside a simple loop of chords, by the parity of the
// edges a ray from the point crosses. Edges are kept in rows (by y) and in
// columns (by x); each point looks along the ray (+x or +y) whose row or
// column holds fewer edges, so a comb of long walls costs no more than a box.
class InsideLoop {
 public:
  explicit InsideLoop(const std::vector<Pt>& loop) : loop_(loop) {
    for (const Pt& p : loop) box_.add(p);
    size_t n = loop.size();
    buckets_ = std::max<size_t>(1, static_cast<size_t>(std::sqrt(static_cast<double>(n))));
    rows_.assign(buckets_, {});
    cols_.assign(buckets_, {});
    for (size_t i = 0; i < n; ++i) {
      const Pt& a = loop[i];
      const Pt& b = loop[(i + 1) % n];
      for (size_t k = row(std::min(a.y, b.y)); k <= row(std::max(a.y, b.y)); ++k) rows_[k].push_back(i);
      for (size_t k = col(std::min(a.x, b.x)); k <= col(std::max(a.x, b.x)); ++k) cols_[k].push_back(i);
    }
  }
  bool inside(const Pt& p) const {
    if (p.x < box_.minX || p.x > box_.maxX || p.y < box_.minY || p.y > box_.maxY) return false;
    const std::vector<size_t>& r = rows_[row(p.y)];
    const std::vector<size_t>& c = cols_[col(p.x)];
    bool alongX = r.size() <= c.size();
    size_t n = loop_.size();
    bool in = false;
    for (size_t i : alongX ? r : c) {
      // Along +y the roles of x and y swap; parity does not mind the mirror.
      Pt a = loop_[i], b = loop_[(i + 1) % n], q = p;
      if (!alongX) {
        std::swap(a.x, a.y);
        std::swap(b.x, b.y);
        std::swap(q.x, q.y);
      }
      if ((a.y <= q.y) != (b.y <= q.y)) {
        double x = a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x > q.x) in = !in;
      }
    }
    return in;
  }

 private:
  size_t row(double y) const { return slot(y, box_.minY, box_.maxY); }
  size_t col(double x) const { return slot(x, box_.minX, box_.maxX); }
  size_t slot(double v, double lo, double hi) const {
    if (!(hi > lo)) return 0;
    double t = (v - lo) / (hi - lo) * static_cast<double>(buckets_);
    return std::min(buckets_ - 1, static_cast<size_t>(std::max(0.0, t)));
  }
  const std::vector<Pt>& loop_;
  Box box_;
  size_t buckets_ = 1;
  std::vector<std::vector<size_t>> rows_, cols_;
};

// Winding number of a loop of chords about p (p off the loop).
int windingOf(const std::vector<Pt>& loop, const Pt& p) {
  int w = 0;
  size_t n = loop.size();
  for (size_t i = 0; i < n; ++i) {
    const Pt& a = loop[i];
    const Pt& b = loop[(i + 1) % n];
    double side = (b - a).cross(p - a);
    if (a.y <= p.y) {
      if (b.y > p.y && side > 0.0) ++w;
    } else if (b.y <= p.y && side < 0.0) {
      --w;
    }
  }
  return w;
}

// The order in which the faces were found says nothing: every ring starts at
// its vertex nearest the source's start (the lowest, then leftmost, of equals),
// holes follow one another by their starts, and the pieces go largest first.
void inCanonicalOrder(Shape& s, const Pt& start) {
  auto rotate = [&](Ring& r) {
    if (r.empty()) return;
    size_t best = 0;
    for (size_t i = 1; i < r.size(); ++i) {
      double di = dist(r[i].pt(), start), db = dist(r[best].pt(), start);
      if (di < db || (di == db && std::tie(r[i].y, r[i].x) < std::tie(r[best].y, r[best].x))) best = i;
    }
    std::rotate(r.begin(), r.begin() + static_cast<long>(best), r.end());
  };
  for (Polygon& p : s) {
    rotate(p.outer);
    for (Ring& h : p.holes) rotate(h);
    std::sort(p.holes.begin(), p.holes.end(), [](const Ring& a, const Ring& b) {
      return std::tie(a[0].y, a[0].x) < std::tie(b[0].y, b[0].x);
    });
  }
  std::stable_sort(s.begin(), s.end(), [](const Polygon& a, const Polygon& b) { return area(a) > area(b); });
}

// The offset by its definition: the source area grown by (outward) or cut by
// (inward) the union of every segment's band and every corner's wedge. Their
// outlines are noded together once and cut into faces; a face belongs to the
// answer by where one of its inner points lies (in the source, in some
// piece). The faces' chords then become the exact pieces again. Sides that
// two outlines share (a band's sides along the source, between neighbours,
// along a wedge) go into the linework once.
bool sweptArea(const Ring& src, const std::vector<Moved>& moved, const std::vector<Join>& joins, double d, Shape& out,
               std::string* why) {
  using namespace geos_bridge;
  Context& ctx = context();
  GEOSContextHandle_t h = ctx.h;
  size_t n = src.size();
  std::vector<Ring> pieces;
  for (size_t i = 0; i < n; ++i) {
    for (Ring& r : band(moved[i])) pieces.push_back(std::move(r));
    const Join& j = joins[i];
    if (j.gap && j.kind != JoinKind::Smooth) pieces.push_back(wedge(j, src[i].pt()));
  }
  std::vector<std::vector<Pt>> loops;
  std::vector<Ring> kept;
  for (Ring& r : pieces) {
    std::vector<Pt> loop;
    flatten(r, Chords::OnArc, loop);
    if (loop.size() < 3 || std::fabs(signedArea(r)) == 0.0) continue;
    loops.push_back(std::move(loop));
    kept.push_back(std::move(r));
  }
  pieces.swap(kept);
  // The linework: every side of every outline, once.
  struct Key {
    double ax, ay, bx, by, bulge;
    bool operator<(const Key& o) const {
      return std::tie(ax, ay, bx, by, bulge) < std::tie(o.ax, o.ay, o.bx, o.by, o.bulge);
    }
  };
  std::set<Key> seen;
  std::vector<std::vector<Pt>> lines;
  auto addSide = [&](const Seg& s) {
    if (s.chord() == 0.0) return;
    bool forward = std::tie(s.a.x, s.a.y) < std::tie(s.b.x, s.b.y);
    Seg k = forward ? s : s.reversed();
    if (!seen.insert(Key{k.a.x, k.a.y, k.b.x, k.b.y, k.isArc() ? k.bulge : 0.0}).second) return;
    std::vector<Pt> pts;
    flatten(k, Chords::OnArc, pts);
    pts.push_back(k.b);
    lines.push_back(std::move(pts));
  };
  for (size_t i = 0; i < src.size(); ++i) addSide(ringSeg(src, i));
  for (const Ring& r : pieces)
    for (size_t i = 0; i < r.size(); ++i) addSide(ringSeg(r, i));
  NodedLines noded;
  if (!nodeLines(lines, noded, why)) return false;
  // Where a face lies.
  using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
  using BBox = bg::model::box<BPoint>;
  using Entry = std::pair<BBox, size_t>;
  std::vector<Entry> boxes;
  for (size_t i = 0; i < loops.size(); ++i) {
    Box b;
    for (const Pt& p : loops[i]) b.add(p);
    boxes.emplace_back(BBox(BPoint(b.minX, b.minY), BPoint(b.maxX, b.maxY)), i);
  }
  bgi::rtree<Entry, bgi::rstar<16>> pieceIndex(boxes.begin(), boxes.end());
  std::vector<Pt> srcLoop;
  flatten(src, Chords::OnArc, srcLoop);
  InsideLoop inSource(srcLoop);
  std::vector<Entry> hits;
  auto keeps = [&](const Pt& p) {
    bool inS = inSource.inside(p);
    bool inU = false;
    hits.clear();
    pieceIndex.query(bgi::intersects(BBox(BPoint(p.x, p.y), BPoint(p.x, p.y))), std::back_inserter(hits));
    for (const Entry& e : hits)
      if (windingOf(loops[e.second], p) != 0) {
        inU = true;
        break;
      }
    return d > 0.0 ? (inS || inU) : (inS && !inU);
  };
  References refs;
  refs.add(src);
  for (const Ring& r : pieces) refs.add(r);

  // The faces walked directly; a polygonizer is the fallback for linework
  // that the walk does not take.
  Arrangement arrangement;
  if (arrangement.build(noded.ends)) {
    std::vector<char> chosen(arrangement.faceCount(), 0);
    bool any = false;
    for (size_t f = 0; f < chosen.size(); ++f) {
      Pt p;
      if (arrangement.innerPoint(f, p) && keeps(p)) chosen[f] = 1, any = true;
    }
    std::vector<LoopPolygon> polys;
    if (!any) {
      out.clear();
      return true;
    }
    if (arrangement.unionOf(chosen, polys)) {
      out = restore(polys, refs);
      inCanonicalOrder(out, src[0].pt());
      return true;
    }
  }

  std::vector<const GEOSGeometry*> parts;
  for (const GeomPtr& g : noded.parts) parts.push_back(g.get());
  GeomPtr faces(GEOSPolygonize_r(h, parts.data(), static_cast<unsigned>(parts.size())));
  if (!faces) {
    if (why) *why = "cannot cut the moved outline into faces: " + ctx.lastError;
    return false;
  }
  std::vector<GEOSGeometry*> chosen;
  int nf = GEOSGetNumGeometries_r(h, faces.get());
  for (int i = 0; i < nf; ++i) {
    const GEOSGeometry* f = GEOSGetGeometryN_r(h, faces.get(), i);
    GeomPtr inner(GEOSPointOnSurface_r(h, f));
    double x = 0, y = 0;
    if (!inner || GEOSisEmpty_r(h, inner.get()) || !GEOSGeomGetX_r(h, inner.get(), &x) || !GEOSGeomGetY_r(h, inner.get(), &y))
      continue;
    if (keeps(Pt(x, y))) chosen.push_back(GEOSGeom_clone_r(h, f));
  }
  if (chosen.empty()) {
    out.clear();
    return true;
  }
  GeomPtr coll(GEOSGeom_createCollection_r(h, GEOS_GEOMETRYCOLLECTION, chosen.data(), static_cast<unsigned>(chosen.size())));
  GeomPtr merged(GEOSCoverageUnion_r(h, coll.get()));
  if (!merged) {
    if (why) *why = "cannot merge the faces of the moved outline: " + ctx.lastError;
    return false;
  }
  out = restore(merged.get(), refs);
  inCanonicalOrder(out, src[0].pt());
  return true;
}

}  // namespace

bool offsetClosed(const Ring& srcIn, double d, Shape& out, const OffsetOptions& opt, std::string* why) {
  Ring src = srcIn;
  double scale = scaleOf(src);
  double tiny = 1e-9 * scale;
  dropShortSegments(src, tiny);
  if (!isSimple(src, why)) return false;
  Shape base = shapeOf(src);
  if (d == 0.0) {
    out = base;
    return true;
  }
  bool ccw = signedArea(src) > 0.0;
  double e = ccw ? -d : d;  // the distance to the left of travel
  size_t n = src.size();
  std::vector<Moved> moved(n);
  for (size_t i = 0; i < n; ++i) moved[i] = move(ringSeg(src, i), e);
  std::vector<Join> joins(n);  // joins[i]: at vertex i, between segment i - 1 and i
  for (size_t i = 0; i < n; ++i) joins[i] = joinAt(moved[(i + n - 1) % n], moved[i], e, tiny, opt);

  // The moved outline as computed, when it is sound.
  bool sound = true;
  Ring raw;
  for (size_t i = 0; i < n && sound; ++i) {
    const Join& j = joins[i];
    if (j.kind == JoinKind::Bridge) sound = false;
    joinVertices(moved[(i + n - 1) % n], moved[i], j, raw);
    Seg s;
    if (!trimmed(moved[i], joins[i], joins[(i + 1) % n], tiny, s)) {
      sound = false;
      break;
    }
    raw.push_back(Vertex(s.a.x, s.a.y, s.bulge));
  }
  if (sound && isSimple(raw)) {
    double before = signedArea(src), after = signedArea(raw);
    bool sameSense = (before > 0.0) == (after > 0.0);
    bool grew = std::fabs(after) > std::fabs(before);
    if (sameSense && grew == (d > 0.0)) {
      out = shapeOf(raw);
      return true;
    }
  }

  // Otherwise the definition itself: the area grown or cut by the bands and wedges.
  Shape result;
  if (!sweptArea(src, moved, joins, d, result, why)) return false;
  out = std::move(result);
  return true;
}

bool offsetOpen(const std::vector<Vertex>& pathIn, double d, std::vector<Vertex>& out, const OffsetOptions& opt) {
  std::vector<Vertex> path;
  double scale = scaleOf(pathIn);
  double tiny = 1e-9 * scale;
  for (const Vertex& v : pathIn) {
    if (!path.empty() && dist(path.back().pt(), v.pt()) <= tiny) {
      path.back().bulge = v.bulge;  // the later vertex's segment goes on
      continue;
    }
    path.push_back(v);
  }
  if (path.size() < 2) return false;
  std::vector<Moved> moved;
  for (size_t i = 0; i + 1 < path.size(); ++i)
    moved.push_back(move(Seg(path[i].pt(), path[i + 1].pt(), path[i].bulge), d));
  // Segments that run backwards after the move are left out, one at a time,
  // and their neighbours joined again.
  for (;;) {
    size_t n = moved.size();
    std::vector<Join> joins(n + 1);
    for (size_t i = 1; i < n; ++i) joins[i] = joinAt(moved[i - 1], moved[i], d, tiny, opt);
    joins[0].kind = JoinKind::Smooth;
    joins[0].at = moved[0].off.a;
    joins[n].kind = JoinKind::Smooth;
    joins[n].at = moved[n - 1].off.b;
    std::vector<Vertex> res;
    size_t bad = n;
    for (size_t i = 0; i < n; ++i) {
      const Join& j = joins[i];
      if (i > 0) joinVertices(moved[i - 1], moved[i], j, res);
      if (j.kind == JoinKind::Bridge) {
        // Moved segments that overlap without crossing: through the source vertex.
        Pt v = moved[i].src.a;
        res.push_back(Vertex(j.p.x, j.p.y, 0.0));
        res.push_back(Vertex(v.x, v.y, 0.0));
      }
      Seg s;
      if (!trimmed(moved[i], joins[i], joins[i + 1], tiny, s)) {
        if (n > 1 && i > 0 && i + 1 < n) {
          bad = i;
          break;
        }
        // An end segment that vanished: keep its moved ends as they are.
        Pt a = startAfter(moved[i], joins[i]);
        res.push_back(Vertex(a.x, a.y, 0.0));
        continue;
      }
      res.push_back(Vertex(s.a.x, s.a.y, s.bulge));
    }
    if (bad < n) {
      moved.erase(moved.begin() + static_cast<long>(bad));
      continue;
    }
    Pt last = joins[n].at;
    res.push_back(Vertex(last.x, last.y, 0.0));
    out.swap(res);
    return true;
  }
}

}  // namespace tarvel_planar
