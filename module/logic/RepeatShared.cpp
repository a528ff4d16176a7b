/*
 * Works out elevation ranges and plan boxes, so that pairs of components can be ruled out by cheap
 * comparisons. NearOnes narrows a candidate list through the database's extents index.
 * BordersExtents and OutlineExtents build boxes at height 0, which ExtentsMeet and ExtentsHold
 * compare by x and y alone; LineEntBGRange supplies the heights separately. No state is kept
 * between calls, and a box is meaningful only when the call that built it answered true.
 */
#include "logic/RepeatShared.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "arx/db/AcDbDatabase.h"

#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwPrintf.h"
#include "entities/KwEntities.h"
#include "geometry/AreaOpr.h"
#include "kernel/bg/LineEntBG.h"
#include "kernel/op/GjOp.h"
#include "operations/TarvelEntBG.h"

namespace tarvel_logic {

namespace {

void addPoint(AcDbExtents& ext, double x, double y, bool& any) {
  ext.addPoint(AcGePoint3d(x, y, 0.0));
  any = true;
}

}  // namespace

AcDbObjectIdArray NearOnes(const AcDbObjectId& id, const AcDbObjectIdArray& candidates, double reach) {
  AcDbDatabase* db = KwFun::ent::GetDbFromId(id);
  AcDbExtents ext;
  if (!db || !db->indexedExtents(id, ext)) return candidates;
  const double anyHeight = std::numeric_limits<double>::max();
  // The box is stretched over the whole double range in z, so an entity at another height still
  // counts as near.
  ext.set(AcGePoint3d(ext.minPoint().x, ext.minPoint().y, -anyHeight),
          AcGePoint3d(ext.maxPoint().x, ext.maxPoint().y, anyHeight));
  AcDbObjectIdArray found;
  db->idsInExtents(ext, found, nullptr, true, reach);
  std::unordered_set<AcDbObjectId> near(found.begin(), found.end());
  AcDbObjectIdArray result;
  // Looping over the candidates rather than over `found` keeps their order, and an id listed twice
  // stays listed twice.
  for (int i = 0; i < candidates.length(); ++i)
    if (near.count(candidates[i])) result.append(candidates[i]);
  return result;
}

int LineEntBGRange(CGjOp* op, const AcDbObjectId& id, double& lowestBottom, double& highestTop,
                   const wchar_t* sourceFile) {
  try {
    // These kinds are handled before `op` is looked at, so `op` may be null for them.
    if (KwFun::ent::IsKindOf(id, CKwAcStepEx::desc()) || KwFun::ent::IsKindOf(id, CKwAcPDEx::desc())) {
      double value = 0.0;
      if (!GetDotEntBG(id, value)) return 0;
      lowestBottom = value;
      highestTop = value;
      return 1;
    }
    if (!op || !op->IsKindOf(RUNTIME_CLASS(CLineTypeOpBase))) return 0;
    CLineEntBG data;
    if (!data.GetDataFrom(id)) return 0;
    AcArray<double> bottoms, tops;
    data.GetDiBG(bottoms);
    data.GetDingBG(tops);
    // The results are gathered in locals, so that an exception while reading the lists leaves the
    // caller's values unchanged.
    double lo = 0.0, hi = 0.0;
    if (!bottoms.isEmpty()) lo = *std::min_element(bottoms.begin(), bottoms.end());
    if (!tops.isEmpty()) hi = *std::max_element(tops.begin(), tops.end());
    lowestBottom = lo;
    highestTop = hi;
    return 1;
  } catch (...) {
    KwAcutPrintfErrMsg(L"\n FILE:%s 24/11/2008 13:25", sourceFile);
    return 0;
  }
}

bool BordersExtents(const CArray<CGeBorder>& borders, AcDbExtents& ext) {
  ext = AcDbExtents();
  bool any = false;
  for (int i = 0; i < borders.GetSize(); ++i) {
    const CGeBorder& b = borders[i];
    const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    addPoint(ext, p.x, p.y, any);
    addPoint(ext, q.x, q.y, any);
    if (!b.IsArc()) continue;
    // The arc's extreme points on the axes that it passes.
    const AcGePoint3d c = b.GetCenter();
    const double r = b.GetRadius();
    // A bulge is the tangent of a quarter of the arc's angle, positive for counterclockwise: bulge
    // 1 gives 4 * atan(1) = pi, a half circle.
    const double sweep = 4.0 * std::atan(b.GetBulge());
    const double start = std::atan2(p.y - c.y, p.x - c.x);
    for (int k = 0; k < 4; ++k) {
      const double at = k * M_PI / 2.0;
      // The angle from the arc's start to this axis, measured in the arc's own direction. fmod
      // keeps the sign of its argument, hence the lift by a full turn below. With start 0 and
      // sweep pi, the axis at pi/2 is passed and added, while the one at 3pi/2 is not.
      double turn = sweep >= 0.0 ? at - start : start - at;
      turn = std::fmod(turn, 2.0 * M_PI);
      if (turn < 0.0) turn += 2.0 * M_PI;
      if (turn <= std::fabs(sweep)) addPoint(ext, c.x + r * std::cos(at), c.y + r * std::sin(at), any);
    }
  }
  return any;
}

bool OutlineExtents(const AcDbPolyline& outline, AcDbExtents& ext) {
  CArray<CGeBorder> borders;
  AreaOpr::GetBorderFrom(outline, borders);
  // Without borders the box is taken from the vertices alone; an outline with no vertices answers
  // false.
  if (borders.IsEmpty()) {
    ext = AcDbExtents();
    bool any = false;
    for (unsigned int i = 0; i < outline.numVerts(); ++i) {
      AcGePoint3d p;
      outline.getPointAt(i, p);
      addPoint(ext, p.x, p.y, any);
    }
    return any;
  }
  return BordersExtents(borders, ext);
}

bool ExtentsMeet(const AcDbExtents& a, const AcDbExtents& b, double tol) {
  const AcGePoint3d amin = a.minPoint(), amax = a.maxPoint(), bmin = b.minPoint(), bmax = b.maxPoint();
  // Boxes that just touch count as meeting. With a ending at x = 10, b starting at 10.4 and tol
  // 0.5, the x test holds because 10.4 <= 10.5.
  return amin.x - tol <= bmax.x && bmin.x <= amax.x + tol && amin.y - tol <= bmax.y && bmin.y <= amax.y + tol;
}

bool ExtentsHold(const AcDbExtents& outer, const AcDbExtents& inner, double tol) {
  const AcGePoint3d omin = outer.minPoint(), omax = outer.maxPoint(), imin = inner.minPoint(), imax = inner.maxPoint();
  return imin.x >= omin.x - tol && imax.x <= omax.x + tol && imin.y >= omin.y - tol && imax.y <= omax.y + tol;
}

}  // namespace tarvel_logic
