#pragma once
// The pit drawing-mode dialog "井坑绘制方式" (template 203): three radio
// buttons choose the mode, 1 rectangle (" 矩 形 "), 2 circle (" 圆 形 "),
// 4 free outline (" 异 形 "); the radios show the mode's bits. The mode is 1
// at construction. OK does nothing. Made with new and shown modeless, it
// deletes itself once its window is destroyed. No command of the module
// shows it.
#include "kernel/ui/KwDialogBase.h"

class CDialog_DrawType : public CKwDialogToCmd {
 public:
  explicit CDialog_DrawType(CWnd* pParent = nullptr);
  ~CDialog_DrawType() override;

  int GetDrawMode() const { return m_mode; }
  // Enables or disables the three radios.
  void EnableModes(BOOL enable);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void PostNcDestroy() override;

  afx_msg void OnRadioRect();
  afx_msg void OnRadioCircle();
  afx_msg void OnRadioPoly();

  DECLARE_MESSAGE_MAP()

 private:
  void SetMode(int mode);
  int m_mode = 1;
};
