/*
 * Computes points, lengths, nearest points, bounds and intersections of line and conic pieces in
 * space, and offsets chains of 2D segments with bulges. Pieces are addressed by an inner parameter
 * w: 0 to 1 on a line, an angle from t0 to t1 on a conic. intersect deals with degenerate pieces,
 * then picks a routine by the two kinds; candidates are checked against both ranges and added
 * through addHit, which drops duplicates. offsetChain shifts the segments one by one, then uses
 * intersect on their unbounded curves to find the new corners, repeating without the segments that
 * vanish.
 */
#include "arx/db/detail/CurveGeom.h"

#include <algorithm>
#include <limits>

namespace tarvel_db {

namespace {
// Stands for an open end of a range and for "no candidate yet" in the searches for a minimum.
constexpr double kInf = std::numeric_limits<double>::infinity();

// 10-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr double kGlX[5] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244, 0.8650633666889845,
                            0.9739065285171717};
constexpr double kGlW[5] = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820, 0.1494513491505806,
                            0.0666713443086881};

// Length of the derivative of an ellipse point by its angle t; its integral over t is the arc
// length.
double ellipseSpeed(double ru, double rv, double t) {
  double s = std::sin(t), c = std::cos(t);
  return std::sqrt(ru * ru * s * s + rv * rv * c * c);
}

// The angle of a conic point given in the conic's frame.
double conicAngle(const Piece& p, const V3& world) {
  // Each coordinate is divided by its own radius, so the result is the ellipse parameter that
  // point() takes, not the angle seen from the centre. With ru = 4 and rv = 2, the point (2.828,
  // 1.414) gives 45 degrees, though it is seen at about 26.6.
  V3 q = world - p.c;
  double x = q.dot(p.u), y = q.dot(p.v);
  return std::atan2(y / p.rv, x / p.ru);
}

// One extended end is enough to make the whole conic count, because going on from either end runs
// round to the other.
bool conicFull(const Piece& p) { return p.extendStart || p.extendEnd; }

// Maps an angle into the conic's range; false when it lies outside (by more than eps).
bool conicParamInRange(const Piece& p, double theta, double eps, double& w) {
  // The turn is cut eps before t0, so an angle just short of the start is not wrapped to the far
  // end. With t0 = 0, t1 = 1.57 and eps = 0.01, theta = -0.005 becomes t = -0.005 and is clamped
  // to 0; cut at t0 it would become 6.278 and be refused.
  double base = p.t0 - eps;
  double t = base + normAngle(theta - base);
  if (conicFull(p)) {
    w = p.t0 + normAngle(theta - p.t0);
    return true;
  }
  if (t <= p.t1 + eps) {
    w = std::clamp(t, p.t0, p.t1);
    return true;
  }
  return false;
}

// Accepts s within eps of the range and clamps it to the end it overshot; an extended side has no
// limit and no clamp. On a plain line with eps 0.01, 1.005 gives w = 1.
bool lineParamInRange(const Piece& p, double s, double eps, double& w) {
  double lo = p.extendStart ? -kInf : -eps;
  double hi = p.extendEnd ? kInf : 1.0 + eps;
  if (s < lo || s > hi) return false;
  w = s;
  if (!p.extendStart && w < 0) w = 0;
  if (!p.extendEnd && w > 1) w = 1;
  return true;
}

double lineEps(const Piece& p, double tol) {
  double l = (p.b - p.a).len();
  return l > 0 ? tol / l : 0.0;
}
// Converts a distance into an angle. The smaller radius gives the larger angle, so the range test
// is at least as generous as tol anywhere on the curve.
double conicEps(const Piece& p, double tol) { return tol / std::min(p.ru, p.rv); }

// The first hit at a place wins and keeps its parameters; a later one within tol is dropped, even
// when its parameters differ, as at the seam of a closed curve.
void addHit(std::vector<Hit>& out, double wa, double wb, const V3& p, double tol) {
  for (const Hit& h : out)
    if ((h.p - p).len() <= tol) return;
  out.push_back({wa, wb, p});
}

bool isDegenerate(const Piece& p, double tol) {
  if (p.kind == Piece::kLine) return (p.b - p.a).len() <= tol;
  return std::max(p.ru, p.rv) <= tol;
}

// A degenerate piece (a point) meets the other where it lies on it.
void pointOnPiece(const Piece& pt, const Piece& other, double tol, bool pointIsA, std::vector<Hit>& out) {
  // All points of a degenerate piece coincide within the tolerance's scale, so its start stands
  // for it and the hit carries uMin() as its parameter.
  V3 p = pt.point(pt.uMin());
  double dist = 0;
  double w = other.closest(p, false, &dist);
  if (dist > tol) {
    bool ext = other.extendStart || other.extendEnd;
    if (!ext) return;
    w = other.closest(p, true, &dist);
    if (dist > tol) return;
  }
  if (pointIsA)
    addHit(out, pt.uMin(), w, p, tol);
  else
    addHit(out, w, pt.uMin(), p, tol);
}

