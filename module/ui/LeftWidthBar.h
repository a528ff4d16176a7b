#pragma once
// What the two left-width bars share: the left width (左边宽度) of the line
// component being drawn, exchanged with the editable combo 200, and handed to
// the line jig (CKwEntJig::CUpdate::SetLeftDist) at each change the user makes:
// typing (CBN_EDITCHANGE), choosing an entry (CBN_SELCHANGE) and the combo's
// notification -22. The text goes on as it stands (blanks and all); the jig
// interprets it ("0", "120", "居中", "靠左", "靠右" or what the user typed).
// The text starts as "居中" and is kept while the bar is hidden, so the next
// show presents the last choice.
#include "kernel/ui/KwDialogBase.h"

class CLeftWidthBar : public CKwDialogBase {
 public:
  CLeftWidthBar(UINT nIDTemplate, CWnd* pParent);
  ~CLeftWidthBar() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  afx_msg void OnCbnEditchange();
  afx_msg void OnCbnSelchange();
  afx_msg void OnComboNotify(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

  CString m_leftWidth = L"居中";
  CComboBox m_combo;
};
