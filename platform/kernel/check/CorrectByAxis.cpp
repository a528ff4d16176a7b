/*
 * Moves the defining points of components onto nearby axis lines. AlignByAxis opens each component
 * for write and picks a routine by its class; that routine collects the plan points, asks Grid
 * where each one goes and writes the result back. One Grid serves the whole call, so an axis line
 * near many points is opened once. Only x and y are worked out here, so elevations are kept.
 */
#include "kernel/check/CorrectByAxis.h"

#include <cmath>
#include <cwctype>
#include <optional>
#include <unordered_map>
#include <vector>

#include "arx/db/AcDbLine.h"
#include "entities/AreaEnt.h"
#include "entities/DotEnt.h"
#include "entities/LineEnt.h"
#include "entities/OtherModuleEnts.h"
#include "kernel/vxpub/detail/PlanQuery.h"

namespace {

// Compares without regard to case. When the loop ends without a mismatch, at least one name is at
// its terminator, so the last test is true only if both are: "AB" and "ABC" differ.
bool sameName(const ACHAR* a, const ACHAR* b) {
  for (; *a && *b; ++a, ++b)
    if (std::towupper(*a) != std::towupper(*b)) return false;
  return *a == *b;
}

struct AxisLine {
  double x0, y0, x1, y1;
};

// The axis lines of one drawing, read once each during one alignment.
class Grid {
 public:
  explicit Grid(AcDbDatabase* db) : db_(db) {}

  // Where the plan point (x, y) moves, if it does.
  bool snap(double x, double y, double& outX, double& outY) {
    const double cap = CCorrectByAxis::kCaptureDist;
    AcDbExtents around(AcGePoint3d(x, y, 0), AcGePoint3d(x, y, 0));
    AcDbObjectIdArray near;
    db_->idsInExtents(tarvel_kernel::planBox(around, cap), near, AcDbLine::desc(), false);
    struct Hit {
      const AxisLine* line;
      double dist, fx, fy;
    };
    std::vector<Hit> hits;
    for (int i = 0; i < near.length(); ++i) {
      const AxisLine* l = axis(near[i]);
      if (l == nullptr) continue;
      double dx = l->x1 - l->x0, dy = l->y1 - l->y0;
      double len2 = dx * dx + dy * dy;
      // A line with no length in plan, such as a vertical one, has no direction and would divide
      // by zero below.
      if (len2 <= 0.0) continue;
      double t = ((x - l->x0) * dx + (y - l->y0) * dy) / len2;
      // Clamping keeps the foot on the segment. For a line from (0, 0) to (100, 0) and the point
      // (105, 0), t is 1.05 and becomes 1, so the foot is the end point at distance 5.
      t = std::max(0.0, std::min(1.0, t));
      double fx = l->x0 + t * dx, fy = l->y0 + t * dy;
      double d = std::hypot(x - fx, y - fy);
      if (d <= cap) hits.push_back({l, d, fx, fy});
    }
    if (hits.empty()) return false;
    size_t best = 0;
    for (size_t i = 1; i < hits.size(); ++i)
      if (hits[i].dist < hits[best].dist) best = i;
    outX = hits[best].fx;
    outY = hits[best].fy;
    // A crossing of the nearest line with another captured one.
    const AxisLine& a = *hits[best].line;
    double ax = a.x1 - a.x0, ay = a.y1 - a.y0;
    // Starts at the greatest distance allowed for a crossing. A crossing within it replaces the
    // nearest foot even when it is farther away: for (4, 3) between axes along x = 0 and y = 0 the
    // foot is (4, 0), but the point goes to (0, 0), 5 away.
    double bestCross = 2.0 * cap;
    for (size_t i = 0; i < hits.size(); ++i) {
      if (i == best) continue;
      const AxisLine& b = *hits[i].line;
      double bx = b.x1 - b.x0, by = b.y1 - b.y0;
      double den = ax * by - ay * bx;
      // Dividing by both lengths would leave the sine of the angle between the lines, so the limit
      // is on the angle and does not depend on how long they are.
      if (std::fabs(den) <= 1e-9 * std::hypot(ax, ay) * std::hypot(bx, by)) continue;  // parallel
      // Position of the crossing along line a. With a from (0, 0) to (100, 0) and b from (50, -10)
      // to (50, 10), den is 2000 and s is 0.5, which gives (50, 0). Since s is not clamped, lines
      // that would meet just beyond their ends also count.
      double s = ((b.x0 - a.x0) * by - (b.y0 - a.y0) * bx) / den;
      double cx = a.x0 + s * ax, cy = a.y0 + s * ay;
      double d = std::hypot(cx - x, cy - y);
      if (d <= bestCross) {
        bestCross = d;
        outX = cx;
        outY = cy;
      }
    }
    // A point already in its place reports no move, so a component that is aligned already is not
    // counted.
    return outX != x || outY != y;
  }