// Works with both lines in parametric form: s on A and t on B, each 0 to 1 between the given ends.
// The divisions by a and c need lines of non-zero length, which intersect ensures by sorting out
// degenerate pieces first.
void lineLine(const Piece& A, const Piece& B, double tol, std::vector<Hit>& out) {
  V3 d1 = A.b - A.a, d2 = B.b - B.a, w0 = A.a - B.a;
  double a = d1.dot(d1), b = d1.dot(d2), c = d2.dot(d2), d = d1.dot(w0), e = d2.dot(w0);
  // D equals a * c times the squared sine of the angle between the lines, so comparing it with a *
  // c makes the parallel test independent of their lengths.
  double D = a * c - b * b;
  double epsA = lineEps(A, tol), epsB = lineEps(B, tol);
  if (D <= 1e-20 * a * c) {
    // Parallel: collinear when B's start lies on A's line.
    double sB0 = -d / a;  // B.a on A's line
    V3 foot = A.a + d1 * sB0;
    if ((foot - B.a).len() > tol) return;
    double sB1 = (B.b - A.a).dot(d1) / a;
    // B's ends expressed on A's scale may come in either order. For A from x = 0 to 10 and B from
    // 8 to 14 they are 0.8 and 1.4; the overlap with A is then 0.8 to 1, which gives hits at x = 8
    // and x = 10.
    double lo = std::min(sB0, sB1), hi = std::max(sB0, sB1);
    if (B.extendStart || B.extendEnd) {
      // An extended B covers A's whole line on that side; keep it simple: the full line.
      if ((sB1 >= sB0 && B.extendStart) || (sB1 < sB0 && B.extendEnd)) lo = -kInf;
      if ((sB1 >= sB0 && B.extendEnd) || (sB1 < sB0 && B.extendStart)) hi = kInf;
    }
    double aLo = A.extendStart ? -kInf : 0.0, aHi = A.extendEnd ? kInf : 1.0;
    double s0 = std::max(lo, aLo), s1 = std::min(hi, aHi);
    // The slack lets pieces that touch end to end count as meeting; both ends of the overlap then
    // fall together and addHit keeps one.
    if (s0 > s1 + epsA) return;
    if (!std::isfinite(s0) || !std::isfinite(s1)) return;  // infinite overlap: no points to name
    for (double s : {s0, s1}) {
      V3 p = A.a + d1 * s;
      double wb = (p - B.a).dot(d2) / c;
      addHit(out, s, wb, p, tol);
    }
    return;
  }
  // These are the parameters of the closest approach of the two lines. For A from (0,0) to (10,0)
  // and B from (5,-5) to (5,5), a = c = 100, b = 0, d = -50 and e = 50, so s = t = 0.5.
  double s = (b * e - c * d) / D;
  double t = (a * e - b * d) / D;
  V3 pa = A.a + d1 * s, pb = B.a + d2 * t;
  // In space two lines that are not parallel may pass each other; a gap above tol means they do
  // not meet.
  if ((pa - pb).len() > tol) return;
  double wa, wb;
  if (!lineParamInRange(A, s, epsA, wa) || !lineParamInRange(B, t, epsB, wb)) return;
  addHit(out, wa, wb, A.point(wa), tol);
}

