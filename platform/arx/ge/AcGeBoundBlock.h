/*
 * Keeps the smallest axis-aligned box around the points and boxes fed to it, with one template
 * serving 2D and 3D. The two-corner constructor goes through set(), which empties the block and
 * extends it twice, so the corners may come in either order. The stored corners carry meaning only
 * while the block is not empty; contains(), isDisjoint() and swell() test that flag first.
 */
#pragma once
// Axis-aligned bounding boxes. A default-made block is empty: it contains
// nothing and the first extend() makes it the point given.
#include "arx/ge/AcGeVector.h"

template <class P, class V>
class AcGeBoundBlockT {
 public:
  AcGeBoundBlockT() = default;
  AcGeBoundBlockT(const P& p1, const P& p2) { set(p1, p2); }
  AcGeBoundBlockT& set(const P& p1, const P& p2);
  AcGeBoundBlockT& extend(const P& p);
  AcGeBoundBlockT& extend(const AcGeBoundBlockT& other);
  // Grows every side by d (shrinks for d < 0; a block shrunk past nothing becomes empty).
  AcGeBoundBlockT& swell(double d);
  bool isEmpty() const { return empty_; }
  bool isBox() const { return true; }
  P minPoint() const { return min_; }
  P maxPoint() const { return max_; }
  void getMinMaxPoints(P& minPoint, P& maxPoint) const { minPoint = min_; maxPoint = max_; }
  bool contains(const P& p, double tol = 0.0) const;
  bool isDisjoint(const AcGeBoundBlockT& other, double tol = 0.0) const;

 private:
  // Counts coordinates by size, so P must hold doubles and nothing else: a 16-byte point gives 2,
  // a 24-byte one 3.
  static constexpr unsigned int kDims = sizeof(P) / sizeof(double);
  P min_;
  P max_;
  bool empty_ = true;
};

typedef AcGeBoundBlockT<AcGePoint2d, AcGeVector2d> AcGeBoundBlock2d;
typedef AcGeBoundBlockT<AcGePoint3d, AcGeVector3d> AcGeBoundBlock3d;

template <class P, class V>
AcGeBoundBlockT<P, V>& AcGeBoundBlockT<P, V>::set(const P& p1, const P& p2) {
  empty_ = true;
  extend(p1);
  return extend(p2);
}

template <class P, class V>
AcGeBoundBlockT<P, V>& AcGeBoundBlockT<P, V>::extend(const P& p) {
  if (empty_) {
    min_ = max_ = p;
    empty_ = false;
    return *this;
  }
  for (unsigned int i = 0; i < kDims; ++i) {
    if (p[i] < min_[i]) min_[i] = p[i];
    if (p[i] > max_[i]) max_[i] = p[i];
  }
  return *this;
}

template <class P, class V>
AcGeBoundBlockT<P, V>& AcGeBoundBlockT<P, V>::extend(const AcGeBoundBlockT& other) {
  if (!other.empty_) {
    extend(other.min_);
    extend(other.max_);
  }
  return *this;
}

template <class P, class V>
AcGeBoundBlockT<P, V>& AcGeBoundBlockT<P, V>::swell(double d) {
  if (empty_) return *this;
  for (unsigned int i = 0; i < kDims; ++i) {
    min_[i] -= d;
    max_[i] += d;
    // A side from 0 to 1 swollen by -0.6 becomes 0.6 to 0.4, which empties the block; the next
    // extend() then starts afresh.
    if (min_[i] > max_[i]) empty_ = true;
  }
  return *this;
}

template <class P, class V>
bool AcGeBoundBlockT<P, V>::contains(const P& p, double tol) const {
  if (empty_) return false;
  for (unsigned int i = 0; i < kDims; ++i) {
    if (p[i] < min_[i] - tol || p[i] > max_[i] + tol) return false;
  }
  return true;
}

template <class P, class V>
bool AcGeBoundBlockT<P, V>::isDisjoint(const AcGeBoundBlockT& other, double tol) const {
  // An empty block counts as apart from everything, even another empty one.
  if (empty_ || other.empty_) return true;
  for (unsigned int i = 0; i < kDims; ++i) {
    // A gap along one axis is enough; boxes that merely touch are not disjoint at zero tolerance.
    if (other.max_[i] < min_[i] - tol || other.min_[i] > max_[i] + tol) return true;
  }
  return false;
}
