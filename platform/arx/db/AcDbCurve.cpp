/*
 * Answers the geometric queries of a curve from a list of pieces, lines and conic arcs in order of
 * parameter, which the virtual getPieces supplies. Each query builds the list afresh, so nothing
 * is cached between calls. Parameter queries go through locateParam to a piece and a position on
 * it, point queries through closestOnPieces, and distances add up piece lengths. Intersection
 * filters pairs of pieces by their boxes, intersects the remaining pairs and merges points that
 * coincide. Operations that depend on the kind of curve, such as offsetting or reversing, answer
 * eNotApplicable here and are left to derived classes.
 */
#include "arx/db/AcDbCurve.h"

#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <cmath>
#include <limits>
#include <vector>

#include "arx/db/detail/CurveGeom.h"
#include "arx/db/detail/GeConv.h"
#include "arx/planar/CellGrid.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbCurve, AcDbEntity)

using tarvel_db::Hit;
using tarvel_db::Piece;
using tarvel_db::V3;

namespace {
// Slack for rounding in curve parameters. getParamAtDist uses it for distances too.
constexpr double kParamTol = 1e-9;

// Which piece holds the curve parameter, and the piece's own parameter there.
bool locate(const std::vector<Piece>& pieces, double param, size_t& index, double& w) {
  if (pieces.empty()) return false;
  double start = pieces.front().param0, end = pieces.back().curveParamEnd();
  if (param < start - kParamTol || param > end + kParamTol) return false;
  // A parameter that overshoots an end by no more than the tolerance is moved onto that end, so
  // later steps see values within the range only.
  param = std::clamp(param, start, end);
  for (size_t i = 0; i < pieces.size(); ++i) {
    // With pieces ending at 1, 2 and 3, parameter 1 goes to the second piece. Parameter 3 is below
    // no piece's end, so the test for the last index is what catches it.
    const Piece& p = pieces[i];
    // A parameter at a joint belongs to the piece that starts there.
    if (param < p.curveParamEnd() || i + 1 == pieces.size()) {
      index = i;
      // A piece with paramPerUnit 0 covers no stretch of parameter, so there is nothing to convert
      // and its start stands for the whole piece.
      w = p.paramPerUnit != 0 ? std::clamp(p.pieceParam(param), p.uMin(), p.uMax()) : p.uMin();
      return true;
    }
  }
  return false;
}

// Wraps a parameter of a periodic curve into its range.
double wrap(const std::vector<Piece>& pieces, double param) {
  double start = pieces.front().param0, end = pieces.back().curveParamEnd();
  // Both ends are returned as they are, so the end parameter stays the end and does not turn into
  // the start. The list must not be empty.
  if (param >= start && param <= end) return param;
  double period = end - start;
  if (period <= 0) return param;
  // fmod keeps the sign of its first argument, hence the correction below. Over 0 to 2*pi, -pi/2
  // leaves -pi/2 and becomes 3*pi/2.
  double r = std::fmod(param - start, period);
  if (r < 0) r += period;
  return start + r;
}

// The piece holding a curve parameter (wrapped first on a periodic curve) and
// the position on it: eDegenerateGeometry without pieces, eInvalidInput for a
// parameter off the curve.
Acad::ErrorStatus locateParam(const std::vector<Piece>& pieces, bool periodic, double param, size_t& index,
                              double& w) {
  if (pieces.empty()) return Acad::eDegenerateGeometry;
  if (periodic) param = wrap(pieces, param);
  return locate(pieces, param, index, w) ? Acad::eOk : Acad::eInvalidInput;
}

double totalLength(const std::vector<Piece>& pieces) {
  double s = 0;
  for (const Piece& p : pieces) s += p.length();
  return s;
}

// Closest point over the pieces; extension of the first and last piece outward when asked.
bool closestOnPieces(const std::vector<Piece>& pieces, const V3& p, bool extend, size_t& index, double& w,
                     double& dist) {
  if (pieces.empty()) return false;
  dist = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < pieces.size(); ++i) {
    double d = 0;
    // Inner pieces are never extended, since their ends are joints with their neighbours.
    bool ext = extend && (pieces.size() == 1 || i == 0 || i + 1 == pieces.size());
    double wi = pieces[i].closest(p, ext, &d);
    if (ext && pieces.size() > 1 && pieces[i].kind == Piece::kLine) {
      // Only outward: the first piece backwards, the last forwards.
      if (i == 0 && wi > 1) wi = pieces[i].closest(p, false, &d);
      // Position 0 is the start of a line and 1 its end. A last line answering below 0 would run
      // back past its joint, so it is measured again without extension.
      if (i + 1 == pieces.size() && wi < 0) wi = pieces[i].closest(p, false, &d);
    }
    // The strict comparison lets the earlier piece win a tie. A point on a joint is thus reported
    // at the end of the piece before it, and the closing point of a closed curve at its start.
    if (d < dist) {
      dist = d;
      index = i;
      w = wi;
    }
  }
  return true;
}

