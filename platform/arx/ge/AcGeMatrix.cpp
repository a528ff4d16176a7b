/*
 * Builds, combines, inverts and inspects homogeneous transforms, 3x3 for the plane and 4x4 for
 * space, along with per-axis scale factors. Points act as column vectors: the leading columns hold
 * the images of the axes, the last column holds the translation, and in a product the right factor
 * is applied first. The geometric builders start from identity, which supplies the bottom row, and
 * then fill in the axes and the translation. The static factories run the same builders on a
 * temporary and return its value. Products, inverses and determinants go through templates sized
 * by N.
 */
#include "arx/ge/AcGeMatrix.h"

#include <cmath>
#include <utility>

#include "arx/ge/AcGeLine.h"
#include "arx/ge/AcGePlane.h"

// constinit demands initialisation at compile time, so these constants are ready before any
// dynamic initialiser in another source file can use them.
constinit const AcGeMatrix2d AcGeMatrix2d::kIdentity;
constinit const AcGeMatrix3d AcGeMatrix3d::kIdentity;
constinit const AcGeScale3d AcGeScale3d::kIdentity;

namespace {
// Square-matrix arithmetic shared by the 3x3 and 4x4 forms.
template <int N>
void multiply(const double (&a)[N][N], const double (&b)[N][N], double (&out)[N][N]) {
  // The result is gathered in a local array because out may be the same matrix as a or b, as in
  // preMultBy and postMultBy. Writing straight to out would overwrite entries still to be read.
  double r[N][N];
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < N; ++j) {
      double s = 0.0;
      for (int k = 0; k < N; ++k) s += a[i][k] * b[k][j];
      r[i][j] = s;
    }
  }
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) out[i][j] = r[i][j];
}

template <int N>
double maxAbs(const double (&a)[N][N]) {
  double m = 0.0;
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) m = std::max(m, std::fabs(a[i][j]));
  return m;
}

// Gauss-Jordan with partial pivoting. A pivot below tol times the largest entry
// counts as singular.
template <int N>
bool invertInto(const double (&a)[N][N], double (&out)[N][N], double tol) {
  double m[N][N], inv[N][N];
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) {
      m[i][j] = a[i][j];
      inv[i][j] = (i == j) ? 1.0 : 0.0;
    }
  // The limit follows the largest entry of the whole matrix, translation included. With tol 1e-10
  // and a largest entry of 1000, a pivot must exceed 1e-7.
  const double limit = tol * std::max(maxAbs(a), 1e-300);
  for (int col = 0; col < N; ++col) {
    // Takes the largest remaining entry in the column as pivot, which avoids dividing by a zero on
    // the diagonal and keeps rounding errors small.
    int pivot = col;
    for (int r = col + 1; r < N; ++r)
      if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
    // Written as a negated comparison so that a NaN pivot is rejected as well.
    if (!(std::fabs(m[pivot][col]) > limit)) return false;
    if (pivot != col) {
      for (int j = 0; j < N; ++j) {
        // The same row swap goes to both halves; inv collects each row operation that turns m into
        // identity.
        std::swap(m[pivot][j], m[col][j]);
        std::swap(inv[pivot][j], inv[col][j]);
      }
    }
    // The pivot is copied first, because the loop overwrites m[col][col] with 1 on its way and
    // later columns still need the old value.
    const double p = m[col][col];
    for (int j = 0; j < N; ++j) {
      m[col][j] /= p;
      inv[col][j] /= p;
    }
    for (int r = 0; r < N; ++r) {
      if (r == col) continue;
      // Copied for the same reason: m[r][col] becomes zero inside the loop while the factor is
      // still in use.
      const double f = m[r][col];
      if (f == 0.0) continue;
      for (int j = 0; j < N; ++j) {
        m[r][j] -= f * m[col][j];
        inv[r][j] -= f * inv[col][j];
      }
    }
  }
  // out is written after the last pivot has passed, so a singular matrix leaves it unchanged, and
  // out may be the input itself.
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) out[i][j] = inv[i][j];
  return true;
}

