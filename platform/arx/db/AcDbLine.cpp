/*
 * Implements lines, arcs, circles and ellipses as curves: checked setters, offsets, reversal,
 * transforms, grips, drawing and filing. getPieces turns the stored fields into one parametrised
 * piece, and the grip methods of the round curves take their points from it; subCurve expects
 * parameters on the same scale, which is length for a line, angle for arcs and circles, and
 * ellipse parameter for ellipses. Round curves run counterclockwise about their normal, so
 * reversing or mirroring one has to adjust the normal or the end angles. Reading methods collect
 * values in locals and assign them after the last check.
 */
#include "arx/db/AcDbLine.h"

#include <algorithm>
#include <cmath>

#include "arx/db/detail/CurveGeom.h"
#include "arx/db/detail/GeConv.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbLine, AcDbCurve, 0, 0, 0, LINE, AcDb)
ACRX_DXF_DEFINE_MEMBERS(AcDbArc, AcDbCurve, 0, 0, 0, ARC, AcDb)
ACRX_DXF_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, 0, 0, 0, CIRCLE, AcDb)
ACRX_DXF_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve, 0, 0, 0, ELLIPSE, AcDb)

using tarvel_db::kPi;
using tarvel_db::kTwoPi;
using tarvel_db::normAngle;
using tarvel_db::Ocs;
using tarvel_db::Piece;
using tarvel_db::toPoint;
using tarvel_db::toV3;
using tarvel_db::toVector;
using tarvel_db::V3;

namespace {
// Arc angles are held in radians and filed in DXF as degrees: multiplied by this on writing,
// divided by it on reading.
constexpr double kRadToDeg = 180.0 / kPi;

// Rejects NaN and infinite coordinates, which would otherwise spread into every length and angle
// computed from the point.
bool finite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool finite(const AcGeVector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Angle of a world point about a centre in the object coordinate system of a normal.
double angleIn(const Ocs& ocs, const V3& center, const V3& p) {
  // Projects onto the two in-plane axes, so height along the normal does not affect the angle. A
  // point two units along ey from the centre gives atan2(2, 0), a quarter turn.
  V3 q = p - center;
  return normAngle(std::atan2(q.dot(ocs.ey), q.dot(ocs.ex)));
}

// Reads items of an entity's subclass until one it does not know (pushed back).
template <class F>
Acad::ErrorStatus readItems(AcDbDxfFiler* filer, F handle) {
  // One record is reused for all items. The handler has to copy what it needs, because the next
  // readItem overwrites it.
  resbuf rb;
  rb.rbnext = nullptr;
  while (!filer->atEOF()) {
    Acad::ErrorStatus es = filer->readItem(&rb);
    if (es != Acad::eOk) return es;
    // The handler answers false for a code it does not know. That item, often the next subclass
    // marker, is pushed back so that a following atSubclassData can find it. Reaching the end of
    // the data is also a normal finish.
    if (!handle(rb)) {
      filer->pushBackItem();
      return Acad::eOk;
    }
  }
  return Acad::eOk;
}

AcGePoint3d pointOf(const resbuf& rb) { return AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]); }
AcGeVector3d vectorOf(const resbuf& rb) {
  return AcGeVector3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
}

// The rule every setter follows: open for write first, then only a value it accepts.
template <class T>
Acad::ErrorStatus setChecked(bool writable, bool accepted, T& field, const T& value) {
  // The write test comes first, so a bad value on an object not open for write still answers
  // eNotOpenForWrite. The field is untouched in both refusals.
  if (!writable) return Acad::eNotOpenForWrite;
  if (!accepted) return Acad::eInvalidInput;
  field = value;
  return Acad::eOk;
}

// The unit vector of a finite, non-zero normal; false for any other.
bool unitNormal(const AcGeVector3d& n, AcGeVector3d& unit) {
  // The output is written only on success. A zero vector is caught by the length test and a NaN or
  // infinite one by finite.
  V3 u = toV3(n).unit();
  if (!finite(n) || u.len2() == 0) return false;
  unit = toVector(u);
  return true;
}

// A constructor's normal: its unit vector, or the z axis for a zero one.
AcGeVector3d normalOrZ(const AcGeVector3d& n) {
  // A constructor cannot answer a status, so an unusable length is replaced here, where unitNormal
  // would refuse it. A NaN length also fails the comparison and yields the z axis.
  return toV3(n).len() > 0 ? toVector(toV3(n).unit()) : AcGeVector3d::kZAxis;
}

// NaN fails the comparison with zero; infinity passes it and needs the second test.
bool validRadius(double r) { return r > 0 && std::isfinite(r); }

// The radius of a concentric offset: eDegenerateGeometry where it would vanish.
Acad::ErrorStatus offsetRadius(double radius, double offsetDist, double& r) {
  if (!std::isfinite(offsetDist)) return Acad::eInvalidInput;
  // Positive distances enlarge the radius and negative ones shrink it: radius 5 with -2 gives 3,
  // with -5 gives 0 and is refused. The output is written even then, so callers must look at the
  // status first.
  r = radius + offsetDist;
  if (r <= kAcDbOnCurveTol) return Acad::eDegenerateGeometry;
  return Acad::eOk;
}

