/*
 * Turns polylines and simple curves into vertices or planar segments in world XY, answers
 * questions on those or changes them, and writes the result back into a polyline. Most work is
 * done on plain arrays, so a polyline is rewritten only once the new outline is complete. Forms
 * that take an object id open the object for the length of the call and mostly hand over to the
 * form that takes the polyline itself. Entities made here for the drawing pass through
 * appendToModelSpace, which takes over the pointer whether it succeeds or fails.
 */
#include "geometry/KwPoly.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "arx/db/AcDbSymbolTable.h"
#include "arx/planar/CurvePaths.h"
#include "arx/planar/Shape.h"
#include "geometry/MovePoly.h"
#include "geometry/detail/PlanarConv.h"

using tarvel_planar::Pt;
using tarvel_planar::Seg;
using tarvel_planar::Vertex;
using tarvel_geometry::point3d;

namespace {

// A new entity into the model space of db (the working database when null);
// its id, or a null id (the entity then deleted).
AcDbObjectId appendToModelSpace(AcDbEntity* ent, AcDbDatabase* db) {
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTableRecord* ms = nullptr;
  // The caller gives up ent at the call: each failing path deletes it, so a caller must neither
  // delete nor use it afterwards.
  if (!db || acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete ent;
    return AcDbObjectId::kNull;
  }
  AcDbObjectId id;
  Acad::ErrorStatus es = ms->appendAcDbEntity(id, ent);
  // Closed before the result is looked at, so the model space does not stay open for write on
  // either path.
  ms->close();
  if (es != Acad::eOk) {
    delete ent;
    return AcDbObjectId::kNull;
  }
  // Once appended, the entity belongs to the database and is closed, not deleted; callers go on
  // with the id.
  ent->close();
  return id;
}

// Each segment gives its start point and its bulge. An open path also needs the end of its last
// segment, while in a closed one that end is the first vertex again: two half arcs make two
// vertices closed, three open.
std::vector<Vertex> pathVertices(const std::vector<Seg>& segs, bool closed) {
  std::vector<Vertex> v;
  for (const Seg& s : segs) v.emplace_back(s.a.x, s.a.y, s.bulge);
  if (!closed && !segs.empty()) v.emplace_back(segs.back().b.x, segs.back().b.y, 0.0);
  return v;
}

// The segments of a polyline in world XY (the closing one for a closed polyline).
std::vector<Seg> segmentsOf(const AcDbPolyline& pl) {
  std::vector<Vertex> v = tarvel_geometry::verticesOf(pl);
  std::vector<Seg> segs;
  size_t n = v.size();
  // Four vertices make four segments when closed and three when open; the modulo leads the closing
  // one back to vertex 0. The bulge on the last vertex of an open polyline is not used. A single
  // vertex has no segment, even with the closed flag set.
  size_t count = n < 2 ? 0 : (pl.closed() ? n : n - 1);
  for (size_t i = 0; i < count; ++i) segs.push_back(Seg(v[i].pt(), v[(i + 1) % n].pt(), v[i].bulge));
  return segs;
}

}  // namespace

// ---------------------------------------------------------------- making and copying

bool KwPoly::CreatePoly(AcDbPolyline& out, const AcGePoint3dArray& pts, const AcGeDoubleArray& bulges, int closed) {
  if (pts.length() < 2 || (bulges.length() != 0 && bulges.length() != pts.length())) return false;
  std::vector<Vertex> v;
  for (int i = 0; i < pts.length(); ++i) v.emplace_back(pts[i].x, pts[i].y, bulges.length() ? bulges[i] : 0.0);
  // A lightweight polyline has one elevation, so the z of the first point stands for all and the
  // other z values are dropped.
  tarvel_geometry::setVertices(out, v, closed != 0, pts[0].z);
  return true;
}

AcDbObjectId KwPoly::CreatePoly(const AcGePoint3dArray& pts, const AcGeDoubleArray& bulges, int closed,
                                AcDbDatabase* db) {
  auto* pl = new AcDbPolyline();
  if (!CreatePoly(*pl, pts, bulges, closed)) {
    // Not yet in a database, so a plain delete is right here; after appendToModelSpace it would
    // not be.
    delete pl;
    return AcDbObjectId::kNull;
  }
  pl->setDatabaseDefaults(db ? db : acdbHostApplicationServices()->workingDatabase());
  return appendToModelSpace(pl, db);
}

