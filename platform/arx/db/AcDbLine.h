/*
 * Declares four concrete curves that plug into the AcDbCurve interface. Each one stores a small
 * set of defining values, and everything else, such as pieces, sub-curves, grips and offsets, is
 * produced on request through the overridden virtuals. Changes go through setters, transformBy,
 * reverseCurve or the file readers, and these return an Acad::ErrorStatus that the caller has to
 * check. A curve that has no field for some property, such as a direction or a second radius, must
 * express it through the fields it does have, which shapes how reversing and transforming work.
 */
#pragma once
// Lines, circular arcs, circles and ellipses.
//
// AcDbArc and AcDbCircle lie in the plane through their centre normal to
// their normal; angles are measured counter-clockwise about the normal from
// the x axis of that plane's object coordinate system (the host's arbitrary
// axis rule: for a normal close to the world z axis it is the world x axis).
// An arc runs counter-clockwise from its start angle to its end angle.
// AcDbEllipse takes its start and end as angles from the major axis and
// keeps them as parametric angles (startParam/endParam); a full ellipse runs
// from 0 to 2*pi.
#include "arx/db/AcDbCurve.h"

class AcDbLine : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLine)
  AcDbLine() = default;
  AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end);
  AcDbLine(const AcDbLine&) = default;
  AcDbLine& operator=(const AcDbLine&) = default;
  ~AcDbLine() override;

  AcGePoint3d startPoint() const { return start_; }
  AcGePoint3d endPoint() const { return end_; }
  Acad::ErrorStatus setStartPoint(const AcGePoint3d& pt);
  Acad::ErrorStatus setEndPoint(const AcGePoint3d& pt);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double t);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);

  // The line overrides the two end point queries itself; the arc, circle and ellipse below leave
  // them to AcDbCurve.
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  // The array holds untyped pointers, so the caller must cast each result back to a curve before
  // using it. The line itself is const here and stays as it was.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  Acad::ErrorStatus reverseCurve() override;
  // Declaring this override hides every other extend overload of the base class, so the using
  // declaration after it is needed to keep them callable on an AcDbLine.
  Acad::ErrorStatus extend(bool extendStart, const AcGePoint3d& toPoint) override;
  using AcDbCurve::extend;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

  // A DWG filer is a sequence of values without tags, so dwgInFields must read the fields in the
  // order in which dwgOutFields writes them. A change to one needs the same change in the other.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 protected:
  void getPieces(std::vector<tarvel_db::Piece>& pieces) const override;
  AcDbCurve* subCurve(double p0, double p1) const override;

 private:
  AcGePoint3d start_;
  AcGePoint3d end_;
  // Kept separately because two end points do not fix a plane.
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
  double thickness_ = 0.0;
};

class AcDbArc : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(AcDbArc)
  AcDbArc() = default;
  AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
  AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle);
  AcDbArc(const AcDbArc&) = default;
  AcDbArc& operator=(const AcDbArc&) = default;
  ~AcDbArc() override;

  AcGePoint3d center() const { return center_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& c);
  double radius() const { return radius_; }
  // eInvalidInput for a radius that is not above 0.
  Acad::ErrorStatus setRadius(double r);
  // Angles are kept in [0, 2*pi).
  double startAngle() const { return startAngle_; }
  // The value read back can differ from the one passed in, because of the range angles are kept
  // in: -pi/2 is kept as 3*pi/2, and 2*pi as 0.
  Acad::ErrorStatus setStartAngle(double a);
  double endAngle() const { return endAngle_; }
  Acad::ErrorStatus setEndAngle(double a);
  // The angle swept, in (0, 2*pi]; equal start and end angles make a full turn.
  double totalAngle() const;
  // The end angle may be smaller than the start angle, so a plain difference would not do. With
  // radius 2, start 3*pi/2 and end pi/2, the arc crosses the x axis, totalAngle() is pi and the
  // length is 2*pi, about 6.283.
  double length() const { return radius_ * totalAngle(); }
  AcGeVector3d normal() const { return normal_; }
  // eInvalidInput for a zero vector.
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double t);

  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  // No field records a direction, and an arc runs counter-clockwise about its normal. Swapping the
  // angles alone would select the rest of the circle: 0 to pi/2 would become pi/2 to 0, a sweep of
  // 3*pi/2. Keeping the same points therefore takes a flipped normal with angles measured anew
  // about it.
  Acad::ErrorStatus reverseCurve() override;
  Acad::ErrorStatus extend(bool extendStart, const AcGePoint3d& toPoint) override;
  using AcDbCurve::extend;
  // There is a single radius, so a transform that scales unequally within the arc's plane has no
  // exact result as an AcDbArc.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 protected:
  void getPieces(std::vector<tarvel_db::Piece>& pieces) const override;
  AcDbCurve* subCurve(double p0, double p1) const override;

 private:
  AcGePoint3d center_;
  // The zero direction of both angles is derived from this vector, so changing it can move the end
  // points even when the stored angles stay the same.
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
  double radius_ = 1.0;
  double startAngle_ = 0.0;
  double endAngle_ = AcGe::kPi;
  double thickness_ = 0.0;
};

