#pragma once
// Outlines the benchmark programs build their drawings from.
#include "arx/db/AcDbPolyline.h"

namespace benchshapes {

// The closed axis-parallel rectangle from (x0, y0) to (x1, y1), counter-clockwise
// when x0 < x1 and y0 < y1.
inline AcDbPolyline rect(double x0, double y0, double x1, double y1) {
  AcDbPolyline p;
  p.addVertexAt(0, AcGePoint2d(x0, y0));
  p.addVertexAt(1, AcGePoint2d(x1, y0));
  p.addVertexAt(2, AcGePoint2d(x1, y1));
  p.addVertexAt(3, AcGePoint2d(x0, y1));
  p.setClosed(true);
  return p;
}

}  // namespace benchshapes
