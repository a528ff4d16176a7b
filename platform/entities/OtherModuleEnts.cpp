#include "entities/OtherModuleEnts.h"

#include <cmath>

#include "entities/FieldArchive.h"
#include "entities/Finite.h"
#include "entities/PolyTools.h"

using namespace tarvel::entities;

#define KWAC_DEFINE(CLASS, PARENT, DXF) ACRX_DXF_DEFINE_MEMBERS(CLASS, PARENT, 0, 0, 0, DXF, KwEntities)

ACRX_NO_CONS_DEFINE_MEMBERS(CKwAcOneLineEnt, CKwAcEntity)
ACRX_NO_CONS_DEFINE_MEMBERS(CKwAcTrimableEnt, CKwAcOneLineEnt)
KWAC_DEFINE(CKwAcWall, CKwAcTrimableEnt, KWACWALL)
KWAC_DEFINE(CKwAcLiangZZ, CKwAcLineEnt, KWACLIANGZZ)
KWAC_DEFINE(CKwAcMtjc, CKwAcAreaEnt, KWACMTJC)
KWAC_DEFINE(CKwAcDuJi, CKwAcAreaEnt, KWACDUJI)
KWAC_DEFINE(CKwAcBan, CKwAcAreaEnt, KWACBAN)
KWAC_DEFINE(CKwAcPole, CKwAcDotPolyEnt, KWACPOLE)
KWAC_DEFINE(CKwAcBwc, CKwAcLineEnt, KWACBWC)
KWAC_DEFINE(CKwAcSteelBarEnt, CKwAcLineEnt, KWACSTEELBARENT)
KWAC_DEFINE(CKwAcCeiling, CKwAcAreaEnt, KWACCEILING)
KWAC_DEFINE(CKwAcFloor, CKwAcAreaEnt, KWACFLOOR)
KWAC_DEFINE(CKwAcRoof, CKwAcAreaEnt, KWACROOF)
KWAC_DEFINE(CKwAcRoom, CKwAcAreaEnt, KWACROOM)

namespace tarvel::entities {

void registerOtherModuleClasses() {
  CKwAcWall::desc();
  CKwAcLiangZZ::desc();
  CKwAcMtjc::desc();
  CKwAcDuJi::desc();
  CKwAcBan::desc();
  CKwAcPole::desc();
  CKwAcBwc::desc();
  CKwAcSteelBarEnt::desc();
  CKwAcCeiling::desc();
  CKwAcFloor::desc();
  CKwAcRoof::desc();
  CKwAcRoom::desc();
}

bool Segment::isArc() const { return std::fabs(bulge) > kAcDbBulgeTol; }

bool Segment::center(AcGePoint3d& c) const {
  if (!isArc()) return false;
  AcGeCircArc2d arc(AcGePoint2d(begin.x, begin.y), AcGePoint2d(end.x, end.y), bulge);
  if (arc.isDegenerate()) return false;
  c.set(arc.center().x, arc.center().y, begin.z);
  return true;
}

double Segment::length() const {
  AcGePoint3d c;
  if (!center(c)) return begin.distanceTo(end);
  return std::fabs(4.0 * std::atan(bulge)) * c.distanceTo(begin);
}

bool Segment::offsetLeft(double dist, Segment& out) const {
  AcGePoint3d c;
  if (!center(c)) {
    AcGeVector3d d = end - begin;
    if (d.length() < 1e-12) return false;
    AcGeVector3d n = AcGeVector3d::kZAxis.crossProduct(d).normal() * dist;
    out.begin = begin + n;
    out.end = end + n;
    out.bulge = 0.0;
    return true;
  }
  const double r = c.distanceTo(begin);
  const double r2 = bulge > 0.0 ? r - dist : r + dist;
  if (r2 <= 1e-9) return false;
  out.begin = c + (begin - c).normal() * r2;
  out.end = c + (end - c).normal() * r2;
  out.bulge = bulge;
  return true;
}

Segment Segment::between(const AcGePoint3d& from, const AcGePoint3d& to) const {
  Segment s;
  s.begin = from;
  s.end = to;
  AcGePoint3d c;
  if (!center(c)) return s;
  double a0 = std::atan2(from.y - c.y, from.x - c.x);
  double a1 = std::atan2(to.y - c.y, to.x - c.x);
  double sweep = a1 - a0;
  if (bulge > 0.0) {
    while (sweep <= 0.0) sweep += 2.0 * M_PI;
  } else {
    while (sweep >= 0.0) sweep -= 2.0 * M_PI;
  }
  s.bulge = std::tan(sweep / 4.0);
  return s;
}

AcGeVector3d Segment::directionAtBegin() const {
  AcGePoint3d c;
  if (!center(c)) return (end - begin).normal();
  AcGeVector3d t = AcGeVector3d::kZAxis.crossProduct(begin - c).normal();
  return bulge > 0.0 ? t : -t;
}

AcGeVector3d Segment::directionAtEnd() const {
  AcGePoint3d c;
  if (!center(c)) return (end - begin).normal();
  AcGeVector3d t = AcGeVector3d::kZAxis.crossProduct(end - c).normal();
  return bulge > 0.0 ? t : -t;
}

void Segment::appendTo(AcDbPolyline& poly) const {
  poly.addVertexAt(poly.numVerts(), AcGePoint2d(begin.x, begin.y), bulge);
}

}  // namespace tarvel::entities

