/*
 * Keeps a point component's shape in local axes and places it in the drawing through one frame
 * made of insertion point, X vector and mirror flag. Subclasses supply the local outline, and
 * bounds and drawing pass it through that frame, so moving, turning or mirroring leaves the shape
 * data alone. The setters refuse bad input or missing write access before a field changes, then
 * recompute the geometry. The section variant stores the caller's outline locally and calls
 * OnSectionChanged when it is set or scaled.
 */
#include "entities/DotEnt.h"

#include <cmath>

#include "entities/FieldArchive.h"
#include "entities/Finite.h"

ACRX_NO_CONS_DEFINE_MEMBERS(CKwAcDotEnt, CKwAcEntity)
ACRX_NO_CONS_DEFINE_MEMBERS(CKwAcDotPolyEnt, CKwAcDotEnt)

using namespace tarvel::entities;

CKwAcDotEnt::CKwAcDotEnt() : CKwAcEntity(new OdBGDot) {}

CKwAcDotEnt::CKwAcDotEnt(const AcGePoint3d& insertPt) : CKwAcEntity(new OdBGDot), m_insertPt(insertPt) {}

CKwAcDotEnt::~CKwAcDotEnt() = default;

int CKwAcDotEnt::SetInsertPt(const AcGePoint3d& pt) {
  if (!tarvel::entities::allFinite(pt) || !CanWrite()) return 0;
  m_insertPt = pt;
  RecomputeGeometry();
  return 1;
}

AcGePoint3d CKwAcDotEnt::GetInsertPt() const { return m_insertPt; }

int CKwAcDotEnt::SetVctX(const AcGeVector3d& x) {
  AcGeVector3d flat(x.x, x.y, 0.0);
  // The length is tested as well because finite coordinates as large as 1e200 can overflow when
  // squared. A vector (3, 4, 7) is stored as (0.6, 0.8, 0).
  if (!tarvel::entities::allFinite(flat, flat.length()) || flat.length() < 1e-12 || !CanWrite()) return 0;
  m_vctX = flat.normal();
  RecomputeGeometry();
  return 1;
}

AcGeVector3d CKwAcDotEnt::GetVctX() const { return m_vctX; }

// X is a horizontal unit vector, so the product is one too: X (1, 0, 0) gives Y (0, 1, 0). The
// mirror flag does not turn Y.
AcGeVector3d CKwAcDotEnt::GetVctY() const { return AcGeVector3d::kZAxis.crossProduct(m_vctX); }

int CKwAcDotEnt::IsMirror() const { return m_mirror ? 1 : 0; }

int CKwAcDotEnt::MirrorSelf() {
  if (!CanWrite()) return 0;
  m_mirror = !m_mirror;
  RecomputeGeometry();
  return 1;
}

int CKwAcDotEnt::GetMirrorMatrix(AcGeMatrix3d& m) const {
  if (!m_mirror) {
    m.setToIdentity();
    return 0;
  }
  // The mirror plane is vertical, holds the insertion point and X, and has Y as its normal. With
  // the insertion point at the origin and X along the drawing's X axis, (2, 3) goes to (2, -3).
  m = AcGeMatrix3d::mirroring(AcGePlane(m_insertPt, GetVctY()));
  return 1;
}

Frame CKwAcDotEnt::GetFrame() const {
  Frame f;
  f.origin = m_insertPt;
  f.x = m_vctX;
  f.y = GetVctY();
  f.mirror = m_mirror;
  return f;
}

// Returns 0 with bound untouched when there is no outline of at least two vertices. The result is
// closed even if the local outline is open.
int CKwAcDotEnt::GetBound(AcDbPolyline& bound) const {
  AcDbPolyline local;
  if (!GetLocalOutline(local) || local.numVerts() < 2) return 0;
  AcDbPolyline world;
  GetFrame().fromLocal(local, world);
  copyNoWidth(world, bound);
  bound.setClosed(true);
  return 1;
}

