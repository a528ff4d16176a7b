#pragma once
// Parameter sets: named values with the names shown to the user.
//
// Contract:
// - A CParms keeps its parameters in the order they were added; names are
//   unique within a set (SetValue replaces the value of an existing name and
//   appends a new parameter, shown under its own name, otherwise).
// - GetParmsInfo(0) gives the set as one display text, one line per parameter
//   "display name:value", lines joined by "\n" (no trailing "\n"); with a
//   non-zero flag the parameter names stand in place of the display names.
#include <vector>

#include "mfc/afx.h"

class CParm {
 public:
  CParm() = default;
  CParm(LPCTSTR name, LPCTSTR disName, LPCTSTR value) : m_strName(name), m_strDisName(disName), m_strValue(value) {}

  const CString& GetName() const { return m_strName; }
  const CString& GetDisName() const { return m_strDisName; }
  const CString& GetValue() const { return m_strValue; }
  void SetName(LPCTSTR name) { m_strName = name; }
  void SetDisName(LPCTSTR disName) { m_strDisName = disName; }
  void SetValue(LPCTSTR value) { m_strValue = value; }
  bool IsEmpty() const { return m_strName.IsEmpty(); }

  CString m_strName;
  CString m_strDisName;
  CString m_strValue;
};

class CParms {
 public:
  int GetCount() const { return static_cast<int>(m_parms.size()); }
  const CParm& GetAt(int i) const { return m_parms.at(static_cast<size_t>(i)); }
  // Appends, or replaces the parameter of the same name.
  void Add(const CParm& parm);
  // Sets the value of `name` (appending it when missing); FALSE for an empty name.
  BOOL SetValue(LPCTSTR name, LPCTSTR value);
  BOOL GetValue(LPCTSTR name, CString& value) const;
  int Find(LPCTSTR name) const;  // index, -1 when missing
  void RemoveAll() { m_parms.clear(); }
  CString GetParmsInfo(int flag) const;

 private:
  std::vector<CParm> m_parms;
};
