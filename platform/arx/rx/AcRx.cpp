#include "arx/rx/AcRx.h"

#include "arx/ed/AcEdCommandStack.h"
#include "arx/rx/AcRxDynamicLinker.h"

#include <cstdarg>
#include <cwchar>

AcRxClass* AcRxObject::gpDesc = nullptr;

AcRxObject::~AcRxObject() = default;

namespace {
AcRxDictionary*& registrySlot() {
  static AcRxDictionary* reg = nullptr;
  return reg;
}
AcRxDictionary* classDict() {
  static AcRxDictionary* dict = nullptr;
  if (!dict) {
    dict = new AcRxDictionary(false);
  }
  return dict;
}
int g_abortCount = 0;
std::wstring g_abortMessage;
}  // namespace

AcRxDictionary* acrxSysRegistry() {
  AcRxDictionary*& reg = registrySlot();
  if (!reg) {
    reg = new AcRxDictionary(false);
    reg->atPut(ACRX_CLASS_DICTIONARY, classDict());
    AcRxObject::desc();
    AcRxClass::desc();
    AcRxDictionary::desc();
    // The host's services are in the registry from the start, so that an
    // application that looks them up by name (as it does on the real host)
    // finds them whoever asked first.
    acrxDynamicLinkerGet();
    acedRegCmdsGet();
  }
  return reg;
}

AcRxDictionary* acrxClassDictionaryGet() {
  acrxSysRegistry();
  return classDict();
}

AcRxClass* AcRxObject::desc() {
  if (!gpDesc) {
    gpDesc = new AcRxClass(L"AcRxObject", nullptr, nullptr, L"", L"", 0);
    acrxClassDictionaryGet()->atPut(L"AcRxObject", gpDesc);
  }
  return gpDesc;
}

void AcRxObject::rxInit() { desc(); }

AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

bool AcRxObject::isKindOf(const AcRxClass* cls) const {
  if (!cls) return false;
  AcRxClass* mine = isA();
  return mine && mine->isDerivedFrom(cls);
}

AcRxClass::AcRxClass(const std::wstring& name, AcRxClass* parent, AcRxPseudoConstructor ctor,
                     const std::wstring& dxfName, const std::wstring& appName, int proxyFlags)
    : name_(name), parent_(parent), ctor_(ctor), dxfName_(dxfName), appName_(appName), proxyFlags_(proxyFlags) {}

AcRxClass* AcRxClass::desc() {
  static AcRxClass* d = nullptr;
  if (!d) {
    d = new AcRxClass(L"AcRxClass", AcRxObject::desc(), nullptr, L"", L"", 0);
    acrxClassDictionaryGet()->atPut(L"AcRxClass", d);
  }
  return d;
}

AcRxClass* AcRxClass::isA() const { return AcRxClass::desc(); }

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
  for (const AcRxClass* c = this; c; c = c->parent_)
    if (c == other) return true;
  return false;
}

void AcRxClass::repoint(AcRxClass* parent, AcRxPseudoConstructor ctor, const std::wstring& dxfName,
                        const std::wstring& appName, int proxyFlags) {
  parent_ = parent;
  ctor_ = ctor;
  dxfName_ = dxfName;
  appName_ = appName;
  proxyFlags_ = proxyFlags;
}

AcRxDictionary::~AcRxDictionary() {
  if (owns_)
    for (auto& [k, v] : entries_) delete v;
}

AcRxClass* AcRxDictionary::desc() {
  static AcRxClass* d = nullptr;
  if (!d) {
    d = new AcRxClass(L"AcRxDictionary", AcRxObject::desc(), nullptr, L"", L"", 0);
    acrxClassDictionaryGet()->atPut(L"AcRxDictionary", d);
  }
  return d;
}

AcRxClass* AcRxDictionary::isA() const { return AcRxDictionary::desc(); }

AcRxObject* AcRxDictionary::at(const ACHAR* key) const {
  if (!key) return nullptr;
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : it->second;
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* obj) {
  if (!key) return nullptr;
  auto& slot = entries_[key];
  AcRxObject* old = slot;
  slot = obj;
  return old;
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key) {
  if (!key) return nullptr;
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  AcRxObject* old = it->second;
  entries_.erase(it);
  return old;
}

std::vector<std::wstring> AcRxDictionary::keys() const {
  std::vector<std::wstring> out;
  for (auto& [k, v] : entries_) out.push_back(k);
  return out;
}

namespace tarvel_rx {
AcRxClass* ensureClass(AcRxClass*& slot, const ACHAR* name, AcRxClass* parent, AcRxPseudoConstructor ctor,
                       const ACHAR* dxfName, const ACHAR* appName, int proxyFlags) {
  AcRxDictionary* dict = acrxClassDictionaryGet();
  std::wstring dxf = dxfName ? dxfName : L"";
  std::wstring app = appName ? appName : L"";
  if (AcRxClass* existing = AcRxClass::cast(dict->at(name))) {
    existing->repoint(parent, ctor, dxf, app, proxyFlags);
    slot = existing;
    return existing;
  }
  slot = new AcRxClass(name, parent, ctor, dxf, app, proxyFlags);
  dict->atPut(name, slot);
  return slot;
}
}  // namespace tarvel_rx

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags,
                        AcRxPseudoConstructor pseudoConstructor, const ACHAR* dxfName, const ACHAR* appName) {
  AcRxClass* parent = AcRxClass::cast(acrxClassDictionaryGet()->at(parentClassName));
  if (!parent) {
    acrx_abort(L"newAcRxClass: parent class %ls of %ls is not registered", parentClassName ? parentClassName : L"",
               className ? className : L"");
    return nullptr;
  }
  AcRxClass* slot = nullptr;
  return tarvel_rx::ensureClass(slot, className, parent, pseudoConstructor, dxfName, appName, proxyFlags);
}

void deleteAcRxClass(AcRxClass* cls) {
  if (!cls) return;
  AcRxDictionary* dict = acrxClassDictionaryGet();
  if (dict->at(cls->name()) == cls) dict->remove(cls->name());
  delete cls;
}

void acrx_abort(const ACHAR* format, ...) {
  wchar_t buf[1024];
  va_list ap;
  va_start(ap, format);
  vswprintf(buf, 1024, format, ap);
  va_end(ap);
  ++g_abortCount;
  g_abortMessage = buf;
}

int acrxAbortCount() { return g_abortCount; }
const std::wstring& acrxLastAbortMessage() { return g_abortMessage; }
void acrxResetAbort() {
  g_abortCount = 0;
  g_abortMessage.clear();
}
