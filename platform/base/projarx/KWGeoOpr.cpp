#include "base/projarx/KWGeoOpr.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "arx/acutResbuf.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/planar/Offset.h"
#include "arx/planar/Segment.h"
#include "base/arxbase/KwFunDat.h"
#include "geometry/KwPoly.h"
#include "geometry/MovePoly.h"

namespace {

using tarvel_planar::Pt;
using tarvel_planar::Seg;

// Where the moved segments `in` and `out` meet: the crossing of their
// carriers nearest to the gap between them; false when they never meet.
bool meetingPoint(const Seg& in, const Seg& out, Pt& at) {
  Pt cand[2];
  const int n = tarvel_planar::intersectCarriers(in, out, cand);
  if (n == 0) return false;
  const Pt mid = (in.b + out.a) * 0.5;
  at = cand[0];
  if (n == 2 && tarvel_planar::dist(cand[1], mid) < tarvel_planar::dist(cand[0], mid)) at = cand[1];
  return true;
}

}  // namespace

CKWGeoOpr* CKWGeoOpr::Instance() {
  static CKWGeoOpr opr;
  return &opr;
}

int CKWGeoOpr::MoveSimplePoly_Spec(const AcDbPolyline& poly, double dist, AcDbPolyline& out) {
  return KwPoly::MoveSimplePoly_Spec(poly, dist, out);
}

int CKWGeoOpr::MovePoly(const AcDbPolyline& poly, const AcGeDoubleArray& offsets, AcDbPolyline& out) {
  const int verts = static_cast<int>(poly.numVerts());
  const int segs = static_cast<int>(poly.numSegs());
  if (verts < 2 || segs < 1 || offsets.length() != segs) return 0;
  bool equal = true;
  for (int i = 0; i < segs; ++i) {
    if (!std::isfinite(offsets[i])) return 0;
    equal = equal && offsets[i] == offsets[0];
  }
  if (equal) {
    return poly.isClosed() ? CMovePoly::MovePolyClosed(poly, offsets[0], out, 0)
                           : CMovePoly::MovePolyUnClosed(poly, offsets[0], out);
  }
  AcGePoint3dArray pts;
  AcGeDoubleArray bulges;
  if (!KwPoly::GetPlPtAndBugle(poly, pts, bulges)) return 0;
  std::vector<Seg> moved(static_cast<size_t>(segs));
  for (int i = 0; i < segs; ++i) {
    const Seg s(Pt(pts[i].x, pts[i].y), Pt(pts[(i + 1) % verts].x, pts[(i + 1) % verts].y), bulges[i]);
    if (!(s.chord() > 0.0)) return 0;
    double radius = 0.0;
    moved[static_cast<size_t>(i)] = tarvel_planar::movedLeft(s, offsets[i], &radius);
    // An arc moved onto or through its centre is gone.
    if (s.isArc() && !(radius > 1e-9 * s.radius())) return 0;
  }
  const bool closed = poly.isClosed();
  // start[i], end[i]: where moved segment i begins and ends after the joins;
  // bridged[i]: a straight step joins segment i to the next one.
  std::vector<Pt> start(moved.size()), end(moved.size());
  std::vector<char> bridged(moved.size(), 0);
  for (size_t i = 0; i < moved.size(); ++i) {
    start[i] = moved[i].a;
    end[i] = moved[i].b;
  }
  for (size_t i = 0; i < moved.size(); ++i) {
    if (!closed && i + 1 == moved.size()) break;
    const size_t next = (i + 1) % moved.size();
    Pt at;
    if (meetingPoint(moved[i], moved[next], at)) {
      end[i] = at;
      start[next] = at;
    } else {
      bridged[i] = 1;
    }
  }
  AcGePoint3dArray outPts;
  AcGeDoubleArray outBulges;
  const double z = pts[0].z;
  for (size_t i = 0; i < moved.size(); ++i) {
    outPts.append(AcGePoint3d(start[i].x, start[i].y, z));
    outBulges.append(moved[i].isArc() ? moved[i].retrimmed(start[i], end[i]).bulge : 0.0);
    if (bridged[i] || (!closed && i + 1 == moved.size())) {
      outPts.append(AcGePoint3d(end[i].x, end[i].y, z));
      outBulges.append(0.0);
    }
  }
  AcDbPolyline result;
  if (!KwPoly::CreatePoly(result, outPts, outBulges, closed ? 1 : 0)) return 0;
  result.setElevation(poly.elevation());
  out = result;
  return 1;
}