// The plane of a set of pieces: its normal and a point, or linear/non-planar.
AcDb::Planarity planeOf(const std::vector<Piece>& pieces, V3& origin, V3& normal) {
  std::vector<V3> pts;
  for (const Piece& p : pieces) {
    if (p.kind == Piece::kConic) {
      origin = p.c;
      normal = p.normal().unit();
      // Make the normal of every conic agree (reversed arcs have flipped frames).
      break;
    }
  }
  // The normal doubles as the "not found yet" flag, so callers must pass it in as zero. Without a
  // conic, the plane comes from the end points of the lines: the first point that differs from the
  // origin gives a direction, and the first one off that direction gives the normal.
  if (normal.len2() == 0) {
    for (const Piece& p : pieces) {
      pts.push_back(p.a);
      pts.push_back(p.b);
    }
    if (pts.empty()) return AcDb::kNonPlanar;
    origin = pts.front();
    V3 dir;
    for (const V3& q : pts)
      if ((q - origin).len() > 1e-12) {
        dir = (q - origin).unit();
        break;
      }
    if (dir.len2() == 0) return AcDb::kLinear;
    for (const V3& q : pts) {
      V3 n = dir.cross(q - origin);
      // The cross product's length is the point's distance from the line. The limit grows with the
      // distance from the origin: a point 1000 units away must be more than 1e-6 off the line to
      // count.
      if (n.len() > 1e-9 * std::max(1.0, (q - origin).len())) {
        normal = n.unit();
        break;
      }
    }
    if (normal.len2() == 0) {
      normal = tarvel_db::Ocs(dir).ex;  // any normal of the line
      return AcDb::kLinear;
    }
  }
  // The plane came from the first pieces that could define one, so every piece is now checked
  // against it.
  for (const Piece& p : pieces) {
    V3 ends[2] = {p.point(p.uMin()), p.point(p.uMax())};
    for (const V3& q : ends)
      if (std::fabs((q - origin).dot(normal)) > kAcDbOnCurveTol) return AcDb::kNonPlanar;
    // The ends of an arc can lie in the plane while the arc bulges out of it, so its normal must
    // be parallel too. Either sense will do, as only the cross product is tested.
    if (p.kind == Piece::kConic && p.normal().cross(normal).len() > 1e-9) return AcDb::kNonPlanar;
  }
  return AcDb::kPlanar;
}

// Twice the signed area swept by a piece about the origin of 2D plane coordinates.
double sweptArea2(const Piece& p, const V3& origin, const V3& e1, const V3& e2) {
  auto to2 = [&](const V3& q) { return tarvel_db::P2((q - origin).dot(e1), (q - origin).dot(e2)); };
  if (p.kind == Piece::kLine) return to2(p.a).cross(to2(p.b));
  tarvel_db::P2 C = to2(p.c);
  tarvel_db::P2 a(p.u.dot(e1) * p.ru, p.u.dot(e2) * p.ru), b(p.v.dot(e1) * p.rv, p.v.dot(e2) * p.rv);
  // The integral of P x P' for P = C + a*cos(t) + b*sin(t). For a full circle of radius r the sine
  // and cosine differences vanish and a x b = r*r, which leaves 2*pi*r*r, twice the area. An arc
  // run the other way gives the opposite sign.
  return a.cross(b) * (p.t1 - p.t0) + C.cross(a) * (std::cos(p.t1) - std::cos(p.t0)) +
         C.cross(b) * (std::sin(p.t1) - std::sin(p.t0));
}

