#include "entities/PolyTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "arx/db/AcDbLine.h"

namespace tarvel::entities {

namespace {
double bulgeAt(const AcDbPolyline& p, unsigned int i) {
  double b = 0.0;
  p.getBulgeAt(i, b);
  return b;
}
AcGePoint2d pointAt(const AcDbPolyline& p, unsigned int i) {
  AcGePoint2d pt;
  p.getPointAt(i, pt);
  return pt;
}
void copyFrame(const AcDbPolyline& src, AcDbPolyline& dst) {
  dst.setClosed(src.isClosed());
  dst.setElevation(src.elevation());
  dst.setNormal(src.normal());
}
}  // namespace

void copyNoWidth(const AcDbPolyline& src, AcDbPolyline& dst) {
  if (&src == &dst) {
    for (unsigned int i = 0; i < dst.numVerts(); ++i) dst.setWidthsAt(i, 0.0, 0.0);
    return;
  }
  dst.reset(false, 0);
  for (unsigned int i = 0; i < src.numVerts(); ++i) dst.addVertexAt(i, pointAt(src, i), bulgeAt(src, i), 0.0, 0.0);
  copyFrame(src, dst);
}

void reversed(const AcDbPolyline& src, AcDbPolyline& dst) {
  AcDbPolyline out;
  const unsigned int n = src.numVerts();
  if (n > 0) {
    if (src.isClosed()) {
      for (unsigned int k = 0; k < n; ++k) {
        unsigned int from = (n - k) % n;
        // The new segment k runs backwards along old segment (n - k - 1) mod n.
        unsigned int seg = (n - k - 1 + n) % n;
        double sw = 0.0, ew = 0.0;
        src.getWidthsAt(seg, sw, ew);
        out.addVertexAt(k, pointAt(src, from), -bulgeAt(src, seg), ew, sw);
      }
    } else {
      for (unsigned int k = 0; k < n; ++k) {
        unsigned int from = n - 1 - k;
        double bulge = 0.0, sw = 0.0, ew = 0.0;
        if (k + 1 < n) {
          bulge = -bulgeAt(src, from - 1);
          src.getWidthsAt(from - 1, sw, ew);
          std::swap(sw, ew);
        }
        out.addVertexAt(k, pointAt(src, from), bulge, sw, ew);
      }
    }
  }
  copyFrame(src, out);
  dst = out;
}

bool hasArc(const AcDbPolyline& p) {
  const unsigned int segs = p.numSegs();
  for (unsigned int i = 0; i < segs; ++i)
    if (std::fabs(bulgeAt(p, i)) > kAcDbBulgeTol) return true;
  return false;
}

bool isCounterClockwise(const AcDbPolyline& p) {
  double a = 0.0;
  if (p.getSignedArea(a) != Acad::eOk) return false;
  return a > 0.0;
}

bool hasFiniteMeasure(const AcDbPolyline& p) {
  // The vertices' box, widened by the arcs' bulges where the curve has
  // extents at all (a polyline of coincident vertices has none).
  AcDbExtents ext;
  for (unsigned int i = 0; i < p.numVerts(); ++i) ext.addPoint(AcGePoint3d(pointAt(p, i).x, pointAt(p, i).y, 0.0));
  AcDbExtents curve;
  if (p.getGeomExtents(curve) == Acad::eOk) ext.addExt(curve);
  const AcGePoint3d lo = ext.minPoint(), hi = ext.maxPoint();
  double area = 0.0;
  if (p.getSignedArea(area) != Acad::eOk) return false;
  return std::isfinite(hi.x - lo.x) && std::isfinite(hi.y - lo.y) && std::isfinite(area);
}

bool offsetLeft(const AcDbPolyline& src, double dist, AcDbPolyline& dst) {
  if (std::fabs(dist) < 1e-9) {
    copyNoWidth(src, dst);
    return true;
  }
  AcDbVoidPtrArray curves;
  if (src.getOffsetCurves(-dist, curves) != Acad::eOk) {
    for (int i = 0; i < curves.length(); ++i) delete static_cast<AcDbEntity*>(curves[i]);
    return false;
  }
  bool found = false;
  for (int i = 0; i < curves.length(); ++i) {
    AcDbEntity* e = static_cast<AcDbEntity*>(curves[i]);
    if (!found) {
      if (AcDbPolyline* pl = AcDbPolyline::cast(e)) {
        copyNoWidth(*pl, dst);
        found = true;
      }
    }
    delete e;
  }
  return found;
}

void stripOutline(const AcDbPolyline& left, const AcDbPolyline& right, AcDbPolyline& outline) {
  AcDbPolyline out;
  unsigned int k = 0;
  const unsigned int nl = left.numVerts();
  for (unsigned int i = 0; i < nl; ++i) {
    // The last left vertex joins the right side's end by a straight end.
    double b = i + 1 < nl ? bulgeAt(left, i) : 0.0;
    out.addVertexAt(k++, pointAt(left, i), b, 0.0, 0.0);
  }
  AcDbPolyline back;
  AcDbPolyline openRight(right);
  openRight.setClosed(false);
  reversed(openRight, back);
  for (unsigned int i = 0; i < back.numVerts(); ++i) {
    double b = i + 1 < back.numVerts() ? bulgeAt(back, i) : 0.0;
    out.addVertexAt(k++, pointAt(back, i), b, 0.0, 0.0);
  }
  out.setClosed(true);
  out.setElevation(left.elevation());
  out.setNormal(left.normal());
  outline = out;
}

void circlePoly(const AcGePoint2d& center, double r, AcDbPolyline& dst) {
  dst.reset(false, 0);
  dst.addVertexAt(0, AcGePoint2d(center.x + r, center.y), 1.0);
  dst.addVertexAt(1, AcGePoint2d(center.x - r, center.y), 1.0);
  dst.setClosed(true);
}

void ellipsePoly(const AcGePoint2d& center, const AcGeVector2d& dirIn, double a, double b, AcDbPolyline& dst) {
  dst.reset(false, 0);
  AcGeVector2d u = dirIn;
  if (u.isZeroLength()) u = AcGeVector2d::kXAxis;
  u.normalize();
  AcGeVector2d v = u.perpVector();
  auto at = [&](double t) { return center + u * (a * std::cos(t)) + v * (b * std::sin(t)); };
  constexpr int kArcs = 32;
  const double step = 2.0 * M_PI / kArcs;
  for (int i = 0; i < kArcs; ++i) {
    double t0 = i * step;
    AcGePoint2d p0 = at(t0), pm = at(t0 + step / 2), p1 = at(t0 + step);
    AcGeCircArc2d arc(p0, pm, p1);
    double bulge = arc.isDegenerate() ? 0.0 : arc.bulge();
    dst.addVertexAt(static_cast<unsigned int>(i), p0, bulge);
  }
  dst.setClosed(true);
}

AcGePoint2d Frame::place(const AcGePoint2d& local) const {
  double ly = mirror ? -local.y : local.y;
  AcGePoint3d w = origin + x * local.x + y * ly;
  return AcGePoint2d(w.x, w.y);
}

AcGePoint2d Frame::unplace(const AcGePoint2d& world) const {
  AcGeVector3d d(world.x - origin.x, world.y - origin.y, 0.0);
  double lx = d.dotProduct(x), ly = d.dotProduct(y);
  return AcGePoint2d(lx, mirror ? -ly : ly);
}

void Frame::fromLocal(const AcDbPolyline& local, AcDbPolyline& world) const {
  AcDbPolyline out;
  for (unsigned int i = 0; i < local.numVerts(); ++i) {
    double sw = 0.0, ew = 0.0;
    local.getWidthsAt(i, sw, ew);
    double b = bulgeAt(local, i);
    out.addVertexAt(i, place(pointAt(local, i)), mirror ? -b : b, sw, ew);
  }
  out.setClosed(local.isClosed());
  out.setElevation(origin.z);
  world = out;
}

void Frame::toLocal(const AcDbPolyline& world, AcDbPolyline& local) const {
  AcDbPolyline out;
  for (unsigned int i = 0; i < world.numVerts(); ++i) {
    double sw = 0.0, ew = 0.0;
    world.getWidthsAt(i, sw, ew);
    double b = bulgeAt(world, i);
    out.addVertexAt(i, unplace(pointAt(world, i)), mirror ? -b : b, sw, ew);
  }
  out.setClosed(world.isClosed());
  local = out;
}

AcGePoint3d insidePoint(const AcDbPolyline& p) {
  AcGePoint3d first;
  if (p.numVerts() == 0) return first;
  p.getPointAt(0, first);
  AcDbExtents ext;
  if (p.getGeomExtents(ext) != Acad::eOk) return first;
  double ymid = 0.5 * (ext.minPoint().y + ext.maxPoint().y);
  double margin = ext.maxPoint().x - ext.minPoint().x + 1.0;
  AcDbLine scan(AcGePoint3d(ext.minPoint().x - margin, ymid, first.z), AcGePoint3d(ext.maxPoint().x + margin, ymid, first.z));
  AcGePoint3dArray pts;
  if (p.intersectWith(&scan, AcDb::kOnBothOperands, pts) != Acad::eOk || pts.length() < 2) return first;
  std::vector<double> xs;
  for (int i = 0; i < pts.length(); ++i) xs.push_back(pts[i].x);
  std::sort(xs.begin(), xs.end());
  double best = -1.0, bx = first.x;
  for (size_t i = 0; i + 1 < xs.size(); i += 2) {
    if (xs[i + 1] - xs[i] > best) {
      best = xs[i + 1] - xs[i];
      bx = 0.5 * (xs[i] + xs[i + 1]);
    }
  }
  if (best <= 0.0) return first;
  return AcGePoint3d(bx, ymid, first.z);
}

bool midPointAndDirection(const AcDbPolyline& p, AcGePoint3d& pt, AcGeVector3d& dir) {
  double endParam = 0.0, len = 0.0;
  if (p.getEndParam(endParam) != Acad::eOk) return false;
  if (p.getDistAtParam(endParam, len) != Acad::eOk || len <= 0.0) return false;
  double param = 0.0;
  if (p.getParamAtDist(0.5 * len, param) != Acad::eOk) return false;
  if (p.getPointAtParam(param, pt) != Acad::eOk) return false;
  AcGeVector3d d;
  if (p.getFirstDeriv(param, d) != Acad::eOk || d.isZeroLength()) return false;
  dir = d.normal();
  return true;
}

}  // namespace tarvel::entities