int CKWGeoOpr::AppendAppName(const AcDbObjectId& id, const CString& appName, int replace, int index,
                             const CString& text) {
  if (appName.IsEmpty()) return 0;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) return 0;
  if (!KwFun::dat::RegApp(object->databaseToUse(), appName)) {
    object->close();
    return 0;
  }
  // The object's own copy of the application's data, or a new group; the
  // string goes in after `index` items.
  resbuf* chain = replace ? nullptr : object->xData(appName.GetString());
  if (!chain) chain = acutBuildList(AcDb::kDxfRegAppName, appName.GetString(), 0);
  resbuf* before = chain;
  for (int k = 0; before->rbnext && (index < 0 || k < index); ++k) before = before->rbnext;
  resbuf* added = acutBuildList(AcDb::kDxfXdAsciiString, text.GetString(), 0);
  added->rbnext = before->rbnext;
  before->rbnext = added;
  Acad::ErrorStatus es = object->setXData(chain);
  acutRelRb(chain);
  object->close();
  return es == Acad::eOk ? 1 : 0;
}

int CKWGeoOpr::GetSimpleInfo(const AcDbObjectId& id, const CString& appName, CString& text) {
  if (appName.IsEmpty()) return 0;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return 0;
  resbuf* data = object->xData(appName.GetString());
  object->close();
  int found = 0;
  for (resbuf* rb = data ? data->rbnext : nullptr; rb; rb = rb->rbnext) {
    if (rb->restype == AcDb::kDxfXdAsciiString) {
      text = rb->resval.rstring ? rb->resval.rstring : L"";
      found = 1;
      break;
    }
  }
  acutRelRb(data);
  return found;
}

bool CKWGeoOpr::IsSelfIntersect(const AcDbPolyline& poly, double tol) {
  // The vertices with repeats in a row dropped (a repeated vertex keeps the
  // bulge of the segment that leaves it).
  struct Vx {
    Pt p;
    double bulge;
  };
  std::vector<Vx> vs;
  for (unsigned int i = 0; i < poly.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0.0;
    poly.getPointAt(i, p);
    poly.getBulgeAt(i, bulge);
    Pt q(p.x, p.y);
    if (!vs.empty() && tarvel_planar::dist(vs.back().p, q) <= tol)
      vs.back().bulge = bulge;
    else
      vs.push_back({q, bulge});
  }
  bool closed = poly.isClosed();
  if (vs.size() >= 2 && tarvel_planar::dist(vs.front().p, vs.back().p) <= tol) {
    vs.pop_back();  // the ends meet: the polyline is a loop
    closed = true;
  }
  const size_t nv = vs.size();
  if (nv < 2) return false;
  std::vector<Seg> segs;
  const size_t ns = closed ? nv : nv - 1;
  for (size_t i = 0; i < ns; ++i) segs.emplace_back(vs[i].p, vs[(i + 1) % nv].p, vs[i].bulge);
  std::vector<tarvel_planar::Box> boxes;
  for (const Seg& s : segs) {
    tarvel_planar::Box b = s.box();
    b.grow(tol);
    boxes.push_back(b);
  }
  // Sweep along x: only segments whose boxes overlap in x are compared.
  std::vector<size_t> order(ns);
  for (size_t i = 0; i < ns; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].minX < boxes[b].minX; });
  for (size_t oi = 0; oi < ns; ++oi) {
    for (size_t oj = oi + 1; oj < ns && boxes[order[oj]].minX <= boxes[order[oi]].maxX; ++oj) {
      size_t i = std::min(order[oi], order[oj]), j = std::max(order[oi], order[oj]);
      if (!boxes[i].overlaps(boxes[j])) continue;
      Pt out[2];
      int kind = tarvel_planar::intersect(segs[i], segs[j], tol, out);
      if (kind < 0) continue;
      if (kind == 0) return true;  // one runs over the other
      // Neighbours may meet at the vertices they share, and nowhere else.
      std::vector<Pt> shared;
      if (j == i + 1) shared.push_back(segs[i].b);
      if (closed && i == 0 && j == ns - 1) shared.push_back(segs[i].a);
      for (int k = 0; k < kind; ++k) {
        bool atShared = false;
        for (const Pt& sh : shared) atShared = atShared || tarvel_planar::dist(out[k], sh) <= tol;
        if (!atShared) return true;
      }
    }
  }
  return false;
}

