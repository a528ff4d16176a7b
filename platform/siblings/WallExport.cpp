#include "siblings/WallExport.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "arx/planar/CellGrid.h"
#include "arx/planar/SetOps.h"
#include "entities/OtherModuleEnts.h"
#include "siblings/detail/DbUtil.h"

using tarvel::entities::Segment;

namespace {

tarvel_planar::Seg toSeg(const Segment& s) {
  return tarvel_planar::Seg(tarvel_planar::Pt(s.begin.x, s.begin.y), tarvel_planar::Pt(s.end.x, s.end.y), s.bulge);
}

// One wall end at a joint: its direction away from the joint and its two
// sides as seen looking that way.
struct End {
  size_t wall;
  bool atBegin;
  double angle;      // of the direction away from the joint
  Segment leftRel;   // the side on the left looking away from the joint
  Segment rightRel;  // the side on the right
  AcGePoint3d leftPt, rightPt;  // where those sides end at the joint (results)
  bool leftSet = false, rightSet = false;
};

// The end of a side segment at the joint.
AcGePoint3d sideEndAtJoint(const Segment& side, bool atBegin) { return atBegin ? side.begin : side.end; }

// Where two sides meet near the joint: the intersection of their carriers
// nearest to it; false when they run on one line or do not meet. Sides that
// run nearly on one line (two walls leaving the joint almost the same way, or
// walls of two thicknesses almost in line) meet far out, farther than both
// walls together reach: such a point makes no mitre but a spike many times
// the walls' length, so they count as not meeting and keep their square ends.
bool meet(const Segment& a, const Segment& b, const AcGePoint3d& joint, AcGePoint3d& out) {
  tarvel_planar::Pt pts[2];
  int n = tarvel_planar::intersectCarriers(toSeg(a), toSeg(b), pts);
  if (n == 0) return false;
  double best = 1e300;
  AcGePoint3d nearest;
  for (int i = 0; i < n; ++i) {
    double d = std::hypot(pts[i].x - joint.x, pts[i].y - joint.y);
    if (d < best) {
      best = d;
      nearest.set(pts[i].x, pts[i].y, joint.z);
    }
  }
  if (!(best <= a.length() + b.length())) return false;
  out = nearest;
  return true;
}

// Computes the joint points of every wall end and stores them on the walls
// (all open for write, or non-resident copies).
void joinAll(const std::vector<CKwAcWall*>& walls) {
  for (CKwAcWall* w : walls) w->ClearJoinedEnds();
  // Group wall ends by the point they lie at.
  struct Joint {
    AcGePoint3d pt;
    std::vector<End> ends;
  };
  std::vector<Joint> joints;
  // Joints by grid cell of the join tolerance, so grouping grows with the
  // number of ends.
  tarvel_planar::CellGrid<size_t> cells(WallExport::kJoinTol);
  auto findJoint = [&](const AcGePoint3d& at) -> size_t {
    if (const size_t* j = cells.find(at.x, at.y, [&](size_t j) { return joints[j].pt.distanceTo(at) <= WallExport::kJoinTol; }))
      return *j;
    joints.push_back({at, {}});
    cells.insert(at.x, at.y, joints.size() - 1);
    return joints.size() - 1;
  };
  for (size_t i = 0; i < walls.size(); ++i) {
    const Segment cent = walls[i]->GetCentSegment();
    const Segment left = walls[i]->GetLeftSegment();
    const Segment right = walls[i]->GetRightSegment();
    for (bool atBegin : {true, false}) {
      End e;
      e.wall = i;
      e.atBegin = atBegin;
      AcGeVector3d away = atBegin ? cent.directionAtBegin() : -cent.directionAtEnd();
      e.angle = std::atan2(away.y, away.x);
      // Looking away from the begin, the wall's left is on the left; from the end it is on the right.
      e.leftRel = atBegin ? left : right;
      e.rightRel = atBegin ? right : left;
      const AcGePoint3d at = atBegin ? cent.begin : cent.end;
      joints[findJoint(at)].ends.push_back(e);
    }
  }
  for (Joint& j : joints) {
    if (j.ends.size() < 2) continue;
    std::sort(j.ends.begin(), j.ends.end(), [](const End& a, const End& b) { return a.angle < b.angle; });
    const size_t n = j.ends.size();
    for (size_t k = 0; k < n; ++k) {
      End& a = j.ends[k];
      End& b = j.ends[(k + 1) % n];
      // Between a and the next end counter-clockwise lie a's left side and b's right side.
      AcGePoint3d p;
      if (meet(a.leftRel, b.rightRel, j.pt, p)) {
        a.leftPt = b.rightPt = p;
        a.leftSet = b.rightSet = true;
      }
    }
    for (const End& e : j.ends) {
      CKwAcWall* w = walls[e.wall];
      AcGePoint3d relLeft = e.leftSet ? e.leftPt : sideEndAtJoint(e.leftRel, e.atBegin);
      AcGePoint3d relRight = e.rightSet ? e.rightPt : sideEndAtJoint(e.rightRel, e.atBegin);
      // Back to the wall's own left and right.
      const AcGePoint3d wallLeft = e.atBegin ? relLeft : relRight;
      const AcGePoint3d wallRight = e.atBegin ? relRight : relLeft;
      w->SetJoinedEnds(e.atBegin, wallLeft, wallRight);
    }
  }
}

tarvel_planar::Ring ringOf(const AcDbPolyline& p) {
  tarvel_planar::Ring r;
  for (unsigned int i = 0; i < p.numVerts(); ++i) {
    AcGePoint2d pt;
    double b = 0.0;
    p.getPointAt(i, pt);
    p.getBulgeAt(i, b);
    r.emplace_back(pt.x, pt.y, b);
  }
  return r;
}

void wallIds(AcDbDatabase* db, AcDbObjectIdArray& ids) {
  ids.removeAll();
  if (db != nullptr) db->idsOfClass(CKwAcWall::desc(), true, ids);
}

}  // namespace

