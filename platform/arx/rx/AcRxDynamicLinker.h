#pragma once
// The host's dynamic linker: loads applications (shared libraries that export
// acrxEntryPoint) and unloads them, and keeps what each application said about
// itself (locked or not, MDI-aware or not).
//
// Load: dlopen; the library's exported DllMain, if it has one, gets
// DLL_PROCESS_ATTACH (no loader calls it on this platform); then
// acrxEntryPoint(kInitAppMsg, appId). An application that answers kRetError or
// throws is detached and closed again, and the load fails.
// Unload: refused while the application is locked (every application starts
// locked and calls unlockApplication when it may be unloaded) or when it
// answers kUnloadAppMsg with kRetError; otherwise DllMain gets
// DLL_PROCESS_DETACH, commands whose callbacks still point into the library
// are removed from the command stack (with a message: the application should
// have removed them), and the library is closed.
//
// The application id is an opaque pointer, one per loaded application; it is
// what acrxEntryPoint receives. Once the application is unloaded the id means
// nothing: every call with it fails.
//
// No exception of an application crosses the linker: a throwing entry point
// counts as kRetError. Failures are kept in lastError() and printed with
// acutPrintf when the caller asked for messages (printit).
#include <string>
#include <vector>

#include "arx/rx/AcRx.h"

class AcRxDynamicLinker : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcRxDynamicLinker)

  AcRxDynamicLinker();
  ~AcRxDynamicLinker() override;
  AcRxDynamicLinker(const AcRxDynamicLinker&) = delete;
  AcRxDynamicLinker& operator=(const AcRxDynamicLinker&) = delete;

  // Loads the application at `fileName` (a path, or a library name dlopen can
  // find). An application that is already loaded is not loaded or initialised
  // again; the call answers true.
  bool loadModule(const ACHAR* fileName, bool printit, bool asCmd = false);
  // Unloads an application named by its path, its file name, or its file name
  // without "lib" and extension ("ModelTarvel" for ".../libModelTarvel.so").
  bool unloadModule(const ACHAR* fileName, bool printit = false, bool asCmd = false);
  // Unloads every application, newest first, whether locked or not: the
  // host's exit. Each still gets kUnloadAppMsg and DLL_PROCESS_DETACH.
  void unloadAllModules(bool printit = false);

  bool unlockApplication(void* appId) const;
  bool lockApplication(void* appId) const;
  bool isApplicationLocked(const ACHAR* appName) const;
  bool registerAppMDIAware(void* appId) const;
  bool registerAppNotMDIAware(void* appId) const;

  // Address of an exported symbol of a loaded application, or null.
  void* getSymbolAddress(const ACHAR* appName, const ACHAR* symbolName) const;

  // Queries for the host and for tests.
  std::vector<std::wstring> loadedModules() const;  // paths as loaded, in load order
  bool isModuleLoaded(const ACHAR* appName) const;
  void* appIdOf(const ACHAR* appName) const;        // null when not loaded
  bool isAppLocked(void* appId) const;              // false for an unknown id
  bool isAppMDIAware(void* appId) const;            // false for an unknown id
  bool isAppIdKnown(void* appId) const;
  // Message of the last load or unload that failed (cleared by each call).
  const std::wstring& lastError() const { return lastError_; }

 private:
  struct App;
  App* find(const ACHAR* appName) const;
  App* byId(void* appId) const;
  void fail(bool printit, const std::wstring& message);
  void detachAndClose(App* app);

  std::vector<App*> apps_;  // load order
  std::wstring lastError_;
};

// The linker in acrxSysRegistry() under ACRX_DYNAMIC_LINKER, made on first use.
AcRxDynamicLinker* acrxDynamicLinkerGet();
#define acrxDynamicLinker acrxDynamicLinkerGet()
