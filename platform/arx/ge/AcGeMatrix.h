/*
 * Holds 2D and 3D affine matrices and a per-axis scale triple. A matrix starts as the identity and
 * is filled in place by the setTo members, which return a reference so calls can be chained; the
 * static factories of matching name return a new matrix by value instead. Points and vectors are
 * multiplied through the free operator*, which hands the work to their own setToProduct.
 * AcGeScale3d turns into a matrix with getMatrix and is read back from one with extractScale.
 */
#pragma once
// Affine transformations: 3x3 matrices for the plane and 4x4 for space, with
// points as columns (p' = M p). setToProduct(a, b) = a b; postMultBy(m) makes
// this * m, preMultBy(m) makes m * this. inverse() of a singular matrix is the
// identity (inverse(result, tol) reports singularity instead).
#include "arx/ge/AcGeVector.h"

// Forward declarations are enough here because the line types appear only as reference parameters.
// Code that builds or inspects a line must include its full definition.
class AcGeLine2d;
class AcGeLine3d;
class AcGeLinearEnt3d;

class AcGeMatrix2d {
 public:
  constexpr AcGeMatrix2d() : entry{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}} {}
  static const AcGeMatrix2d kIdentity;

  AcGeMatrix2d operator*(const AcGeMatrix2d& m) const;
  // The right-hand factor acts on a point first. If this moves by (10, 0) and m doubles about the
  // origin, *= sends (1, 0) to (2, 0) and then (12, 0); preMultBy(m) would move first and give
  // (22, 0).
  AcGeMatrix2d& operator*=(const AcGeMatrix2d& m) { return postMultBy(m); }
  // Equality passes the default tolerance AcGeContext::gTol, read at the time of the call, so near
  // matches may count as equal. Such a relation is not transitive, which rules it out as a key for
  // hashing or sorting.
  bool operator==(const AcGeMatrix2d& m) const { return isEqualTo(m); }
  bool operator!=(const AcGeMatrix2d& m) const { return !isEqualTo(m); }
  double operator()(unsigned int row, unsigned int col) const { return entry[row][col]; }
  // Returns a reference into entry, so m(0, 2) = 5.0 changes the matrix directly. Both indices
  // must lie in 0..2, as they go straight to the array.
  double& operator()(unsigned int row, unsigned int col) { return entry[row][col]; }

  AcGeMatrix2d& setToIdentity();
  AcGeMatrix2d& setToProduct(const AcGeMatrix2d& a, const AcGeMatrix2d& b);
  AcGeMatrix2d& preMultBy(const AcGeMatrix2d& left);
  AcGeMatrix2d& postMultBy(const AcGeMatrix2d& right);
  AcGeMatrix2d& invert();
  AcGeMatrix2d inverse() const;
  // A caller that has to tell a singular matrix from a genuine identity needs this form, since
  // inverse() gives the identity for both.
  bool inverse(AcGeMatrix2d& result, double tol = 1e-12) const;
  bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeMatrix2d& transposeIt();
  AcGeMatrix2d transpose() const;
  double det() const;
  bool isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
  // The larger length of the images of the two axes.
  double scale() const;
  // Reads the last column, which is where the origin lands, not a record of earlier moves. A
  // scaling by 2 that keeps (1, 0) fixed sends the origin to (-1, 0), so that is its translation.
  AcGeVector2d translation() const { return {entry[0][2], entry[1][2]}; }

  AcGeMatrix2d& setToTranslation(const AcGeVector2d& v);
  AcGeMatrix2d& setToRotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  AcGeMatrix2d& setToScaling(double scale, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  // In the plane, reflecting in a point is a half-turn with determinant +1, while reflecting in a
  // line has determinant -1 and reverses orientation.
  AcGeMatrix2d& setToMirroring(const AcGePoint2d& point);
  AcGeMatrix2d& setToMirroring(const AcGeLine2d& line);
  // The from axes must not be parallel, or no such map is defined. Taking origin (0, 0) with axes
  // (1, 0), (0, 1) to origin (5, 0) with axes (0, 1), (-1, 0) sends the point (1, 0) to (5, 1).
  AcGeMatrix2d& setToAlignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromE0,
                                   const AcGeVector2d& fromE1, const AcGePoint2d& toOrigin,
                                   const AcGeVector2d& toE0, const AcGeVector2d& toE1);
  AcGeMatrix2d& setCoordSystem(const AcGePoint2d& origin, const AcGeVector2d& e0, const AcGeVector2d& e1);
  void getCoordSystem(AcGePoint2d& origin, AcGeVector2d& e0, AcGeVector2d& e1) const;

  // Shares its name with the member that reads the last column; the argument picks the overload,
  // so translation(v) builds a matrix and m.translation() inspects one.
  static AcGeMatrix2d translation(const AcGeVector2d& v);
  static AcGeMatrix2d rotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  static AcGeMatrix2d scaling(double scale, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  static AcGeMatrix2d mirroring(const AcGePoint2d& point);
  static AcGeMatrix2d mirroring(const AcGeLine2d& line);
  static AcGeMatrix2d alignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromE0,
                                    const AcGeVector2d& fromE1, const AcGePoint2d& toOrigin,
                                    const AcGeVector2d& toE0, const AcGeVector2d& toE1);

  // Indexed [row][col] and stored row by row, so an interface that expects column order needs the
  // transpose. An affine matrix keeps (0, 0, 1) as its last row; direct writes to this public
  // array have to preserve that.
  double entry[3][3];
};

