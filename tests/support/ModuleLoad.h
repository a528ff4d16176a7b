#pragma once
// The module loaded through the host's dynamic linker, as the host loads it,
// for suites built with the module's path.
#include <gtest/gtest.h>

#include <string>

#include "arx/rx/AcRxDynamicLinker.h"
#include "mfc/io/HostIO.h"

namespace testsupport {

#ifdef TARVEL_MODULE_PATH
inline std::wstring modulePath() { return tarvel::fromUtf8(TARVEL_MODULE_PATH); }

// Loads the module, expecting it to load; the linker's error when it does not.
inline void loadModule() {
  ASSERT_TRUE(acrxDynamicLinkerGet()->loadModule(modulePath().c_str(), false))
      << tarvel::toUtf8(acrxDynamicLinkerGet()->lastError());
}

// Unloads the module when it is loaded (a test may have unloaded it).
inline void unloadModuleIfLoaded() {
  if (acrxDynamicLinkerGet()->isModuleLoaded(modulePath().c_str()))
    acrxDynamicLinkerGet()->unloadModule(modulePath().c_str());
}
#endif

}  // namespace testsupport
