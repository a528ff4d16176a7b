#pragma once
// CKwAcDotEnt: the shape base of point components, placed at an insertion
// point with an X vector (Y = Z x X) and a mirror flag. Each class describes
// its shape in its own axes (GetLocalOutline: x along X, y along Y, origin at
// the insertion point); mirrored, the shape is reflected about the line
// through the insertion point along X, so it lies on the other side of the
// line the component stands on.
//
// CKwAcDotPolyEnt: a point component whose shape is a section outline given by
// the caller: the origin section (relative to the insertion point, in the
// local axes) and the actual section (the origin section placed).
//
// transformBy takes rigid motions, reflections and uniform scales: the
// insertion point and X vector follow the matrix, and a scale scales the
// shape with them (the section and its edge widths, or the sizes a class
// builds its shape from), so the outline stays the image of the old one.
#include "entities/KwAcEntity.h"
#include "entities/PolyTools.h"

class CKwAcDotEnt : public CKwAcEntity {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcDotEnt)
  ~CKwAcDotEnt() override;

  int SetInsertPt(const AcGePoint3d& pt);
  AcGePoint3d GetInsertPt() const;
  // Taken in the plan (z dropped) and normalised; a zero vector is refused.
  int SetVctX(const AcGeVector3d& x);
  AcGeVector3d GetVctX() const;
  AcGeVector3d GetVctY() const;

  int IsMirror() const override;
  int MirrorSelf();
  // 1 and the reflection about the line through the insertion point along X
  // when mirrored; else 0 and the identity.
  int GetMirrorMatrix(AcGeMatrix3d& m) const;

  int GetBound(AcDbPolyline& bound) const override;
  // The frame that places local shapes.
  tarvel::entities::Frame GetFrame() const;

 protected:
  CKwAcDotEnt();
  explicit CKwAcDotEnt(const AcGePoint3d& insertPt);
  // The outline in local axes; false when the class has none yet.
  virtual bool GetLocalOutline(AcDbPolyline& outline) const = 0;
  // Further local lines the class draws (treads, arrows).
  virtual void GetLocalLines(AcGePoint3dArray& ends) const {}
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  AcGePoint3d TextPositionAt(double distance) const override;
  Acad::ErrorStatus TransformFields(const AcGeMatrix3d& xform) override;
  void DrawShape(AcGiWorldDraw* wd) const override;
  // Reads a size attribute when it is a positive number.
  void ReadSize(LPCTSTR name, double& size) const;
  // Scales the shape in its local axes by `factor` (> 0) about the insertion
  // point; transformBy calls it for a scaling matrix.
  virtual void ScaleShape(double factor) {}

  AcGePoint3d m_insertPt;
  AcGeVector3d m_vctX = AcGeVector3d::kXAxis;
  bool m_mirror = false;
};

class CKwAcDotPolyEnt : public CKwAcDotEnt {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcDotPolyEnt)
  ~CKwAcDotPolyEnt() override;

  // The section relative to the insertion point (widths dropped); fewer than
  // two vertices are refused.
  int SetJmOrigin(const AcDbPolyline& section);
  int GetJmOrigin(AcDbPolyline& section) const;
  // A section given in the drawing and its origin: the insertion point becomes
  // the origin, the origin section the outline in the local axes.
  int SetJmActual(const AcDbPolyline& section, const AcGePoint3d& origin);
  // The section as it lies in the drawing (with its edge widths, if any).
  int GetJmActual(AcDbPolyline& section) const;

 protected:
  CKwAcDotPolyEnt();
  explicit CKwAcDotPolyEnt(const AcGePoint3d& insertPt);
  bool GetLocalOutline(AcDbPolyline& outline) const override;
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  void DrawShape(AcGiWorldDraw* wd) const override;
  // The section's edge widths changed or the section was replaced.
  virtual void OnSectionChanged() {}
  // The section and its edge widths.
  void ScaleShape(double factor) override;

  AcDbPolyline m_jmOrigin;  // widths kept (the classes that use them set them)
};
