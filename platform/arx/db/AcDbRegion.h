#pragma once
// AcDbRegion: a planar area bounded by closed loops of lines and arcs, with
// the host's Boolean operations.
//
// The area lies in a plane parallel to the XY plane (at its elevation); its
// loops keep exact arcs. Set operations run on GEOS with arcs as chords
// within 0.01 drawing units and come back with their exact arcs, so areas and
// perimeters of results are exact up to rounding (see arx/planar/SetOps.h).
//
// createFromCurves makes one new region for every closed loop of the curves:
// a closed curve (closed polyline, circle, full ellipse) is a loop of its own;
// open curves (lines, arcs, open polylines, elliptical arcs) whose ends meet
// within 1e-6 are joined into loops, and open curves that close no loop are
// left out. Loops are not nested into holes (as in the host: holes come from
// subtraction). The regions are new and non-resident; the caller owns them.
// Ellipses go in as chords within 0.001.
// Failures, each leaving `regions` as it was: no curves, a null entry or one
// that is not a supported curve (eInvalidInput); curves not in one plane
// parallel to XY (eNonCoplanarGeometry); no closed loop (eNotClosedPath); a
// loop that crosses or touches itself (eGeneralModelingFailure).
//
// booleanOper(op, other): this region becomes this ∪ other, this ∩ other or
// this − other, and `other` is emptied, whatever the operation, as in the
// host. In a union, the loops of either area whose extents are apart from
// the other area's are kept as they are; only the rest is overlaid. Both must be writable. A null or identical operand is eInvalidInput,
// regions in different planes eNonCoplanarGeometry, a failed overlay
// eGeneralModelingFailure; on any failure neither region changes.
//
// An emptied region isNull() and has area 0. clone() copies the loops (they
// are filed in dwgOutFields); explode() gives the loops' lines and arcs.
#include "arx/db/AcDbEntity.h"
#include "arx/planar/Shape.h"

namespace AcDb {
enum BoolOperType { kBoolUnite = 0, kBoolIntersect = 1, kBoolSubtract = 2 };
}  // namespace AcDb

class AcDbRegion : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbRegion)
  AcDbRegion() = default;
  AcDbRegion(const AcDbRegion&) = default;
  AcDbRegion& operator=(const AcDbRegion&) = default;
  ~AcDbRegion() override;

  static Acad::ErrorStatus createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions);

  virtual Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDbRegion* otherRegion);
  virtual Acad::ErrorStatus getArea(double& regionArea) const;
  virtual Acad::ErrorStatus getPerimeter(double& regionPerimeter) const;
  virtual Acad::ErrorStatus getNormal(AcGeVector3d& normal) const;
  virtual Adesk::Boolean isNull() const;
  // Number of loops (outer boundaries and holes).
  int numLoops() const;

  // The area itself, in the XY plane of the region (outer loops
  // counter-clockwise, holes clockwise), and the plane's elevation.
  const tarvel_planar::Shape& shape() const { return shape_; }
  double elevation() const { return elevation_; }

  // AcDbEntity.
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  // Moves, turns, mirrors or scales uniformly in the region's plane;
  // eNotApplicable for anything else.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 private:
  tarvel_planar::Shape shape_;
  double elevation_ = 0.0;
};