// A point of a circle at an angle in its object coordinate system.
V3 pointAtAngle(const Ocs& ocs, const V3& center, double radius, double angle) {
  // The inverse of angleIn for points on the circle; reversing and transforming an arc use the two
  // as a pair.
  return center + (ocs.ex * std::cos(angle) + ocs.ey * std::sin(angle)) * radius;
}

// Grips of closed round curves: the centre, then the points at the four quarter parameters.
Acad::ErrorStatus centreAndQuarters(const std::vector<Piece>& p, const AcGePoint3d& center,
                                    AcGePoint3dArray& gripPoints) {
  if (p.empty()) return Acad::eDegenerateGeometry;
  gripPoints.append(center);
  // The parameters are 0, a quarter, a half and three quarters of a turn. On an ellipse these are
  // the ends of the major and minor axes.
  for (int k = 0; k < 4; ++k) gripPoints.append(toPoint(p[0].point(k * kPi / 2)));
  return Acad::eOk;
}

// Runs an elliptical span the other way about a flipped normal.
void runBackwards(double& startParam, double& endParam) {
  // Flipping the normal while the major axis stays turns the minor axis round, so the point at
  // parameter t is found at -t afterwards. A span from 1 to 3 therefore becomes one that starts at
  // the equivalent of -3 and ends 2 later, at the equivalent of -1. The span is saved first
  // because startParam is overwritten before endParam is computed.
  double span = endParam - startParam;
  startParam = normAngle(-endParam);
  endParam = startParam + span;
}
}  // namespace

// ---------------------------------------------------------------------------
// AcDbLine.

AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}
AcDbLine::~AcDbLine() = default;

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& pt) { return setChecked(writable(), finite(pt), start_, pt); }

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& pt) { return setChecked(writable(), finite(pt), end_, pt); }

Acad::ErrorStatus AcDbLine::setThickness(double t) { return setChecked(writable(), std::isfinite(t), thickness_, t); }

Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& n) {
  AcGeVector3d u;
  // The helper normalises, so the stored normal has unit length whatever length the caller passed.
  bool accepted = unitNormal(n, u);
  return setChecked(writable(), accepted, normal_, u);
}

