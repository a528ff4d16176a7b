#include "base/arxbase/HighLightManager.h"

#include "base/arxbase/KwFunEnt.h"

CHighLightManager::CHighLightManager(const AcDbObjectIdArray& ids) {
  for (int i = 0; i < ids.length(); ++i) add(ids[i]);
}

CHighLightManager::CHighLightManager(const AcDbObjectId& id) { add(id); }

CHighLightManager::~CHighLightManager() {
  for (int i = 0; i < m_ids.length(); ++i) KwFun::ent::UnHighLight(m_ids[i]);
}

void CHighLightManager::add(const AcDbObjectId& id) {
  if (m_ids.contains(id) || KwFun::ent::IsHighLighted(id)) return;
  if (KwFun::ent::HighLight(id)) m_ids.append(id);
}