// --- Walls -------------------------------------------------------------------

CKwAcOneLineEnt::CKwAcOneLineEnt() : CKwAcEntity(new OdBGLine) {
  m_seg.end = AcGePoint3d(1000.0, 0.0, 0.0);
}

CKwAcOneLineEnt::~CKwAcOneLineEnt() = default;

int CKwAcOneLineEnt::SetBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge) {
  if (!tarvel::entities::allFinite(begin, end, bulge) || !(begin.distanceTo(end) >= 1e-6) || !CanWrite()) return 0;
  m_seg.begin = begin;
  m_seg.end = end;
  m_seg.bulge = bulge;
  RecomputeGeometry();
  return 1;
}

void CKwAcOneLineEnt::fileFields(FieldArchive& ar) {
  CKwAcEntity::fileFields(ar);
  ar.marker(L"CKwAcOneLineEnt");
  Segment s = m_seg;
  ar.point3d(11, s.begin);
  ar.point3d(12, s.end);
  ar.real(42, s.bulge);
  if (ar.reading() && ar.ok()) m_seg = s;
}

Acad::ErrorStatus CKwAcOneLineEnt::TransformFields(const AcGeMatrix3d& xform) {
  Segment s = m_seg;
  s.begin.transformBy(xform);
  s.end.transformBy(xform);
  if (xform.isMirroring()) s.bulge = -s.bulge;
  m_seg = s;
  return Acad::eOk;
}

CGeBorder CKwAcOneLineEnt::GetBorder() const {
  CGeBorder b = m_seg.border();
  b.SetAttachObj(objectId());
  return b;
}

AcGePoint3d CKwAcOneLineEnt::TextPositionAt(double distance) const {
  AcGePoint3d mid = m_seg.begin + (m_seg.end - m_seg.begin) * 0.5;
  AcGeVector3d d = m_seg.directionAtBegin();
  return mid + AcGeVector3d(-d.y, d.x, 0.0) * distance;
}

CKwAcTrimableEnt::CKwAcTrimableEnt() = default;
CKwAcTrimableEnt::~CKwAcTrimableEnt() = default;

int CKwAcTrimableEnt::SetWidth(double width) {
  if (!(width > 0.0) || !std::isfinite(width) || !CanWrite()) return 0;
  m_width = width;
  return 1;
}

int CKwAcTrimableEnt::SetLeftWidth(double leftWidth) {
  if (!std::isfinite(leftWidth) || !CanWrite()) return 0;
  m_leftWidth = leftWidth;
  return 1;
}

int CKwAcTrimableEnt::SetJoinedEnds(bool atBegin, const AcGePoint3d& left, const AcGePoint3d& right) {
  if (!tarvel::entities::allFinite(left, right) || !CanWrite()) return 0;
  if (atBegin) {
    m_joinedBegin = true;
    m_beginLeft = left;
    m_beginRight = right;
  } else {
    m_joinedEnd = true;
    m_endLeft = left;
    m_endRight = right;
  }
  return 1;
}

void CKwAcTrimableEnt::ClearJoinedEnds() {
  if (CanWrite()) m_joinedBegin = m_joinedEnd = false;
}

Segment CKwAcTrimableEnt::GetLeftSegment() const {
  Segment side;
  if (!m_seg.offsetLeft(m_leftWidth, side)) side = m_seg;
  return side.between(m_joinedBegin ? m_beginLeft : side.begin, m_joinedEnd ? m_endLeft : side.end);
}

