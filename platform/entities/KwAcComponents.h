#pragma once
// The 22 component classes, siblings under their shape bases (README.md has
// the table of kinds, component types and shapes). Each has a default
// constructor; the point kinds also one from an insertion point, and the area
// component one as a ring and one as an elliptic ring.
#include "entities/AreaEnt.h"
#include "entities/DotEnt.h"
#include "entities/LineEnt.h"

// --- Area components ---------------------------------------------------------

// Building area (建筑面积). Auto-built exactly when it was generated (freedom 0).
class CKwAcBuildArea : public CKwAcAreaEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcBuildArea)
  KWAC_DECLARE_FILTER(BuildArea)
  CKwAcBuildArea();
  int IsAutoBuild() const { return IsFreedomDraw() == 0 ? 1 : 0; }
};

// Light well (天井).
class CKwAcWell : public CKwAcAreaEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcWell)
  KWAC_DECLARE_FILTER(Well)
  CKwAcWell();
};

// User area component (面构件): a plain outline, a ring or an elliptic ring.
// A ring's boundary holds one vertex, its centre: moving it moves the ring.
class CKwAcAreaCom : public CKwAcAreaEnt {
 public:
  enum ACTYPE { kPolyArea = 0, kRing = 1, kEllipseRing = 2 };
  ACRX_DECLARE_MEMBERS(CKwAcAreaCom)
  KWAC_DECLARE_FILTER(AreaCom)
  CKwAcAreaCom();
  // A ring of outer radius `radius` and ring width `width` (0: a disc).
  CKwAcAreaCom(const AcGePoint3d& center, double radius, double width);
  // An elliptic ring: semi-axes `axisA` along `direction` and `axisB` across.
  CKwAcAreaCom(const AcGePoint3d& center, const AcGeVector3d& direction, double axisA, double axisB, double width);

  ACTYPE GetAcType() const { return m_type; }
  double GetAreaofAC() const;
  double GetLengthOfAC() const;
  double GetRadiusA() const { return m_radiusA; }
  double GetRadiusB() const { return m_radiusB; }
  double GetRingWid() const { return m_ringWidth; }
  AcGePoint3d GetCenter() const { return m_center; }
  AcGeVector3d GetDirection() const { return m_direction; }

  int GetBound(AcDbPolyline& bound) const override;
  double GetArea() const override { return GetAreaofAC(); }

 protected:
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  void OnBoundaryChanged() override;
  void DrawShape(AcGiWorldDraw* wd) const override;
  Acad::ErrorStatus TransformFields(const AcGeMatrix3d& xform) override;

 private:
  // The ring's inner radii (a hole only when both are positive).
  bool InnerRadii(double& a, double& b) const;
  ACTYPE m_type = kPolyArea;
  AcGePoint3d m_center;
  AcGeVector3d m_direction = AcGeVector3d::kXAxis;
  double m_radiusA = 0.0;
  double m_radiusB = 0.0;
  double m_ringWidth = 0.0;
};

// Pit (井坑), sunk into a raft or footing.
class CKwAcPitOfWell : public CKwAcAreaEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcPitOfWell)
  KWAC_DECLARE_FILTER(PitOfWell)
  CKwAcPitOfWell();
};

// Area component of balconies and canopies (阳台雨篷装饰).
class CKwAcYtypzs : public CKwAcAreaEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcYtypzs)
  KWAC_DECLARE_FILTER(Ytypzs)
  CKwAcYtypzs();
  int GetTypeModify() const { return m_typeModify; }
  void SetTypeModify(int value);
  // Whether the component holds a top elevation of its own, and that value.
  int IsBGChanged() const;
  double GetTopBg() const;

 protected:
  void fileFields(tarvel::entities::FieldArchive& ar) override;

 private:
  int m_typeModify = 0;
};

// Construction segment (施工段) with its 0-based order.
class CKwAcSGD : public CKwAcAreaEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcSGD)
  KWAC_DECLARE_FILTER(SGD)
  CKwAcSGD();
  void SetOrder_SGD(int order);
  int GetOrder_SGD() const { return m_order; }
  // The values a new segment starts with (order 0).
  void InitOtherValue();

 protected:
  void fileFields(tarvel::entities::FieldArchive& ar) override;

 private:
  int m_order = 0;
};

