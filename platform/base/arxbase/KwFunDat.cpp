#include "base/arxbase/KwFunDat.h"

#include "arx/acutResbuf.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"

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

bool RegApp(AcDbDatabase* db, const CString& appName) {
  if (!db || appName.IsEmpty()) return false;
  AcDbRegAppTable* table = nullptr;
  if (db->getRegAppTable(table, AcDb::kForRead) != Acad::eOk) return false;
  bool has = table->has(appName.GetString());
  table->close();
  if (has) return true;
  auto* record = new AcDbRegAppTableRecord;
  if (record->setName(appName.GetString()) != Acad::eOk ||
      db->getRegAppTable(table, AcDb::kForWrite) != Acad::eOk) {
    delete record;
    return false;
  }
  Acad::ErrorStatus es = table->add(record);
  table->close();
  if (es != Acad::eOk) {
    delete record;
    return false;
  }
  record->close();
  return true;
}

}  // namespace dat
}  // namespace KwFun
