#include "kernel/transport/DataTransport.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSelect, CObject)
IMPLEMENT_DYNAMIC(CTransportProp, CObject)

CSelect::~CSelect() = default;
CTransportProp::~CTransportProp() = default;

void CTransportProp::RegistComtype(int comtype) {
  if (std::find(m_comtypes.begin(), m_comtypes.end(), comtype) == m_comtypes.end()) m_comtypes.push_back(comtype);
}

CDataTransportManager* CDataTransportManager::Instance() {
  static CDataTransportManager manager;
  return &manager;
}

namespace {
template <class T>
void replaceOwned(std::map<int, T*>& slots, int moduleId, T* object) {
  auto it = slots.find(moduleId);
  if (it != slots.end()) {
    if (it->second == object) return;
    delete it->second;
    slots.erase(it);
  }
  if (object) slots[moduleId] = object;
}
}  // namespace

void CDataTransportManager::RegisterCommand(CSelect* select, int moduleId) {
  replaceOwned(m_selects, moduleId, select);
}
void CDataTransportManager::UnRegisterCommand(int moduleId) {
  replaceOwned<CSelect>(m_selects, moduleId, nullptr);
}
CSelect* CDataTransportManager::GetCommand(int moduleId) const {
  auto it = m_selects.find(moduleId);
  return it == m_selects.end() ? nullptr : it->second;
}

void CDataTransportManager::RegisterTreeProps(CTransportProp* transport, int moduleId) {
  replaceOwned(m_props, moduleId, transport);
}
void CDataTransportManager::UnRegisterTreeProps(int moduleId) {
  replaceOwned<CTransportProp>(m_props, moduleId, nullptr);
}
CTransportProp* CDataTransportManager::GetTreeProps(int moduleId) const {
  auto it = m_props.find(moduleId);
  return it == m_props.end() ? nullptr : it->second;
}
CTransportProp* CDataTransportManager::GetTreePropsByComtype(int comtype) const {
  for (auto& [id, transport] : m_props) {
    const auto& types = transport->GetComtypes();
    if (std::find(types.begin(), types.end(), comtype) != types.end()) return transport;
  }
  return nullptr;
}
