/*
 * Keeps a parameter range whose ends may each be open, with a flag per end deciding whether the
 * stored number counts. The setters write number and flag together, and the tests skip an end
 * whose flag is off. Comparisons allow for the interval's own tolerance.
 */
#include "arx/ge/AcGeInterval.h"

#include <cmath>
#include <utility>

AcGeInterval::AcGeInterval(bool boundedBelow, double bound) { set(boundedBelow, bound); }

AcGeInterval& AcGeInterval::set(double lower, double upper) {
  if (upper < lower) std::swap(lower, upper);
  lower_ = lower;
  upper_ = upper;
  boundedBelow_ = boundedAbove_ = true;
  return *this;
}

AcGeInterval& AcGeInterval::set(bool boundedBelow, double bound) {
  boundedBelow_ = boundedBelow;
  boundedAbove_ = !boundedBelow;
  // Both numbers take the bound, so the open side holds it too; check the flags before reading
  // either one.
  lower_ = upper_ = bound;
  return *this;
}

AcGeInterval& AcGeInterval::set() {
  boundedBelow_ = boundedAbove_ = false;
  lower_ = upper_ = 0.0;
  return *this;
}

AcGeInterval& AcGeInterval::setLower(double lower) {
  lower_ = lower;
  boundedBelow_ = true;
  // Order matters once both ends are bounded: on (0, 5), setLower(8) stores 8 and 5, then swaps
  // them to (5, 8).
  if (boundedAbove_ && upper_ < lower_) std::swap(lower_, upper_);
  return *this;
}

AcGeInterval& AcGeInterval::setUpper(double upper) {
  upper_ = upper;
  boundedAbove_ = true;
  if (boundedBelow_ && upper_ < lower_) std::swap(lower_, upper_);
  return *this;
}

double AcGeInterval::length() const { return isBounded() ? upper_ - lower_ : -1.0; }

bool AcGeInterval::contains(double val) const {
  if (boundedBelow_ && val < lower_ - tol_) return false;
  if (boundedAbove_ && val > upper_ + tol_) return false;
  return true;
}

bool AcGeInterval::isEqualAtLower(double val) const { return boundedBelow_ && std::fabs(val - lower_) <= tol_; }

bool AcGeInterval::isEqualAtUpper(double val) const { return boundedAbove_ && std::fabs(val - upper_) <= tol_; }

bool AcGeInterval::operator==(const AcGeInterval& other) const {
  if (boundedBelow_ != other.boundedBelow_ || boundedAbove_ != other.boundedAbove_) return false;
  if (boundedBelow_ && std::fabs(lower_ - other.lower_) > tol_) return false;
  if (boundedAbove_ && std::fabs(upper_ - other.upper_) > tol_) return false;
  return true;
}
