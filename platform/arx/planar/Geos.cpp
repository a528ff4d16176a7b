/*
 * Carries shapes with arcs into GEOS, which knows straight edges alone, and brings its results
 * back as lines and arcs. toGeos flattens the arcs to chords; after an overlay, restore matches
 * the result edges against the input segments held in References, merges neighbouring edges of one
 * input segment into a run and puts the corners back on the exact intersections. The References
 * must therefore hold the rings that went into the overlay, or their edges stay chords. GEOS calls
 * go through the calling thread's own context.
 */
#include "arx/planar/Geos.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <utility>

// Boost 1.74's geometry headers include a header that Boost itself marks deprecated.
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace tarvel_planar {
namespace geos_bridge {

namespace {
void onGeosError(const char* message, void* userdata) {
  static_cast<Context*>(userdata)->lastError = message ? message : "";
}
void onGeosNotice(const char*, void*) {}
}  // namespace

Context::Context() {
  // The handler is registered with this object's address, so a Context must stay where it was
  // built.
  h = GEOS_init_r();
  GEOSContext_setErrorMessageHandler_r(h, &onGeosError, this);
  GEOSContext_setNoticeMessageHandler_r(h, &onGeosNotice, this);
}

Context::~Context() {
  if (h) GEOS_finish_r(h);
}

Context& context() {
  thread_local Context ctx;
  return ctx;
}

void GeomDeleter::operator()(GEOSGeometry* g) const {
  if (g) GEOSGeom_destroy_r(context().h, g);
}

// ---------------------------------------------------------------------------
// Flattening

namespace {

// Number of grid steps per full turn for chords on the arc within kChordError.
int gridCount(double r) {
  // A chord over the angle step lies r * (1 - cos(step / 2)) inside the arc, and solving for
  // kChordError gives the step. For r = 100 * kChordError, x is 0.99, the step 0.283 and the count
  // 23. A radius no larger than the error gets the minimum of 4.
  double x = 1.0 - kChordError / r;
  if (!(r > 0.0) || x <= 0.0) return 4;
  double step = 2.0 * std::acos(x);
  double n = std::ceil(kTwoPi / step);
  return static_cast<int>(std::max(4.0, std::min(n, 1e7)));
}

// Adds the points between the arc's ends, at multiples of the step counted from angle zero of the
// circle and not from the arc's start. Two arcs on the same circle thus share their vertices where
// they overlap, and their chords coincide instead of crossing at tiny angles. With a step of 90
// degrees, an arc from 10 to 200 gets points at 90 and 180.
void appendOnArc(const Seg& s, std::vector<Pt>& out) {
  Pt c = s.center();
  double r = s.radius();
  double th = s.sweep();
  int n = gridCount(r);
  double step = kTwoPi / n;
  double a0 = s.startAngle();
  // Keeps a grid angle that falls on an arc end from being added as a near duplicate of that end.
  double eps = 1e-7 * step;
  if (th > 0.0) {
    double end = a0 + th - eps;
    for (double k = std::floor((a0 + eps) / step) + 1.0; k * step < end; k += 1.0) {
      double ang = k * step;
      out.emplace_back(c.x + r * std::cos(ang), c.y + r * std::sin(ang));
    }
  } else {
    double end = a0 + th + eps;
    for (double k = std::ceil((a0 - eps) / step) - 1.0; k * step > end; k -= 1.0) {
      double ang = k * step;
      out.emplace_back(c.x + r * std::cos(ang), c.y + r * std::sin(ang));
    }
  }
}

// Vertices outside the circle: every chord stays outside the arc.
void appendOutsideArc(const Seg& s, std::vector<Pt>& out) {
  Pt c = s.center();
  double r = s.radius();
  double th = s.sweep();
  // At this step a vertex at r / cos(step) stands exactly kChordError off the circle.
  double maxStep = std::acos(1.0 / (1.0 + kChordError / r));
  int m = std::max(2, static_cast<int>(std::ceil(std::fabs(th) / std::max(maxStep, 1e-9))));
  m = std::min(m, 10000000);
  double d = th / m;
  // The first and last chords are tangent to the arc at its ends, and those between stay clear of
  // it. A quarter circle in two steps gets one vertex, at r / cos(45 degrees) = 1.414 r, where the
  // end tangents cross.
  double rr = r / std::cos(std::fabs(d));
  double a0 = s.startAngle();
  for (int k = 1; k < m; ++k) {
    double ang = a0 + k * d;
    out.emplace_back(c.x + rr * std::cos(ang), c.y + rr * std::sin(ang));
  }
}

}  // namespace

// Adds the start and the points between but not the end, which the next segment of the ring brings
// as its own start.
void flatten(const Seg& s, Chords mode, std::vector<Pt>& out) {
  out.push_back(s.a);
  if (!s.isArc()) return;
  if (mode == Chords::OnArc) {
    appendOnArc(s, out);
    return;
  }
  // The area is on the left; a counter-clockwise arc bulges away from it.
  bool bulgesAway = s.bulge > 0.0;
  // In Outside mode an arc bulging away from the area gets vertices beyond its circle, while one
  // biting into the area gets points on it, whose chords make the bite smaller. In the other mode
  // the two swap.
  bool outsideCircle = (mode == Chords::Outside) == bulgesAway;
  if (outsideCircle)
    appendOutsideArc(s, out);
  else
    appendOnArc(s, out);
}

void flatten(const Ring& r, Chords mode, std::vector<Pt>& out) {
  for (size_t i = 0; i < r.size(); ++i) flatten(ringSeg(r, i), mode, out);
}

namespace {

// Null when fewer than three distinct points remain. Repeats at the seam are stripped first, so
// that the closing point can be added once as an exact copy of the first.
GEOSGeometry* makeRing(const std::vector<Pt>& loop) {
  GEOSContextHandle_t h = context().h;
  // Distinct consecutive points, closed.
  std::vector<double> buf;
  buf.reserve(loop.size() * 2 + 2);
  for (const Pt& p : loop) {
    size_t n = buf.size();
    if (n >= 2 && buf[n - 2] == p.x && buf[n - 1] == p.y) continue;
    buf.push_back(p.x);
    buf.push_back(p.y);
  }
  while (buf.size() >= 4 && buf[0] == buf[buf.size() - 2] && buf[1] == buf[buf.size() - 1]) {
    buf.pop_back();
    buf.pop_back();
  }
  if (buf.size() < 6) return nullptr;
  buf.push_back(buf[0]);
  buf.push_back(buf[1]);
  GEOSCoordSequence* seq =
      GEOSCoordSeq_copyFromBuffer_r(h, buf.data(), static_cast<unsigned>(buf.size() / 2), 0, 0);
  if (!seq) return nullptr;
  return GEOSGeom_createLinearRing_r(h, seq);
}

GEOSGeometry* makePolygon(const Polygon& p, Chords mode) {
  GEOSContextHandle_t h = context().h;
  std::vector<Pt> loop;
  flatten(p.outer, mode, loop);
  GEOSGeometry* shell = makeRing(loop);
  if (!shell) return nullptr;
  std::vector<GEOSGeometry*> holes;
  for (const Ring& hr : p.holes) {
    loop.clear();
    flatten(hr, mode, loop);
    // A hole that collapses is left out, while a collapsed shell gives up the whole polygon. The
    // shell and holes pass into the ownership of the new polygon.
    if (GEOSGeometry* g = makeRing(loop)) holes.push_back(g);
  }
  return GEOSGeom_createPolygon_r(h, shell, holes.empty() ? nullptr : holes.data(),
                                  static_cast<unsigned>(holes.size()));
}

}  // namespace

// The polygons go in as they are, without a union, so overlapping ones make a multipolygon that
// isValid turns down. Collapsed polygons are left out, and with none left the result is an empty
// multipolygon.
GeomPtr toGeos(const Shape& s, Chords mode) {
  GEOSContextHandle_t h = context().h;
  std::vector<GEOSGeometry*> parts;
  for (const Polygon& p : s)
    if (GEOSGeometry* g = makePolygon(p, mode)) parts.push_back(g);
  return GeomPtr(GEOSGeom_createCollection_r(h, GEOS_MULTIPOLYGON, parts.empty() ? nullptr : parts.data(),
                                             static_cast<unsigned>(parts.size())));
}

GeomPtr toGeos(const Polygon& p, Chords mode) {
  GEOSGeometry* g = makePolygon(p, mode);
  if (!g) return GeomPtr(GEOSGeom_createEmptyPolygon_r(context().h));
  return GeomPtr(g);
}

bool isValid(const GEOSGeometry* g, std::string* reason) {
  GEOSContextHandle_t h = context().h;
  // GEOS answers 1 for valid, 0 for invalid and 2 for an exception, so a failed check also counts
  // as invalid.
  char v = GEOSisValid_r(h, g);
  if (v == 1) return true;
  if (reason) {
    char* why = GEOSisValidReason_r(h, g);
    *reason = why ? why : "invalid geometry";
    if (why) GEOSFree_r(h, why);
  }
  return false;
}

// ---------------------------------------------------------------------------
// Restoration

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using BBox = bg::model::box<BPoint>;
using Entry = std::pair<BBox, unsigned>;

namespace {
struct RefData {
  Seg s;
  bool arc = false;
  Pt c;         // arcs: centre
  double r = 0;  // arcs: radius
  Pt dir;       // lines: unit direction
  double len = 0;
};
}  // namespace

// data runs parallel to the References' segments, and the number in a tree entry is the position
// in it.
struct References::Impl {
  std::vector<RefData> data;
  bgi::rtree<Entry, bgi::rstar<16>> tree;
  double tolLine = 0, tolArc = 0;
};

References::References() = default;
References::~References() = default;

void References::add(const Ring& r) {
  for (size_t i = 0; i < r.size(); ++i) {
    Seg s = ringSeg(r, i);
    // A segment without length has no direction, and index() divides by the chord.
    if (s.chord() == 0.0) continue;
    segs_.push_back(s);
    scale_ = std::max({scale_, std::fabs(s.a.x), std::fabs(s.a.y)});
    box_.add(s.box());
  }
  // The next index() call rebuilds the tree with the new scale; a reference it returned earlier is
  // dead from here on.
  index_.reset();
}

void References::add(const Shape& s) {
  for (const Polygon& p : s) {
    add(p.outer);
    for (const Ring& h : p.holes) add(h);
  }
}

// Builds the tree on first use after an add. Though const, that call writes index_, so it must not
// run on two threads at once for the same object.
const References::Impl& References::index() const {
  if (index_) return *index_;
  index_ = std::make_unique<Impl>();
  Impl& ix = *index_;
  // Overlay points carry rounding of about 1e-15 of the coordinates (more
  // after a snap-rounding fallback); this allows for either, and stays far
  // below the chord error for coordinates up to 1e9.
  ix.tolLine = 1e-11 * scale_ + 1e-9;
  // Vertices placed outside a circle stand up to kChordError off it, so arcs need far more room
  // than lines.
  ix.tolArc = 1.5 * kChordError + ix.tolLine;
  std::vector<Entry> entries;
  entries.reserve(segs_.size());
  ix.data.reserve(segs_.size());
  for (const Seg& s : segs_) {
    RefData d;
    d.s = s;
    d.arc = s.isArc();
    if (d.arc) {
      d.c = s.center();
      d.r = s.radius();
    } else {
      d.len = s.chord();
      d.dir = (s.b - s.a) / d.len;
    }
    Box b = s.box();
    // The boxes are grown by the tolerance here, so classify can query with the bare box of an
    // edge.
    b.grow(d.arc ? ix.tolArc : ix.tolLine);
    entries.emplace_back(BBox(BPoint(b.minX, b.minY), BPoint(b.maxX, b.maxY)), static_cast<unsigned>(ix.data.size()));
    ix.data.push_back(d);
  }
  ix.tree = bgi::rtree<Entry, bgi::rstar<16>>(entries.begin(), entries.end());
  return ix;
}

namespace {

struct Label {
  int ref = -1;      // index of the input segment, -1 when none fits
  bool rev = false;  // runs against the input segment
  // Two edges without a match compare equal whatever their rev; restoreLoop tests ref as well to
  // keep them apart.
  bool operator==(const Label& o) const { return ref == o.ref && (ref < 0 || rev == o.rev); }
};

// Finds the input segment that the result edge from p to q came from, taking the closest fit by
// its worse end. A fitting line wins over any arc, its tolerance being much the tighter. hits is
// scratch space, passed in to spare an allocation per edge.
Label classify(const References::Impl& ix, const Pt& p, const Pt& q, std::vector<Entry>& hits) {
  Label out;
  if (p.x == q.x && p.y == q.y) return out;
  hits.clear();
  BBox qb(BPoint(std::min(p.x, q.x), std::min(p.y, q.y)), BPoint(std::max(p.x, q.x), std::max(p.y, q.y)));
  ix.tree.query(bgi::intersects(qb), std::back_inserter(hits));
  double bestLine = 1e300, bestArc = 1e300;
  int lineRef = -1, arcRef = -1;
  bool lineRev = false, arcRev = false;
  for (const Entry& e : hits) {
    const RefData& d = ix.data[e.second];
    if (!d.arc) {
      double dp = std::fabs((p - d.s.a).cross(d.dir));
      double dq = std::fabs((q - d.s.a).cross(d.dir));
      double sc = std::max(dp, dq);
      if (sc > ix.tolLine || sc >= bestLine) continue;
      double up = (p - d.s.a).dot(d.dir), uq = (q - d.s.a).dot(d.dir);
      // Lying on the carrier is not enough; both ends must also fall within the segment's length.
      // On a segment of length 10, ends at 4 and then 2 fit and run in reverse.
      if (std::min(up, uq) < -ix.tolLine || std::max(up, uq) > d.len + ix.tolLine) continue;
      bestLine = sc;
      lineRef = static_cast<int>(e.second);
      lineRev = uq < up;
    } else {
      double ep = std::fabs(dist(p, d.c) - d.r), eq = std::fabs(dist(q, d.c) - d.r);
      double sc = std::max(ep, eq);
      if (sc > ix.tolArc || sc >= bestArc) continue;
      // Both ends may sit on the circle while the edge cuts across it. The midpoint tells: for a
      // chord over 90 degrees it lies at 0.707 r, too deep once 0.293 r exceeds tolArc.
      double dm = dist((p + q) * 0.5, d.c);
      if (dm > d.r + ix.tolLine || dm < d.r - ix.tolArc) continue;
      double span = std::fabs(d.s.sweep());
      double slack = ix.tolArc / d.r;
      // The parameter of a full turn, 4 for a quarter circle. A point a hair before the arc's
      // start comes out just below that value and not below 0, hence the second test in inSpan.
      double full = kTwoPi / span;
      auto inSpan = [&](const Pt& x) {
        double t = d.s.paramOf(x);
        return t <= 1.0 + slack / span || t >= full - slack / span;
      };
      if (!inSpan(p) || !inSpan(q)) continue;
      double sense = d.s.bulge > 0.0 ? 1.0 : -1.0;
      // The advance from p to q in the arc's own sense. On a counter-clockwise arc, going from 30
      // to 20 degrees gives 350, more than half a turn, so the edge runs in reverse.
      double adv = normAngle(sense * (angleOf(q - d.c) - angleOf(p - d.c)));
      bestArc = sc;
      arcRef = static_cast<int>(e.second);
      arcRev = adv > kPi;
    }
  }
  if (lineRef >= 0) {
    out.ref = lineRef;
    out.rev = lineRev;
  } else if (arcRef >= 0) {
    out.ref = arcRef;
    out.rev = arcRev;
  }
  return out;
}

// Takes out the spikes of a ring: a side that runs out and comes straight
// back (two result edges a hair apart that restore onto one input segment)
// bounds no area. A spike either returns to where it started, or turns back
// on a straight line and runs on past its start.
enum class Spike { None, Returns, TurnsBack };

// Judges the sides a to b and b to c, whose bulges are stored in a and b. Out and back along one
// arc the bulges cancel; two half circles with bulges 1 and 1 sum to 2 and are kept as a real
// circle. For straight sides, (0,0), (10,0), (4,0) turns back, and b can go.
Spike spikeAt(const Vertex& a, const Vertex& b, const Vertex& c, double tol) {
  if (dist(a.pt(), c.pt()) <= tol) return std::fabs(a.bulge + b.bulge) <= 1e-12 ? Spike::Returns : Spike::None;
  if (a.bulge != 0.0 || b.bulge != 0.0) return Spike::None;
  Pt in = b.pt() - a.pt(), out = c.pt() - b.pt(), across = c.pt() - a.pt();
  if (in.dot(out) >= 0.0) return Spike::None;
  double off = std::fabs(across.cross(b.pt() - a.pt())) / across.len();
  return off <= tol ? Spike::TurnsBack : Spike::None;
}

void dropSpikes(Ring& r, double tol) {
  Ring kept;
  kept.reserve(r.size());
  for (const Vertex& v : r) {
    kept.push_back(v);
    // Tested again after a removal, since taking out one spike can bring the sides of another
    // together.
    while (kept.size() >= 3) {
      Spike s = spikeAt(kept[kept.size() - 3], kept[kept.size() - 2], kept.back(), tol);
      if (s == Spike::None) break;
      Vertex last = kept.back();
      kept.pop_back();
      kept.pop_back();
      // When b and c go, a starts the side that left c and must take over its bulge. When the side
      // turns back, b alone goes and c is put back.
      if (s == Spike::Returns)
        kept.back().bulge = last.bulge;
      else
        kept.push_back(last);
    }
  }
  // Spikes across the ring's start.
  for (bool again = true; again && kept.size() >= 3;) {
    // Removal shifts the indices, so the search starts over after each one.
    again = false;
    size_t n = kept.size();
    for (size_t i = 0; i < n && !again; ++i) {
      size_t ia = (i + n - 1) % n, ic = (i + 1) % n;
      Spike s = spikeAt(kept[ia], kept[i], kept[ic], tol);
      if (s == Spike::None) continue;
      if (s == Spike::TurnsBack) {
        kept.erase(kept.begin() + static_cast<long>(i));
      } else {
        kept[ia].bulge = kept[ic].bulge;
        // The higher index is erased first, so the lower one still points at its vertex.
        kept.erase(kept.begin() + static_cast<long>(std::max(i, ic)));
        kept.erase(kept.begin() + static_cast<long>(std::min(i, ic)));
      }
      again = true;
    }
  }
  r.swap(kept);
}

// Exact ring from one loop of result points (closing point not repeated).
Ring restoreLoop(const References::Impl& ix, std::vector<Pt> pts) {
  // Labels the edges, groups them into runs, finds the exact corner between neighbouring runs,
  // then writes one vertex per run with the bulge of its arc. Fewer than three points give an
  // empty ring.
  Ring out;
  size_t n = pts.size();
  if (n < 3) return out;
  std::vector<Label> labels(n);
  std::vector<Entry> hits;
  for (size_t i = 0; i < n; ++i) labels[i] = classify(ix, pts[i], pts[(i + 1) % n], hits);
  // Start at a change of label so that no run wraps around.
  size_t start = n;
  for (size_t i = 0; i < n; ++i) {
    // An unmatched edge is a run by itself and so also a valid place to start.
    if (!(labels[i] == labels[(i + n - 1) % n]) || labels[i].ref < 0) {
      start = i;
      break;
    }
  }
  if (start == n) {
    // One input segment all round: nothing to restore (a degenerate loop).
    for (const Pt& p : pts) out.push_back(Vertex(p.x, p.y, 0.0));
    return out;
  }
  std::rotate(pts.begin(), pts.begin() + static_cast<long>(start), pts.end());
  std::rotate(labels.begin(), labels.begin() + static_cast<long>(start), labels.end());

  struct Run {
    Label label;
    size_t first, last;  // edges first..last
    Pt from, to;
    double expected = 0;  // arcs: the sweep along the chords, in the run's sense
  };
  std::vector<Run> runs;
  for (size_t i = 0; i < n;) {
    size_t j = i;
    while (j + 1 < n && labels[j + 1] == labels[i] && labels[i].ref >= 0) ++j;
    // Labels 0 0 1 1 1 -1 -1 make four runs: edges 0 to 1, 2 to 4, 5, and 6. Unmatched edges are
    // not merged, so their corners survive.
    Run r{labels[i], i, j, pts[i], pts[(j + 1) % n]};
    runs.push_back(r);
    i = j + 1;
  }
  auto runLength = [&](const Run& r) {
    double l = 0;
    for (size_t k = r.first; k <= r.last; ++k) l += dist(pts[k], pts[(k + 1) % n]);
    return l;
  };
  // Exact corners where two input segments meet.
  size_t m = runs.size();
  std::vector<Pt> corner(m);
  for (size_t k = 0; k < m; ++k) {
    const Run& prev = runs[(k + m - 1) % m];
    const Run& cur = runs[k];
    Pt v = cur.from;
    corner[k] = v;
    int ra = prev.label.ref, rb = cur.label.ref;
    if (ra >= 0 && rb >= 0 && ra != rb) {
      Pt cand[2];
      int c = intersectCarriers(ix.data[static_cast<size_t>(ra)].s, ix.data[static_cast<size_t>(rb)].s, cand);
      // At a flat crossing the chord error shifts the corner far along the segments, so the
      // allowance is many times that error. The 0.45 keeps both corners of a short run from moving
      // past each other: a run of length 1 keeps at least about 0.1.
      double accept = std::min(100.0 * kChordError, 0.45 * std::min(runLength(prev), runLength(cur)));
      double best = 1e300;
      for (int t = 0; t < c; ++t) {
        double dd = dist(cand[t], v);
        if (dd < best && dd <= accept + ix.tolLine) {
          best = dd;
          corner[k] = cand[t];
        }
      }
      if (best < 1e300) continue;
    }
    // Only one side is known: an arc end goes onto its circle.
    for (int r : {ra, rb}) {
      if (r < 0) continue;
      const RefData& d = ix.data[static_cast<size_t>(r)];
      if (!d.arc) continue;
      double dv = dist(v, d.c);
      if (dv > 0.0 && std::fabs(dv - d.r) <= ix.tolArc) {
        // Moves the point along its radius. The arc of the run before is tried first, and dv > 0
        // guards the division.
        corner[k] = d.c + (v - d.c) * (d.r / dv);
        break;
      }
    }
  }
  for (size_t k = 0; k < m; ++k) {
    const Run& r = runs[k];
    Pt from = corner[k], to = corner[(k + 1) % m];
    double bulge = 0.0;
    if (r.label.ref >= 0) {
      const RefData& d = ix.data[static_cast<size_t>(r.label.ref)];
      if (d.arc) {
        // Direction of travel: the arc's own sense, turned over when the run goes against it.
        double sense = (d.s.bulge > 0.0) != r.label.rev ? 1.0 : -1.0;
        double expected = 0.0;
        for (size_t e = r.first; e <= r.last; ++e)
          expected += std::remainder(sense * (angleOf(pts[(e + 1) % n] - d.c) - angleOf(pts[e] - d.c)), kTwoPi);
        double exact = sense * (angleOf(to - d.c) - angleOf(from - d.c));
        // The angles of the corners fix the sweep up to whole turns, and the chords tell which
        // turn is meant. With chords adding up to 269.9 degrees and exact at -90, the remainder is
        // 0.1 and the sweep 270, so the bulge has the size tan(67.5 degrees) = 2.414.
        double sw = expected + std::remainder(exact - expected, kTwoPi);
        if (std::fabs(sw) > 1e-12 && std::fabs(sw) < kTwoPi) bulge = std::tan(sense * sw / 4.0);
      }
    }
    if (!out.empty() && dist(out.back().pt(), from) <= 1e-3 * ix.tolLine) {
      // A corner met the previous one: drop the empty run.
      out.back().bulge = bulge;
      // The vertex already written now starts this run, so it has taken this run's bulge.
      continue;
    }
    out.push_back(Vertex(from.x, from.y, bulge));
  }
  if (out.size() > 1 && dist(out.front().pt(), out.back().pt()) == 0.0) out.pop_back();
  dropSpikes(out, ix.tolLine);
  return out;
}

std::vector<Pt> readLoop(const GEOSGeometry* ring) {
  GEOSContextHandle_t h = context().h;
  std::vector<Pt> pts;
  const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(h, ring);
  unsigned size = 0;
  // A closed ring repeats its first point, so a triangle has 4. The repeat is left out below, as
  // restoreLoop closes the loop by modulo.
  if (!seq || !GEOSCoordSeq_getSize_r(h, seq, &size) || size < 4) return pts;
  std::vector<double> buf(size * 2);
  GEOSCoordSeq_copyToBuffer_r(h, seq, buf.data(), 0, 0);
  pts.reserve(size - 1);
  for (unsigned i = 0; i + 1 < size; ++i) pts.emplace_back(buf[2 * i], buf[2 * i + 1]);
  return pts;
}

// The pointers collected are borrowed from g and last as long as it does. Points and lines inside
// a collection are passed over.
void collectPolygons(const GEOSGeometry* g, std::vector<const GEOSGeometry*>& out) {
  GEOSContextHandle_t h = context().h;
  int type = GEOSGeomTypeId_r(h, g);
  if (type == GEOS_POLYGON) {
    if (!GEOSisEmpty_r(h, g)) out.push_back(g);
    return;
  }
  if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
    int n = GEOSGetNumGeometries_r(h, g);
    for (int i = 0; i < n; ++i) collectPolygons(GEOSGetGeometryN_r(h, g, i), out);
  }
}

}  // namespace

Shape restore(const GEOSGeometry* g, const References& refs) {
  GEOSContextHandle_t h = context().h;
  std::vector<const GEOSGeometry*> polys;
  collectPolygons(g, polys);
  std::vector<LoopPolygon> loops(polys.size());
  for (size_t k = 0; k < polys.size(); ++k) {
    loops[k].outer = readLoop(GEOSGetExteriorRing_r(h, polys[k]));
    int nh = GEOSGetNumInteriorRings_r(h, polys[k]);
    for (int i = 0; i < nh; ++i) loops[k].holes.push_back(readLoop(GEOSGetInteriorRingN_r(h, polys[k], i)));
  }
  return restore(loops, refs);
}

// Works on plain loops, so it can also take the output of Arrangement::unionOf, which never was a
// GEOS geometry.
Shape restore(const std::vector<LoopPolygon>& polys, const References& refs) {
  const References::Impl& ix = refs.index();
  // Scaled to the drawing: an extent of 1000 gives 1e-6. Slivers at or below it are dropped, and
  // an outer ring that goes takes its holes with it.
  double areaEps = 1e-12 * refs.extent() * refs.extent();
  Shape out;
  for (const LoopPolygon& lp : polys) {
    Polygon p;
    p.outer = restoreLoop(ix, lp.outer);
    // Two vertices are enough for a ring, since two arcs can close a circle.
    if (p.outer.size() < 2 || std::fabs(signedArea(p.outer)) <= areaEps) continue;
    for (const std::vector<Pt>& hole : lp.holes) {
      Ring hr = restoreLoop(ix, hole);
      if (hr.size() >= 2 && std::fabs(signedArea(hr)) > areaEps) p.holes.push_back(std::move(hr));
    }
    normalize(p);
    if (area(p) <= areaEps) continue;
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace geos_bridge
}  // namespace tarvel_planar