template <int N>
double determinant(const double (&a)[N][N]) {
  // Works on a copy and reduces it to upper triangular form; the determinant is then the product
  // of the pivots.
  double m[N][N];
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) m[i][j] = a[i][j];
  double det = 1.0;
  for (int col = 0; col < N; ++col) {
    int pivot = col;
    for (int r = col + 1; r < N; ++r)
      if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
    // Just an exact zero ends the work here. There is no tolerance, so a matrix that counts as
    // singular for the inverse can still have a small non-zero determinant.
    if (m[pivot][col] == 0.0) return 0.0;
    if (pivot != col) {
      for (int j = 0; j < N; ++j) std::swap(m[pivot][j], m[col][j]);
      // Each row swap flips the sign. For rows (0,1) and (1,0) one swap gives pivots 1 and 1, and
      // the result is -1.
      det = -det;
    }
    det *= m[col][col];
    for (int r = col + 1; r < N; ++r) {
      const double f = m[r][col] / m[col][col];
      for (int j = col; j < N; ++j) m[r][j] -= f * m[col][j];
    }
  }
  return det;
}

template <int N>
void transposeIn(double (&a)[N][N]) {
  // j starts past the diagonal so that each pair is swapped once; a full loop would swap
  // everything back.
  for (int i = 0; i < N; ++i)
    for (int j = i + 1; j < N; ++j) std::swap(a[i][j], a[j][i]);
}

template <int N>
bool entriesEqual(const double (&a)[N][N], const double (&b)[N][N], double tol) {
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j)
      if (std::fabs(a[i][j] - b[i][j]) > tol) return false;
  return true;
}
}  // namespace

// ---------------------------------------------------------------- AcGeMatrix2d

AcGeMatrix2d AcGeMatrix2d::operator*(const AcGeMatrix2d& m) const {
  AcGeMatrix2d r;
  multiply<3>(entry, m.entry, r.entry);
  return r;
}

AcGeMatrix2d& AcGeMatrix2d::setToIdentity() { return *this = AcGeMatrix2d(); }

AcGeMatrix2d& AcGeMatrix2d::setToProduct(const AcGeMatrix2d& a, const AcGeMatrix2d& b) {
  // Either argument may be this matrix, since multiply finishes its sums before writing.
  multiply<3>(a.entry, b.entry, entry);
  return *this;
}

// The left factor takes effect after the transform already held here.
AcGeMatrix2d& AcGeMatrix2d::preMultBy(const AcGeMatrix2d& left) { return setToProduct(left, *this); }

// The right factor takes effect before the transform already held here.
AcGeMatrix2d& AcGeMatrix2d::postMultBy(const AcGeMatrix2d& right) { return setToProduct(*this, right); }

AcGeMatrix2d& AcGeMatrix2d::invert() { return *this = inverse(); }

AcGeMatrix2d AcGeMatrix2d::inverse() const {
  AcGeMatrix2d r;
  // A singular matrix yields identity with no signal to the caller. Code that must tell the cases
  // apart should call the overload returning bool.
  if (!inverse(r)) r.setToIdentity();
  return r;
}

bool AcGeMatrix2d::inverse(AcGeMatrix2d& result, double tol) const { return invertInto<3>(entry, result.entry, tol); }

bool AcGeMatrix2d::isSingular(const AcGeTol& tol) const {
  AcGeMatrix2d r;
  // Judged by whether the elimination finds usable pivots, with the vector tolerance as the
  // relative limit, and not by the determinant.
  return !invertInto<3>(entry, r.entry, tol.equalVector());
}

AcGeMatrix2d& AcGeMatrix2d::transposeIt() {
  transposeIn<3>(entry);
  return *this;
}

// The temporary is copied into the return value before it is destroyed, so the reference from
// transposeIt does not dangle.
AcGeMatrix2d AcGeMatrix2d::transpose() const { return AcGeMatrix2d(*this).transposeIt(); }

double AcGeMatrix2d::det() const { return determinant<3>(entry); }

bool AcGeMatrix2d::isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol) const {
  return entriesEqual<3>(entry, m.entry, tol.equalVector());
}

bool AcGeMatrix2d::isScaledOrtho(const AcGeTol& tol) const {
  // These are the matrix columns, the images of the x and y axes. The test asks for right angles
  // alone; the lengths may differ, as with factors 2 and 3.
  const AcGeVector2d e0(entry[0][0], entry[1][0]), e1(entry[0][1], entry[1][1]);
  return e0.isPerpendicularTo(e1, tol);
}

