/*
 * Keeps a chain of 2D vertices in the plane given by a normal and an elevation, and answers
 * geometry, editing, drawing and filing calls from it. No geometry is cached: a query rebuilds the
 * segments it needs from neighbouring vertices through segOf, and Ocs takes the results to world
 * coordinates. getPieces and subCurve hand the same segments to the AcDbCurve base, to which
 * several curve queries are simply forwarded. Editing calls test writable() first and check their
 * input before they touch a member, so a refused edit leaves the polyline as it was.
 */
#include "arx/db/AcDbPolyline.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "arx/db/AcDbLine.h"
#include "arx/db/detail/CurveGeom.h"
#include "arx/db/detail/GeConv.h"
#include "arx/gi/AcGiRecordingWorldDraw.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, 0, 0, 0, LWPOLYLINE, AcDb)

using tarvel_db::kTwoPi;
using tarvel_db::Ocs;
using tarvel_db::P2;
using tarvel_db::Piece;
using tarvel_db::Seg2;
using tarvel_db::toPoint;
using tarvel_db::toV3;
using tarvel_db::toVector;
using tarvel_db::V3;

namespace {
bool finite2(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
P2 p2(const AcGePoint2d& p) { return P2(p.x, p.y); }
AcGePoint2d ge2(const P2& p) { return AcGePoint2d(p.x, p.y); }

// The recording drawing context reads polylines through this hook.
void registerPlineReader() {
  // The once_flag lets subWorldDraw call this on every draw while the reader is installed a single
  // time, even with several threads drawing.
  static std::once_flag once;
  std::call_once(once, [] {
    AcGiRecordingWorldDraw::setPlineReader([](const AcDbPolyline& pl, AcGiRecordingWorldDraw::PlineData& out) {
      // The output is emptied first because the loop below only appends; a reused PlineData would
      // otherwise keep old vertices.
      out.points.clear();
      out.bulges.clear();
      out.startWidths.clear();
      out.endWidths.clear();
      for (unsigned int i = 0; i < pl.numVerts(); ++i) {
        // Declaring a 3D point selects the world-coordinate overload of getPointAt. The bulges
        // stay relative to the polyline's plane, which is why the normal is passed along with
        // them.
        AcGePoint3d p;
        double b = 0, sw = 0, ew = 0;
        pl.getPointAt(i, p);
        pl.getBulgeAt(i, b);
        pl.getWidthsAt(i, sw, ew);
        out.points.push_back(p);
        out.bulges.push_back(b);
        out.startWidths.push_back(sw);
        out.endWidths.push_back(ew);
      }
      out.closed = pl.closed();
      out.normal = pl.normal();
      return true;
    });
  });
}

// Registered when the library loads, so a drawable that hands a polyline to
// the pline primitive directly is recorded too.
const bool g_plineReaderRegistered = (registerPlineReader(), true);
}  // namespace

// Only capacity is reserved: numVerts() is still 0 afterwards, so vertices must be added with
// addVertexAt and not set by index.
AcDbPolyline::AcDbPolyline(unsigned int num) { verts_.reserve(num); }
AcDbPolyline::~AcDbPolyline() = default;

// ---------------------------------------------------------------------------
// Vertices.

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge,
                                            double startWidth, double endWidth) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (index > verts_.size()) return Acad::eInvalidIndex;
  if (!finite2(pt) || !std::isfinite(bulge) || !std::isfinite(startWidth) || !std::isfinite(endWidth))
    return Acad::eInvalidInput;
  Vertex v;
  v.pt = pt;
  v.bulge = bulge;
  // A negative width, the default argument, means "take the current constant width". It is
  // resolved now, so the vertex holds a real width and not a reference to constantWidth_.
  v.startWidth = startWidth < 0 ? constantWidth_ : startWidth;
  v.endWidth = endWidth < 0 ? constantWidth_ : endWidth;
  verts_.insert(verts_.begin() + index, v);
  return Acad::eOk;
}

// The vertex takes its bulge and widths with it. The vertex before it keeps its own, which then
// shape the joined segment to the following vertex, and later indices and parameters move down by
// one.
Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  verts_.erase(verts_.begin() + index);
  return Acad::eOk;
}

// Only ever shrinks the list: with reuse set and numVerts at or above the current count, nothing
// is removed or added. The closed flag, plane and widths setting are left alone.
Acad::ErrorStatus AcDbPolyline::reset(bool reuse, unsigned int numVerts) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (!reuse)
    verts_.clear();
  else if (numVerts < verts_.size())
    verts_.resize(numVerts);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& pt) const {
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  pt = verts_[index].pt;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& pt) const {
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  // Applies the normal and the elevation, so the result changes when either does although the
  // stored vertex does not.
  pt = toWorld(verts_[index].pt);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& pt) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  if (!finite2(pt)) return Acad::eInvalidInput;
  verts_[index].pt = pt;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  bulge = verts_[index].bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  if (!std::isfinite(bulge)) return Acad::eInvalidInput;
  verts_[index].bulge = bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  startWidth = verts_[index].startWidth;
  endWidth = verts_[index].endWidth;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (index >= verts_.size()) return Acad::eInvalidIndex;
  // Unlike in addVertexAt, a negative width does not stand for the constant width here. Writing
  // the test as !(x >= 0) also turns NaN away.
  if (!(startWidth >= 0) || !(endWidth >= 0) || !std::isfinite(startWidth) || !std::isfinite(endWidth))
    return Acad::eInvalidInput;
  verts_[index].startWidth = startWidth;
  verts_[index].endWidth = endWidth;
  return Acad::eOk;
}

