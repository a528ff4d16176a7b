#include "entities/PolyTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "arx/db/AcDbLine.h"

namespace tarvel::entities {

namespace {
// Vertices this close to a line, relative to the size of their coordinates,
// lie on it: thousands of times the rounding of a coordinate, and below a
// thousandth of a millimetre for coordinates up to 1e9.
constexpr double kCollinearTol = 1e-12;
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

bool hasArea(const AcDbPolyline& p) {
  if (p.numVerts() < 2) return false;
  if (hasArc(p)) return true;
  // Straight edges enclose something only when some vertex lies off the line
  // from the first vertex to the one farthest from it. "Off" means beyond
  // what rounding the coordinates can account for: the rounding of a
  // difference grows with the coordinates' size along each axis.
  const AcGePoint2d first = pointAt(p, 0);
  AcGeVector2d reach;
  double length = 0.0, maxX = 0.0, maxY = 0.0;
  for (unsigned int i = 0; i < p.numVerts(); ++i) {
    const AcGePoint2d pt = pointAt(p, i);
    maxX = std::max(maxX, std::fabs(pt.x));
    maxY = std::max(maxY, std::fabs(pt.y));
    const AcGeVector2d d = pt - first;
    const double l = std::hypot(d.x, d.y);  // no overflow of the squares
    if (l > length) reach = d, length = l;
  }
  if (!(length > 0.0)) return false;
  if (!std::isfinite(length)) return true;  // beyond the numbers: hasFiniteMeasure refuses it
  const AcGeVector2d along = reach / length;
  const double tol = kCollinearTol * (std::fabs(along.y) * maxX + std::fabs(along.x) * maxY);
  for (unsigned int i = 1; i < p.numVerts(); ++i) {
    const AcGeVector2d d = pointAt(p, i) - first;
    if (std::fabs(along.x * d.y - along.y * d.x) > tol) return true;
  }
  return false;
}

bool hasFiniteStrip(const AcDbPolyline& cent, double width, double leftWidth) {
  if (!hasFiniteMeasure(cent) || !std::isfinite(width) || !std::isfinite(leftWidth)) return false;
  const double rightWidth = width - leftWidth;
  if (!std::isfinite(rightWidth)) return false;
  // The strip covers about its length times its width; the outer loop of a
  // ring grows besides by at least pi times the square of its width (a
  // mitred corner by more), whether or not an offset that far is drawn.
  if (cent.numVerts() >= 2 && !std::isfinite(cent.length() * width)) return false;
  const double side = std::max(std::fabs(leftWidth), std::fabs(rightWidth));
  if (cent.isClosed() && !std::isfinite(4.0 * side * side)) return false;
  AcDbPolyline left, right;
  const bool hasLeft = offsetLeft(cent, leftWidth, left), hasRight = offsetLeft(cent, -rightWidth, right);
  if ((hasLeft && !hasFiniteMeasure(left)) || (hasRight && !hasFiniteMeasure(right))) return false;
  if (cent.isClosed() || !hasLeft || !hasRight) return true;
  AcDbPolyline outline;
  stripOutline(left, right, outline);
  return hasFiniteMeasure(outline);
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
