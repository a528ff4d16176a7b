/*
 * Keeps one current component and one current floor for the whole process. The setters and
 * look-ups ask the open store through guarded(), while ResetForProject and Revalidate read it
 * directly and handle errors themselves. The setters change the ids only after the store has
 * confirmed the new one, and keep the component on the current floor.
 */
#include "project/VxComponentManager.h"

#include "project/detail/Guard.h"

using namespace tarvel::project;

CVxComponentManager* CVxComponentManager::Instance() {
  static CVxComponentManager manager;
  return &manager;
}

void CVxComponentManager::ResetForProject() {
  // Cleared before anything can fail, so ids of the previous project do not survive.
  m_curComId = -1;
  m_curFloorId = -1;
  ProjectStore* s = currentStore();
  if (!s) return;
  try {
    auto floors = s->floors();
    if (!floors.empty()) m_curFloorId = floors.front().id;
  } catch (...) {
    // A project whose floors cannot be read starts without a current floor.
  }
}

void CVxComponentManager::Revalidate() {
  ProjectStore* s = currentStore();
  if (!s) {
    m_curComId = m_curFloorId = -1;
    return;
  }
  try {
    if (m_curComId != -1 && !s->component(m_curComId)) m_curComId = -1;
    if (m_curFloorId != -1 && !s->floor(m_curFloorId)) {
      // The component goes with its floor; otherwise it could stay paired with the first floor
      // without belonging to it.
      m_curComId = -1;
      auto floors = s->floors();
      m_curFloorId = floors.empty() ? -1 : floors.front().id;
    }
  } catch (...) {
    m_curComId = m_curFloorId = -1;
  }
}

BOOL CVxComponentManager::SetCurComID(int comId) {
  // Handled outside guarded(), so "none" is accepted even when no project is open. The current
  // floor stays.
  if (comId == -1) {
    clearLastError();
    m_curComId = -1;
    return TRUE;
  }
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    auto c = s.component(comId);
    // guarded() turns this into FALSE plus a message, and the assignments below are not reached.
    if (!c) throw StoreError(L"there is no component " + std::to_wstring(comId));
    m_curComId = comId;
    m_curFloorId = c->floorId;
    return TRUE;
  });
}

BOOL CVxComponentManager::SetCurFloorID(int floorId) {
  if (floorId == -1) {
    clearLastError();
    m_curFloorId = -1;
    m_curComId = -1;
    return TRUE;
  }
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    if (!s.floor(floorId)) throw StoreError(L"there is no floor " + std::to_wstring(floorId));
    if (m_curComId != -1) {
      auto c = s.component(m_curComId);
      if (!c || c->floorId != floorId) m_curComId = -1;
    }
    m_curFloorId = floorId;
    return TRUE;
  });
}

short CVxComponentManager::GetComType(int comId) const {
  // Stays -1 on failure, because the two-argument form writes only when it finds the row.
  short t = -1;
  GetComType(comId, t);
  return t;
}

BOOL CVxComponentManager::GetComType(int comId, short& comType) const {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    auto c = s.component(comId);
    if (!c) return FALSE;
    comType = static_cast<short>(c->comType);
    return TRUE;
  });
}

CString CVxComponentManager::GetComName(int comId) const {
  CString name;
  return GetComName(comId, name);
}

CString CVxComponentManager::GetComName(int comId, CString& name) const {
  // guarded() takes its fallback by value, so on failure the caller gets back the text it passed
  // in.
  return guarded(name, [&](ProjectStore& s) -> CString {
    auto c = s.component(comId);
    if (c) name = c->name.c_str();
    return name;
  });
}
