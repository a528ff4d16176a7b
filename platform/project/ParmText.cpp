#include "project/ParmText.h"

#include "geometry/KwFormat.h"

namespace ParmText {

CString Number(double value) { return KwFormat::ToCStr(value); }

CString Point(const AcGePoint3d& point) { return Number(point.x) + L"," + Number(point.y) + L"," + Number(point.z); }

CString Vector(const AcGeVector3d& vector) {
  return Number(vector.x) + L"," + Number(vector.y) + L"," + Number(vector.z);
}

CString Numbers(const AcArray<double>& values) {
  if (values.isEmpty()) return L"(empty)";
  CString text;
  for (int i = 0; i < values.length(); ++i) text += (i ? L", " : L"") + Number(values[i]);
  return text;
}

CString Points(const AcArray<AcGePoint3d>& points) {
  if (points.isEmpty()) return L"(empty)";
  CString text;
  for (int i = 0; i < points.length(); ++i) text += (i ? L"; " : L"") + Point(points[i]);
  return text;
}

CString Poly(const AcDbPolyline& poly) {
  if (poly.numVerts() == 0) return L"no vertices";
  CString text;
  text.Format(L"%s, %u vertices:", poly.isClosed() ? L"closed" : L"open", poly.numVerts());
  for (unsigned int i = 0; i < poly.numVerts(); ++i) {
    AcGePoint2d pt;
    double bulge = 0.0;
    poly.getPointAt(i, pt);
    poly.getBulgeAt(i, bulge);
    text += (i ? L"; " : L" ") + Number(pt.x) + L"," + Number(pt.y);
    bool startsSegment = i + 1 < poly.numVerts() || poly.isClosed();
    if (startsSegment && bulge != 0.0) text += L" (b " + Number(bulge) + L")";
  }
  return text;
}

CString Matrix(const AcGeMatrix3d& matrix) {
  CString text = L"[";
  for (int r = 0; r < 3; ++r) {
    if (r) text += L"; ";
    for (int c = 0; c < 4; ++c) text += (c ? L" " : L"") + Number(matrix(r, c));
  }
  return text + L"]";
}

CString Borders(const CArray<CGeBorder>& borders) {
  CString text;
  int count = static_cast<int>(borders.GetSize());
  text.Format(L"%d %s", count, count == 1 ? L"border" : L"borders");
  for (int i = 0; i < borders.GetSize(); ++i) {
    const CGeBorder& b = borders[i];
    AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    text += (i ? L"; " : L": ") + Number(p.x) + L"," + Number(p.y) + L" -> " + Number(q.x) + L"," + Number(q.y);
    if (b.GetBulge() != 0.0) text += L" (b " + Number(b.GetBulge()) + L")";
  }
  return text;
}

}  // namespace ParmText
