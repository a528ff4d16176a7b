#pragma once
// Set operations on exact planar areas: union, intersection and difference,
// cover and contact tests. They run on GEOS, whose overlay falls back to
// snap-rounding on near-degenerate input instead of giving wrong or empty
// results. Arcs go in as chords within kChordError and come out as the exact
// arcs they were (see Geos.h), so areas of results are exact up to rounding.
//
// Every operation reports failure by its result and leaves its output alone;
// nothing throws.
#include <string>
#include <vector>

#include "arx/planar/Shape.h"

namespace tarvel_planar {

enum class BoolOp { Unite, Intersect, Subtract };

// out = a op b. False, with the reason in `why`, when an operand is not a
// valid area (an outline that crosses itself) or the overlay fails.
bool combine(const Shape& a, const Shape& b, BoolOp op, Shape& out, std::string* why = nullptr);
// Parts of a union that come within this distance of each other are taken
// to meet there (see Snap.h): a shared edge computed twice, with different
// rounding, leaves no gap or sliver between them.
constexpr double kUnionSnap = 1e-6;

// The union of all the parts (each a valid shape; they may overlap each other),
// snapped together within kUnionSnap first.
bool uniteAll(const std::vector<Shape>& parts, Shape& out, std::string* why = nullptr);

// The area bounded by one ring, normalised; empty for a ring that bounds no area.
Shape shapeOf(const Ring& r);
// A ring that bounds an area: it does not cross or touch itself and encloses
// a non-zero area.
bool isSimple(const Ring& r, std::string* why = nullptr);

// Every point of `inner` lies within tol of `outer` (an empty inner is covered
// by nothing). Decided on chords laid outside `outer` and inside `inner`, so a
// true cover is never missed; the test is lenient by at most kChordError.
bool covers(const Shape& outer, const Shape& inner, double tol);
// The two closed areas come within tol of each other; touching counts.
// Lenient by at most kChordError where arcs are involved.
bool intersects(const Shape& a, const Shape& b, double tol);
// Drops the polygons that are nowhere thicker than 2·tol (tol > 0).
void dropThin(Shape& s, double tol);

}  // namespace tarvel_planar
