#include "project/ComponentsContainer.h"

#include "project/detail/Catalog.h"
#include "project/detail/Guard.h"

using namespace tarvel::project;

namespace {
std::wstring text(LPCTSTR s) { return s ? std::wstring(s) : std::wstring(); }
}  // namespace

int CComponentsContainer::GetComAttribute(int comId, LPCTSTR parmType, LPCTSTR name, CString& value) {
  return guarded(0, [&](ProjectStore& s) {
    auto v = s.attribute(comId, text(parmType), text(name));
    if (!v) return 0;
    value = v->c_str();
    return 1;
  });
}

int CComponentsContainer::GetComAttribute(int comId, LPCTSTR name, CString& value) {
  return GetComAttribute(comId, CComParmsSet_ParmName::Vx_ParmType, name, value);
}

int CComponentsContainer::SetComAttribute(int comId, LPCTSTR parmType, LPCTSTR name, LPCTSTR value) {
  return guarded(0, [&](ProjectStore& s) {
    s.setAttribute(comId, text(parmType), text(name), text(value));
    return 1;
  });
}

int CComponentsContainer::SetComAttribute(int comId, LPCTSTR name, LPCTSTR value) {
  return SetComAttribute(comId, CComParmsSet_ParmName::Vx_ParmType, name, value);
}

int CComponentsContainer::GetComAttrDisParmName(int comId, LPCTSTR name, CString& disName) {
  return guarded(0, [&](ProjectStore& s) {
    auto c = s.component(comId);
    if (!c) return 0;
    std::wstring d = catalog::attrDisplayName(c->comType, text(name));
    if (d.empty()) return 0;
    disName = d.c_str();
    return 1;
  });
}
