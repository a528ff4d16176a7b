#pragma once
// Measures of curves and directions of polyline segments.
//
// Contract:
// - GetArea: the area a curve encloses (a polyline's arcs exactly; an open
//   curve closed by the chord from its end to its start; a line has 0); 1 and
//   the area, or 0 (area unchanged) when the id does not open as a curve.
// - GetLenth: the length of a curve, the same way; the one-argument form
//   answers the length or 0.
// - GetEndPt: the start and end point of a curve, or of a line component's
//   centre line; 0 (points unchanged) for anything else.
// - GetDirectOfPlSeg(begin, end, bulge, at, dir): the unit direction of travel
//   at the point `at` of the polyline segment from `begin` to `end` with the
//   bulge (the tangent of an arc, the chord of a straight segment), in the
//   plane. 0 (dir unchanged) for a segment of zero length or a point farther
//   than 1e-4 from the segment's line or circle. Heights (z) are ignored.
// - GetBorderFrom(id, borders): the borders an entity runs along, in order,
//   each carrying the entity's id: a line component's centre line segments
//   (the closing one last when it is closed); a curve's segments (line, arc,
//   polyline); any other product entity's outline segments. Zero-length
//   segments are left out; the list is emptied first; the number of borders
//   (0 for an entity of no such kind or one that does not open).
#include "arx/db/AcDbCurve.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGe.h"
#include "geometry/GeBorder.h"
#include "mfc/Containers.h"

namespace KwFun {
namespace geo {

int GetArea(const AcDbObjectId& id, double& area);
int GetArea(const AcDbCurve* curve, double& area);
int GetLenth(const AcDbObjectId& id, double& length);
int GetLenth(const AcDbCurve* curve, double& length);
double GetLenth(const AcDbObjectId& id);
int GetEndPt(const AcDbObjectId& id, AcGePoint3d& start, AcGePoint3d& end);
int GetDirectOfPlSeg(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, const AcGePoint3d& at,
                     AcGeVector2d& dir);

}  // namespace geo

int GetBorderFrom(const AcDbObjectId& id, CArray<CGeBorder>& borders);

}  // namespace KwFun