namespace {
// Copies by way of tmp, vertex by vertex. The 2D points are in the polyline's own plane, so they
// only keep their place in space together with the normal and elevation set at the end.
void copyGeometry(AcDbPolyline& dst, const AcDbPolyline& src, bool widths) {
  AcDbPolyline tmp;  // src may be dst
  for (unsigned i = 0; i < src.numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0, sw = 0, ew = 0;
    src.getPointAt(i, p);
    src.getBulgeAt(i, b);
    if (widths) src.getWidthsAt(i, sw, ew);
    tmp.addVertexAt(i, p, b, sw, ew);
  }
  // Read before dst is reset, since the reset would also change src when both are the same object.
  bool closed = src.closed();
  double elevation = src.elevation();
  AcGeVector3d normal = src.normal();
  dst.reset(false, 0);
  for (unsigned i = 0; i < tmp.numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0, sw = 0, ew = 0;
    tmp.getPointAt(i, p);
    tmp.getBulgeAt(i, b);
    tmp.getWidthsAt(i, sw, ew);
    dst.addVertexAt(i, p, b, sw, ew);
  }
  dst.setNormal(normal);
  dst.setElevation(elevation);
  dst.setClosed(closed);
}
}  // namespace

bool KwPoly::AssignPoly(AcDbPolyline& dst, const AcDbPolyline& src) {
  copyGeometry(dst, src, true);
  return true;
}

bool KwPoly::CopyPolyNoWidth(const AcDbPolyline& src, AcDbPolyline& dst) {
  copyGeometry(dst, src, false);
  return true;
}

