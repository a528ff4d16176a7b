/*
 * Carries polylines into planar vertex lists and back. The direction of the normal is folded into
 * the bulges on reading, so writing can set a +Z normal and store them unchanged.
 */
#include "geometry/detail/PlanarConv.h"

namespace tarvel_geometry {

std::vector<tarvel_planar::Vertex> verticesOf(const AcDbPolyline& pl) {
  std::vector<tarvel_planar::Vertex> out;
  // A plane facing down shows its arcs mirrored in world XY: a bulge of 0.5 is read as -0.5.
  double flip = pl.normal().z < 0.0 ? -1.0 : 1.0;
  unsigned n = pl.numVerts();
  out.reserve(n);
  for (unsigned i = 0; i < n; ++i) {
    AcGePoint3d p;
    double b = 0.0;
    pl.getPointAt(i, p);
    pl.getBulgeAt(i, b);
    out.emplace_back(p.x, p.y, flip * b);
  }
  return out;
}

double elevationOf(const AcDbPolyline& pl) {
  if (pl.numVerts() == 0) return pl.elevation();
  AcGePoint3d p;
  pl.getPointAt(0, p);
  return p.z;
}

void setVertices(AcDbPolyline& pl, const std::vector<tarvel_planar::Vertex>& v, bool closed, double elevation) {
  pl.reset(false, 0);
  pl.setNormal(AcGeVector3d::kZAxis);
  pl.setElevation(elevation);
  for (unsigned i = 0; i < v.size(); ++i) pl.addVertexAt(i, AcGePoint2d(v[i].x, v[i].y), v[i].bulge, 0.0, 0.0);
  pl.setClosed(closed);
}

}  // namespace tarvel_geometry