Segment CKwAcTrimableEnt::GetRightSegment() const {
  Segment side;
  if (!m_seg.offsetLeft(-(m_width - m_leftWidth), side)) side = m_seg;
  return side.between(m_joinedBegin ? m_beginRight : side.begin, m_joinedEnd ? m_endRight : side.end);
}

CGeBorder CKwAcTrimableEnt::GetLeftBorder() const {
  CGeBorder b = GetLeftSegment().border();
  b.SetAttachObj(objectId());
  return b;
}

CGeBorder CKwAcTrimableEnt::GetRightBorder() const {
  CGeBorder b = GetRightSegment().border();
  b.SetAttachObj(objectId());
  return b;
}

CGeBorder CKwAcTrimableEnt::GetLCent() const { return GetBorder(); }

namespace {
// Where three or more walls meet, each end cap runs straight from one joint
// point to the other and the caps leave a small polygon between them around
// the joint. A cap that the centre-line end lies beyond (on the side the wall
// leaves by, `out`) goes through that end, so the joined walls cover the
// joint whole. False for a cap the centre-line end lies on (a mitre of two
// walls, a square end).
bool CapTakesJoint(const AcGePoint3d& from, const AcGePoint3d& to, const AcGePoint3d& joint, const AcGeVector3d& out) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double len = std::hypot(dx, dy);
  if (!(len > 0.0)) return false;
  double nx = dy / len, ny = -dx / len;
  if (nx * out.x + ny * out.y < 0.0) {
    nx = -nx;
    ny = -ny;
  }
  constexpr double kOnCap = 1e-6;
  return (joint.x - from.x) * nx + (joint.y - from.y) * ny > kOnCap;
}
}  // namespace

int CKwAcTrimableEnt::GetBound(AcDbPolyline& bound) const {
  const Segment left = GetLeftSegment();
  const Segment right = GetRightSegment();
  AcDbPolyline out;
  unsigned int n = 0;
  out.addVertexAt(n++, AcGePoint2d(left.begin.x, left.begin.y), left.bulge);
  out.addVertexAt(n++, AcGePoint2d(left.end.x, left.end.y), 0.0);
  if (m_joinedEnd && CapTakesJoint(left.end, right.end, m_seg.end, m_seg.directionAtEnd()))
    out.addVertexAt(n++, AcGePoint2d(m_seg.end.x, m_seg.end.y), 0.0);
  out.addVertexAt(n++, AcGePoint2d(right.end.x, right.end.y), -right.bulge);
  out.addVertexAt(n++, AcGePoint2d(right.begin.x, right.begin.y), 0.0);
  if (m_joinedBegin && CapTakesJoint(right.begin, left.begin, m_seg.begin, -m_seg.directionAtBegin()))
    out.addVertexAt(n++, AcGePoint2d(m_seg.begin.x, m_seg.begin.y), 0.0);
  out.setClosed(true);
  out.setElevation(m_seg.begin.z);
  bound = out;
  return 1;
}

void CKwAcTrimableEnt::fileFields(FieldArchive& ar) {
  CKwAcOneLineEnt::fileFields(ar);
  ar.marker(L"CKwAcTrimableEnt");
  double w = m_width, l = m_leftWidth;
  bool jb = m_joinedBegin, je = m_joinedEnd;
  AcGePoint3d bl = m_beginLeft, br = m_beginRight, el = m_endLeft, er = m_endRight;
  ar.real(40, w);
  ar.real(41, l);
  ar.boolean(292, jb);
  ar.point3d(13, bl);
  ar.point3d(14, br);
  ar.boolean(293, je);
  ar.point3d(15, el);
  ar.point3d(16, er);
  if (ar.reading() && ar.ok()) {
    if (!(w > 0.0)) {
      ar.refuse(Acad::eInvalidInput);
      return;
    }
    m_width = w;
    m_leftWidth = l;
    m_joinedBegin = jb;
    m_joinedEnd = je;
    m_beginLeft = bl;
    m_beginRight = br;
    m_endLeft = el;
    m_endRight = er;
  }
}

