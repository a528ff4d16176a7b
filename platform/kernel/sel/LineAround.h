#pragma once
// The closed boundary around a point, made of candidate curves: the outline
// of the room the user clicks into.
//
// The candidates (lines, arcs, circles, polylines with arcs, ellipses followed
// by 64 chords; other entities, erased ones and ones that cannot be opened are
// left out) are cut where they cross or touch each other, within 1e-6
// drawing units; pieces that lead nowhere (dangling ends) are dropped; the
// loops of the planar arrangement that is left are traced, and the smallest
// one with the point inside is the boundary. A point outside every loop, or
// on a boundary, has none. Arcs stay exact arcs throughout.
//
// The cost grows with the candidates and their crossings: crossing pairs are
// found through an R-tree of the pieces' boxes, never by comparing every pair.
#include "arx/db/AcDbObjectId.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "mfc/afx.h"

namespace KwFun {
namespace ent {

// Asks for a point with `prompt` and finds the boundary around it among the
// candidates. RTNORM: `boundary` holds the boundary's pieces as new lines and
// arcs appended to the working drawing, in order around it counter-clockwise
// (they are temporaries: the caller erases them). RTERROR: no boundary around
// the point, `boundary` empty, nothing appended. Any other status of the
// point question (RTCAN, RTNONE) is answered as it is, `boundary` empty.
int GetLine_Around(const AcDbObjectIdArray& candidates, AcDbObjectIdArray& boundary, const CString& prompt);

// The boundary around a given point as one closed polyline (not in any
// database), counter-clockwise; false when there is none.
bool FindLoopAround(const AcDbObjectIdArray& candidates, const AcGePoint3d& pt, AcDbPolyline& loop);

}  // namespace ent
}  // namespace KwFun
