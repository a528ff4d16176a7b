#pragma once
// The module's queries for sibling modules: area figures of the current floor,
// a projecting component built from its section, and the overlap reports.
// Each export gets the component logic or the overlap check (created on first
// use), runs one operation and hands the result back through its reference;
// nothing in the module calls them. Siblings look them up by their decorated
// names through the dynamic linker.
//
// No export reports failure and none lets an exception out: an area export
// leaves the caller's value as it was when there is nothing to measure (the
// building area is always written), and the repeat exports only append.
#include <vector>

#include "arx/ge/AcGe.h"
#include "kernel/vxpub/VxPubFun.h"

#define MODELTARVEL_EXPORT __attribute__((visibility("default")))

namespace CModelTarvelExport {

// Building area of the floor net of light wells (m²); a floor without one gets
// its default building area first.
MODELTARVEL_EXPORT void GetJZMJ(double& area);
// Projecting-component area (m²): section areas times their coefficients.
MODELTARVEL_EXPORT void GetCTMJ(double& area);
// Site-levelling area (m²) for an outward offset of 2000 mm, or of `offset`.
MODELTARVEL_EXPORT void GetPZCDMJ(double& area);
MODELTARVEL_EXPORT void GetPZCDMJ(const double& offset, double& area);
// The projecting component of the component id, from its section at the point.
MODELTARVEL_EXPORT void BuildOuterCom(const AcGePoint3d& pt, int comId);
// Overlap reports of every kind the check knows, appended behind the caller's.
MODELTARVEL_EXPORT void GetTVOCRepeat(std::vector<VxPubFun::ErrorInfo>& report);
// The same for the line-shaped kinds only.
MODELTARVEL_EXPORT void GetTVOCRepeat_GJ(std::vector<VxPubFun::ErrorInfo>& report);

}  // namespace CModelTarvelExport
