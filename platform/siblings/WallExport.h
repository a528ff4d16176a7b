#pragma once
// The wall module's exports.
//
// Walls that meet at their ends are joined: at a point where wall ends meet
// (within kJoinTol), the ends are taken in counter-clockwise order of their
// directions away from the point, and each pair of neighbours has the side
// of the one that faces the other meet that neighbour's facing side at their
// intersection (a mitre); sides that run on one line (a wall going straight
// through) keep their square ends. A closed ring of walls thus has an outline
// without notches at its corners.
#include "arx/db/AcDbDatabase.h"

class WallExport {
 public:
  // Ends closer than this meet (millimetres).
  static constexpr double kJoinTol = 1.0;

  // The outer-wall outline of the floor (the working database): the outer
  // boundary of the union of its joined walls, as new closed polylines in the
  // model space that the caller erases when done. 1 with their ids appended
  // to `ids`; 0 when the drawing has no walls or their union fails (then
  // nothing was added).
  static int GetWQWBX(AcDbObjectIdArray& ids);

  // Joins every wall of the database (the working one when null) to its
  // neighbours, storing the joint points on the walls. The number of walls.
  static int JoinWalls(AcDbDatabase* db = nullptr);
};
