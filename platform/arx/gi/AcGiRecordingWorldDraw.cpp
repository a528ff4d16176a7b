/*
 * Drawables draw into a pair of world and viewport contexts that store each accepted primitive in
 * a list instead of displaying it. Both contexts and their geometry objects hold references to one
 * Core, so the list, the traits, the depth and the counters are common to the two sides. A call on
 * a geometry object is forwarded to Core, which checks the input first and then either counts a
 * refusal or appends a record stamped with the current depth, drawable and traits. Core::drawAt
 * drives both the outermost draw and nested ones, and nesting comes back into it through
 * Geometry::draw. Records pile up over successive runs until clear().
 */
#include "arx/gi/AcGiRecordingWorldDraw.h"

#include <cmath>
#include <initializer_list>

namespace tarvel_gi {
namespace {
// False as soon as one value is NaN or infinite; an empty list passes.
bool finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}
bool finite(const AcGePoint3d& p) { return finite({p.x, p.y, p.z}); }
bool finite(const AcGeVector3d& v) { return finite({v.x, v.y, v.z}); }
// A zero-length vector has no direction, so it must be rejected before callers normalise it.
bool usableNormal(const AcGeVector3d& n) { return finite(n) && !n.isZeroLength(); }
}  // namespace

// One hook serves every context in the process. Being a function-local static, it is built on
// first use, so it can be registered during static initialisation whatever the order. It starts
// empty, and pline() refuses until a reader is set.
AcGiRecordingWorldDraw::PlineReader& plineReader() {
  static AcGiRecordingWorldDraw::PlineReader reader;
  return reader;
}

// The index colour and the true colour are two views of one setting: each of the two setters
// updates both, so that a record never carries a stale half.
class RecordedTraits : public AcGiDrawableTraits {
 public:
  void setColor(Adesk::UInt16 color) override {
    value.color = color;
    value.trueColor.setColorIndex(static_cast<Adesk::Int16>(color));
  }
  Adesk::UInt16 color() const override { return value.color; }
  void setTrueColor(const AcCmEntityColor& color) override {
    value.trueColor = color;
    value.color = static_cast<Adesk::UInt16>(color.colorIndex());
  }
  AcCmEntityColor trueColor() const override { return value.trueColor; }
  void setLayer(AcDbObjectId layerId) override { value.layerId = layerId; }
  AcDbObjectId layerId() const override { return value.layerId; }
  void setLineType(AcDbObjectId lineTypeId) override { value.lineTypeId = lineTypeId; }
  AcDbObjectId lineTypeId() const override { return value.lineTypeId; }
  void setFillType(AcGiFillType type) override { value.fillType = type; }
  AcGiFillType fillType() const override { return value.fillType; }
  void setSelectionMarker(Adesk::IntPtr marker) override { value.selectionMarker = marker; }
  void setLineTypeScale(double scale) override { value.lineTypeScale = scale; }
  double lineTypeScale() const override { return value.lineTypeScale; }
  void setThickness(double thickness) override { value.thickness = thickness; }
  double thickness() const override { return value.thickness; }
  void setLineWeight(int weight) override { value.lineWeight = weight; }
  int lineWeight() const override { return value.lineWeight; }

  // Held as one plain struct so that add() can stamp it on a record and drawAt() can save and
  // restore it in a single copy. A new trait belongs in here, or nested draws would leak it to
  // their parent.
  AcGiRecordedTraits value;
};

// The record and the settings both sides of the context share.
struct Core {
  std::vector<AcGiPrimitive> primitives;
  int refused = 0;
  int depth = 0;
  // High-water mark of depth: drawAt only raises it, and clear() puts it back to 0.
  int maxDepth = 0;
  // Not owned, and null outside a draw. Records copy this pointer, so it may be followed later
  // only while the drawable still lives.
  const AcGiDrawable* current = nullptr;
  AcGiRegenType regenType = kAcGiStandardDisplay;
  bool dragging = false;
  bool abort = false;
  double deviation = 0.01;
  RecordedTraits traits;
  AcGiWorldDraw* world = nullptr;
  AcGiViewportDraw* viewport = nullptr;

