#pragma once
// Pushes the module's resources on the document manager's resource stack for
// the life of the guard, so dialogs find the module's templates; pops them
// again also when an exception leaves the scope.
#include "arx/ap/AcApDocManager.h"
#include "shell/ModuleState.h"

class CResourceHandleGuard {
 public:
  CResourceHandleGuard() { acDocManager->pushResourceHandle(TarvelModuleInstance()); }
  ~CResourceHandleGuard() { acDocManager->popResourceHandle(); }
  CResourceHandleGuard(const CResourceHandleGuard&) = delete;
  CResourceHandleGuard& operator=(const CResourceHandleGuard&) = delete;
};
