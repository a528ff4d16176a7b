/*
 * Runs set operations and tests by turning normalised shapes into GEOS geometries with chords for
 * arcs. For combine() and uniteAll(), operand() checks or repairs each input, the overlay runs,
 * and restore() rebuilds the result from References filled with the inputs. These two assign their
 * output only on success. The yes-or-no tests skip that validation and choose the side on which
 * chords lie instead. The functions share the handle from context(), whose lastError supplies
 * overlay failure messages.
 */
#include "arx/planar/SetOps.h"

#include <algorithm>
#include <cmath>

#include "arx/planar/Geos.h"
#include "arx/planar/Snap.h"

namespace tarvel_planar {

using namespace geos_bridge;

namespace {

Shape normalized(const Shape& s) {
  Shape n = s;
  normalize(n);
  return n;
}

// The operand as GEOS input. Chords may make a valid outline whose arcs pass
// within the chord error of another edge slightly invalid; such a near miss
// is repaired, a real crossing is refused.
GeomPtr operand(const Shape& s, const char* name, std::string* why) {
  GeomPtr g = toGeos(s, Chords::OnArc);
  if (!g) {
    if (why) *why = std::string(name) + ": the outline cannot be built";
    return nullptr;
  }
  std::string reason;
  if (isValid(g.get(), &reason)) return g;
  GEOSContextHandle_t h = context().h;
  GeomPtr fixed(GEOSMakeValid_r(h, g.get()));
  // The repair is accepted only if it changes the area by no more than chords could: with a
  // boundary length of 100, about 100·0.01 = 1 square unit. Untangling a real crossing usually
  // changes it by more.
  double before = 0, after = 0, length = 0;
  if (fixed && GEOSArea_r(h, g.get(), &before) && GEOSArea_r(h, fixed.get(), &after) &&
      GEOSLength_r(h, g.get(), &length) && std::fabs(after - before) <= 1e-9 * std::fabs(before) + kChordError * length &&
      after > 0.0 && isValid(fixed.get(), nullptr))
    return fixed;
  if (why) *why = std::string(name) + ": not a valid area (" + reason + ")";
  return nullptr;
}

}  // namespace

bool combine(const Shape& a, const Shape& b, BoolOp op, Shape& out, std::string* why) {
  Context& ctx = context();
  // Cleared so that a message reported below belongs to this call.
  ctx.lastError.clear();
  Shape na = normalized(a), nb = normalized(b);
  GeomPtr ga = operand(na, "first operand", why);
  if (!ga) return false;
  GeomPtr gb = operand(nb, "second operand", why);
  if (!gb) return false;
  GEOSGeometry* res = nullptr;
  switch (op) {
    case BoolOp::Unite:
      res = GEOSUnion_r(ctx.h, ga.get(), gb.get());
      break;
    case BoolOp::Intersect:
      res = GEOSIntersection_r(ctx.h, ga.get(), gb.get());
      break;
    case BoolOp::Subtract:
      res = GEOSDifference_r(ctx.h, ga.get(), gb.get());
      break;
  }
  if (!res) {
    if (why) *why = "overlay failed: " + ctx.lastError;
    return false;
  }
  GeomPtr result(res);
  References refs;
  // The references take the operands with their true arcs, not the chorded geometries, so that
  // restore() can match against them.
  refs.add(na);
  refs.add(nb);
  out = restore(result.get(), refs);
  return true;
}

namespace {

// The union of many parts as a balanced tree of pairwise unions, the parts
// split by position so that neighbours meet early. (GEOS's own unary union
// of a collection can drop a part that shares a boundary with others; the
// pairwise overlay does not.)
struct Part {
  // Borrowed: the owner must outlive the tree.
  GEOSGeometry* g;
  Box box;
};

// Needs lo < hi, as an empty range would recurse without end. The caller owns the result; a single
// part is cloned so that this holds for it too.
GEOSGeometry* unionTree(std::vector<Part>& parts, size_t lo, size_t hi) {
  GEOSContextHandle_t h = context().h;
  if (hi - lo == 1) return GEOSGeom_clone_r(h, parts[lo].g);
  Box all;
  for (size_t i = lo; i < hi; ++i) all.add(parts[i].box);
  bool alongX = all.maxX - all.minX >= all.maxY - all.minY;
  // Twice the centre of the box along the longer side of the whole; the factor does not affect the
  // comparison.
  auto key = [alongX](const Part& p) { return alongX ? p.box.minX + p.box.maxX : p.box.minY + p.box.maxY; };
  size_t mid = lo + (hi - lo) / 2;
  // Places the lower half before mid without a full sort. Only parts within lo to hi are
  // reordered, so the two recursive calls do not disturb each other. Five parts split into two and
  // three.
  std::nth_element(parts.begin() + static_cast<long>(lo), parts.begin() + static_cast<long>(mid),
                   parts.begin() + static_cast<long>(hi), [&](const Part& x, const Part& y) { return key(x) < key(y); });
  GeomPtr left(unionTree(parts, lo, mid));
  if (!left) return nullptr;
  GeomPtr right(unionTree(parts, mid, hi));
  if (!right) return nullptr;
  return GEOSUnion_r(h, left.get(), right.get());
}

}  // namespace

bool uniteAll(const std::vector<Shape>& parts, Shape& out, std::string* why) {
  Context& ctx = context();
  ctx.lastError.clear();
  // The result is matched against the parts as given; the overlay runs on
  // them snapped together, which moves nothing by more than kUnionSnap.
  References refs;
  std::vector<Shape> snapped;
  snapped.reserve(parts.size());
  for (const Shape& p : parts) {
    snapped.push_back(normalized(p));
    refs.add(snapped.back());
  }
  snapTogether(snapped, kUnionSnap);
  std::vector<GeomPtr> owned;
  std::vector<Part> tree;
  for (const Shape& np : snapped) {
    GeomPtr g = operand(np, "part", why);
    if (!g) return false;
    // The raw pointer is taken before g is moved into owned, which keeps the geometry alive until
    // the union is done.
    tree.push_back({g.get(), box(np)});
    owned.push_back(std::move(g));
  }
  // Also keeps unionTree() from being called on an empty range.
  if (tree.empty()) {
    out.clear();
    return true;
  }
  GeomPtr res(unionTree(tree, 0, tree.size()));
  if (!res) {
    if (why) *why = "union failed: " + ctx.lastError;
    return false;
  }
  out = restore(res.get(), refs);
  return true;
}

Shape shapeOf(const Ring& r) {
  Shape s;
  // Two vertices are enough, since two arcs can enclose an area; two semicircles make a full
  // circle.
  if (r.size() < 2 || signedArea(r) == 0.0) return s;
  Polygon p;
  p.outer = r;
  normalize(p);
  s.push_back(std::move(p));
  return s;
}

bool isSimple(const Ring& r, std::string* why) {
  Shape s = shapeOf(r);
  if (s.empty()) {
    if (why) *why = "the outline encloses no area";
    return false;
  }
  GeomPtr g = toGeos(s, Chords::OnArc);
  double a = 0;
  // The chorded outline must have area as well, as a thin ring of arcs may lose it once chords
  // replace them. Written as !(a > 0.0), the test also rejects NaN.
  if (!g || !GEOSArea_r(context().h, g.get(), &a) || !(a > 0.0)) {
    if (why) *why = "the outline encloses no area";
    return false;
  }
  return isValid(g.get(), why);
}

bool covers(const Shape& outer, const Shape& inner, double tol) {
  if (outer.empty() || inner.empty()) return false;
  GEOSContextHandle_t h = context().h;
  GeomPtr go = toGeos(normalized(outer), Chords::Outside);
  GeomPtr gi = toGeos(normalized(inner), Chords::Inside);
  // An inner area so thin that its inside chords leave nothing counts as not covered.
  if (!go || !gi || GEOSisEmpty_r(h, gi.get())) return false;
  if (tol > 0.0) {
    GeomPtr grown(GEOSBufferWithStyle_r(h, go.get(), tol, 8, GEOSBUF_CAP_ROUND, GEOSBUF_JOIN_ROUND, 5.0));
    if (!grown) return false;
    go = std::move(grown);
  }
  // GEOS predicates return 2 on an error, so comparing with 1 makes a failed test answer false.
  return GEOSCovers_r(h, go.get(), gi.get()) == 1;
}

bool intersects(const Shape& a, const Shape& b, double tol) {
  if (a.empty() || b.empty()) return false;
  GEOSContextHandle_t h = context().h;
  // Both areas take outside chords, so a contact between two arcs is not lost in the gap between
  // arc and chord.
  GeomPtr ga = toGeos(normalized(a), Chords::Outside);
  GeomPtr gb = toGeos(normalized(b), Chords::Outside);
  if (!ga || !gb) return false;
  if (tol > 0.0) return GEOSDistanceWithin_r(h, ga.get(), gb.get(), tol) == 1;
  return GEOSIntersects_r(h, ga.get(), gb.get()) == 1;
}

void dropThin(Shape& s, double tol) {
  if (!(tol > 0.0)) return;
  GEOSContextHandle_t h = context().h;
  Shape kept;
  for (Polygon& p : s) {
    GeomPtr g = toGeos(p, Chords::OnArc);
    // Shrinking by tol empties whatever is at most 2·tol thick: a strip 1 wide vanishes at 0.5 and
    // survives at 0.4. The shrunk copy only decides; the polygon kept is the untouched original.
    GeomPtr shrunk(GEOSBufferWithStyle_r(h, g.get(), -tol, 8, GEOSBUF_CAP_ROUND, GEOSBUF_JOIN_ROUND, 5.0));
    if (shrunk && !GEOSisEmpty_r(h, shrunk.get())) kept.push_back(std::move(p));
  }
  s.swap(kept);
}

}  // namespace tarvel_planar