// Line A with conic B. Results as (wa on the line, wb on the conic).
void lineConic(const Piece& A, const Piece& B, double tol, std::vector<Hit>& out) {
  V3 n = B.normal();
  // Signed distances of the line's two points from the conic's plane. Both near zero means the
  // line lies in the plane; otherwise it can pierce the plane in one point at most.
  double za = (A.a - B.c).dot(n), zb = (A.b - B.c).dot(n);
  double epsA = lineEps(A, tol), epsB = conicEps(B, tol);
  std::vector<double> cands;
  if (std::fabs(za) <= tol && std::fabs(zb) <= tol) {
    // In the conic's plane: scale to the unit circle.
    V3 qa3 = A.a - B.c, qb3 = A.b - B.c;
    P2 qa(qa3.dot(B.u) / B.ru, qa3.dot(B.v) / B.rv), qb(qb3.dot(B.u) / B.ru, qb3.dot(B.v) / B.rv);
    P2 dq = qb - qa;
    // Coefficients of a*s*s + 2*b*s + c = 0, the unit circle equation along the line. Because of
    // the 2 in the middle term, the discriminant below is b*b - a*c without a factor 4.
    double a = dq.dot(dq), b = qa.dot(dq), c = qa.dot(qa) - 1.0;
    if (a <= 0) return;
    if (B.isCircular()) {
      // Geometric form for circles: distance of the centre to the line.
      V3 d = A.b - A.a;
      double L2 = d.dot(d);
      // Parameter of the foot of the perpendicular from the centre. For r = 5 and a line from
      // (-10,3) to (10,3), sf = 0.5, h = 3 and half = 4 / 20 = 0.2, so the candidates 0.3 and 0.7
      // lie at x = -4 and 4.
      double sf = -qa3.dot(d) / L2;
      V3 foot = qa3 + d * sf;
      double h = std::sqrt(std::max(0.0, foot.dot(foot) - std::pow(foot.dot(n), 2)));
      double r = B.ru;
      if (h > r + tol) return;
      // Within tol of the radius the line counts as tangent and gives one point, the foot, instead
      // of two nearly equal ones or none.
      if (h >= r - tol) {
        cands.push_back(sf);
      } else {
        double half = std::sqrt(r * r - h * h) / std::sqrt(L2);
        cands.push_back(sf - half);
        cands.push_back(sf + half);
      }
    } else {
      double disc = b * b - a * c;
      if (disc < 0) {
        // A near miss may still be a touch within tol. 1 - disc / a is the squared distance of the
        // line from the centre in scaled units; the smaller radius turns the gap back into a
        // length, and -b / a is the nearest point.
        double gap = std::sqrt(std::max(0.0, 1.0 - disc / a)) - 1.0;
        if (gap * std::min(B.ru, B.rv) > tol) return;
        cands.push_back(-b / a);
      } else {
        double sq = std::sqrt(disc);
        cands.push_back((-b - sq) / a);
        if (sq > 0) cands.push_back((-b + sq) / a);
      }
    }
  } else {
    if (std::fabs(za - zb) <= 1e-15 * std::max(1.0, std::fabs(za))) return;  // parallel to the plane, off it
    // The distance from the plane changes linearly along the line, so with za = 3 and zb = -1 it
    // is zero at s = 0.75.
    double s = za / (za - zb);
    V3 p = A.a + (A.b - A.a) * s;
    double dist = 0;
    // The distance is measured to the whole conic here; whether the point falls on the arc is left
    // to the range test below, with its own tolerance.
    Piece full = B;
    full.extendStart = true;
    full.extendEnd = true;
    full.closest(p, true, &dist);
    if (dist > tol) return;
    cands.push_back(s);
  }
  // Range checks are shared by all the cases above. The conic angle is taken from the clamped line
  // point, so both parameters describe the same place.
  for (double s : cands) {
    double wa, wb;
    if (!lineParamInRange(A, s, epsA, wa)) continue;
    V3 p = A.point(wa);
    if (!conicParamInRange(B, conicAngle(B, p), epsB, wb)) continue;
    addHit(out, wa, wb, p, tol);
  }
}

// Negative inside the ellipse, zero on it, positive outside. The part of p along the normal is
// ignored, so the sign is meaningful only for points in B's plane.
double implicitOf(const Piece& B, const V3& p) {
  V3 q = p - B.c;
  double x = q.dot(B.u) / B.ru, y = q.dot(B.v) / B.rv;
  return x * x + y * y - 1.0;
}

// Coplanar conics, at least one of them elliptical: roots of B's implicit
// function along A, found by sampling, bisection and Newton polishing.
void conicConicNumeric(const Piece& A, const Piece& B, double tol, std::vector<Hit>& out) {
  double lo = A.t0, hi = conicFull(A) ? A.t0 + kTwoPi : A.t1;
  const int n = 256;
  auto f = [&](double t) { return implicitOf(B, A.point(t)); };
  // Newton's method with the slope taken from a central difference. It starts from a bisected
  // root, so it only has to sharpen the value.
  auto refine = [&](double t) {
    for (int it = 0; it < 40; ++it) {
      double h = 1e-7;
      double fv = f(t), fd = (f(t + h) - f(t - h)) / (2 * h);
      if (fd == 0) break;
      double nt = t - fv / fd;
      if (std::fabs(nt - t) < 1e-15) {
        t = nt;
        break;
      }
      t = nt;
    }
    return t;
  };
  std::vector<double> roots;
  double prevT = lo, prevF = f(lo);
  double epsB = conicEps(B, tol);
  for (int i = 1; i <= n; ++i) {
    double t = lo + (hi - lo) * i / n;
    double ft = f(t);
    // A sample that is exactly zero is recorded one step later, when it has become the previous
    // one; the last sample has no later step and is checked after the loop.
    if (prevF == 0) {
      roots.push_back(prevT);
    } else if ((prevF < 0) != (ft < 0)) {
      double a = prevT, b = t, fa = prevF;
      for (int it = 0; it < 80; ++it) {
        double m = 0.5 * (a + b), fm = f(m);
        // Keeps the end whose sign differs from the middle, so a and b go on enclosing the sign
        // change while the interval halves.
        if ((fa < 0) == (fm < 0)) {
          a = m;
          fa = fm;
        } else {
          b = m;
        }
      }
      roots.push_back(refine(0.5 * (a + b)));
    } else if (i >= 2) {
      // A local minimum of |f| that touches zero is a tangency.
      double tm = lo + (hi - lo) * (i - 1) / n;
      double fm = f(tm);
      if (std::fabs(fm) < std::fabs(prevF) && std::fabs(fm) < std::fabs(ft) && std::fabs(fm) < 1e-3) {
        // Golden-section search for the minimum of |f| around tm.
        const double g = 0.5 * (std::sqrt(5.0) - 1);
        double a = tm - (hi - lo) / n, b = tm + (hi - lo) / n;
        double c = b - g * (b - a), d = a + g * (b - a);
        for (int k = 0; k < 80; ++k) {
          if (std::fabs(f(c)) < std::fabs(f(d)))
            b = d;
          else
            a = c;
          c = b - g * (b - a);
          d = a + g * (b - a);
        }
        double t2 = 0.5 * (a + b);
        double dist = 0;
        Piece fullB = B;
        fullB.extendStart = fullB.extendEnd = true;
        fullB.closest(A.point(t2), true, &dist);
        if (dist <= tol) roots.push_back(t2);
      }
    }
    prevT = t;
    prevF = ft;
  }
  if (std::fabs(f(hi)) <= 1e-14) roots.push_back(hi);
  for (double t : roots) {
    double wa, wb;
    if (!conicParamInRange(A, t, 0.0, wa)) continue;
    V3 p = A.point(wa);
    if (!conicParamInRange(B, conicAngle(B, p), epsB, wb)) continue;
    addHit(out, wa, wb, p, tol);
  }
}

