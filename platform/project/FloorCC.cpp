#include "project/FloorCC.h"

BOOL CFloorCC::Init(NDataModelDataSet* floors) {
  m_floors.clear();
  if (!floors) return FALSE;
  if (!floors->GetFieldIndex(L"id") || !floors->GetFieldIndex(L"qsc") || !floors->GetFieldIndex(L"cs")) return FALSE;
  for (int r = 1; r <= floors->GetRowCount(); ++r)
    m_floors[floors->GetAsInteger(r, L"id")] = {floors->GetAsInteger(r, L"qsc"), floors->GetAsInteger(r, L"cs")};
  return TRUE;
}

BOOL CFloorCC::GetCC(int floorId, CArray<int, int>& storeys) const {
  storeys.RemoveAll();
  auto it = m_floors.find(floorId);
  if (it == m_floors.end()) return FALSE;
  for (int i = 0; i < it->second.second; ++i) storeys.Add(it->second.first + i);
  return TRUE;
}

int CFloorCC::GetCCCount(int floorId) const {
  auto it = m_floors.find(floorId);
  return it == m_floors.end() ? 0 : std::max(it->second.second, 0);
}
