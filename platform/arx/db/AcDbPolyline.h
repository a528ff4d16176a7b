#pragma once
// AcDbPolyline: the lightweight polyline, a chain of straight and circular
// segments in one plane.
//
// Vertices are 2D points in the polyline's object coordinate system (its
// normal and elevation); vertex i is parameter i. Segment i runs from vertex i
// to vertex i + 1 (the last one, of a closed polyline, back to vertex 0) and
// is an arc when its bulge is not 0: bulge = tan(sweep / 4), positive for a
// counter-clockwise arc seen from the normal; a bulge whose size is at most
// kAcDbBulgeTol is straight. Each segment has a start and an end width.
//
// It is a value type: it can be copied on the stack, and copies carry the
// geometry and the entity properties but not the identity (see AcDbObject).
// All lengths, parameters, points at distances, closest points, areas and
// intersections are computed exactly on the arcs (closed forms), never on
// chords.
//
// Index rules: an index outside the vertices answers eInvalidIndex (and
// changes nothing); addVertexAt accepts 0..numVerts() (numVerts() appends).
// getPointAt / getBulgeAt / getWidthsAt answer eInvalidIndex likewise.
//
// Areas: getArea is unsigned (the curve closed by the chord from the last
// vertex to the first when open); getSignedArea is positive when the closed
// outline runs counter-clockwise seen from the normal. Both include the
// circular segments of the bulges, and both are taken about the first vertex,
// so they keep their digits far from the origin.
//
// segType(i): kLine, kArc, kCoincident (both ends at the same point), kPoint
// (a single-vertex polyline), kEmpty (no vertices, or i out of range).
#include <vector>

#include "arx/db/AcDbCurve.h"

// A bulge this small or smaller is a straight segment.
constexpr double kAcDbBulgeTol = 1e-6;

class AcDbPolyline : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPolyline)
  enum SegType { kLine = 0, kArc = 1, kCoincident = 2, kPoint = 3, kEmpty = 4 };

  AcDbPolyline() = default;
  explicit AcDbPolyline(unsigned int num);  // reserves room for num vertices
  AcDbPolyline(const AcDbPolyline& other) = default;
  AcDbPolyline& operator=(const AcDbPolyline& other) = default;
  ~AcDbPolyline() override;

  // Vertices.
  unsigned int numVerts() const { return static_cast<unsigned int>(verts_.size()); }
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0.0,
                                double startWidth = -1.0, double endWidth = -1.0);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  // Keeps the first `numVerts` vertices when reuse is true, else removes all.
  Acad::ErrorStatus reset(bool reuse, unsigned int numVerts);
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& pt) const;
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const;  // world coordinates
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& pt);
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  // Negative widths are eInvalidInput.
  Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
  // eNotApplicable when the widths differ (or there are no vertices).
  Acad::ErrorStatus getConstantWidth(double& width) const;
  // Sets every vertex's widths (and the width new vertices take by default).
  Acad::ErrorStatus setConstantWidth(double width);

  // Segments.
  SegType segType(unsigned int index) const;
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& ln) const;  // object coordinates
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& ln) const;  // world coordinates
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;
  // Whether the 2D point lies on segment `index` (within kAcDbOnCurveTol), and its parameter there.
  bool onSegAt(unsigned int index, const AcGePoint2d& pt, double& param) const;
  // Number of segments: numVerts() - 1 when open, numVerts() when closed with at least 2 vertices.
  unsigned int numSegs() const;

  // Properties.
  bool isOnlyLines() const;
  bool hasBulges() const;
  bool hasWidth() const;
  bool hasPlinegen() const { return plinegen_; }
  Acad::ErrorStatus setPlinegen(bool plinegen);
  void setClosed(bool closed);
  bool closed() const { return closed_; }
  double elevation() const { return elevation_; }
  Acad::ErrorStatus setElevation(double elevation);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const { return normal_; }
  // eInvalidInput for a zero vector.
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  void minimizeMemory() {}
  void maximizeMemory() {}
  // Removes vertices that repeat the one before (and the closing one that repeats the first).
  Acad::ErrorStatus removeRepeatedVertices(double tol = 1e-9);
  // Object to world and back.
  AcGePoint3d toWorld(const AcGePoint2d& pt) const;
  AcGePoint2d toPlane(const AcGePoint3d& pt) const;

  // Signed area (see the top of the file).
  Acad::ErrorStatus getSignedArea(double& area) const;
  // The length of the whole polyline.
  double length() const;

  // AcDbCurve.
  bool isClosed() const override;
  bool isPeriodic() const override { return false; }
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& type) const override;
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secDeriv) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      bool extend = false) const override;
  using AcDbCurve::getClosestPointTo;
  using AcDbCurve::getFirstDeriv;
  using AcDbCurve::getSecondDeriv;
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  using AcDbCurve::getSplitCurves;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus reverseCurve() override;

  // AcDbEntity.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  // Lines and arcs, one per segment that is not a single point.
  Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const override;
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
  struct Vertex {
    AcGePoint2d pt;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
  };
  std::vector<Vertex> verts_;
  bool closed_ = false;
  bool plinegen_ = false;
  double elevation_ = 0.0;
  double thickness_ = 0.0;
  double constantWidth_ = 0.0;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};
