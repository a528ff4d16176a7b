#include "arx/rx/AcRxDynamicLinker.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cwctype>
#include <exception>
#include <functional>

#include "arx/acutads.h"
#include "arx/ed/AcEdCommandStack.h"
#include "mfc/afx.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDynamicLinker, AcRxObject)

namespace {
typedef AcRx::AppRetCode (*EntryPointFn)(AcRx::AppMsgCode, void*);
typedef BOOL (*DllMainFn)(HINSTANCE, DWORD, LPVOID);

std::wstring lowerText(std::wstring s) {
  for (auto& c : s) c = static_cast<wchar_t>(std::towlower(c));
  return s;
}

std::wstring baseName(const std::wstring& path) {
  size_t slash = path.find_last_of(L'/');
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// "libModelTarvel.so.1" -> "ModelTarvel"
std::wstring appNameOf(const std::wstring& path) {
  std::wstring name = baseName(path);
  size_t dot = name.find(L'.');
  if (dot != std::wstring::npos) name = name.substr(0, dot);
  if (name.size() > 3 && name.compare(0, 3, L"lib") == 0) name = name.substr(3);
  return name;
}

std::wstring dlMessage() {
  const char* e = dlerror();
  return e ? tarvel::fromUtf8(e) : std::wstring(L"unknown error");
}

// Calls an application entry and turns an escaping exception into a failure.
bool callGuarded(const std::function<bool()>& call, std::wstring& what) {
  try {
    return call();
  } catch (const std::exception& e) {
    what = tarvel::fromUtf8(e.what());
  } catch (...) {
    what = L"an exception";
  }
  return false;
}
}  // namespace

struct AcRxDynamicLinker::App {
  std::wstring path;  // as loaded
  std::wstring name;  // file name without "lib" and extension
  void* handle = nullptr;
  HINSTANCE instance = nullptr;  // what DllMain gets; GetModuleFileNameW knows its path
  void* base = nullptr;  // load address, to find what lives in the library
  EntryPointFn entry = nullptr;
  DllMainFn dllMain = nullptr;
  // Every application starts locked (it cannot be unloaded until it says so).
  bool locked = true;
  bool mdiAware = false;
  bool matches(const std::wstring& n) const {
    if (n == path) return true;
    std::wstring l = lowerText(n);
    return l == lowerText(baseName(path)) || l == lowerText(name) || lowerText(appNameOf(n)) == lowerText(name);
  }
};

AcRxDynamicLinker::AcRxDynamicLinker() = default;

AcRxDynamicLinker::~AcRxDynamicLinker() {
  // The process is ending; libraries still open are left to the system, which
  // is what happens to them when the host exits without unloading.
  for (App* a : apps_) delete a;
}

AcRxDynamicLinker::App* AcRxDynamicLinker::find(const ACHAR* appName) const {
  if (!appName || !*appName) return nullptr;
  std::wstring n = appName;
  for (App* a : apps_)
    if (a->path == n) return a;
  for (App* a : apps_)
    if (a->matches(n)) return a;
  return nullptr;
}

AcRxDynamicLinker::App* AcRxDynamicLinker::byId(void* appId) const {
  for (App* a : apps_)
    if (a == appId) return a;
  return nullptr;
}

void AcRxDynamicLinker::fail(bool printit, const std::wstring& message) {
  lastError_ = message;
  if (printit) acutPrintf(L"\n%ls", message.c_str());
}

bool AcRxDynamicLinker::loadModule(const ACHAR* fileName, bool printit, bool /*asCmd*/) {
  lastError_.clear();
  if (!fileName || !*fileName) {
    fail(printit, L"No application file name was given.");
    return false;
  }
  std::wstring path = fileName;
  dlerror();
  void* handle = dlopen(tarvel::toUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    fail(printit, L"Unable to load application \"" + path + L"\": " + dlMessage());
    return false;
  }
  for (App* a : apps_)
    if (a->handle == handle) {
      dlclose(handle);  // drops the reference this call added
      if (printit) acutPrintf(L"\nApplication \"%ls\" is already loaded.", a->path.c_str());
      return true;
    }
  auto entry = reinterpret_cast<EntryPointFn>(dlsym(handle, "acrxEntryPoint"));
  if (!entry) {
    dlclose(handle);
    fail(printit, L"\"" + path + L"\" is not an application: it exports no acrxEntryPoint.");
    return false;
  }
  App* app = new App;
  app->path = path;
  app->name = appNameOf(path);
  app->handle = handle;
  app->entry = entry;
  app->dllMain = reinterpret_cast<DllMainFn>(dlsym(handle, "DllMain"));
  app->instance = tarvel::createModuleHandle(path);
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(entry), &info) && info.dli_fbase) app->base = info.dli_fbase;
  apps_.push_back(app);

  std::wstring what;
  if (app->dllMain) {
    bool attached = callGuarded(
        [&] { return app->dllMain(app->instance, DLL_PROCESS_ATTACH, nullptr) != 0; }, what);
    if (!attached) {
      apps_.pop_back();
      tarvel_ed::removeCommandsOfModule(app->base, app->name);
      tarvel::releaseModuleHandle(app->instance);
      dlclose(handle);
      delete app;
      fail(printit, L"Application \"" + path + L"\" refused to attach" + (what.empty() ? L"." : L": " + what + L"."));
      return false;
    }
  }
  bool ok = callGuarded([&] { return app->entry(AcRx::kInitAppMsg, app) == AcRx::kRetOK; }, what);
  if (!ok) {
    apps_.erase(std::find(apps_.begin(), apps_.end(), app));
    detachAndClose(app);
    fail(printit,
         L"Application \"" + path + L"\" failed to initialise" + (what.empty() ? L"." : L": " + what + L"."));
    return false;
  }
  if (printit) acutPrintf(L"\nApplication \"%ls\" loaded.", path.c_str());
  return true;
}

