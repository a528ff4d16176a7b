#pragma once
// The CAD host's dialog classes: CAdUiBaseDialog and CAcUiDialog, and the
// initialisation of the host's UI library.
//
// Both are CDialogs (mfc/dialogs/Dialog.h) with what the host adds for dialogs
// that live beside the drawing:
// - WM_ACAD_KEEPFOCUS (0x7101): the host asks a visible modeless dialog whether
//   it keeps the keyboard focus; the answer is the handler's result (non-zero
//   keeps it). The default answer is FALSE: the host takes the focus back.
//   tarvel::adui::queryKeepFocus() asks every visible modeless host dialog, as
//   the host does before it takes input at its command line; the directive
//   `@keepfocus` does the same from a script and records each answer.
// - A dialog may name the instance that holds its template (hDialogResource);
//   that instance is searched before the current resource handle.
// - A dialog name (SetDialogName), which the host would use to keep the
//   dialog's place between sessions; here it is kept and answered.
#include <string>
#include <vector>

#include "mfc/dialogs/afxwin.h"

#define WM_ACAD_KEEPFOCUS (WM_USER + 0x6D01)

class CAdUiBaseDialog : public CDialog {
  DECLARE_DYNAMIC(CAdUiBaseDialog)
 public:
  explicit CAdUiBaseDialog(UINT idd, CWnd* pParent = nullptr, HINSTANCE hDialogResource = nullptr);
  ~CAdUiBaseDialog() override;

  void SetDialogName(LPCTSTR name) { m_dialogName = name ? name : L""; }
  LPCTSTR GetDialogName() const { return m_dialogName.c_str(); }
  HINSTANCE GetDialogResource() const { return m_hTemplateInstance; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg LRESULT OnAcadKeepFocus(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  std::wstring m_dialogName;
};

class CAcUiDialog : public CAdUiBaseDialog {
  DECLARE_DYNAMIC(CAcUiDialog)
 public:
  explicit CAcUiDialog(UINT idd, CWnd* pParent = nullptr, HINSTANCE hDialogResource = nullptr);
  ~CAcUiDialog() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};

// Initialises the host's UI library; calling it again changes nothing.
void InitAcUiDLL();

namespace tarvel::adui {
// How many times InitAcUiDLL was called.
int initAcUiCount();
// Sends WM_ACAD_KEEPFOCUS to every visible modeless host dialog (CAdUiBaseDialog),
// newest first; true when one of them keeps the focus.
bool queryKeepFocus();
}  // namespace tarvel::adui
