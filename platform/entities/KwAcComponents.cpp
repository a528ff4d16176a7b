#include "entities/KwAcComponents.h"

#include <cmath>

#include "entities/FieldArchive.h"
#include "entities/Finite.h"
#include "entities/PolyTools.h"

using namespace tarvel::entities;

#define KWAC_DEFINE(CLASS, PARENT, DXF) ACRX_DXF_DEFINE_MEMBERS(CLASS, PARENT, 0, 0, 0, DXF, KwEntities)

KWAC_DEFINE(CKwAcBuildArea, CKwAcAreaEnt, KWACBUILDAREA)
KWAC_DEFINE(CKwAcWell, CKwAcAreaEnt, KWACWELL)
KWAC_DEFINE(CKwAcAreaCom, CKwAcAreaEnt, KWACAREACOM)
KWAC_DEFINE(CKwAcPitOfWell, CKwAcAreaEnt, KWACPITOFWELL)
KWAC_DEFINE(CKwAcYtypzs, CKwAcAreaEnt, KWACYTYPZS)
KWAC_DEFINE(CKwAcSGD, CKwAcAreaEnt, KWACSGD)
KWAC_DEFINE(CKwAcHJD, CKwAcMultiLineEnt, KWACHJD)
KWAC_DEFINE(CKwAcPSG, CKwAcMultiLineEnt, KWACPSG)
KWAC_DEFINE(CKwAcSS, CKwAcMultiLineEnt, KWACSS)
KWAC_DEFINE(CKwAcTY, CKwAcMultiLineEnt, KWACTY)
KWAC_DEFINE(CKwAcOuterWallNode, CKwAcMultiLineEnt, KWACOUTERWALLNODE)
KWAC_DEFINE(CKwAcRailing, CKwAcMultiLineEnt, KWACRAILING)
KWAC_DEFINE(CKwAcRailingBoard, CKwAcMultiLineEnt, KWACRAILINGBOARD)
KWAC_DEFINE(CKwAcLineCom, CKwAcMultiLineEnt, KWACLINECOM)
KWAC_DEFINE(CKwAcYaDing, CKwAcMultiLineEnt, KWACYADING)
KWAC_DEFINE(CKwAcStepEx, CKwAcMultiLineEnt, KWACSTEPEX)
KWAC_DEFINE(CKwAcPDEx, CKwAcMultiLineEnt, KWACPDEX)
KWAC_DEFINE(CKwAcPD, CKwAcDotEnt, KWACPD)
KWAC_DEFINE(CKwAcStep, CKwAcDotEnt, KWACSTEP)
KWAC_DEFINE(CKwAcCubeCom, CKwAcDotEnt, KWACCUBECOM)
KWAC_DEFINE(CKwAcOuterCom, CKwAcDotPolyEnt, KWACOUTERCOM)
KWAC_DEFINE(CKwAcPointCom, CKwAcDotPolyEnt, KWACPOINTCOM)

// --- Area components ---------------------------------------------------------

CKwAcBuildArea::CKwAcBuildArea() = default;
CKwAcWell::CKwAcWell() = default;
CKwAcPitOfWell::CKwAcPitOfWell() = default;

CKwAcAreaCom::CKwAcAreaCom() = default;

CKwAcAreaCom::CKwAcAreaCom(const AcGePoint3d& center, double radius, double width)
    : m_type(kRing), m_center(center), m_radiusA(std::fabs(radius)), m_radiusB(std::fabs(radius)),
      m_ringWidth(std::fabs(width)) {
  m_bound.addVertexAt(0, AcGePoint2d(center.x, center.y));
  m_bound.setElevation(center.z);
}

CKwAcAreaCom::CKwAcAreaCom(const AcGePoint3d& center, const AcGeVector3d& direction, double axisA, double axisB,
                           double width)
    : m_type(kEllipseRing), m_center(center), m_radiusA(std::fabs(axisA)), m_radiusB(std::fabs(axisB)),
      m_ringWidth(std::fabs(width)) {
  AcGeVector3d flat(direction.x, direction.y, 0.0);
  m_direction = flat.length() < 1e-12 ? AcGeVector3d::kXAxis : flat.normal();
  m_bound.addVertexAt(0, AcGePoint2d(center.x, center.y));
  m_bound.setElevation(center.z);
}

