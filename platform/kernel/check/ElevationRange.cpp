/*
 * Reduces an entity's elevations to one lowest bottom and one highest top, so that two entities
 * can be compared whatever their node counts. Line entities are scanned node by node, others give
 * a single pair.
 */
#include "kernel/check/ElevationRange.h"

#include <algorithm>
#include <cmath>

#include "entities/LineEnt.h"
#include "kernel/bg/LineEntBG.h"

namespace tarvel_kernel {

bool elevationRange(const AcDbObjectId& id, double& lowestBottom, double& highestTop) {
  if (id.isNull() || !id.isValid()) return false;
  const AcRxClass* cls = id.objectClass();
  if (cls != nullptr && cls->isDerivedFrom(CKwAcMultiLineEnt::desc())) {
    CLineEntBG line;
    if (!line.GetDataFrom(id)) return false;
    AcArray<double> bottoms, tops;
    line.GetDiBG(bottoms);
    line.GetDingBG(tops);
    if (bottoms.isEmpty() || tops.isEmpty()) return false;
    double lo = bottoms[0], hi = tops[0];
    for (int i = 1; i < bottoms.length(); ++i) lo = std::min(lo, bottoms[i]);
    for (int i = 1; i < tops.length(); ++i) hi = std::max(hi, tops[i]);
    lowestBottom = lo;
    highestTop = hi;
    return true;
  }
  CEntBG one;
  if (!one.GetDataFrom(id)) return false;
  // Taking the minimum and maximum keeps the range in order even if the stored top lies below the
  // bottom.
  lowestBottom = std::min(one.GetDiBG(), one.GetDingBG());
  highestTop = std::max(one.GetDiBG(), one.GetDingBG());
  return true;
}

bool sameElevationRange(const AcDbObjectId& a, const AcDbObjectId& b) {
  double lo1 = 0.0, hi1 = 0.0, lo2 = 0.0, hi2 = 0.0;
  // An entity without readable elevations equals nothing, so a repeat check that compares heights
  // keeps it.
  if (!elevationRange(a, lo1, hi1) || !elevationRange(b, lo2, hi2)) return false;
  return std::fabs(lo1 - lo2) <= kSameBGTol && std::fabs(hi1 - hi2) <= kSameBGTol;
}

}  // namespace tarvel_kernel
