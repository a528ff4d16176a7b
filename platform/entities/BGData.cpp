#include "entities/BGData.h"

#include <cmath>

#include "entities/FieldArchive.h"
#include "entities/Finite.h"

IMPLEMENT_DYNAMIC(OdBGData, CObject)
IMPLEMENT_DYNAMIC(OdBGDot, OdBGData)
IMPLEMENT_DYNAMIC(OdBGArea, OdBGData)
IMPLEMENT_DYNAMIC(OdBGLine, OdBGData)
IMPLEMENT_DYNAMIC(OdBGLine_JD, OdBGData)

namespace {
// Values closer than this are one elevation (millimetres).
constexpr double kSameBG = 1e-6;

bool allEqual(const AcGeDoubleArray& v) {
  for (int i = 1; i < v.length(); ++i)
    if (std::fabs(v[i] - v[0]) > kSameBG) return false;
  return true;
}

void fillAll(AcGeDoubleArray& arr, double value) {
  if (arr.isEmpty()) {
    arr.append(value);
    return;
  }
  for (int i = 0; i < arr.length(); ++i) arr[i] = value;
}
}  // namespace

BOOL OdBGData::IsDefault() const {
  if (m_mode & kDiBG) return !HasDiBG();
  if (m_mode & kDingBG) return !HasDingBG();
  return !HasDiBG() && !HasDingBG();
}

void OdBGData::SetDiBG(double value) {
  if (!std::isfinite(value)) return;
  m_di = value;
  m_hasDi = true;
}

void OdBGData::SetDingBG(double value) {
  if (!std::isfinite(value)) return;
  m_ding = value;
  m_hasDing = true;
}

void OdBGData::Reset(int parts) {
  if (parts & kDiBG) {
    m_hasDi = false;
    m_di = 0.0;
  }
  if (parts & kDingBG) {
    m_hasDing = false;
    m_ding = 0.0;
  }
}

OdBGData* OdBGData::Create(int kind) {
  switch (kind) {
    case kKindDot:
      return new OdBGDot;
    case kKindLine:
      return new OdBGLine;
    case kKindLineJD:
      return new OdBGLine_JD;
    case kKindArea:
      return new OdBGArea;
    default:
      return nullptr;
  }
}

void OdBGData::fileFields(tarvel::entities::FieldArchive& ar) {
  Adesk::Int16 mode = m_mode;
  ar.i16(71, mode);
  bool hasDi = m_hasDi, hasDing = m_hasDing;
  double di = m_di, ding = m_ding;
  ar.boolean(291, hasDi);
  ar.real(44, di);
  ar.boolean(292, hasDing);
  ar.real(45, ding);
  if (ar.reading() && ar.ok()) {
    m_mode = mode;
    m_hasDi = hasDi;
    m_hasDing = hasDing;
    m_di = di;
    m_ding = ding;
  }
}

// ---------------------------------------------------------------------------

BOOL OdBGArea::SetDingPlane(const AcGePlane& plane) {
  AcGeVector3d n = plane.normal();
  const AcGePoint3d p = plane.pointOnPlane();
  if (!tarvel::entities::allFinite(n, p) || n.isZeroLength() || std::fabs(n.z) < 1e-9) return FALSE;
  n.normalize();
  if (n.z < 0) n = -n;
  // The height over the origin is stored too: a plane through a point far
  // out whose height there overflows cannot be saved, and is refused.
  const double atOrigin = p.z + (n.x * p.x + n.y * p.y) / n.z;
  if (!tarvel::entities::allFinite(n, atOrigin)) return FALSE;
  m_planePoint = p;
  m_planeNormal = n;
  m_hasPlane = true;
  OdBGData::SetDingBG(GetDingBGAt(0.0, 0.0));
  return TRUE;
}

double OdBGArea::GetDingBGAt(double x, double y) const {
  if (!m_hasPlane) return GetDingBG();
  // n . (p - p0) = 0 solved for z.
  const AcGeVector3d& n = m_planeNormal;
  return m_planePoint.z - (n.x * (x - m_planePoint.x) + n.y * (y - m_planePoint.y)) / n.z;
}

void OdBGArea::GetDingPlane(AcGePlane& plane) const {
  if (m_hasPlane)
    plane.set(m_planePoint, m_planeNormal);
  else
    plane.set(AcGePoint3d(0.0, 0.0, GetDingBG()), AcGeVector3d::kZAxis);
}

BOOL OdBGArea::IsLean() const {
  if (!m_hasPlane) return FALSE;
  return std::hypot(m_planeNormal.x, m_planeNormal.y) > 1e-12;
}

