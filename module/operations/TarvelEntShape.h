#pragma once
// Small geometric predicates on component entities that several callers share:
// an area covering a component's outline, the apron's automatic-generation
// flag, and the breaking of a line component at the ends of its arcs.
//
// Each function opens what it needs itself and closes it before it returns;
// nothing is reported.
#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "geometry/GeArea.h"

// 1 when `area` holds `pt` (inside or on its boundary, within 1.0) and covers
// the region of `outline` (within 1.0); else 0, also for an outline that
// encloses no region.
int IsAreaCoverPoly(const AcDbPolyline& outline, const AcGePoint3d& pt, const CGeArea& area);

// The apron's automatic-generation flag; 0 when the id is not an apron or it
// cannot be opened.
int IsSSAutoBuild(const AcDbObjectId& id);

// Breaks a line component at the begin and end points of its arc segments
// (points within 1.0 of each other count once) with CCmdLogic::Break, which
// leaves the entity itself as it was and fills `pieces` with the new pieces.
// Free-outline steps and ramps whose outline must stay whole (IsCanDraw) are
// never broken. The break's answer: 1 when broken into two or more pieces; 0
// when nothing was broken or the entity cannot be opened.
int BreakAtArcPoints(const AcDbObjectId& id, AcArray<AcDbObjectId>& pieces);
