#pragma once
// The height an entity occupies: its lowest bottom and highest top, read
// through the kernel's elevation data (CEntBG, CLineEntBG for line entities,
// one bottom and one top per node). Shared by the repeat check and the
// operation framework's IsSameBG.
#include "arx/db/AcDbObjectId.h"

namespace tarvel_kernel {

// Elevations closer than this are the same (millimetres).
inline constexpr double kSameBGTol = 1.0;

// True with the range; false for an entity without elevation data.
bool elevationRange(const AcDbObjectId& id, double& lowestBottom, double& highestTop);
// Both have elevation data and their ranges agree within kSameBGTol at both ends.
bool sameElevationRange(const AcDbObjectId& a, const AcDbObjectId& b);

}  // namespace tarvel_kernel
