/*
 * Turns outlines into lists of borders and builds rectangles as areas. Both rectangle forms work
 * out four corners in counter-clockwise order and pass them through a temporary closed polyline to
 * CGeArea, which accepts or refuses the loop.
 */
#include "geometry/AreaOpr.h"

#include <algorithm>
#include <cmath>

#include "geometry/detail/PlanarConv.h"

int AreaOpr::GetBorderFrom(const AcDbPolyline& pl, CArray<CGeBorder>& borders) {
  borders.RemoveAll();
  std::vector<tarvel_planar::Vertex> v = tarvel_geometry::verticesOf(pl);
  double z = tarvel_geometry::elevationOf(pl);
  size_t n = v.size();
  // n vertices give n segments when closed and n - 1 when open; the modulo below leads the closing
  // segment back to vertex 0.
  size_t segs = n < 2 ? 0 : (pl.isClosed() ? n : n - 1);
  for (size_t i = 0; i < segs; ++i) {
    const tarvel_planar::Vertex& a = v[i];
    const tarvel_planar::Vertex& b = v[(i + 1) % n];
    if (a.x == b.x && a.y == b.y) continue;
    borders.Add(CGeBorder(AcGePoint3d(a.x, a.y, z), AcGePoint3d(b.x, b.y, z), a.bulge));
  }
  return static_cast<int>(borders.GetSize());
}

int AreaOpr::GetBorderFrom(const CGeArea& area, CArray<CGeBorder>& borders) {
  area.GetBorders(borders);
  return static_cast<int>(borders.GetSize());
}

namespace {
CGeArea rectangle(const AcGePoint3d corners[4]) {
  AcDbPolyline pl;
  for (unsigned i = 0; i < 4; ++i) pl.addVertexAt(i, AcGePoint2d(corners[i].x, corners[i].y), 0.0, 0.0, 0.0);
  pl.setClosed(true);
  pl.setElevation(corners[0].z);
  CGeArea a;
  // A refused loop leaves `a` empty as constructed, which is how a rectangle without area comes
  // out.
  a.ResignFrom(pl);
  return a;
}
}  // namespace

CGeArea AreaOpr::GetRect(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  double x0 = std::min(p1.x, p2.x), x1 = std::max(p1.x, p2.x);
  double y0 = std::min(p1.y, p2.y), y1 = std::max(p1.y, p2.y);
  const AcGePoint3d c[4] = {AcGePoint3d(x0, y0, p1.z), AcGePoint3d(x1, y0, p1.z), AcGePoint3d(x1, y1, p1.z),
                            AcGePoint3d(x0, y1, p1.z)};
  return rectangle(c);
}

CGeArea AreaOpr::GetRect(const AcGePoint3d& centre, double width, double height, const AcGeVector3d& dir) {
  double l = std::hypot(dir.x, dir.y);
  double ux = l > 0.0 ? dir.x / l : 1.0, uy = l > 0.0 ? dir.y / l : 0.0;
  double w = std::fabs(width) / 2, h = std::fabs(height) / 2;
  // s runs along the unit direction, t along its left normal: for dir (0, 2, 0), width 4 and
  // height 2, the first corner at(-2, -1) is the centre plus (1, -2).
  auto at = [&](double s, double t) {
    return AcGePoint3d(centre.x + ux * s - uy * t, centre.y + uy * s + ux * t, centre.z);
  };
  const AcGePoint3d c[4] = {at(-w, -h), at(w, -h), at(w, h), at(-w, h)};
  return rectangle(c);
}