// A missing, unreadable, zero or negative attribute leaves size alone, so the caller's current
// value serves as the default.
void CKwAcDotEnt::ReadSize(LPCTSTR name, double& size) const {
  double v = 0.0;
  if (ReadAttrNumber(name, v) && v > 0.0) size = v;
}

// Measured along Y without regard to the mirror flag, so the text stays on the same side when the
// shape is mirrored.
AcGePoint3d CKwAcDotEnt::TextPositionAt(double distance) const { return m_insertPt + GetVctY() * distance; }

Acad::ErrorStatus CKwAcDotEnt::TransformFields(const AcGeMatrix3d& xform) {
  AcGeVector3d x = m_vctX;
  x.transformBy(xform);
  AcGeVector3d flat(x.x, x.y, 0.0);
  // Tested before a field is written, so a refused matrix leaves the entity unchanged. It happens
  // when X ends up vertical: a quarter turn about the Y axis takes (1, 0, 0) to (0, 0, -1), whose
  // plan part has no direction.
  if (flat.length() < 1e-12) return Acad::eNotApplicable;
  m_insertPt.transformBy(xform);
  m_vctX = flat.normal();
  // A reflection turns the shape over: the frame stays right-handed and the
  // mirror flag carries the turn.
  if (xform.isMirroring()) m_mirror = !m_mirror;
  // The shape is kept in local axes about the insertion point; a scale must
  // reach it, or a scaled component keeps its old size at its new place.
  const double factor = xform.scale();
  // The tolerance keeps rounding in a pure rotation or move from rescaling the shape.
  if (std::isfinite(factor) && factor > 0.0 && std::fabs(factor - 1.0) > 1e-12) ScaleShape(factor);
  return Acad::eOk;
}

void CKwAcDotEnt::DrawShape(AcGiWorldDraw* wd) const {
  AcDbPolyline local;
  if (GetLocalOutline(local) && local.numVerts() >= 2) {
    AcDbPolyline world;
    GetFrame().fromLocal(local, world);
    wd->geometry().pline(world);
  }
  AcGePoint3dArray ends;
  GetLocalLines(ends);
  const Frame f = GetFrame();
  // Points are taken in pairs, one segment each, and an odd last point is ignored: five points
  // draw two segments. Their z is replaced by that of the insertion point.
  for (int i = 0; i + 1 < ends.length(); i += 2) {
    AcGePoint2d a = f.place(AcGePoint2d(ends[i].x, ends[i].y));
    AcGePoint2d b = f.place(AcGePoint2d(ends[i + 1].x, ends[i + 1].y));
    AcGePoint3d pts[2] = {AcGePoint3d(a.x, a.y, m_insertPt.z), AcGePoint3d(b.x, b.y, m_insertPt.z)};
    wd->geometry().polyline(2, pts);
  }
}

void CKwAcDotEnt::fileFields(FieldArchive& ar) {
  CKwAcEntity::fileFields(ar);
  ar.marker(L"CKwAcDotEnt");
  AcGePoint3d pt = m_insertPt;
  AcGeVector3d x = m_vctX;
  bool mirror = m_mirror;
  ar.point3d(11, pt);
  ar.vector3d(12, x);
  ar.boolean(292, mirror);
  // The values were read into locals, so a failed read or a direction without a plan part leaves
  // the placement fields as they were.
  if (ar.reading() && ar.ok()) {
    AcGeVector3d flat(x.x, x.y, 0.0);
    if (flat.length() < 1e-12) {
      ar.refuse(Acad::eInvalidInput);
      return;
    }
    m_insertPt = pt;
    m_vctX = flat.normal();
    m_mirror = mirror;
  }
}

// ---------------------------------------------------------------------------

CKwAcDotPolyEnt::CKwAcDotPolyEnt() = default;

CKwAcDotPolyEnt::CKwAcDotPolyEnt(const AcGePoint3d& insertPt) : CKwAcDotEnt(insertPt) {}

CKwAcDotPolyEnt::~CKwAcDotPolyEnt() = default;

