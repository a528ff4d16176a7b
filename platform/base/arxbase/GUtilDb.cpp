#include "base/arxbase/GUtilDb.h"

#include "arx/acutads.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"

namespace {
CGUtilDb::Saver& saverSlot() {
  static CGUtilDb::Saver saver;
  return saver;
}
int g_saveRequests = 0;
}  // namespace

AcDbBlockTableRecordIterator* CGUtilDb::GetModelSpaceRecordIterator(AcDbDatabase* db) {
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return nullptr;
  AcDbBlockTableRecord* modelSpace = nullptr;
  if (acdbOpenObject(modelSpace, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbBlockTableRecordIterator* iterator = nullptr;
  if (modelSpace->newIterator(iterator) != Acad::eOk) iterator = nullptr;
  modelSpace->close();
  return iterator;
}

void CGUtilDb::SaveCurDb() {
  ++g_saveRequests;
  CString message;
  if (!saverSlot()) {
    acutPrintf(L"\n当前图形没有关联的图形文件，未保存。");
    return;
  }
  saverSlot()(message);
  if (!message.IsEmpty()) acutPrintf(L"\n%s", static_cast<LPCTSTR>(message));
}

void CGUtilDb::SetSaver(Saver saver) { saverSlot() = std::move(saver); }
bool CGUtilDb::HasSaver() { return static_cast<bool>(saverSlot()); }
int CGUtilDb::SaveRequests() { return g_saveRequests; }
