#pragma once
// The catch-all message of the product's routines: a fixed text (which names
// the source file, a tag and a date) printed on the command line when a
// routine caught an exception it did not expect.
//
// KwAcutPrintfErrMsg(format, args...) formats by CString::Format rules and
// prints the text as it stands (a '%' in the result is not read again); it
// answers the number of characters printed. Every text is also kept, so tests
// can tell a caught failure from ordinary output.
#include <vector>

#include "arx/acadstd.h"
#include "mfc/afx.h"

int KwAcutPrintfErrMsgText(const CString& text);
template <class... Args>
int KwAcutPrintfErrMsg(const ACHAR* format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return KwAcutPrintfErrMsgText(CString(format));
  } else {
    CString text;
    text.Format(format, args...);
    return KwAcutPrintfErrMsgText(text);
  }
}

namespace KwFun {
namespace oth {
// Every text printed by KwAcutPrintfErrMsg, oldest first.
const std::vector<CString>& PrintedErrMsgs();
void ClearPrintedErrMsgs();
}  // namespace oth
}  // namespace KwFun
