#pragma once
// "建筑面积生成": the height (mm) at which building-area outlines are generated
// from the slabs. The combo offers "1200" and "2100" and takes any typed
// text; OK closes the dialog only when the text is a number, else it stays
// open without a message.
#include "mfc/dialogs/afxwin.h"

class CDlgJZMJBG : public CDialog {
 public:
  explicit CDlgJZMJBG(CWnd* pParent = nullptr);
  ~CDlgJZMJBG() override;

  // The height text as a number (mm).
  double GetHeight() const;
  void SetHeight(double height);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnBnClickedOk();

  DECLARE_MESSAGE_MAP()

 private:
  CString m_strHeight = L"2100";
};