// Marks the pieces that intersection may prolong. A single piece is extended at both ends, which
// for an arc means its full circle. In a chain only the outer ends of a first or last line are
// extended. A closed curve has no free end and stays as it is.
void setExtension(std::vector<Piece>& pieces, bool extend, bool closed) {
  if (!extend || pieces.empty() || closed) return;
  if (pieces.size() == 1) {
    pieces[0].extendStart = pieces[0].extendEnd = true;
    return;
  }
  if (pieces.front().kind == Piece::kLine) pieces.front().extendStart = true;
  if (pieces.back().kind == Piece::kLine) pieces.back().extendEnd = true;
}

// Bounding boxes for the pair filter.
struct Box {
  V3 lo, hi;
  // The boxes touch when their gap on every axis is at most tol.
  bool touches(const Box& o, double tol) const {
    return lo.x <= o.hi.x + tol && o.lo.x <= hi.x + tol && lo.y <= o.hi.y + tol && o.lo.y <= hi.y + tol &&
           lo.z <= o.hi.z + tol && o.lo.z <= hi.z + tol;
  }
};

bool extended(const Piece& p) { return p.extendStart || p.extendEnd; }

// The pairs of pieces (i of a, j of b) that may meet, in the order i, then j:
// every pair with an extended piece, and the pairs whose boxes touch within
// tol, found through an R-tree of the longer list's boxes.
std::vector<std::pair<size_t, size_t>> candidatePairs(const std::vector<Piece>& a, const std::vector<Piece>& b,
                                                      double tol) {
  namespace bg = boost::geometry;
  namespace bgi = boost::geometry::index;
  typedef bg::model::point<double, 3, bg::cs::cartesian> BPoint;
  typedef bg::model::box<BPoint> BBox;
  std::vector<Box> ba(a.size()), bb(b.size());
  for (size_t i = 0; i < a.size(); ++i) a[i].bounds(ba[i].lo, ba[i].hi);
  for (size_t j = 0; j < b.size(); ++j) b[j].bounds(bb[j].lo, bb[j].hi);
  std::vector<std::pair<size_t, size_t>> pairs;
  // An extended piece reaches beyond its box, so a box test could lose real crossings. Such pieces
  // are paired with everything, each pair being listed once: through the piece of a if that is
  // extended, otherwise through this list.
  std::vector<size_t> extB;
  for (size_t j = 0; j < b.size(); ++j)
    if (extended(b[j])) extB.push_back(j);
  for (size_t i = 0; i < a.size(); ++i) {
    if (extended(a[i])) {
      for (size_t j = 0; j < b.size(); ++j) pairs.emplace_back(i, j);
    } else {
      for (size_t j : extB) pairs.emplace_back(i, j);
    }
  }
  // The tree finds a few more than touch (its boxes are grown a little
  // beyond tol); the exact test decides.
  const bool treeOverB = b.size() >= a.size();
  // The longer list goes into the tree and the shorter one does the asking. With 1000 pieces in a
  // and 3 in b, this makes 3 queries against a tree of 1000.
  const std::vector<Box>& indexed = treeOverB ? bb : ba;
  const std::vector<Box>& probes = treeOverB ? ba : bb;
  // The extra margin is relative to the coordinates, so rounding far from the origin cannot make
  // the tree miss a pair that the exact test would accept.
  auto grown = [](const Box& x, double d) {
    V3 g(d + 1e-9 * (std::fabs(x.lo.x) + std::fabs(x.hi.x)), d + 1e-9 * (std::fabs(x.lo.y) + std::fabs(x.hi.y)),
         d + 1e-9 * (std::fabs(x.lo.z) + std::fabs(x.hi.z)));
    return BBox(BPoint(x.lo.x - g.x, x.lo.y - g.y, x.lo.z - g.z), BPoint(x.hi.x + g.x, x.hi.y + g.y, x.hi.z + g.z));
  };
  std::vector<std::pair<BBox, size_t>> entries;
  entries.reserve(indexed.size());
  for (size_t k = 0; k < indexed.size(); ++k) entries.emplace_back(grown(indexed[k], tol), k);
  bgi::rtree<std::pair<BBox, size_t>, bgi::rstar<16>> tree(entries.begin(), entries.end());
  std::vector<std::pair<BBox, size_t>> near;
  for (size_t k = 0; k < probes.size(); ++k) {
    near.clear();
    tree.query(bgi::intersects(grown(probes[k], 0.0)), std::back_inserter(near));
    for (const auto& e : near) {
      // The roles of k and the tree entry swap with the list that was indexed. The pair itself is
      // always (piece of a, piece of b).
      size_t i = treeOverB ? k : e.second, j = treeOverB ? e.second : k;
      if (extended(a[i]) || extended(b[j])) continue;  // listed above
      if (ba[i].touches(bb[j], tol)) pairs.emplace_back(i, j);
    }
  }
  // The tree returns its hits in no set order, and probing with b would group them by j. Sorting
  // restores the promised order.
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

// Sorts the found points by their parameter on the first curve and drops
// those within tol of a point kept before them. The kept points sit in a grid
// of cells 2·tol wide, so a point is compared only with those of its own and
// the neighbouring cells (any point within tol of it lies there).
void keepDistinct(std::vector<std::pair<double, V3>>& found, double tol) {
  std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  // A cell must have a positive width, so a zero tolerance falls back to 1. The grid sorts by x
  // and y only, while the test below measures the distance in space, so points above one another
  // share a cell yet both stay.
  tarvel_planar::CellGrid<V3> kept(2.0 * tol > 0.0 ? 2.0 * tol : 1.0);
  std::vector<std::pair<double, V3>> unique;
  for (const auto& f : found) {
    const V3& p = f.second;
    // Only kept points count. Of three points in a row at 0, 0.8 and 1.6 times tol, the second is
    // dropped and the third stays, being 1.6 tol from the first.
    if (kept.find(p.x, p.y, [&](const V3& q) { return (q - p).len() <= tol; })) continue;
    kept.insert(p.x, p.y, p);
    unique.push_back(f);
  }
  found.swap(unique);
}

void intersectPieces(const std::vector<Piece>& a, const std::vector<Piece>& b, double tol,
                     std::vector<std::pair<double, V3>>& found) {
  std::vector<Hit> hits;
  for (const auto& [i, j] : candidatePairs(a, b, tol)) {
    hits.clear();
    tarvel_db::intersect(a[i], b[j], tol, hits);
    // Each hit carries its position on the piece of a, which becomes a parameter of the whole
    // first curve so that hits from different pieces can be sorted together.
    for (const Hit& h : hits) found.emplace_back(a[i].curveParam(h.wa), h.p);
  }
  // A crossing at a joint can be found on both pieces that meet there. This leaves one point, at
  // the lower parameter.
  keepDistinct(found, tol);
}
}  // namespace

