#pragma once
// Component attributes in the project database.
//
// Contract:
// - An attribute is found or not: GetComAttribute answers 1 and writes the
//   stored text (which may be empty) when the component has the attribute, and
//   answers 0 leaving `value` as the caller passed it when it has not (or the
//   component does not exist). Texts are stored exactly as given: any
//   characters, quotes and semicolons included.
// - The forms without a parameter type use CComParmsSet_ParmName::Vx_ParmType.
// - SetComAttribute adds or replaces; it answers 0 (nothing stored) for a
//   component that does not exist or an empty attribute name.
// - GetComAttrDisParmName gives the name shown to the user for an attribute of
//   the component's type ("底标高(mm)" for "dibg", ...); 0 and `disName`
//   unchanged when the type defines no such attribute.
#include "mfc/afx.h"
#include "project/ParmNames.h"

class CComponentsContainer {
 public:
  static int GetComAttribute(int comId, LPCTSTR parmType, LPCTSTR name, CString& value);
  static int GetComAttribute(int comId, LPCTSTR name, CString& value);
  static int SetComAttribute(int comId, LPCTSTR parmType, LPCTSTR name, LPCTSTR value);
  static int SetComAttribute(int comId, LPCTSTR name, LPCTSTR value);
  static int GetComAttrDisParmName(int comId, LPCTSTR name, CString& disName);
};
