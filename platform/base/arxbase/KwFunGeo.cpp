#include "base/arxbase/KwFunGeo.h"

#include <cmath>

#include "arx/db/AcDbDatabase.h"
#include "arx/planar/Segment.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "entities/LineEnt.h"
#include "geometry/AreaOpr.h"

namespace KwFun {
namespace geo {

namespace {

// Opens the id as a curve for read; the caller closes it.
AcDbCurve* openCurve(const AcDbObjectId& id) {
  AcDbCurve* curve = nullptr;
  if (acdbOpenObject(curve, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return curve;
}

constexpr double kOnSegmentTol = 1e-4;

}  // namespace

int GetArea(const AcDbCurve* curve, double& area) {
  double a = 0.0;
  if (!curve || curve->getArea(a) != Acad::eOk) return 0;
  area = a;
  return 1;
}

int GetArea(const AcDbObjectId& id, double& area) {
  AcDbCurve* curve = openCurve(id);
  if (!curve) return 0;
  int result = GetArea(curve, area);
  curve->close();
  return result;
}

int GetLenth(const AcDbCurve* curve, double& length) {
  double l = 0.0;
  if (!curve || curve->getLength(l) != Acad::eOk) return 0;
  length = l;
  return 1;
}

int GetLenth(const AcDbObjectId& id, double& length) {
  AcDbCurve* curve = openCurve(id);
  if (!curve) return 0;
  int result = GetLenth(curve, length);
  curve->close();
  return result;
}

double GetLenth(const AcDbObjectId& id) {
  double length = 0.0;
  return GetLenth(id, length) ? length : 0.0;
}

int GetEndPt(const AcDbObjectId& id, AcGePoint3d& start, AcGePoint3d& end) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return 0;
  AcGePoint3d s, e;
  bool ok = false;
  if (AcDbCurve* curve = AcDbCurve::cast(object)) {
    ok = curve->getStartPoint(s) == Acad::eOk && curve->getEndPoint(e) == Acad::eOk;
  } else if (CKwAcLineEnt* lineEnt = CKwAcLineEnt::cast(object)) {
    AcDbPolyline cent;
    ok = lineEnt->GetPolyCent(cent) && cent.numVerts() > 0 && cent.getStartPoint(s) == Acad::eOk &&
         cent.getEndPoint(e) == Acad::eOk;
  }
  object->close();
  if (!ok) return 0;
  start = s;
  end = e;
  return 1;
}

int GetDirectOfPlSeg(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, const AcGePoint3d& at,
                     AcGeVector2d& dir) {
  using tarvel_planar::Pt;
  tarvel_planar::Seg seg(Pt(begin.x, begin.y), Pt(end.x, end.y), bulge);
  if (seg.chord() <= 0.0) return 0;
  Pt p(at.x, at.y);
  Pt tangent;
  if (seg.isArc()) {
    Pt c = seg.center();
    Pt radial = p - c;
    if (std::fabs(radial.len() - seg.radius()) > kOnSegmentTol) return 0;
    // Counter-clockwise arcs (positive bulge) travel along the left normal of the radius.
    tangent = (bulge > 0 ? radial.perp() : -radial.perp()).unit();
  } else {
    Pt d = (seg.b - seg.a).unit();
    if (std::fabs(d.cross(p - seg.a)) > kOnSegmentTol) return 0;
    tangent = d;
  }
  if (tangent.len() == 0.0) return 0;
  dir.set(tangent.x, tangent.y);
  return 1;
}

}  // namespace geo
}  // namespace KwFun

namespace KwFun {

int GetBorderFrom(const AcDbObjectId& id, CArray<CGeBorder>& borders) {
  borders.RemoveAll();
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  CArray<CGeBorder> found;
  if (const CKwAcLineEnt* line = CKwAcLineEnt::cast(ent)) {
    line->GetCentBorders(found);
  } else if (const AcDbPolyline* pl = AcDbPolyline::cast(ent)) {
    AreaOpr::GetBorderFrom(*pl, found);
  } else if (const AcDbLine* seg = AcDbLine::cast(ent)) {
    found.Add(CGeBorder(seg->startPoint(), seg->endPoint()));
  } else if (const AcDbArc* arc = AcDbArc::cast(ent)) {
    AcGePoint3d s, e;
    arc->getStartPoint(s);
    arc->getEndPoint(e);
    double bulge = std::tan(arc->totalAngle() / 4.0);
    // Seen from above, an arc whose normal points down turns clockwise.
    if (arc->normal().z < 0.0) bulge = -bulge;
    found.Add(CGeBorder(s, e, bulge));
  } else if (const CKwAcEntity* kw = CKwAcEntity::cast(ent)) {
    AcDbPolyline bound;
    if (kw->GetBound(bound)) AreaOpr::GetBorderFrom(bound, found);
  }
  ent->close();
  for (int i = 0; i < found.GetSize(); ++i) {
    if (found[i].IsNull()) continue;
    found[i].SetAttachObj(id);
    borders.Add(found[i]);
  }
  return static_cast<int>(borders.GetSize());
}

}  // namespace KwFun
