#include "base/arxbase/KwFunDat.h"

#include "arx/acutResbuf.h"
#include "arx/db/AcDbDatabase.h"

namespace KwFun {
namespace dat {

bool HasXdata(const AcDbObjectId& id, const CString& appName) {
  if (appName.IsEmpty()) return false;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return false;
  resbuf* data = object->xData(appName.GetString());
  object->close();
  bool has = data != nullptr;
  acutRelRb(data);
  return has;
}

int RemoveXdata(const AcDbObjectId& id, const CString& appName) {
  if (appName.IsEmpty()) return 0;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return 0;
  resbuf* data = object->xData(appName.GetString());
  object->close();
  if (!data) return 1;
  acutRelRb(data);
  if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) return 0;
  // An application named with no items loses its data.
  resbuf* clear = acutBuildList(AcDb::kDxfRegAppName, appName.GetString(), 0);
  Acad::ErrorStatus es = object->setXData(clear);
  acutRelRb(clear);
  object->close();
  return es == Acad::eOk ? 1 : 0;
}

}  // namespace dat
}  // namespace KwFun
