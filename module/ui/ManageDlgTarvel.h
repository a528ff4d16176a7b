#pragma once
// The manager of the module's modeless bars. It holds no bar yet, so its
// destructor has nothing to close. Created on first use and deleted when the
// module unloads.
class CManageDlgTarvel {
 public:
  CManageDlgTarvel() = default;
  static CManageDlgTarvel* Instance();
  static bool Exists();
  static void DeleteInstance();
  virtual ~CManageDlgTarvel();
};