// --- Line components ---------------------------------------------------------

// Post-cast strip (后浇带): width from "kd"; elevations at its two ends.
class CKwAcHJD : public CKwAcMultiLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcHJD)
  KWAC_DECLARE_FILTER(HJD)
  CKwAcHJD();

 protected:
  bool ReadWidthsFromDb(double& leftWidth, double& width) const override;
};

// Drain (排水沟).
class CKwAcPSG : public CKwAcMultiLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcPSG)
  KWAC_DECLARE_FILTER(PSG)
  CKwAcPSG();
};

// Apron (散水): width from "Width"; auto-built flag.
class CKwAcSS : public CKwAcMultiLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcSS)
  KWAC_DECLARE_FILTER(SS)
  CKwAcSS();
  void SetAutoBuild(int autoBuild);
  int IsAutoBuild() const { return m_autoBuild ? 1 : 0; }

 protected:
  bool ReadWidthsFromDb(double& leftWidth, double& width) const override;
  void fileFields(tarvel::entities::FieldArchive& ar) override;

 private:
  bool m_autoBuild = false;
};

// Eaves (挑檐).
class CKwAcTY : public CKwAcMultiLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcTY)
  KWAC_DECLARE_FILTER(TY)
  CKwAcTY();
};

// Outer-wall node (外墙节点).
class CKwAcOuterWallNode : public CKwAcMultiLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcOuterWallNode)
  KWAC_DECLARE_FILTER(OuterWallNode)
  CKwAcOuterWallNode();
};

// Railing (栏杆): 50 wide, centred, unless set otherwise.
class CKwAcRailing : public CKwAcMultiLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcRailing)
  KWAC_DECLARE_FILTER(Railing)
  CKwAcRailing();

 protected:
  bool ReadWidthsFromDb(double&, double&) const override { return false; }
};

// Parapet board (栏板).
class CKwAcRailingBoard : public CKwAcMultiLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcRailingBoard)
  KWAC_DECLARE_FILTER(RailingBoard)
  CKwAcRailingBoard();
};

// User line component (线构件).
class CKwAcLineCom : public CKwAcMultiLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcLineCom)
  KWAC_DECLARE_FILTER(LineCom)
  CKwAcLineCom();
};

// Coping (压顶).
class CKwAcYaDing : public CKwAcMultiLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcYaDing)
  KWAC_DECLARE_FILTER(YaDing)
  CKwAcYaDing();
};

// Free-outline steps (自由台阶): the edge and depth are drawn; one elevation.
class CKwAcStepEx : public CKwAcMultiLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcStepEx)
  KWAC_DECLARE_FILTER(StepEx)
  CKwAcStepEx();

 protected:
  bool ReadWidthsFromDb(double&, double&) const override { return false; }
};

// Free-outline ramp (自由坡道): the edge and depth are drawn; one elevation.
class CKwAcPDEx : public CKwAcMultiLineEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcPDEx)
  KWAC_DECLARE_FILTER(PDEx)
  CKwAcPDEx();

 protected:
  bool ReadWidthsFromDb(double&, double&) const override { return false; }
};

// --- Point components --------------------------------------------------------

// Ramp (坡道): "Width" across X, "cd" long towards -Y from the insertion point.
class CKwAcPD : public CKwAcDotEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcPD)
  KWAC_DECLARE_FILTER(PD)
  CKwAcPD();
  explicit CKwAcPD(const AcGePoint3d& insertPt);
  // The foot of the ramp, local (0, -length).
  AcGePoint3d GetBasePoint() const;
  double GetWidth() const { return m_width; }
  double GetLength() const { return m_length; }
  int SetSize(double width, double length);

  int UpdateFromDbImp(int recompute) override;

 protected:
  bool GetLocalOutline(AcDbPolyline& outline) const override;
  void GetLocalLines(AcGePoint3dArray& ends) const override;
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  void ScaleShape(double factor) override;

 private:
  double m_width = 3000.0;
  double m_length = 4000.0;
};