Acad::ErrorStatus AcDbLine::getStartPoint(AcGePoint3d& point) const {
  point = start_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndPoint(AcGePoint3d& point) const {
  point = end_;
  return Acad::eOk;
}

void AcDbLine::getPieces(std::vector<Piece>& pieces) const {
  pieces.clear();
  V3 a = toV3(start_), b = toV3(end_);
  // The parameter is the distance from the start point, from 0 to the length. subCurve divides by
  // the length for that reason.
  pieces.push_back(Piece::line(a, b, 0.0, (b - a).len()));
}

// Answers a new line that the caller owns, or null for a line without length, where the division
// below would fail. On a line from (0,0) to (10,0), parameters 2 and 5 give (2,0) to (5,0).
// Copying *this carries thickness and normal along.
AcDbCurve* AcDbLine::subCurve(double p0, double p1) const {
  double len = toV3(end_ - start_).len();
  if (len <= 0) return nullptr;
  V3 a = toV3(start_), d = toV3(end_) - a;
  auto* l = new AcDbLine(*this);
  l->start_ = toPoint(a + d * (p0 / len));
  l->end_ = toPoint(a + d * (p1 / len));
  return l;
}

Acad::ErrorStatus AcDbLine::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  if (!std::isfinite(offsetDist)) return Acad::eInvalidInput;
  V3 dir = toV3(end_) - toV3(start_);
  // Direction cross normal points to the right of the line seen from the tip of the normal. A line
  // along x with normal z and distance 2 moves to y = -2. This agrees with arcs, where a positive
  // distance goes outwards, the right side of a counterclockwise run.
  V3 right = dir.cross(toV3(normal_));
  // A line of no length, or one parallel to its normal, has no right-hand side. The bound grows
  // with the line's length, because rounding in the cross product does too.
  if (right.len() <= 1e-12 * std::max(1.0, dir.len())) return Acad::eNotApplicable;
  V3 off = right.unit() * offsetDist;
  auto* l = new AcDbLine(*this);
  l->start_ = toPoint(toV3(start_) + off);
  l->end_ = toPoint(toV3(end_) + off);
  // The caller takes over the new curve through the array, which is appended to and not cleared.
  offsetCurves.append(l);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::reverseCurve() {
  if (!writable()) return Acad::eNotOpenForWrite;
  std::swap(start_, end_);
  return Acad::eOk;
}

// The parameter toPoint hides the conversion helper of that name inside this body, so the helper
// cannot be called here unqualified.
Acad::ErrorStatus AcDbLine::extend(bool extendStart, const AcGePoint3d& toPoint) {
  if (!writable()) return Acad::eNotOpenForWrite;
  Piece p = Piece::line(toV3(start_), toV3(end_), 0, 1);
  double dist = 0;
  p.closest(toV3(toPoint), true, &dist);
  // The new end must lie on the line within the curve tolerance, or the line would change
  // direction. A line without length has no direction to extend along and is refused too.
  if (dist > kAcDbOnCurveTol || toV3(end_ - start_).len() == 0) return Acad::eInvalidInput;
  (extendStart ? start_ : end_) = toPoint;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& xform) {
  if (!writable()) return Acad::eNotOpenForWrite;
  // A line stays a line under any affine map, so unlike the round curves below it also accepts
  // unequal scaling.
  if (!tarvel_db::isAffine(xform)) return Acad::eNotApplicable;
  V3 n = tarvel_db::applyVector(xform, toV3(normal_)).unit();
  start_ = toPoint(tarvel_db::applyPoint(xform, toV3(start_)));
  end_ = toPoint(tarvel_db::applyPoint(xform, toV3(end_)));
  // A map that flattens the normal to nothing leaves the old one in place, so the field does not
  // become a zero vector.
  if (n.len2() > 0) normal_ = toVector(n);
  double s = tarvel_db::uniformScale(xform);
  // Thickness follows the scale only when uniformScale answers a positive factor; otherwise it
  // keeps its value.
  if (s > 0) thickness_ *= s;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getGripPoints(AcGePoint3dArray& gripPoints) const {
  // Points are added in the order start, middle, end, after whatever the array already holds.
  gripPoints.append(start_);
  gripPoints.append(toPoint((toV3(start_) + toV3(end_)) * 0.5));
  gripPoints.append(end_);
  return Acad::eOk;
}

Adesk::Boolean AcDbLine::subWorldDraw(AcGiWorldDraw* wd) {
  AcGePoint3d pts[2] = {start_, end_};
  wd->geometry().polyline(2, pts, &normal_);
  return Adesk::kTrue;
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The order here is the file layout and has to match dwgInFields. Single write results are not
  // looked at; the filer status at the end stands for all of them.
  filer->writePoint3d(start_);
  filer->writePoint3d(end_);
  filer->writeVector3d(normal_);
  filer->writeDouble(thickness_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d s, e;
  AcGeVector3d n;
  double t = 0;
  filer->readPoint3d(&s);
  filer->readPoint3d(&e);
  filer->readVector3d(&n);
  filer->readDouble(&t);
  // One check covers the four reads, since the filer keeps its error status once a read has
  // failed. The members are assigned after it, so a broken stream leaves the line's own fields
  // unchanged.
  if ((es = filer->filerStatus()) != Acad::eOk) return es;
  start_ = s;
  end_ = e;
  normal_ = n;
  thickness_ = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeSubclassMarker(L"AcDbLine");
  // Thickness 0 and normal z are left out of the file; dxfInFields starts from exactly these
  // values, so leaving them out loses nothing.
  if (thickness_ != 0) filer->writeDouble(AcDb::kDxfThickness, thickness_);
  filer->writePoint3d(AcDb::kDxfXCoord, start_);
  filer->writePoint3d(static_cast<AcDb::DxfCode>(11), end_);
  if (normal_ != AcGeVector3d::kZAxis) filer->writeVector3d(AcDb::kDxfNormalX, normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbLine")) return Acad::eBadDxfSequence;
  // A point the file omits keeps its present value, while a missing normal or thickness goes back
  // to its default.
  AcGePoint3d s = start_, e = end_;
  AcGeVector3d n = AcGeVector3d::kZAxis;
  double t = 0;
  es = readItems(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case AcDb::kDxfThickness: t = rb.resval.rreal; return true;
      case 10: s = pointOf(rb); return true;
      case 11: e = pointOf(rb); return true;
      case 210: n = vectorOf(rb); return true;
      default: return false;
    }
  });
  if (es != Acad::eOk) return es;
  // Checked before the normal is scaled to unit length, which needs a length other than zero.
  if (toV3(n).len() == 0) return Acad::eInvalidInput;
  start_ = s;
  end_ = e;
  normal_ = toVector(toV3(n).unit());
  thickness_ = t;
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// AcDbArc.

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : center_(center), radius_(radius), startAngle_(normAngle(startAngle)), endAngle_(normAngle(endAngle)) {}

AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : center_(center),
      normal_(normalOrZ(normal)),
      radius_(radius),
      startAngle_(normAngle(startAngle)),
      endAngle_(normAngle(endAngle)) {}

AcDbArc::~AcDbArc() = default;

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& c) { return setChecked(writable(), finite(c), center_, c); }

Acad::ErrorStatus AcDbArc::setRadius(double r) { return setChecked(writable(), validRadius(r), radius_, r); }

Acad::ErrorStatus AcDbArc::setStartAngle(double a) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (!std::isfinite(a)) return Acad::eInvalidInput;
  // Stored normalised, which is why this setter does not go through setChecked: that would store
  // the raw value.
  startAngle_ = normAngle(a);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double a) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (!std::isfinite(a)) return Acad::eInvalidInput;
  endAngle_ = normAngle(a);
  return Acad::eOk;
}