bool AcGeMatrix2d::isUniScaledOrtho(const AcGeTol& tol) const {
  const AcGeVector2d e0(entry[0][0], entry[1][0]), e1(entry[0][1], entry[1][1]);
  // The tolerance grows with the scale above 1, so a scaling by 1000 may have axis lengths
  // differing by 1000 times the vector tolerance.
  return isScaledOrtho(tol) && std::fabs(e0.length() - e1.length()) <= tol.equalVector() * std::max(1.0, e0.length());
}

double AcGeMatrix2d::scale() const {
  const AcGeVector2d e0(entry[0][0], entry[1][0]), e1(entry[0][1], entry[1][1]);
  // With unequal axes the larger factor is reported: 2 along x and 3 along y give 3.
  return std::max(e0.length(), e1.length());
}

AcGeMatrix2d& AcGeMatrix2d::setToTranslation(const AcGeVector2d& v) {
  setToIdentity();
  entry[0][2] = v.x;
  entry[1][2] = v.y;
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToRotation(double angle, const AcGePoint2d& center) {
  const double c = std::cos(angle), s = std::sin(angle);
  setToIdentity();
  entry[0][0] = c;
  entry[0][1] = -s;
  entry[1][0] = s;
  entry[1][1] = c;
  // The translation is the center minus its rotated image, which keeps the center fixed. A quarter
  // turn about (1,0) gives translation (1,-1), so (2,0) goes to (1,1).
  entry[0][2] = center.x - (c * center.x - s * center.y);
  entry[1][2] = center.y - (s * center.x + c * center.y);
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToScaling(double scale, const AcGePoint2d& center) {
  setToIdentity();
  entry[0][0] = entry[1][1] = scale;
  // Keeps the center in place: factor 3 about (2,0) gives translation -4, and 2 maps to 6 - 4 = 2.
  entry[0][2] = center.x - scale * center.x;
  entry[1][2] = center.y - scale * center.y;
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGePoint2d& point) {
  setToIdentity();
  entry[0][0] = entry[1][1] = -1.0;
  // Each point goes to twice the mirror point minus itself, which in the plane is a half turn.
  entry[0][2] = 2.0 * point.x;
  entry[1][2] = 2.0 * point.y;
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGeLine2d& line) {
  const AcGeVector2d d = line.direction();
  const AcGePoint2d b = line.pointOnLine();
  setToIdentity();
  // Without a direction there is no axis to reflect in, so the base point serves as the mirror.
  if (d.lengthSqrd() == 0.0) return setToMirroring(b);
  // p' = 2 foot(p) - p, foot(p) = b + d (d . (p - b)).
  entry[0][0] = 2.0 * d.x * d.x - 1.0;
  entry[0][1] = 2.0 * d.x * d.y;
  entry[1][0] = 2.0 * d.x * d.y;
  entry[1][1] = 2.0 * d.y * d.y - 1.0;
  // bd is the base point's coordinate along the unit direction; removing that part leaves the
  // line's offset from the origin, taken twice. For the line y = 1 the translation is (0,2), and
  // (3,0) goes to (3,2).
  const double bd = b.x * d.x + b.y * d.y;
  entry[0][2] = 2.0 * b.x - 2.0 * bd * d.x;
  entry[1][2] = 2.0 * b.y - 2.0 * bd * d.y;
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setCoordSystem(const AcGePoint2d& origin, const AcGeVector2d& e0, const AcGeVector2d& e1) {
  setToIdentity();
  // The axes become columns exactly as given, neither normalised nor checked for right angles, so
  // (1,0) maps to origin plus e0.
  entry[0][0] = e0.x;
  entry[1][0] = e0.y;
  entry[0][1] = e1.x;
  entry[1][1] = e1.y;
  entry[0][2] = origin.x;
  entry[1][2] = origin.y;
  return *this;
}

void AcGeMatrix2d::getCoordSystem(AcGePoint2d& origin, AcGeVector2d& e0, AcGeVector2d& e1) const {
  e0.set(entry[0][0], entry[1][0]);
  e1.set(entry[0][1], entry[1][1]);
  origin.set(entry[0][2], entry[1][2]);
}

AcGeMatrix2d& AcGeMatrix2d::setToAlignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromE0,
                                               const AcGeVector2d& fromE1, const AcGePoint2d& toOrigin,
                                               const AcGeVector2d& toE0, const AcGeVector2d& toE1) {
  AcGeMatrix2d from, to, fromInv;
  from.setCoordSystem(fromOrigin, fromE0, fromE1);
  to.setCoordSystem(toOrigin, toE0, toE1);
  // The source axes must span the plane. If they do not, the result is identity.
  if (!from.inverse(fromInv)) return setToIdentity();
  // The inverse takes a point to coordinates in the source system, and the target system places
  // those coordinates again. Swapping the factors would give a different transform.
  return setToProduct(to, fromInv);
}

AcGeMatrix2d AcGeMatrix2d::translation(const AcGeVector2d& v) { return AcGeMatrix2d().setToTranslation(v); }
AcGeMatrix2d AcGeMatrix2d::rotation(double angle, const AcGePoint2d& center) {
  return AcGeMatrix2d().setToRotation(angle, center);
}
AcGeMatrix2d AcGeMatrix2d::scaling(double scale, const AcGePoint2d& center) {
  return AcGeMatrix2d().setToScaling(scale, center);
}
AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGePoint2d& point) { return AcGeMatrix2d().setToMirroring(point); }
AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGeLine2d& line) { return AcGeMatrix2d().setToMirroring(line); }
AcGeMatrix2d AcGeMatrix2d::alignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromE0,
                                         const AcGeVector2d& fromE1, const AcGePoint2d& toOrigin,
                                         const AcGeVector2d& toE0, const AcGeVector2d& toE1) {
  return AcGeMatrix2d().setToAlignCoordSys(fromOrigin, fromE0, fromE1, toOrigin, toE0, toE1);
}

