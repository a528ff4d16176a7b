#pragma once
// Runtime classes of the CAD host: class descriptors, kind-of tests, the system
// registry and its class dictionary.
//
// Every class derived from AcRxObject declares ACRX_DECLARE_MEMBERS and defines
// one of the ACRX_*_DEFINE_MEMBERS macros. A descriptor is made on the first call
// of desc() or rxInit() and entered in the class dictionary under the class
// name. Registering a name that is already there re-points the existing
// descriptor (parent, constructor, DXF and application names) instead of adding
// a second one, so a module that is unloaded and loaded again never leaves a
// descriptor that calls into unloaded code; deleteAcRxClass removes one.
#include <map>
#include <string>
#include <vector>

#include "arx/acadstd.h"

class AcRxClass;

namespace AcRx {
// Messages the host sends to an application's acrxEntryPoint.
enum AppMsgCode {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
  kDependencyMsg = 10,
  kNoDependencyMsg = 11,
  kOleUnloadAppMsg = 12,
  kPreQuitMsg = 13,
  kInitDialogMsg = 14,
  kEndDialogMsg = 15,
  kSuspendMsg = 16,
  kInitTabGroupMsg = 17,
  kEndTabGroupMsg = 18,
};
// What acrxEntryPoint answers.
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace AcRx

class AcRxObject {
 public:
  virtual ~AcRxObject();
  static AcRxClass* desc();
  static AcRxObject* cast(const AcRxObject* p) { return const_cast<AcRxObject*>(p); }
  virtual AcRxClass* isA() const;
  bool isKindOf(const AcRxClass* cls) const;
  virtual AcRxObject* clone() const { return nullptr; }
  static AcRxClass* gpDesc;
  static void rxInit();
};

typedef AcRxObject* (*AcRxPseudoConstructor)();

class AcRxClass : public AcRxObject {
 public:
  AcRxClass(const std::wstring& name, AcRxClass* parent, AcRxPseudoConstructor ctor, const std::wstring& dxfName,
            const std::wstring& appName, int proxyFlags);
  static AcRxClass* desc();
  static AcRxClass* cast(const AcRxObject* p) {
    return (p && p->isKindOf(desc())) ? const_cast<AcRxClass*>(static_cast<const AcRxClass*>(p)) : nullptr;
  }
  AcRxClass* isA() const override;

  const ACHAR* name() const { return name_.c_str(); }
  const ACHAR* dxfName() const { return dxfName_.c_str(); }
  const ACHAR* appName() const { return appName_.c_str(); }
  AcRxClass* myParent() const { return parent_; }
  int proxyFlags() const { return proxyFlags_; }
  bool isDerivedFrom(const AcRxClass* other) const;
  // A new object of the class, or null for a class without a constructor.
  AcRxObject* create() const { return ctor_ ? ctor_() : nullptr; }
  AcRxPseudoConstructor constructor() const { return ctor_; }

  // Used by newAcRxClass when a name is registered again.
  void repoint(AcRxClass* parent, AcRxPseudoConstructor ctor, const std::wstring& dxfName,
               const std::wstring& appName, int proxyFlags);

 private:
  std::wstring name_;
  AcRxClass* parent_;
  AcRxPseudoConstructor ctor_;
  std::wstring dxfName_;
  std::wstring appName_;
  int proxyFlags_;
};

// A name-to-object dictionary. It does not own what it holds unless told so.
class AcRxDictionary : public AcRxObject {
 public:
  explicit AcRxDictionary(bool owns = false) : owns_(owns) {}
  ~AcRxDictionary() override;
  static AcRxClass* desc();
  AcRxClass* isA() const override;

  AcRxObject* at(const ACHAR* key) const;
  // Puts `obj` under `key` and returns what was there before (or null).
  AcRxObject* atPut(const ACHAR* key, AcRxObject* obj);
  // Removes `key` and returns what was there (or null); the caller owns it.
  AcRxObject* remove(const ACHAR* key);
  bool has(const ACHAR* key) const { return at(key) != nullptr; }
  unsigned int numEntries() const { return static_cast<unsigned int>(entries_.size()); }
  std::vector<std::wstring> keys() const;