bool CKwAcAreaCom::InnerRadii(double& a, double& b) const {
  a = m_radiusA - m_ringWidth;
  b = m_radiusB - m_ringWidth;
  return m_ringWidth > 0.0 && a > 0.0 && b > 0.0;
}

double CKwAcAreaCom::GetAreaofAC() const {
  if (m_type == kPolyArea) return CKwAcAreaEnt::GetArea();
  double outer = M_PI * m_radiusA * m_radiusB;
  double a = 0.0, b = 0.0;
  if (InnerRadii(a, b)) outer -= M_PI * a * b;
  return outer;
}

double CKwAcAreaCom::GetLengthOfAC() const {
  if (m_type == kPolyArea) {
    AcDbPolyline bound;
    return GetBound(bound) ? bound.length() : 0.0;
  }
  if (m_type == kRing) return 2.0 * M_PI * m_radiusA;
  // Ramanujan's second approximation of the ellipse perimeter.
  const double a = m_radiusA, b = m_radiusB;
  if (a + b <= 0.0) return 0.0;
  const double h = (a - b) * (a - b) / ((a + b) * (a + b));
  return M_PI * (a + b) * (1.0 + 3.0 * h / (10.0 + std::sqrt(4.0 - 3.0 * h)));
}

int CKwAcAreaCom::GetBound(AcDbPolyline& bound) const {
  if (m_type == kPolyArea) return CKwAcAreaEnt::GetBound(bound);
  if (m_radiusA <= 0.0 || m_radiusB <= 0.0) return 0;
  AcDbPolyline out;
  const AcGePoint2d c(m_center.x, m_center.y);
  if (m_type == kRing)
    circlePoly(c, m_radiusA, out);
  else
    ellipsePoly(c, AcGeVector2d(m_direction.x, m_direction.y), m_radiusA, m_radiusB, out);
  out.setElevation(m_center.z);
  bound = out;
  return 1;
}

void CKwAcAreaCom::OnBoundaryChanged() {
  if (m_type == kPolyArea || m_bound.numVerts() == 0) return;
  AcGePoint2d c;
  m_bound.getPointAt(0, c);
  m_center.set(c.x, c.y, m_center.z);
}

void CKwAcAreaCom::DrawShape(AcGiWorldDraw* wd) const {
  if (m_type == kPolyArea) {
    CKwAcAreaEnt::DrawShape(wd);
    return;
  }
  AcDbPolyline outer;
  if (!GetBound(outer)) return;
  wd->geometry().pline(outer);
  double a = 0.0, b = 0.0;
  if (!InnerRadii(a, b)) return;
  AcDbPolyline inner;
  const AcGePoint2d c(m_center.x, m_center.y);
  if (m_type == kRing)
    circlePoly(c, a, inner);
  else
    ellipsePoly(c, AcGeVector2d(m_direction.x, m_direction.y), a, b, inner);
  inner.setElevation(m_center.z);
  wd->geometry().pline(inner);
}

Acad::ErrorStatus CKwAcAreaCom::TransformFields(const AcGeMatrix3d& xform) {
  Acad::ErrorStatus es = CKwAcAreaEnt::TransformFields(xform);
  if (es != Acad::eOk || m_type == kPolyArea) return es;
  AcGePoint3d c = m_center;
  c.transformBy(xform);
  AcGeVector3d d = m_direction;
  d.transformBy(xform);
  AcGeVector3d flat(d.x, d.y, 0.0);
  if (flat.length() > 1e-12) m_direction = flat.normal();
  const double s = xform.scale();
  m_center = c;
  m_radiusA *= s;
  m_radiusB *= s;
  m_ringWidth *= s;
  return Acad::eOk;
}