void circleCircle(const Piece& A, const Piece& B, double tol, std::vector<Hit>& out) {
  V3 n = A.normal();
  V3 dc3 = B.c - A.c;
  // B's centre in A's own axes, which turns the rest into a plane problem with A's centre at the
  // origin.
  P2 cb(dc3.dot(A.u), dc3.dot(A.v));
  double d = cb.len(), r1 = A.ru, r2 = B.ru;
  double epsA = conicEps(A, tol), epsB = conicEps(B, tol);
  std::vector<V3> pts;
  if (d <= tol && std::fabs(r1 - r2) <= tol) {
    // The same circle: the ends of each arc that lie on the other.
    for (const Piece* P : {&A, &B}) {
      // A full circle has no ends to offer, so two full circles that coincide produce no hits.
      if (conicFull(*P)) continue;
      pts.push_back(P->point(P->t0));
      pts.push_back(P->point(P->t1));
    }
  } else {
    // Too far apart, one inside the other, or concentric with different radii: no common point.
    if (d > r1 + r2 + tol || d < std::fabs(r1 - r2) - tol || d <= tol) return;
    P2 dir(cb.x / d, cb.y / d), perp(-dir.y, dir.x);
    // Distance from A's centre to the common chord, and below it the squared half chord. For r1 =
    // r2 = 5 and d = 8, a = 4 and h2 = 9, so the points lie at (4, 3) and (4, -3) along dir and
    // perp.
    double a = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    double h2 = r1 * r1 - a * a;
    bool tangent = std::fabs(d - (r1 + r2)) <= tol || std::fabs(d - std::fabs(r1 - r2)) <= tol || h2 <= 0;
    if (tangent) {
      // A tangent point lies on the line of centres. It can be on the side away from B: with r1 =
      // 2, r2 = 5 and d = 3, a is -2. The clamp keeps it on A when the circles miss each other by
      // less than tol.
      a = std::clamp(a, -r1, r1);
      P2 p = dir * a;
      pts.push_back(A.c + A.u * p.x + A.v * p.y);
    } else {
      double h = std::sqrt(h2);
      for (double sgn : {-1.0, 1.0}) {
        P2 p = dir * a + perp * (sgn * h);
        pts.push_back(A.c + A.u * p.x + A.v * p.y);
      }
    }
  }
  (void)n;
  for (const V3& p : pts) {
    double wa, wb;
    if (!conicParamInRange(A, conicAngle(A, p), epsA, wa)) continue;
    if (!conicParamInRange(B, conicAngle(B, p), epsB, wb)) continue;
    addHit(out, wa, wb, A.point(wa), tol);
  }
}

void conicConic(const Piece& A, const Piece& B, double tol, std::vector<Hit>& out) {
  V3 n1 = A.normal(), n2 = B.normal();
  bool parallel = n1.cross(n2).len() <= 1e-10;
  if (parallel) {
    // In parallel planes the conics can meet only when the planes coincide within tol.
    if (std::fabs((B.c - A.c).dot(n1)) > tol) return;
    if (A.isCircular() && B.isCircular())
      circleCircle(A, B, tol, out);
    else
      conicConicNumeric(A, B, tol, out);
    return;
  }
  // Planes meet in a line: the points of A on it that lie on B.
  V3 dl = n1.cross(n2);
  double h1 = n1.dot(A.c), h2 = n2.dot(B.c);
  double n12 = n1.dot(n2);
  double det = 1 - n12 * n12;
  // Solves for the point p0 = n1 * c1 + n2 * c2 that lies in both planes. det is the squared sine
  // of the angle between the normals and is not zero, as the parallel case has returned.
  double c1 = (h1 - h2 * n12) / det, c2 = (h2 - h1 * n12) / det;
  V3 p0 = n1 * c1 + n2 * c2;
  double scale = std::max({A.ru, A.rv, B.ru, B.rv, 1.0});
  // The common line gets a length in proportion to the conics, so that lineEps turns tol into a
  // sensible share of it; extending both ends removes the limits again.
  Piece L = Piece::line(p0 - dl.unit() * scale, p0 + dl.unit() * scale, 0, 1);
  L.extendStart = L.extendEnd = true;
  std::vector<Hit> onA;
  lineConic(L, A, tol, onA);
  double epsB = conicEps(B, tol);
  for (const Hit& h : onA) {
    double dist = 0;
    Piece fullB = B;
    fullB.extendStart = fullB.extendEnd = true;
    fullB.closest(h.p, true, &dist);
    if (dist > tol) continue;
    double wb;
    if (!conicParamInRange(B, conicAngle(B, h.p), epsB, wb)) continue;
    // lineConic reports the conic second, so h.wb is the parameter on A; h.wa belongs to the
    // helper line and is dropped.
    addHit(out, h.wb, wb, h.p, tol);
  }
}
}  // namespace