 private:
  bool owns_;
  std::map<std::wstring, AcRxObject*> entries_;
};

// Well-known registry keys.
#define ACRX_CLASS_DICTIONARY L"ClassDictionary"
#define ACRX_DYNAMIC_LINKER L"DynamicLinker"
#define ACRX_COMMAND_DOCK L"ACAD_REGISTERED_COMMANDS"

AcRxDictionary* acrxSysRegistry();
AcRxDictionary* acrxClassDictionaryGet();
#define acrxClassDictionary acrxClassDictionaryGet()

// Finds or makes the descriptor of `className` under `parentClassName` (which
// must already be registered; a missing parent calls acrx_abort).
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags = 0,
                        AcRxPseudoConstructor pseudoConstructor = nullptr, const ACHAR* dxfName = nullptr,
                        const ACHAR* appName = nullptr);
// Removes the descriptor from the class dictionary and deletes it.
void deleteAcRxClass(AcRxClass* cls);
// Calls rxInit of the classes registered so far that have not been built; a no-op here.
inline void acrxBuildClassHierarchy() {}

// The host's fatal-error hook. The stand-in records the message (tests read it)
// and returns instead of ending the process.
void acrx_abort(const ACHAR* format, ...);
int acrxAbortCount();
const std::wstring& acrxLastAbortMessage();
void acrxResetAbort();

namespace tarvel_rx {
// Shared by the macros below.
AcRxClass* ensureClass(AcRxClass*& slot, const ACHAR* name, AcRxClass* parent, AcRxPseudoConstructor ctor,
                       const ACHAR* dxfName, const ACHAR* appName, int proxyFlags);
template <class T>
AcRxObject* construct() {
  return new T();
}
}  // namespace tarvel_rx

#define ACRX_DECLARE_MEMBERS(CLASS_NAME)                                 \
 public:                                                                 \
  static AcRxClass* gpDesc;                                              \
  static AcRxClass* desc();                                              \
  static CLASS_NAME* cast(const AcRxObject* inPtr) {                     \
    return (inPtr == nullptr || !inPtr->isKindOf(CLASS_NAME::desc()))    \
               ? nullptr                                                 \
               : const_cast<CLASS_NAME*>(static_cast<const CLASS_NAME*>(inPtr)); \
  }                                                                      \
  AcRxClass* isA() const override;                                       \
  static void rxInit();

#define TARVEL_RX_DEFINE(CLASS_NAME, PARENT_CLASS, CTOR, DXF, APP, FLAGS)                               \
  AcRxClass* CLASS_NAME::gpDesc = nullptr;                                                             \
  AcRxClass* CLASS_NAME::desc() {                                                                      \
    if (gpDesc) return gpDesc;                                                                         \
    return tarvel_rx::ensureClass(gpDesc, L"" #CLASS_NAME, PARENT_CLASS::desc(), CTOR, DXF, APP, FLAGS); \
  }                                                                                                    \
  AcRxClass* CLASS_NAME::isA() const { return CLASS_NAME::desc(); }                                    \
  void CLASS_NAME::rxInit() {                                                                          \
    gpDesc = nullptr;                                                                                  \
    tarvel_rx::ensureClass(gpDesc, L"" #CLASS_NAME, PARENT_CLASS::desc(), CTOR, DXF, APP, FLAGS);        \
  }

#define ACRX_NO_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS) \
  TARVEL_RX_DEFINE(CLASS_NAME, PARENT_CLASS, nullptr, nullptr, nullptr, 0)

#define ACRX_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, VERNO) \
  TARVEL_RX_DEFINE(CLASS_NAME, PARENT_CLASS, &tarvel_rx::construct<CLASS_NAME>, nullptr, nullptr, 0)

#define ACRX_DXF_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, DWG_VERSION, MAINTENANCE_VERSION, PROXY_FLAGS, \
                                DXF_NAME, APP)                                                           \
  TARVEL_RX_DEFINE(CLASS_NAME, PARENT_CLASS, &tarvel_rx::construct<CLASS_NAME>, L"" #DXF_NAME, L"" #APP,  \
                   PROXY_FLAGS)

// Kind-of test on a possibly null pointer.
template <class T>
bool acrxIsKindOf(const AcRxObject* p) {
  return p != nullptr && p->isKindOf(T::desc());
}