// The sweep runs from start to end counterclockwise, also across zero: 350 to 10 degrees gives 20.
// Equal angles mean a whole turn, not an empty arc.
double AcDbArc::totalAngle() const {
  double sw = normAngle(endAngle_ - startAngle_);
  return sw <= 0 ? kTwoPi : sw;
}

Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& n) {
  AcGeVector3d u;
  bool accepted = unitNormal(n, u);
  return setChecked(writable(), accepted, normal_, u);
}

Acad::ErrorStatus AcDbArc::setThickness(double t) { return setChecked(writable(), std::isfinite(t), thickness_, t); }

void AcDbArc::getPieces(std::vector<Piece>& pieces) const {
  pieces.clear();
  // Written as a negated comparison so that a NaN radius also gives no piece.
  if (!(radius_ > 0)) return;
  Ocs ocs(toV3(normal_));
  // The end is start plus sweep, not endAngle_, so the range rises even when the arc crosses zero:
  // 350 to 10 degrees becomes 350 to 370.
  pieces.push_back(Piece::conic(toV3(center_), ocs.ex, ocs.ey, radius_, radius_, startAngle_,
                                startAngle_ + totalAngle(), startAngle_, 1.0));
}

AcDbCurve* AcDbArc::subCurve(double p0, double p1) const {
  auto* a = new AcDbArc(*this);
  // Parameters are angles here and may exceed a full turn. From an arc of 350 to 370 degrees, 355
  // to 365 is stored as 355 and 5, and totalAngle still finds 10.
  a->startAngle_ = normAngle(p0);
  a->endAngle_ = normAngle(p1);
  return a;
}

