#include "arx/planar/Shape.h"

#include <algorithm>
#include <cmath>

namespace tarvel_planar {

double signedArea(const Ring& r) {
  if (r.size() < 2) return 0.0;
  // Shift to the first vertex so that large coordinates do not cost digits.
  Pt o = r[0].pt();
  double s = 0.0;
  for (size_t i = 0; i < r.size(); ++i) {
    Seg g = ringSeg(r, i);
    s += Seg(g.a - o, g.b - o, g.bulge).areaTerm();
  }
  return s;
}

double area(const Polygon& p) {
  double a = std::fabs(signedArea(p.outer));
  for (const Ring& h : p.holes) a -= std::fabs(signedArea(h));
  return a;
}

double area(const Shape& s) {
  double a = 0.0;
  for (const Polygon& p : s) a += area(p);
  return a;
}

double perimeter(const Ring& r) {
  double l = 0.0;
  for (size_t i = 0; i < r.size(); ++i) l += ringSeg(r, i).length();
  return l;
}

Box box(const Ring& r) {
  Box b;
  for (size_t i = 0; i < r.size(); ++i) b.add(ringSeg(r, i).box());
  return b;
}

Box box(const Shape& s) {
  Box b;
  for (const Polygon& p : s) b.add(box(p.outer));
  return b;
}

void reverse(Ring& r) {
  size_t n = r.size();
  if (n < 2) return;
  Ring out;
  out.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    size_t src = (n - k) % n;                 // vertex that comes k-th
    size_t segBefore = (src + n - 1) % n;     // its segment in the old order ends at it
    out.push_back(Vertex(r[src].x, r[src].y, -r[segBefore].bulge));
  }
  r.swap(out);
}

void normalize(Polygon& p) {
  if (signedArea(p.outer) < 0.0) reverse(p.outer);
  for (Ring& h : p.holes)
    if (signedArea(h) > 0.0) reverse(h);
}

void normalize(Shape& s) {
  for (Polygon& p : s) normalize(p);
}

int dropShortSegments(Ring& r, double tol) {
  int dropped = 0;
  bool again = true;
  while (again && r.size() > 1) {
    again = false;
    for (size_t i = 0; i < r.size() && r.size() > 1; ++i) {
      size_t j = (i + 1) % r.size();
      if (dist(r[i].pt(), r[j].pt()) < tol) {
        r.erase(r.begin() + static_cast<long>(i));
        ++dropped;
        again = true;
        break;
      }
    }
  }
  return dropped;
}

double boundaryDistance(const Ring& r, const Pt& p) {
  double best = 1e300;
  for (size_t i = 0; i < r.size(); ++i) best = std::min(best, ringSeg(r, i).distTo(p));
  return best;
}

namespace {
// Winding number of the chord polygon about p (p not on a chord).
int chordWinding(const Ring& r, const Pt& p) {
  int w = 0;
  size_t n = r.size();
  for (size_t i = 0; i < n; ++i) {
    Pt a = r[i].pt(), b = r[(i + 1) % n].pt();
    double side = (b - a).cross(p - a);
    if (a.y <= p.y) {
      if (b.y > p.y && side > 0.0) ++w;
    } else {
      if (b.y <= p.y && side < 0.0) --w;
    }
  }
  return w;
}

// +1 or -1 when p lies between an arc and its chord, by the arc's sense.
int arcCorrection(const Seg& s, const Pt& p) {
  if (!s.isArc()) return 0;
  Pt c = s.center();
  if (dist(p, c) >= s.radius()) return 0;
  Pt d = s.b - s.a;
  double sideP = d.cross(p - s.a);
  double sideArc = d.cross(s.mid() - s.a);
  if (sideP == 0.0 || (sideP > 0.0) != (sideArc > 0.0)) return 0;
  return s.bulge > 0.0 ? 1 : -1;
}
}  // namespace

int locate(const Ring& r, const Pt& p, double tol) {
  if (r.size() < 2) return -1;
  if (boundaryDistance(r, p) <= tol) return 0;
  // A point on the chord of an arc (not on the arc itself) is moved a hair
  // towards the arc, where both counts agree; it lies off the boundary, so its
  // answer does not change in that neighbourhood.
  Pt q = p;
  for (size_t i = 0; i < r.size(); ++i) {
    Seg s = ringSeg(r, i);
    if (!s.isArc()) continue;
    Pt d = s.b - s.a;
    double l2 = d.len2();
    double t = (q - s.a).dot(d) / l2;
    if (t < 0.0 || t > 1.0) continue;
    if (std::fabs(d.cross(q - s.a)) <= 1e-12 * l2) q = q + (s.mid() - q).unit() * (1e-9 * std::sqrt(l2));
  }
  int w = chordWinding(r, q);
  for (size_t i = 0; i < r.size(); ++i) w += arcCorrection(ringSeg(r, i), q);
  return w != 0 ? 1 : -1;
}

int locate(const Polygon& poly, const Pt& p, double tol) {
  int o = locate(poly.outer, p, tol);
  if (o <= 0) return o;
  for (const Ring& h : poly.holes) {
    int k = locate(h, p, tol);
    if (k == 0) return 0;
    if (k == 1) return -1;
  }
  return 1;
}

int locate(const Shape& s, const Pt& p, double tol) {
  int best = -1;
  for (const Polygon& poly : s) {
    int k = locate(poly, p, tol);
    if (k == 1) return 1;
    best = std::max(best, k);
  }
  return best;
}

}  // namespace tarvel_planar
