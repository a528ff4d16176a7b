#pragma once
// Section outlines of components, made from their attributes in the project
// database.
//
// GetSectionPolyLine(comId, point, normal[, direction], sections) empties
// `sections` and answers how many section outlines the component has (0 or 1
// with the rules below). A section is drawn in the plane through `point`
// normal to `normal`: the section's own x axis runs along direction × normal
// and its y axis along `direction` (taken perpendicular to the normal), its
// origin at `point`; without a direction it is the normal's arbitrary-axis y
// direction, (0, 1, 0) for the normal (0, 0, 1). So the section's vertex
// (x, y) lands at point + x·X + y·Y, and bulges keep their sign seen from the
// normal.
//
// The outline, by the first rule the component's attributes meet:
// 1. "JM" (projecting components): the outline as written, vertices
//    "x,y" or "x,y,bulge" separated by ";", at least three. Each edge gets
//    the flag of the same index in "JMBian" (split at "|"; "1" against the
//    wall, "2" projecting); edges without a flag get an empty one.
// 2. "KS" (pits): "a*b" (also "a x b"), a rectangle a along x by b along y,
//    centred on the point.
// 3. A width ("Width", else "kd") and a thickness ("hd", else "sd", else
//    "gd"), both positive: the cross-section of a line component, the width
//    centred on the point along x, the thickness from 0 up along y.
// A component with none of these has no section; one whose attribute is
// malformed (not numbers, not positive, too few vertices) has none either and
// the error log names the component and the text. A zero normal, or a
// direction parallel to it, gives no section. Vertices go counter-clockwise
// or as written; nothing is reordered.
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeArrays.h"
#include "mfc/afx.h"

namespace CreateEntityPubFun {

class CSectioninfo {
 public:
  AcGePoint3dArray m_pts;    // the vertices, in world coordinates
  AcGeDoubleArray m_bulges;  // the bulge of the edge that starts at each vertex
  CStringArray m_edgeFlags;  // the flag of each edge, "" where there is none
  AcGeVector3d m_normal = AcGeVector3d::kZAxis;

  int GetCount() const { return m_pts.length(); }
  // The section as a closed polyline in its plane (normal and elevation set).
  void ToPolyline(AcDbPolyline& out) const;
};

typedef CArray<CSectioninfo> CSectioninfoArray;

int GetSectionPolyLine(int comId, const AcGePoint3d& point, const AcGeVector3d& normal, CSectioninfoArray& sections);
int GetSectionPolyLine(int comId, const AcGePoint3d& point, const AcGeVector3d& normal,
                       const AcGeVector3d& direction, CSectioninfoArray& sections);

}  // namespace CreateEntityPubFun
