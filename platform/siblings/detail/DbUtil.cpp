#include "siblings/detail/DbUtil.h"

namespace tarvel::siblings {

bool appendToModelSpace(AcDbEntity* ent, AcDbObjectId& id, AcDbDatabase* db) {
  if (ent == nullptr) return false;
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return false;
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return false;
  AcDbObjectId newId;
  Acad::ErrorStatus es = ms->appendAcDbEntity(newId, ent);
  ms->close();
  if (es != Acad::eOk) return false;
  ent->close();
  id = newId;
  return true;
}

bool ensureLayer(const wchar_t* name, int color, AcDbDatabase* db) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return false;
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
  AcDbObjectId existing;
  if (table->getAt(name, existing) == Acad::eOk) {
    table->close();
    return true;
  }
  if (table->upgradeOpen() != Acad::eOk) {
    table->close();
    return false;
  }
  auto* rec = new AcDbLayerTableRecord;
  rec->setName(name);
  AcCmColor c;
  c.setColorIndex(static_cast<Adesk::UInt16>(color));
  rec->setColor(c);
  Acad::ErrorStatus es = table->add(rec);
  if (es == Acad::eOk)
    rec->close();
  else
    delete rec;
  table->close();
  return es == Acad::eOk;
}

}  // namespace tarvel::siblings
