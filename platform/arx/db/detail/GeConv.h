#pragma once
// Conversions between the geometry library's types and the internal ones,
// and matrix application without leaving the header (internal).
#include <cmath>

#include "arx/db/detail/CurveGeom.h"
#include "arx/ge/AcGe.h"

namespace tarvel_db {

inline V3 toV3(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }
inline V3 toV3(const AcGeVector3d& v) { return {v.x, v.y, v.z}; }
inline AcGePoint3d toPoint(const V3& v) { return AcGePoint3d(v.x, v.y, v.z); }
inline AcGeVector3d toVector(const V3& v) { return AcGeVector3d(v.x, v.y, v.z); }

inline V3 applyPoint(const AcGeMatrix3d& m, const V3& p) {
  const auto& e = m.entry;
  return {e[0][0] * p.x + e[0][1] * p.y + e[0][2] * p.z + e[0][3],
          e[1][0] * p.x + e[1][1] * p.y + e[1][2] * p.z + e[1][3],
          e[2][0] * p.x + e[2][1] * p.y + e[2][2] * p.z + e[2][3]};
}

inline V3 applyVector(const AcGeMatrix3d& m, const V3& v) {
  const auto& e = m.entry;
  return {e[0][0] * v.x + e[0][1] * v.y + e[0][2] * v.z, e[1][0] * v.x + e[1][1] * v.y + e[1][2] * v.z,
          e[2][0] * v.x + e[2][1] * v.y + e[2][2] * v.z};
}

// Whether the matrix is affine (no perspective row).
inline bool isAffine(const AcGeMatrix3d& m) {
  const auto& e = m.entry;
  return e[3][0] == 0 && e[3][1] == 0 && e[3][2] == 0 && std::fabs(e[3][3] - 1.0) < 1e-12;
}

// The uniform scale factor of a rotation-scale-mirror matrix, or 0 when it is not one.
inline double uniformScale(const AcGeMatrix3d& m) {
  if (!isAffine(m)) return 0.0;
  V3 c0 = applyVector(m, {1, 0, 0}), c1 = applyVector(m, {0, 1, 0}), c2 = applyVector(m, {0, 0, 1});
  double s0 = c0.len(), s1 = c1.len(), s2 = c2.len();
  if (s0 <= 0) return 0.0;
  double tol = 1e-9 * s0;
  if (std::fabs(s1 - s0) > tol || std::fabs(s2 - s0) > tol) return 0.0;
  if (std::fabs(c0.dot(c1)) > tol * s0 || std::fabs(c0.dot(c2)) > tol * s0 || std::fabs(c1.dot(c2)) > tol * s0)
    return 0.0;
  return s0;
}

inline bool isMirroring(const AcGeMatrix3d& m) {
  V3 c0 = applyVector(m, {1, 0, 0}), c1 = applyVector(m, {0, 1, 0}), c2 = applyVector(m, {0, 0, 1});
  return c0.cross(c1).dot(c2) < 0;
}

}  // namespace tarvel_db
