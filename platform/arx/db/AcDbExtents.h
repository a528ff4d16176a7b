#pragma once
// An axis-aligned box in world coordinates. A new box is empty (minPoint above
// maxPoint); addPoint and addExt grow it; expandBy moves a corner outward by a
// vector. isEmpty() tells an empty box from a degenerate one (a single point).
#include "arx/ge/AcGeVector.h"

class AcGeMatrix3d;

class AcDbExtents {
 public:
  AcDbExtents();
  AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max);

  AcGePoint3d minPoint() const { return min_; }
  AcGePoint3d maxPoint() const { return max_; }
  // Sets both corners; eInvalidExtents (and no change) when min is not below max in every coordinate.
  Acad::ErrorStatus set(const AcGePoint3d& min, const AcGePoint3d& max);
  void addPoint(const AcGePoint3d& pt);
  void addExt(const AcDbExtents& src);
  // Grows the box by a vector: a positive component moves the upper corner, a negative one the lower.
  void expandBy(const AcGeVector3d& vec);
  // The box of the eight transformed corners.
  void transformBy(const AcGeMatrix3d& mat);

  bool isEmpty() const;
  // Touching counts as intersecting; an empty box intersects nothing.
  bool intersects(const AcDbExtents& other, double tol = 0.0) const;
  bool contains(const AcGePoint3d& pt, double tol = 0.0) const;

 private:
  AcGePoint3d min_;
  AcGePoint3d max_;
};
