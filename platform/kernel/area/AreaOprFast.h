#pragma once
// CAreaOprFast: the logic kernel's region analysis.
//
// Stateless: every member is static (an object may be made for callers that
// work through one). Results are CGeArea pieces with exact arcs; nothing
// throws. A member that fails answers 0 and leaves its output as it was; on
// success it replaces the output (emptied first) and answers 1, also when the
// result holds no area.
//
// Closed areas from lines (AnalyseAreas, AnalyseAreas_Large over ids or
// borders). The borders (of the entities: CGeLineOpr::CreateBorder) are
// noded where they cross or touch, ends within 1e-6 taken as one point.
// - AnalyseAreas gives every smallest closed area they enclose: each face of
//   the arrangement, holding as holes the islands inside it (an island is an
//   area of its own too). Lines that close nothing add nothing.
// - AnalyseAreas_Large gives the union of those areas as maximal regions: one
//   area per connected part of what the lines enclose (no holes remain, since
//   the inside of a loop is enclosed).
// Union of areas (AnalyseAreas_Large over areas): the union of the input
// areas as maximal regions, holes of the inputs kept where no other input
// covers them. An input whose outline crosses itself counts as the areas its
// outline encloses. Inputs that come within 1e-6 of each other (a vertex of
// one near a vertex or edge of another) are taken to meet there, so areas
// whose shared edge differs only by rounding come out as one region.
// The last argument, fillHoles, drops the holes of every result area when
// non-zero (each area is then its outer loop); 0 keeps them.
// None of them compares every pair of inputs: noding and union run on GEOS,
// whose noder and cascaded union index the inputs spatially.
//
// SliceArea(area, point, dir, pieces): the area cut along the infinite line
// through point with direction dir (in the XY plane): the pieces on its left
// and then those on its right, each side's pieces in the order the union
// gives them. A line that misses the area gives the area itself. 0 for a zero
// direction or an empty area.
//
// SplitArea(area, cutters, result, flag), the cutters taken together as one
// area (their union):
// - flag 0: the cutters are cut out; the result is what is left of the area
//   (nothing when they cover it, the area itself when they miss it);
// - flag 1: the area is split and both sides are kept: first the pieces
//   inside the cutters, then the pieces outside them.
// Pieces nowhere thicker than 2·tol are dropped (tol 1e-3 unless given), so a
// cutter that only touches the area, or shares an edge with it, splits
// nothing. Polyline inputs are closed outlines (an open one is closed by the
// segment back to its first vertex); null cutters are passed over.
//
// GetAreaRelation(a, b, tol): how area a lies to area b, tolerances in
// drawing units (1.0 unless given):
//   kRelNone     0  a or b is not an area (empty, or an outline that encloses nothing)
//   kRelOverlap  1  their insides overlap, and neither lies within the other
//   kRelApart    2  their insides do not overlap (they may touch, or overlap
//                   by a sliver no thicker than 2·tol)
//   kRelInside   3  a lies within b (every point of a within tol of b); equal
//                   areas are kRelInside
//   kRelContains 4  b lies within a, and a does not lie within b
#include "arx/db/AcDbObjectId.h"
#include "arx/db/AcDbPolyline.h"
#include "geometry/GeArea.h"
#include "mfc/Containers.h"

class CAreaOprFast {
 public:
  enum AreaRelation { kRelNone = 0, kRelOverlap = 1, kRelApart = 2, kRelInside = 3, kRelContains = 4 };
  static constexpr double kSplitTol = 1e-3;

  static int AnalyseAreas(const AcDbObjectIdArray& ids, CArray<CGeArea>& areas, int fillHoles = 0);
  static int AnalyseAreas(const CArray<CGeBorder>& borders, CArray<CGeArea>& areas, int fillHoles = 0);
  static int AnalyseAreas_Large(const AcDbObjectIdArray& ids, CArray<CGeArea>& areas, int fillHoles = 0);
  static int AnalyseAreas_Large(const CArray<CGeBorder>& borders, CArray<CGeArea>& areas, int fillHoles = 0);
  static int AnalyseAreas_Large(const CArray<CGeArea>& inputs, CArray<CGeArea>& areas, int fillHoles = 0);

  static int SliceArea(const CGeArea& area, const AcGePoint3d& point, const AcGeVector3d& dir,
                       CArray<CGeArea>& pieces);

  static int SplitArea(const CGeArea& area, const CArray<CGeArea>& cutters, CArray<CGeArea>& result, int flag,
                       double tol = kSplitTol);
  static int SplitArea(const CGeArea& area, const CArray<AcDbPolyline*>& cutters, CArray<CGeArea>& result,
                       int flag, double tol = kSplitTol);
  static int SplitArea(const AcDbPolyline& area, const CArray<AcDbPolyline*>& cutters, CArray<CGeArea>& result,
                       int flag, double tol = kSplitTol);
  static int SplitArea(const AcDbPolyline& area, const CArray<CGeArea>& cutters, CArray<CGeArea>& result, int flag,
                       double tol = kSplitTol);

  static int GetAreaRelation(const CGeArea& a, const CGeArea& b, double tol = 1.0);
  static int GetAreaRelation(const AcDbPolyline& a, const AcDbPolyline& b, double tol = 1.0);
};
