#pragma once
// Whether numbers are finite, for the setters of entities and elevation
// records: a value that is infinite or not a number cannot be saved to a
// drawing file, so it never enters an entity; the setter refuses it and the
// entity stays as it was.
#include <cmath>

#include "arx/ge/AcGe.h"

namespace tarvel::entities {

inline bool isFinite(double v) { return std::isfinite(v); }
inline bool isFinite(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
inline bool isFinite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
inline bool isFinite(const AcGeVector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool isFinite(const AcGeDoubleArray& values) {
  for (int i = 0; i < values.length(); ++i)
    if (!std::isfinite(values[i])) return false;
  return true;
}

template <class... T>
bool allFinite(const T&... values) {
  return (isFinite(values) && ...);
}

}  // namespace tarvel::entities