// Brings an angle into 0 up to, but not including, a full turn: -pi/2 becomes 3*pi/2. An infinite
// or NaN angle becomes 0.
double normAngle(double a) {
  if (!std::isfinite(a)) return 0.0;
  double r = std::fmod(a, kTwoPi);
  if (r < 0) r += kTwoPi;
  // A tiny negative remainder plus a full turn rounds to the full turn itself, which would break
  // the half-open range.
  if (r >= kTwoPi) r = 0.0;
  return r;
}

// Builds the axes from the normal alone by the DXF arbitrary axis rule, so equal normals give
// equal frames. The normal (0,0,1) gives the world axes; (1,0,0) gives ex = (0,1,0) and ey =
// (0,0,1). A zero normal is treated as (0,0,1).
Ocs::Ocs(const V3& normal) {
  ez = normal.unit();
  if (ez.len2() == 0) ez = V3(0, 0, 1);
  if (std::fabs(ez.x) < 1.0 / 64 && std::fabs(ez.y) < 1.0 / 64)
    ex = V3(0, 1, 0).cross(ez).unit();
  else
    ex = V3(0, 0, 1).cross(ez).unit();
  ey = ez.cross(ex);
}

Piece Piece::line(const V3& a, const V3& b, double param0, double param1) {
  Piece p;
  p.kind = kLine;
  p.a = a;
  p.b = b;
  p.param0 = param0;
  // On a line w spans exactly one unit, so the whole outer range belongs to it; conic() takes the
  // rate from its caller because there w is an angle.
  p.paramPerUnit = param1 - param0;
  return p;
}

Piece Piece::conic(const V3& c, const V3& u, const V3& v, double ru, double rv, double t0, double t1, double param0,
                   double paramPerUnit) {
  Piece p;
  p.kind = kConic;
  p.c = c;
  p.u = u;
  p.v = v;
  p.ru = ru;
  p.rv = rv;
  p.t0 = t0;
  p.t1 = t1;
  p.param0 = param0;
  p.paramPerUnit = paramPerUnit;
  return p;
}

V3 Piece::point(double w) const {
  if (kind == kLine) return a + (b - a) * w;
  return c + u * (ru * std::cos(w)) + v * (rv * std::sin(w));
}

V3 Piece::deriv(double w) const {
  if (kind == kLine) return b - a;
  return u * (-ru * std::sin(w)) + v * (rv * std::cos(w));
}

V3 Piece::deriv2(double w) const {
  if (kind == kLine) return V3(0, 0, 0);
  return u * (-ru * std::cos(w)) + v * (-rv * std::sin(w));
}

double Piece::length() const { return lengthTo(uMax()); }

// Measured from the piece's start, which is w = 0 on a line and t0 on a conic.
double Piece::lengthTo(double w) const {
  if (kind == kLine) return (b - a).len() * w;
  if (isCircular()) return ru * (w - t0);
  return ellipseLength(ru, rv, t0, w);
}

double Piece::atLength(double len) const {
  double total = length();
  // Lengths outside the piece give its ends, so the result stays within uMin() to uMax(), and a
  // piece without length gives its start.
  if (len <= 0 || total <= 0) return uMin();
  if (len >= total) return uMax();
  if (kind == kLine) return len / total;
  if (isCircular()) return t0 + len / ru;
  // Newton on the length function with bisection as a safeguard.
  double lo = t0, hi = t1;
  double w = t0 + (t1 - t0) * len / total;
  for (int it = 0; it < 60; ++it) {
    double f = lengthTo(w) - len;
    if (std::fabs(f) <= 1e-12 * std::max(1.0, total)) break;
    if (f > 0)
      hi = w;
    else
      lo = w;
    double speed = ellipseSpeed(ru, rv, w);
    double nw = speed > 0 ? w - f / speed : 0.5 * (lo + hi);
    // A Newton step that leaves the bracket is replaced by its middle. lo and hi close in on the
    // answer at each pass, since the length grows with w.
    if (nw <= lo || nw >= hi) nw = 0.5 * (lo + hi);
    w = nw;
  }
  return w;
}

