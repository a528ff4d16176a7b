/*
 * Runs two modeless dialogs from one module-wide manager. Both show methods hide everything first,
 * then create or reuse their dialog through its slot, and show it last.
 */
#include "ui/ManageDlgTarvel.h"

#include "common/ModuleSingleton.h"
#include "resources/resource.h"
#include "ui/DlgLeftWidth.h"
#include "ui/DlgOrderSGD.h"
#include "ui/ModelessBar.h"

CManageDlgTarvel* CManageDlgTarvel::Instance() { return GetOrCreateModuleSingleton<CManageDlgTarvel>(); }
bool CManageDlgTarvel::Exists() { return ModuleSingletonSlot<CManageDlgTarvel>() != nullptr; }
void CManageDlgTarvel::DeleteInstance() { DeleteModuleSingleton<CManageDlgTarvel>(); }

CManageDlgTarvel::~CManageDlgTarvel() {
  TarvelBars::Close(m_leftWidth);
  TarvelBars::Close(m_orderSGD);
}

CDlgLeftWidth* CManageDlgTarvel::ShowLeftWidthDlg() {
  HideAll();
  CDlgLeftWidth* bar = TarvelBars::CreateOnce(m_leftWidth, IDD_DIALOG_LEFTWIDTH);
  TarvelBars::Show(bar);
  return bar;
}

CDlgOrderSGD* CManageDlgTarvel::ShowOrderSGDDlg() {
  HideAll();
  CDlgOrderSGD* dlg = nullptr;
  if (m_orderSGD) {
    dlg = m_orderSGD;
    // A reused dialog still holds what it loaded earlier, so it is reloaded while hidden;
    // CreateOnce alone would return it unchanged.
    dlg->Refresh();
  } else {
    dlg = TarvelBars::CreateOnce(m_orderSGD, IDD_DIALOG_ORDERSGD);
  }
  // Null after a failed creation, which Show ignores.
  TarvelBars::Show(dlg);
  return dlg;
}

void CManageDlgTarvel::HideAll() {
  TarvelBars::Hide(m_leftWidth);
  TarvelBars::Hide(m_orderSGD);
}