bool KwPoly::AssignPoly(AcDbPolyline& dst, const AcDbObjectId& curveId) {
  AcDbObjectPointer<AcDbCurve> curve(curveId, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return false;
  // A polyline is copied with its widths and plane; the other curves are rebuilt from their path
  // segments, so they come out without widths.
  if (const AcDbPolyline* pl = AcDbPolyline::cast(curve.object())) return AssignPoly(dst, *pl);
  // Checked before curvePath is asked, so that ellipses, splines and other curves are refused here
  // whatever curvePath could make of them.
  if (!AcDbLine::cast(curve.object()) && !AcDbArc::cast(curve.object()) && !AcDbCircle::cast(curve.object()))
    return false;
  tarvel_planar::CurvePath path;
  if (tarvel_planar::curvePath(curve.object(), path) != Acad::eOk) return false;
  tarvel_geometry::setVertices(dst, pathVertices(path.segs, path.closed), path.closed, path.z);
  return true;
}

bool KwPoly::GetPlPtAndBugle(const AcDbPolyline& pl, AcGePoint3dArray& pts, AcGeDoubleArray& bulges) {
  pts.setLogicalLength(0);
  bulges.setLogicalLength(0);
  double z = tarvel_geometry::elevationOf(pl);
  for (const Vertex& v : tarvel_geometry::verticesOf(pl)) {
    pts.append(AcGePoint3d(v.x, v.y, z));
    bulges.append(v.bulge);
  }
  return pts.length() > 0;
}

bool KwPoly::GetPlPtAndBugle(const AcDbObjectId& id, AcGePoint3dArray& pts, AcGeDoubleArray& bulges) {
  AcDbObjectPointer<AcDbPolyline> pl(id, AcDb::kForRead);
  if (pl.openStatus() != Acad::eOk) return false;
  return GetPlPtAndBugle(*pl.object(), pts, bulges);
}

bool KwPoly::ResetPlPtAndBugle(AcDbPolyline& pl, const AcGePoint3dArray& pts, const AcGeDoubleArray& bulges) {
  if (pts.length() != bulges.length()) return false;
  std::vector<Vertex> v;
  for (int i = 0; i < pts.length(); ++i) v.emplace_back(pts[i].x, pts[i].y, bulges[i]);
  // With no points left to take a height from, the polyline keeps its present elevation.
  tarvel_geometry::setVertices(pl, v, pl.closed(), pts.length() ? pts[0].z : pl.elevation());
  return true;
}

// ---------------------------------------------------------------- questions

bool KwPoly::IsPointPoly(const AcDbPolyline& pl, double tol) {
  std::vector<Seg> segs = segmentsOf(pl);
  if (segs.empty()) return true;  // no vertices, or a single one
  // The extents are gathered over all segments first, because every distance below is measured
  // from their common centre.
  tarvel_planar::Box b;
  for (const Seg& s : segs) b.add(s.box());
  Pt c((b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2);
  // The farthest point of each segment from the centre.
  for (const Seg& s : segs) {
    double far = std::max(dist(s.a, c), dist(s.b, c));
    if (s.isArc()) {
      Pt o = s.center();
      // The point of a full circle farthest from c lies on the line from c through the circle's
      // centre o, on the far side of o. It counts only if the arc reaches it, that is if the
      // closest point of the arc is q itself, give or take rounding in proportion to the radius.
      // Otherwise one of the arc's ends is the farthest point.
      Pt away = (o - c).unit();
      if (away.len2() > 0.0) {
        Pt q = o + away * s.radius();
        if (dist(s.closest(q), q) <= 1e-9 * s.radius()) far = std::max(far, dist(q, c));
      } else {
        // The extents are centred on the arc's own centre, so there is no direction to go in and
        // every point of the arc is one radius away.
        far = std::max(far, s.radius());
      }
    }
    if (far > tol) return false;
  }
  return true;
}

int KwPoly::IsClose(const AcDbPolyline& pl) { return pl.closed() ? 1 : 0; }

int KwPoly::IsClose(const AcDbObjectId& id) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return 0;
  // A polyline is answered from its flag and not from its shape: an open one whose last vertex
  // repeats the first gives 0.
  if (const AcDbPolyline* pl = AcDbPolyline::cast(curve.object())) return IsClose(*pl);
  return curve->isClosed() ? 1 : 0;
}

int KwPoly::SetClose(const AcDbObjectId& id, int closed) {
  AcDbObjectPointer<AcDbPolyline> pl(id, AcDb::kForWrite);
  if (pl.openStatus() != Acad::eOk) return 0;
  pl->setClosed(closed != 0);
  return 1;
}

AcGeVector3d KwPoly::GetPolyDirc(const AcDbPolyline& pl) {
  // The sign of the area gives the direction. It is compared with exactly 0, without a tolerance,
  // so even a sliver has a direction.
  double a = tarvel_planar::signedArea(tarvel_geometry::verticesOf(pl));
  if (a > 0.0) return AcGeVector3d(0, 0, 1);
  if (a < 0.0) return AcGeVector3d(0, 0, -1);
  return AcGeVector3d(0, 0, 0);
}

AcGeVector3d KwPoly::GetPolyDirc(const AcDbObjectId& id) {
  AcDbObjectPointer<AcDbPolyline> pl(id, AcDb::kForRead);
  if (pl.openStatus() != Acad::eOk) return AcGeVector3d(0, 0, 0);
  return GetPolyDirc(*pl.object());
}

double KwPoly::GetFarPoint(const AcDbPolyline& pl, const AcGeVector3d& dir, AcGePoint3d* farPt) {
  std::vector<Vertex> v = tarvel_geometry::verticesOf(pl);
  if (v.empty()) return 0.0;
  Pt u = Pt(dir.x, dir.y).unit();
  // Without a direction in XY the x axis is used, so the answer is then the largest x.
  if (u.len2() == 0.0) u = Pt(1, 0);
  Pt best = v[0].pt();
  // The extent is measured from the world origin and can be negative, so the search starts from a
  // real vertex and not from 0. As u has unit length, dir (0, 2) over vertices with y 3 and 7
  // gives 7, not 14.
  double bestVal = best.dot(u);
  auto consider = [&](const Pt& p) {
    double val = p.dot(u);
    // Strictly greater, so among equally far points the first one met is kept.
    if (val > bestVal) {
      bestVal = val;
      best = p;
    }
  };
  for (const Vertex& x : v) consider(x.pt());
  for (const Seg& s : segmentsOf(pl)) {
    if (!s.isArc()) continue;
    // An arc can reach beyond its ends only at the point of its circle that lies farthest along u,
    // and only if that point is on the arc. For the upper half of a circle of radius 5 about the
    // origin and u = (0, 1), this is (0, 5), while both ends give 0.
    Pt q = s.center() + u * s.radius();
    if (dist(s.closest(q), q) <= 1e-9 * s.radius()) consider(q);
  }
  if (farPt) *farPt = point3d(best, tarvel_geometry::elevationOf(pl));
  return bestVal;
}

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

int KwPoly::IntersectWith(const AcDbPolyline& a, const AcDbPolyline& b, AcGePoint3dArray& pts, double tol) {
  using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
  using BBox = bg::model::box<BPoint>;
  std::vector<Seg> sa = segmentsOf(a), sb = segmentsOf(b);
  std::vector<std::pair<BBox, size_t>> boxes;
  for (size_t j = 0; j < sb.size(); ++j) {
    tarvel_planar::Box x = sb[j].box();
    // Growing the boxes of b alone is enough: a point of a within tol of a segment of b lies
    // inside that segment's grown box. Ungrown boxes would lose near misses that intersect counts
    // as touching.
    x.grow(tol);
    boxes.emplace_back(BBox(BPoint(x.minX, x.minY), BPoint(x.maxX, x.maxY)), j);
  }
  bgi::rtree<std::pair<BBox, size_t>, bgi::rstar<16>> tree(boxes.begin(), boxes.end());
  double z = tarvel_geometry::elevationOf(a);
  std::vector<Pt> found;
  std::vector<std::pair<BBox, size_t>> hits;
  for (const Seg& s : sa) {
    tarvel_planar::Box x = s.box();
    hits.clear();
    tree.query(bgi::intersects(BBox(BPoint(x.minX, x.minY), BPoint(x.maxX, x.maxY))), std::back_inserter(hits));
    // The tree gives its hits in no promised order; sorting by segment index makes the points come
    // out in the same order each time, along a first and then along b.
    std::sort(hits.begin(), hits.end(), [](const auto& p, const auto& q) { return p.second < q.second; });
    for (const auto& h : hits) {
      Pt out[2];
      int k = tarvel_planar::intersect(s, sb[h.second], tol, out);
      // A negative kind means no meeting, 1 a single point; the kinds 0 (overlap) and 2 both fill
      // two points.
      int n = k < 0 ? 0 : (k == 1 ? 1 : 2);
      for (int i = 0; i < n; ++i) {
        bool dup = false;
        // A crossing at a vertex is found again by the next segment, so points within tol are
        // merged. The floor of 1e-12 still merges rounding differences when tol is 0. Only points
        // of this call are compared, not those already in pts.
        for (const Pt& f : found) dup = dup || dist(f, out[i]) <= std::max(tol, 1e-12);
        if (!dup) found.push_back(out[i]);
      }
    }
  }
  for (const Pt& f : found) pts.append(point3d(f, z));
  return found.empty() ? 0 : 1;
}

int KwPoly::IntersectWith(const AcDbPolyline& a, const AcDbPolyline& b, double tol) {
  AcGePoint3dArray pts;
  return IntersectWith(a, b, pts, tol);
}

// ---------------------------------------------------------------- changing outlines

int KwPoly::RemoveVertexNotNeed(AcDbPolyline& pl, int mode) { return RemoveVertexNotNeed(pl, AcGeTol(1e-6, 1e-6), mode); }

namespace {

// The needless vertices of an outline, found in the order a scan from the
// first vertex would find them after every removal: a vertex on the next one
// (within tol) goes first, always the first such pair; only when none is left
// does the first vertex that lies strictly between its straight neighbours go.
// A removal changes only what its two neighbours see, so instead of scanning
// again only they are looked at again, lowest position first. Per kind, the
// positions still to look at are those from a cursor on, which moves forward
// once, and the neighbours of removals behind it, in a min-heap.
class NeedlessVertices {
 public:
  // What has to outlive the reset of the polyline: the point with the bulge and widths of the
  // segment that starts there.
  struct V {
    AcGePoint2d p;
    double bulge, sw, ew;
  };

  NeedlessVertices(std::vector<V>& v, bool closed, double tol, int mode)
      : v_(v), tol_(tol), mode_(mode), n_(v.size()), alive_(v.size()), prev_(n_), next_(n_), gone_(n_, 0),
        dup_(n_), line_(n_) {
    // The outline is kept as a linked list over fixed positions, so a removal moves no elements
    // and positions stay in outline order. kNone marks the two ends of an open outline; a closed
    // one links round.
    for (size_t i = 0; i < n_; ++i) {
      prev_[i] = i == 0 ? (closed ? n_ - 1 : kNone) : i - 1;
      next_[i] = i + 1 == n_ ? (closed ? 0 : kNone) : i + 1;
    }
  }

  // Removes them, keeping at least `least` vertices; the number removed.
  int Run(size_t least) {
    // With mode 3, the open outline (0,0), (5,0), (5,0), (10,0) first loses position 1, which lies
    // on position 2. No repeat is left then, and position 2 goes because it lies between positions
    // 0 and 3. Two vertices remain, which is the least, and the loop ends with 2 removed.
    int removed = 0;
    while (alive_ > least) {
      size_t k = kNone;
      // Asked afresh on each round, because a removal of either kind can bring two vertices
      // together, and repeats go first.
      if (mode_ & 1) k = Take(dup_, [this](size_t i) { return OnNext(i); });
      if (k == kNone && (mode_ & 2)) k = Take(line_, [this](size_t i) { return Between(i); });
      if (k == kNone) break;
      Erase(k);
      ++removed;
    }
    std::vector<V> kept;
    kept.reserve(alive_);
    for (size_t i = 0; i < n_; ++i)
      if (!gone_[i]) kept.push_back(v_[i]);
    v_.swap(kept);
    return removed;
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // The positions of one kind still to look at.
  struct Pending {
    explicit Pending(size_t n) : queued(n, 0) {}
    size_t cursor = 0;         // every position from here on
    std::vector<size_t> heap;  // and these, behind the cursor
    std::vector<char> queued;  // in the heap
    void push(size_t k) {
      // Positions from the cursor on will be reached anyway, and queued ones are already waiting,
      // so neither is added. The heap therefore holds only positions below the cursor, which is
      // what lets pop take from it first and still return the lowest.
      if (k == kNone || k >= cursor || queued[k]) return;
      queued[k] = 1;
      heap.push_back(k);
      std::push_heap(heap.begin(), heap.end(), std::greater<size_t>());
    }
    // The lowest position, taken out; kNone when none is left.
    size_t pop(size_t n) {
      if (!heap.empty()) {  // behind the cursor, so lower than it
        size_t k = heap.front();
        std::pop_heap(heap.begin(), heap.end(), std::greater<size_t>());
        heap.pop_back();
        queued[k] = 0;
        return k;
      }
      return cursor < n ? cursor++ : kNone;
    }
  };

  static bool Straight(double b) { return std::fabs(b) <= tarvel_planar::kStraightBulge; }

  bool OnNext(size_t i) const {
    size_t j = next_[i];
    return j != kNone && v_[i].p.distanceTo(v_[j].p) <= tol_;
  }

  bool Between(size_t k) const {
    size_t a = prev_[k], b = next_[k];
    if (a == kNone || b == kNone) return false;  // an end of an open outline
    // A bulge belongs to the segment that starts at its vertex, so those of a and k describe the
    // two segments that meet at k; that of b belongs to the segment after them.
    if (!Straight(v_[a].bulge) || !Straight(v_[k].bulge)) return false;
    Pt pa(v_[a].p.x, v_[a].p.y), m(v_[k].p.x, v_[k].p.y), pb(v_[b].p.x, v_[b].p.y);
    Pt d = pb - pa;
    double len = d.len();
    // The neighbours coincide, as at the tip of a spike that runs out and straight back. There is
    // no line to measure from, and the divisions below would be by zero.
    if (len == 0.0) return false;
    double off = std::fabs(d.cross(m - pa)) / len;
    // The place of the vertex as a fraction of the way from a to b. Between (0,0) and (10,0), the
    // point (4,0) gives 40 / 100 = 0.4 and goes; (12,0) gives 1.2 and stays, since the outline
    // turns back there.
    double along = (m - pa).dot(d) / (len * len);
    return off <= tol_ && along > 0.0 && along < 1.0;
  }

  // The lowest pending position that passes the test, or kNone; the pending
  // positions below it that fail are looked at no more (until a neighbour of
  // theirs goes).
  template <class Test>
  size_t Take(Pending& pending, Test test) {
    // Erased positions are not taken out of the pending lists, so they can still turn up here and
    // are passed over.
    for (size_t k = pending.pop(n_); k != kNone; k = pending.pop(n_))
      if (!gone_[k] && test(k)) return k;
    return kNone;
  }

  void Erase(size_t k) {
    size_t a = prev_[k], b = next_[k];
    gone_[k] = 1;
    --alive_;
    if (a != kNone) next_[a] = b;
    if (b != kNone) prev_[b] = a;
    // The neighbours now meet: a may lie on b, and either may now lie between
    // its new neighbours (or have become an end).
    dup_.push(a);
    // Between depends on both neighbours, so a and b are both looked at again; OnNext depends only
    // on the next vertex, which has changed for a but not for b.
    line_.push(a);
    line_.push(b);
  }

  std::vector<V>& v_;
  double tol_;
  int mode_;
  // Must stay declared ahead of the vectors and Pending members below: members are initialised in
  // order of declaration, and theirs read n_.
  size_t n_, alive_;
  std::vector<size_t> prev_, next_;
  std::vector<char> gone_;
  Pending dup_, line_;
};

}  // namespace

int KwPoly::RemoveVertexNotNeed(AcDbPolyline& pl, const AcGeTol& tolerance, int mode) {
  using V = NeedlessVertices::V;
  std::vector<V> v;
  v.reserve(pl.numVerts());
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    V x{};
    pl.getPointAt(i, x.p);
    pl.getBulgeAt(i, x.bulge);
    pl.getWidthsAt(i, x.sw, x.ew);
    v.push_back(x);
  }
  const bool closed = pl.closed();
  const size_t least = closed ? 3 : 2;
  int removed = NeedlessVertices(v, closed, tolerance.equalPoint(), mode).Run(least);
  // Run has only worked on the copy, so with nothing removed the polyline is left untouched.
  if (removed == 0) return 0;
  // Saved across the reset, as the points are written back in the polyline's own plane.
  double elevation = pl.elevation();
  AcGeVector3d normal = pl.normal();
  pl.reset(false, 0);
  for (unsigned i = 0; i < v.size(); ++i) pl.addVertexAt(i, v[i].p, v[i].bulge, v[i].sw, v[i].ew);
  pl.setNormal(normal);
  pl.setElevation(elevation);
  pl.setClosed(closed);
  return removed;
}

int KwPoly::MoveSimplePoly_Spec(const AcDbPolyline& src, double dist, AcDbPolyline& out) {
  return CMovePoly::MovePolyClosed(src, dist, out, 1, 0.087, 1e-9);
}

int KwPoly::GenByBorderMove(const CGeBorder& border, double leftDist, double rightDist, AcDbPolyline& out) {
  // Only the sum must be positive, so one distance may be negative: the border (0,0) to (10,0)
  // with left 5 and right -2 gives the band from y = 2 to y = 5. Written as a negation, the test
  // also turns away a sum that is not a number.
  if (border.IsNull() || !(leftDist + rightDist > 0.0)) return 0;
  Seg s = border.seg();
  tarvel_planar::Ring ring;
  if (!s.isArc()) {
    Pt n = (s.b - s.a).unit().perp();
    // Along the right side with the border, then back along the left side.
    for (Pt p : {s.a - n * rightDist, s.b - n * rightDist, s.b + n * leftDist, s.a + n * leftDist})
      ring.push_back(Vertex(p.x, p.y, 0.0));
  } else {
    Pt c = s.center();
    double r = s.radius();
    double sense = s.bulge > 0.0 ? 1.0 : -1.0;
    // Moving left goes towards the centre of a counter-clockwise arc.
    auto moved = [&](double left, Pt& a, Pt& b) {
      // For a counter-clockwise arc of radius 10 with left 3 and right 2, the left side gets
      // radius 7 and the right side, passed as -2, radius 12. For a clockwise arc they are 13 and
      // 8.
      double rr = r - sense * left;
      if (rr <= 0.0) {
        a = b = c;
        return false;
      }
      // Scaling about the centre keeps the included angle, so the moved arc can use the bulge of
      // the border unchanged.
      a = c + (s.a - c) * (rr / r);
      b = c + (s.b - c) * (rr / r);
      return true;
    };
    Pt la, lb, ra, rb;
    bool leftArc = moved(leftDist, la, lb);
    bool rightArc = moved(-rightDist, ra, rb);
    ring.push_back(Vertex(ra.x, ra.y, rightArc ? s.bulge : 0.0));
    ring.push_back(Vertex(rb.x, rb.y, 0.0));
    // The left side is run backwards, from lb to la, so its bulge changes sign.
    ring.push_back(Vertex(lb.x, lb.y, leftArc ? -s.bulge : 0.0));
    // A side that shrank to the centre has both its points there, so only one of them is kept:
    // here la is left out, below the first vertex, ra.
    if (leftArc) ring.push_back(Vertex(la.x, la.y, 0.0));
    if (!rightArc) ring.erase(ring.begin());
  }
  tarvel_planar::dropShortSegments(ring, 1e-12);
  // If both sides shrink to the centre, as with radius 10, left 15 and right -12 on a
  // counter-clockwise arc, the two vertices left coincide and no band remains.
  if (ring.size() < 2 || tarvel_planar::signedArea(ring) == 0.0) return 0;
  if (tarvel_planar::signedArea(ring) < 0.0) tarvel_planar::reverse(ring);
  tarvel_geometry::setVertices(out, ring, true, border.GetPointBegin().z);
  return 1;
}

// ---------------------------------------------------------------- new temporary entities

int KwPoly::JoinCurve(const AcDbObjectIdArray& curves, AcDbObjectIdArray& chains, double tol) {
  std::vector<tarvel_planar::CurvePath> paths;
  // Runs in step with paths: a skipped curve is added to neither, so one member index of a chain
  // finds both the path and its layer.
  std::vector<AcDbObjectId> layers;
  AcDbDatabase* db = nullptr;
  for (int i = 0; i < curves.length(); ++i) {
    AcDbObjectPointer<AcDbCurve> curve(curves[i], AcDb::kForRead);
    if (curve.openStatus() != Acad::eOk) continue;
    if (AcDbEllipse::cast(curve.object())) continue;  // no exact polyline for it
    tarvel_planar::CurvePath p;
    if (tarvel_planar::curvePath(curve.object(), p) != Acad::eOk) continue;
    if (!db) db = curve->database();
    layers.push_back(curve->layerId());
    paths.push_back(std::move(p));
  }
  int made = 0;
  for (const tarvel_planar::Chain& c : tarvel_planar::chainPaths(paths, tol)) {
    auto* pl = new AcDbPolyline();
    // The first listed member of the chain decides the elevation and layer of the whole polyline.
    const tarvel_planar::CurvePath& first = paths[c.members.front()];
    tarvel_geometry::setVertices(*pl, pathVertices(c.segs, c.closedPath), c.closedPath, first.z);
    pl->setDatabaseDefaults(db);
    pl->setLayer(layers[c.members.front()]);
    AcDbObjectId id = appendToModelSpace(pl, db);
    // appendToModelSpace has already deleted the polyline, so the chain is just left out of the
    // ids and the count.
    if (id.isNull()) continue;
    chains.append(id);
    ++made;
  }
  return made;
}

bool KwPoly::CreateCirclePl(const AcDbCircle& circle, AcDbPolyline& out) {
  tarvel_planar::CurvePath p;
  if (tarvel_planar::curvePath(&circle, p) != Acad::eOk) return false;
  tarvel_geometry::setVertices(out, pathVertices(p.segs, true), true, p.z);
  return true;
}

AcDbObjectId KwPoly::CreateCirclePl(const AcDbObjectId& circleId) {
  // Opened for write from the start, since the circle is erased at the end.
  AcDbObjectPointer<AcDbCircle> circle(circleId, AcDb::kForWrite);
  if (circle.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  auto* pl = new AcDbPolyline();
  if (!CreateCirclePl(*circle.object(), *pl)) {
    delete pl;
    return AcDbObjectId::kNull;
  }
  pl->setPropertiesFrom(circle.object());
  AcDbDatabase* db = circle->database();
  AcDbObjectId id = appendToModelSpace(pl, db);
  // Erased last, and only when its replacement is in the drawing, so a failure leaves the circle
  // in place.
  if (!id.isNull()) circle->erase();
  return id;
}
