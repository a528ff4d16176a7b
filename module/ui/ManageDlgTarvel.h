#pragma once
// Owner of the module's modeless left-width bar and construction-order dialog.
// Created on first use; its destructor closes and deletes the dialogs it made.
class CManageDlgTarvel {
 public:
  CManageDlgTarvel() = default;
  static CManageDlgTarvel* Instance();
  static bool Exists();
  static void DeleteInstance();
  virtual ~CManageDlgTarvel();
};