  // A new primitive stamped with the current depth, drawable and traits.
  AcGiPrimitive& add(AcGiPrimitive::Kind kind) {
    // Callers finish all their checks before calling this, so a refused primitive leaves no
    // half-filled record. The returned reference points into the vector and dies with the next
    // add() that reallocates, so fill it in at once.
    AcGiPrimitive p;
    p.kind = kind;
    p.depth = depth;
    p.drawable = current;
    p.traits = traits.value;
    primitives.push_back(std::move(p));
    return primitives.back();
  }
  // Returns the failure answer itself, which lets each check count and leave with one return
  // statement.
  Adesk::Boolean refuse() {
    ++refused;
    return Adesk::kTrue;
  }

  // Draws a drawable at the given depth and restores depth, drawable and
  // traits afterwards, even when the drawable throws.
  Adesk::Boolean drawAt(AcGiDrawable* drawable, int level, bool& refusedOut) {
    // The limit is inclusive: level 64 is drawn, level 65 is refused. The separate flag is needed
    // because kTrue alone is ambiguous: worldDraw answers it too when it has drawn everything.
    refusedOut = drawable == nullptr || level > AcGiRecordingWorldDraw::kMaxDepth;
    if (refusedOut) {
      refuse();
      return Adesk::kTrue;
    }
    // Must be filled before depth, current and the traits change below, since its destructor
    // writes back what it copied here. Primitives already recorded stay in the list if the
    // drawable throws.
    struct Restore {
      Core& c;
      int depth;
      const AcGiDrawable* current;
      AcGiRecordedTraits traits;
      ~Restore() {
        c.depth = depth;
        c.current = current;
        c.traits.value = traits;
      }
    } restore{*this, depth, current, traits.value};
    depth = level;
    if (level > maxDepth) maxDepth = level;
    current = drawable;
    // The traits are not reset first, so a nested drawable starts from those its parent had in
    // force and setAttributes overrides what it wants.
    drawable->setAttributes(&traits);
    const Adesk::Boolean done = drawable->worldDraw(world);
    // Still inside the Restore scope, so viewport primitives get the same depth and drawable as
    // the world ones, follow them in the list, and start from whatever traits worldDraw left.
    if (!done) drawable->viewportDraw(viewport);
    return done;
  }

  Adesk::Boolean circle(const AcGePoint3d& c, double r, const AcGeVector3d& n) {
    // A radius of exactly 0 is accepted; only a negative one is refused.
    if (!finite(c) || !finite({r}) || r < 0.0 || !usableNormal(n)) return refuse();
    AcGiPrimitive& p = add(AcGiPrimitive::kCircle);
    p.points = {c};
    p.radius = r;
    p.normal = n.normal();
    return Adesk::kFalse;
  }

  // Fits a circle through the three points and hands it to circle(), so the record looks the same
  // as one given by centre and radius, and a refusal is counted once.
  Adesk::Boolean circle3(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
    if (!finite(a) || !finite(b) || !finite(c)) return refuse();
    AcGeError error = AcGe::kOk;
    AcGeCircArc3d arc;
    arc.set(a, b, c, error);
    // Points that determine no circle, such as three on a line, end here.
    if (error != AcGe::kOk) return refuse();
    return circle(arc.center(), arc.radius(), arc.normal());
  }

  Adesk::Boolean arc(const AcGePoint3d& c, double r, const AcGeVector3d& n, const AcGeVector3d& start, double sweep,
                     AcGiArcType type) {
    if (!finite(c) || !finite({r, sweep}) || r < 0.0 || !usableNormal(n) || !finite(start)) return refuse();
    // Only the part of the start vector lying in the arc's plane counts: with normal (0,0,1), a
    // start of (3,4,5) projects to (3,4,0) and gives u = (0.6,0.8,0).
    const AcGeVector3d u = start.orthoProject(n).normal();
    // A start vector parallel to the normal projects to nothing and leaves the arc without a place
    // to begin.
    if (u.lengthSqrd() == 0.0) return refuse();
    // A negative sweep turns clockwise: the same arc about the opposite normal.
    const AcGeCircArc3d geom(c, sweep < 0.0 ? -n : n, u, r, 0.0, std::fabs(sweep));
    AcGiPrimitive& p = add(AcGiPrimitive::kCircularArc);
    // Read from geom rather than n because it may have been flipped. With centre at the origin,
    // radius 1, normal +Z, start +X and sweep -π/2, the record has normal -Z, endAngle π/2 and end
    // point (0,-1,0). Readers can thus count on endAngle not being negative.
    p.normal = geom.normal();
    p.points = {c, geom.startPoint(), geom.endPoint()};
    p.radius = r;
    p.direction = u;
    p.startAngle = 0.0;
    p.endAngle = std::fabs(sweep);
    p.arcType = type;
    return Adesk::kFalse;
  }