bool CKWGeoOpr::IsSelfIntersect(const AcDbObjectId& id, double tol) {
  AcDbPolyline* poly = nullptr;
  if (acdbOpenObject(poly, id, AcDb::kForRead) != Acad::eOk) return false;
  bool crosses = IsSelfIntersect(*poly, tol);
  poly->close();
  return crosses;
}

int CKWGeoOpr::ExplodeEllipse(const AcDbObjectId& ellipseId, AcDbObjectIdArray& pieces, int count) {
  if (count < 1) return 0;
  AcDbEllipse* ellipse = nullptr;
  if (acdbOpenObject(ellipse, ellipseId, AcDb::kForRead) != Acad::eOk) return 0;
  const AcGePoint3d center = ellipse->center();
  const AcGeVector3d normal = ellipse->normal().normal();
  const AcGeVector3d major = ellipse->majorAxis();
  const AcGeVector3d minor = ellipse->minorAxis();
  double t0 = ellipse->startParam();
  double sweep = ellipse->endParam() - t0;
  while (sweep <= 0.0) sweep += AcGe::kTwoPi;
  if (sweep > AcGe::kTwoPi) sweep = AcGe::kTwoPi;
  const AcDbObjectId ownerId = ellipse->ownerId();
  std::vector<AcDbArc*> arcs;
  const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(normal);
  const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(normal);
  auto at = [&](double t) { return center + major * std::cos(t) + minor * std::sin(t); };
  bool ok = !major.isZeroLength();
  for (int i = 0; ok && i < count; ++i) {
    double a = t0 + sweep * i / count, b = t0 + sweep * (i + 1) / count;
    AcGePoint3d p0 = toPlane * at(a), pm = toPlane * at((a + b) / 2), p1 = toPlane * at(b);
    // The circle through the three points, in the ellipse's plane.
    double ax = p0.x, ay = p0.y, bx = pm.x, by = pm.y, cx = p1.x, cy = p1.y;
    double d = 2.0 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    if (std::fabs(d) < 1e-12) {
      ok = false;
      break;
    }
    double ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay) + (cx * cx + cy * cy) * (ay - by)) / d;
    double uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx) + (cx * cx + cy * cy) * (bx - ax)) / d;
    double radius = std::hypot(ax - ux, ay - uy);
    double start = std::atan2(ay - uy, ax - ux), end = std::atan2(cy - uy, cx - ux);
    auto* arc = new AcDbArc(toWorld * AcGePoint3d(ux, uy, p0.z), normal, radius, start < 0 ? start + AcGe::kTwoPi : start,
                            end < 0 ? end + AcGe::kTwoPi : end);
    arc->setPropertiesFrom(ellipse);
    arcs.push_back(arc);
  }
  ellipse->close();
  AcDbBlockTableRecord* block = nullptr;
  if (!ok || acdbOpenObject(block, ownerId, AcDb::kForWrite) != Acad::eOk) {
    for (AcDbArc* arc : arcs) delete arc;
    return 0;
  }
  AcDbObjectIdArray ids;
  size_t appended = 0;
  for (; appended < arcs.size(); ++appended) {
    AcDbObjectId id;
    if (block->appendAcDbEntity(id, arcs[appended]) != Acad::eOk) break;
    arcs[appended]->close();
    ids.append(id);
  }
  block->close();
  if (appended < arcs.size()) {
    // Take back what went in, so a refusal leaves the drawing as it was.
    for (size_t k = appended; k < arcs.size(); ++k) delete arcs[k];
    for (int k = 0; k < ids.length(); ++k) {
      AcDbObject* obj = nullptr;
      if (acdbOpenObject(obj, ids[k], AcDb::kForWrite) == Acad::eOk) {
        obj->erase();
        obj->close();
      }
    }
    return 0;
  }
  pieces = ids;
  return 1;
}