// Steps (台阶): "Width" across X, "ts" treads of "tbkd" towards -Y, risers "tbgd".
class CKwAcStep : public CKwAcDotEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcStep)
  KWAC_DECLARE_FILTER(Step)
  CKwAcStep();
  explicit CKwAcStep(const AcGePoint3d& insertPt);
  double GetWidth() const { return m_width; }
  int GetTreadCount() const { return m_treads; }
  double GetTreadDepth() const { return m_treadDepth; }
  double GetRiserHeight() const { return m_riser; }

  int UpdateFromDbImp(int recompute) override;

 protected:
  bool GetLocalOutline(AcDbPolyline& outline) const override;
  void GetLocalLines(AcGePoint3dArray& ends) const override;
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  void ScaleShape(double factor) override;

 private:
  double m_width = 2400.0;
  int m_treads = 3;
  double m_treadDepth = 300.0;
  double m_riser = 150.0;
};

// User cube component (体构件): "Width" along X by "cd" along Y, "gd" high,
// centred on the insertion point.
class CKwAcCubeCom : public CKwAcDotEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcCubeCom)
  KWAC_DECLARE_FILTER(CubeCom)
  CKwAcCubeCom();
  explicit CKwAcCubeCom(const AcGePoint3d& insertPt);
  double GetWidth() const { return m_width; }
  double GetLength() const { return m_length; }
  double GetHeight() const { return m_height; }

  int UpdateFromDbImp(int recompute) override;

 protected:
  bool GetLocalOutline(AcDbPolyline& outline) const override;
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  void ScaleShape(double factor) override;

 private:
  double m_width = 500.0;
  double m_length = 500.0;
  double m_height = 500.0;
};

// --- Section components ------------------------------------------------------

// Projecting component (出挑构件): a section whose edges with a width are
// projecting edges (a parapet of that width), an area coefficient and the
// offset direction away from the wall.
class CKwAcOuterCom : public CKwAcDotPolyEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcOuterCom)
  KWAC_DECLARE_FILTER(OuterCom)
  CKwAcOuterCom();
  explicit CKwAcOuterCom(const AcGePoint3d& insertPt);

  // The edge widths of the section from a polyline of the same vertex count
  // (its start and end widths per vertex); other counts are refused.
  int SetPolyWidth(const AcDbPolyline& widths);
  double GetQuotiety() const { return m_quotiety; }
  // A negative or non-finite coefficient is refused.
  int SetQuotiety(double quotiety);
  int SetOCVectorY(const AcGeVector3d& y);
  int SetOCVectorX(const AcGeVector3d& x);
  AcGeVector3d GetOCVectorY() const { return m_ocY; }
  AcGeVector3d GetOCVectorX() const { return m_ocX; }
  void SetOCGjName(const CString& name, int showName);
  int IsShowName() const { return m_showName ? 1 : 0; }
  // One flag per edge, "2" projecting (it has a width), "1" otherwise, with
  // "|" between them.
  CString GetKBInfo() const;
  // Turns the component to the other side of its wall line: the section is
  // reflected about the line through the insertion point along the X
  // direction, and the offset direction turns round.
  int ChangeDirection();

 protected:
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  Acad::ErrorStatus TransformFields(const AcGeMatrix3d& xform) override;

 private:
  double m_quotiety = 1.0;
  AcGeVector3d m_ocX = AcGeVector3d::kXAxis;
  AcGeVector3d m_ocY = AcGeVector3d::kYAxis;
  bool m_showName = false;
};

// User point component (点构件): a section with a fill pattern.
class CKwAcPointCom : public CKwAcDotPolyEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcPointCom)
  KWAC_DECLARE_FILTER(PointCom)
  CKwAcPointCom();
  explicit CKwAcPointCom(const AcGePoint3d& insertPt);
  void SetFillType(const CString& fill);
  CString GetFillType() const { return m_fill; }

 protected:
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  void DrawShape(AcGiWorldDraw* wd) const override;

 private:
  CString m_fill;
};