Acad::ErrorStatus AcDbArc::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  double r = 0;
  Acad::ErrorStatus es = offsetRadius(radius_, offsetDist, r);
  if (es != Acad::eOk) return es;
  auto* a = new AcDbArc(*this);
  // Centre, normal and angles stay as copied, so the result is concentric with this arc.
  a->radius_ = r;
  offsetCurves.append(a);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::reverseCurve() {
  if (!writable()) return Acad::eNotOpenForWrite;
  Ocs ocs(toV3(normal_));
  V3 c = toV3(center_);
  // Both end points are fixed in world space before the normal changes. The flipped normal brings
  // a new set of object axes, so the old angles cannot be reused and are measured again, with the
  // ends exchanged.
  V3 s = pointAtAngle(ocs, c, radius_, startAngle_);
  V3 e = pointAtAngle(ocs, c, radius_, startAngle_ + totalAngle());
  V3 n = -toV3(normal_);
  Ocs flipped(n);
  normal_ = toVector(n);
  startAngle_ = angleIn(flipped, c, e);
  endAngle_ = angleIn(flipped, c, s);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::extend(bool extendStart, const AcGePoint3d& toPoint) {
  if (!writable()) return Acad::eNotOpenForWrite;
  Ocs ocs(toV3(normal_));
  V3 q = toV3(toPoint) - toV3(center_);
  // The point must be in the arc's plane and at its radius, both within the tolerance. For radius
  // 5 about the origin with normal z, the point (3,4,0) has hypot(3,4) = 5 and is accepted.
  double inPlane = std::hypot(q.dot(ocs.ex), q.dot(ocs.ey));
  if (std::fabs(q.dot(ocs.ez)) > kAcDbOnCurveTol || std::fabs(inPlane - radius_) > kAcDbOnCurveTol)
    return Acad::eInvalidInput;
  double a = angleIn(ocs, toV3(center_), toV3(toPoint));
  (extendStart ? startAngle_ : endAngle_) = a;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::transformBy(const AcGeMatrix3d& xform) {
  if (!writable()) return Acad::eNotOpenForWrite;
  double s = tarvel_db::uniformScale(xform);
  // Unequal scaling would turn the arc into part of an ellipse, which this class cannot hold.
  if (s <= 0) return Acad::eNotApplicable;
  Ocs ocs(toV3(normal_));
  V3 c = toV3(center_);
  double a0 = startAngle_, a1 = startAngle_ + totalAngle();
  // The end points are computed from the old fields, carried through the map and measured in the
  // axes of the new normal. This has to happen before center_, normal_ or radius_ is changed.
  // Mirroring x on an arc of 0 to 90 degrees about z sends the ends to 180 and 90; swapped, they
  // give 90 to 180.
  V3 sp = pointAtAngle(ocs, c, radius_, a0);
  V3 ep = pointAtAngle(ocs, c, radius_, a1);
  V3 nc = tarvel_db::applyPoint(xform, c);
  V3 nn = tarvel_db::applyVector(xform, toV3(normal_)).unit();
  V3 ns = tarvel_db::applyPoint(xform, sp), ne = tarvel_db::applyPoint(xform, ep);
  // A mirror turns the arc clockwise about its new normal: run it the other way.
  if (tarvel_db::isMirroring(xform)) std::swap(ns, ne);
  Ocs nocs(nn);
  center_ = toPoint(nc);
  normal_ = toVector(nn);
  radius_ *= s;
  startAngle_ = angleIn(nocs, nc, ns);
  endAngle_ = angleIn(nocs, nc, ne);
  thickness_ *= s;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getGripPoints(AcGePoint3dArray& gripPoints) const {
  std::vector<Piece> p;
  getPieces(p);
  if (p.empty()) return Acad::eDegenerateGeometry;
  // The order is start, middle of the sweep, end, centre. The middle is taken between the piece's
  // own limits, which also works for an arc that crosses zero.
  gripPoints.append(toPoint(p[0].point(p[0].t0)));
  gripPoints.append(toPoint(p[0].point(0.5 * (p[0].t0 + p[0].t1))));
  gripPoints.append(toPoint(p[0].point(p[0].t1)));
  gripPoints.append(center_);
  return Acad::eOk;
}

Adesk::Boolean AcDbArc::subWorldDraw(AcGiWorldDraw* wd) {
  Ocs ocs(toV3(normal_));
  // The drawing call wants a start direction and a sweep instead of two angles, so the start angle
  // is turned into a world vector.
  V3 start = ocs.ex * std::cos(startAngle_) + ocs.ey * std::sin(startAngle_);
  wd->geometry().circularArc(center_, radius_, normal_, toVector(start), totalAngle());
  return Adesk::kTrue;
}

namespace {
// Centre, radius, normal and thickness of circles and arcs.
struct CircleFields {
  AcGePoint3d center;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  // The writers fill the struct with a brace list of centre, normal, radius, thickness. Exchanging
  // these two doubles would still compile but swap their values.
  double radius = 0, thickness = 0;
  void assignTo(AcGePoint3d& c, AcGeVector3d& n, double& r, double& t) const {
    c = center;
    n = normal;
    r = radius;
    t = thickness;
  }
};

void writeCircleFields(AcDbDxfFiler* filer, const CircleFields& f) {
  filer->writeSubclassMarker(L"AcDbCircle");
  if (f.thickness != 0) filer->writeDouble(AcDb::kDxfThickness, f.thickness);
  filer->writePoint3d(AcDb::kDxfXCoord, f.center);
  filer->writeDouble(AcDb::kDxfReal, f.radius);
  if (f.normal != AcGeVector3d::kZAxis) filer->writeVector3d(AcDb::kDxfNormalX, f.normal);
}

Acad::ErrorStatus readCircleFields(AcDbDxfFiler* filer, CircleFields& f) {
  if (!filer->atSubclassData(L"AcDbCircle")) return Acad::eBadDxfSequence;
  Acad::ErrorStatus es = readItems(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case AcDb::kDxfThickness: f.thickness = rb.resval.rreal; return true;
      case 10: f.center = pointOf(rb); return true;
      case 40: f.radius = rb.resval.rreal; return true;
      case 210: f.normal = vectorOf(rb); return true;
      default: return false;
    }
  });
  if (es != Acad::eOk) return es;
  // A missing radius stays 0 and is refused here, so a section without code 40 does not load.
  if (!(f.radius > 0) || toV3(f.normal).len() == 0) return Acad::eInvalidInput;
  f.normal = toVector(toV3(f.normal).unit());
  return Acad::eOk;
}

// Field order is shared with readCircleDwg; the arc adds its two angles after these four values.
void writeCircleDwg(AcDbDwgFiler* filer, const AcGePoint3d& c, const AcGeVector3d& n, double r, double t) {
  filer->writePoint3d(c);
  filer->writeVector3d(n);
  filer->writeDouble(r);
  filer->writeDouble(t);
}

Acad::ErrorStatus readCircleDwg(AcDbDwgFiler* filer, CircleFields& f) {
  filer->readPoint3d(&f.center);
  filer->readVector3d(&f.normal);
  filer->readDouble(&f.radius);
  filer->readDouble(&f.thickness);
  return filer->filerStatus();
}
}  // namespace

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  writeCircleDwg(filer, center_, normal_, radius_, thickness_);
  filer->writeDouble(startAngle_);
  filer->writeDouble(endAngle_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  CircleFields f;
  double a0 = 0, a1 = 0;
  // The status is not taken here because the filer holds on to an error; the check after the two
  // angles covers all six reads.
  readCircleDwg(filer, f);
  filer->readDouble(&a0);
  filer->readDouble(&a1);
  if ((es = filer->filerStatus()) != Acad::eOk) return es;
  f.assignTo(center_, normal_, radius_, thickness_);
  startAngle_ = a0;
  endAngle_ = a1;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeCircleFields(filer, {center_, normal_, radius_, thickness_});
  // The second marker ends the circle section for the reader: readItems does not know it and
  // pushes it back, and dxfInFields then finds it.
  filer->writeSubclassMarker(L"AcDbArc");
  filer->writeDouble(AcDb::kDxfAngle, startAngle_ * kRadToDeg);
  filer->writeDouble(static_cast<AcDb::DxfCode>(51), endAngle_ * kRadToDeg);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  CircleFields f;
  if ((es = readCircleFields(filer, f)) != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbArc")) return Acad::eBadDxfSequence;
  double a0 = 0, a1 = 0;
  // Unlike the circle section, the angles are expected in fixed order, 50 then 51; another code in
  // either place ends the read with an error. Object fields are still untouched at this point.
  if ((es = acdbDxfReadReal(filer, 50, a0)) != Acad::eOk) return es;
  if ((es = acdbDxfReadReal(filer, 51, a1)) != Acad::eOk) return es;
  f.assignTo(center_, normal_, radius_, thickness_);
  startAngle_ = normAngle(a0 / kRadToDeg);
  endAngle_ = normAngle(a1 / kRadToDeg);
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// AcDbCircle.

AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : center_(center),
      normal_(normalOrZ(normal)),
      radius_(radius) {}

AcDbCircle::~AcDbCircle() = default;

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& c) { return setChecked(writable(), finite(c), center_, c); }

Acad::ErrorStatus AcDbCircle::setRadius(double r) { return setChecked(writable(), validRadius(r), radius_, r); }

Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& n) {
  AcGeVector3d u;
  bool accepted = unitNormal(n, u);
  return setChecked(writable(), accepted, normal_, u);
}

Acad::ErrorStatus AcDbCircle::setThickness(double t) { return setChecked(writable(), std::isfinite(t), thickness_, t); }

double AcDbCircle::circumference() const { return kTwoPi * radius_; }

void AcDbCircle::getPieces(std::vector<Piece>& pieces) const {
  pieces.clear();
  // Without a positive radius there is no piece, and getGripPoints then answers
  // eDegenerateGeometry.
  if (!(radius_ > 0)) return;
  Ocs ocs(toV3(normal_));
  pieces.push_back(Piece::conic(toV3(center_), ocs.ex, ocs.ey, radius_, radius_, 0.0, kTwoPi, 0.0, 1.0));
}

AcDbCurve* AcDbCircle::subCurve(double p0, double p1) const {
  // Part of a circle is an arc, a new object of another class. Nothing is copied by construction,
  // so entity properties and thickness are handed over explicitly.
  auto* a = new AcDbArc(center_, normal_, radius_, p0, p1);
  a->setPropertiesFrom(this);
  a->setThickness(thickness_);
  return a;
}

Acad::ErrorStatus AcDbCircle::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  double r = 0;
  Acad::ErrorStatus es = offsetRadius(radius_, offsetDist, r);
  if (es != Acad::eOk) return es;
  auto* c = new AcDbCircle(*this);
  c->radius_ = r;
  offsetCurves.append(c);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::reverseCurve() {
  if (!writable()) return Acad::eNotOpenForWrite;
  // A circle has no end angles to adjust; turning the normal round is enough to run it the other
  // way.
  normal_ = toVector(-toV3(normal_));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& xform) {
  if (!writable()) return Acad::eNotOpenForWrite;
  double s = tarvel_db::uniformScale(xform);
  // Tested before a field is written, so a refused map leaves the circle whole. Under an accepted
  // one the radius and thickness grow by the same factor.
  if (s <= 0) return Acad::eNotApplicable;
  center_ = toPoint(tarvel_db::applyPoint(xform, toV3(center_)));
  normal_ = toVector(tarvel_db::applyVector(xform, toV3(normal_)).unit());
  radius_ *= s;
  thickness_ *= s;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getGripPoints(AcGePoint3dArray& gripPoints) const {
  std::vector<Piece> p;
  getPieces(p);
  return centreAndQuarters(p, center_, gripPoints);
}

Adesk::Boolean AcDbCircle::subWorldDraw(AcGiWorldDraw* wd) {
  wd->geometry().circle(center_, radius_, normal_);
  return Adesk::kTrue;
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  writeCircleDwg(filer, center_, normal_, radius_, thickness_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  CircleFields f;
  if ((es = readCircleDwg(filer, f)) != Acad::eOk) return es;
  f.assignTo(center_, normal_, radius_, thickness_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeCircleFields(filer, {center_, normal_, radius_, thickness_});
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  CircleFields f;
  if ((es = readCircleFields(filer, f)) != Acad::eOk) return es;
  f.assignTo(center_, normal_, radius_, thickness_);
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// AcDbEllipse.

AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startAngle, double endAngle) {
  if (set(center, unitNormal, majorAxis, radiusRatio, startAngle, endAngle) != Acad::eOk) {
    center_ = center;  // an invalid ellipse keeps the default shape at the centre
  }
}

AcDbEllipse::~AcDbEllipse() = default;

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                                   const AcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                                   double endAngle) {
  if (!writable()) return Acad::eNotOpenForWrite;
  V3 n = toV3(unitNormal).unit(), m = toV3(majorAxis);
  if (!finite(center) || !finite(unitNormal) || !finite(majorAxis)) return Acad::eInvalidInput;
  if (n.len2() == 0 || m.len() == 0) return Acad::eInvalidInput;
  // The normal has unit length, so the dot product divided by the major length is the cosine of
  // the angle between them. The bound thus tests perpendicularity independently of the ellipse's
  // size.
  if (std::fabs(n.dot(m)) > 1e-9 * m.len()) return Acad::eInvalidInput;
  // The major axis must be the longer one. A ratio above 1 by no more than rounding is let through
  // and cut to 1 below.
  if (!(radiusRatio > 0) || radiusRatio > 1.0 + 1e-12) return Acad::eInvalidInput;
  if (!std::isfinite(startAngle) || !std::isfinite(endAngle)) return Acad::eInvalidInput;
  center_ = center;
  normal_ = toVector(n);
  major_ = majorAxis;
  // Must be stored before the next lines, because paramAtAngle reads ratio_.
  ratio_ = std::min(radiusRatio, 1.0);
  // A whole turn is recognised from the angles as given. After conversion and normalising,
  // rounding could make it look like a sliver.
  bool full = std::fabs(std::fabs(endAngle - startAngle) - kTwoPi) <= 1e-12 || startAngle == endAngle;
  startParam_ = normAngle(paramAtAngle(startAngle));
  endParam_ = full ? startParam_ + kTwoPi : normAngle(paramAtAngle(endAngle));
  // Keeps the rule that the end parameter is greater than the start: an end that normalises to a
  // smaller value is moved one turn on.
  if (endParam_ <= startParam_) endParam_ += kTwoPi;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setCenter(const AcGePoint3d& c) { return setChecked(writable(), finite(c), center_, c); }

AcGeVector3d AcDbEllipse::minorAxis() const {
  // Normal cross major gives the direction and the ratio gives the length. With normal z, major
  // (4,0,0) and ratio 0.5 the result is (0,2,0).
  return toVector(toV3(normal_).cross(toV3(major_)).unit() * (toV3(major_).len() * ratio_));
}

Acad::ErrorStatus AcDbEllipse::setRadiusRatio(double ratio) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (!(ratio > 0) || ratio > 1.0 + 1e-12) return Acad::eInvalidInput;
  // The stored parameters stay as they are, so the start and end angles derived from them shift
  // when the ratio changes.
  ratio_ = std::min(ratio, 1.0);
  return Acad::eOk;
}

// Converts the true angle from the major axis into the ellipse parameter; angleAtParam goes back.
// With ratio 0.5, 45 degrees gives atan2(0.707, 0.354), about 63.4 degrees. The point there is
// (0.447, 0.5 * 0.894) in units of the major length, which does lie at 45 degrees.
double AcDbEllipse::paramAtAngle(double angle) const { return std::atan2(std::sin(angle), ratio_ * std::cos(angle)); }

double AcDbEllipse::angleAtParam(double param) const { return std::atan2(ratio_ * std::sin(param), std::cos(param)); }

double AcDbEllipse::startAngle() const { return normAngle(angleAtParam(startParam_)); }

double AcDbEllipse::endAngle() const {
  // A closed ellipse answers start plus a full turn instead of two equal angles. Passing both
  // values back to set is recognised there as a whole turn.
  if (isClosed()) return startAngle() + kTwoPi;
  return normAngle(angleAtParam(endParam_));
}

// An infinite angle becomes NaN in the conversion and is refused by the finite test in
// setStartParam.
Acad::ErrorStatus AcDbEllipse::setStartAngle(double a) { return setStartParam(paramAtAngle(a)); }
Acad::ErrorStatus AcDbEllipse::setEndAngle(double a) { return setEndParam(paramAtAngle(a)); }

Acad::ErrorStatus AcDbEllipse::setStartParam(double p) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (!std::isfinite(p)) return Acad::eInvalidInput;
  // The end point stays where it is while its parameter may move by a turn to remain after the
  // start. With 1 to 3, a new start of 4 gives an end of 3 plus 2 pi, about 9.28.
  double end = endParam_;
  startParam_ = normAngle(p);
  endParam_ = startParam_ + normAngle(end - startParam_);
  if (endParam_ <= startParam_) endParam_ += kTwoPi;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setEndParam(double p) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (!std::isfinite(p)) return Acad::eInvalidInput;
  endParam_ = startParam_ + normAngle(p - startParam_);
  // Setting the end onto the start gives a difference of zero and so a full ellipse.
  if (endParam_ <= startParam_) endParam_ += kTwoPi;
  return Acad::eOk;
}

bool AcDbEllipse::isClosed() const { return endParam_ - startParam_ >= kTwoPi - 1e-12; }

void AcDbEllipse::getPieces(std::vector<Piece>& pieces) const {
  pieces.clear();
  V3 m = toV3(major_);
  double a = m.len();
  if (a <= 0) return;
  // The axes follow the major axis, not the normal's own object axes, so parameter 0 lies at the
  // tip of the major axis.
  V3 u = m / a, v = toV3(normal_).cross(u).unit();
  pieces.push_back(Piece::conic(toV3(center_), u, v, a, a * ratio_, startParam_, endParam_, startParam_, 1.0));
}

AcDbCurve* AcDbEllipse::subCurve(double p0, double p1) const {
  auto* e = new AcDbEllipse(*this);
  e->startParam_ = normAngle(p0);
  // The end is built from the difference p1 - p0, so a span of a whole turn survives; normalising
  // both values would collapse it.
  e->endParam_ = e->startParam_ + (p1 - p0);
  return e;
}

Acad::ErrorStatus AcDbEllipse::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  // The offset of an ellipse is no ellipse; the host answers with a spline, which this platform has not.
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEllipse::reverseCurve() {
  if (!writable()) return Acad::eNotOpenForWrite;
  normal_ = toVector(-toV3(normal_));
  runBackwards(startParam_, endParam_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::transformBy(const AcGeMatrix3d& xform) {
  if (!writable()) return Acad::eNotOpenForWrite;
  double s = tarvel_db::uniformScale(xform);
  // The factor only decides whether the map is accepted. Size comes in through the major axis,
  // which is mapped without being normalised, and the ratio holds under equal scaling.
  if (s <= 0) return Acad::eNotApplicable;
  center_ = toPoint(tarvel_db::applyPoint(xform, toV3(center_)));
  major_ = toVector(tarvel_db::applyVector(xform, toV3(major_)));
  normal_ = toVector(tarvel_db::applyVector(xform, toV3(normal_)).unit());
  // The minor axis is derived from normal and major axis, so after a mirror it points opposite to
  // the mapped one. Negating the parameters brings the ends back to their mapped places.
  if (tarvel_db::isMirroring(xform)) runBackwards(startParam_, endParam_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getGripPoints(AcGePoint3dArray& gripPoints) const {
  std::vector<Piece> p;
  getPieces(p);
  return centreAndQuarters(p, center_, gripPoints);
}

Adesk::Boolean AcDbEllipse::subWorldDraw(AcGiWorldDraw* wd) {
  Ocs ocs(toV3(normal_));
  V3 m = toV3(major_);
  // The angle of the major axis within the normal's object axes, as the drawing call takes a
  // rotation instead of an axis vector. A major axis along ey gives a quarter turn.
  double tilt = std::atan2(m.dot(ocs.ey), m.dot(ocs.ex));
  wd->geometry().ellipticalArc(center_, normal_, m.len(), m.len() * ratio_, startParam_, endParam_, tilt);
  return Adesk::kTrue;
}

Acad::ErrorStatus AcDbEllipse::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(center_);
  filer->writeVector3d(normal_);
  filer->writeVector3d(major_);
  filer->writeDouble(ratio_);
  filer->writeDouble(startParam_);
  filer->writeDouble(endParam_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d c;
  AcGeVector3d n, m;
  double r = 1, p0 = 0, p1 = kTwoPi;
  filer->readPoint3d(&c);
  filer->readVector3d(&n);
  filer->readVector3d(&m);
  filer->readDouble(&r);
  filer->readDouble(&p0);
  filer->readDouble(&p1);
  if ((es = filer->filerStatus()) != Acad::eOk) return es;
  center_ = c;
  normal_ = n;
  major_ = m;
  ratio_ = r;
  startParam_ = p0;
  endParam_ = p1;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeSubclassMarker(L"AcDbEllipse");
  filer->writePoint3d(AcDb::kDxfXCoord, center_);
  // Code 11 holds the major axis as a vector from the centre, not a position, though it is written
  // as a point.
  filer->writePoint3d(static_cast<AcDb::DxfCode>(11), AcGePoint3d(major_.x, major_.y, major_.z));
  if (normal_ != AcGeVector3d::kZAxis) filer->writeVector3d(AcDb::kDxfNormalX, normal_);
  filer->writeDouble(AcDb::kDxfReal, ratio_);
  // Parameters go out in radians, while an arc's angles go out in degrees.
  filer->writeDouble(AcDb::kDxfXScale, startParam_);
  filer->writeDouble(AcDb::kDxfYScale, endParam_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbEllipse")) return Acad::eBadDxfSequence;
  AcGePoint3d c;
  AcGeVector3d n = AcGeVector3d::kZAxis, m = AcGeVector3d::kXAxis;
  // Codes the file omits give a full circle of radius 1 in the xy plane, apart from the centre.
  double r = 1, p0 = 0, p1 = kTwoPi;
  es = readItems(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: c = pointOf(rb); return true;
      case 11: m = vectorOf(rb); return true;
      case 210: n = vectorOf(rb); return true;
      case 40: r = rb.resval.rreal; return true;
      case 41: p0 = rb.resval.rreal; return true;
      case 42: p1 = rb.resval.rreal; return true;
      default: return false;
    }
  });
  if (es != Acad::eOk) return es;
  V3 nn = toV3(n).unit(), mm = toV3(m);
  if (nn.len2() == 0 || mm.len() == 0 || !(r > 0) || r > 1.0 + 1e-12) return Acad::eInvalidInput;
  center_ = c;
  normal_ = toVector(nn);
  major_ = m;
  ratio_ = std::min(r, 1.0);
  startParam_ = normAngle(p0);
  // A whole turn is recognised from the raw values, since normalising 0 and 2 pi would make them
  // alike. Other ends are placed within one turn after the start, and the next line turns an empty
  // span into a full one.
  endParam_ = startParam_ + (std::fabs(p1 - p0 - kTwoPi) <= 1e-12 ? kTwoPi : normAngle(p1 - startParam_));
  if (endParam_ <= startParam_) endParam_ += kTwoPi;
  return Acad::eOk;
}
