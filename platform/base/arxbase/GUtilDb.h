#pragma once
// Utilities on the current drawing.
//
// SaveCurDb is the rescue action of every command's crash guard: it saves the
// current drawing through the saver the host installed (the host installs one
// when it was given a drawing file). Without a saver there is nowhere to save
// to, and it says so on the command line instead of pretending it saved.
#include <functional>

#include "mfc/afx.h"

class CGUtilDb {
 public:
  // Answers true when the drawing was written; sets `message` either way.
  typedef std::function<bool(CString& message)> Saver;

  static void SaveCurDb();
  static void SetSaver(Saver saver);
  static bool HasSaver();
  // How often SaveCurDb was asked (for tests).
  static int SaveRequests();
};
