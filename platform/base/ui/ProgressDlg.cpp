#include "base/ui/ProgressDlg.h"

#include <algorithm>

#include "mfc/io/HostIO.h"

namespace {
int& openCount() {
  static int n = 0;
  return n;
}
void record(const wchar_t* what, const CString& text) {
  tarvel::transcript().add(tarvel::TranscriptKind::Dialog, std::wstring(what) + text.str());
}
}  // namespace

CProgressDlg_Control::~CProgressDlg_Control() { Close(); }

void CProgressDlg_Control::SetProgressInfo(const CProgressInfo& info) {
  m_info = info;
  if (m_info.m_nUpper < m_info.m_nLower) std::swap(m_info.m_nLower, m_info.m_nUpper);
  m_pos = m_info.m_nLower;
  if (m_open) {
    record(L"Progress: ", m_info.m_strText);
    return;
  }
  m_open = true;
  ++openCount();
  record(L"Progress opened: ", m_info.m_strText);
}

void CProgressDlg_Control::SetPos(int pos) { m_pos = std::clamp(pos, m_info.m_nLower, m_info.m_nUpper); }

void CProgressDlg_Control::StepIt() { SetPos(m_pos + 1); }

void CProgressDlg_Control::Close() {
  if (!m_open) return;
  m_open = false;
  --openCount();
  record(L"Progress closed: ", m_info.m_strText);
}

int CProgressDlg_Control::OpenCount() { return openCount(); }
