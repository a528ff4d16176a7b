#pragma once
// Module-wide state kept from process attach to detach.
#include "mfc/afx.h"

// The module's instance handle, stored at process attach.
HINSTANCE TarvelModuleInstance();

// MFC's extension-module record of this module, with whether it is attached,
// the resource handle that was current at attach and the module instance.
struct TarvelExtensionModule {
  AFX_EXTENSION_MODULE module{};
  bool attached = false;
  HINSTANCE resourceAtAttach = nullptr;
  HINSTANCE instance = nullptr;
};
TarvelExtensionModule& TarvelExtensionModuleRecord();
