#include "project/Parms.h"

int CParms::Find(LPCTSTR name) const {
  if (!name) return -1;
  for (size_t i = 0; i < m_parms.size(); ++i)
    if (m_parms[i].m_strName == name) return static_cast<int>(i);
  return -1;
}

void CParms::Add(const CParm& parm) {
  int i = Find(parm.m_strName);
  if (i >= 0) m_parms[static_cast<size_t>(i)] = parm;
  else m_parms.push_back(parm);
}

BOOL CParms::SetValue(LPCTSTR name, LPCTSTR value) {
  if (!name || !*name) return FALSE;
  int i = Find(name);
  if (i >= 0) m_parms[static_cast<size_t>(i)].m_strValue = value ? value : L"";
  else m_parms.emplace_back(name, name, value ? value : L"");
  return TRUE;
}

BOOL CParms::GetValue(LPCTSTR name, CString& value) const {
  int i = Find(name);
  if (i < 0) return FALSE;
  value = m_parms[static_cast<size_t>(i)].m_strValue;
  return TRUE;
}

CString CParms::GetParmsInfo(int flag) const {
  CString out;
  for (size_t i = 0; i < m_parms.size(); ++i) {
    if (i) out += L"\n";
    const CParm& p = m_parms[i];
    out += (flag || p.m_strDisName.IsEmpty()) ? p.m_strName : p.m_strDisName;
    out += L":";
    out += p.m_strValue;
  }
  return out;
}
