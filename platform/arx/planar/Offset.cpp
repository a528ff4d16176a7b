#include "arx/planar/Offset.h"

#include <algorithm>
#include <cmath>

#include "arx/planar/SetOps.h"

namespace tarvel_planar {

namespace {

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
  if (!s.isArc()) {
    Pt n = (s.b - s.a).unit().perp();
    m.off = Seg(s.a + n * e, s.b + n * e, 0.0);
    return m;
  }
  Pt c = s.center();
  double r = s.radius();
  double rr = r - e * (s.bulge > 0.0 ? 1.0 : -1.0);
  m.newRadius = rr;
  if (rr <= 1e-12 * r) {
    m.collapsed = true;
    m.off = Seg(c + (s.a - c) * (rr / r), c + (s.b - c) * (rr / r), s.bulge);
    return m;
  }
  m.off = Seg(c + (s.a - c) * (rr / r), c + (s.b - c) * (rr / r), s.bulge);
  return m;
}

enum class JoinKind {
  Smooth,  // the moved segments meet where they end
  Cross,   // they overlap and are cut where they cross
  Mitre,   // they leave a gap, closed by extending their tangents to meet
  Bevel,   // they leave a gap, closed by a straight cut
  Bridge,  // they overlap but do not cross: no sound answer here
};

struct Join {
  JoinKind kind = JoinKind::Smooth;
  bool gap = false;  // the moved segments leave a gap at this corner
  Pt p;              // end of the incoming moved segment
  Pt q;              // start of the outgoing moved segment
  Pt at;             // Smooth, Cross: where they meet; Mitre: the mitre point
};

bool lineMeet(const Pt& p, const Pt& dp, const Pt& q, const Pt& dq, Pt& out) {
  double den = dp.cross(dq);
  if (std::fabs(den) <= 1e-12) return false;
  double t = (q - p).cross(dq) / den;
  out = p + dp * t;
  return true;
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
    if (std::fabs(turn) > kPi - opt.spikeAngle || !lineMeet(j.p, tin, j.q, tout, j.at)) {
      j.kind = JoinKind::Bevel;
      return j;
    }
    j.kind = JoinKind::Mitre;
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
      return m.off.isArc() ? j.q : j.at;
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
      return m.off.isArc() ? j.p : j.at;
    default:
      return j.p;
  }
}

// The straight pieces a join adds between the incoming and the outgoing segment.
void joinVertices(const Moved& in, const Moved& out, const Join& j, std::vector<Vertex>& ring) {
  if (j.kind == JoinKind::Bevel) ring.push_back(Vertex(j.p.x, j.p.y, 0.0));
  if (j.kind == JoinKind::Mitre) {
    if (in.off.isArc()) ring.push_back(Vertex(j.p.x, j.p.y, 0.0));
    if (out.off.isArc()) ring.push_back(Vertex(j.at.x, j.at.y, 0.0));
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

// The wedge that fills the gap at a corner.
Ring wedge(const Join& j, const Pt& v) {
  if (j.kind == JoinKind::Mitre)
    return {Vertex(v.x, v.y), Vertex(j.p.x, j.p.y), Vertex(j.at.x, j.at.y), Vertex(j.q.x, j.q.y)};
  return {Vertex(v.x, v.y), Vertex(j.p.x, j.p.y), Vertex(j.q.x, j.q.y)};
}

// The band swept by one segment in its move (one or two pieces).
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

  // The robust way: bands and wedges through the set operations.
  std::vector<Shape> parts;
  for (size_t i = 0; i < n; ++i) {
    for (const Ring& r : band(moved[i])) {
      Shape s = shapeOf(r);
      if (!s.empty() && isSimple(r)) parts.push_back(std::move(s));
    }
    const Join& j = joins[i];
    if (j.gap && j.kind != JoinKind::Smooth) {
      Ring w = wedge(j, src[i].pt());
      Shape s = shapeOf(w);
      if (!s.empty() && isSimple(w)) parts.push_back(std::move(s));
    }
  }
  Shape result;
  if (d > 0.0) {
    parts.push_back(base);
    if (!uniteAll(parts, result, why)) return false;
  } else {
    Shape swept;
    if (!uniteAll(parts, swept, why)) return false;
    if (!combine(base, swept, BoolOp::Subtract, result, why)) return false;
  }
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
