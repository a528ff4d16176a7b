#pragma once
// CDialog: modal and modeless dialogs built from templates (DialogTemplate.h)
// and driven by the input queue (Driver.h).
//
// Template: looked up by id in the current resource handle, then along the
// extension-module chain, then in every registered module (see
// DialogTemplate.h). A missing template, or a custom control whose window class
// is not registered, makes the dialog fail to open: DoModal answers -1 and
// Create FALSE, with the reason in the transcript, and nothing is left behind.
//
// Opening: the controls are made from the template, WM_INITDIALOG runs
// OnInitDialog (CDialog::OnInitDialog fills the combo boxes with the
// template's initial lists, then runs UpdateData(FALSE)); when it answers TRUE
// the focus goes to the first enabled tab stop. The transcript then records
// what the dialog shows (kind Dialog: caption, every control with its text,
// state and list contents).
//
// Modal loop (DoModal): posted messages are delivered, then the next event of
// the input queue is taken and echoed (kind Input):
//   a directive for a control of this dialog    the user's action (Driver.h)
//   a directive for a visible modeless dialog   given to that dialog
//   Enter (an empty line)                       click of the default button
//   *Cancel* (Esc)                              WM_COMMAND IDCANCEL
//   anything else                               reported and dropped
// until EndDialog is called. An empty queue sends WM_COMMAND IDCANCEL; if the
// dialog still does not end (an OnCancel that refuses), it is ended with
// IDCANCEL all the same, so the loop always ends. The transcript records the
// result and the state the dialog ended with; then the window is destroyed and
// DoModal answers the value given to EndDialog.
//
// Modeless (Create): the dialog lives until DestroyWindow (or until its object
// is destroyed). It is visible when its template says WS_VISIBLE or after
// ShowWindow; shown, hidden and destroyed are recorded. Its events come from
// the same queue, interleaved with command input (Driver.h). EndDialog on a
// modeless dialog hides it.
#include <memory>

#include "mfc/dialogs/DataExchange.h"
#include "mfc/dialogs/DialogTemplate.h"
#include "mfc/dialogs/Wnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog();
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  virtual INT_PTR DoModal();
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
  void EndDialog(int nResult);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  virtual void OnSetFont(void* pFont) {}

  // The default push button's id (DC_HASDEFID in the high word), as DM_GETDEFID answers.
  DWORD GetDefID() const;
  void SetDefID(UINT nID);
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* pWndCtrl);
  void MapDialogRect(LPRECT lpRect) const;

  // For tests and the dispatcher.
  bool isModal() const { return m_bModal; }
  bool isEnded() const { return m_bEnded; }
  int modalResult() const { return m_nModalResult; }
  UINT templateId() const { return m_nIDTemplate; }

  LPCTSTR m_lpszTemplateName = nullptr;  // MAKEINTRESOURCE(id) or a name
  HINSTANCE m_hTemplateInstance = nullptr;  // searched first for the template, when set
  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  DECLARE_MESSAGE_MAP()

 private:
  BOOL createFromTemplate(CWnd* pParentWnd, bool modal);
  BOOL createModeless(CWnd* pParentWnd);
  void runModalLoop();
  void pressDefaultButton();
  void pressCancel();
  std::shared_ptr<const tarvel::ui::ResourceBundle> m_bundle;  // keeps the template alive while open
  const tarvel::ui::DlgTemplate* m_pTemplate = nullptr;
  UINT m_nIDTemplate = 0;
  std::wstring m_templateName;
  bool m_bModal = false;
  bool m_bEnded = false;
  int m_nModalResult = -1;
};

namespace tarvel::ui {
// The focus moves to the first enabled, visible tab stop of the dialog.
void focusFirstTabStop(Window& dialog);
// The modal dialog whose loop runs innermost, or null.
CDialog* runningModalDialog();
}  // namespace tarvel::ui
