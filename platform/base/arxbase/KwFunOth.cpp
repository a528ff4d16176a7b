#include "base/arxbase/KwFunOth.h"

namespace KwFun {
namespace oth {

namespace {
std::vector<ModuleStamp>& stamps() {
  static std::vector<ModuleStamp> s;
  return s;
}
}  // namespace

void KwArxVersion(HINSTANCE instance, const CString& date, const CString& time) {
  stamps().push_back({instance, std::wstring(static_cast<LPCTSTR>(date)), std::wstring(static_cast<LPCTSTR>(time)), false});
}

void KwArxUnloadInfo(HINSTANCE instance, const CString& date, const CString& time) {
  stamps().push_back({instance, std::wstring(static_cast<LPCTSTR>(date)), std::wstring(static_cast<LPCTSTR>(time)), true});
}

const std::vector<ModuleStamp>& ReportedStamps() { return stamps(); }

}  // namespace oth
}  // namespace KwFun
