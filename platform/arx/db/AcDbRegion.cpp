#include "arx/db/AcDbRegion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/planar/CurvePaths.h"
#include "arx/planar/SetOps.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbRegion, AcDbEntity, 0, 0, 0, REGION, AcDb)

using tarvel_planar::Polygon;
using tarvel_planar::Pt;
using tarvel_planar::Ring;
using tarvel_planar::Seg;
using tarvel_planar::Shape;
using tarvel_planar::Vertex;

AcDbRegion::~AcDbRegion() = default;

namespace {

// Ends closer than this join into one loop; curves this far apart in z are in
// different planes.
constexpr double kJoinTol = 1e-6;
// Ellipses become chords within this.
constexpr double kEllipseChordError = 1e-3;

Ring ringOf(const std::vector<Seg>& loop) {
  Ring r;
  for (const Seg& s : loop) r.push_back(Vertex(s.a.x, s.a.y, s.bulge));
  return r;
}

}  // namespace

Acad::ErrorStatus AcDbRegion::createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions) {
  if (curveSegments.length() == 0) return Acad::eInvalidInput;
  std::vector<tarvel_planar::CurvePath> paths;
  double z0 = 0.0;
  for (int i = 0; i < curveSegments.length(); ++i) {
    // Entries are entity pointers (the host's callers store AcDbCurve*).
    if (!curveSegments[i]) return Acad::eInvalidInput;
    const AcDbCurve* curve = AcDbCurve::cast(static_cast<const AcDbEntity*>(curveSegments[i]));
    if (!curve) return Acad::eInvalidInput;
    tarvel_planar::CurvePath p;
    Acad::ErrorStatus es = tarvel_planar::curvePath(curve, p, kEllipseChordError);
    if (es != Acad::eOk) return es;
    if (i == 0) z0 = p.z;
    if (std::fabs(p.z - z0) > kJoinTol) return Acad::eNonCoplanarGeometry;
    paths.push_back(std::move(p));
  }
  std::vector<Shape> shapes;
  for (const tarvel_planar::Chain& c : tarvel_planar::chainPaths(paths, kJoinTol)) {
    if (!c.closedPath && !c.endsMeet(kJoinTol)) continue;  // closes no loop
    Ring r = ringOf(c.segs);
    tarvel_planar::dropShortSegments(r, kJoinTol);
    if (!tarvel_planar::isSimple(r)) return Acad::eGeneralModelingFailure;
    shapes.push_back(tarvel_planar::shapeOf(r));
  }
  if (shapes.empty()) return Acad::eNotClosedPath;
  for (Shape& s : shapes) {
    AcDbRegion* region = new AcDbRegion();
    region->setDatabaseDefaults();
    region->shape_ = std::move(s);
    region->elevation_ = z0;
    regions.append(region);
  }
  return Acad::eOk;
}

namespace {
bool apart(const tarvel_planar::Box& x, const tarvel_planar::Box& y) {
  return x.maxX < y.minX || y.maxX < x.minX || x.maxY < y.minY || y.maxY < x.minY;
}

// The union of two areas (neither empty). A polygon whose extents are apart
// from all of the other area's (a gap between them) meets nothing of it and
// is part of the union as it is; only the others go through the overlay.
bool unite(const Shape& a, const Shape& b, Shape& out) {
  const tarvel_planar::Box boxA = tarvel_planar::box(a), boxB = tarvel_planar::box(b);
  Shape kept, nearA, nearB;
  for (const Polygon& p : a) (apart(tarvel_planar::box(p.outer), boxB) ? kept : nearA).push_back(p);
  for (const Polygon& p : b) (apart(tarvel_planar::box(p.outer), boxA) ? kept : nearB).push_back(p);
  if (!nearA.empty() && !nearB.empty()) {
    Shape met;
    if (!tarvel_planar::combine(nearA, nearB, tarvel_planar::BoolOp::Unite, met)) return false;
    kept.insert(kept.end(), met.begin(), met.end());
  } else {
    kept.insert(kept.end(), nearA.begin(), nearA.end());
    kept.insert(kept.end(), nearB.begin(), nearB.end());
  }
  tarvel_planar::normalize(kept);
  out.swap(kept);
  return true;
}
}  // namespace