// The product is returned by value, so it does not depend on the temporary it is built in.
inline AcGePoint2d operator*(const AcGeMatrix2d& m, const AcGePoint2d& p) { return AcGePoint2d().setToProduct(m, p); }
inline AcGeVector2d operator*(const AcGeMatrix2d& m, const AcGeVector2d& v) {
  return AcGeVector2d().setToProduct(m, v);
}

class AcGeMatrix3d {
 public:
  constexpr AcGeMatrix3d()
      : entry{{1.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, 0.0}, {0.0, 0.0, 0.0, 1.0}} {}
  static const AcGeMatrix3d kIdentity;

  AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
  AcGeMatrix3d& operator*=(const AcGeMatrix3d& m) { return postMultBy(m); }
  bool operator==(const AcGeMatrix3d& m) const { return isEqualTo(m); }
  bool operator!=(const AcGeMatrix3d& m) const { return !isEqualTo(m); }
  double operator()(unsigned int row, unsigned int col) const { return entry[row][col]; }
  // Indices run over 0..3 here, with the translation in column 3 of rows 0..2.
  double& operator()(unsigned int row, unsigned int col) { return entry[row][col]; }

  AcGeMatrix3d& setToIdentity();
  AcGeMatrix3d& setToProduct(const AcGeMatrix3d& a, const AcGeMatrix3d& b);
  AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left);
  AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right);
  AcGeMatrix3d& invert();
  AcGeMatrix3d inverse() const;
  bool inverse(AcGeMatrix3d& result, double tol = 1e-12) const;
  bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeMatrix3d& transposeIt();
  AcGeMatrix3d transpose() const;
  double det() const;
  bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
  // True when the matrix turns right-handed frames into left-handed ones.
  bool isMirroring() const { return det() < 0.0; }
  // The largest length of the images of the three axes.
  double scale() const;
  // Leaves out entry[3][3] and does not divide by it, so the result is the translation only while
  // the last row is (0, 0, 0, 1).
  AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }

  AcGeMatrix3d& setToTranslation(const AcGeVector3d& v);
  AcGeMatrix3d& setTranslation(const AcGeVector3d& v);
  // Turns by `angle` counter-clockwise about `axis` through `center`.
  AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis,
                              const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToScaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToMirroring(const AcGePlane& plane);
  // In space a point reflection negates three axes and has determinant -1, so isMirroring()
  // reports it.
  AcGeMatrix3d& setToMirroring(const AcGePoint3d& point);
  // Reflecting in a line in space is a half-turn about it: two axes are negated, the determinant
  // is +1 and isMirroring() is false despite the name.
  AcGeMatrix3d& setToMirroring(const AcGeLinearEnt3d& line);
  // Maps the frame (fromOrigin; fromX, fromY, fromZ) onto (toOrigin; toX, toY, toZ).
  AcGeMatrix3d& setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                   const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                   const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                   const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);
  // The matrix whose columns are the axes and the origin.
  AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                               const AcGeVector3d& zAxis);
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis, AcGeVector3d& zAxis) const;
  // World to the plane's coordinates (the plane's origin and axes become the world's).
  AcGeMatrix3d& setToWorldToPlane(const AcGeVector3d& normal);
  // For a plane with origin (0, 0, 5) and the world's axis directions, the world point (1, 2, 7)
  // becomes (1, 2, 2): the third coordinate is the signed height above the plane.
  AcGeMatrix3d& setToWorldToPlane(const AcGePlane& plane);
  AcGeMatrix3d& setToPlaneToWorld(const AcGeVector3d& normal);
  // The opposite direction to setToWorldToPlane for the same plane: in that example (1, 2, 2) goes
  // back to (1, 2, 7).
  AcGeMatrix3d& setToPlaneToWorld(const AcGePlane& plane);

  static AcGeMatrix3d translation(const AcGeVector3d& v);
  static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d scaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d mirroring(const AcGePlane& plane);
  static AcGeMatrix3d mirroring(const AcGePoint3d& point);
  static AcGeMatrix3d mirroring(const AcGeLinearEnt3d& line);
  static AcGeMatrix3d alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                    const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                    const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                    const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);
  static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);
  static AcGeMatrix3d worldToPlane(const AcGePlane& plane);
  static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
  static AcGeMatrix3d planeToWorld(const AcGePlane& plane);

  double entry[4][4];
};

