/*
 * Reduces an entity to the area or path it covers in the plan and tests such outlines for contact
 * and containment. outlineOf tries for a closed outline first and falls back to the path of a
 * line, arc or open polyline; areaOf turns the closed polyline into a polygon. Area against area
 * goes to the planar set operations with their arcs, while tests involving a path are flattened to
 * chords and run through GEOS. Outlines hold their own data, so they stay usable after the entity
 * is closed.
 */
#include "kernel/vxpub/detail/Outline.h"

#include <cmath>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/planar/Geos.h"
#include "arx/planar/Offset.h"
#include "arx/planar/SetOps.h"
#include "entities/KwAcEntity.h"
#include "entities/PolyTools.h"
#include "geometry/GeArea.h"

namespace tarvel_kernel {
namespace gb = tarvel_planar::geos_bridge;
using tarvel_planar::Pt;
using tarvel_planar::Seg;
using tarvel_planar::Vertex;

namespace {

// The chords of an open path: on each arc within kChordError of it.
void flattenPath(const std::vector<Vertex>& path, std::vector<Pt>& out) {
  out.clear();
  if (path.empty()) return;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    Seg s(path[i].pt(), path[i + 1].pt(), path[i].bulge);
    // Each segment adds only its start point and the last vertex follows after the loop, so joints
    // are not doubled.
    out.push_back(s.a);
    if (!s.isArc()) continue;
    double r = s.radius();
    double x = 1.0 - tarvel_planar::kChordError / r;
    // A chord over angle s strays from its arc by r * (1 - cos(s / 2)); solving for the permitted
    // error gives this step. With an error of 0.01 r, x is 0.99 and the step about 0.283, so a
    // half circle takes 12 chords. When the radius is no larger than the error, quarter turns are
    // used.
    double step = x > 0.0 ? 2.0 * std::acos(x) : tarvel_planar::kPi / 2.0;
    int n = static_cast<int>(std::ceil(std::fabs(s.sweep()) / step));
    n = std::max(1, std::min(n, 100000));
    for (int k = 1; k < n; ++k) out.push_back(s.pointAt(static_cast<double>(k) / n));
  }
  out.push_back(path.back().pt());
}

gb::GeomPtr lineOf(const std::vector<Vertex>& path) {
  std::vector<Pt> pts;
  flattenPath(path, pts);
  if (pts.size() == 1) pts.push_back(pts.front());  // a point path still has a place
  GEOSContextHandle_t h = gb::context().h;
  GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, static_cast<unsigned int>(pts.size()), 2);
  if (seq == nullptr) return nullptr;
  for (size_t i = 0; i < pts.size(); ++i) GEOSCoordSeq_setXY_r(h, seq, static_cast<unsigned int>(i), pts[i].x, pts[i].y);
  // The line string takes over the coordinate sequence, so it is not destroyed here.
  return gb::GeomPtr(GEOSGeom_createLineString_r(h, seq));
}

// Chords of an area laid outside it: the flat area holds the true one.
gb::GeomPtr outerAreaOf(const Outline& a, double grow) {
  gb::GeomPtr g = gb::toGeos(a.area, gb::Chords::Outside);
  if (!g || grow <= 0.0) return g;
  return gb::GeomPtr(GEOSBuffer_r(gb::context().h, g.get(), grow, 8));
}

}  // namespace

bool closedOutlineOf(const AcDbEntity* ent, AcDbPolyline& outline) {
  if (ent == nullptr) return false;
  if (const CKwAcEntity* kw = CKwAcEntity::cast(ent)) {
    AcDbPolyline bound;
    // A product entity is settled in this branch: without a usable bound it has no closed outline,
    // and the tests below are not tried.
    if (!kw->GetBound(bound) || bound.numVerts() < 2) return false;
    tarvel::entities::copyNoWidth(bound, outline);
    outline.setClosed(true);
    return true;
  }
  if (const AcDbPolyline* pl = AcDbPolyline::cast(ent)) {
    if (!pl->isClosed() || pl->numVerts() < 2) return false;
    AcDbPolyline copy;
    tarvel::entities::copyNoWidth(*pl, copy);
    copy.setClosed(true);
    outline = copy;
    return true;
  }
  if (const AcDbCircle* c = AcDbCircle::cast(ent)) {
    AcDbPolyline copy;
    tarvel::entities::circlePoly(AcGePoint2d(c->center().x, c->center().y), c->radius(), copy);
    copy.setElevation(c->center().z);
    outline = copy;
    return true;
  }
  return false;
}

std::vector<Vertex> planVertices(const AcDbPolyline& pl) {
  std::vector<Vertex> v;
  // A bulge's sign is relative to the normal, so a polyline facing down has its arcs reversed in
  // the plan: a bulge of 1 becomes -1.
  double flip = pl.normal().z < 0.0 ? -1.0 : 1.0;
  for (unsigned int i = 0; i < pl.numVerts(); ++i) {
    AcGePoint3d p;
    double bulge = 0.0;
    pl.getPointAt(i, p);
    pl.getBulgeAt(i, bulge);
    v.emplace_back(p.x, p.y, flip * bulge);
  }
  return v;
}

