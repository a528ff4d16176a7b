#pragma once
// The post-cast-strip bar "属性": the left width of the strip being drawn
// (CLeftWidthBar), under the label "左边宽度". Its manager (CManageDlgHJD)
// creates it from template 33554; the template the constructor names (218)
// is never shown.
//
// The interactive layer reads GetTrimmedText before each new strip: the text
// as last exchanged, without reading the control again, blanks removed at
// both ends.
//
// Value rules of the bar (no command uses them):
// - GetLeftDist: with the trimmed text, "居中" gives 0, "靠左" the current
//   component's half section width, "靠右" that minus the component's width,
//   a number the half section width minus the number; 1 for these, 0 (out
//   unchanged) for any other text.
// - GetCurComWidth: the current component's "Width" as a number, 0 without.
//   GetCurComHalfSectionWidth: half of it, unless the component has a section
//   outline, whose extent to the left (direction (-1, 0)) it is then.
// - GetLeftDistValue: -1 while the bar follows the component's property
//   (IsFollowProperty, which the follow text "随属性" always makes true), else
//   the number of a numeric text; 0 (out unchanged) otherwise.
#include "ui/LeftWidthBar.h"

class CDlgDrawHJD : public CLeftWidthBar {
 public:
  explicit CDlgDrawHJD(CWnd* pParent = nullptr);
  ~CDlgDrawHJD() override;

  CString GetTrimmedText() const;

  int GetLeftDist(double& out) const;
  int GetLeftDistValue(double& out) const;
  BOOL IsFollowProperty() const;
  void SetText(const CString& text) { m_text = text; }
  const CString& GetText() const { return m_text; }

  static double GetCurComWidth();
  static double GetCurComHalfSectionWidth();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()

 private:
  CString m_label = L"左边宽度";
  CString m_followProperty = L"随属性";
  CString m_text;
};