void CKwAcAreaCom::fileFields(FieldArchive& ar) {
  CKwAcAreaEnt::fileFields(ar);
  ar.marker(L"CKwAcAreaCom");
  int type = m_type;
  AcGePoint3d c = m_center;
  AcGeVector3d d = m_direction;
  double a = m_radiusA, b = m_radiusB, w = m_ringWidth;
  ar.integer(92, type);
  ar.point3d(11, c);
  ar.vector3d(12, d);
  ar.real(40, a);
  ar.real(41, b);
  ar.real(42, w);
  if (ar.reading() && ar.ok()) {
    if (type < kPolyArea || type > kEllipseRing || a < 0.0 || b < 0.0 || w < 0.0) {
      ar.refuse(Acad::eInvalidInput);
      return;
    }
    m_type = static_cast<ACTYPE>(type);
    m_center = c;
    m_direction = d;
    m_radiusA = a;
    m_radiusB = b;
    m_ringWidth = w;
  }
}

CKwAcYtypzs::CKwAcYtypzs() = default;

void CKwAcYtypzs::SetTypeModify(int value) {
  if (CanWrite()) m_typeModify = value;
}

int CKwAcYtypzs::IsBGChanged() const {
  const OdBGData* rec = GetBGData();
  return rec != nullptr && !rec->IsDefault() ? 1 : 0;
}

double CKwAcYtypzs::GetTopBg() const {
  const OdBGData* rec = GetBGData();
  return rec != nullptr ? rec->GetDingBG() : 0.0;
}

void CKwAcYtypzs::fileFields(FieldArchive& ar) {
  CKwAcAreaEnt::fileFields(ar);
  ar.marker(L"CKwAcYtypzs");
  int v = m_typeModify;
  ar.integer(92, v);
  if (ar.reading() && ar.ok()) m_typeModify = v;
}

CKwAcSGD::CKwAcSGD() = default;

void CKwAcSGD::SetOrder_SGD(int order) {
  if (CanWrite()) m_order = order;
}

void CKwAcSGD::InitOtherValue() {
  if (!CanWrite()) return;
  m_order = 0;
  SetFreedomDraw(1);
}

void CKwAcSGD::fileFields(FieldArchive& ar) {
  CKwAcAreaEnt::fileFields(ar);
  ar.marker(L"CKwAcSGD");
  int v = m_order;
  ar.integer(92, v);
  if (ar.reading() && ar.ok()) m_order = v;
}

// --- Line components ---------------------------------------------------------

CKwAcHJD::CKwAcHJD() : CKwAcMultiLineEnt(new OdBGLine) {}

bool CKwAcHJD::ReadWidthsFromDb(double&, double& width) const {
  double w = 0.0;
  if (!ReadAttrNumber(L"kd", w) || w < 0.0) return false;
  width = w;
  return true;
}

CKwAcPSG::CKwAcPSG() = default;

CKwAcSS::CKwAcSS() = default;

void CKwAcSS::SetAutoBuild(int autoBuild) {
  if (CanWrite()) m_autoBuild = autoBuild != 0;
}

bool CKwAcSS::ReadWidthsFromDb(double&, double& width) const {
  double w = 0.0;
  if (!ReadAttrNumber(L"Width", w) || w < 0.0) return false;
  width = w;
  return true;
}

void CKwAcSS::fileFields(FieldArchive& ar) {
  CKwAcMultiLineEnt::fileFields(ar);
  ar.marker(L"CKwAcSS");
  bool v = m_autoBuild;
  ar.boolean(293, v);
  if (ar.reading() && ar.ok()) m_autoBuild = v;
}

CKwAcTY::CKwAcTY() = default;
CKwAcOuterWallNode::CKwAcOuterWallNode() = default;

CKwAcRailing::CKwAcRailing() {
  m_width = 50.0;
  m_leftWidth = 25.0;
}

CKwAcRailingBoard::CKwAcRailingBoard() = default;
CKwAcLineCom::CKwAcLineCom() = default;
CKwAcYaDing::CKwAcYaDing() = default;
CKwAcStepEx::CKwAcStepEx() : CKwAcMultiLineEnt(new OdBGDot) {}
CKwAcPDEx::CKwAcPDEx() : CKwAcMultiLineEnt(new OdBGDot) {}

// --- Point components --------------------------------------------------------

