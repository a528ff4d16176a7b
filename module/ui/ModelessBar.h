#pragma once
// How the dialog managers keep their modeless dialogs: each dialog is made and
// its window created once, on first show, with the module's resources pushed
// (and popped again on every path); after that it is only shown and hidden.
// At the manager's end a dialog's window that still exists is destroyed and
// the dialog deleted.
#include "common/ResourceHandleGuard.h"
#include "mfc/dialogs/afxwin.h"

namespace TarvelBars {

// The dialog in `slot`, made and created from `templateId` when it has none;
// null (slot empty) when its window cannot be created.
template <class Dlg>
Dlg* CreateOnce(Dlg*& slot, UINT templateId) {
  if (slot) return slot;
  auto* dlg = new Dlg(nullptr);
  BOOL created = FALSE;
  {
    CResourceHandleGuard resources;
    created = dlg->Create(templateId, nullptr);
  }
  if (!created) {
    delete dlg;
    return nullptr;
  }
  slot = dlg;
  return slot;
}

inline void Hide(CDialog* dlg) {
  if (dlg && ::IsWindow(dlg->GetSafeHwnd())) dlg->ShowWindow(SW_HIDE);
}

inline void Show(CDialog* dlg) {
  if (dlg && ::IsWindow(dlg->GetSafeHwnd())) dlg->ShowWindow(SW_SHOW);
}

template <class Dlg>
void Close(Dlg*& slot) {
  if (!slot) return;
  if (::IsWindow(slot->GetSafeHwnd())) slot->DestroyWindow();
  delete slot;
  slot = nullptr;
}

}  // namespace TarvelBars
