#pragma once
// Values of parameter objects and property sets as one-line texts, for views
// that print them (the kernel's property view). Numbers as KwFormat::ToCStr
// writes them (at most 6 decimals, no trailing zeros).
//
// - Point "x,y,z"; Vector the same; Numbers "a, b, c" ("(empty)" for none);
//   Points "x,y,z; x,y,z" ("(empty)").
// - Poly "open" or "closed", the vertex count and the vertices "x,y", a vertex
//   followed by its bulge in brackets when it starts an arc:
//   "closed, 3 vertices: 0,0; 10,0 (b 0.5); 10,10"; "no vertices" when empty.
// - Matrix the three rows of its affine part: "[a b c d; e f g h; i j k l]".
// - Borders the count and each border "x,y -> x,y", an arc with its bulge:
//   "2 borders: 0,0 -> 10,0; 10,0 -> 10,10 (b 0.5)".
#include "arx/AcArray.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "geometry/GeBorder.h"
#include "mfc/afx.h"

namespace ParmText {
CString Number(double value);
CString Point(const AcGePoint3d& point);
CString Vector(const AcGeVector3d& vector);
CString Numbers(const AcArray<double>& values);
CString Points(const AcArray<AcGePoint3d>& points);
CString Poly(const AcDbPolyline& poly);
CString Matrix(const AcGeMatrix3d& matrix);
CString Borders(const CArray<CGeBorder>& borders);
}  // namespace ParmText