double Piece::closest(const V3& p, bool extend, double* dist) const {
  double w = 0;
  if (kind == kLine) {
    V3 d = b - a;
    double L2 = d.len2();
    w = L2 > 0 ? (p - a).dot(d) / L2 : 0.0;
    if (!extend) w = std::clamp(w, 0.0, 1.0);
  } else if (isCircular()) {
    V3 q = p - c;
    double theta = std::atan2(q.dot(v), q.dot(u));
    // Lifts the angle to the first turn from t0, so one comparison with t1 tells whether it is on
    // the arc; off the arc the nearer end is taken, the start on a tie.
    double t = t0 + normAngle(theta - t0);
    if (extend || t <= t1) {
      w = t;
    } else {
      double d0 = (point(t0) - p).len(), d1 = (point(t1) - p).len();
      w = d0 <= d1 ? t0 : t1;
    }
  } else {
    double lo = t0, hi = extend ? t0 + kTwoPi : t1;
    // An ellipse can have several local minima of the distance; the samples choose the one from
    // which Newton starts.
    const int n = 128;
    double best = lo, bestD = kInf;
    for (int i = 0; i <= n; ++i) {
      double t = lo + (hi - lo) * i / n;
      double dd = (point(t) - p).len2();
      if (dd < bestD) {
        bestD = dd;
        best = t;
      }
    }
    double t = best;
    for (int it = 0; it < 50; ++it) {
      V3 r = point(t) - p, d1 = deriv(t), d2 = deriv2(t);
      // g is the derivative of half the squared distance and gd its own derivative. Where gd is
      // not positive a step would not lead to a minimum, so the current value stands.
      double g = r.dot(d1), gd = d1.dot(d1) + r.dot(d2);
      if (gd <= 0) break;
      double nt = t - g / gd;
      if (!extend) nt = std::clamp(nt, lo, hi);
      if (std::fabs(nt - t) < 1e-15) {
        t = nt;
        break;
      }
      t = nt;
    }
    w = t;
    if (extend) w = t0 + normAngle(w - t0);
  }
  if (dist) *dist = (point(w) - p).len();
  return w;
}

// Overwrites lo and hi rather than widening them, and covers the piece between its ends, whatever
// its extension flags say.
void Piece::bounds(V3& lo, V3& hi) const {
  auto add = [&](const V3& q) {
    lo = V3(std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z));
    hi = V3(std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z));
  };
  lo = V3(kInf, kInf, kInf);
  hi = V3(-kInf, -kInf, -kInf);
  if (kind == kLine) {
    add(a);
    add(b);
    return;
  }
  add(point(t0));
  add(point(t1));
  double uk[3] = {u.x, u.y, u.z}, vk[3] = {v.x, v.y, v.z};
  for (int k = 0; k < 3; ++k) {
    // A coordinate varies as ru*uk*cos(t) + rv*vk*sin(t), with its extremes at this angle and half
    // a turn on. For a unit half circle from 0 to pi in the xy plane, the y extreme at pi/2 adds
    // the top, which the two ends miss.
    double base = std::atan2(rv * vk[k], ru * uk[k]);
    for (double t : {base, base + kPi}) {
      double tt = t0 + normAngle(t - t0);
      if (tt <= t1) add(point(tt));
    }
  }
}

// Adds to out without clearing it, so earlier hits there also suppress new ones within tol. Points
// come before everything else, because the other routines divide by lengths and radii.
void intersect(const Piece& a, const Piece& b, double tol, std::vector<Hit>& out) {
  bool da = isDegenerate(a, tol), db = isDegenerate(b, tol);
  if (da || db) {
    if (da && db) {
      V3 pa = a.point(a.uMin()), pb = b.point(b.uMin());
      if ((pa - pb).len() <= tol) addHit(out, a.uMin(), b.uMin(), pa, tol);
      return;
    }
    if (da)
      pointOnPiece(a, b, tol, true, out);
    else
      pointOnPiece(b, a, tol, false, out);
    return;
  }
  if (a.kind == Piece::kLine && b.kind == Piece::kLine) {
    lineLine(a, b, tol, out);
  } else if (a.kind == Piece::kLine) {
    lineConic(a, b, tol, out);
  } else if (b.kind == Piece::kLine) {
    std::vector<Hit> tmp;
    lineConic(b, a, tol, tmp);
    // lineConic wants the line first, so the pair was passed swapped; its parameters are swapped
    // back to keep wa on a and wb on b.
    for (const Hit& h : tmp) addHit(out, h.wb, h.wa, a.point(h.wb), tol);
  } else {
    conicConic(a, b, tol, out);
  }
}

