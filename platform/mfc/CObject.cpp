#include "mfc/CObject.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "mfc/io/HostIO.h"

namespace {
// Made once and never destroyed: registrars of other libraries may leave it
// while the process ends.
std::vector<const CRuntimeClass*>& registry() {
  static auto* classes = new std::vector<const CRuntimeClass*>();
  return *classes;
}
}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};
static const tarvel::RuntimeClassRegistrar tarvelRegistrar_CObject(&CObject::classCObject);

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  if (pBaseClass == nullptr) return FALSE;
  for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass)
    if (c == pBaseClass) return TRUE;
  return FALSE;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName) {
  if (lpszClassName == nullptr) return nullptr;
  const auto& reg = registry();
  for (auto it = reg.rbegin(); it != reg.rend(); ++it)  // the latest loaded wins
    if (std::strcmp((*it)->m_lpszClassName, lpszClassName) == 0) return const_cast<CRuntimeClass*>(*it);
  return nullptr;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCWSTR lpszClassName) {
  if (lpszClassName == nullptr) return nullptr;
  return FromName(tarvel::toUtf8(lpszClassName).c_str());
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR lpszClassName) {
  CRuntimeClass* c = FromName(lpszClassName);
  return c ? c->CreateObject() : nullptr;
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCWSTR lpszClassName) {
  CRuntimeClass* c = FromName(lpszClassName);
  return c ? c->CreateObject() : nullptr;
}

namespace tarvel {

RuntimeClassRegistrar::RuntimeClassRegistrar(const CRuntimeClass* cls) : cls_(cls) { registry().push_back(cls); }

RuntimeClassRegistrar::~RuntimeClassRegistrar() {
  auto& reg = registry();
  auto it = std::find(reg.rbegin(), reg.rend(), cls_);
  if (it != reg.rend()) reg.erase(std::next(it).base());
}

std::vector<const CRuntimeClass*> registeredRuntimeClasses() { return registry(); }

}  // namespace tarvel
