/*
 * Tests new entities one at a time against existing ones nearby and records each repeat as a pair.
 * The two public forms differ only in where candidates come from: byType asks the drawing for
 * entities of one operation, byList searches a given list. Both then drop the new ids and hand the
 * rest to checkOne, which compares plan shapes and, if asked, elevations. The result lists are
 * emptied at the start of each check, so they describe the latest call only.
 */
#include "kernel/check/CheckRepeat.h"

#include <unordered_set>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbOrderedQueries.h"
#include "base/arxbase/KwFunEnt.h"
#include "entities/LineEnt.h"
#include "kernel/check/ElevationRange.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"
#include "kernel/vxpub/detail/OpEntities.h"
#include "kernel/vxpub/detail/Outline.h"
#include "kernel/vxpub/detail/PlanQuery.h"

using tarvel_kernel::Outline;

namespace {

// What the rules compare of one entity.
struct Occupied {
  Outline outline;
  Outline centre;  // kPath for line components
};

// Prefers the boundary given by the operation. With no operation, no boundary, fewer than two
// points or an empty area, it falls back to the entity's own outline.
Outline kindOutline(CGjOp* op, const AcDbObjectId& id) {
  if (op != nullptr) {
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    if (op->GetBoundary(id, pts, bulges) && pts.length() >= 2) {
      AcDbPolyline pl;
      for (int i = 0; i < pts.length(); ++i)
        pl.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(pts[i].x, pts[i].y),
                       i < bulges.length() ? bulges[i] : 0.0);
      // The boundary points do not say whether they close, and an area needs a closed ring. Two
      // points can be enough, since bulges can make both segments arcs.
      pl.setClosed(true);
      Outline o = tarvel_kernel::areaOf(pl);
      if (!o.empty()) return o;
    }
  }
  return tarvel_kernel::outlineOf(id);
}

// The result stays empty when the entity does not open as a line component or has fewer than two
// centre vertices. checkOne reads an empty centre as a sign to compare outlines instead.
Outline centreLine(const AcDbObjectId& id) {
  Outline o;
  CKwAcLineEnt* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return o;
  AcDbPolyline cent;
  bool ok = ent->GetPolyCent(cent) && cent.numVerts() >= 2;
  ent->close();
  if (!ok) return o;
  o.path = tarvel_kernel::planVertices(cent);
  // A path has no closed flag here, so the closing segment is made explicit: a square with 4
  // vertices becomes 5 path points.
  if (cent.isClosed()) o.path.push_back(o.path.front());
  // A bulge belongs to the segment that leaves its vertex, and none leaves the last one. On a
  // closed line the repeated point would otherwise carry the bulge of vertex 0.
  o.path.back().bulge = 0.0;
  o.kind = Outline::kPath;
  return o;
}

Occupied occupiedBy(CGjOp* op, const AcDbObjectId& id, bool wantCentre) {
  Occupied occ;
  occ.outline = kindOutline(op, id);
  if (wantCentre) occ.centre = centreLine(id);
  return occ;
}

bool live(const AcDbObjectId& id) { return !id.isNull() && id.isValid() && !id.isErased(); }

}  // namespace

void CCheckRepeat::reset() {
  m_repeats.removeAll();
  m_repeated.removeAll();
}

// Both lists grow together, so index i in one belongs to index i in the other. The pair is
// recorded before erasing, so the lists also name new entities that are now erased.
void CCheckRepeat::found(const AcDbObjectId& n, const AcDbObjectId& e, int eraseStyle) {
  m_repeats.append(n);
  m_repeated.append(e);
  if (eraseStyle == 1) KwFun::ent::Erase(n, true);
}

bool CCheckRepeat::checkOne(CGjOp* op, const AcDbObjectId& n, const AcDbObjectIdArray& near, Rule rule, int checkBG,
                            int eraseStyle) {
  if (near.isEmpty()) return false;
  Occupied mine = occupiedBy(op, n, rule == Rule::kCentreLine);
  if (mine.outline.empty() && mine.centre.empty()) return false;
  for (int i = 0; i < near.length(); ++i) {
    const AcDbObjectId& e = near[i];
    // The other centre line is read only when N has one, because the centre-line rule needs both.
    // If either is missing, the pair is compared by outline.
    Occupied theirs = occupiedBy(op, e, rule == Rule::kCentreLine && !mine.centre.empty());
    bool same = false;
    if (rule == Rule::kCentreLine && !mine.centre.empty() && !theirs.centre.empty()) {
      same = tarvel_kernel::within(mine.centre, theirs.centre, kRepeatTol);
    } else {
      same = tarvel_kernel::within(mine.outline, theirs.outline, kRepeatTol);
      // Containment one way accepts a smaller N inside E. The second test, with the roles swapped,
      // leaves only pairs that cover the same area.
      if (same && rule == Rule::kSameOutline) same = tarvel_kernel::within(theirs.outline, mine.outline, kRepeatTol);
    }
    // Elevations are read last, and only for pairs that already match in plan.
    if (same && checkBG) same = tarvel_kernel::sameElevationRange(n, e);
    if (same) {
      found(n, e, eraseStyle);
      // The first match ends the search, so a new entity is counted once however many it repeats.
      // The order of the candidates therefore decides which one is reported.
      return true;
    }
  }
  return false;
}