// Looks at the widths the vertices really have, not at constantWidth_, since setWidthsAt can make
// the two differ. The comparison is exact, and width is left untouched on failure.
Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
  if (verts_.empty()) return Acad::eNotApplicable;
  double w = verts_[0].startWidth;
  for (const Vertex& v : verts_)
    if (v.startWidth != w || v.endWidth != w) return Acad::eNotApplicable;
  width = w;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (!(width >= 0) || !std::isfinite(width)) return Acad::eInvalidInput;
  // Remembered apart from the vertices so that addVertexAt has a default even when the list is
  // still empty.
  constantWidth_ = width;
  for (Vertex& v : verts_) v.startWidth = v.endWidth = width;
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Segments.

unsigned int AcDbPolyline::numSegs() const {
  unsigned int n = numVerts();
  if (n < 2) return 0;
  return closed_ ? n : n - 1;
}

namespace {
// The one place where vertices become a Seg2. It passes the same tolerance as segType and
// hasBulges use, so they agree on what is straight. With bulge = tan(sweep / 4), a bulge of 1 is a
// half circle and about 0.4142 a quarter circle.
Seg2 segOf(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  return Seg2::make(p2(a), p2(b), bulge, kAcDbBulgeTol);
}
}  // namespace

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
  unsigned int n = numVerts();
  if (n == 0) return kEmpty;
  if (n == 1) return index == 0 ? kPoint : kEmpty;
  if (index >= numSegs()) return kEmpty;
  const Vertex& a = verts_[index];
  // The modulo matters only for the closing segment, where index + 1 equals n and wraps to vertex
  // 0.
  const Vertex& b = verts_[(index + 1) % n];
  // Tested before the bulge, so a segment whose ends are exactly equal is coincident even if it
  // carries a bulge. getArcSegAt relies on this to refuse it, as no circle can be built from a
  // single point and a bulge.
  if (a.pt.x == b.pt.x && a.pt.y == b.pt.y) return kCoincident;
  return std::fabs(a.bulge) > kAcDbBulgeTol ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d& ln) const {
  SegType t = segType(index);
  if (t == kEmpty || t == kPoint) return Acad::eInvalidIndex;
  // A coincident segment is let through and yields a line of zero length; only arcs are refused.
  if (t == kArc) return Acad::eNotApplicable;
  ln.set(verts_[index].pt, verts_[(index + 1) % numVerts()].pt);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& ln) const {
  SegType t = segType(index);
  if (t == kEmpty || t == kPoint) return Acad::eInvalidIndex;
  if (t == kArc) return Acad::eNotApplicable;
  ln.set(toWorld(verts_[index].pt), toWorld(verts_[(index + 1) % numVerts()].pt));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const {
  SegType t = segType(index);
  if (t == kEmpty || t == kPoint) return Acad::eInvalidIndex;
  if (t != kArc) return Acad::eNotApplicable;
  arc = AcGeCircArc2d(verts_[index].pt, verts_[(index + 1) % numVerts()].pt, verts_[index].bulge, true);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const {
  SegType t = segType(index);
  if (t == kEmpty || t == kPoint) return Acad::eInvalidIndex;
  if (t != kArc) return Acad::eNotApplicable;
  Seg2 s = segOf(verts_[index].pt, verts_[(index + 1) % numVerts()].pt, verts_[index].bulge);
  Ocs ocs(toV3(normal_));
  AcGePoint3d c = toPoint(ocs.toWorld(s.c.x, s.c.y, elevation_));
  if (s.sweep > 0)
    arc = AcGeCircArc3d(c, normal_, toVector(ocs.ex), s.r, s.a0, s.a0 + s.sweep);
  else
    arc = AcGeCircArc3d(c, toVector(-ocs.ez), toVector(ocs.ex), s.r, -s.a0, -s.a0 - s.sweep);
  return Acad::eOk;
}

bool AcDbPolyline::onSegAt(unsigned int index, const AcGePoint2d& pt, double& param) const {
  if (index >= numSegs()) return false;
  Seg2 s = segOf(verts_[index].pt, verts_[(index + 1) % numVerts()].pt, verts_[index].bulge);
  // Works in the polyline's own plane with z = 0. The rate 1 / |sweep| makes the parameter cover
  // exactly one unit over the arc, so halfway along segment 2 it is 2.5. The clockwise case flips
  // the second axis and negates the angles to keep that rate positive.
  Piece p = s.arc ? (s.sweep > 0 ? Piece::conic(V3(s.c.x, s.c.y, 0), V3(1, 0, 0), V3(0, 1, 0), s.r, s.r, s.a0,
                                                s.a0 + s.sweep, index, 1.0 / s.sweep)
                                 : Piece::conic(V3(s.c.x, s.c.y, 0), V3(1, 0, 0), V3(0, -1, 0), s.r, s.r, -s.a0,
                                                -s.a0 - s.sweep, index, -1.0 / s.sweep))
                  : Piece::line(V3(s.a.x, s.a.y, 0), V3(s.b.x, s.b.y, 0), index, index + 1.0);
  double dist = 0;
  double w = p.closest(V3(pt.x, pt.y, 0), false, &dist);
  if (dist > kAcDbOnCurveTol) return false;
  param = p.curveParam(w);
  return true;
}

// ---------------------------------------------------------------------------
// Properties.

bool AcDbPolyline::isOnlyLines() const { return !hasBulges(); }

// Only vertices that start a segment count. The last vertex of an open polyline may hold a bulge
// that shapes nothing, and it must not make transformBy refuse a non-uniform scale.
bool AcDbPolyline::hasBulges() const {
  unsigned int segs = numSegs();
  for (unsigned int i = 0; i < segs; ++i)
    if (std::fabs(verts_[i].bulge) > kAcDbBulgeTol) return true;
  return false;
}

bool AcDbPolyline::hasWidth() const {
  for (const Vertex& v : verts_)
    if (v.startWidth != 0 || v.endWidth != 0) return true;
  return false;
}

Acad::ErrorStatus AcDbPolyline::setPlinegen(bool plinegen) {
  if (!writable()) return Acad::eNotOpenForWrite;
  plinegen_ = plinegen;
  return Acad::eOk;
}

// Returns nothing, so a caller without write access gets no error and has to check closed() to
// learn whether the change was made.
void AcDbPolyline::setClosed(bool closed) {
  if (writable()) closed_ = closed;
}

Acad::ErrorStatus AcDbPolyline::setElevation(double elevation) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (!std::isfinite(elevation)) return Acad::eInvalidInput;
  // The vertices are plane coordinates and are not adjusted, so a new elevation shifts the whole
  // curve along its normal in world space.
  elevation_ = elevation;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setThickness(double thickness) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (!std::isfinite(thickness)) return Acad::eInvalidInput;
  thickness_ = thickness;
  return Acad::eOk;
}

// Stores the vector at unit length. The 2D vertices are kept as they are and reinterpreted in the
// new plane, so the curve moves in world space; transformBy is the call that recomputes them.
Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal) {
  if (!writable()) return Acad::eNotOpenForWrite;
  V3 n = toV3(normal).unit();
  if (n.len2() == 0 || !std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z)) return Acad::eInvalidInput;
  normal_ = toVector(n);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeRepeatedVertices(double tol) {
  if (!writable()) return Acad::eNotOpenForWrite;
  std::vector<Vertex> out;
  for (const Vertex& v : verts_) {
    // Compares with the last vertex kept, not the last one seen, so slow drift is not swallowed:
    // with a tolerance of 1, points at 0, 0.6 and 1.2 keep 0 and 1.2.
    if (!out.empty() && std::hypot(v.pt.x - out.back().pt.x, v.pt.y - out.back().pt.y) <= tol) {
      // The later vertex's segment continues from the kept one.
      out.back().bulge = v.bulge;
      out.back().endWidth = v.endWidth;
      continue;
    }
    out.push_back(v);
  }
  // For a closed polyline the last vertex is also a neighbour of the first. Dropping it removes
  // only the closing segment of near-zero length, and the segment before it then closes the loop.
  // The size test keeps at least one vertex.
  if (closed_ && out.size() > 1 &&
      std::hypot(out.back().pt.x - out.front().pt.x, out.back().pt.y - out.front().pt.y) <= tol)
    out.pop_back();
  verts_ = std::move(out);
  return Acad::eOk;
}

AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& pt) const {
  Ocs ocs(toV3(normal_));
  return toPoint(ocs.toWorld(pt.x, pt.y, elevation_));
}

AcGePoint2d AcDbPolyline::toPlane(const AcGePoint3d& pt) const {
  Ocs ocs(toV3(normal_));
  V3 q = ocs.toOcs(toV3(pt));
  return AcGePoint2d(q.x, q.y);
}

Acad::ErrorStatus AcDbPolyline::getSignedArea(double& area) const {
  unsigned int n = numVerts();
  if (n == 0) return Acad::eDegenerateGeometry;
  // Shoelace over the vertex loop (closing chord included) plus the circular
  // segments. The products are taken about the first vertex: far from the
  // origin (survey coordinates of 1e8 and beyond) products of raw coordinates
  // pass 2^53 and round off square millimetres.
  const AcGePoint2d o = verts_[0].pt;
  double twice = 0;
  // The loop includes the chord from the last vertex to the first, but since the products are
  // taken about the first vertex that term is zero, as is the very first one. A unit square run
  // counter-clockwise gives 0 + 1 + 1 + 0 = 2, hence an area of 1.
  for (unsigned int i = 0; i < n; ++i) {
    const AcGePoint2d& pa = verts_[i].pt;
    const AcGePoint2d& pb = verts_[(i + 1) % n].pt;
    const double ax = pa.x - o.x, ay = pa.y - o.y, bx = pb.x - o.x, by = pb.y - o.y;
    twice += ax * by - ay * bx;
  }
  double segs = 0;
  // Runs over real segments only, so the closing chord of an open polyline adds no bulge. For two
  // closed vertices the loop above gives 0 and the whole area comes from here.
  for (unsigned int i = 0; i < numSegs(); ++i)
    segs += segOf(verts_[i].pt, verts_[(i + 1) % n].pt, verts_[i].bulge).segmentArea();
  area = twice / 2.0 + segs;
  return Acad::eOk;
}

