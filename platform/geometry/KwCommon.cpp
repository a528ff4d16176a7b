/*
 * Three-way comparisons with a tolerance, in which the 2D point form goes through the 3D one with
 * z = 0, so both order points alike.
 */
#include "geometry/KwCommon.h"

#include <cmath>

namespace kwcommon {

int CompareDbl(double a, double b, double tol) {
  double d = a - b;
  if (std::fabs(d) <= tol) return 0;
  return d < 0.0 ? -1 : 1;
}

bool IsZero(double value, double tol) { return std::fabs(value) <= tol; }

int Compare(const AcGePoint3d& p, const AcGePoint3d& q, double tol) {
  if (p.distanceTo(q) <= tol) return 0;
  if (int c = CompareDbl(p.x, q.x, tol)) return c;
  if (int c = CompareDbl(p.y, q.y, tol)) return c;
  int c = CompareDbl(p.z, q.z, tol);
  // Apart by more than tol although no coordinate is: order by the largest difference.
  if (c == 0) {
    // With tol 1e-6, differences of 9e-7 in x and -9e-7 in y put the points about 1.27e-6 apart,
    // although each coordinate compares equal. On equal size x wins over y, so the answer is 1.
    double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    double m = std::fabs(dx) >= std::fabs(dy) ? (std::fabs(dx) >= std::fabs(dz) ? dx : dz)
                                              : (std::fabs(dy) >= std::fabs(dz) ? dy : dz);
    c = m < 0.0 ? -1 : 1;
  }
  return c;
}

int Compare(const AcGePoint2d& p, const AcGePoint2d& q, double tol) {
  return Compare(AcGePoint3d(p.x, p.y, 0.0), AcGePoint3d(q.x, q.y, 0.0), tol);
}

}  // namespace kwcommon
