#include "kernel/transport/DataTransport.h"

#include "kernel/transport/detail/OwnedSlots.h"

#include <algorithm>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "entities/KwAcEntity.h"
#include "project/KwEntParm.h"
#include "project/VxComponentManager.h"

IMPLEMENT_DYNAMIC(CSelect, CObject)
IMPLEMENT_DYNAMIC(CTransportProp, CObject)

// ============================================================== CSelect

CSelect::~CSelect() { freeInfos(); }

template <class Keep>
int CSelect::selectWhere(Keep keep) {
  m_selIds.setLogicalLength(0);
  m_selComIds.setLogicalLength(0);
  AcDbObjectIdArray ids;
  AcArray<int> comIds;
  if (!GetAllEntImp(ids, comIds)) return -1;
  // A module that lists fewer component ids than entities leaves the rest without one.
  for (int i = 0; i < ids.length(); ++i) {
    int comId = i < comIds.length() ? comIds[i] : -1;
    if (!keep(comId)) continue;
    m_selIds.append(ids[i]);
    m_selComIds.append(comId);
  }
  return m_selIds.length();
}

int CSelect::SelectAll() {
  return selectWhere([](int) { return true; });
}

int CSelect::SelectByComType(int comType) {
  CVxComponentManager* components = CVxComponentManager::Instance();
  return selectWhere([&](int comId) { return comId >= 0 && components->GetComType(comId) == comType; });
}

int CSelect::SelectByComId(int comId) {
  return selectWhere([&](int id) { return id == comId; });
}

void CSelect::Release() {
  m_selIds.setLogicalLength(0);
  m_selComIds.setLogicalLength(0);
  freeInfos();
}

void CSelect::freeInfos() {
  for (CGjSelInfo* info : m_infos) delete info;
  m_infos.clear();
}

int CSelect::GetAllGj(CArray<CGjSelInfo*>& infos, int flag) {
  freeInfos();
  infos.RemoveAll();
  GetAllGjImp(infos, flag);
  for (INT_PTR i = 0; i < infos.GetSize(); ++i)
    if (infos[i] != nullptr && std::find(m_infos.begin(), m_infos.end(), infos[i]) == m_infos.end())
      m_infos.push_back(infos[i]);
  return static_cast<int>(infos.GetSize());
}

int CSelect::GetAllEntImp(AcDbObjectIdArray& ids, AcArray<int>& comIds) { return 0; }

int CSelect::GetAllGjImp(CArray<CGjSelInfo*>& infos, int flag) {
  CVxComponentManager* components = CVxComponentManager::Instance();
  auto newInfo = [&](int comId) {
    auto* info = new CGjSelInfo;
    info->m_comId = comId;
    if (comId >= 0) {
      short type = components->GetComType(comId);
      info->m_comType = type > 0 ? type : 0;
      info->m_strName = components->GetComName(comId);
    }
    infos.Add(info);
    return info;
  };
  std::map<int, CGjSelInfo*> byComId;
  for (int i = 0; i < m_selIds.length(); ++i) {
    int comId = m_selComIds[i];
    CGjSelInfo* info = nullptr;
    if (flag != 0) {
      auto it = byComId.find(comId);
      if (it != byComId.end()) info = it->second;
    }
    if (info == nullptr) {
      info = newInfo(comId);
      if (flag != 0) byComId[comId] = info;
    }
    info->m_ids.append(m_selIds[i]);
  }
  return static_cast<int>(infos.GetSize());
}

// ============================================================== CTransportProp

CTransportProp::~CTransportProp() = default;

int CTransportProp::GetComProp(AcDbObjectId id, CPropVariants& props) { return 0; }

CKwEntParm* CTransportProp::GetComParm(int calcFloorId, AcDbObjectId id) { return nullptr; }

int CTransportProp::CreateCom(int comType, const CKwEntParm* parm, AcDbObjectIdArray& newIds) { return 0; }

