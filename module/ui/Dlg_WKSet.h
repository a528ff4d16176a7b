#pragma once
// "外扩": how far an automatically drawn building-area outline is pushed
// outward (mm) and whether the insulation layer counts. The command reads
// both members after IDOK. A length that is not a number is refused by the
// framework's number exchange with its prompt, and the dialog stays open.
#include "mfc/dialogs/afxwin.h"

class CDlg_WKSet : public CDialog {
 public:
  explicit CDlg_WKSet(CWnd* pParent = nullptr);
  ~CDlg_WKSet() override;

  double m_dOutward = 0.0;    // outward length, mm
  int m_nWithInsulation = 0;  // 1: the insulation layer counts

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCheckInsulation();

  DECLARE_MESSAGE_MAP()
};