double AcDbPolyline::length() const {
  double len = 0;
  unsigned int n = numVerts();
  for (unsigned int i = 0; i < numSegs(); ++i) len += segOf(verts_[i].pt, verts_[(i + 1) % n].pt, verts_[i].bulge).length();
  return len;
}

// ---------------------------------------------------------------------------
// Curve queries.

namespace {
// Gives the segment a parameter range from index to index + 1, so the pieces of neighbouring
// segments join without a gap and agree with the vertex numbering.
Piece segmentPiece(const Seg2& s, const Ocs& ocs, double elevation, unsigned int index) {
  auto W = [&](const P2& p) { return ocs.toWorld(p.x, p.y, elevation); };
  if (!s.arc) return Piece::line(W(s.a), W(s.b), index, index + 1.0);
  if (s.sweep > 0)
    return Piece::conic(W(s.c), ocs.ex, ocs.ey, s.r, s.r, s.a0, s.a0 + s.sweep, index, 1.0 / s.sweep);
  // Clockwise: the frame's second axis flipped so the piece's parameter still grows along the curve.
  return Piece::conic(W(s.c), ocs.ex, -ocs.ey, s.r, s.r, -s.a0, -s.a0 - s.sweep, index, -1.0 / s.sweep);
}
}  // namespace

void AcDbPolyline::getPieces(std::vector<Piece>& pieces) const {
  pieces.clear();
  unsigned int n = numVerts();
  if (n == 0) return;
  Ocs ocs(toV3(normal_));
  // A single vertex becomes a zero-length piece with parameters 0 to 0, matching getStartParam and
  // getEndParam, instead of an empty list.
  if (n == 1) {
    V3 p = ocs.toWorld(verts_[0].pt.x, verts_[0].pt.y, elevation_);
    Piece pt = Piece::line(p, p, 0.0, 0.0);
    pieces.push_back(pt);
    return;
  }
  unsigned int segs = numSegs();
  pieces.reserve(segs);
  for (unsigned int i = 0; i < segs; ++i)
    pieces.push_back(segmentPiece(segOf(verts_[i].pt, verts_[(i + 1) % n].pt, verts_[i].bulge), ocs, elevation_, i));
}

// Wider than closed(): an open polyline whose ends meet within kAcDbOnCurveTol also counts. It
// needs three vertices, because two that meet enclose nothing. Segment counting depends on closed_
// alone, so the two must not be swapped.
bool AcDbPolyline::isClosed() const {
  if (closed_) return numVerts() >= 2;
  unsigned int n = numVerts();
  if (n < 3) return false;
  return std::hypot(verts_[0].pt.x - verts_[n - 1].pt.x, verts_[0].pt.y - verts_[n - 1].pt.y) <= kAcDbOnCurveTol;
}

Acad::ErrorStatus AcDbPolyline::getPlane(AcGePlane& plane, AcDb::Planarity& type) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  // The plane's origin is the point (0, 0) of the object coordinates raised to the elevation, not
  // the first vertex.
  plane.set(toWorld(AcGePoint2d(0, 0)), normal_);
  type = AcDb::kPlanar;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartParam(double& param) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndParam(double& param) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  // Parameters count segments: four vertices end at 3 when open and at 4 when closed, and a lone
  // vertex starts and ends at 0.
  param = numSegs();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartPoint(AcGePoint3d& point) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  point = toWorld(verts_[0].pt);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndPoint(AcGePoint3d& point) const {
  if (verts_.empty()) return Acad::eDegenerateGeometry;
  point = toWorld(closed_ ? verts_[0].pt : verts_.back().pt);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
  unsigned int n = numVerts();
  if (n == 0) return Acad::eDegenerateGeometry;
  unsigned int segs = numSegs();
  // Allows 1e-9 of rounding past either end; the clamp below then brings such a value back into
  // range. Testing isfinite matters because NaN would pass both comparisons.
  if (!std::isfinite(param) || param < -1e-9 || param > segs + 1e-9) return Acad::eInvalidInput;
  if (segs == 0) {
    point = toWorld(verts_[0].pt);
    return Acad::eOk;
  }
  param = std::clamp(param, 0.0, static_cast<double>(segs));
  // The end parameter belongs to the last segment, not to one past it: with 3 segments, 3.0 gives
  // i = 2 and a local fraction of 1.
  unsigned int i = std::min(static_cast<unsigned int>(std::floor(param)), segs - 1);
  Seg2 s = segOf(verts_[i].pt, verts_[(i + 1) % n].pt, verts_[i].bulge);
  P2 q = s.pointAt(param - i);
  Ocs ocs(toV3(normal_));
  point = toPoint(ocs.toWorld(q.x, q.y, elevation_));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  return AcDbCurve::getParamAtPoint(point, param);
}

