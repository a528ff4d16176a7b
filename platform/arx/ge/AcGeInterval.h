#pragma once
// A parameter interval, bounded or unbounded at either end.
#include "arx/ge/AcGeTol.h"

class AcGeInterval {
 public:
  // Unbounded on both sides.
  AcGeInterval() = default;
  AcGeInterval(double lower, double upper) { set(lower, upper); }
  // Bounded on one side only: above when boundedBelow is false.
  AcGeInterval(bool boundedBelow, double bound);

  double lowerBound() const { return lower_; }
  double upperBound() const { return upper_; }
  void getBounds(double& lower, double& upper) const { lower = lower_; upper = upper_; }
  // The bounds are put in order.
  AcGeInterval& set(double lower, double upper);
  AcGeInterval& set(bool boundedBelow, double bound);
  AcGeInterval& set();  // unbounded
  AcGeInterval& setLower(double lower);
  AcGeInterval& setUpper(double upper);

  bool isBounded() const { return boundedBelow_ && boundedAbove_; }
  bool isBoundedBelow() const { return boundedBelow_; }
  bool isBoundedAbove() const { return boundedAbove_; }
  bool isUnBounded() const { return !boundedBelow_ && !boundedAbove_; }
  // Length of a bounded interval; -1 for an unbounded one.
  double length() const;
  double tolerance() const { return tol_; }
  AcGeInterval& setTolerance(double tol) { tol_ = tol; return *this; }
  bool contains(double val) const;
  bool isEqualAtLower(double val) const;
  bool isEqualAtUpper(double val) const;
  bool operator==(const AcGeInterval& other) const;
  bool operator!=(const AcGeInterval& other) const { return !(*this == other); }

 private:
  double lower_ = 0.0;
  double upper_ = 0.0;
  bool boundedBelow_ = false;
  bool boundedAbove_ = false;
  double tol_ = 1e-12;
};