Acad::ErrorStatus CKwAcTrimableEnt::TransformFields(const AcGeMatrix3d& xform) {
  Acad::ErrorStatus es = CKwAcOneLineEnt::TransformFields(xform);
  if (es != Acad::eOk) return es;
  m_beginLeft.transformBy(xform);
  m_beginRight.transformBy(xform);
  m_endLeft.transformBy(xform);
  m_endRight.transformBy(xform);
  if (xform.isMirroring()) {
    // A reflection swaps the sides.
    std::swap(m_beginLeft, m_beginRight);
    std::swap(m_endLeft, m_endRight);
    m_leftWidth = m_width - m_leftWidth;
  }
  return Acad::eOk;
}

CKwAcWall::CKwAcWall() { SetBG(0.0, 3000.0); }

CKwAcWall::CKwAcWall(const AcGePoint3d& begin, const AcGePoint3d& end, double width, double bulge) {
  SetBorder(begin, end, bulge);
  SetWidth(width);
  SetLeftWidth(width / 2.0);
  SetBG(0.0, 3000.0);
}

int CKwAcWall::SetBG(double bottom, double top) {
  OdBGLine* rec = DYNAMIC_DOWNCAST(OdBGLine, GetBGData());
  if (rec == nullptr || !tarvel::entities::allFinite(bottom, top) || !(bottom <= top) || !CanWrite()) return 0;
  rec->SetBGMode(OdBGData::kBothBG);
  rec->SetDiBG(bottom, bottom);
  rec->SetDingBG(top, top);
  return 1;
}

double CKwAcWall::GetBottomBG() const { return GetBGData() ? GetBGData()->GetDiBG() : 0.0; }

double CKwAcWall::GetTopBG() const { return GetBGData() ? GetBGData()->GetDingBG() : 0.0; }

int CKwAcWall::SpansBG(double bottom, double top) const {
  return (GetBottomBG() <= bottom + 1e-6 && top <= GetTopBG() + 1e-6) ? 1 : 0;
}

int CKwAcWall::GetLCentAtBG(double bottom, double top, CGeBorder& border) const {
  if (!(bottom <= top) || !SpansBG(bottom, top)) return 0;
  Segment s = m_seg;
  s.begin.z = bottom;
  s.end.z = bottom;
  border = s.border();
  border.SetAttachObj(objectId());
  return 1;
}

// --- Beams -------------------------------------------------------------------

CKwAcLiangZZ::CKwAcLiangZZ() : CKwAcLineEnt(new OdBGLine) {
  m_width = 250.0;
  m_leftWidth = 125.0;
}

CKwAcLiangZZ::~CKwAcLiangZZ() = default;

int CKwAcLiangZZ::GetKuaCount() const { return static_cast<int>(m_spans.size()); }

CKwAcLiangKua* CKwAcLiangZZ::GetKua(int index) {
  if (index < 0 || index >= GetKuaCount()) return nullptr;
  return &m_spans[static_cast<size_t>(index)];
}

const CKwAcLiangKua* CKwAcLiangZZ::GetKua(int index) const {
  if (index < 0 || index >= GetKuaCount()) return nullptr;
  return &m_spans[static_cast<size_t>(index)];
}

void CKwAcLiangZZ::ClearKuaSelected() {
  if (!CanWrite()) return;
  for (CKwAcLiangKua& k : m_spans) k.m_selected = false;
}

int CKwAcLiangZZ::SetKuaWidth(int index, double width) {
  if (index < 0 || index >= GetKuaCount() || !(width >= 0.0) || !std::isfinite(width) || !CanWrite()) return 0;
  while (m_spanWidths.length() < GetKuaCount()) m_spanWidths.append(0.0);
  m_spanWidths[index] = width;
  RecomputeGeometry();
  return 1;
}

void CKwAcLiangZZ::RecomputeGeometry() {
  CKwAcLineEnt::RecomputeGeometry();
  std::vector<CKwAcLiangKua> spans;
  const unsigned int segs = m_cent.numVerts() < 2 ? 0 : m_cent.numSegs();
  for (unsigned int i = 0; i < segs; ++i) {
    CKwAcLiangKua k;
    AcGePoint3d a, b;
    m_cent.getPointAt(i, a);
    m_cent.getPointAt((i + 1) % m_cent.numVerts(), b);
    double bulge = 0.0;
    m_cent.getBulgeAt(i, bulge);
    k.m_seg.begin = a;
    k.m_seg.end = b;
    k.m_seg.bulge = bulge;
    double own = static_cast<int>(i) < m_spanWidths.length() ? m_spanWidths[static_cast<int>(i)] : 0.0;
    k.m_width = own > 0.0 ? own : m_width;
    // Marks survive a redraw of the same spans.
    if (i < m_spans.size()) k.m_selected = m_spans[i].m_selected;
    spans.push_back(k);
  }
  m_spans.swap(spans);
}