int CKwAcDotPolyEnt::SetJmOrigin(const AcDbPolyline& section) {
  if (section.numVerts() < 2 || !tarvel::entities::hasFiniteMeasure(section) || !tarvel::entities::hasArea(section) ||
      !CanWrite())
    return 0;
  copyNoWidth(section, m_jmOrigin);
  // Called before the recompute, so whatever a subclass changes on the section here is in place
  // when the geometry is rebuilt.
  OnSectionChanged();
  RecomputeGeometry();
  return 1;
}

int CKwAcDotPolyEnt::GetJmOrigin(AcDbPolyline& section) const {
  if (m_jmOrigin.numVerts() < 2) return 0;
  section = m_jmOrigin;
  return 1;
}

int CKwAcDotPolyEnt::SetJmActual(const AcDbPolyline& section, const AcGePoint3d& origin) {
  if (section.numVerts() < 2 || !tarvel::entities::allFinite(origin) || !CanWrite()) return 0;
  AcDbPolyline plain, local;
  copyNoWidth(section, plain);
  // The section is kept about the new insertion point; it must measure
  // finite there as well as where it was given.
  tarvel::entities::Frame frame = GetFrame();
  // The current X vector and mirror flag stay; only the origin is new. With origin (100, 50), X
  // along the drawing's X axis and no mirror, a vertex at (130, 70) is kept as (30, 20).
  frame.origin = origin;
  frame.toLocal(plain, local);
  if (!tarvel::entities::hasFiniteMeasure(plain) || !tarvel::entities::hasArea(plain) ||
      local.numVerts() != section.numVerts() || !tarvel::entities::hasFiniteMeasure(local) ||
      !tarvel::entities::hasArea(local))
    return 0;
  // The insertion point and section change together, after the last check; one without the other
  // would place the section somewhere else.
  m_insertPt = origin;
  copyNoWidth(local, m_jmOrigin);
  OnSectionChanged();
  RecomputeGeometry();
  return 1;
}

int CKwAcDotPolyEnt::GetJmActual(AcDbPolyline& section) const {
  if (m_jmOrigin.numVerts() < 2) return 0;
  GetFrame().fromLocal(m_jmOrigin, section);
  return 1;
}

void CKwAcDotPolyEnt::ScaleShape(double factor) {
  AcDbPolyline scaled;
  for (unsigned int i = 0; i < m_jmOrigin.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0.0, sw = 0.0, ew = 0.0;
    m_jmOrigin.getPointAt(i, p);
    m_jmOrigin.getBulgeAt(i, bulge);
    m_jmOrigin.getWidthsAt(i, sw, ew);
    // Coordinates and widths are lengths and take the factor; the bulge is a ratio and stays. With
    // factor 2, (10, 5) with width 50 and bulge 1 becomes (20, 10) with width 100 and bulge 1.
    scaled.addVertexAt(i, AcGePoint2d(p.x * factor, p.y * factor), bulge, sw * factor, ew * factor);
  }
  scaled.setClosed(m_jmOrigin.isClosed());
  m_jmOrigin = scaled;
  OnSectionChanged();
}

bool CKwAcDotPolyEnt::GetLocalOutline(AcDbPolyline& outline) const {
  if (m_jmOrigin.numVerts() < 2) return false;
  copyNoWidth(m_jmOrigin, outline);
  outline.setClosed(true);
  return true;
}

// Draws the stored section instead of the base class's outline, because GetLocalOutline drops the
// edge widths. Lines from GetLocalLines are not drawn here.
void CKwAcDotPolyEnt::DrawShape(AcGiWorldDraw* wd) const {
  AcDbPolyline actual;
  if (GetJmActual(actual)) wd->geometry().pline(actual);
}

void CKwAcDotPolyEnt::fileFields(FieldArchive& ar) {
  CKwAcDotEnt::fileFields(ar);
  ar.marker(L"CKwAcDotPolyEnt");
  AcDbPolyline section;
  if (!ar.reading()) section = m_jmOrigin;
  ar.poly(section);
  if (ar.reading() && ar.ok()) m_jmOrigin = section;
}
