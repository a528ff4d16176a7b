/*
 * Reads and writes one elevation kept as a real item in an entity's extended data.
 */
#include "siblings/KwPole.h"

#include <cmath>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"

namespace KwPole {

int GetDibgForPoleOld(const AcDbObjectId& id, double& value, int& found) {
  found = 0;
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead) != Acad::eOk) return 0;
  resbuf* xd = obj->xData(kOldDibgApp);
  obj->close();
  // The first finite real wins; other items, the application name among them, are passed over.
  for (resbuf* rb = xd; rb; rb = rb->rbnext) {
    if (rb->restype == AcDb::kDxfXdReal && std::isfinite(rb->resval.rreal)) {
      value = rb->resval.rreal;
      found = 1;
      break;
    }
  }
  acutRelRb(xd);
  return 1;
}

int SetDibgForPoleOld(const AcDbObjectId& id, double value) {
  // The reader skips values that are not finite, so they are not written.
  if (!std::isfinite(value)) return 0;
  // The application name must be registered in the drawing before extended data can be attached
  // under it.
  if (acdbRegApp(kOldDibgApp) != RTNORM) return 0;
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForWrite) != Acad::eOk) return 0;
  resbuf* chain = acutBuildList(AcDb::kDxfRegAppName, kOldDibgApp, AcDb::kDxfXdReal, value, 0);
  Acad::ErrorStatus es = obj->setXData(chain);
  acutRelRb(chain);
  obj->close();
  return es == Acad::eOk ? 1 : 0;
}

}  // namespace KwPole