  Adesk::Boolean arc3(const AcGePoint3d& s, const AcGePoint3d& m, const AcGePoint3d& e, AcGiArcType type) {
    if (!finite(s) || !finite(m) || !finite(e)) return refuse();
    AcGeError error = AcGe::kOk;
    AcGeCircArc3d geom;
    geom.set(s, m, e, error);
    if (error != AcGe::kOk) return refuse();
    AcGiPrimitive& p = add(AcGiPrimitive::kCircularArc);
    // The end points are stored exactly as given, not recomputed from the fitted arc; the middle
    // point only shapes the fit and is not kept.
    p.points = {geom.center(), s, e};
    p.normal = geom.normal();
    p.radius = geom.radius();
    p.direction = geom.refVec();
    p.startAngle = 0.0;
    // Rebased to a start of 0 so that endAngle holds the sweep, as in arc(): a fitted range of 0.5
    // to 2.0 is stored as 0 to 1.5.
    p.endAngle = geom.endAng() - geom.startAng();
    p.arcType = type;
    return Adesk::kFalse;
  }

  Adesk::Boolean points(AcGiPrimitive::Kind kind, Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d* normal,
                        Adesk::UInt32 minimum) {
    if (!pts || n < minimum) return refuse();
    // Every point is checked before anything is added, so one bad vertex refuses the whole
    // primitive.
    for (Adesk::UInt32 i = 0; i < n; ++i)
      if (!finite(pts[i])) return refuse();
    if (normal && !usableNormal(*normal)) return refuse();
    AcGiPrimitive& p = add(kind);
    p.points.assign(pts, pts + n);
    // Without a normal the record keeps its default Z axis; polygon() passes none.
    if (normal) p.normal = normal->normal();
    // The closing side is implied by the flag, and the first vertex is not repeated: a triangle
    // stores three points.
    p.closed = kind == AcGiPrimitive::kPolygon;
    return Adesk::kFalse;
  }

  Adesk::Boolean pline(const AcDbPolyline& pl, Adesk::UInt32 from, Adesk::UInt32 segs) {
    const AcGiRecordingWorldDraw::PlineReader& reader = plineReader();
    AcGiRecordingWorldDraw::PlineData data;
    // The hook is tested first because calling an empty std::function throws. The index check has
    // to come before the moves below empty data; with 4 vertices, from may be 0 to 3.
    if (!reader || !reader(pl, data) || data.points.empty() || from >= data.points.size()) return refuse();
    AcGiPrimitive& p = add(AcGiPrimitive::kPline);
    p.points = std::move(data.points);
    p.bulges = std::move(data.bulges);
    p.startWidths = std::move(data.startWidths);
    p.endWidths = std::move(data.endWidths);
    p.closed = data.closed;
    p.normal = data.normal;
    p.fromIndex = from;
    p.numSegs = segs;
    return Adesk::kFalse;
  }

  Adesk::Boolean ellipse(const AcGePoint3d& c, const AcGeVector3d& n, double major, double minor, double start,
                         double end, double tilt, AcGiArcType type) {
    if (!finite(c) || !finite({major, minor, start, end, tilt}) || major < 0.0 || minor < 0.0 || !usableNormal(n))
      return refuse();
    AcGiPrimitive& p = add(AcGiPrimitive::kEllipticalArc);
    p.points = {c};
    p.normal = n.normal();
    // Tilt turns about the normal, starting from the perpendicular that perpVector() picks for it.
    // It reads p.normal, so the line above must run first.
    p.direction = p.normal.perpVector().rotateBy(tilt, p.normal);
    p.radius = major;
    p.minorRadius = minor;
    p.startAngle = start;
    p.endAngle = end;
    p.tilt = tilt;
    p.arcType = type;
    return Adesk::kFalse;
  }