// ---------------------------------------------------------------- AcGeMatrix3d

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
  AcGeMatrix3d r;
  multiply<4>(entry, m.entry, r.entry);
  return r;
}

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() { return *this = AcGeMatrix3d(); }

AcGeMatrix3d& AcGeMatrix3d::setToProduct(const AcGeMatrix3d& a, const AcGeMatrix3d& b) {
  // The same aliasing rule holds as in 2D: a or b may be this matrix.
  multiply<4>(a.entry, b.entry, entry);
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) { return setToProduct(left, *this); }

AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) { return setToProduct(*this, right); }

// A singular matrix becomes identity here, since inverse() falls back to it.
AcGeMatrix3d& AcGeMatrix3d::invert() { return *this = inverse(); }

AcGeMatrix3d AcGeMatrix3d::inverse() const {
  AcGeMatrix3d r;
  if (!inverse(r)) r.setToIdentity();
  return r;
}

// On false, result keeps its earlier contents.
bool AcGeMatrix3d::inverse(AcGeMatrix3d& result, double tol) const { return invertInto<4>(entry, result.entry, tol); }

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const {
  AcGeMatrix3d r;
  // The inverse itself is thrown away; the scratch matrix just receives it.
  return !invertInto<4>(entry, r.entry, tol.equalVector());
}

AcGeMatrix3d& AcGeMatrix3d::transposeIt() {
  transposeIn<4>(entry);
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::transpose() const { return AcGeMatrix3d(*this).transposeIt(); }

double AcGeMatrix3d::det() const { return determinant<4>(entry); }

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
  return entriesEqual<4>(entry, m.entry, tol.equalVector());
}

bool AcGeMatrix3d::isScaledOrtho(const AcGeTol& tol) const {
  const AcGeVector3d e0(entry[0][0], entry[1][0], entry[2][0]);
  const AcGeVector3d e1(entry[0][1], entry[1][1], entry[2][1]);
  const AcGeVector3d e2(entry[0][2], entry[1][2], entry[2][2]);
  // Each pair needs its own test, because two right angles do not imply the third.
  return e0.isPerpendicularTo(e1, tol) && e1.isPerpendicularTo(e2, tol) && e0.isPerpendicularTo(e2, tol);
}

bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
  if (!isScaledOrtho(tol)) return false;
  const double l0 = AcGeVector3d(entry[0][0], entry[1][0], entry[2][0]).length();
  const double l1 = AcGeVector3d(entry[0][1], entry[1][1], entry[2][1]).length();
  const double l2 = AcGeVector3d(entry[0][2], entry[1][2], entry[2][2]).length();
  // The first axis sets the allowance, and the other two are compared with it.
  const double t = tol.equalVector() * std::max(1.0, l0);
  return std::fabs(l0 - l1) <= t && std::fabs(l0 - l2) <= t;
}

