/*
 * Keeps named values in one vector, answers look-ups by position or name, and copies an
 * exception's text into a caller's buffer. Entries are only appended or cleared all together, so
 * an index stays good until RemoveAll. An entry's type is not stored separately: it is the index
 * of the alternative its variant holds.
 */
#include "kernel/transport/PropVariants.h"

#include <cwchar>

IMPLEMENT_DYNAMIC(CPropException, CException)

void CPropVariants::AddValue(const CString& name, const CString& value) { m_items.push_back({name, value}); }
void CPropVariants::AddValue(const CString& name, int value) { m_items.push_back({name, value}); }
void CPropVariants::AddValue(const CString& name, double value) { m_items.push_back({name, value}); }
void CPropVariants::AddValue(const CString& name, const AcGePoint3d& value) { m_items.push_back({name, value}); }
void CPropVariants::AddValue(const CString& name, const AcGeVector3d& value) { m_items.push_back({name, value}); }
void CPropVariants::AddValue(const CString& name, const AcGeMatrix3d& value) { m_items.push_back({name, value}); }
void CPropVariants::AddValue(const CString& name, const AcDbPolyline& value) {
  m_items.push_back({name, Value(std::in_place_type<AcDbPolyline>, value)});
}
void CPropVariants::AddValue(const CString& name, const AcArray<AcGePoint3d>& value) {
  m_items.push_back({name, value});
}
void CPropVariants::AddValue(const CString& name, const AcArray<double>& value) { m_items.push_back({name, value}); }

int CPropVariants::Find(const CString& name) const {
  for (size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].name == name) return static_cast<int>(i);
  return -1;
}

bool CPropVariants::GetName(int index, CString& name) const {
  if (index < 0 || index >= GetCount()) return false;
  name = m_items[static_cast<size_t>(index)].name;
  return true;
}

bool CPropVariants::GetType(int index, ValueType& type) const {
  if (index < 0 || index >= GetCount()) return false;
  // Holds only while ValueType lists its enumerators in the order of the variant's alternatives: a
  // double is alternative 2 and kDouble is 2. A new type goes to the same place in both.
  type = static_cast<ValueType>(m_items[static_cast<size_t>(index)].value.index());
  return true;
}

void CPropVariants::GetNames(CStringArray& names) const {
  names.RemoveAll();
  for (const Item& item : m_items) names.Add(item.name);
}

BOOL CPropException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  if (lpszError == nullptr || nMaxError == 0) return FALSE;
  lpszError[0] = 0;
  if (m_message.IsEmpty()) return FALSE;
  // wcsncpy writes no terminator when the text fills the count: with nMaxError 4 and the text
  // "error" it copies "err", and the next line ends the string at index 3.
  std::wcsncpy(lpszError, m_message.GetString(), nMaxError - 1);
  lpszError[nMaxError - 1] = 0;
  return TRUE;
}
