#pragma once
// Build stamps that modules report when they are attached and detached.
#include <string>
#include <vector>

#include "mfc/afx.h"

namespace KwFun {
namespace oth {

struct ModuleStamp {
  HINSTANCE instance;
  std::wstring date;
  std::wstring time;
  bool unloaded;
};

void KwArxVersion(HINSTANCE instance, const CString& date, const CString& time);
void KwArxUnloadInfo(HINSTANCE instance, const CString& date, const CString& time);
// Every stamp reported so far, oldest first.
const std::vector<ModuleStamp>& ReportedStamps();

}  // namespace oth
}  // namespace KwFun