double AcGeMatrix3d::scale() const {
  const double l0 = AcGeVector3d(entry[0][0], entry[1][0], entry[2][0]).length();
  const double l1 = AcGeVector3d(entry[0][1], entry[1][1], entry[2][1]).length();
  const double l2 = AcGeVector3d(entry[0][2], entry[1][2], entry[2][2]).length();
  // Reports the largest axis length, so a non-uniform scaling is not averaged.
  return std::max(l0, std::max(l1, l2));
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
  setToIdentity();
  // Clearing to identity first is what separates this from setTranslation, which keeps the
  // existing axes.
  return setTranslation(v);
}

// Replaces the last column and leaves the rest alone, so the builders below can fill in the axes
// first and finish with this call.
AcGeMatrix3d& AcGeMatrix3d::setTranslation(const AcGeVector3d& v) {
  entry[0][3] = v.x;
  entry[1][3] = v.y;
  entry[2][3] = v.z;
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
  setToIdentity();
  const AcGeVector3d k = axis.normal();
  // A zero axis defines no rotation, and the matrix stays identity.
  if (k.lengthSqrd() == 0.0) return *this;
  const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  // Rodrigues' rotation formula for a unit axis k. For k = (0,0,1) the upper left block reduces to
  // c, -s, s, c, the same as the 2D rotation.
  entry[0][0] = t * k.x * k.x + c;
  entry[0][1] = t * k.x * k.y - s * k.z;
  entry[0][2] = t * k.x * k.z + s * k.y;
  entry[1][0] = t * k.x * k.y + s * k.z;
  entry[1][1] = t * k.y * k.y + c;
  entry[1][2] = t * k.y * k.z - s * k.x;
  entry[2][0] = t * k.x * k.z - s * k.y;
  entry[2][1] = t * k.y * k.z + s * k.x;
  entry[2][2] = t * k.z * k.z + c;
  // Rotates the center as a vector while the translation is still zero. The difference from the
  // center then becomes the translation that holds the center in place.
  const AcGeVector3d rc = AcGeVector3d().setToProduct(*this, center.asVector());
  return setTranslation(center.asVector() - rc);
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double scale, const AcGePoint3d& center) {
  setToIdentity();
  entry[0][0] = entry[1][1] = entry[2][2] = scale;
  // This is center minus scale times center, so the center maps to itself.
  return setTranslation(center.asVector() * (1.0 - scale));
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePlane& plane) {
  const AcGeVector3d n = plane.normal();
  // h is the plane's signed distance from the origin along its normal; the formula relies on that
  // normal being of unit length.
  const double h = n.dotProduct(plane.pointOnPlane().asVector());
  setToIdentity();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) entry[i][j] = (i == j ? 1.0 : 0.0) - 2.0 * n[i] * n[j];
  return setTranslation(n * (2.0 * h));
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& point) {
  setToIdentity();
  entry[0][0] = entry[1][1] = entry[2][2] = -1.0;
  // Reversing all three axes turns handedness around, unlike point mirroring in the plane.
  return setTranslation(point.asVector() * 2.0);
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGeLinearEnt3d& line) {
  const AcGeVector3d d = line.direction();
  const AcGePoint3d b = line.pointOnLine();
  // A line of zero length offers no axis, so its base point is the mirror instead.
  if (d.lengthSqrd() == 0.0) return setToMirroring(b);
  setToIdentity();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) entry[i][j] = 2.0 * d[i] * d[j] - (i == j ? 1.0 : 0.0);
  const AcGeVector3d bv = b.asVector();
  // Twice the base point's offset at right angles to the line. For a line through (1,0,0) along z
  // the translation is (2,0,0), and (3,0,7) goes to (-1,0,7).
  return setTranslation(bv * 2.0 - d * (2.0 * bv.dotProduct(d)));
}

