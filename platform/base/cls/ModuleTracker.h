#pragma once
// Records, for diagnostics, that a module entered a load or unload step: the
// tracker writes one line when it is made and one when it is destroyed.
#include <string>
#include <vector>

#include "mfc/afx.h"

namespace kwcommon {

class CModuleTracker {
 public:
  CModuleTracker(HINSTANCE instance, int code);
  ~CModuleTracker();
  CModuleTracker(const CModuleTracker&) = delete;
  CModuleTracker& operator=(const CModuleTracker&) = delete;

  // Every line written so far ("enter 2002", "leave 2002"), oldest first.
  static const std::vector<std::wstring>& Log();
  static void ClearLog();

 private:
  HINSTANCE m_instance;
  int m_code;
};

}  // namespace kwcommon