Outline areaOf(const AcDbPolyline& poly) {
  Outline o;
  CGeArea area;
  if (!area.ResignFrom(poly)) return o;
  tarvel_planar::Polygon p = area.polygon();
  tarvel_planar::normalize(p);
  // Written as a negated comparison so that an area that is not a number is turned away along with
  // zero.
  if (!(tarvel_planar::area(p) > 0.0)) return o;
  o.kind = Outline::kArea;
  o.area.push_back(std::move(p));
  return o;
}

Outline outlineOf(const AcDbEntity* ent) {
  Outline o;
  if (ent == nullptr) return o;
  AcDbPolyline closed;
  // Final for closed outlines: one that bounds no area answers kNone and is not treated as a path
  // instead.
  if (closedOutlineOf(ent, closed)) return areaOf(closed);
  if (const AcDbLine* ln = AcDbLine::cast(ent)) {
    o.path = {Vertex(ln->startPoint().x, ln->startPoint().y), Vertex(ln->endPoint().x, ln->endPoint().y)};
  } else if (const AcDbArc* arc = AcDbArc::cast(ent)) {
    AcGePoint3d s, e;
    arc->getStartPoint(s);
    arc->getEndPoint(e);
    double flip = arc->normal().z < 0.0 ? -1.0 : 1.0;
    double sweep = arc->length() / arc->radius();
    // A bulge is the tangent of a quarter of the sweep. A half circle of radius 10 has length
    // 31.4, so the sweep is pi and the bulge tan(pi / 4) = 1.
    o.path = {Vertex(s.x, s.y, flip * std::tan(sweep / 4.0)), Vertex(e.x, e.y)};
  } else if (const AcDbPolyline* pl = AcDbPolyline::cast(ent)) {
    o.path = planVertices(*pl);
  }
  if (!o.path.empty()) o.kind = Outline::kPath;
  return o;
}

Outline outlineOf(const AcDbObjectId& id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return Outline();
  Outline o = outlineOf(ent);
  ent->close();
  return o;
}

Outline offsetArea(const Outline& a, double d) {
  // Anything that is not an area comes back unchanged, as does an offset of zero.
  if (a.kind != Outline::kArea || d == 0.0) return a;
  Outline o;
  tarvel_planar::Shape moved;
  for (const tarvel_planar::Polygon& p : a.area) {
    tarvel_planar::Shape part;
    // A polygon with no offset result is skipped; if none is left, the answer is kNone.
    if (!tarvel_planar::offsetClosed(p.outer, d, part)) continue;
    moved.insert(moved.end(), part.begin(), part.end());
  }
  if (moved.empty()) return o;
  o.kind = Outline::kArea;
  o.area = std::move(moved);
  return o;
}

bool meets(const Outline& a, const Outline& o, double tol) {
  if (a.kind != Outline::kArea || o.empty()) return false;
  // A negative tolerance counts as zero here; shrinking is done beforehand with offsetArea.
  if (tol < 0.0) tol = 0.0;
  if (o.kind == Outline::kArea) return tarvel_planar::intersects(a.area, o.area, tol);
  gb::GeomPtr area = outerAreaOf(a, 0.0);
  gb::GeomPtr line = lineOf(o.path);
  if (!area || !line) return false;
  double d = 0.0;
  if (!GEOSDistance_r(gb::context().h, area.get(), line.get(), &d)) return false;
  // The distance is 0 once the path touches or enters the area. The small addition absorbs
  // rounding, so a gap of exactly tol still counts.
  return d <= tol + 1e-9;
}

bool within(const Outline& inner, const Outline& outer, double tol) {
  if (inner.empty() || outer.empty()) return false;
  if (tol < 0.0) tol = 0.0;
  GEOSContextHandle_t h = gb::context().h;
  if (outer.kind == Outline::kArea) {
    if (inner.kind == Outline::kArea) return tarvel_planar::covers(outer.area, inner.area, tol);
    gb::GeomPtr area = outerAreaOf(outer, tol);
    gb::GeomPtr line = lineOf(inner.path);
    // GEOSCovers_r answers 2 on an error, so only an exact 1 counts as covered.
    return area && line && GEOSCovers_r(h, area.get(), line.get()) == 1;
  }
  if (inner.kind == Outline::kArea) return false;
  gb::GeomPtr along = lineOf(outer.path);
  gb::GeomPtr line = lineOf(inner.path);
  // A path that cannot be built as a geometry counts as not within, the same answer as a failed
  // test.
  if (!along || !line) return false;
  // Chords of both paths lie within kChordError of their arcs.
  gb::GeomPtr band(GEOSBuffer_r(h, along.get(), tol + 2.0 * tarvel_planar::kChordError, 8));
  return band && GEOSCovers_r(h, band.get(), line.get()) == 1;
}

}  // namespace tarvel_kernel