Acad::ErrorStatus AcDbPolyline::getDistAtParam(double param, double& dist) const {
  unsigned int n = numVerts();
  if (n == 0) return Acad::eDegenerateGeometry;
  unsigned int segs = numSegs();
  if (!std::isfinite(param) || param < -1e-9 || param > segs + 1e-9) return Acad::eInvalidInput;
  if (segs == 0) {
    dist = 0;
    return Acad::eOk;
  }
  param = std::clamp(param, 0.0, static_cast<double>(segs));
  unsigned int i = std::min(static_cast<unsigned int>(std::floor(param)), segs - 1);
  double d = 0;
  for (unsigned int k = 0; k < i; ++k) d += segOf(verts_[k].pt, verts_[(k + 1) % n].pt, verts_[k].bulge).length();
  // Within a segment the parameter is proportional to length, on arcs as on lines, so the partial
  // segment is its length times the fraction. The cost grows with the segment index, since earlier
  // lengths are summed anew on each call.
  dist = d + segOf(verts_[i].pt, verts_[(i + 1) % n].pt, verts_[i].bulge).length() * (param - i);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtDist(double dist, double& param) const {
  return AcDbCurve::getParamAtDist(dist, param);
}

Acad::ErrorStatus AcDbPolyline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  return AcDbCurve::getFirstDeriv(param, firstDeriv);
}

Acad::ErrorStatus AcDbPolyline::getSecondDeriv(double param, AcGeVector3d& secDeriv) const {
  return AcDbCurve::getSecondDeriv(param, secDeriv);
}