AcDbCurve::~AcDbCurve() = default;

// A class that does not override this has no geometry: most queries then answer
// eDegenerateGeometry, getGeomExtents answers eInvalidExtents, and intersectWith finds no points
// but succeeds.
void AcDbCurve::getPieces(std::vector<Piece>& pieces) const { pieces.clear(); }

bool AcDbCurve::isClosed() const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  if (pieces.empty()) return false;
  V3 s = pieces.front().point(pieces.front().uMin()), e = pieces.back().point(pieces.back().uMax());
  // The length test keeps a curve shrunk to a point from counting as closed just because its ends
  // coincide.
  return (s - e).len() <= kAcDbOnCurveTol && totalLength(pieces) > kAcDbOnCurveTol;
}

// Overriding this with true changes two things here: parameters outside the range are wrapped
// instead of refused, and getSplitCurves needs at least one cut.
bool AcDbCurve::isPeriodic() const { return false; }

Acad::ErrorStatus AcDbCurve::getPlane(AcGePlane& plane, AcDb::Planarity& type) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  if (pieces.empty()) return Acad::eDegenerateGeometry;
  V3 origin, normal;
  // The type is written even when the curve turns out not to be planar. The plane is set only on
  // success.
  type = planeOf(pieces, origin, normal);
  if (type == AcDb::kNonPlanar) return Acad::eNonCoplanarGeometry;
  plane.set(tarvel_db::toPoint(origin), tarvel_db::toVector(normal));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getStartParam(double& param) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  if (pieces.empty()) return Acad::eDegenerateGeometry;
  param = pieces.front().param0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getEndParam(double& param) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  if (pieces.empty()) return Acad::eDegenerateGeometry;
  param = pieces.back().curveParamEnd();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  if (pieces.empty()) return Acad::eDegenerateGeometry;
  point = tarvel_db::toPoint(pieces.front().point(pieces.front().uMin()));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  if (pieces.empty()) return Acad::eDegenerateGeometry;
  point = tarvel_db::toPoint(pieces.back().point(pieces.back().uMax()));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getPointAtParam(double param, AcGePoint3d& point) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  size_t i;
  double w;
  if (Acad::ErrorStatus es = locateParam(pieces, isPeriodic(), param, i, w); es != Acad::eOk) return es;
  point = tarvel_db::toPoint(pieces[i].point(w));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  size_t i = 0;
  double w = 0, dist = 0;
  if (!closestOnPieces(pieces, tarvel_db::toV3(point), false, i, w, dist)) return Acad::eDegenerateGeometry;
  if (dist > kAcDbOnCurveTol) return Acad::eInvalidInput;
  // Where a curve crosses itself, this is the parameter of the earliest of the equally near
  // pieces.
  param = pieces[i].paramPerUnit != 0 ? pieces[i].curveParam(w) : pieces[i].param0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getDistAtParam(double param, double& dist) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  size_t i;
  double w;
  if (Acad::ErrorStatus es = locateParam(pieces, isPeriodic(), param, i, w); es != Acad::eOk) return es;
  double d = 0;
  // Whole pieces before the one found, then the part of that piece up to w. On straight segments
  // of 3 and 4 with parameters 0 to 2, parameter 1.5 gives 3 + 2 = 5.
  for (size_t k = 0; k < i; ++k) d += pieces[k].length();
  dist = d + pieces[i].lengthTo(w);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getParamAtDist(double dist, double& param) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  if (pieces.empty()) return Acad::eDegenerateGeometry;
  double total = totalLength(pieces);
  // The negated comparison also refuses NaN. The slack at the far end grows with the length, as
  // the rounding in the summed lengths does.
  if (!(dist >= -kParamTol) || dist > total + kParamTol * std::max(1.0, total)) return Acad::eInvalidInput;
  dist = std::clamp(dist, 0.0, total);
  double acc = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    double len = pieces[i].length();
    // The last piece takes whatever remains, so rounding in the sum cannot leave a distance
    // without a piece. With segments of 3 and 4, distance 5 lies 2 into the second.
    if (dist <= acc + len || i + 1 == pieces.size()) {
      const Piece& p = pieces[i];
      param = p.paramPerUnit != 0 ? p.curveParam(p.atLength(dist - acc)) : p.param0;
      return Acad::eOk;
    }
    acc += len;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  double param = 0;
  Acad::ErrorStatus es = getParamAtPoint(point, param);
  if (es != Acad::eOk) return es;
  return getDistAtParam(param, dist);
}