namespace {
void rectangle(double x0, double y0, double x1, double y1, AcDbPolyline& out) {
  out.reset(false, 0);
  out.addVertexAt(0, AcGePoint2d(x0, y0));
  out.addVertexAt(1, AcGePoint2d(x1, y0));
  out.addVertexAt(2, AcGePoint2d(x1, y1));
  out.addVertexAt(3, AcGePoint2d(x0, y1));
  out.setClosed(true);
}
void line(AcGePoint3dArray& ends, double x0, double y0, double x1, double y1) {
  ends.append(AcGePoint3d(x0, y0, 0.0));
  ends.append(AcGePoint3d(x1, y1, 0.0));
}
}  // namespace

CKwAcPD::CKwAcPD() = default;
CKwAcPD::CKwAcPD(const AcGePoint3d& insertPt) : CKwAcDotEnt(insertPt) {}

AcGePoint3d CKwAcPD::GetBasePoint() const {
  AcGePoint2d p = GetFrame().place(AcGePoint2d(0.0, -m_length));
  return AcGePoint3d(p.x, p.y, m_insertPt.z);
}

int CKwAcPD::SetSize(double width, double length) {
  if (!(width > 0.0) || !(length > 0.0) || !std::isfinite(width) || !std::isfinite(length) || !CanWrite()) return 0;
  m_width = width;
  m_length = length;
  RecomputeGeometry();
  return 1;
}

bool CKwAcPD::GetLocalOutline(AcDbPolyline& outline) const {
  rectangle(-m_width / 2, -m_length, m_width / 2, 0.0, outline);
  return true;
}

void CKwAcPD::GetLocalLines(AcGePoint3dArray& ends) const {
  // The slope arrow from the foot up to the insertion line, with its head.
  const double head = std::min(m_width, m_length) / 8.0;
  line(ends, 0.0, -m_length, 0.0, 0.0);
  line(ends, 0.0, 0.0, -head / 2, -head);
  line(ends, 0.0, 0.0, head / 2, -head);
}

void CKwAcPD::ScaleShape(double factor) {
  m_width *= factor;
  m_length *= factor;
}

int CKwAcPD::UpdateFromDbImp(int recompute) {
  CKwAcDotEnt::UpdateFromDbImp(recompute);
  ReadSize(L"Width", m_width);
  ReadSize(L"cd", m_length);
  return 1;
}

void CKwAcPD::fileFields(FieldArchive& ar) {
  CKwAcDotEnt::fileFields(ar);
  ar.marker(L"CKwAcPD");
  double w = m_width, l = m_length;
  ar.real(40, w);
  ar.real(41, l);
  if (ar.reading() && ar.ok()) {
    if (!(w > 0.0) || !(l > 0.0)) {
      ar.refuse(Acad::eInvalidInput);
      return;
    }
    m_width = w;
    m_length = l;
  }
}

CKwAcStep::CKwAcStep() = default;
CKwAcStep::CKwAcStep(const AcGePoint3d& insertPt) : CKwAcDotEnt(insertPt) {}

bool CKwAcStep::GetLocalOutline(AcDbPolyline& outline) const {
  rectangle(-m_width / 2, -m_treads * m_treadDepth, m_width / 2, 0.0, outline);
  return true;
}

void CKwAcStep::GetLocalLines(AcGePoint3dArray& ends) const {
  for (int k = 1; k < m_treads; ++k) line(ends, -m_width / 2, -k * m_treadDepth, m_width / 2, -k * m_treadDepth);
}

void CKwAcStep::ScaleShape(double factor) {
  m_width *= factor;
  m_treadDepth *= factor;
  m_riser *= factor;
}

int CKwAcStep::UpdateFromDbImp(int recompute) {
  CKwAcDotEnt::UpdateFromDbImp(recompute);
  ReadSize(L"Width", m_width);
  ReadSize(L"tbkd", m_treadDepth);
  ReadSize(L"tbgd", m_riser);
  double n = 0.0;
  if (ReadAttrNumber(L"ts", n) && n >= 1.0 && n < 1000.0) m_treads = static_cast<int>(std::lround(n));
  return 1;
}