 private:
  // Lines that are not axes, or do not open, are remembered as empty entries and not opened again.
  // The pointers kept in the hits stay valid while the map grows, because unordered_map does not
  // move its elements.
  const AxisLine* axis(const AcDbObjectId& id) {
    auto it = lines_.find(id);
    if (it == lines_.end()) {
      std::optional<AxisLine> line;
      AcDbLine* ln = nullptr;
      if (acdbOpenObject(ln, id, AcDb::kForRead) == Acad::eOk) {
        if (sameName(ln->layer(), tarvel::entities::kAxisLayer))
          line = AxisLine{ln->startPoint().x, ln->startPoint().y, ln->endPoint().x, ln->endPoint().y};
        ln->close();
      }
      it = lines_.emplace(id, line).first;
    }
    return it->second ? &*it->second : nullptr;
  }

  AcDbDatabase* db_;
  std::unordered_map<AcDbObjectId, std::optional<AxisLine>> lines_;
};

// Snaps a run of vertices in order; a vertex that would come within 0.001
// of its neighbour (the one before as it now lies, the one after as it lies
// still) stays. True when one moved.
bool snapVertices(Grid& grid, std::vector<AcGePoint2d>& pts, bool closed) {
  const double kMinSeg = 1e-3;
  const size_t n = pts.size();
  bool any = false;
  for (size_t i = 0; i < n; ++i) {
    double x = 0, y = 0;
    if (!grid.snap(pts[i].x, pts[i].y, x, y)) continue;
    AcGePoint2d to(x, y);
    bool collapses = false;
    // Neighbours wrap around only on a closed run; an open one has none before its first vertex or
    // after its last. If two neighbouring vertices are drawn to the same crossing, the first moves
    // and the second stays.
    if (n > 1 && (i > 0 || closed)) collapses |= to.distanceTo(pts[(i + n - 1) % n]) < kMinSeg;
    if (n > 1 && (i + 1 < n || closed)) collapses |= to.distanceTo(pts[(i + 1) % n]) < kMinSeg;
    if (collapses) continue;
    pts[i] = to;
    any = true;
  }
  return any;
}

bool alignDot(Grid& grid, CKwAcDotEnt* ent) {
  AcGePoint3d p = ent->GetInsertPt();
  double x = 0, y = 0;
  if (!grid.snap(p.x, p.y, x, y)) return false;
  return ent->SetInsertPt(AcGePoint3d(x, y, p.z)) != 0;
}

// Works on a copy of the centre line and hands it back whole, once, after all vertices are
// settled.
bool alignLine(Grid& grid, CKwAcLineEnt* ent) {
  AcDbPolyline cent;
  if (!ent->GetPolyCent(cent)) return false;
  std::vector<AcGePoint2d> pts(cent.numVerts());
  for (unsigned int i = 0; i < cent.numVerts(); ++i) cent.getPointAt(i, pts[i]);
  if (!snapVertices(grid, pts, cent.isClosed())) return false;
  for (unsigned int i = 0; i < cent.numVerts(); ++i) cent.setPointAt(i, pts[i]);
  return ent->SetPolyCent(cent) != 0;
}

bool alignArea(Grid& grid, CKwAcAreaEnt* ent) {
  std::vector<AcGePoint2d> pts(ent->numVerts());
  for (unsigned int i = 0; i < ent->numVerts(); ++i) ent->getPointAt(i, pts[i]);
  std::vector<AcGePoint2d> before = pts;
  if (!snapVertices(grid, pts, ent->isClosed())) return false;
  bool changed = false;
  // Writes only the vertices that differ, and reports a change only if at least one write was
  // accepted.
  for (unsigned int i = 0; i < ent->numVerts(); ++i)
    if (pts[i] != before[i] && ent->setPointAt(i, pts[i]) == Acad::eOk) changed = true;
  return changed;
}

}  // namespace

int CCorrectByAxis::AlignByAxis(AcDbDatabase* db, const AcDbObjectIdArray& ids) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return 0;
  Grid grid(db);
  int moved = 0;
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId& id = ids[i];
    if (id.isNull() || !id.isValid() || id.isErased() || id.database() != db) continue;
    const AcRxClass* cls = id.objectClass();
    // The class is checked from the id, so entities of other kinds are never opened for write.
    if (cls == nullptr || !(cls->isDerivedFrom(CKwAcDotEnt::desc()) || cls->isDerivedFrom(CKwAcLineEnt::desc()) ||
                            cls->isDerivedFrom(CKwAcAreaEnt::desc())))
      continue;
    CKwAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) continue;
    bool done = false;
    if (auto* dot = CKwAcDotEnt::cast(ent))
      done = alignDot(grid, dot);
    else if (auto* line = CKwAcLineEnt::cast(ent))
      done = alignLine(grid, line);
    else if (auto* area = CKwAcAreaEnt::cast(ent))
      done = alignArea(grid, area);
    ent->close();
    if (done) ++moved;
  }
  return moved;
}
