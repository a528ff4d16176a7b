#pragma once
// Between the host's polylines and points and the exact planar outlines the
// geometry library computes on (internal to platform/geometry).
//
// Geometry is taken in the world XY plane: a polyline's vertices in world
// coordinates, its bulges turned over when its normal points down. Results
// are polylines with the normal (0, 0, 1) at the elevation given.
#include <vector>

#include "arx/db/AcDbPolyline.h"
#include "arx/planar/Shape.h"

namespace tarvel_geometry {

inline tarvel_planar::Pt pt(const AcGePoint3d& p) { return tarvel_planar::Pt(p.x, p.y); }
inline tarvel_planar::Pt pt(const AcGePoint2d& p) { return tarvel_planar::Pt(p.x, p.y); }
inline AcGePoint3d point3d(const tarvel_planar::Pt& p, double z = 0.0) { return AcGePoint3d(p.x, p.y, z); }

// The vertices of a polyline (closed or open) with their bulges in world XY.
std::vector<tarvel_planar::Vertex> verticesOf(const AcDbPolyline& pl);
// The elevation (world z) of a polyline's plane.
double elevationOf(const AcDbPolyline& pl);
// Replaces the polyline's geometry by the vertices (widths 0), closed or not.
void setVertices(AcDbPolyline& pl, const std::vector<tarvel_planar::Vertex>& v, bool closed, double elevation);

}  // namespace tarvel_geometry
