#pragma once
// The product's progress display for long operations (generating
// construction segments, ...). The headless host draws no window: opening,
// retitling and closing are recorded in the transcript as Dialog entries
//   Progress opened: 正在进行施工段生成,请稍候!
//   Progress closed: 正在进行施工段生成,请稍候!
// and positions are kept for tests.
//
// Contract: SetProgressInfo opens the display with the info's text and range
// (position at the lower bound), or, when it is open already, shows the new
// text and range. SetPos keeps the position within the range; StepIt moves
// it one step up, staying at the upper bound. The display closes with
// Close() or when the object is destroyed, whichever comes first; closing a
// closed display does nothing.
#include "mfc/afx.h"

class CProgressDlg_Control {
 public:
  class CProgressInfo {
   public:
    CProgressInfo() = default;
    explicit CProgressInfo(const CString& text, int lower = 0, int upper = 100)
        : m_strText(text), m_nLower(lower), m_nUpper(upper) {}
    CString m_strText;
    int m_nLower = 0;
    int m_nUpper = 100;
  };

  CProgressDlg_Control() = default;
  ~CProgressDlg_Control();
  CProgressDlg_Control(const CProgressDlg_Control&) = delete;
  CProgressDlg_Control& operator=(const CProgressDlg_Control&) = delete;

  void SetProgressInfo(const CProgressInfo& info);
  void SetPos(int pos);
  void StepIt();
  void Close();

  bool IsOpen() const { return m_open; }
  int GetPos() const { return m_pos; }
  const CProgressInfo& GetProgressInfo() const { return m_info; }
  // How many progress displays are open in the process now.
  static int OpenCount();

 private:
  CProgressInfo m_info;
  int m_pos = 0;
  bool m_open = false;
};