  Adesk::Boolean text(const AcGePoint3d& pos, const AcGeVector3d& n, const AcGeVector3d& dir, double height,
                      double width, double oblique, const ACHAR* msg) {
    // Height, width and oblique need only be finite, so zero and negative values are recorded as
    // given. An empty string is recorded as well; only a null pointer is refused.
    if (!msg || !finite(pos) || !finite({height, width, oblique}) || !usableNormal(n) || !usableNormal(dir))
      return refuse();
    AcGiPrimitive& p = add(AcGiPrimitive::kText);
    p.points = {pos};
    p.normal = n.normal();
    p.direction = dir.normal();
    p.height = height;
    p.width = width;
    p.oblique = oblique;
    p.text = msg;
    return Adesk::kFalse;
  }

  Adesk::Boolean twoPoints(AcGiPrimitive::Kind kind, const AcGePoint3d& a, const AcGePoint3d& b) {
    // Two coinciding points give a line or ray no direction.
    if (!finite(a) || !finite(b) || a.isEqualTo(b)) return refuse();
    add(kind).points = {a, b};
    return Adesk::kFalse;
  }
};

// The geometry of either side records into the shared core.
template <class Base>
class Geometry : public Base {
 public:
  // Keeps a reference only, so the Core must outlive this object.
  explicit Geometry(Core& c) : c_(c) {}
  Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override {
    return c_.circle(center, radius, normal);
  }
  Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) override {
    return c_.circle3(p1, p2, p3);
  }
  Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                             const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType) override {
    return c_.arc(center, radius, normal, startVector, sweepAngle, arcType);
  }
  Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                             AcGiArcType arcType) override {
    return c_.arc3(start, point, end, arcType);
  }
  // The last argument is ignored: the marker in a record is the one set through the traits.
  Adesk::Boolean polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList, const AcGeVector3d* pNormal,
                          Adesk::IntPtr) override {
    return c_.points(AcGiPrimitive::kPolyline, nbPoints, pVertexList, pNormal, 2);
  }
  Adesk::Boolean polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList) override {
    return c_.points(AcGiPrimitive::kPolygon, nbPoints, pVertexList, nullptr, 3);
  }
  Adesk::Boolean pline(const AcDbPolyline& lwBuf, Adesk::UInt32 fromIndex, Adesk::UInt32 numSegs) override {
    return c_.pline(lwBuf, fromIndex, numSegs);
  }
  Adesk::Boolean ellipticalArc(const AcGePoint3d& center, const AcGeVector3d& normal, double majorAxisLength,
                               double minorAxisLength, double startDegreeInRads, double endDegreeInRads,
                               double tiltDegreeInRads, AcGiArcType arcType) override {
    return c_.ellipse(center, normal, majorAxisLength, minorAxisLength, startDegreeInRads, endDegreeInRads,
                      tiltDegreeInRads, arcType);
  }
  Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                      double height, double width, double oblique, const ACHAR* pMsg) override {
    return c_.text(position, normal, direction, height, width, oblique, pMsg);
  }
  Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) override {
    return c_.twoPoints(AcGiPrimitive::kXline, p1, p2);
  }
  Adesk::Boolean ray(const AcGePoint3d& start, const AcGePoint3d& through) override {
    return c_.twoPoints(AcGiPrimitive::kRay, start, through);
  }
  Adesk::Boolean draw(AcGiDrawable* pDrawable) override {
    bool refused = false;
    // c_.depth is the level of the drawable now drawing, so a child of one at depth 2 is drawn at
    // 3. The answer of the child's worldDraw is dropped, and only a refusal is reported to the
    // caller.
    c_.drawAt(pDrawable, c_.depth + 1, refused);
    return refused ? Adesk::kTrue : Adesk::kFalse;
  }

 private:
  Core& c_;
};

class ViewportDraw : public AcGiViewportDraw {
 public:
  explicit ViewportDraw(Core& c) : c_(c), geometry_(c) {}
  AcGiViewportGeometry& geometry() const override { return geometry_; }
  Adesk::Int32 sequenceNumber() const override { return 0; }
  AcGiRegenType regenType() const override { return c_.regenType; }
  Adesk::Boolean regenAbort() const override { return c_.abort; }
  AcGiSubEntityTraits& subEntityTraits() const override { return c_.traits; }
  AcGiGeometry* rawGeometry() const override { return &geometry_; }
  Adesk::Boolean isDragging() const override { return c_.dragging; }
  double deviation() const override { return c_.deviation; }
  Adesk::UInt32 numberOfIsolines() const override { return 4; }

