#include "arx/db/AcDbExtents.h"

#include <algorithm>
#include <limits>

#include "arx/ge/AcGeMatrix.h"

namespace {
constexpr double kBig = std::numeric_limits<double>::max();
}

AcDbExtents::AcDbExtents() : min_(kBig, kBig, kBig), max_(-kBig, -kBig, -kBig) {}

AcDbExtents::AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : AcDbExtents() {
  addPoint(min);
  addPoint(max);
}

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& min, const AcGePoint3d& max) {
  if (min.x > max.x || min.y > max.y || min.z > max.z) return Acad::eInvalidExtents;
  min_ = min;
  max_ = max;
  return Acad::eOk;
}

void AcDbExtents::addPoint(const AcGePoint3d& pt) {
  min_.set(std::min(min_.x, pt.x), std::min(min_.y, pt.y), std::min(min_.z, pt.z));
  max_.set(std::max(max_.x, pt.x), std::max(max_.y, pt.y), std::max(max_.z, pt.z));
}

void AcDbExtents::addExt(const AcDbExtents& src) {
  if (src.isEmpty()) return;
  addPoint(src.min_);
  addPoint(src.max_);
}

void AcDbExtents::expandBy(const AcGeVector3d& vec) {
  if (isEmpty()) return;
  AcGePoint3d lo = min_, hi = max_;
  (vec.x < 0 ? lo.x : hi.x) += vec.x;
  (vec.y < 0 ? lo.y : hi.y) += vec.y;
  (vec.z < 0 ? lo.z : hi.z) += vec.z;
  min_ = lo;
  max_ = hi;
}

void AcDbExtents::transformBy(const AcGeMatrix3d& mat) {
  if (isEmpty()) return;
  AcDbExtents out;
  for (int i = 0; i < 8; ++i) {
    AcGePoint3d p((i & 1) ? max_.x : min_.x, (i & 2) ? max_.y : min_.y, (i & 4) ? max_.z : min_.z);
    out.addPoint(mat * p);
  }
  *this = out;
}

bool AcDbExtents::isEmpty() const { return min_.x > max_.x || min_.y > max_.y || min_.z > max_.z; }

bool AcDbExtents::intersects(const AcDbExtents& o, double tol) const {
  if (isEmpty() || o.isEmpty()) return false;
  return min_.x <= o.max_.x + tol && o.min_.x <= max_.x + tol && min_.y <= o.max_.y + tol &&
         o.min_.y <= max_.y + tol && min_.z <= o.max_.z + tol && o.min_.z <= max_.z + tol;
}

bool AcDbExtents::contains(const AcGePoint3d& p, double tol) const {
  if (isEmpty()) return false;
  return p.x >= min_.x - tol && p.x <= max_.x + tol && p.y >= min_.y - tol && p.y <= max_.y + tol &&
         p.z >= min_.z - tol && p.z <= max_.z + tol;
}
