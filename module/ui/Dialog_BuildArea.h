#pragma once
// The floor's area figures "本层建筑面积": the main-body area (the building area
// net of light wells) and the projecting-component area, in square metres
// with two decimals. As it opens it records both, with the formula of how
// the building area was reached, in the current floor's row of the project
// floor table, so the figures are stored whichever button closes it.
#include "mfc/dialogs/afxwin.h"

class CDialog_BuildArea : public CDialog {
 public:
  explicit CDialog_BuildArea(CWnd* pParent = nullptr);
  ~CDialog_BuildArea() override;

  // Called before DoModal with the gross building area, the main-body area
  // and the projecting-component area (m²). A figure of at most 0.005 counts
  // as none: its text stays "0" (and without a gross area the formula stays
  // empty). The light wells taken off are the difference of the gross and
  // main-body texts as shown; a difference below 0.005 gives no deduction.
  void SetAreas(double gross, double mainBody, double projecting);

  const CString& GetMainBodyText() const { return m_strMainBody; }
  const CString& GetProjectingText() const { return m_strProjecting; }
  const CString& GetFormulaText() const { return m_strFormula; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  CString m_strMainBody = L"0";
  CString m_strProjecting = L"0";
  CString m_strFormula;
};
