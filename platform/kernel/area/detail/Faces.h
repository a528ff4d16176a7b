#pragma once
// The closed areas that a set of segments encloses (internal to the kernel's
// area analysis).
//
// The segments are noded where they cross or touch, and every bounded face of
// the resulting planar arrangement is an area: a face holds as holes the
// islands that lie inside it, and each island is a face of its own as well.
// Dangling segments and segments that close nothing enclose no area. Ends that
// lie within kSnap of each other are taken as one point first, and ends within
// kSnap of another segment are put onto it, so outlines computed separately
// still close. Arcs are chords (within the planar chord
// error) only while noding; the faces come back with their exact arcs.
//
// Noding and the union run on GEOS, whose noder and cascaded union index the
// segments spatially: the cost follows the segments and their crossings, not
// the pairs of segments.
#include <string>
#include <vector>

#include "arx/planar/Shape.h"

class AcDbPolyline;
class CGeArea;

namespace tarvel_kernel {

// Ends closer than this (drawing units) are one point.
constexpr double kSnap = 1e-6;

// The bounded faces (each a polygon with its holes), or, with `unite`, their
// union: the maximal regions the segments enclose (no hole survives, since a
// hole's inside is a face too). False, with the reason, when GEOS fails; no
// segments give true and nothing.
bool facesOf(const std::vector<tarvel_planar::Seg>& segs, bool unite, tarvel_planar::Shape& out,
             std::string* why = nullptr);

// The segments of an outline closed by the segment back to its first vertex
// (zero-length ones left out), and the outline's elevation.
std::vector<tarvel_planar::Seg> outlineSegs(const AcDbPolyline& pl, double& z);
tarvel_planar::Ring ringOf(const std::vector<tarvel_planar::Seg>& segs);

// The area an outline encloses, normalised: the outline's own area when it is
// a simple loop, else the union of what its loop encloses. Empty when it
// encloses nothing.
tarvel_planar::Shape shapeOfOutline(const AcDbPolyline& pl, double& z);
// The same for an area of the geometry library (its holes cut out).
tarvel_planar::Shape shapeOfArea(const CGeArea& area);

}  // namespace tarvel_kernel