int WallExport::JoinWalls(AcDbDatabase* db) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectIdArray ids;
  wallIds(db, ids);
  std::vector<CKwAcWall*> walls;
  for (int i = 0; i < ids.length(); ++i) {
    CKwAcWall* w = nullptr;
    if (acdbOpenObject(w, ids[i], AcDb::kForWrite) == Acad::eOk) walls.push_back(w);
  }
  joinAll(walls);
  for (CKwAcWall* w : walls) w->close();
  return static_cast<int>(walls.size());
}

int WallExport::GetWQWBX(AcDbObjectIdArray& ids) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectIdArray wallList;
  wallIds(db, wallList);
  if (wallList.isEmpty()) return 0;
  // Joined on copies: asking for the outline changes no wall.
  std::vector<std::unique_ptr<CKwAcWall>> copies;
  for (int i = 0; i < wallList.length(); ++i) {
    CKwAcWall* w = nullptr;
    if (acdbOpenObject(w, wallList[i], AcDb::kForRead) != Acad::eOk) continue;
    std::unique_ptr<AcRxObject> c(w->clone());
    w->close();
    if (CKwAcWall* cw = CKwAcWall::cast(c.get())) {
      c.release();
      copies.emplace_back(cw);
    }
  }
  std::vector<CKwAcWall*> raw;
  for (auto& c : copies) raw.push_back(c.get());
  joinAll(raw);
  std::vector<tarvel_planar::Shape> parts;
  for (CKwAcWall* w : raw) {
    AcDbPolyline bound;
    if (!w->GetBound(bound)) continue;
    tarvel_planar::Shape s = tarvel_planar::shapeOf(ringOf(bound));
    if (!s.empty()) parts.push_back(s);
  }
  tarvel_planar::Shape all;
  if (parts.empty() || !tarvel_planar::uniteAll(parts, all) || all.empty()) return 0;
  const double z = raw.front()->GetBeginPoint().z;
  AcDbObjectIdArray made;
  for (const tarvel_planar::Polygon& poly : all) {
    auto* pl = new AcDbPolyline;
    for (size_t i = 0; i < poly.outer.size(); ++i)
      pl->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(poly.outer[i].x, poly.outer[i].y), poly.outer[i].bulge);
    pl->setClosed(true);
    pl->setElevation(z);
    AcDbObjectId id;
    if (!tarvel::siblings::appendToModelSpace(pl, id, db)) {
      delete pl;
      continue;
    }
    made.append(id);
  }
  if (made.isEmpty()) return 0;
  ids.append(made);
  return 1;
}
