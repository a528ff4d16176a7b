#include "base/cls/ErrLog.h"

#include <string>

#include "mfc/io/HostIO.h"

namespace KwCls {
namespace oth {

CErrLog* CErrLog::Instance() {
  static CErrLog log;
  return &log;
}

void CErrLog::PrintErrorMsg(const CString& text, int code) {
  m_entries.push_back({text, code});
  tarvel::transcript().add(tarvel::TranscriptKind::ErrorLog,
                           L"ErrorLog " + std::to_wstring(code) + L": " + std::wstring(text.GetString()));
}

}  // namespace oth
}  // namespace KwCls
