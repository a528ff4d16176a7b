#pragma once
// CCmdLogic: the logic kernel's editing commands on entities.
//
// Break(id, points, pieces) breaks a line component (its centre line) or a
// polyline at the points that lie on it (within 1e-3 drawing units: the break
// is made at the nearest point of the path); points off it, repeated points
// and, on an open path, points at its two ends are passed over. Each piece is a copy of the entity (component,
// widths, layer and every other field) on its part of the path, exact arcs
// kept; node elevations that the entity holds follow the path: a piece's node
// takes the value at its place, interpolated by length between the original
// nodes. A closed path is opened at its points: k points give k pieces, the
// piece that runs through vertex 0 in one part.
//
// The pieces are appended to the block that owns the entity and closed; their
// ids replace the contents of `pieces`. The entity itself stays as it was: the
// caller erases it when it wants the pieces instead. The answer is 1 when the
// entity was broken into two or more pieces; 0 when nothing was broken (no
// usable point, a closed path with a single point, an entity of another kind,
// one that does not open, or a piece the drawing refused: then no piece is
// left in the drawing and `pieces` is emptied).
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGe.h"

class CCmdLogic {
 public:
  static CCmdLogic* Instance();
  static int Break(const AcDbObjectId& id, const AcGePoint3dArray& points, AcDbObjectIdArray& pieces);

 private:
  CCmdLogic() = default;
};