Acad::ErrorStatus AcDbCurve::getPointAtDist(double dist, AcGePoint3d& point) const {
  double param = 0;
  Acad::ErrorStatus es = getParamAtDist(dist, param);
  if (es != Acad::eOk) return es;
  return getPointAtParam(param, point);
}

Acad::ErrorStatus AcDbCurve::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  size_t i;
  double w;
  if (Acad::ErrorStatus es = locateParam(pieces, isPeriodic(), param, i, w); es != Acad::eOk) return es;
  if (pieces[i].paramPerUnit == 0) return Acad::eDegenerateGeometry;
  // Chain rule: the piece differentiates by its own position, and paramPerUnit is the change of
  // curve parameter per unit of it. A line of length 10 with parameters 0 to 10 gives a vector of
  // length 10 / 10 = 1. At a joint the answer is the tangent of the piece that starts there.
  firstDeriv = tarvel_db::toVector(pieces[i].deriv(w) / pieces[i].paramPerUnit);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  double param = 0;
  Acad::ErrorStatus es = getParamAtPoint(point, param);
  if (es != Acad::eOk) return es;
  return getFirstDeriv(param, firstDeriv);
}

Acad::ErrorStatus AcDbCurve::getSecondDeriv(double param, AcGeVector3d& secDeriv) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  size_t i;
  double w;
  if (Acad::ErrorStatus es = locateParam(pieces, isPeriodic(), param, i, w); es != Acad::eOk) return es;
  double k = pieces[i].paramPerUnit;
  if (k == 0) return Acad::eDegenerateGeometry;
  // The parameter is linear in the piece's position, so the second derivative needs just the
  // square of the same factor.
  secDeriv = tarvel_db::toVector(pieces[i].deriv2(w) / (k * k));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const {
  double param = 0;
  Acad::ErrorStatus es = getParamAtPoint(point, param);
  if (es != Acad::eOk) return es;
  return getSecondDeriv(param, secDeriv);
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                               bool extend) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  size_t i = 0;
  double w = 0, dist = 0;
  // A closed curve ignores the request to extend. Nearness is not limited by a tolerance, so this
  // fails only for a curve without pieces.
  if (!closestOnPieces(pieces, tarvel_db::toV3(givenPoint), extend && !isClosed(), i, w, dist))
    return Acad::eDegenerateGeometry;
  pointOnCurve = tarvel_db::toPoint(pieces[i].point(w));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                               AcGePoint3d& pointOnCurve, bool extend) const {
  V3 dir = tarvel_db::toV3(direction).unit();
  if (dir.len2() == 0) return Acad::eInvalidInput;
  std::vector<Piece> pieces;
  getPieces(pieces);
  if (pieces.empty()) return Acad::eDegenerateGeometry;
  V3 origin, normal;
  AcDb::Planarity pl = planeOf(pieces, origin, normal);
  V3 p = tarvel_db::toV3(givenPoint);
  // The direction may point either way along the normal. Linear curves are left out because their
  // normal is an arbitrary choice.
  if (pl == AcDb::kPlanar && dir.cross(normal).len() <= 1e-9) {
    // Along the normal: the nearest point to the point's foot in the curve's plane.
    V3 foot = p - normal * (p - origin).dot(normal);
    return getClosestPointTo(tarvel_db::toPoint(foot), pointOnCurve, extend);
  }
  if (pieces.size() == 1 && pieces[0].kind == Piece::kLine) {
    // A line: nearest in the projection normal to the direction.
    const Piece& L = pieces[0];
    // Removes the part along the direction. For a line from (0,0,0) to (10,0,10), direction z and
    // point (4,3,0), s is 40/100 = 0.4 and the answer is (4,0,4), on the line itself.
    auto proj = [&](const V3& q) { return q - dir * q.dot(dir); };
    V3 a = proj(L.a), d = proj(L.b) - a, q = proj(p);
    double len2 = d.len2();
    // A line parallel to the direction projects to a single point, so no position is nearer than
    // another and its start is taken.
    double s = len2 > 0 ? (q - a).dot(d) / len2 : 0.0;
    if (!extend) s = std::clamp(s, 0.0, 1.0);
    pointOnCurve = tarvel_db::toPoint(L.point(s));
    return Acad::eOk;
  }
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbCurve::getArea(double& area) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  if (pieces.empty()) return Acad::eDegenerateGeometry;
  V3 origin, normal;
  AcDb::Planarity pl = planeOf(pieces, origin, normal);
  if (pl == AcDb::kLinear) {
    area = 0.0;
    return Acad::eOk;
  }
  if (pl == AcDb::kNonPlanar) return Acad::eNonCoplanarGeometry;
  tarvel_db::Ocs frame(normal);
  double twice = 0;
  for (const Piece& p : pieces) twice += sweptArea2(p, origin, frame.ex, frame.ey);
  // The closing chord.
  Piece chord = Piece::line(pieces.back().point(pieces.back().uMax()), pieces.front().point(pieces.front().uMin()), 0, 1);
  // On a closed curve the chord has practically no length and adds nothing. For half a unit circle
  // the arc gives pi and the chord, which runs through the centre, 0, so the area is pi/2.
  twice += sweptArea2(chord, origin, frame.ex, frame.ey);
  // The sign shows only the direction of travel. Loops run in opposite senses cancel, so a
  // symmetrical figure of eight gives 0.
  area = std::fabs(twice) / 2.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  if (pieces.empty()) return Acad::eDegenerateGeometry;
  double start = pieces.front().param0, end = pieces.back().curveParamEnd();
  bool periodic = isPeriodic();
  std::vector<double> cuts;
  for (double p : params) {
    if (periodic) p = wrap(pieces, p);
    // Cuts at the ends of an open curve would make empty spans and are dropped. On a periodic
    // curve the start is an ordinary point, so a cut there counts.
    if (p > start + kParamTol && p < end - kParamTol) cuts.push_back(p);
    else if (periodic && std::fabs(p - start) <= kParamTol) cuts.push_back(start);
  }
  std::sort(cuts.begin(), cuts.end());
  // Needs the sorted order, since only neighbours are compared. Without it, two nearly equal
  // parameters would ask subCurve for a span of almost no length.
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return std::fabs(a - b) <= kParamTol; }),
             cuts.end());
  std::vector<std::pair<double, double>> spans;
  if (periodic) {
    // Without a cut there is no place to open a periodic curve. An open curve without cuts instead
    // yields one span covering all of it.
    if (cuts.empty()) return Acad::eInvalidInput;
    double period = end - start;
    for (size_t i = 0; i < cuts.size(); ++i) {
      // The last span runs on over the seam to the first cut. Cuts at pi/2 and pi on a circle give
      // (pi/2, pi) and (pi, 5*pi/2), so subCurve must accept an end beyond the curve's own range.
      double a = cuts[i], b = i + 1 < cuts.size() ? cuts[i + 1] : cuts[0] + period;
      if (cuts.size() == 1) b = a + period;
      spans.emplace_back(a, b);
    }
  } else {
    double a = start;
    for (double c : cuts) {
      spans.emplace_back(a, c);
      a = c;
    }
    spans.emplace_back(a, end);
  }
  // The new curves are held here until all exist. If one span cannot be made, the others are
  // deleted and the caller's array is untouched; on success the caller takes over the pointers.
  std::vector<AcDbCurve*> made;
  for (const auto& s : spans) {
    AcDbCurve* c = subCurve(s.first, s.second);
    if (!c) {
      for (AcDbCurve* m : made) delete m;
      return Acad::eNotApplicable;
    }
    made.push_back(c);
  }
  for (AcDbCurve* c : made) curveSegments.append(c);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const {
  AcGeDoubleArray params;
  for (const AcGePoint3d& p : points) {
    double t = 0;
    // Points off the curve are skipped without an error. If none is left, an open curve comes back
    // as one segment and a periodic one answers eInvalidInput.
    if (getParamAtPoint(p, t) == Acad::eOk) params.append(t);
  }
  return getSplitCurves(params, curveSegments);
}

