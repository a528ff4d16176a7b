/*
 * Finds the lines on the axis layer, hands out temporary copies of those picked, and draws new
 * axis grids. Both public functions work all or nothing: the lines they add are collected in a
 * local array, erased again if a later one fails, and appended to the caller's `ids` only at the
 * end.
 */
#include "siblings/AxisExport.h"

#include <cmath>

#include "arx/acutads.h"
#include "arx/db/AcDbLine.h"
#include "arx/ed/acedads.h"
#include "entities/OtherModuleEnts.h"
#include "siblings/detail/DbUtil.h"

namespace {

bool isAxisLine(const AcDbEntity* e) {
  return AcDbLine::cast(e) != nullptr && std::wstring(e->layer()) == tarvel::entities::kAxisLayer;
}

void axisLines(AcDbDatabase* db, AcDbObjectIdArray& out) {
  AcDbObjectIdArray lines;
  db->idsOfClass(AcDbLine::desc(), false, lines);
  for (int i = 0; i < lines.length(); ++i) {
    AcDbEntity* e = nullptr;
    if (acdbOpenAcDbEntity(e, lines[i], AcDb::kForRead) != Acad::eOk) continue;
    if (isAxisLine(e)) out.append(lines[i]);
    e->close();
  }
}

// The axis line nearest to the point within the pick distance, or null.
AcDbObjectId pickAxisLine(AcDbDatabase* db, const AcGePoint3d& at) {
  AcDbObjectIdArray lines;
  axisLines(db, lines);
  AcDbObjectId best;
  double bestDist = CAxisExport::kPickTol;
  for (int i = 0; i < lines.length(); ++i) {
    AcDbLine* line = nullptr;
    if (acdbOpenObject(line, lines[i], AcDb::kForRead) != Acad::eOk) continue;
    AcGePoint3d onLine;
    if (line->getClosestPointTo(at, onLine) == Acad::eOk) {
      // Only X and Y count here, so a difference in height adds nothing to the distance.
      const double d = std::hypot(onLine.x - at.x, onLine.y - at.y);
      if (d <= bestDist) {
        bestDist = d;
        best = lines[i];
      }
    }
    line->close();
  }
  return best;
}

// A new line with the geometry of an axis line, in the model space.
bool copyLine(AcDbDatabase* db, const AcDbObjectId& src, AcDbObjectId& copyId) {
  AcDbLine* line = nullptr;
  if (acdbOpenObject(line, src, AcDb::kForRead) != Acad::eOk) return false;
  auto* copy = new AcDbLine(line->startPoint(), line->endPoint());
  line->close();
  // Until the append succeeds the copy belongs to this function, which must delete it; afterwards
  // the drawing owns it.
  if (!tarvel::siblings::appendToModelSpace(copy, copyId, db)) {
    delete copy;
    return false;
  }
  return true;
}

void eraseAll(const AcDbObjectIdArray& ids) {
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObject* o = nullptr;
    if (acdbOpenObject(o, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
    o->erase();
    o->close();
  }
}

}  // namespace

int CAxisExport::GetLine_Axis(AcDbObjectIdArray& ids, const CString& prompt, int all) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return RTERROR;
  AcDbObjectIdArray picked;
  if (all) {
    axisLines(db, picked);
  } else {
    // Copies are made only after this loop, so a cancel can return at once with nothing to erase.
    // A line clicked twice is kept once.
    for (;;) {
      ads_point pt;
      int rc = acedGetPoint(nullptr, static_cast<LPCTSTR>(prompt), pt);
      if (rc == RTNONE) break;
      if (rc != RTNORM) return rc;
      AcDbObjectId hit = pickAxisLine(db, AcGePoint3d(pt[0], pt[1], pt[2]));
      if (hit.isNull()) {
        acutPrintf(L"\n没有选中轴线。");
        continue;
      }
      if (!picked.contains(hit)) picked.append(hit);
    }
  }
  if (picked.isEmpty()) return RTNONE;
  AcDbObjectIdArray copies;
  for (int i = 0; i < picked.length(); ++i) {
    AcDbObjectId c;
    if (!copyLine(db, picked[i], c)) {
      eraseAll(copies);
      return RTERROR;
    }
    copies.append(c);
  }
  ids.append(copies);
  return RTNORM;
}

int CAxisExport::CreateAxisGrid(const AcGePoint3d& origin, const std::vector<double>& xSpacings,
                                const std::vector<double>& ySpacings, double overhang, AcDbObjectIdArray& ids,
                                AcDbDatabase* db) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  // The overhang test is negated so that NaN, which fails the comparison, is refused too.
  if (db == nullptr || !(overhang >= 0.0)) return 0;
  for (double s : xSpacings)
    if (!(s > 0.0) || !std::isfinite(s)) return 0;
  for (double s : ySpacings)
    if (!(s > 0.0) || !std::isfinite(s)) return 0;
  // With origin.x 0 and spacings 6000 and 4500, xs becomes 0, 6000, 10500: one line more than
  // there are spacings. An empty list still gives the line at the origin.
  std::vector<double> xs{origin.x}, ys{origin.y};
  for (double s : xSpacings) xs.push_back(xs.back() + s);
  for (double s : ySpacings) ys.push_back(ys.back() + s);
  if (!tarvel::siblings::ensureLayer(tarvel::entities::kAxisLayer, 1, db)) return 0;
  AcDbObjectIdArray made;
  auto add = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
    auto* line = new AcDbLine(a, b);
    // The defaults set the current layer, so they must come before setLayer.
    line->setDatabaseDefaults(db);
    if (line->setLayer(tarvel::entities::kAxisLayer) != Acad::eOk) {
      delete line;
      return false;
    }
    AcDbObjectId id;
    if (!tarvel::siblings::appendToModelSpace(line, id, db)) {
      delete line;
      return false;
    }
    made.append(id);
    return true;
  };
  const double z = origin.z;
  // These lines span the whole range of ys plus the overhang at both ends: with ys from 0 to 8000
  // and an overhang of 1000 they run from -1000 to 9000.
  for (double x : xs)
    if (!add(AcGePoint3d(x, ys.front() - overhang, z), AcGePoint3d(x, ys.back() + overhang, z))) {
      eraseAll(made);
      return 0;
    }
  for (double y : ys)
    if (!add(AcGePoint3d(xs.front() - overhang, y, z), AcGePoint3d(xs.back() + overhang, y, z))) {
      eraseAll(made);
      return 0;
    }
  ids.append(made);
  return 1;
}