int CTransportProp::DeleteComs(const AcDbObjectIdArray& ids) {
  int erased = 0;
  for (int i = 0; i < ids.length(); ++i) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
    if (ent->erase() == Acad::eOk) ++erased;
    ent->close();
  }
  return erased;
}

int CTransportProp::CheckLogicalValid(AcDbObjectId id, CString& message) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) {
    message = L"构件不存在";
    return 0;
  }
  ent->close();
  return 1;
}

int CTransportProp::ActOnShowGJ(const AcDbObjectIdArray& ids, int show) {
  int changed = 0;
  AcDb::Visibility wanted = show ? AcDb::kVisible : AcDb::kInvisible;
  for (int i = 0; i < ids.length(); ++i) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
    if (ent->visibility() != wanted && ent->setVisibility(wanted) == Acad::eOk) ++changed;
    ent->close();
  }
  return changed;
}

int CTransportProp::UpgradeByWall(const AcDbObjectIdArray& wallIds) { return 0; }

void CTransportProp::RegistComtype(int comtype) {
  if (!IsRegistComtype(comtype)) m_comtypes.push_back(comtype);
}

bool CTransportProp::IsRegistComtype(int comtype) const {
  return std::find(m_comtypes.begin(), m_comtypes.end(), comtype) != m_comtypes.end();
}

// ============================================================== CDataTransportManager

CDataTransportManager* CDataTransportManager::Instance() {
  static CDataTransportManager manager;
  return &manager;
}

void CDataTransportManager::RegisterCommand(CSelect* select, int moduleId) {
  tarvel_kernel::replaceOwned(m_selects, moduleId, select);
}
void CDataTransportManager::UnRegisterCommand(int moduleId) {
  tarvel_kernel::replaceOwned<int, CSelect>(m_selects, moduleId, nullptr);
}
CSelect* CDataTransportManager::GetCommand(int moduleId) const { return tarvel_kernel::ownedAt(m_selects, moduleId); }

void CDataTransportManager::RegisterTreeProps(CTransportProp* transport, int moduleId) {
  tarvel_kernel::replaceOwned(m_props, moduleId, transport);
}
void CDataTransportManager::UnRegisterTreeProps(int moduleId) {
  tarvel_kernel::replaceOwned<int, CTransportProp>(m_props, moduleId, nullptr);
}
CTransportProp* CDataTransportManager::GetTreeProps(int moduleId) const {
  return tarvel_kernel::ownedAt(m_props, moduleId);
}
CTransportProp* CDataTransportManager::GetTreePropsByComtype(int comtype) const {
  for (auto& [id, transport] : m_props)
    if (transport->IsRegistComtype(comtype)) return transport;
  return nullptr;
}

int CDataTransportManager::GetComTypeOfEnt(AcDbObjectId id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false, CKwAcEntity::desc()) != Acad::eOk) return 0;
  int comId = static_cast<CKwAcEntity*>(obj)->GetComId();
  obj->close();
  if (comId < 0) return 0;
  short type = CVxComponentManager::Instance()->GetComType(comId);
  return type > 0 ? type : 0;
}

int CDataTransportManager::GetComProp(AcDbObjectId id, CPropVariants& props, CString* error) const {
  CTransportProp* transport = GetTreePropsByComtype(GetComTypeOfEnt(id));
  if (transport == nullptr) return 0;
  try {
    return transport->GetComProp(id, props);
  } catch (CPropException* e) {
    if (error) *error = e->GetMessage();
    e->Delete();
  } catch (CException* e) {
    if (error) *error = e->GetErrorText().IsEmpty() ? CString(L"未知错误") : e->GetErrorText();
    e->Delete();
  } catch (...) {
    if (error) *error = L"未知错误";
  }
  return 0;
}

CKwEntParm* CDataTransportManager::GetComParm(int calcFloorId, AcDbObjectId id) const {
  CTransportProp* transport = GetTreePropsByComtype(GetComTypeOfEnt(id));
  if (transport == nullptr) return nullptr;
  try {
    return transport->GetComParm(calcFloorId, id);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return nullptr;
}