void AcRxDynamicLinker::detachAndClose(App* app) {
  std::wstring what;
  if (app->dllMain)
    callGuarded(
        [&] {
          app->dllMain(app->instance, DLL_PROCESS_DETACH, nullptr);
          return true;
        },
        what);
  tarvel_ed::removeCommandsOfModule(app->base, app->name);
  tarvel::releaseModuleHandle(app->instance);
  dlclose(app->handle);
  delete app;
}

bool AcRxDynamicLinker::unloadModule(const ACHAR* fileName, bool printit, bool /*asCmd*/) {
  lastError_.clear();
  App* app = find(fileName);
  if (!app) {
    fail(printit, L"Application \"" + std::wstring(fileName ? fileName : L"") + L"\" is not loaded.");
    return false;
  }
  if (app->locked) {
    fail(printit, L"Application \"" + app->path + L"\" is locked and cannot be unloaded.");
    return false;
  }
  std::wstring what;
  bool ok = callGuarded([&] { return app->entry(AcRx::kUnloadAppMsg, app) == AcRx::kRetOK; }, what);
  if (!ok) {
    fail(printit, L"Application \"" + app->path + L"\" refused to unload" +
                      (what.empty() ? L"." : L": " + what + L"."));
    return false;
  }
  std::wstring path = app->path;
  apps_.erase(std::find(apps_.begin(), apps_.end(), app));
  detachAndClose(app);
  if (printit) acutPrintf(L"\nApplication \"%ls\" unloaded.", path.c_str());
  return true;
}

void AcRxDynamicLinker::unloadAllModules(bool printit) {
  while (!apps_.empty()) {
    App* app = apps_.back();
    std::wstring what;
    callGuarded(
        [&] {
          app->entry(AcRx::kUnloadAppMsg, app);
          return true;
        },
        what);
    // The entry may have unloaded other applications; take this one out by identity.
    auto it = std::find(apps_.begin(), apps_.end(), app);
    if (it == apps_.end()) continue;
    apps_.erase(it);
    std::wstring path = app->path;
    detachAndClose(app);
    if (printit) acutPrintf(L"\nApplication \"%ls\" unloaded.", path.c_str());
  }
}

bool AcRxDynamicLinker::unlockApplication(void* appId) const {
  App* a = byId(appId);
  if (!a) return false;
  a->locked = false;
  return true;
}

bool AcRxDynamicLinker::lockApplication(void* appId) const {
  App* a = byId(appId);
  if (!a) return false;
  a->locked = true;
  return true;
}

bool AcRxDynamicLinker::isApplicationLocked(const ACHAR* appName) const {
  App* a = find(appName);
  return a && a->locked;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) const {
  App* a = byId(appId);
  if (!a) return false;
  a->mdiAware = true;
  return true;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId) const {
  App* a = byId(appId);
  if (!a) return false;
  a->mdiAware = false;
  return true;
}

void* AcRxDynamicLinker::getSymbolAddress(const ACHAR* appName, const ACHAR* symbolName) const {
  App* a = find(appName);
  if (!a || !symbolName) return nullptr;
  return dlsym(a->handle, tarvel::toUtf8(symbolName).c_str());
}

std::vector<std::wstring> AcRxDynamicLinker::loadedModules() const {
  std::vector<std::wstring> out;
  for (App* a : apps_) out.push_back(a->path);
  return out;
}

bool AcRxDynamicLinker::isModuleLoaded(const ACHAR* appName) const { return find(appName) != nullptr; }

void* AcRxDynamicLinker::appIdOf(const ACHAR* appName) const { return find(appName); }

bool AcRxDynamicLinker::isAppLocked(void* appId) const {
  App* a = byId(appId);
  return a && a->locked;
}

bool AcRxDynamicLinker::isAppMDIAware(void* appId) const {
  App* a = byId(appId);
  return a && a->mdiAware;
}

bool AcRxDynamicLinker::isAppIdKnown(void* appId) const { return byId(appId) != nullptr; }

AcRxDynamicLinker* acrxDynamicLinkerGet() {
  static AcRxDynamicLinker* linker = nullptr;
  if (!linker) {
    linker = new AcRxDynamicLinker;
    acrxSysRegistry()->atPut(ACRX_DYNAMIC_LINKER, linker);
  }
  return linker;
}
