#pragma once
// Whether an outline's measured area reaches a minimum area.
//
// Computed vertices carry rounding (a cut along the line where a sloped top
// meets a height, a corner typed as a decimal far from the origin), so an
// outline made to exactly the minimum can measure a little below it. Such an
// area counts: it may fall short by what moving every edge by 1e-12 of the
// outline's largest coordinate changes, that is 1e-12 × largest |coordinate|
// × perimeter, the perimeter taken as that of the outline's extents. On a
// 100 x 100 outline 10 m from the origin that is 4e-6 mm²; a shortfall of a
// visible size (9999 of 10000 mm²) never passes.
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGe.h"
#include "geometry/GeArea.h"

// The outline lies within the box from `lo` to `hi`.
bool ReachesMinimumArea(double area, double minimum, const AcGePoint3d& lo, const AcGePoint3d& hi);
// The outline is the entity, or the area; one without extents gets no allowance.
bool ReachesMinimumArea(double area, double minimum, const AcDbEntity& outline);
bool ReachesMinimumArea(double area, double minimum, const CGeArea& outline);
// The outline is the entity of the id (opened for read for its extents).
bool ReachesMinimumArea(double area, double minimum, const AcDbObjectId& outline);