Acad::ErrorStatus AcDbCurve::reverseCurve() { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbCurve::extend(bool extendStart, const AcGePoint3d& toPoint) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbCurve::extend(double newParam) {
  std::vector<Piece> pieces;
  getPieces(pieces);
  if (pieces.empty()) return Acad::eDegenerateGeometry;
  double start = pieces.front().param0, end = pieces.back().curveParamEnd();
  // Only lengthening is possible here: a parameter already on the curve, ends included, is
  // refused.
  if (newParam >= start && newParam <= end) return Acad::eInvalidInput;
  // Extend along the first or last piece's own geometry.
  const Piece& p = newParam < start ? pieces.front() : pieces.back();
  if (p.paramPerUnit == 0) return Acad::eDegenerateGeometry;
  V3 to = p.point(p.pieceParam(newParam));
  // Hands over to the virtual overload taking a point, so a derived class that implements that one
  // gets this one's behaviour with it.
  return extend(newParam < start, tarvel_db::toPoint(to));
}

Acad::ErrorStatus AcDbCurve::getLength(double& length) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  if (pieces.empty()) return Acad::eDegenerateGeometry;
  length = totalLength(pieces);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getGeomExtents(AcDbExtents& extents) const {
  std::vector<Piece> pieces;
  getPieces(pieces);
  if (pieces.empty()) return Acad::eInvalidExtents;
  // Collected in a local box, so the caller's extents are replaced rather than enlarged, and stay
  // untouched when there are no pieces.
  AcDbExtents ext;
  for (const Piece& p : pieces) {
    V3 lo, hi;
    p.bounds(lo, hi);
    ext.addPoint(tarvel_db::toPoint(lo));
    ext.addPoint(tarvel_db::toPoint(hi));
  }
  extents = ext;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::intersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                           Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  if (!ent) return Acad::eNullEntityPointer;
  const AcDbCurve* other = AcDbCurve::cast(ent);
  // Only pairs of curves are handled here; anything else goes to the base class.
  if (!other) return AcDbEntity::intersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
  std::vector<Piece> a, b;
  getPieces(a);
  other->getPieces(b);
  if (a.empty() || b.empty()) return Acad::eOk;
  setExtension(a, intType == AcDb::kExtendThis || intType == AcDb::kExtendBoth, isClosed());
  setExtension(b, intType == AcDb::kExtendArg || intType == AcDb::kExtendBoth, other->isClosed());
  std::vector<std::pair<double, V3>> found;
  intersectPieces(a, b, kAcDbIntersectTol, found);
  // Points are appended in order of their parameter on this curve, so swapping the two curves can
  // change the order. What the array already held stays.
  for (const auto& f : found) points.append(tarvel_db::toPoint(f.second));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::intersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                           AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                           Adesk::GsMarker otherGsMarker) const {
  if (!ent) return Acad::eNullEntityPointer;
  const AcDbCurve* other = AcDbCurve::cast(ent);
  if (!other) return Acad::eNotApplicable;
  V3 n = tarvel_db::toV3(projPlane.normal()).unit();
  V3 o = tarvel_db::toV3(projPlane.pointOnPlane());
  if (n.len2() == 0) return Acad::eInvalidInput;
  auto proj = [&](const V3& q) { return q - n * (q - o).dot(n); };
  std::vector<Piece> a, b;
  getPieces(a);
  other->getPieces(b);
  if (a.empty() || b.empty()) return Acad::eOk;
  // The projections serve to find the crossings, while the unprojected pieces are kept to lift
  // them back. Both lists share their indices.
  std::vector<Piece> pa = a, pb = b;
  for (auto* set : {&pa, &pb}) {
    for (Piece& p : *set) {
      if (p.kind == Piece::kLine) {
        // Projection keeps proportions along a line, so a position found on the projected line,
        // say 0.4, marks the matching point on the original.
        p.a = proj(p.a);
        p.b = proj(p.b);
      } else {
        // A conic keeps its shape in projection only when its plane is parallel to the plane.
        if (p.normal().cross(n).len() > 1e-9) return Acad::eNotApplicable;
        p.c = proj(p.c);
      }
    }
  }
  setExtension(pa, intType == AcDb::kExtendThis || intType == AcDb::kExtendBoth, isClosed());
  setExtension(pb, intType == AcDb::kExtendArg || intType == AcDb::kExtendBoth, other->isClosed());
  // Intersect the projections, then lift each point back onto this curve by its parameter.
  std::vector<Hit> hits;
  // intersectPieces would return the points in the projection plane, so its loop is repeated here
  // with the point taken from this curve's own piece.
  std::vector<std::pair<double, V3>> found;
  for (const auto& [i, j] : candidatePairs(pa, pb, kAcDbIntersectTol)) {
    hits.clear();
    tarvel_db::intersect(pa[i], pb[j], kAcDbIntersectTol, hits);
    for (const Hit& h : hits) found.emplace_back(a[i].curveParam(h.wa), a[i].point(h.wa));
  }
  // Compares the lifted points, so crossings that coincide in projection but lie at different
  // places on this curve are both kept.
  keepDistinct(found, kAcDbIntersectTol);
  for (const auto& f : found) points.append(tarvel_db::toPoint(f.second));
  return Acad::eOk;
}
