#pragma once
// Point input of the product's ARX base library: the host's point input with a
// CString prompt and AcGe points.
#include "arx/ge/AcGe.h"
#include "mfc/afx.h"

namespace KwFun {
namespace cad {

// RTNORM with the point; otherwise the input's status (RTCAN, RTNONE, ...) and
// `result` unchanged. With `base` the host draws a rubber band from it.
int KwAcedGetPoint(AcGePoint3d& result, const CString& prompt, const AcGePoint3d* base = nullptr);
// The opposite corner of a rectangle from `base`.
int KwAcedGetCorner(AcGePoint3d& result, const AcGePoint3d& base, const CString& prompt);

}  // namespace cad
}  // namespace KwFun