inline AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p) { return AcGePoint3d().setToProduct(m, p); }
inline AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  return AcGeVector3d().setToProduct(m, v);
}

// Scale factors along the three axes.
class AcGeScale3d {
 public:
  constexpr AcGeScale3d() = default;
  // Explicit, so a bare number is not silently taken as a uniform scale where an AcGeScale3d is
  // expected.
  constexpr explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
  constexpr AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}
  static const AcGeScale3d kIdentity;

  AcGeScale3d operator*(const AcGeScale3d& s) const { return {sx * s.sx, sy * s.sy, sz * s.sz}; }
  AcGeScale3d operator*(double f) const { return {sx * f, sy * f, sz * f}; }
  // The product is complete before the assignment, so s may be this same object: (2, 3, 4) becomes
  // (4, 9, 16).
  AcGeScale3d& operator*=(const AcGeScale3d& s) { return *this = *this * s; }
  bool operator==(const AcGeScale3d& s) const { return isEqualTo(s); }
  bool operator!=(const AcGeScale3d& s) const { return !isEqualTo(s); }
  // Index 0 gives sx and 1 gives sy; any other value falls through to sz, with no range check.
  double operator[](unsigned int i) const { return i == 0 ? sx : (i == 1 ? sy : sz); }
  double& operator[](unsigned int i) { return i == 0 ? sx : (i == 1 ? sy : sz); }
  AcGeScale3d& set(double x, double y, double z) { sx = x; sy = y; sz = z; return *this; }
  // Either argument may be this object, because a * b is a separate value before it is assigned.
  AcGeScale3d& setToProduct(const AcGeScale3d& a, const AcGeScale3d& b) { return *this = a * b; }
  AcGeScale3d inverse() const;
  bool isProportional(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeScale3d& s, const AcGeTol& tol = AcGeContext::gTol) const;
  // The diagonal scaling matrix.
  AcGeMatrix3d getMatrix() const;
  // The lengths of the matrix's three column vectors.
  AcGeScale3d& extractScale(const AcGeMatrix3d& m);

  // Factors may be negative when set directly, but extractScale yields lengths and loses the sign:
  // a matrix with diagonal (-1, 1, 1) gives (1, 1, 1). Check isMirroring() on the matrix when
  // handedness matters.
  double sx = 1.0;
  double sy = 1.0;
  double sz = 1.0;
};