Seg2 Seg2::make(const P2& a, const P2& b, double bulge, double bulgeTol) {
  Seg2 s;
  s.a = a;
  s.b = b;
  P2 chord = b - a;
  double L = chord.len();
  // A flat bulge or a zero chord makes a straight segment, which also avoids dividing by zero
  // below.
  if (std::fabs(bulge) <= bulgeTol || L == 0.0) {
    s.arc = false;
    s.bulge = 0.0;
    return s;
  }
  s.arc = true;
  s.bulge = bulge;
  // The bulge is the tangent of a quarter of the sweep, positive for counterclockwise. From (0,0)
  // to (2,0) with bulge 1 the sweep is pi, k is 0, the centre is (1,0) and r = 1.
  s.sweep = 4.0 * std::atan(bulge);
  P2 mid = (a + b) * 0.5;
  P2 left(-chord.y / L, chord.x / L);
  // Offset of the centre to the left of the chord, in chord lengths. It turns negative, to the
  // right, for clockwise arcs below a half circle and for counterclockwise ones above it.
  double k = (1.0 - bulge * bulge) / (4.0 * bulge);
  s.c = mid + left * (k * L);
  s.r = L / (2.0 * std::fabs(std::sin(s.sweep / 2.0)));
  s.a0 = std::atan2(a.y - s.c.y, a.x - s.c.x);
  return s;
}

double Seg2::length() const { return arc ? r * std::fabs(sweep) : (b - a).len(); }

// Area between the arc and its chord, positive for a counterclockwise arc. A half circle of radius
// 1 gives pi/2.
double Seg2::segmentArea() const {
  if (!arc) return 0.0;
  double th = std::fabs(sweep);
  double area = 0.5 * r * r * (th - std::sin(th));
  return sweep > 0 ? area : -area;
}

P2 Seg2::pointAt(double f) const {
  if (!arc) return a + (b - a) * f;
  // The stored ends are returned as they are, so neighbours share them without rounding from cos
  // and sin. An arc is held at its ends, while a straight segment runs on beyond them.
  if (f <= 0) return a;
  if (f >= 1) return b;
  double t = a0 + sweep * f;
  return P2(c.x + r * std::cos(t), c.y + r * std::sin(t));
}

// Adds up panels of at most pi/32, and at least 8 of them: a quarter turn takes 16. Swapped limits
// give the negative length.
double ellipseLength(double ru, double rv, double t0, double t1) {
  if (t1 == t0) return 0.0;
  double sign = 1.0;
  if (t1 < t0) {
    std::swap(t0, t1);
    sign = -1.0;
  }
  int m = std::max(8, static_cast<int>(std::ceil((t1 - t0) / (kPi / 32))));
  double h = (t1 - t0) / m, total = 0.0;
  for (int i = 0; i < m; ++i) {
    double a = t0 + i * h, mid = a + h / 2, half = h / 2;
    double s = 0.0;
    for (int k = 0; k < 5; ++k) {
      // The nodes lie symmetrically about the middle, so each stored one is used on both sides.
      s += kGlW[k] * (ellipseSpeed(ru, rv, mid - half * kGlX[k]) + ellipseSpeed(ru, rv, mid + half * kGlX[k]));
    }
    total += s * half;
  }
  return sign * total;
}

// ---------------------------------------------------------------------------
// Offsets.

namespace {
// s keeps the full offset curve through all rounds, while t is worked out anew from it in each, so
// trimming against a dropped neighbour leaves no trace.
struct OSeg {
  Seg2 s;        // the offset segment before trimming
  Seg2 t;        // after trimming to its neighbours
  int src = -1;  // input segment
  double origSweep = 0;
};

// Infinite line or full circle of a segment as a piece in the plane z = 0.
Piece asPiece(const Seg2& s) {
  if (!s.arc) {
    Piece p = Piece::line(V3(s.a.x, s.a.y, 0), V3(s.b.x, s.b.y, 0), 0, 1);
    p.extendStart = p.extendEnd = true;
    return p;
  }
  Piece p = Piece::conic(V3(s.c.x, s.c.y, 0), V3(1, 0, 0), V3(0, 1, 0), s.r, s.r, 0, kTwoPi, 0, 1);
  p.extendStart = p.extendEnd = true;
  return p;
}

// Moves a segment's ends to a and b on the same line or circle and reports in valid whether
// anything of it is left.
Seg2 withEnds(const Seg2& s, const P2& a, const P2& b, double origSweep, bool& valid, double tol) {
  Seg2 o = s;
  o.a = a;
  o.b = b;
  valid = true;
  if (!s.arc) {
    P2 d0 = s.b - s.a, d1 = b - a;
    if (d1.len() <= tol) {
      valid = false;  // shrunk to a point
    } else if (d0.dot(d1) <= 0) {
      valid = false;  // turned around: trimmed away
    }
    return o;
  }
  double sa = std::atan2(a.y - s.c.y, a.x - s.c.x), ea = std::atan2(b.y - s.c.y, b.x - s.c.x);
  // The sweep is measured in the arc's original direction, so ends that have passed each other
  // give nearly a full turn: a sweep of 0.5 whose ends cross by 0.1 becomes about 6.18. The jump
  // of more than pi marks it as trimmed away.
  double sw = origSweep > 0 ? normAngle(ea - sa) : -normAngle(sa - ea);
  if (std::fabs(sw) * s.r <= tol) {
    valid = false;
  } else if (std::fabs(sw - origSweep) > kPi) {
    valid = false;
  }
  o.a0 = sa;
  o.sweep = sw;
  o.bulge = std::tan(sw / 4.0);
  return o;
}
}  // namespace

