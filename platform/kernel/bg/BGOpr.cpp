/*
 * Reads entity elevations through CEntBG and CLineEntBG objects and makes one entity follow
 * another. FollowBG loads the reference and the target, finds the target's plan points, samples
 * the reference there, hands the values to SetBG and finally stores them with SetData. Until that
 * last step the work is done on copies in memory, so an early return leaves the drawing as it was.
 */
#include "kernel/bg/BGOpr.h"

#include <memory>

#include "arx/db/AcDbDatabase.h"
#include "entities/LineEnt.h"
#include "kernel/area/GeLineOpr.h"

namespace BGOpr {

namespace {

bool isLineEnt(const AcDbObjectId& id) {
  AcDbObject* obj = nullptr;
  // The class filter does the test: opening fails for an object of another class, and nothing is
  // read from it.
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false, CKwAcMultiLineEnt::desc()) != Acad::eOk) return false;
  obj->close();
  return true;
}

double sideOf(const AcDbObjectId& id, bool top, int refMode) {
  CEntBG bg;
  if (!bg.GetDataFrom(id)) return GetBGDefault(id);
  AcArray<double> values;
  int flag = 0;
  bg.GetBG(flag, values, top ? CEntBG::BGMODE_DING : CEntBG::BGMODE_DI, refMode);
  return values.isEmpty() ? 0.0 : values[0];
}

// The plan points where an entity takes its elevations: a line entity's
// nodes, else one point inside its outline.
bool placesOf(const AcDbObjectId& id, AcGePoint3dArray& places) {
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false, CKwAcEntity::desc()) != Acad::eOk) return false;
  bool ok = false;
  if (const CKwAcLineEnt* line = CKwAcLineEnt::cast(obj)) {
    AcDbPolyline cent;
    if (line->GetPolyCent(cent)) {
      for (unsigned i = 0; i < cent.numVerts(); ++i) {
        AcGePoint3d p;
        cent.getPointAt(i, p);
        places.append(p);
      }
      // A closed line has one more node than vertices, for the return to the start: four vertices
      // give five places.
      if (cent.isClosed() && !places.isEmpty()) places.append(places[0]);
      ok = !places.isEmpty();
    }
  } else {
    AcDbPolyline bound;
    AcGePoint3d inside;
    if (static_cast<const CKwAcEntity*>(obj)->GetBound(bound) && CGeLineOpr::GetPtOnArea(bound, inside)) {
      places.append(inside);
      ok = true;
    }
  }
  obj->close();
  return ok;
}

}  // namespace

double GetDingBG(const AcDbObjectId& id, int refMode) { return sideOf(id, true, refMode); }

double GetDiBG(const AcDbObjectId& id, int refMode) { return sideOf(id, false, refMode); }

CEntBG* GetEntBG(const AcDbObjectId& id) {
  // The smart pointer frees the object if reading fails; release hands it to the caller only after
  // success.
  std::unique_ptr<CEntBG> bg(isLineEnt(id) ? new CLineEntBG : new CEntBG);
  if (!bg->GetDataFrom(id)) return nullptr;
  return bg.release();
}

CLineEntBG* GetLineEntBG(const AcDbObjectId& id) {
  auto bg = std::make_unique<CLineEntBG>();
  if (!bg->GetDataFrom(id)) return nullptr;
  return bg.release();
}

int FollowBG(const AcDbObjectId& id, int mode, const AcDbObjectId& refId, int refMode, const AcGePoint3d& origin,
             double offset) {
  // One side at a time: a mode with both bits set is refused as well.
  if (mode != CEntBG::BGMODE_DI && mode != CEntBG::BGMODE_DING) return 0;
  CEntBG ref;
  if (!ref.GetDataFrom(refId)) return 0;
  std::unique_ptr<CEntBG> bg(GetEntBG(id));
  AcGePoint3dArray places;
  if (!bg || !placesOf(id, places)) return 0;
  AcArray<double> values;
  for (const AcGePoint3d& p : places) {
    // The bottom is taken when its bit is set in refMode; any other value samples the top.
    double v = (refMode & CEntBG::BGMODE_DI) ? ref.GetDiBGAt(p.x, p.y) : ref.GetDingBGAt(p.x, p.y);
    // A reference elevation of 3.0 with origin.z 1.0 and offset 0.2 stores 2.2.
    values.append(v - origin.z + offset);
  }
  if (!bg->SetBG(1, values, mode)) return 0;
  return bg->SetData();
}

}  // namespace BGOpr
