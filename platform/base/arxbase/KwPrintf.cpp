#include "base/arxbase/KwPrintf.h"

#include "arx/acutads.h"

namespace {
std::vector<CString>& printed() {
  static std::vector<CString> texts;
  return texts;
}
}  // namespace

int KwAcutPrintfErrMsgText(const CString& text) {
  printed().push_back(text);
  return acutPrintf(L"%s", text.GetString());
}

namespace KwFun {
namespace oth {
const std::vector<CString>& PrintedErrMsgs() { return printed(); }
void ClearPrintedErrMsgs() { printed().clear(); }
}  // namespace oth
}  // namespace KwFun
