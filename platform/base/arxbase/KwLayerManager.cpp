#include "base/arxbase/KwLayerManager.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "base/arxbase/KwLayer.h"
#include "base/cls/ErrLog.h"

CKwLayerManager::CKwLayerManager(AcDbDatabase* db)
    : m_db(db ? db : acdbHostApplicationServices()->workingDatabase()) {}

CKwLayerManager::~CKwLayerManager() { Restore(); }

bool CKwLayerManager::setOff(const AcDbObjectId& layer, bool off) {
  AcDbLayerTableRecord* record = nullptr;
  if (acdbOpenObject(record, layer, AcDb::kForWrite) != Acad::eOk) return false;
  bool was = record->isOff();
  Acad::ErrorStatus es = was == off ? Acad::eOk : record->setIsOff(off);
  record->close();
  if (es != Acad::eOk) return false;
  if (was != off) {
    bool known = false;
    for (const Saved& s : m_saved) known = known || s.layer == layer;
    if (!known) m_saved.push_back({layer, was});
  }
  return true;
}

int CKwLayerManager::ShowLayersOnly(const CStringArray& names) {
  if (!m_db) return 0;
  AcDbLayerTable* table = nullptr;
  if (m_db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return 0;
  AcDbObjectIdArray layers;
  table->recordIds(layers);
  table->close();
  AcDbObjectIdArray shown;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    AcDbObjectId id = KwLayer::GetLayerId(names[i], m_db);
    if (!id.isNull()) shown.append(id);
  }
  for (int i = 0; i < layers.length(); ++i) setOff(layers[i], !shown.contains(layers[i]));
  return 1;
}

int CKwLayerManager::ShowLayersOnly(const AcArray<int>& numbers) {
  CStringArray names;
  for (int i = 0; i < numbers.length(); ++i) {
    CString name;
    if (KwLayer::GetLayerNameOfNumber(numbers[i], name)) names.Add(name);
  }
  return ShowLayersOnly(names);
}

int CKwLayerManager::HideLayerOnly(const CString& name) {
  AcDbObjectId id = KwLayer::GetLayerId(name, m_db);
  if (id.isNull()) return 0;
  return setOff(id, true) ? 1 : 0;
}

void CKwLayerManager::Restore() {
  for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
    if (!it->layer.isValid()) continue;
    AcDbLayerTableRecord* record = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(record, it->layer, AcDb::kForWrite, true);
    if (es != Acad::eOk) {
      CErrLog::Instance()->PrintErrorMsg(L"CKwLayerManager::Restore 打开图层出错，图层状态未恢复，错误码：%d", 800,
                                         static_cast<int>(es));
      continue;
    }
    record->setIsOff(it->off);
    record->close();
  }
  m_saved.clear();
}