Acad::ErrorStatus AcDbRegion::booleanOper(AcDb::BoolOperType operation, AcDbRegion* otherRegion) {
  if (!otherRegion || otherRegion == this) return Acad::eInvalidInput;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if ((es = otherRegion->assertWriteEnabled()) != Acad::eOk) return es;
  bool thisEmpty = shape_.empty(), otherEmpty = otherRegion->shape_.empty();
  if (!thisEmpty && !otherEmpty && std::fabs(elevation_ - otherRegion->elevation_) > kJoinTol)
    return Acad::eNonCoplanarGeometry;
  tarvel_planar::BoolOp op;
  switch (operation) {
    case AcDb::kBoolUnite:
      op = tarvel_planar::BoolOp::Unite;
      break;
    case AcDb::kBoolIntersect:
      op = tarvel_planar::BoolOp::Intersect;
      break;
    case AcDb::kBoolSubtract:
      op = tarvel_planar::BoolOp::Subtract;
      break;
    default:
      return Acad::eInvalidInput;
  }
  Shape result;
  const bool ok = op == tarvel_planar::BoolOp::Unite && !thisEmpty && !otherEmpty
                      ? unite(shape_, otherRegion->shape_, result)
                      : tarvel_planar::combine(shape_, otherRegion->shape_, op, result);
  if (!ok) return Acad::eGeneralModelingFailure;
  if (thisEmpty && !otherEmpty) elevation_ = otherRegion->elevation_;
  shape_ = std::move(result);
  otherRegion->shape_.clear();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getArea(double& regionArea) const {
  Acad::ErrorStatus es = assertReadEnabled();
  if (es != Acad::eOk) return es;
  regionArea = tarvel_planar::area(shape_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getPerimeter(double& regionPerimeter) const {
  Acad::ErrorStatus es = assertReadEnabled();
  if (es != Acad::eOk) return es;
  double l = 0.0;
  for (const Polygon& p : shape_) {
    l += tarvel_planar::perimeter(p.outer);
    for (const Ring& h : p.holes) l += tarvel_planar::perimeter(h);
  }
  regionPerimeter = l;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getNormal(AcGeVector3d& normal) const {
  normal = AcGeVector3d::kZAxis;
  return Acad::eOk;
}

Adesk::Boolean AcDbRegion::isNull() const { return shape_.empty(); }

int AcDbRegion::numLoops() const {
  int n = 0;
  for (const Polygon& p : shape_) n += 1 + static_cast<int>(p.holes.size());
  return n;
}

Acad::ErrorStatus AcDbRegion::getGeomExtents(AcDbExtents& extents) const {
  if (shape_.empty()) return Acad::eInvalidExtents;
  tarvel_planar::Box b = tarvel_planar::box(shape_);
  extents = AcDbExtents(AcGePoint3d(b.minX, b.minY, elevation_), AcGePoint3d(b.maxX, b.maxY, elevation_));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::transformBy(const AcGeMatrix3d& m) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  // In-plane similarity only: z maps to ±z and the XY part keeps angles.
  double a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1);
  bool planar = std::fabs(m(0, 2)) <= 1e-12 && std::fabs(m(1, 2)) <= 1e-12 && std::fabs(m(2, 0)) <= 1e-12 &&
                std::fabs(m(2, 1)) <= 1e-12 && std::fabs(m(3, 0)) <= 1e-12 && std::fabs(m(3, 1)) <= 1e-12 &&
                std::fabs(m(3, 2)) <= 1e-12 && std::fabs(m(3, 3) - 1.0) <= 1e-12;
  double s2 = a * a + c * c;
  bool similar = planar && s2 > 0 && std::fabs(b * b + d * d - s2) <= 1e-9 * s2 && std::fabs(a * b + c * d) <= 1e-9 * s2 &&
                 std::fabs(std::fabs(m(2, 2)) - 1.0) <= 1e-9;
  if (!similar) return Acad::eNotApplicable;
  bool mirror = a * d - b * c < 0.0;
  auto map = [&](Ring& r) {
    for (Vertex& v : r) {
      double x = a * v.x + b * v.y + m(0, 3), y = c * v.x + d * v.y + m(1, 3);
      v.x = x;
      v.y = y;
      if (mirror) v.bulge = -v.bulge;
    }
  };
  for (Polygon& p : shape_) {
    map(p.outer);
    for (Ring& h : p.holes) map(h);
  }
  tarvel_planar::normalize(shape_);
  elevation_ = m(2, 2) * elevation_ + m(2, 3);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::explode(AcDbVoidPtrArray& entitySet) const {
  Acad::ErrorStatus es = assertReadEnabled();
  if (es != Acad::eOk) return es;
  auto add = [&](const Ring& r) {
    for (size_t i = 0; i < r.size(); ++i) {
      Seg s = tarvel_planar::ringSeg(r, i);
      AcDbCurve* curve = nullptr;
      if (s.isArc()) {
        Pt c = s.center();
        // Arcs run counter-clockwise: a clockwise segment is the arc from its end.
        double a0 = s.bulge > 0 ? s.startAngle() : tarvel_planar::angleOf(s.b - c);
        double a1 = a0 + std::fabs(s.sweep());
        curve = new AcDbArc(AcGePoint3d(c.x, c.y, elevation_), s.radius(), a0, a1);
      } else {
        curve = new AcDbLine(AcGePoint3d(s.a.x, s.a.y, elevation_), AcGePoint3d(s.b.x, s.b.y, elevation_));
      }
      curve->setPropertiesFrom(this);
      entitySet.append(curve);
    }
  };
  for (const Polygon& p : shape_) {
    add(p.outer);
    for (const Ring& h : p.holes) add(h);
  }
  return Acad::eOk;
}

Adesk::Boolean AcDbRegion::subWorldDraw(AcGiWorldDraw* wd) {
  auto draw = [&](const Ring& r) {
    std::vector<AcGePoint3d> loop;
    for (size_t i = 0; i < r.size(); ++i) {
      Seg s = tarvel_planar::ringSeg(r, i);
      int steps = s.isArc() ? std::max(2, static_cast<int>(std::ceil(std::fabs(s.sweep()) / 0.1))) : 1;
      for (int k = 0; k < steps; ++k) {
        Pt q = s.pointAt(static_cast<double>(k) / steps);
        loop.emplace_back(q.x, q.y, elevation_);
      }
    }
    if (!loop.empty()) loop.push_back(loop.front());
    wd->geometry().polyline(static_cast<Adesk::UInt32>(loop.size()), loop.data());
  };
  for (const Polygon& p : shape_) {
    draw(p.outer);
    for (const Ring& h : p.holes) draw(h);
  }
  return Adesk::kTrue;
}

// Filing: the elevation, then per polygon its loops, each a vertex count and
// the vertices (x, y, bulge).
namespace {
void writeRing(AcDbDwgFiler* f, const Ring& r) {
  f->writeInt32(static_cast<Adesk::Int32>(r.size()));
  for (const Vertex& v : r) {
    f->writeDouble(v.x);
    f->writeDouble(v.y);
    f->writeDouble(v.bulge);
  }
}
bool readRing(AcDbDwgFiler* f, Ring& r) {
  Adesk::Int32 n = 0;
  f->readInt32(&n);
  if (f->filerStatus() != Acad::eOk || n < 0 || n > 100000000) return false;
  r.resize(static_cast<size_t>(n));
  for (Vertex& v : r) {
    f->readDouble(&v.x);
    f->readDouble(&v.y);
    f->readDouble(&v.bulge);
  }
  return f->filerStatus() == Acad::eOk;
}
}  // namespace

Acad::ErrorStatus AcDbRegion::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeDouble(elevation_);
  filer->writeInt32(static_cast<Adesk::Int32>(shape_.size()));
  for (const Polygon& p : shape_) {
    writeRing(filer, p.outer);
    filer->writeInt32(static_cast<Adesk::Int32>(p.holes.size()));
    for (const Ring& h : p.holes) writeRing(filer, h);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegion::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  double elev = 0;
  Adesk::Int32 n = 0;
  filer->readDouble(&elev);
  filer->readInt32(&n);
  if (filer->filerStatus() != Acad::eOk || n < 0) return Acad::eFilerError;
  Shape s(static_cast<size_t>(n));
  for (Polygon& p : s) {
    Adesk::Int32 holes = 0;
    if (!readRing(filer, p.outer)) return Acad::eFilerError;
    filer->readInt32(&holes);
    if (filer->filerStatus() != Acad::eOk || holes < 0) return Acad::eFilerError;
    p.holes.resize(static_cast<size_t>(holes));
    for (Ring& h : p.holes)
      if (!readRing(filer, h)) return Acad::eFilerError;
  }
  elevation_ = elev;
  shape_ = std::move(s);
  return Acad::eOk;
}

// DXF: after the modeler-geometry subclass marker and its version (70 = 1),
// the loops in this platform's own items (the host writes modeler data here):
// 38 elevation, 90 number of loops, then per loop 91 vertex count, 72 flag
// (0 outer, 1 hole of the outer loop before it) and per vertex 10/20 point and
// 42 bulge.
Acad::ErrorStatus AcDbRegion::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeSubclassMarker(L"AcDbModelerGeometry");
  filer->writeInt16(AcDb::kDxfInt16, 1);
  filer->writeDouble(AcDb::kDxfElevation, elevation_);
  filer->writeInt32(AcDb::kDxfInt32, numLoops());
  auto loop = [&](const Ring& r, int hole) {
    filer->writeInt32(static_cast<AcDb::DxfCode>(91), static_cast<Adesk::Int32>(r.size()));
    filer->writeInt16(static_cast<AcDb::DxfCode>(72), static_cast<Adesk::Int16>(hole));
    for (const Vertex& v : r) {
      filer->writePoint2d(AcDb::kDxfXCoord, AcGePoint2d(v.x, v.y));
      filer->writeDouble(static_cast<AcDb::DxfCode>(42), v.bulge);
    }
  };
  for (const Polygon& p : shape_) {
    loop(p.outer, 0);
    for (const Ring& h : p.holes) loop(h, 1);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegion::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbModelerGeometry")) return Acad::eBadDxfSequence;
  Shape s;
  double elev = 0.0;
  Ring* current = nullptr;
  resbuf rb;
  rb.rbnext = nullptr;
  while (!filer->atEOF()) {
    if ((es = filer->readItem(&rb)) != Acad::eOk) return es;
    switch (rb.restype) {
      case 70:
      case 90:
      case 91:
        break;
      case 38:
        elev = rb.resval.rreal;
        break;
      case 72:
        if (rb.resval.rint == 0 || s.empty()) {
          s.emplace_back();
          current = &s.back().outer;
        } else {
          s.back().holes.emplace_back();
          current = &s.back().holes.back();
        }
        break;
      case 10:
        if (!current) return Acad::eBadDxfSequence;
        current->push_back(Vertex(rb.resval.rpoint[0], rb.resval.rpoint[1], 0.0));
        break;
      case 42:
        if (!current || current->empty()) return Acad::eBadDxfSequence;
        current->back().bulge = rb.resval.rreal;
        break;
      default:
        filer->pushBackItem();
        elevation_ = elev;
        shape_ = std::move(s);
        return Acad::eOk;
    }
  }
  elevation_ = elev;
  shape_ = std::move(s);
  return Acad::eOk;
}
