#include "entities/AreaEnt.h"

#include "entities/FieldArchive.h"
#include "entities/PolyTools.h"

ACRX_NO_CONS_DEFINE_MEMBERS(CKwAcAreaEnt, CKwAcEntity)

using namespace tarvel::entities;

CKwAcAreaEnt::CKwAcAreaEnt() : CKwAcEntity(new OdBGArea) { m_bound.setClosed(true); }

CKwAcAreaEnt::~CKwAcAreaEnt() = default;

int CKwAcAreaEnt::SetBound(const AcDbPolyline& bound) {
  if (bound.numVerts() < 2 || !hasFiniteMeasure(bound) || !hasArea(bound) || !CanWrite()) return 0;
  copyNoWidth(bound, m_bound);
  m_bound.setClosed(true);
  OnBoundaryChanged();
  RecomputeGeometry();
  return 1;
}

int CKwAcAreaEnt::GetBound(AcDbPolyline& bound) const {
  if (m_bound.numVerts() < 2) return 0;
  copyNoWidth(m_bound, bound);
  return 1;
}

unsigned int CKwAcAreaEnt::numVerts() const { return m_bound.numVerts(); }

Acad::ErrorStatus CKwAcAreaEnt::getPointAt(unsigned int index, AcGePoint2d& pt) const {
  return m_bound.getPointAt(index, pt);
}

Acad::ErrorStatus CKwAcAreaEnt::getPointAt(unsigned int index, AcGePoint3d& pt) const {
  return m_bound.getPointAt(index, pt);
}

Acad::ErrorStatus CKwAcAreaEnt::setPointAt(unsigned int index, const AcGePoint2d& pt) {
  if (!CanWrite()) return Acad::eNotOpenForWrite;
  Acad::ErrorStatus es = m_bound.setPointAt(index, pt);
  if (es == Acad::eOk) {
    OnBoundaryChanged();
    RecomputeGeometry();
  }
  return es;
}

Acad::ErrorStatus CKwAcAreaEnt::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge) {
  if (!CanWrite()) return Acad::eNotOpenForWrite;
  Acad::ErrorStatus es = m_bound.addVertexAt(index, pt, bulge, 0.0, 0.0);
  if (es == Acad::eOk) {
    OnBoundaryChanged();
    RecomputeGeometry();
  }
  return es;
}

Acad::ErrorStatus CKwAcAreaEnt::removeVertexAt(unsigned int index) {
  if (!CanWrite()) return Acad::eNotOpenForWrite;
  Acad::ErrorStatus es = m_bound.removeVertexAt(index);
  if (es == Acad::eOk) {
    OnBoundaryChanged();
    RecomputeGeometry();
  }
  return es;
}

Acad::ErrorStatus CKwAcAreaEnt::getBulgeAt(unsigned int index, double& bulge) const {
  return m_bound.getBulgeAt(index, bulge);
}

Acad::ErrorStatus CKwAcAreaEnt::setBulgeAt(unsigned int index, double bulge) {
  if (!CanWrite()) return Acad::eNotOpenForWrite;
  Acad::ErrorStatus es = m_bound.setBulgeAt(index, bulge);
  if (es == Acad::eOk) {
    OnBoundaryChanged();
    RecomputeGeometry();
  }
  return es;
}

void CKwAcAreaEnt::setClosed(bool closed) {
  if (!CanWrite()) return;
  m_bound.setClosed(closed);
  RecomputeGeometry();
}

bool CKwAcAreaEnt::isClosed() const { return m_bound.isClosed(); }

double CKwAcAreaEnt::GetArea() const {
  AcDbPolyline bound;
  if (!GetBound(bound)) return 0.0;
  double a = 0.0;
  bound.getArea(a);
  return a;
}

void CKwAcAreaEnt::fileFields(FieldArchive& ar) {
  CKwAcEntity::fileFields(ar);
  ar.marker(L"CKwAcAreaEnt");
  AcDbPolyline bound;
  if (!ar.reading()) bound = m_bound;
  ar.poly(bound);
  if (ar.reading() && ar.ok()) copyNoWidth(bound, m_bound);
}

AcGePoint3d CKwAcAreaEnt::TextPositionAt(double) const {
  AcDbPolyline bound;
  if (!GetBound(bound)) return AcGePoint3d::kOrigin;
  return insidePoint(bound);
}

Acad::ErrorStatus CKwAcAreaEnt::TransformFields(const AcGeMatrix3d& xform) {
  AcDbPolyline moved;
  copyNoWidth(m_bound, moved);
  Acad::ErrorStatus es = moved.transformBy(xform);
  if (es != Acad::eOk) return es;
  copyNoWidth(moved, m_bound);
  OnBoundaryChanged();
  return Acad::eOk;
}
