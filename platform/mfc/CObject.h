#pragma once
// CObject and its runtime classes.
//
// A class declares DECLARE_DYNAMIC (kind-of tests), DECLARE_DYNCREATE (also
// made by name) or DECLARE_SERIAL (the same as DYNCREATE here; there is no
// archive) and defines the matching IMPLEMENT_ macro in one source file. The
// IMPLEMENT_ macro enters the class in a process-wide registry while the
// library that defines it is loaded; unloading the library takes its classes
// out again, so FromName never answers a class of unloaded code. When two
// loaded libraries define the same name, the one loaded last is found.
//
// CRuntimeClass::m_lpszClassName is narrow (the class name as written).
#include <vector>

#include "mfc/Win32.h"

class CObject;
// Archives and dump contexts have no stand-in: nothing is serialised through
// them. They are declared so that classes can override the CObject slots.
class CArchive;
class CDumpContext;

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;  // 0xFFFF for a class that is not serial
  CObject* (*m_pfnCreateObject)();
  CRuntimeClass* m_pBaseClass;

  // A new object, or null for a class that cannot be made by name.
  CObject* CreateObject() const;
  // True for this class and every class derived from it; false for null.
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

  // Null when no loaded class has that name.
  static CRuntimeClass* PASCAL FromName(LPCSTR lpszClassName);
  static CRuntimeClass* PASCAL FromName(LPCWSTR lpszClassName);
  static CObject* PASCAL CreateObject(LPCSTR lpszClassName);
  static CObject* PASCAL CreateObject(LPCWSTR lpszClassName);
};

// The virtual slots in the library's order: GetRuntimeClass, the destructor,
// Serialize, AssertValid, Dump (the last three do nothing here).
class CObject {
 public:
  virtual CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;
  virtual void Serialize(CArchive& ar) {}
  virtual void AssertValid() const {}
  virtual void Dump(CDumpContext& dc) const {}
  BOOL IsKindOf(const CRuntimeClass* pClass) const;
  BOOL IsSerializable() const;

  static const CRuntimeClass classCObject;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

namespace tarvel {
// Enters a class in the registry for the life of the registrar object.
class RuntimeClassRegistrar {
 public:
  explicit RuntimeClassRegistrar(const CRuntimeClass* cls);
  ~RuntimeClassRegistrar();
  RuntimeClassRegistrar(const RuntimeClassRegistrar&) = delete;
  RuntimeClassRegistrar& operator=(const RuntimeClassRegistrar&) = delete;

 private:
  const CRuntimeClass* cls_;
};
// Every registered class, in registration order (for tests and diagnostics).
std::vector<const CRuntimeClass*> registeredRuntimeClasses();
}  // namespace tarvel

#define RUNTIME_CLASS(class_name) (const_cast<CRuntimeClass*>(&class_name::class##class_name))

#define DECLARE_DYNAMIC(class_name)              \
 public:                                         \
  static const CRuntimeClass class##class_name;  \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* PASCAL CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define TARVEL_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                      \
  const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), \
                                                       wSchema, pfnNew, RUNTIME_CLASS(base_class_name)};  \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }               \
  static const tarvel::RuntimeClassRegistrar tarvelRegistrar_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  TARVEL_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)              \
  CObject* PASCAL class_name::CreateObject() { return new class_name; } \
  TARVEL_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)        \
  CObject* PASCAL class_name::CreateObject() { return new class_name; } \
  TARVEL_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)

// The object as a class_name, or null when it is null or of another class.
#define DYNAMIC_DOWNCAST(class_name, object) \
  (static_cast<class_name*>(tarvel::dynamicDowncast(RUNTIME_CLASS(class_name), (object))))
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))

namespace tarvel {
inline CObject* dynamicDowncast(const CRuntimeClass* cls, const CObject* obj) {
  return (obj != nullptr && obj->IsKindOf(cls)) ? const_cast<CObject*>(obj) : nullptr;
}
}  // namespace tarvel

// Debug checks: the product's release build compiles them out, and so do we;
// VERIFY still evaluates its expression.
#ifndef ASSERT
#define ASSERT(f) ((void)0)
#endif
#ifndef VERIFY
#define VERIFY(f) ((void)(f))
#endif
#ifndef ASSERT_VALID
#define ASSERT_VALID(p) ((void)0)
#endif
#ifndef ASSERT_KINDOF
#define ASSERT_KINDOF(class_name, object) ((void)0)
#endif
#ifndef TRACE
#define TRACE(...) ((void)0)
#endif
#ifndef UNUSED_ALWAYS
#define UNUSED_ALWAYS(x) ((void)(x))
#endif