void CKwAcLiangZZ::fileFields(FieldArchive& ar) {
  CKwAcLineEnt::fileFields(ar);
  ar.marker(L"CKwAcLiangZZ");
  AcGeDoubleArray widths = m_spanWidths;
  ar.reals(93, 43, widths);
  if (ar.reading() && ar.ok()) m_spanWidths = widths;
}

// --- Foundations and slabs ------------------------------------------------------

CKwAcMtjc::CKwAcMtjc() = default;

void CKwAcMtjc::SetFillEnt(int fill) {
  if (CanWrite()) m_fill = fill != 0;
}

int CKwAcMtjc::AddJK(const AcDbObjectId& pit) {
  if (pit.isNull() || m_pits.contains(pit) || !CanWrite()) return 0;
  m_pits.append(pit);
  return 1;
}

int CKwAcMtjc::AddJK(const AcDbObjectIdArray& pits) {
  int added = 0;
  for (int i = 0; i < pits.length(); ++i) added += AddJK(pits[i]);
  return added;
}

int CKwAcMtjc::RemoveJK(const AcDbObjectId& pit) {
  if (!m_pits.contains(pit) || !CanWrite()) return 0;
  m_pits.remove(pit);
  return 1;
}

void CKwAcMtjc::RemoveAllJK() {
  if (CanWrite()) m_pits.removeAll();
}

void CKwAcMtjc::fileFields(FieldArchive& ar) {
  CKwAcAreaEnt::fileFields(ar);
  ar.marker(L"CKwAcMtjc");
  bool fill = m_fill;
  AcDbObjectIdArray pits = m_pits;
  ar.boolean(292, fill);
  ar.ids(93, 330, pits);
  if (ar.reading() && ar.ok()) {
    m_fill = fill;
    m_pits = pits;
  }
}

CKwAcDuJi::CKwAcDuJi() = default;

CKwAcBan::CKwAcBan() = default;

int CKwAcBan::SetTopBG(double top) {
  OdBGArea* rec = DYNAMIC_DOWNCAST(OdBGArea, GetBGData());
  if (rec == nullptr || !std::isfinite(top) || !CanWrite()) return 0;
  rec->SetBGMode(OdBGData::kDingBG);
  rec->SetDingBG(top);
  return 1;
}

int CKwAcBan::SetTopPlane(const AcGePlane& plane) {
  OdBGArea* rec = DYNAMIC_DOWNCAST(OdBGArea, GetBGData());
  if (rec == nullptr || !CanWrite()) return 0;
  if (!rec->SetDingPlane(plane)) return 0;
  rec->SetBGMode(OdBGData::kDingBG);
  return 1;
}

void CKwAcBan::GetDingPlane(AcGePlane& plane) const {
  const OdBGArea* rec = DYNAMIC_DOWNCAST(OdBGArea, GetBGData());
  if (rec != nullptr)
    rec->GetDingPlane(plane);
  else
    plane = AcGePlane();
}

// --- Columns, insulation and the classes segments leave out -------------------

CKwAcPole::CKwAcPole() = default;

CKwAcPole::CKwAcPole(const AcGePoint3d& insertPt, double b, double h) : CKwAcDotPolyEnt(insertPt) {
  AcDbPolyline section;
  const double hb = std::fabs(b) / 2, hh = std::fabs(h) / 2;
  section.addVertexAt(0, AcGePoint2d(-hb, -hh));
  section.addVertexAt(1, AcGePoint2d(hb, -hh));
  section.addVertexAt(2, AcGePoint2d(hb, hh));
  section.addVertexAt(3, AcGePoint2d(-hb, hh));
  section.setClosed(true);
  SetJmOrigin(section);
}

CKwAcBwc::CKwAcBwc() : CKwAcLineEnt(new OdBGLine) {}
CKwAcSteelBarEnt::CKwAcSteelBarEnt() : CKwAcLineEnt(new OdBGLine) {}
CKwAcCeiling::CKwAcCeiling() = default;
CKwAcFloor::CKwAcFloor() = default;
CKwAcRoof::CKwAcRoof() = default;
CKwAcRoom::CKwAcRoom() = default;
