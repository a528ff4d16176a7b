#pragma once
// The logic kernel's dialog bases.
//
// CKwDialogBase: the base of the product's dialogs and property bars, a host
// dialog (CAcUiDialog) on a template of the calling module. Its data exchange
// and initialisation are the host dialog's; the bars that derive from it call
// its DoDataExchange first.
// CKwDialogToCmd: a CKwDialogBase for dialogs that serve one command; nothing
// of its own beyond the base.
#include "arx/adui/AdUi.h"

class CKwDialogBase : public CAcUiDialog {
  DECLARE_DYNAMIC(CKwDialogBase)
 public:
  explicit CKwDialogBase(UINT nIDTemplate, CWnd* pParent = nullptr, HINSTANCE hDialogResource = nullptr);
  ~CKwDialogBase() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};

class CKwDialogToCmd : public CKwDialogBase {
  DECLARE_DYNAMIC(CKwDialogToCmd)
 public:
  explicit CKwDialogToCmd(UINT nIDTemplate, CWnd* pParent = nullptr, HINSTANCE hDialogResource = nullptr);
  ~CKwDialogToCmd() override;

  DECLARE_MESSAGE_MAP()
};
