#pragma once
// Closed planar outlines with exact arcs, and areas made of them.
//
// A Ring is a closed loop of vertices; vertex i carries the bulge of the
// segment from it to vertex i + 1, the last vertex's segment returns to vertex
// 0 (as in a closed lightweight polyline). A Polygon is an outer ring with
// holes; normalised polygons run counter-clockwise outside and clockwise in
// the holes, so the area lies on the left of every segment. A Shape is a set
// of polygons whose interiors do not overlap (the result of a set operation).
#include <vector>

#include "arx/planar/Segment.h"

namespace tarvel_planar {

struct Vertex {
  double x = 0.0;
  double y = 0.0;
  double bulge = 0.0;
  Vertex() = default;
  Vertex(double xx, double yy, double bu = 0.0) : x(xx), y(yy), bulge(bu) {}
  Pt pt() const { return Pt(x, y); }
};

using Ring = std::vector<Vertex>;

struct Polygon {
  Ring outer;
  std::vector<Ring> holes;
};

using Shape = std::vector<Polygon>;

// Segment i of a ring: from vertex i to vertex i + 1 (the last one to vertex 0).
inline Seg ringSeg(const Ring& r, size_t i) {
  const Vertex& v = r[i];
  const Vertex& w = r[(i + 1) % r.size()];
  return Seg(v.pt(), w.pt(), v.bulge);
}

// Signed area, counter-clockwise positive, arcs exact.
double signedArea(const Ring& r);
double area(const Polygon& p);
double area(const Shape& s);
double perimeter(const Ring& r);
Box box(const Ring& r);
Box box(const Shape& s);

// The same loop run the other way: every arc keeps its place and shape.
void reverse(Ring& r);
// Outer counter-clockwise, holes clockwise.
void normalize(Polygon& p);
void normalize(Shape& s);

// Drops segments shorter than tol (a vertex within tol of the next one is
// dropped and the next one keeps its own bulge). Returns the number dropped.
int dropShortSegments(Ring& r, double tol);

// Where p lies: 1 inside, 0 on the boundary within tol, -1 outside.
int locate(const Ring& r, const Pt& p, double tol);
int locate(const Polygon& poly, const Pt& p, double tol);
int locate(const Shape& s, const Pt& p, double tol);

// The shortest distance from p to the boundary of the ring.
double boundaryDistance(const Ring& r, const Pt& p);

}  // namespace tarvel_planar
