#pragma once
// The left-width bar of parapet boards (template 217, "左边宽度:"): the left
// width of the board being drawn (CLeftWidthBar). The interactive layer reads
// GetLeftWidthText before each new board: the control's text, read again from
// the control, not trimmed.
#include "ui/LeftWidthBar.h"

class CDlgLeftWidth : public CLeftWidthBar {
 public:
  explicit CDlgLeftWidth(CWnd* pParent = nullptr);
  ~CDlgLeftWidth() override;

  CString GetLeftWidthText();

  DECLARE_MESSAGE_MAP()
};
