/*
 * Turns drawing curves into planar segments and strings loose paths into chains. curvePath picks a
 * branch by entity class, fills a local path and hands it over once it holds a segment, so a
 * failed call leaves the caller's path untouched. chainPaths copies the segments it joins and
 * leaves its input alone. An open path given to it must hold at least one segment, because its
 * ends are read from the first and last.
 */
#include "arx/planar/CurvePaths.h"

#include <algorithm>
#include <cmath>

#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"

namespace tarvel_planar {

namespace {

// Up and down both pass. The test is relative to the length, so the normal need not be a unit
// vector; a zero one fails.
bool normalIsZ(const AcGeVector3d& n) {
  double l = n.length();
  return l > 0 && std::fabs(std::fabs(n.z) - l) <= 1e-9 * l;
}

Pt xy(const AcGePoint3d& p) { return Pt(p.x, p.y); }

// The bulge of the arc from a through m (its middle) to b: a counter-clockwise
// arc bulges to the right of its chord.
double bulgeThrough(const Pt& a, const Pt& m, const Pt& b) {
  // From (0,0) through (1,-1) to (2,0) the cross product is -2 and the chord 2, so the middle lies
  // 1 to the right and the bulge is 2 * 1 / 2 = 1, a half circle.
  Pt d = b - a;
  double c = d.len();
  if (c == 0.0) return 0.0;
  double right = -d.cross(m - a) / c;
  return 2.0 * right / c;
}

}  // namespace

Acad::ErrorStatus curvePath(const AcDbCurve* curve, CurvePath& out, double ellipseChordError) {
  CurvePath path;
  if (!curve) return Acad::eInvalidInput;
  if (const AcDbPolyline* pl = AcDbPolyline::cast(curve)) {
    if (!normalIsZ(pl->normal())) return Acad::eNonCoplanarGeometry;
    double flip = pl->normal().z < 0 ? -1.0 : 1.0;
    unsigned n = pl->numVerts();
    if (n < 2) return Acad::eInvalidInput;
    AcGePoint3d p0;
    pl->getPointAt(0, p0);
    path.z = p0.z;
    unsigned segs = pl->closed() ? n : n - 1;
    for (unsigned i = 0; i < segs; ++i) {
      AcGePoint3d a, b;
      double bulge = 0;
      pl->getPointAt(i, a);
      pl->getPointAt((i + 1) % n, b);
      pl->getBulgeAt(i, bulge);
      Seg s(xy(a), xy(b), flip * bulge);
      if (s.chord() > 0.0) path.segs.push_back(s);
    }
    path.closed = pl->closed();
  } else if (const AcDbCircle* c = AcDbCircle::cast(curve)) {
    if (!normalIsZ(c->normal())) return Acad::eNonCoplanarGeometry;
    if (!(c->radius() > 0)) return Acad::eInvalidInput;
    AcGePoint3d o = c->center();
    double r = c->radius();
    path.z = o.z;
    // Two half circles, the lower one first, since a segment from a point to itself has no chord
    // to carry a bulge.
    path.segs.push_back(Seg(Pt(o.x - r, o.y), Pt(o.x + r, o.y), 1.0));
    path.segs.push_back(Seg(Pt(o.x + r, o.y), Pt(o.x - r, o.y), 1.0));
    path.closed = true;
  } else if (AcDbLine::cast(curve) || AcDbArc::cast(curve)) {
    const AcDbArc* arc = AcDbArc::cast(curve);
    if (arc && !normalIsZ(arc->normal())) return Acad::eNonCoplanarGeometry;
    AcGePoint3d a, b;
    curve->getStartPoint(a);
    curve->getEndPoint(b);
    if (std::fabs(a.z - b.z) > 1e-9 * std::max(1.0, std::fabs(a.z))) return Acad::eNonCoplanarGeometry;
    path.z = a.z;
    double bulge = 0.0;
    if (arc) {
      double p0 = 0, p1 = 0;
      AcGePoint3d m;
      curve->getStartParam(p0);
      curve->getEndParam(p1);
      // The middle point is in world coordinates, so an arc whose normal points down gets the
      // right sign without a flip.
      curve->getPointAtParam(0.5 * (p0 + p1), m);
      bulge = bulgeThrough(xy(a), xy(m), xy(b));
    }
    Seg s(xy(a), xy(b), bulge);
    if (s.chord() > 0.0) path.segs.push_back(s);
  } else if (const AcDbEllipse* e = AcDbEllipse::cast(curve)) {
    if (!normalIsZ(e->normal())) return Acad::eNonCoplanarGeometry;
    double p0 = 0, p1 = 0;
    e->getStartParam(p0);
    e->getEndParam(p1);
    double major = e->majorAxis().length();
    double err = std::max(ellipseChordError, 1e-9);
    // A chord over the angle step strays from its arc by about major * step^2 / 8. For major 100
    // and err 1e-3 the step is 0.00894, which gives 703 chords for a full ellipse.
    double step = std::sqrt(8.0 * err / std::max(major, err));
    int n = std::max(8, static_cast<int>(std::ceil((p1 - p0) / step)));
    AcGePoint3d prev;
    e->getPointAtParam(p0, prev);
    path.z = prev.z;
    for (int k = 1; k <= n; ++k) {
      AcGePoint3d q;
      e->getPointAtParam(p0 + (p1 - p0) * k / n, q);
      path.segs.push_back(Seg(xy(prev), xy(q)));
      prev = q;
    }
    path.closed = e->isClosed();
    // The evaluated end can differ from the start in the last bits; copying it closes the loop
    // exactly.
    if (path.closed) path.segs.back().b = path.segs.front().a;
  } else {
    return Acad::eInvalidInput;
  }
  if (path.segs.empty()) return Acad::eInvalidInput;
  out = std::move(path);
  return Acad::eOk;
}

namespace {
std::vector<Seg> reversedSegs(const std::vector<Seg>& segs) {
  std::vector<Seg> out;
  out.reserve(segs.size());
  for (auto it = segs.rbegin(); it != segs.rend(); ++it) out.push_back(it->reversed());
  return out;
}
}  // namespace

std::vector<Chain> chainPaths(const std::vector<CurvePath>& paths, double tol) {
  std::vector<Chain> chains;
  std::vector<bool> used(paths.size(), false);
  for (size_t i = 0; i < paths.size(); ++i) {
    if (used[i]) continue;
    used[i] = true;
    Chain c;
    c.segs = paths[i].segs;
    c.members.push_back(i);
    if (paths[i].closed) {
      c.closedPath = true;
      chains.push_back(std::move(c));
      continue;
    }
    // Grow at the end, then at the start.
    for (int side = 0; side < 2; ++side) {
      for (;;) {
        if (c.endsMeet(tol)) break;
        Pt at = side == 0 ? c.segs.back().b : c.segs.front().a;
        size_t next = paths.size();
        bool flip = false;
        // next == paths.size() stands for "none found". Each success marks a path used, so the
        // growing must end.
        for (size_t j = 0; j < paths.size() && next == paths.size(); ++j) {
          if (used[j] || paths[j].closed) continue;
          bool startMeets = dist(paths[j].start(), at) <= tol;
          bool endMeets = dist(paths[j].end(), at) <= tol;
          if (side == 0 && (startMeets || endMeets)) {
            next = j;
            // With the chain's end at (5,0), a path from (9,0) to (5,0) meets it by its end and is
            // turned round. When both ends meet, it stays as it is.
            flip = !startMeets;
          } else if (side == 1 && (startMeets || endMeets)) {
            next = j;
            flip = !endMeets;
          }
        }
        if (next == paths.size()) break;
        used[next] = true;
        std::vector<Seg> add = flip ? reversedSegs(paths[next].segs) : paths[next].segs;
        if (side == 0) {
          add.front().a = at;  // the shared point comes once, exactly
          c.segs.insert(c.segs.end(), add.begin(), add.end());
          c.members.push_back(next);
        } else {
          add.back().b = at;
          c.segs.insert(c.segs.begin(), add.begin(), add.end());
          c.members.insert(c.members.begin(), next);
        }
      }
    }
    chains.push_back(std::move(c));
  }
  return chains;
}

}  // namespace tarvel_planar
