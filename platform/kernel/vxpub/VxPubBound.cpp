/*
 * Reads the outline of an entity in several forms and finds which candidate entities meet a
 * polygon. The GetBound overloads for areas and vertex lists build on the polyline one, while
 * GetActualBound prefers the boundary the entity's operation object gives. Both GetObjIn overloads
 * prepare the polygon with queryArea and leave the search to collect. The outline functions write
 * their outputs only once they have a result.
 */
#include "geometry/GeArea.h"
#include "kernel/op/GjOp.h"
#include "kernel/vxpub/VxPubFun.h"
#include "kernel/vxpub/detail/Outline.h"
#include "kernel/vxpub/detail/PlanQuery.h"

namespace VxPubFun {
using tarvel_kernel::Outline;

int GetBound(const AcDbObjectId& id, AcDbPolyline& outline) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  AcDbPolyline found;
  bool ok = tarvel_kernel::closedOutlineOf(ent, found);
  ent->close();
  if (!ok) return 0;
  outline = found;
  return 1;
}

int GetBound(const AcDbObjectId& id, CGeArea& area) {
  AcDbPolyline outline;
  if (!GetBound(id, outline)) return 0;
  CGeArea made;
  if (!made.ResignFrom(outline)) return 0;
  area = made;
  return 1;
}

int GetBound(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  AcDbPolyline outline;
  if (!GetBound(id, outline)) return 0;
  points.removeAll();
  bulges.removeAll();
  for (unsigned int i = 0; i < outline.numVerts(); ++i) {
    AcGePoint3d p;
    double b = 0.0;
    outline.getPointAt(i, p);
    outline.getBulgeAt(i, b);
    points.append(p);
    bulges.append(b);
  }
  return 1;
}

int GetActualBound(const AcDbObjectId& id, AcDbPolyline& outline) {
  CGjOp* op = GetGJOpSuitable(id);
  if (op == nullptr) return GetBound(id, outline);
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  if (!op->GetBoundary(id, points, bulges) || points.length() < 2) return 0;
  AcDbPolyline made;
  // Missing bulges count as straight segments: with four points and one bulge, only the first
  // segment can be an arc.
  for (int i = 0; i < points.length(); ++i)
    made.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(points[i].x, points[i].y),
                     i < bulges.length() ? bulges[i] : 0.0);
  // A polyline has a single elevation, so the first point's z stands for all of them.
  made.setElevation(points[0].z);
  made.setClosed(true);
  outline = made;
  return 1;
}

namespace {
// The polygon of a query: the area it bounds, shrunk for a negative tolerance.
Outline queryArea(const AcDbPolyline& polygon, double tol) {
  // The sign of tol selects the method: -50 offsets the area by -50 and collect then uses reach 0,
  // while 50 leaves the area as it is and becomes the reach in collect.
  Outline area = tarvel_kernel::areaOf(polygon);
  if (tol < 0.0) area = tarvel_kernel::offsetArea(area, tol);
  return area;
}

// Appends the candidates near the area that meet it; the number appended.
int collect(const Outline& area, double tol, tarvel_kernel::CandidateSet& set, const AcDbObjectId& self,
            AcDbObjectIdArray& found) {
  double reach = tol > 0.0 ? tol : 0.0;
  AcDbObjectIdArray near;
  // A coarse choice by bounding box, widened by a small margin so that rounding does not drop a
  // candidate that just touches. The meets test below decides.
  set.near(tarvel_kernel::planBox(tarvel_planar::box(area.area), reach + 1e-6), near);
  int n = 0;
  for (int i = 0; i < near.length(); ++i) {
    // Keeps a polygon that is also a candidate from finding itself.
    if (near[i] == self) continue;
    if (tarvel_kernel::meets(area, tarvel_kernel::outlineOf(near[i]), reach)) {
      found.append(near[i]);
      ++n;
    }
  }
  return n;
}
}  // namespace

int GetObjIn(const AcDbPolyline& polygon, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& found,
             double tol) {
  Outline area = queryArea(polygon, tol);
  if (area.empty()) return 0;
  // Hits are appended to found, which is not emptied first, so a caller can gather several queries
  // in one array.
  tarvel_kernel::CandidateSet set(candidates);
  return collect(area, tol, set, AcDbObjectId::kNull, found) > 0 ? 1 : 0;
}

int GetObjIn(const AcDbObjectIdArray& polygons, const AcDbObjectIdArray& candidates, ObjInMap& found, double tol) {
  // Built once and shared by all the polygons.
  tarvel_kernel::CandidateSet set(candidates);
  int any = 0;
  for (int i = 0; i < polygons.length(); ++i) {
    AcDbPolyline outline;
    // A polygon without an outline gets no entry in found, whereas one whose area shrinks to
    // nothing keeps an empty list.
    if (!GetBound(polygons[i], outline)) continue;
    boost::shared_ptr<AcDbObjectIdArray>& list = found[polygons[i]];
    if (!list) list.reset(new AcDbObjectIdArray);
    // Drops results from an earlier call or from the same id listed twice, so hits are not
    // doubled.
    list->removeAll();
    Outline area = queryArea(outline, tol);
    if (area.empty()) continue;
    if (collect(area, tol, set, polygons[i], *list) > 0) any = 1;
  }
  return any;
}

}  // namespace VxPubFun
