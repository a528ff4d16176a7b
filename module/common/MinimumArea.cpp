#include "common/MinimumArea.h"

#include <algorithm>
#include <cmath>

#include "common/TKwAcDbOpenAcTion.h"

namespace {

// How far, relative to the largest coordinate, rounding may move an edge.
constexpr double kEdgeRounding = 1e-12;

}  // namespace

bool ReachesMinimumArea(double area, double minimum, const AcGePoint3d& lo, const AcGePoint3d& hi) {
  if (!std::isfinite(area)) return false;
  if (area >= minimum) return true;
  const double largest = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y)});
  const double perimeter = 2.0 * (std::fabs(hi.x - lo.x) + std::fabs(hi.y - lo.y));
  const double allowance = kEdgeRounding * largest * perimeter;
  return std::isfinite(allowance) && area >= minimum - allowance;
}

bool ReachesMinimumArea(double area, double minimum, const AcDbEntity& outline) {
  AcDbExtents extents;
  if (outline.getGeomExtents(extents) != Acad::eOk) return area >= minimum;
  return ReachesMinimumArea(area, minimum, extents.minPoint(), extents.maxPoint());
}

bool ReachesMinimumArea(double area, double minimum, const CGeArea& outline) {
  AcGePoint3d lo, hi;
  if (!outline.GetExtents(lo, hi)) return area >= minimum;
  return ReachesMinimumArea(area, minimum, lo, hi);
}

bool ReachesMinimumArea(double area, double minimum, const AcDbObjectId& outline) {
  TKwAcDbOpenAcTion<AcDbEntity> guard;
  AcDbEntity* entity = nullptr;
  if (guard.Open(entity, outline, AcDb::kForRead, false, L"MinimumArea", __LINE__) != 0) return area >= minimum;
  return ReachesMinimumArea(area, minimum, *entity);
}