int CCheckRepeat::byType(int opType, const AcDbObjectIdArray& newIds, Rule rule, int checkBG, int eraseStyle) {
  reset();
  CGjOp* op = nullptr;
  // An unregistered operation type gives 0 with both lists empty, the same answer as a check that
  // finds no repeat.
  if (!CRegistOpSingle::GetMe(opType, op) || op == nullptr) return 0;
  tarvel_kernel::OpSelection sel = tarvel_kernel::selectionOf(op);
  // The search around N can also return N itself. Leaving out all new ids keeps an entity from
  // matching itself, and keeps two new copies from erasing each other.
  std::unordered_set<AcDbObjectId> isNew(newIds.asArrayPtr(), newIds.asArrayPtr() + newIds.length());
  for (int i = 0; i < newIds.length(); ++i) {
    const AcDbObjectId& n = newIds[i];
    if (!live(n) || !tarvel_kernel::takes(sel, op, n)) continue;
    AcDbDatabase* db = n.database();
    AcDbExtents box;
    if (!db->indexedExtents(n, box)) continue;
    AcDbObjectIdArray near, others;
    // The box is widened by the tolerance so that an existing entity whose edge stops just short
    // of N's box is still a candidate.
    tarvel_kernel::entitiesOfOpNear(db, sel, op, tarvel_kernel::planBox(box, kRepeatTol), 0.0, near);
    for (int k = 0; k < near.length(); ++k)
      if (!isNew.count(near[k])) others.append(near[k]);
    checkOne(op, n, others, rule, checkBG, eraseStyle);
  }
  return m_repeats.length();
}

// No operation is involved here, so new ids are not filtered by kind and outlines come from the
// entities themselves.
int CCheckRepeat::byList(const AcDbObjectIdArray& newIds, const AcDbObjectIdArray& existing, Rule rule, int checkBG,
                         int eraseStyle) {
  reset();
  tarvel_kernel::CandidateSet set(existing);
  std::unordered_set<AcDbObjectId> isNew(newIds.asArrayPtr(), newIds.asArrayPtr() + newIds.length());
  for (int i = 0; i < newIds.length(); ++i) {
    const AcDbObjectId& n = newIds[i];
    if (!live(n)) continue;
    AcDbExtents box;
    if (!n.database()->indexedExtents(n, box)) continue;
    AcDbObjectIdArray near, others;
    set.near(tarvel_kernel::planBox(box, kRepeatTol), near);
    for (int k = 0; k < near.length(); ++k)
      if (!isNew.count(near[k]) && live(near[k])) others.append(near[k]);
    // Sorting makes the first match in checkOne the first in model-space order, whatever order the
    // caller's list has.
    tarvel_db::sortInModelSpaceOrder(n.database(), others);
    checkOne(nullptr, n, others, rule, checkBG, eraseStyle);
  }
  return m_repeats.length();
}

int CCheckRepeat::CheckMLineRepeat(int opType, const AcDbObjectIdArray& newIds, int checkBG, int eraseStyle) {
  return byType(opType, newIds, lineRule(), checkBG, eraseStyle);
}
int CCheckRepeat::CheckAreaRepeat(int opType, const AcDbObjectIdArray& newIds, int checkBG, int eraseStyle) {
  return byType(opType, newIds, areaRule(), checkBG, eraseStyle);
}
int CCheckRepeat::CheckMLineRepeat(const AcDbObjectIdArray& newIds, const AcDbObjectIdArray& existing, int checkBG,
                                   int eraseStyle) {
  return byList(newIds, existing, lineRule(), checkBG, eraseStyle);
}
int CCheckRepeat::CheckAreaRepeat(const AcDbObjectIdArray& newIds, const AcDbObjectIdArray& existing, int checkBG,
                                  int eraseStyle) {
  return byList(newIds, existing, areaRule(), checkBG, eraseStyle);
}
