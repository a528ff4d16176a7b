#pragma once
// The manager of the post-cast-strip modeless bar. It holds no bar yet, so
// its destructor has nothing to close. Created on first use and deleted when
// the module unloads.
class CManageDlgHJD {
 public:
  CManageDlgHJD() = default;
  static CManageDlgHJD* Instance();
  static bool Exists();
  static void DeleteInstance();
  virtual ~CManageDlgHJD();
};