// A positive d moves the chain to the right of its direction, which is outwards on a
// counterclockwise loop. False means that nothing is left, and out is then empty.
bool offsetChain(const std::vector<Seg2>& segs, bool closed, double d, double tol, std::vector<Seg2>& out,
                 std::vector<int>& sourceIndex) {
  out.clear();
  sourceIndex.clear();
  std::vector<OSeg> work;
  for (size_t i = 0; i < segs.size(); ++i) {
    const Seg2& s = segs[i];
    if (s.length() <= tol) continue;
    OSeg o;
    o.src = static_cast<int>(i);
    if (!s.arc) {
      P2 dir = s.b - s.a;
      double L = dir.len();
      P2 right(dir.y / L, -dir.x / L);
      o.s = s;
      o.s.a = s.a + right * d;
      o.s.b = s.b + right * d;
    } else {
      // Right of travel is away from the centre on a counterclockwise arc and towards it on a
      // clockwise one.
      double nr = s.sweep > 0 ? s.r + d : s.r - d;
      if (nr <= tol) continue;  // the arc collapses; its neighbours meet instead
      o.s = s;
      o.s.r = nr;
      o.s.a = P2(s.c.x + nr * std::cos(s.a0), s.c.y + nr * std::sin(s.a0));
      double e = s.a0 + s.sweep;
      o.s.b = P2(s.c.x + nr * std::cos(e), s.c.y + nr * std::sin(e));
      o.origSweep = s.sweep;
    }
    o.t = o.s;
    work.push_back(o);
  }
  if (work.empty()) return false;

  // A round that fails drops at least one segment, so this many rounds are enough to reach a
  // result or an empty list.
  for (size_t round = 0; round <= segs.size() + 1; ++round) {
    size_t n = work.size();
    if (n == 0) return false;
    std::vector<P2> startAt(n), endAt(n);
    std::vector<bool> connector(n, false);  // a straight joint after segment i
    for (size_t i = 0; i < n; ++i) {
      startAt[i] = work[i].s.a;
      endAt[i] = work[i].s.b;
    }
    size_t joints = closed ? n : n - 1;
    // A lone segment in a closed chain is its own neighbour; it needs a joint only when its ends
    // are apart.
    if (closed && n == 1) joints = (work[0].s.a - work[0].s.b).len() <= tol ? 0 : 1;
    for (size_t j = 0; j < joints; ++j) {
      size_t i = j, k = (j + 1) % n;
      const Seg2& A = work[i].s;
      const Seg2& B = work[k].s;
      // Ends that already meet are joined at their middle without intersect, which finds no points
      // for lines in one direction, as their overlap is infinite.
      if ((A.b - B.a).len() <= tol) {
        P2 m = (A.b + B.a) * 0.5;
        endAt[i] = m;
        startAt[k] = m;
        continue;
      }
      std::vector<Hit> hits;
      intersect(asPiece(A), asPiece(B), tol, hits);
      // A circle can offer two meeting points; the one nearest the middle of the gap is the
      // corner. Sides (0,0)-(10,0) and (10,0)-(10,10) with d = 1 end at (10,-1) and start at
      // (11,0), and meet at (11,-1).
      P2 ref = (A.b + B.a) * 0.5;
      double best = kInf;
      P2 corner;
      for (const Hit& h : hits) {
        P2 q(h.p.x, h.p.y);
        double dd = (q - ref).len();
        if (dd < best) {
          best = dd;
          corner = q;
        }
      }
      if (best == kInf) {
        connector[i] = true;  // no meeting point: join with a straight segment
        continue;
      }
      endAt[i] = corner;
      startAt[k] = corner;
    }
    std::vector<bool> valid(n, true);
    bool anyInvalid = false;
    for (size_t i = 0; i < n; ++i) {
      bool ok = true;
      work[i].t = withEnds(work[i].s, startAt[i], endAt[i], work[i].origSweep, ok, tol);
      valid[i] = ok;
      if (!ok) anyInvalid = true;
    }
    if (!anyInvalid) {
      for (size_t i = 0; i < n; ++i) {
        out.push_back(work[i].t);
        sourceIndex.push_back(work[i].src);
        if (connector[i]) {
          size_t k = (i + 1) % n;
          // The connector runs between the trimmed ends, and its index of -1 tells the caller that
          // no input segment lies behind it.
          Seg2 c = Seg2::make(work[i].t.b, work[k].t.a, 0.0, 0.0);
          out.push_back(c);
          sourceIndex.push_back(-1);
        }
      }
      return true;
    }
    std::vector<OSeg> kept;
    for (size_t i = 0; i < n; ++i)
      if (valid[i]) kept.push_back(work[i]);
    // The survivors on both sides of a dropped segment are now neighbours and are joined directly
    // in the next round.
    work.swap(kept);
  }
  return false;
}

}  // namespace tarvel_db
