#pragma once
// Owner of the module's modeless post-cast-strip bar.
// Created on first use; its destructor closes and deletes the bar it made.
class CManageDlgHJD {
 public:
  CManageDlgHJD() = default;
  static CManageDlgHJD* Instance();
  static bool Exists();
  static void DeleteInstance();
  virtual ~CManageDlgHJD();
};
