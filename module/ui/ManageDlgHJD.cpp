/*
 * Holds the dialog pointers of a module-wide manager and leaves the window work to the TarvelBars
 * helpers, which accept null pointers.
 */
#include "ui/ManageDlgHJD.h"

#include "common/ModuleSingleton.h"
#include "resources/resource.h"
#include "ui/DlgDrawHJD.h"
#include "ui/ModelessBar.h"

CManageDlgHJD* CManageDlgHJD::Instance() { return GetOrCreateModuleSingleton<CManageDlgHJD>(); }
// Looks at the slot without filling it, so asking does not create a manager.
bool CManageDlgHJD::Exists() { return ModuleSingletonSlot<CManageDlgHJD>() != nullptr; }
void CManageDlgHJD::DeleteInstance() { DeleteModuleSingleton<CManageDlgHJD>(); }

CManageDlgHJD::~CManageDlgHJD() {
  TarvelBars::Close(m_drawHJD);
  TarvelBars::Close(m_unused1);
  TarvelBars::Close(m_unused2);
}

CDlgDrawHJD* CManageDlgHJD::ShowDrawHJDDlg() {
  HideAll();
  CDlgDrawHJD* bar = TarvelBars::CreateOnce(m_drawHJD, IDD_DIALOG_DRAWHJD);
  // A failed creation gives null here; the slot stays empty and the next call tries again.
  TarvelBars::Show(bar);
  return bar;
}

void CManageDlgHJD::HideAll() {
  TarvelBars::Hide(m_drawHJD);
  TarvelBars::Hide(m_unused1);
  TarvelBars::Hide(m_unused2);
}
