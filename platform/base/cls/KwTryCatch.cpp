/*
 * Turns a captured exception into a command-line message and then attempts the rescue, with one
 * shared instance counting the calls.
 */
#include "base/cls/KwTryCatch.h"

#include <stdexcept>
#include <string>

#include "arx/acutads.h"
#include "mfc/afx.h"

CKWTryCatch* CKWTryCatch::Instance() {
  static CKWTryCatch guard;
  return &guard;
}

int CKWTryCatch::ExceptFun(std::exception_ptr exception, RescueAction rescue) {
  ++m_handled;
  CString what = L"未知异常";
  try {
    // Rethrowing gives access to the exception's type; a null pointer or a non-standard exception
    // keeps the generic text.
    if (exception) std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    what = CString(e.what());
  } catch (...) {
  }
  acutPrintf(L"\n命令执行中发生异常（%s），正在保存当前图形。", static_cast<LPCTSTR>(what));
  if (rescue) {
    try {
      rescue();
    } catch (...) {
      acutPrintf(L"\n保存当前图形失败。");
    }
  }
  return EXCEPTION_EXECUTE_HANDLER;
}