void CKwAcStep::fileFields(FieldArchive& ar) {
  CKwAcDotEnt::fileFields(ar);
  ar.marker(L"CKwAcStep");
  double w = m_width, d = m_treadDepth, r = m_riser;
  int n = m_treads;
  ar.real(40, w);
  ar.integer(92, n);
  ar.real(41, d);
  ar.real(42, r);
  if (ar.reading() && ar.ok()) {
    if (!(w > 0.0) || n < 1 || !(d > 0.0) || !(r > 0.0)) {
      ar.refuse(Acad::eInvalidInput);
      return;
    }
    m_width = w;
    m_treads = n;
    m_treadDepth = d;
    m_riser = r;
  }
}

CKwAcCubeCom::CKwAcCubeCom() = default;
CKwAcCubeCom::CKwAcCubeCom(const AcGePoint3d& insertPt) : CKwAcDotEnt(insertPt) {}

bool CKwAcCubeCom::GetLocalOutline(AcDbPolyline& outline) const {
  rectangle(-m_width / 2, -m_length / 2, m_width / 2, m_length / 2, outline);
  return true;
}

void CKwAcCubeCom::ScaleShape(double factor) {
  m_width *= factor;
  m_length *= factor;
  m_height *= factor;
}

int CKwAcCubeCom::UpdateFromDbImp(int recompute) {
  CKwAcDotEnt::UpdateFromDbImp(recompute);
  ReadSize(L"Width", m_width);
  ReadSize(L"cd", m_length);
  ReadSize(L"gd", m_height);
  return 1;
}

void CKwAcCubeCom::fileFields(FieldArchive& ar) {
  CKwAcDotEnt::fileFields(ar);
  ar.marker(L"CKwAcCubeCom");
  double w = m_width, l = m_length, h = m_height;
  ar.real(40, w);
  ar.real(41, l);
  ar.real(42, h);
  if (ar.reading() && ar.ok()) {
    if (!(w > 0.0) || !(l > 0.0) || !(h > 0.0)) {
      ar.refuse(Acad::eInvalidInput);
      return;
    }
    m_width = w;
    m_length = l;
    m_height = h;
  }
}

// --- Section components ------------------------------------------------------

CKwAcOuterCom::CKwAcOuterCom() = default;
CKwAcOuterCom::CKwAcOuterCom(const AcGePoint3d& insertPt) : CKwAcDotPolyEnt(insertPt) {}

int CKwAcOuterCom::SetPolyWidth(const AcDbPolyline& widths) {
  if (widths.numVerts() != m_jmOrigin.numVerts() || m_jmOrigin.numVerts() == 0) return 0;
  for (unsigned int i = 0; i < widths.numVerts(); ++i) {
    double sw = 0.0, ew = 0.0;
    widths.getWidthsAt(i, sw, ew);
    if (!(sw >= 0.0) || !(ew >= 0.0) || !tarvel::entities::allFinite(sw, ew)) return 0;
  }
  if (!CanWrite()) return 0;
  for (unsigned int i = 0; i < widths.numVerts(); ++i) {
    double sw = 0.0, ew = 0.0;
    widths.getWidthsAt(i, sw, ew);
    m_jmOrigin.setWidthsAt(i, sw, ew);
  }
  RecomputeGeometry();
  return 1;
}

int CKwAcOuterCom::SetQuotiety(double quotiety) {
  if (!(quotiety >= 0.0) || !std::isfinite(quotiety) || !CanWrite()) return 0;
  m_quotiety = quotiety;
  return 1;
}

int CKwAcOuterCom::SetOCVectorY(const AcGeVector3d& y) {
  AcGeVector3d flat(y.x, y.y, 0.0);
  if (!tarvel::entities::allFinite(flat, flat.length()) || flat.length() < 1e-12 || !CanWrite()) return 0;
  m_ocY = flat.normal();
  return 1;
}

int CKwAcOuterCom::SetOCVectorX(const AcGeVector3d& x) {
  AcGeVector3d flat(x.x, x.y, 0.0);
  if (!tarvel::entities::allFinite(flat, flat.length()) || flat.length() < 1e-12 || !CanWrite()) return 0;
  m_ocX = flat.normal();
  return 1;
}

void CKwAcOuterCom::SetOCGjName(const CString& name, int showName) {
  if (!CanWrite()) return;
  SetName(name);
  m_showName = showName != 0;
}

