#pragma once
// CKwAcAreaEnt: the shape base of area components. It stores one boundary, a
// closed polyline without widths, and carries an OdBGArea record.
//
// The boundary is edited like a polyline (numVerts, getPointAt, setPointAt,
// addVertexAt, ...); SetBound replaces it with a copy of a polyline without
// widths, closed (fewer than two vertices are refused).
#include "entities/KwAcEntity.h"

class CKwAcAreaEnt : public CKwAcEntity {
 public:
  ACRX_DECLARE_MEMBERS(CKwAcAreaEnt)
  ~CKwAcAreaEnt() override;

  int SetBound(const AcDbPolyline& bound);
  int GetBound(AcDbPolyline& bound) const override;

  unsigned int numVerts() const;
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& pt) const;
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const;
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& pt);
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0.0);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  void setClosed(bool closed);
  bool isClosed() const;
  // The area the component covers (square millimetres).
  virtual double GetArea() const;

 protected:
  CKwAcAreaEnt();
  void fileFields(tarvel::entities::FieldArchive& ar) override;
  AcGePoint3d TextPositionAt(double distance) const override;
  Acad::ErrorStatus TransformFields(const AcGeMatrix3d& xform) override;
  // Called after the boundary's vertices changed.
  virtual void OnBoundaryChanged() {}

  AcDbPolyline m_bound;
};