AcGeMatrix3d& AcGeMatrix3d::setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                               const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                               const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                               const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
  AcGeMatrix3d from, to, fromInv;
  from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
  to.setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
  // Source axes lying in one plane cannot be inverted, and the result is then identity.
  if (!from.inverse(fromInv)) return setToIdentity();
  return setToProduct(to, fromInv);
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis) {
  setToIdentity();
  for (int i = 0; i < 3; ++i) {
    // Row i collects component i of each axis, so the axes end up as columns. Their lengths are
    // kept, and the bottom row stays 0, 0, 0, 1 from identity.
    entry[i][0] = xAxis[i];
    entry[i][1] = yAxis[i];
    entry[i][2] = zAxis[i];
    entry[i][3] = origin[i];
  }
  return *this;
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const {
  // Reads back what setCoordSystem stores; any scaling in the matrix shows up in the lengths of
  // the axes.
  for (unsigned int i = 0; i < 3; ++i) {
    xAxis[i] = entry[i][0];
    yAxis[i] = entry[i][1];
    zAxis[i] = entry[i][2];
    origin[i] = entry[i][3];
  }
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGeVector3d& normal) {
  // The plane passes through the world origin, so the result carries no offset, and the choice of
  // in-plane axes is left to AcGePlane.
  return setToPlaneToWorld(AcGePlane(AcGePoint3d::kOrigin, normal));
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGePlane& plane) {
  AcGePoint3d origin;
  AcGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  // Plane coordinates (a, b, 0) map to origin + a u + b v, and the third coordinate runs along the
  // normal.
  return setCoordSystem(origin, u, v, plane.normal());
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGeVector3d& normal) {
  return setToWorldToPlane(AcGePlane(AcGePoint3d::kOrigin, normal));
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGePlane& plane) {
  // Built as the inverse of the opposite transform, which keeps the two directions consistent with
  // the same in-plane axes.
  setToPlaneToWorld(plane);
  return invert();
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) { return AcGeMatrix3d().setToTranslation(v); }
AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
  return AcGeMatrix3d().setToRotation(angle, axis, center);
}
AcGeMatrix3d AcGeMatrix3d::scaling(double scale, const AcGePoint3d& center) {
  return AcGeMatrix3d().setToScaling(scale, center);
}
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& plane) { return AcGeMatrix3d().setToMirroring(plane); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& point) { return AcGeMatrix3d().setToMirroring(point); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGeLinearEnt3d& line) { return AcGeMatrix3d().setToMirroring(line); }
AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                         const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                         const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                         const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
  return AcGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin, toXAxis, toYAxis,
                                           toZAxis);
}
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) {
  return AcGeMatrix3d().setToWorldToPlane(normal);
}
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGePlane& plane) { return AcGeMatrix3d().setToWorldToPlane(plane); }
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) {
  return AcGeMatrix3d().setToPlaneToWorld(normal);
}
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGePlane& plane) { return AcGeMatrix3d().setToPlaneToWorld(plane); }

// ----------------------------------------------------------------- AcGeScale3d

AcGeScale3d AcGeScale3d::inverse() const {
  // A zero factor stays zero instead of dividing by it: (2, 4, 0) gives (0.5, 0.25, 0).
  // Multiplying back therefore does not restore 1 on that axis.
  auto inv = [](double s) { return s != 0.0 ? 1.0 / s : 0.0; };
  return {inv(sx), inv(sy), inv(sz)};
}

bool AcGeScale3d::isProportional(const AcGeTol& tol) const {
  // Both other factors are compared with sx by an absolute tolerance, so sy and sz may differ from
  // each other by up to twice that amount.
  return std::fabs(sx - sy) <= tol.equalVector() && std::fabs(sx - sz) <= tol.equalVector();
}

bool AcGeScale3d::isEqualTo(const AcGeScale3d& s, const AcGeTol& tol) const {
  return std::fabs(sx - s.sx) <= tol.equalVector() && std::fabs(sy - s.sy) <= tol.equalVector() &&
         std::fabs(sz - s.sz) <= tol.equalVector();
}

AcGeMatrix3d AcGeScale3d::getMatrix() const {
  // The factors replace the diagonal, so the matrix scales about the world origin.
  AcGeMatrix3d m;
  m.entry[0][0] = sx;
  m.entry[1][1] = sy;
  m.entry[2][2] = sz;
  return m;
}

AcGeScale3d& AcGeScale3d::extractScale(const AcGeMatrix3d& m) {
  // Uses the lengths of the columns, so rotation does not disturb the result but signs are lost:
  // an axis scaled by -2 gives 2.
  sx = AcGeVector3d(m.entry[0][0], m.entry[1][0], m.entry[2][0]).length();
  sy = AcGeVector3d(m.entry[0][1], m.entry[1][1], m.entry[2][1]).length();
  sz = AcGeVector3d(m.entry[0][2], m.entry[1][2], m.entry[2][2]).length();
  return *this;
}