void OdBGArea::SetDingBG(double value) {
  if (!std::isfinite(value)) return;
  // A single top value makes the top horizontal again.
  m_hasPlane = false;
  m_planePoint = AcGePoint3d::kOrigin;
  m_planeNormal = AcGeVector3d::kZAxis;
  OdBGData::SetDingBG(value);
}

void OdBGArea::Reset(int parts) {
  OdBGData::Reset(parts);
  if (parts & kDingBG) {
    m_hasPlane = false;
    m_planePoint = AcGePoint3d::kOrigin;
    m_planeNormal = AcGeVector3d::kZAxis;
  }
}

void OdBGArea::fileFields(tarvel::entities::FieldArchive& ar) {
  OdBGData::fileFields(ar);
  bool hasPlane = m_hasPlane;
  AcGePoint3d p = m_planePoint;
  AcGeVector3d n = m_planeNormal;
  ar.boolean(293, hasPlane);
  ar.point3d(11, p);
  ar.vector3d(211, n);
  if (ar.reading() && ar.ok()) {
    if (hasPlane && (n.isZeroLength() || std::fabs(n.z) < 1e-9)) {
      hasPlane = false;
      n = AcGeVector3d::kZAxis;
    }
    m_hasPlane = hasPlane;
    m_planePoint = p;
    m_planeNormal = n;
  }
}

// ---------------------------------------------------------------------------

void OdBGLine::SetDiBG(double start, double end) {
  if (!tarvel::entities::allFinite(start, end)) return;
  OdBGData::SetDiBG(start);
  m_diEnd = end;
}

void OdBGLine::SetDingBG(double start, double end) {
  if (!tarvel::entities::allFinite(start, end)) return;
  OdBGData::SetDingBG(start);
  m_dingEnd = end;
}

BOOL OdBGLine::IsLean() const {
  if ((m_mode & kDiBG) || !(m_mode & kDingBG)) {
    if (HasDiBG() && std::fabs(m_di - m_diEnd) > kSameBG) return TRUE;
  }
  if (m_mode & kDingBG) {
    if (HasDingBG() && std::fabs(m_ding - m_dingEnd) > kSameBG) return TRUE;
  }
  return FALSE;
}

void OdBGLine::Reset(int parts) {
  OdBGData::Reset(parts);
  if (parts & kDiBG) m_diEnd = 0.0;
  if (parts & kDingBG) m_dingEnd = 0.0;
}

void OdBGLine::fileFields(tarvel::entities::FieldArchive& ar) {
  OdBGData::fileFields(ar);
  double diEnd = m_diEnd, dingEnd = m_dingEnd;
  ar.real(46, diEnd);
  ar.real(47, dingEnd);
  if (ar.reading() && ar.ok()) {
    m_diEnd = diEnd;
    m_dingEnd = dingEnd;
  }
}

// ---------------------------------------------------------------------------

void OdBGLine_JD::SetDiBGArr(const AcGeDoubleArray& values) {
  if (!tarvel::entities::isFinite(values)) return;
  m_diArr = values;
  m_hasDi = !m_diArr.isEmpty();
}

void OdBGLine_JD::SetDingBGArr(const AcGeDoubleArray& values) {
  if (!tarvel::entities::isFinite(values)) return;
  m_dingArr = values;
  m_hasDing = !m_dingArr.isEmpty();
}

void OdBGLine_JD::SetDiBG(double value) {
  if (!std::isfinite(value)) return;
  fillAll(m_diArr, value);
  m_hasDi = true;
}

void OdBGLine_JD::SetDingBG(double value) {
  if (!std::isfinite(value)) return;
  fillAll(m_dingArr, value);
  m_hasDing = true;
}

BOOL OdBGLine_JD::IsLean() const {
  if (m_mode & kDingBG) return !allEqual(m_dingArr);
  return !allEqual(m_diArr);
}

void OdBGLine_JD::Reset(int parts) {
  OdBGData::Reset(parts);
  if (parts & kDiBG) m_diArr.removeAll();
  if (parts & kDingBG) m_dingArr.removeAll();
}

void OdBGLine_JD::fileFields(tarvel::entities::FieldArchive& ar) {
  OdBGData::fileFields(ar);
  AcGeDoubleArray di = m_diArr, ding = m_dingArr;
  ar.reals(93, 48, di);
  ar.reals(94, 49, ding);
  if (ar.reading() && ar.ok()) {
    m_diArr = di;
    m_dingArr = ding;
    m_hasDi = !m_diArr.isEmpty();
    m_hasDing = !m_dingArr.isEmpty();
  }
}
