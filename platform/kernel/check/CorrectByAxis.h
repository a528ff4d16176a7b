#pragma once
// CCorrectByAxis: aligns new components with the axis grid.
//
// The grid is the non-erased lines (AcDbLine) on the axis layer "KW_轴网dim"
// of the drawing's model space. A defining point of a component that lies
// within the capture distance kCaptureDist of an axis line (of the segment,
// measured in plan) moves onto it, to the nearest point of the line; a point
// within the capture distance of two axis lines that cross moves to their
// crossing when that lies within twice the capture distance. Points farther
// away stay where they are, and so does every elevation: only x and y move.
//
// Defining points by shape: a point component (CKwAcDotEnt) its insertion
// point, and the whole component moves with it; a line component
// (CKwAcLineEnt) each vertex of its centre line; an area component
// (CKwAcAreaEnt) each vertex of its boundary (a ring or elliptic ring: its
// centre). Vertices are taken in order, and one that would come within 0.001
// of a neighbouring vertex stays, so no segment collapses.
//
// Null, stale and erased ids, entities of other classes (plain curves, other
// modules' entities) and entities that do not open for write are skipped.
// Without a grid nothing changes. The axis lines are found through the
// drawing's spatial index around each point, so the cost grows with the
// components, not with the drawing.
#include "arx/db/AcDbDatabase.h"

class CCorrectByAxis {
 public:
  // Distance within which a point takes an axis line (millimetres).
  static constexpr double kCaptureDist = 10.0;

  // Aligns the components of `ids` in `db` (the working database when null);
  // the number of components that moved.
  static int AlignByAxis(AcDbDatabase* db, const AcDbObjectIdArray& ids);
};
