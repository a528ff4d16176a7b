#pragma once
// The product's error log: one line for every failure a routine wants kept
// for diagnosis but not shown to the user (a database object that would not
// open, a section that could not be made, an exception caught in a loop).
//
// Every line is kept, in order, with its code (the product's callers always
// pass 800), and written to the transcript as an ErrorLog entry
// "ErrorLog 800: text", so a test or a script's output can see it.
//
// PrintErrorMsg(text, code) writes the text as it stands; with further
// arguments the text is a format (CString::Format rules) filled with them, so
// "打开polyline出错，错误码：%d" can be given its status in the same call.
#include <vector>

#include "mfc/afx.h"

namespace KwCls {
namespace oth {

class CErrLog {
 public:
  struct Entry {
    CString text;
    int code = 0;
  };

  static CErrLog* Instance();

  void PrintErrorMsg(const CString& text, int code = 800);
  template <class... Args>
  void PrintErrorMsg(const CString& format, int code, const Args&... args) {
    CString text;
    text.Format(format.GetString(), args...);
    PrintErrorMsg(text, code);
  }

  // Every line written so far, oldest first (for tests and diagnostics).
  const std::vector<Entry>& Entries() const { return m_entries; }
  int Count() const { return static_cast<int>(m_entries.size()); }
  // The text of the newest line, empty when there is none.
  CString Last() const { return m_entries.empty() ? CString() : m_entries.back().text; }
  void Clear() { m_entries.clear(); }

 private:
  CErrLog() = default;
  std::vector<Entry> m_entries;
};

}  // namespace oth
}  // namespace KwCls

// Callers that name the log without its namespace reach the same one.
using CErrLog = KwCls::oth::CErrLog;
