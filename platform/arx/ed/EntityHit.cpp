#include "arx/ed/EntityHit.h"

#include <algorithm>
#include <cmath>

#include "arx/gi/AcGiRecordingWorldDraw.h"

namespace tarvel::ed {

using tarvel_planar::Box;
using tarvel_planar::Pt;
using tarvel_planar::Seg;

namespace {

constexpr double kFar = 1e300;
// Rays and construction lines are infinite; for picking they are this long.
constexpr double kInfiniteLength = 1e9;
constexpr int kEllipseChords = 64;

Pt plan(const AcGePoint3d& p) { return Pt(p.x, p.y); }

// An arc about `c` from s turning by `sweep` (counter-clockwise when
// positive); arcs beyond half a turn are cut in two so every bulge stays finite.
void addArc(HitShape& shape, const Pt& c, const Pt& s, double sweep) {
  if (std::fabs(sweep) < 1e-12) return;
  int parts = std::fabs(sweep) > tarvel_planar::kPi ? 2 : 1;
  double step = sweep / parts;
  Pt from = s;
  for (int i = 1; i <= parts; ++i) {
    double a = std::atan2(s.y - c.y, s.x - c.x) + step * i;
    double r = tarvel_planar::dist(s, c);
    Pt to(c.x + r * std::cos(a), c.y + r * std::sin(a));
    shape.add(Seg(from, to, std::tan(step / 4.0)));
    from = to;
  }
}

void addPline(HitShape& shape, const AcGiPrimitive& p) {
  const size_t n = p.points.size();
  if (n == 1) {
    shape.add(Seg(plan(p.points[0]), plan(p.points[0])));
    return;
  }
  const size_t segs = p.closed ? n : n - 1;
  size_t from = p.fromIndex;
  size_t count = p.numSegs == 0 ? segs : std::min<size_t>(segs, from + p.numSegs) - std::min(from, segs);
  const double sense = p.normal.z < 0 ? -1.0 : 1.0;  // seen from below, arcs turn the other way
  for (size_t k = 0; k < count; ++k) {
    size_t i = from + k;
    if (i >= segs) break;
    double bulge = i < p.bulges.size() ? p.bulges[i] * sense : 0.0;
    double w = 0.0;
    if (i < p.startWidths.size()) w = std::max(w, p.startWidths[i]);
    if (i < p.endWidths.size()) w = std::max(w, p.endWidths[i]);
    shape.add(Seg(plan(p.points[i]), plan(p.points[(i + 1) % n]), bulge), w / 2.0);
  }
}

void addEllipse(HitShape& shape, const AcGiPrimitive& p) {
  const AcGeVector3d major = p.direction * p.radius;
  const AcGeVector3d minor = p.normal.crossProduct(p.direction).normal() * p.minorRadius;
  double start = p.startAngle, end = p.endAngle;
  if (end <= start) end += tarvel_planar::kTwoPi;
  auto at = [&](double t) { return plan(p.points[0] + major * std::cos(t) + minor * std::sin(t)); };
  Pt prev = at(start);
  for (int i = 1; i <= kEllipseChords; ++i) {
    Pt next = at(start + (end - start) * i / kEllipseChords);
    shape.add(Seg(prev, next));
    prev = next;
  }
}

void addPrimitive(HitShape& shape, const AcGiPrimitive& p) {
  switch (p.kind) {
    case AcGiPrimitive::kCircle: {
      Pt c = plan(p.points[0]);
      addArc(shape, c, Pt(c.x + p.radius, c.y), tarvel_planar::kTwoPi);
      break;
    }
    case AcGiPrimitive::kCircularArc: {
      double sweep = p.normal.z < 0 ? -p.endAngle : p.endAngle;
      addArc(shape, plan(p.points[0]), plan(p.points[1]), sweep);
      break;
    }
    case AcGiPrimitive::kPolyline:
    case AcGiPrimitive::kPolygon: {
      const size_t n = p.points.size();
      const size_t segs = p.kind == AcGiPrimitive::kPolygon ? n : n - 1;
      for (size_t i = 0; i < segs; ++i) shape.add(Seg(plan(p.points[i]), plan(p.points[(i + 1) % n])));
      break;
    }
    case AcGiPrimitive::kPline:
      addPline(shape, p);
      break;
    case AcGiPrimitive::kEllipticalArc:
      addEllipse(shape, p);
      break;
    case AcGiPrimitive::kText:
      shape.add(Seg(plan(p.points[0]), plan(p.points[0])));
      break;
    case AcGiPrimitive::kXline:
    case AcGiPrimitive::kRay: {
      Pt a = plan(p.points[0]), b = plan(p.points[1]);
      Pt d = (b - a).unit();
      if (d.len() == 0.0) break;
      Pt from = p.kind == AcGiPrimitive::kXline ? a - d * kInfiniteLength : a;
      shape.add(Seg(from, a + d * kInfiniteLength));
      break;
    }
  }
}

bool inside(const Pt& p, const Box& b) { return p.x >= b.minX && p.x <= b.maxX && p.y >= b.minY && p.y <= b.maxY; }

double pieceDistance(const HitPiece& piece, const Pt& p) {
  double d = piece.seg.chord() == 0.0 ? tarvel_planar::dist(piece.seg.a, p) : piece.seg.distTo(p);
  return std::max(0.0, d - piece.halfWidth);
}

}  // namespace

HitShape HitShape::of(AcDbEntity* entity) {
  HitShape shape;
  if (!entity) return shape;
  AcGiRecordingWorldDraw rec;
  rec.run(entity);
  for (const AcGiPrimitive& p : rec.primitives()) addPrimitive(shape, p);
  return shape;
}

void HitShape::add(const Seg& seg, double halfWidth) { pieces_.push_back({seg, halfWidth}); }

double HitShape::distance(const Pt& p) const {
  double best = kFar;
  for (const HitPiece& piece : pieces_) best = std::min(best, pieceDistance(piece, p));
  return best;
}

bool segmentCrossesBox(const Seg& seg, const Box& box) {
  if (box.empty()) return false;
  if (inside(seg.a, box) || inside(seg.b, box)) return true;
  if (seg.chord() == 0.0) return false;
  if (!seg.box().overlaps(box)) return false;
  const Pt c[4] = {Pt(box.minX, box.minY), Pt(box.maxX, box.minY), Pt(box.maxX, box.maxY), Pt(box.minX, box.maxY)};
  for (int i = 0; i < 4; ++i) {
    Pt out[2];
    if (tarvel_planar::intersect(seg, Seg(c[i], c[(i + 1) % 4]), 1e-9, out) >= 0) return true;
  }
  return false;
}

bool HitShape::crosses(const Box& box) const {
  for (const HitPiece& piece : pieces_)
    if (segmentCrossesBox(piece.seg, box)) return true;
  return false;
}

Box HitShape::bounds() const {
  Box b;
  for (const HitPiece& piece : pieces_) {
    Box pb = piece.seg.chord() == 0.0 ? Box() : piece.seg.box();
    if (piece.seg.chord() == 0.0) pb.add(piece.seg.a);
    pb.grow(piece.halfWidth);
    b.add(pb);
  }
  return b;
}

bool HitShape::insideOf(const Box& box) const {
  if (pieces_.empty() || box.empty()) return false;
  Box b = bounds();
  return b.minX >= box.minX && b.maxX <= box.maxX && b.minY >= box.minY && b.maxY <= box.maxY;
}

}  // namespace tarvel::ed
