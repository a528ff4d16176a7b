#include "base/arxbase/KwLayer.h"

#include "arx/db/AcDbSymbolTable.h"

namespace KwLayer {

namespace {

AcDbDatabase* dbOrWorking(AcDbDatabase* db) { return db ? db : acdbHostApplicationServices()->workingDatabase(); }

bool isUsableName(const CString& name) {
  // The table refuses what it cannot hold; an empty name is refused here so
  // that it never reaches a table open for write.
  return !name.IsEmpty();
}

}  // namespace

AcDbObjectId GetLayerId(const CString& name, AcDbDatabase* db) {
  db = dbOrWorking(db);
  if (!db || name.IsEmpty()) return AcDbObjectId();
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
  AcDbObjectId id;
  if (table->getAt(name.GetString(), id) != Acad::eOk) id.setNull();
  table->close();
  return id;
}

bool HasLayer(const CString& name, AcDbDatabase* db) { return !GetLayerId(name, db).isNull(); }

int CreateNewLayer(const CString& name, const KwCls::cad::LayerParam_T& style, AcDbDatabase* db) {
  AcDbObjectId id;
  return CreateNewLayer(name, style, id, db);
}

int CreateNewLayer(const CString& name, const KwCls::cad::LayerParam_T& style, AcDbObjectId& layerId,
                   AcDbDatabase* db) {
  db = dbOrWorking(db);
  if (!db || !isUsableName(name)) return 0;
  AcDbObjectId existing = GetLayerId(name, db);
  if (!existing.isNull()) {
    layerId = existing;
    return 1;
  }
  auto* record = new AcDbLayerTableRecord;
  if (record->setName(name.GetString()) != Acad::eOk) {
    delete record;
    return 0;
  }
  // Style details that are no layer property fall back to the defaults.
  if (record->setColor(style.color) != Acad::eOk) {
    AcCmColor white;
    white.setColorIndex(7);
    record->setColor(white);
  }
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) {
    delete record;
    return 0;
  }
  AcDbObjectId id;
  Acad::ErrorStatus es = table->add(id, record);
  table->close();
  if (es != Acad::eOk) {
    delete record;
    return 0;
  }
  // The record is in the table (open for write) now: the line type is looked
  // up in the layer's own drawing.
  if (!style.strLineType.IsEmpty() && record->setLinetypeName(style.strLineType.GetString()) != Acad::eOk)
    record->setLinetypeObjectId(db->continuousLinetype());
  record->close();
  layerId = id;
  return 1;
}

int SetLayer(AcDbEntity* entity, const CString& name, const AcCmColor& color) {
  if (!entity || !isUsableName(name) || !entity->isWriteEnabled()) return 0;
  AcDbDatabase* db = entity->databaseToUse();
  if (!db) return 0;
  AcDbObjectId layerId;
  if (!CreateNewLayer(name, KwCls::cad::LayerParam_T(), layerId, db)) return 0;
  if (entity->setLayer(layerId) != Acad::eOk) return 0;
  entity->setColor(color);
  return 1;
}

int SetLayer(const AcDbObjectId& entityId, const CString& name, const AcCmColor& color) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenAcDbEntity(entity, entityId, AcDb::kForWrite) != Acad::eOk) return 0;
  int result = SetLayer(entity, name, color);
  entity->close();
  return result;
}

int GetLayerNameOfNumber(int number, CString& name) {
  if (number < 0 || number > 0x7FFF) return 0;
  VxPubCls::GjLayerParam_T layer;
  if (CComsService::Instance()->GetGjLayerParamByComType(static_cast<short>(number), layer, -1000) &&
      !layer.strLayerName.IsEmpty()) {
    name = layer.strLayerName;
    return 1;
  }
  if (number % 100 == 0) return 0;  // a group of types, not a type: no layer of its own
  CString typeName = CGJ_GJType_ListArray::GetComTypeName(number);
  if (typeName.IsEmpty()) return 0;
  name = CString(L"KW_") + typeName;
  return 1;
}

int SetLayerOff(const CString& name, bool off, AcDbDatabase* db) {
  AcDbObjectId id = GetLayerId(name, db);
  if (id.isNull()) return 0;
  AcDbLayerTableRecord* record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForWrite) != Acad::eOk) return 0;
  Acad::ErrorStatus es = record->isOff() == off ? Acad::eOk : record->setIsOff(off);
  record->close();
  return es == Acad::eOk ? 1 : 0;
}

bool IsLayerOff(const CString& name, AcDbDatabase* db) {
  AcDbObjectId id = GetLayerId(name, db);
  if (id.isNull()) return false;
  AcDbLayerTableRecord* record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return false;
  bool off = record->isOff();
  record->close();
  return off;
}

}  // namespace KwLayer