 private:
  Core& c_;
  // Mutable because the const accessors above must hand out a non-const geometry.
  mutable Geometry<AcGiViewportGeometry> geometry_;
};
}  // namespace tarvel_gi

// Core keeps pointers to the owner and to the viewport member beside it, so a State must stay at
// one address; the owner holds it on the heap and cannot be copied. Core is declared first, so it
// is built before the two members that refer to it and destroyed after them.
struct AcGiRecordingWorldDraw::State {
  explicit State(AcGiRecordingWorldDraw* owner) : geometry(core), viewport(core) {
    core.world = owner;
    core.viewport = &viewport;
  }
  tarvel_gi::Core core;
  tarvel_gi::Geometry<AcGiWorldGeometry> geometry;
  tarvel_gi::ViewportDraw viewport;
};

AcGiRecordingWorldDraw::AcGiRecordingWorldDraw() : state_(std::make_unique<State>(this)) {}

// Defined here, where State is complete, because unique_ptr needs the full type to delete it.
AcGiRecordingWorldDraw::~AcGiRecordingWorldDraw() = default;

Adesk::Boolean AcGiRecordingWorldDraw::run(AcGiDrawable* drawable) {
  bool refused = false;
  // A null drawable also yields kTrue, so compare refusedCount() before and after to tell it from
  // a worldDraw that answered true.
  return state_->core.drawAt(drawable, 0, refused);
}

// A live view: further draws and clear() change it, and may invalidate references to its elements.
const std::vector<AcGiPrimitive>& AcGiRecordingWorldDraw::primitives() const { return state_->core.primitives; }

std::vector<AcGiPrimitive> AcGiRecordingWorldDraw::primitivesOfKind(AcGiPrimitive::Kind kind) const {
  std::vector<AcGiPrimitive> out;
  for (const AcGiPrimitive& p : state_->core.primitives)
    if (p.kind == kind) out.push_back(p);
  return out;
}

int AcGiRecordingWorldDraw::refusedCount() const { return state_->core.refused; }

int AcGiRecordingWorldDraw::maxDepth() const { return state_->core.maxDepth; }

// Only the results are reset. The settings and the current traits stay as they are.
void AcGiRecordingWorldDraw::clear() {
  state_->core.primitives.clear();
  state_->core.refused = 0;
  state_->core.maxDepth = 0;
}

void AcGiRecordingWorldDraw::setRegenType(AcGiRegenType type) { state_->core.regenType = type; }
void AcGiRecordingWorldDraw::setDragging(bool dragging) { state_->core.dragging = dragging; }
void AcGiRecordingWorldDraw::setDeviation(double deviation) { state_->core.deviation = deviation; }
// The flag is only reported through regenAbort(); drawAt does not look at it, so a drawable has to
// poll it to stop early.
void AcGiRecordingWorldDraw::setAbort(bool abort) { state_->core.abort = abort; }

// Replaces the hook for all contexts at once, existing ones included.
void AcGiRecordingWorldDraw::setPlineReader(PlineReader reader) { tarvel_gi::plineReader() = std::move(reader); }

AcGiWorldGeometry& AcGiRecordingWorldDraw::geometry() const { return state_->geometry; }
AcGiRegenType AcGiRecordingWorldDraw::regenType() const { return state_->core.regenType; }
Adesk::Boolean AcGiRecordingWorldDraw::regenAbort() const { return state_->core.abort; }
// The same object that the viewport side hands out. Traits set through it before run() are the
// starting traits of that run and are back in force after it.
AcGiSubEntityTraits& AcGiRecordingWorldDraw::subEntityTraits() const { return state_->core.traits; }
AcGiGeometry* AcGiRecordingWorldDraw::rawGeometry() const { return &state_->geometry; }
Adesk::Boolean AcGiRecordingWorldDraw::isDragging() const { return state_->core.dragging; }
double AcGiRecordingWorldDraw::deviation() const { return state_->core.deviation; }