Acad::ErrorStatus AcDbPolyline::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                  bool extend) const {
  return AcDbCurve::getClosestPointTo(givenPoint, pointOnCurve, extend);
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const {
  double signedArea = 0;
  Acad::ErrorStatus es = getSignedArea(signedArea);
  if (es != Acad::eOk) return es;
  // The sign is dropped only after summing, so lobes of a self-crossing outline that run in
  // opposite directions cancel instead of adding up.
  area = std::fabs(signedArea);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  return AcDbCurve::getSplitCurves(params, curveSegments);
}

// Copies the part between two parameters into a new open polyline, which the caller has to delete.
// Returns null when there are no segments or the range is empty or reversed.
AcDbCurve* AcDbPolyline::subCurve(double p0, double p1) const {
  unsigned int n = numVerts();
  unsigned int segs = numSegs();
  if (segs == 0 || p1 <= p0) return nullptr;
  // Starts from a copy to inherit the plane, thickness and entity properties; the vertices are
  // then rebuilt and the closed flag cleared.
  auto* out = new AcDbPolyline(*this);
  out->verts_.clear();
  out->closed_ = false;
  auto addPart = [&](unsigned int i, double f0, double f1) {
    const Vertex& v = verts_[i];
    Seg2 s = segOf(v.pt, verts_[(i + 1) % n].pt, v.bulge);
    Vertex nv;
    nv.pt = ge2(s.pointAt(f0));
    // A part of an arc has a proportional sweep, but its bulge is not proportional and must be
    // recomputed. The first half of a half circle (bulge 1, sweep pi) gets tan(pi / 8), about
    // 0.4142, not 0.5.
    nv.bulge = s.arc ? std::tan(s.sweep * (f1 - f0) / 4.0) : 0.0;
    // Widths taper linearly along a segment: from 0 to 4, the part between 0.25 and 0.5 runs from
    // 1 to 2.
    nv.startWidth = v.startWidth + (v.endWidth - v.startWidth) * f0;
    nv.endWidth = v.startWidth + (v.endWidth - v.startWidth) * f1;
    out->verts_.push_back(nv);
  };
  unsigned int i0 = std::min(static_cast<unsigned int>(std::floor(p0)), segs - 1);
  unsigned int i1 = std::min(static_cast<unsigned int>(std::floor(p1)), segs - 1);
  // When p1 falls on a vertex, the segment that begins there contributes nothing, so the range
  // ends with the one before: p1 = 2 gives i1 = 1 and a last fraction of 1.
  if (p1 - i1 <= 1e-12 && i1 > i0) --i1;
  for (unsigned int i = i0; i <= i1; ++i) {
    double f0 = i == i0 ? p0 - i : 0.0;
    double f1 = i == i1 ? std::min(p1 - i, 1.0) : 1.0;
    if (f1 - f0 <= 1e-12) continue;
    addPart(i, f0, f1);
  }
  AcGePoint3d endW;
  getPointAtParam(p1, endW);
  Vertex last;
  // The loop stores only the start of each part, so the end point needs a vertex of its own. It
  // has no bulge, as nothing follows it in an open polyline.
  last.pt = toPlane(endW);
  last.startWidth = last.endWidth = out->verts_.empty() ? 0.0 : out->verts_.back().endWidth;
  out->verts_.push_back(last);
  return out;
}

Acad::ErrorStatus AcDbPolyline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  if (!std::isfinite(offsetDist)) return Acad::eInvalidInput;
  unsigned int n = numVerts();
  unsigned int segs = numSegs();
  if (segs == 0) return Acad::eDegenerateGeometry;
  std::vector<Seg2> in;
  for (unsigned int i = 0; i < segs; ++i) in.push_back(segOf(verts_[i].pt, verts_[(i + 1) % n].pt, verts_[i].bulge));
  // Uses the geometric test, so an open polyline whose ends meet is offset as a loop as well.
  bool chainClosed = isClosed();
  std::vector<Seg2> out;
  std::vector<int> src;
  if (!tarvel_db::offsetChain(in, chainClosed, offsetDist, 1e-9, out, src) || out.empty())
    return Acad::eDegenerateGeometry;
  auto* pl = new AcDbPolyline(*this);
  pl->verts_.clear();
  for (size_t k = 0; k < out.size(); ++k) {
    Vertex v;
    v.pt = ge2(out[k].a);
    v.bulge = out[k].arc ? std::tan(out[k].sweep / 4.0) : 0.0;
    // src names the input segment each output segment came from, and the widths are copied from
    // there. A negative entry has no source, so its widths stay 0.
    if (src[k] >= 0) {
      v.startWidth = verts_[static_cast<size_t>(src[k])].startWidth;
      v.endWidth = verts_[static_cast<size_t>(src[k])].endWidth;
    }
    pl->verts_.push_back(v);
  }
  // Decided by the flag and not by chainClosed: without the flag no segment returns to the first
  // vertex, so the end point must be stored even when it coincides with the start.
  if (!closed_) {
    Vertex last;
    last.pt = ge2(out.back().b);
    pl->verts_.push_back(last);
  }
  if (chainClosed) {
    // An outline that turns inside out has collapsed.
    double before = 0, after = 0;
    getSignedArea(before);
    pl->getSignedArea(after);
    // A loop whose signed area becomes zero or changes sign is rejected. The result is deleted
    // here because it has not yet been given to the caller's array.
    if (after == 0 || (before > 0) != (after > 0)) {
      delete pl;
      return Acad::eDegenerateGeometry;
    }
  }
  offsetCurves.append(pl);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::reverseCurve() {
  if (!writable()) return Acad::eNotOpenForWrite;
  size_t n = verts_.size();
  if (n < 2) return Acad::eOk;
  // The new vertices overwrite verts_ from the front, so the old ones are read from a copy.
  std::vector<Vertex> old = verts_;
  for (size_t k = 0; k < n; ++k) {
    Vertex v = old[n - 1 - k];
    long j = static_cast<long>(n) - 2 - static_cast<long>(k);  // the old segment this one runs backwards
    // With 4 closed vertices, the new first vertex is old 3 and takes old segment 2, which ended
    // there. The new last vertex is old 0, where j = -1 wraps to 3, the closing segment.
    if (j < 0) j += static_cast<long>(n);
    bool segExists = closed_ || k + 1 < n;
    if (segExists) {
      const Vertex& s = old[static_cast<size_t>(j)];
      // Travelled backwards, a left turn becomes a right turn and the taper runs the other way, so
      // the bulge changes sign and the two widths trade places.
      v.bulge = -s.bulge;
      v.startWidth = s.endWidth;
      v.endWidth = s.startWidth;
    } else {
      v.bulge = 0.0;
    }
    verts_[k] = v;
  }
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Entity.

Acad::ErrorStatus AcDbPolyline::transformBy(const AcGeMatrix3d& xform) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (!tarvel_db::isAffine(xform)) return Acad::eNotApplicable;
  double uniform = tarvel_db::uniformScale(xform);
  // A non-uniform scale would turn circular arcs into elliptical ones, which a bulge cannot
  // express. Straight chains are still accepted.
  if (uniform <= 0 && hasBulges()) return Acad::eNotApplicable;
  Ocs ocs(toV3(normal_));
  V3 mx = tarvel_db::applyVector(xform, ocs.ex), my = tarvel_db::applyVector(xform, ocs.ey);
  V3 planeNormal = mx.cross(my);
  // The transformed axes are parallel or vanish, so the plane has collapsed and no normal can be
  // derived.
  if (planeNormal.len() <= 1e-12) return Acad::eNotApplicable;
  V3 n = tarvel_db::applyVector(xform, ocs.ez);
  V3 newNormal = planeNormal.unit();
  // The cross product gives the plane's direction but its side depends on mirroring. Choosing the
  // side the old normal was carried to means a mirror shows up as flip instead. Mirroring x in the
  // XY plane gives a cross product of -Z, keeps +Z as the normal and turns a bulge of 0.5 into
  // -0.5.
  if (newNormal.dot(n) < 0) newNormal = -newNormal;
  bool flip = planeNormal.dot(newNormal) < 0;
  // Without a uniform factor, the square root of the plane's area factor stands in: scaling by 4
  // in x and 1 in y multiplies widths by 2.
  double widthScale = uniform > 0 ? uniform : std::sqrt(planeNormal.len());
  Ocs nocs(newNormal);
  std::vector<Vertex> out = verts_;
  double elev = elevation_;
  for (size_t i = 0; i < out.size(); ++i) {
    // Reads the old vertices and elevation, which is why the members are assigned only after the
    // loop.
    V3 w = tarvel_db::applyPoint(xform, ocs.toWorld(verts_[i].pt.x, verts_[i].pt.y, elevation_));
    V3 o = nocs.toOcs(w);
    out[i].pt = AcGePoint2d(o.x, o.y);
    // All vertices lie in one plane, so the first one's height above the new plane's origin serves
    // for all. An empty polyline uses its old plane origin below.
    if (i == 0) elev = o.z;
    if (flip) out[i].bulge = -out[i].bulge;
    out[i].startWidth *= widthScale;
    out[i].endWidth *= widthScale;
  }
  if (verts_.empty()) elev = nocs.toOcs(tarvel_db::applyPoint(xform, ocs.toWorld(0, 0, elevation_))).z;
  verts_ = std::move(out);
  normal_ = toVector(newNormal);
  elevation_ = elev;
  constantWidth_ *= widthScale;
  thickness_ *= widthScale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::explode(AcDbVoidPtrArray& entitySet) const {
  unsigned int n = numVerts();
  Ocs ocs(toV3(normal_));
  std::vector<AcDbEntity*> made;
  for (unsigned int i = 0; i < numSegs(); ++i) {
    Seg2 s = segOf(verts_[i].pt, verts_[(i + 1) % n].pt, verts_[i].bulge);
    // Repeated vertices produce no entity, so the result can hold fewer entities than numSegs().
    if (s.length() <= 0) continue;
    AcDbCurve* c = nullptr;
    if (!s.arc) {
      c = new AcDbLine(toWorld(ge2(s.a)), toWorld(ge2(s.b)));
      static_cast<AcDbLine*>(c)->setNormal(normal_);
    } else {
      // Arcs run counter-clockwise: a clockwise segment becomes the arc from its end to its start.
      double a0 = s.sweep > 0 ? s.a0 : s.a0 + s.sweep;
      double a1 = s.sweep > 0 ? s.a0 + s.sweep : s.a0;
      c = new AcDbArc(toPoint(ocs.toWorld(s.c.x, s.c.y, elevation_)), normal_, s.r, a0, a1);
    }
    c->setPropertiesFrom(this);
    made.push_back(c);
  }
  for (AcDbEntity* e : made) entitySet.append(e);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getGripPoints(AcGePoint3dArray& gripPoints) const {
  for (const Vertex& v : verts_) gripPoints.append(toWorld(v.pt));
  return Acad::eOk;
}

Adesk::Boolean AcDbPolyline::subWorldDraw(AcGiWorldDraw* wd) {
  registerPlineReader();
  wd->geometry().pline(*this);
  return Adesk::kTrue;
}

// ---------------------------------------------------------------------------
// Filing.

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(numVerts());
  for (const Vertex& v : verts_) {
    filer->writePoint2d(v.pt);
    filer->writeDouble(v.bulge);
    filer->writeDouble(v.startWidth);
    filer->writeDouble(v.endWidth);
  }
  filer->writeBool(closed_);
  filer->writeBool(plinegen_);
  filer->writeDouble(elevation_);
  filer->writeDouble(thickness_);
  filer->writeDouble(constantWidth_);
  filer->writeVector3d(normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 n = 0;
  if ((es = filer->readUInt32(&n)) != Acad::eOk) return es;
  std::vector<Vertex> verts;
  // Checking the filer's status on each pass ends the loop at the first failed read, however large
  // the count that was read.
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    Vertex v;
    filer->readPoint2d(&v.pt);
    filer->readDouble(&v.bulge);
    filer->readDouble(&v.startWidth);
    filer->readDouble(&v.endWidth);
    verts.push_back(v);
  }
  bool closed = false, plinegen = false;
  double elev = 0, thick = 0, cw = 0;
  AcGeVector3d normal;
  filer->readBool(&closed);
  filer->readBool(&plinegen);
  filer->readDouble(&elev);
  filer->readDouble(&thick);
  filer->readDouble(&cw);
  filer->readVector3d(&normal);
  // Everything was read into locals, and a single status check here covers all reads since the
  // count. On failure this class's members keep their old values.
  if ((es = filer->filerStatus()) != Acad::eOk) return es;
  verts_ = std::move(verts);
  closed_ = closed;
  plinegen_ = plinegen;
  elevation_ = elev;
  thickness_ = thick;
  constantWidth_ = cw;
  normal_ = normal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeSubclassMarker(L"AcDbPolyline");
  filer->writeInt32(AcDb::kDxfInt32, static_cast<Adesk::Int32>(numVerts()));
  // Bit 1 is the closed flag and bit 128 the plinegen flag, so a closed polyline with both writes
  // 129. dxfInFields tests the same bits.
  filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>((closed_ ? 1 : 0) | (plinegen_ ? 128 : 0)));
  double cw = 0;
  // Written only when all widths agree, and ahead of the points, because the reader applies it to
  // the vertices that come after it.
  if (getConstantWidth(cw) == Acad::eOk) filer->writeDouble(static_cast<AcDb::DxfCode>(43), cw);
  if (elevation_ != 0) filer->writeDouble(AcDb::kDxfElevation, elevation_);
  if (thickness_ != 0) filer->writeDouble(AcDb::kDxfThickness, thickness_);
  for (const Vertex& v : verts_) {
    // The point must come first: on reading, code 10 opens a vertex and the width and bulge codes
    // that follow are attached to it.
    filer->writePoint2d(AcDb::kDxfXCoord, v.pt);
    filer->writeDouble(AcDb::kDxfReal, v.startWidth);
    filer->writeDouble(AcDb::kDxfXScale, v.endWidth);
    filer->writeDouble(AcDb::kDxfYScale, v.bulge);
  }
  if (normal_ != AcGeVector3d::kZAxis) filer->writeVector3d(AcDb::kDxfNormalX, normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbPolyline")) return Acad::eBadDxfSequence;
  std::vector<Vertex> verts;
  long count = -1;
  int flags = 0;
  // A width of -1 stands for "not given", as does a count of -1 above. Elevation, thickness and
  // normal start at the values for which dxfOutFields leaves them out.
  double cw = -1, elev = 0, thick = 0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  resbuf rb;
  rb.rbnext = nullptr;
  while (!filer->atEOF()) {
    if ((es = filer->readItem(&rb)) != Acad::eOk) return es;
    bool known = true;
    switch (rb.restype) {
      case 90: count = rb.resval.rlong; break;
      case 70: flags = rb.resval.rint; break;
      case 43: cw = rb.resval.rreal; break;
      case 38: elev = rb.resval.rreal; break;
      case 39: thick = rb.resval.rreal; break;
      case 10: {
        Vertex v;
        v.pt = AcGePoint2d(rb.resval.rpoint[0], rb.resval.rpoint[1]);
        // Gives the new vertex the constant width as a starting value; codes 40 and 41 can still
        // replace it.
        if (cw > 0) v.startWidth = v.endWidth = cw;
        verts.push_back(v);
        break;
      }
      case 40:
      case 41:
      case 42:
        // A width or bulge before any point has no vertex to belong to.
        if (verts.empty()) return Acad::eBadDxfSequence;
        (rb.restype == 40 ? verts.back().startWidth : rb.restype == 41 ? verts.back().endWidth : verts.back().bulge) =
            rb.resval.rreal;
        break;
      case 210:
        normal = AcGeVector3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
        break;
      default:
        known = false;
        break;
    }
    if (!known) {
      // The first unknown code ends this class's data. It is put back so the next reader of the
      // filer still sees it.
      filer->pushBackItem();
      break;
    }
  }
  // A stated count must match the points found, so a truncated list is refused. Without code 90
  // the check is skipped.
  if (count >= 0 && static_cast<size_t>(count) != verts.size()) return Acad::eInvalidInput;
  for (const Vertex& v : verts)
    if (!finite2(v.pt) || !std::isfinite(v.bulge) || !(v.startWidth >= 0) || !(v.endWidth >= 0))
      return Acad::eInvalidInput;
  // The normal is brought to unit length, and one of zero length is refused before any member
  // changes.
  V3 n = toV3(normal).unit();
  if (n.len2() == 0) return Acad::eInvalidInput;
  verts_ = std::move(verts);
  closed_ = (flags & 1) != 0;
  plinegen_ = (flags & 128) != 0;
  constantWidth_ = cw > 0 ? cw : 0;
  elevation_ = elev;
  thickness_ = thick;
  normal_ = toVector(n);
  return Acad::eOk;
}
