#pragma once
// The common UI library's recorder of a dialog's face (its tree state, chosen
// items, column widths, ...): named groups of text values that outlive the
// dialog and, with a store file, the session.
//
// Contract:
// - A recorder is opened with a name (a dialog's key, often followed by the
//   project's folder, so each project keeps its own state); every recorder of
//   the same name sees the same values. Keys are case-sensitive texts.
// - SetValue stores a text (or a number as its decimal text) under a key;
//   GetValue answers TRUE with the stored text, FALSE leaving `value` as it
//   was when the key holds nothing. An empty name or key is refused (FALSE,
//   nothing stored). RemoveValue and RemoveAll forget keys of this name.
// - Values live for the process. When a store file is set (SetStoreFile),
//   the file's values replace those in memory, and every change writes the whole store
//   back (a new file beside it, then a rename, so a failed write never leaves
//   a half-written store); without one, nothing touches the disk. A store
//   file that cannot be read or holds a malformed line is refused with the
//   reason (the lines named): nothing of it is taken, the values in memory and
//   the file in use stay as they were, and the refused file is not written.
#include "mfc/afx.h"

class CFaceRecorder {
 public:
  explicit CFaceRecorder(const CString& name);

  const CString& GetName() const { return m_name; }
  BOOL SetValue(const CString& key, const CString& value);
  BOOL SetValue(const CString& key, int value);
  BOOL GetValue(const CString& key, CString& value) const;
  BOOL GetValue(const CString& key, int& value) const;
  BOOL RemoveValue(const CString& key);
  void RemoveAll();
  // The keys of this name that hold values, in key order.
  void GetKeys(CStringArray& keys) const;

  // TRUE when the file was read (a missing file is an empty store); FALSE
  // with the reason otherwise. An empty path ends the use of a file.
  static BOOL SetStoreFile(const CString& path, CString* error = nullptr);
  static CString GetStoreFile();
  // Forgets every value in memory (the file, if any, is left as it is).
  static void ClearAll();

 private:
  CString m_name;
};
