#pragma once
// What the duplicate removal after placement and the whole-drawing overlap
// report share: the elevation range of a line component, and the extents of
// outlines and borders that decide which pairs can meet at all.
#include <cmath>

#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/db/AcDbPolyline.h"
#include "geometry/GeBorder.h"
#include "mfc/Containers.h"

class CGjOp;

namespace tarvel_logic {

// The lowest bottom and highest top elevation of a line component: 1 with
// both written, else 0 with both unchanged.
// - Free-outline steps and ramps carry a point elevation record: their one
//   elevation (GetDotEntBG) is both ends of the range.
// - Otherwise the operation must be a line-type operation (CLineTypeOpBase)
//   and the entity's line elevation data (CLineEntBG) readable: the minimum
//   of the bottoms and the maximum of the tops (0 for an empty list).
// - Anything thrown on the way prints "\n FILE:<sourceFile> 24/11/2008 13:25"
//   and answers 0.
int LineEntBGRange(CGjOp* op, const AcDbObjectId& id, double& lowestBottom, double& highestTop,
                   const wchar_t* sourceFile);

// The distance of two points in plan. Borders of components are compared in
// plan: where their lines lie in height is no elevation of theirs (a coping on
// a wall's centre line lies at the coping's height, one on a picked line at
// 0); the checks compare elevations of their own.
inline double PlanDistance(const AcGePoint3d& p, const AcGePoint3d& q) { return std::hypot(p.x - q.x, p.y - q.y); }

// The ids of `candidates` (in their order) whose drawing extents meet the
// extents of `id` grown by `reach` in plan (heights play no part): the only
// ones that can touch it. Without extents for `id` every candidate is kept.
AcDbObjectIdArray NearOnes(const AcDbObjectId& id, const AcDbObjectIdArray& candidates, double reach);

// The plan extents of borders (arcs exactly: their ends and the extreme
// points of their circle that they pass), or of an outline. False for nothing
// to measure.
bool BordersExtents(const CArray<CGeBorder>& borders, AcDbExtents& ext);
bool OutlineExtents(const AcDbPolyline& outline, AcDbExtents& ext);
// Whether two plan boxes meet when the first is grown by `tol`.
bool ExtentsMeet(const AcDbExtents& a, const AcDbExtents& b, double tol);
// Whether the plan box `inner` lies in `outer` grown by `tol`.
bool ExtentsHold(const AcDbExtents& outer, const AcDbExtents& inner, double tol);

}  // namespace tarvel_logic
