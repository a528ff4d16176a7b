#pragma once
// The manager of the post-cast-strip bar (CDlgDrawHJD). The bar is made on
// the first show and afterwards only shown and hidden; showing it first hides
// every dialog of this manager. The manager is created on first use and
// deleted when the module unloads; its destructor destroys the windows that
// still exist and deletes the dialogs. It holds three dialog places, of which
// only the first, the bar, is ever filled.
class CDlgDrawHJD;
class CDialog;

class CManageDlgHJD {
 public:
  CManageDlgHJD() = default;
  static CManageDlgHJD* Instance();
  static bool Exists();
  static void DeleteInstance();
  virtual ~CManageDlgHJD();
  CManageDlgHJD(const CManageDlgHJD&) = delete;
  CManageDlgHJD& operator=(const CManageDlgHJD&) = delete;

  // Hides all, makes the bar from template 33554 on first use, shows it; null
  // when its window cannot be made.
  CDlgDrawHJD* ShowDrawHJDDlg();
  void HideAll();
  // The bar, or null before the first show.
  CDlgDrawHJD* GetDrawHJDDlg() const { return m_drawHJD; }

 private:
  CDlgDrawHJD* m_drawHJD = nullptr;
  CDialog* m_unused1 = nullptr;
  CDialog* m_unused2 = nullptr;
};
