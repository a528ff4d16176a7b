#pragma once
// AcDbCurve: the entities that are curves, with parameters, distances and
// points along them.
//
// Parameters by class: a line runs from 0 to its length; an arc from its start
// angle to its end angle (the end above the start, so an arc crossing angle 0
// ends above 2*pi); a circle from 0 to 2*pi; an ellipse over its parametric
// angles; a polyline from 0 to the number of segments, vertex i being
// parameter i (within a segment the parameter grows with length, on arcs as
// with the angle).
//
// Contract (the host's, relied on by the module):
// - getPointAtDist for a distance below 0 or beyond the length answers
//   eInvalidInput and leaves the point unchanged; getParamAtDist likewise.
// - getParamAtPoint / getDistAtPoint answer eInvalidInput for a point farther
//   than kAcDbOnCurveTol from the curve, leaving the result unchanged.
// - getPointAtParam / getDistAtParam answer eInvalidInput for a parameter
//   outside [start, end] (a closed periodic curve accepts any parameter).
// - getArea answers the unsigned area of the curve closed by a chord from its
//   end to its start (0 for a line); polylines offer getSignedArea too.
// - getOffsetCurves(d): positive d offsets to the right of the direction of
//   travel, seen from the curve's normal (so outward for counter-clockwise
//   closed curves and away from the centre for arcs and circles); negative d
//   to the left. Polylines are offset segment by segment with mitred corners,
//   arcs staying arcs. An offset that collapses (a circle's or arc's radius,
//   or a closed polyline whose offset turns inside out) answers
//   eDegenerateGeometry and no curves. The curves are new and non-resident.
//   Ellipses answer eNotApplicable (their offsets are no ellipses).
// - getSplitCurves cuts at the given parameters or points (sorted along the
//   curve; those at the ends or outside are ignored); new non-resident curves.
#include "arx/db/AcDbEntity.h"
#include "arx/ge/AcGe.h"

#include <vector>

namespace tarvel_db {
struct Piece;
}

// A point this close to a curve is on it (drawing units).
constexpr double kAcDbOnCurveTol = 1e-6;

class AcDbCurve : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbCurve)
  AcDbCurve() = default;
  AcDbCurve(const AcDbCurve&) = default;
  AcDbCurve& operator=(const AcDbCurve&) = default;
  ~AcDbCurve() override;

  virtual bool isClosed() const;
  virtual bool isPeriodic() const;
  virtual bool isPlanar() const { return true; }
  virtual Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& type) const;

  virtual Acad::ErrorStatus getStartParam(double& param) const;
  virtual Acad::ErrorStatus getEndParam(double& param) const;
  virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;

  virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
  virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
  virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
  virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
  virtual Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const;

  virtual Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const;
  virtual Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const;
  virtual Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secDeriv) const;
  virtual Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const;

  // The nearest point of the curve (of its infinite line or full circle with extend).
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                              bool extend = false) const;
  // The same measured along `direction` (the curve and the point projected on
  // the plane normal to it); the answer lies on the curve.
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                              AcGePoint3d& pointOnCurve, bool extend = false) const;

  virtual Acad::ErrorStatus getArea(double& area) const;
  virtual Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const;
  virtual Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const;
  virtual Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const;
  virtual Acad::ErrorStatus reverseCurve();
  // Moves the start or end to `toPoint` (a point on the curve's extension); lines and arcs only.
  virtual Acad::ErrorStatus extend(bool extendStart, const AcGePoint3d& toPoint);
  virtual Acad::ErrorStatus extend(double newParam);

  // The length of the whole curve.
  Acad::ErrorStatus getLength(double& length) const;

  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus intersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                  Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const override;
  Acad::ErrorStatus intersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                  AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker = 0,
                                  Adesk::GsMarker otherGsMarker = 0) const override;

 protected:
  // The curve as exact pieces in world coordinates, in order of parameter.
  // Every query above is answered from these; a derived curve gives its own.
  virtual void getPieces(std::vector<tarvel_db::Piece>& pieces) const;
  // A new curve of the same kind over [p0, p1] (p0 < p1), or null when the kind cannot be cut.
  virtual AcDbCurve* subCurve(double p0, double p1) const { return nullptr; }
};