class AcDbCircle : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(AcDbCircle)
  AcDbCircle() = default;
  AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcDbCircle(const AcDbCircle&) = default;
  AcDbCircle& operator=(const AcDbCircle&) = default;
  ~AcDbCircle() override;

  AcGePoint3d center() const { return center_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& c);
  double radius() const { return radius_; }
  Acad::ErrorStatus setRadius(double r);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double t);
  double circumference() const;
  double diameter() const { return 2.0 * radius_; }

  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  // Centre and radius carry no direction, so the sense of travel can only be held in the sign of
  // the normal.
  Acad::ErrorStatus reverseCurve() override;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  // Constant, since the circle has no angles that could leave it open.
  bool isClosed() const override { return true; }
  bool isPeriodic() const override { return true; }

 protected:
  void getPieces(std::vector<tarvel_db::Piece>& pieces) const override;
  // A part shorter than a full turn cannot be held by an AcDbCircle, which has no start or end;
  // the base class return type leaves room for another curve class.
  AcDbCurve* subCurve(double p0, double p1) const override;

 private:
  AcGePoint3d center_;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
  double radius_ = 1.0;
  double thickness_ = 0.0;
};

class AcDbEllipse : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(AcDbEllipse)
  AcDbEllipse() = default;
  AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
              double radiusRatio, double startAngle = 0.0, double endAngle = AcGe::kTwoPi);
  AcDbEllipse(const AcDbEllipse&) = default;
  AcDbEllipse& operator=(const AcDbEllipse&) = default;
  ~AcDbEllipse() override;

  // eInvalidInput for a zero axis, a major axis not normal to the normal, or a
  // ratio outside (0, 1].
  Acad::ErrorStatus set(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                        double radiusRatio, double startAngle = 0.0, double endAngle = AcGe::kTwoPi);
  AcGePoint3d center() const { return center_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& c);
  AcGeVector3d normal() const { return normal_; }
  AcGeVector3d majorAxis() const { return major_; }
  // Derived from the normal, the major axis and the ratio instead of being stored. For normal z,
  // major axis (4,0,0) and ratio 0.5 it is (0,2,0).
  AcGeVector3d minorAxis() const;
  double radiusRatio() const { return ratio_; }
  Acad::ErrorStatus setRadiusRatio(double ratio);
  double startAngle() const;
  double endAngle() const;
  Acad::ErrorStatus setStartAngle(double a);
  Acad::ErrorStatus setEndAngle(double a);
  double startParam() const { return startParam_; }
  double endParam() const { return endParam_; }
  Acad::ErrorStatus setStartParam(double p);
  Acad::ErrorStatus setEndParam(double p);
  // Angle and parameter agree at multiples of pi/2, and everywhere when the ratio is 1. Elsewhere
  // tan(angle) = ratio * tan(param): with ratio 0.5, parameter pi/4 lies at an angle of about
  // 0.464, not 0.785.
  double paramAtAngle(double angle) const;
  double angleAtParam(double param) const;
  // An exact comparison, so a tiny but nonzero major axis does not count as null. A
  // default-constructed ellipse is not null either, as its major axis starts as the x axis.
  bool isNull() const { return major_.length() == 0.0; }

  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  Acad::ErrorStatus reverseCurve() override;
  // Unequal scaling can change which axis is longer. Major (4,0,0) with ratio 0.5, scaled by 0.25
  // along x, gives half-axes of 1 and 2, so the old minor axis must become the major one to keep
  // the ratio within 1, and the parameters shift by pi/2 with it.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  bool isClosed() const override;
  bool isPeriodic() const override { return isClosed(); }

 protected:
  void getPieces(std::vector<tarvel_db::Piece>& pieces) const override;
  AcDbCurve* subCurve(double p0, double p1) const override;

 private:
  AcGePoint3d center_;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
  // Carries both the direction and the half-length of the major axis, so scaling this vector
  // resizes the whole ellipse while the ratio stays the same.
  AcGeVector3d major_ = AcGeVector3d::kXAxis;
  double ratio_ = 1.0;
  double startParam_ = 0.0;
  // Kept as 2*pi and not folded to 0, unlike the arc's angles, so that a full ellipse shows as a
  // difference of one turn from the start parameter.
  double endParam_ = AcGe::kTwoPi;
};
