#pragma once
// The apron placement dialog "选择布置散水方式：" (template 200): radio
// "自动生成(&1)" (200) gives mode 1, "自由绘制(&2)" (201) mode 0. It opens
// with mode 1 and radio 200 on; OK takes the mode from the radios (1 when 200
// is on, else 0 when 201 is on). Its caption and the two radio texts can be
// replaced before it opens; an empty text keeps the template's. No command
// of the module shows it.
#include "mfc/dialogs/afxwin.h"

class CDialog_SS_BZSSFS : public CDialog {
 public:
  explicit CDialog_SS_BZSSFS(CWnd* pParent = nullptr);
  ~CDialog_SS_BZSSFS() override;

  void SetTexts(const CString& caption, const CString& autoText, const CString& freeText);
  int GetMode() const { return m_mode; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

  DECLARE_MESSAGE_MAP()

 private:
  int m_mode = 1;
  CString m_caption, m_autoText, m_freeText;
};
