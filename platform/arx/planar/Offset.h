#pragma once
// Offsets of outlines with exact arcs and mitred corners.
//
// Every segment moves sideways by the distance (an arc to the concentric arc,
// keeping its included angle); where two moved segments leave a gap they are
// extended to meet (a mitre): a line along its line, an arc along its own
// circle, to where the two extensions cross (an arc runs on by less than a
// quarter turn); an arc whose circle never meets the other side's extension
// so is extended along its tangent instead. Where they overlap they are cut
// at their crossing.
//
// Closed outlines. By definition the answer is the area grown by (outward) or
// cut by (inward) the union of the band every segment sweeps as it moves and
// the mitre wedge of every corner where the moved segments part. When the
// moved outline is a simple loop whose segments all keep their direction it
// bounds exactly that, and it is the answer as computed, arcs and corners
// exact. Otherwise (edges that vanish, parts that pinch off, notches that
// close) the definition is evaluated: the outlines of the source, the bands
// and the wedges are noded together once into faces, each face is kept by
// where it lies, and the kept faces come back with their exact arcs.
#include <string>
#include <vector>

#include "arx/planar/Shape.h"

namespace tarvel_planar {

struct OffsetOptions {
  // A corner that turns back by more than π - spikeAngle gets a square cut
  // instead of a mitre, whose point would lie far out.
  double spikeAngle = 0.087;
};

// The area of a closed ring moved by d: outward for d > 0, inward for d < 0,
// whatever the ring's orientation. The pieces of the result (normalised) go
// to out; out is empty when the area collapses. False, with the reason, for a
// ring that does not bound a simple area (out untouched).
bool offsetClosed(const Ring& src, double d, Shape& out, const OffsetOptions& opt = {},
                  std::string* why = nullptr);

// An open path (the last vertex's bulge unused) moved by d to the left of its
// direction of travel (d < 0: to the right), mitred at its inner vertices;
// the result runs the same way. Segments that vanish in the move are left out.
// False for a path of fewer than two distinct points.
bool offsetOpen(const std::vector<Vertex>& path, double d, std::vector<Vertex>& out, const OffsetOptions& opt = {});

// One segment moved by e to the left of its direction of travel: a line to the
// parallel one, an arc to the concentric one of the same included angle. For
// an arc, `radius` (when given) receives its signed radius after the move: at
// or below zero the move went through the centre.
Seg movedLeft(const Seg& s, double e, double* radius = nullptr);

}  // namespace tarvel_planar
