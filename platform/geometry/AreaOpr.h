#pragma once
// AreaOpr: borders and areas from outlines.
//
// GetBorderFrom(polyline, borders): the polyline's segments as borders in
// order (the closing segment last for a closed polyline), zero-length ones
// left out; the list is emptied first; answers the number of borders. The
// area form gives the borders of the outer loop.
// GetRect(p1, p2): the axis-parallel rectangle with opposite corners p1 and
// p2 (counter-clockwise from the corner with the smallest x and y).
// GetRect(centre, width, height, dir): the rectangle centred on the point,
// `width` along dir and `height` across it (a click's pick square is
// GetRect(point, 250, 250, (1, 0, 0))). A zero direction counts as the X axis.
// Both give an empty area when the rectangle has no area.
#include "geometry/GeArea.h"

class AreaOpr {
 public:
  static int GetBorderFrom(const AcDbPolyline& pl, CArray<CGeBorder>& borders);
  static int GetBorderFrom(const CGeArea& area, CArray<CGeBorder>& borders);
  static CGeArea GetRect(const AcGePoint3d& p1, const AcGePoint3d& p2);
  static CGeArea GetRect(const AcGePoint3d& centre, double width, double height, const AcGeVector3d& dir);
};
