#pragma once
// Geometry and extended-data operations of the project ARX library, as one
// stateless singleton (its members may also be called on the class).
//
// Contract:
// - MoveSimplePoly_Spec(poly, d, out): the closed outline moved by d, positive
//   outward and negative inward whatever its direction, mitred corners; 1, or
//   0 with `out` unchanged when the result collapses. It is the geometry
//   library's KwPoly::MoveSimplePoly_Spec.
// - MovePoly(poly, offsets, out): segment i moved by offsets[i] to the left
//   of its direction of travel (negative: to the right), an arc to the
//   concentric arc; one offset per segment (numSegs). Equal offsets give the
//   geometry library's mitred offset (CMovePoly::MovePolyClosed in mode 0 for
//   a closed polyline, MovePolyUnClosed for an open one), trimmed where it
//   would cross itself. Differing offsets: neighbours meet where their moved
//   carriers (lines, circles) cross, at the crossing nearest to where they
//   end, and are bridged by a straight step where they never meet (collinear
//   segments moved by different amounts); no segment is dropped. An open
//   polyline keeps the moved ends of its first and last segment. `out` is
//   open or closed as `poly`, at its elevation; 1, or 0 with `out` unchanged
//   for another number of offsets, a non-finite one, fewer than two vertices,
//   a segment of no length, or an arc moved through its centre.
// - AppendAppName(id, app, replace, index, text): writes the text as a string
//   item (1000) of application `app` in the object's extended data,
//   registering the application in the object's drawing when needed. With
//   `replace` non-zero the application's data becomes that one string; with
//   0 the string is added to what the application holds, before its item
//   `index` (counted from 0), or at the end for a negative index or one past
//   the end. The data of other applications stays. 1, or 0 when the object
//   cannot be opened for write or the name is empty (nothing changed).
// - GetSimpleInfo(id, app, text): the first string item of the application's
//   data; 1 with it, 0 (text unchanged) when there is none.
// - IsSelfIntersect(poly, tol): whether the outline crosses, touches or runs
//   back over itself: two segments that are not neighbours meet, or two
//   neighbours meet anywhere but at their shared vertex (a fold back counts).
//   Vertices repeated in a row are one vertex; an open polyline whose ends
//   meet is taken as closed. Arcs are exact. The id form answers false for an
//   id that does not open as a polyline.
// - ExplodeEllipse(id, pieces, count = 10): cuts an ellipse (or elliptic arc)
//   into `count` circular arcs through the ellipse's points at equal steps of
//   its parameter: each arc starts and ends on the ellipse and passes through
//   the ellipse's point halfway between, so neighbours join exactly and every
//   arc runs the ellipse's way. The arcs are appended after it to its block
//   with its layer and colour; their ids go to `pieces` (emptied first) in
//   order along the ellipse. 1, or 0 when the id is not an ellipse or the
//   block does not take them (nothing appended).
#include "arx/db/AcDbPolyline.h"
#include "mfc/afx.h"

class CKWGeoOpr {
 public:
  static CKWGeoOpr* Instance();

  static int MoveSimplePoly_Spec(const AcDbPolyline& poly, double dist, AcDbPolyline& out);
  static int MovePoly(const AcDbPolyline& poly, const AcGeDoubleArray& offsets, AcDbPolyline& out);

  static int AppendAppName(const AcDbObjectId& id, const CString& appName, int replace, int index,
                           const CString& text);
  static int GetSimpleInfo(const AcDbObjectId& id, const CString& appName, CString& text);

  static bool IsSelfIntersect(const AcDbPolyline& poly, double tol = 1e-6);
  static bool IsSelfIntersect(const AcDbObjectId& id, double tol = 1e-6);

  static int ExplodeEllipse(const AcDbObjectId& ellipseId, AcDbObjectIdArray& pieces, int count = 10);

 private:
  CKWGeoOpr() = default;
};
