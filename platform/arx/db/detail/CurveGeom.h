#pragma once
// The exact curve geometry behind the database's curves (internal).
//
// Every curve entity describes itself as pieces: straight segments and
// circular or elliptical arcs in 3D, each with a linear map from its own
// parameter to the curve's parameter. Lengths, points at distances, closest
// points, extents and intersections are computed once here for all curves.
// Circular arcs use closed forms; an ellipse's length uses Gauss-Legendre
// quadrature and its intersections with conics are polished with Newton steps.
#include <cmath>
#include <vector>

namespace tarvel_db {

struct V3 {
  double x = 0, y = 0, z = 0;
  V3() = default;
  V3(double a, double b, double c) : x(a), y(b), z(c) {}
  V3 operator+(const V3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  V3 operator-(const V3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  V3 operator-() const { return {-x, -y, -z}; }
  V3 operator*(double s) const { return {x * s, y * s, z * s}; }
  V3 operator/(double s) const { return {x / s, y / s, z / s}; }
  double dot(const V3& o) const { return x * o.x + y * o.y + z * o.z; }
  V3 cross(const V3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  double len() const { return std::sqrt(x * x + y * y + z * z); }
  double len2() const { return x * x + y * y + z * z; }
  V3 unit() const {
    double l = len();
    return l > 0 ? *this / l : V3(0, 0, 0);
  }
};

struct P2 {
  double x = 0, y = 0;
  P2() = default;
  P2(double a, double b) : x(a), y(b) {}
  P2 operator+(const P2& o) const { return {x + o.x, y + o.y}; }
  P2 operator-(const P2& o) const { return {x - o.x, y - o.y}; }
  P2 operator*(double s) const { return {x * s, y * s}; }
  double dot(const P2& o) const { return x * o.x + y * o.y; }
  double cross(const P2& o) const { return x * o.y - y * o.x; }
  double len() const { return std::hypot(x, y); }
};

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// The angle normalised to [0, 2*pi).
double normAngle(double a);

// The object coordinate system of a normal (the arbitrary axis rule).
struct Ocs {
  V3 ex, ey, ez;
  explicit Ocs(const V3& normal);
  V3 toWorld(double x, double y, double z) const { return ex * x + ey * y + ez * z; }
  V3 toOcs(const V3& w) const { return {w.dot(ex), w.dot(ey), w.dot(ez)}; }
};

// One piece of a curve.
struct Piece {
  enum Kind { kLine, kConic } kind = kLine;
  // Line: a + s (b - a), s in [0, 1].
  V3 a, b;
  // Conic: c + ru cos t u + rv sin t v, t in [t0, t1], t1 >= t0; u, v unit and
  // normal to each other. A circular arc has ru == rv.
  V3 c, u, v;
  double ru = 0, rv = 0, t0 = 0, t1 = 0;
  // The curve's parameter at the piece's start and per unit of the piece's
  // own parameter (s for lines, t for conics).
  double param0 = 0, paramPerUnit = 1;
  // Extension for intersections and closest points (lines: infinite towards
  // that side; conics: the whole closed conic when either is set).
  bool extendStart = false, extendEnd = false;

  static Piece line(const V3& a, const V3& b, double param0, double param1);
  static Piece conic(const V3& c, const V3& u, const V3& v, double ru, double rv, double t0, double t1,
                     double param0, double paramPerUnit);

  bool isCircular() const { return kind == kConic && std::fabs(ru - rv) <= 1e-12 * std::max(1.0, ru); }
  V3 normal() const { return u.cross(v); }
  double uMin() const { return kind == kLine ? 0.0 : t0; }
  double uMax() const { return kind == kLine ? 1.0 : t1; }
  V3 point(double w) const;
  V3 deriv(double w) const;   // d point / d w
  V3 deriv2(double w) const;  // d2 point / d w2
  double length() const;
  // Length from the piece's start to w.
  double lengthTo(double w) const;
  // The piece parameter at a length from the start (clamped to the piece).
  double atLength(double len) const;
  double curveParam(double w) const { return param0 + (w - uMin()) * paramPerUnit; }
  double pieceParam(double curveParam) const { return uMin() + (curveParam - param0) / paramPerUnit; }
  double curveParamEnd() const { return curveParam(uMax()); }
  // The nearest point's piece parameter (on the piece, or on its extension
  // when `extend`), and its distance.
  double closest(const V3& p, bool extend, double* dist) const;
  // Extremes of the piece along the world axes.
  void bounds(V3& lo, V3& hi) const;
};

struct Hit {
  double wa, wb;  // piece parameters on the first and the second piece
  V3 p;
};

// Intersections of two pieces (their extensions as flagged), within tol.
// Collinear overlapping lines and coincident arcs give the ends of the overlap.
void intersect(const Piece& a, const Piece& b, double tol, std::vector<Hit>& out);

// 2D segment of a polyline in its object coordinates.
struct Seg2 {
  bool arc = false;
  P2 a, b;
  double bulge = 0;
  // Arc: centre, radius, start angle, signed sweep (positive counter-clockwise).
  P2 c;
  double r = 0, a0 = 0, sweep = 0;
  static Seg2 make(const P2& a, const P2& b, double bulge, double bulgeTol);
  double length() const;
  // Signed area between the chord and the arc (positive for a counter-clockwise arc).
  double segmentArea() const;
  P2 pointAt(double f) const;  // f in [0, 1]
};

// Offsets a chain of 2D segments to the right of travel by d, joining the
// pieces with mitred corners and keeping arcs as arcs. `closed` joins the last
// to the first. `sourceIndex` receives, per output segment, the index of the
// input segment it comes from (or -1 for a joining segment). False when the
// offset collapses.
bool offsetChain(const std::vector<Seg2>& segs, bool closed, double d, double tol, std::vector<Seg2>& out,
                 std::vector<int>& sourceIndex);

// Gauss-Legendre integral of |f'(t)| style integrands: the arc length of an
// ellipse with semi-axes ru, rv between t0 and t1.
double ellipseLength(double ru, double rv, double t0, double t1);

}  // namespace tarvel_db