CString CKwAcOuterCom::GetKBInfo() const {
  CString info;
  for (unsigned int i = 0; i < m_jmOrigin.numVerts(); ++i) {
    double sw = 0.0, ew = 0.0;
    m_jmOrigin.getWidthsAt(i, sw, ew);
    if (i > 0) info += L"|";
    info += (sw > 0.0 || ew > 0.0) ? L"2" : L"1";
  }
  return info;
}

int CKwAcOuterCom::ChangeDirection() {
  if (m_jmOrigin.numVerts() < 2 || !CanWrite()) return 0;
  AcDbPolyline actual;
  GetJmActual(actual);
  // Reflect about the wall line through the insertion point.
  AcGeVector2d along(m_ocX.x, m_ocX.y);
  if (along.isZeroLength()) along = AcGeVector2d(m_vctX.x, m_vctX.y);
  along.normalize();
  const AcGePoint2d o(m_insertPt.x, m_insertPt.y);
  AcDbPolyline flipped;
  for (unsigned int i = 0; i < actual.numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0.0, sw = 0.0, ew = 0.0;
    actual.getPointAt(i, p);
    actual.getBulgeAt(i, b);
    actual.getWidthsAt(i, sw, ew);
    AcGeVector2d d = p - o;
    AcGeVector2d r = along * (2.0 * d.dotProduct(along)) - d;
    flipped.addVertexAt(i, o + r, -b, sw, ew);
  }
  flipped.setClosed(actual.isClosed());
  AcDbPolyline local;
  GetFrame().toLocal(flipped, local);
  m_jmOrigin = local;
  m_ocY = -m_ocY;
  RecomputeGeometry();
  return 1;
}

Acad::ErrorStatus CKwAcOuterCom::TransformFields(const AcGeMatrix3d& xform) {
  AcGeVector3d x = m_ocX, y = m_ocY;
  x.transformBy(xform);
  y.transformBy(xform);
  Acad::ErrorStatus es = CKwAcDotPolyEnt::TransformFields(xform);
  if (es != Acad::eOk) return es;
  AcGeVector3d fx(x.x, x.y, 0.0), fy(y.x, y.y, 0.0);
  if (fx.length() > 1e-12) m_ocX = fx.normal();
  if (fy.length() > 1e-12) m_ocY = fy.normal();
  return Acad::eOk;
}

void CKwAcOuterCom::fileFields(FieldArchive& ar) {
  CKwAcDotPolyEnt::fileFields(ar);
  ar.marker(L"CKwAcOuterCom");
  double q = m_quotiety;
  AcGeVector3d x = m_ocX, y = m_ocY;
  bool show = m_showName;
  ar.real(43, q);
  ar.vector3d(13, x);
  ar.vector3d(14, y);
  ar.boolean(293, show);
  if (ar.reading() && ar.ok()) {
    if (!(q >= 0.0)) {
      ar.refuse(Acad::eInvalidInput);
      return;
    }
    m_quotiety = q;
    m_ocX = x;
    m_ocY = y;
    m_showName = show;
  }
}

CKwAcPointCom::CKwAcPointCom() = default;
CKwAcPointCom::CKwAcPointCom(const AcGePoint3d& insertPt) : CKwAcDotPolyEnt(insertPt) {}

void CKwAcPointCom::SetFillType(const CString& fill) {
  if (CanWrite()) m_fill = fill;
}

void CKwAcPointCom::DrawShape(AcGiWorldDraw* wd) const {
  AcGiFillType old = wd->subEntityTraits().fillType();
  if (!m_fill.IsEmpty()) wd->subEntityTraits().setFillType(kAcGiFillAlways);
  CKwAcDotPolyEnt::DrawShape(wd);
  wd->subEntityTraits().setFillType(old);
}

void CKwAcPointCom::fileFields(FieldArchive& ar) {
  CKwAcDotPolyEnt::fileFields(ar);
  ar.marker(L"CKwAcPointCom");
  CString fill = m_fill;
  ar.text(3, fill);
  if (ar.reading() && ar.ok()) m_fill = fill;
}
