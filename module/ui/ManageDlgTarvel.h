#pragma once
// The manager of the left-width bar of parapet boards (CDlgLeftWidth) and the
// construction-order dialog (CDlgOrderSGD). Each is made on its first show and
// afterwards only shown and hidden; each show first hides both, so at most one
// of them is on screen (the post-cast-strip bar has its own manager and is not
// touched). Showing the order dialog again reloads it. The manager is created
// on first use and deleted when the module unloads; its destructor destroys
// the windows that still exist and deletes the dialogs.
class CDlgLeftWidth;
class CDlgOrderSGD;

class CManageDlgTarvel {
 public:
  CManageDlgTarvel() = default;
  static CManageDlgTarvel* Instance();
  static bool Exists();
  static void DeleteInstance();
  virtual ~CManageDlgTarvel();
  CManageDlgTarvel(const CManageDlgTarvel&) = delete;
  CManageDlgTarvel& operator=(const CManageDlgTarvel&) = delete;

  // Hides all, makes the bar from template 217 on first use, shows it; null
  // when its window cannot be made.
  CDlgLeftWidth* ShowLeftWidthDlg();
  // Hides all; refreshes the existing dialog or makes it from template 211
  // (which loads it); shows it. Null when its window cannot be made.
  CDlgOrderSGD* ShowOrderSGDDlg();
  void HideAll();
  CDlgLeftWidth* GetLeftWidthDlg() const { return m_leftWidth; }
  CDlgOrderSGD* GetOrderSGDDlg() const { return m_orderSGD; }

 private:
  CDlgLeftWidth* m_leftWidth = nullptr;
  CDlgOrderSGD* m_orderSGD = nullptr;
};
