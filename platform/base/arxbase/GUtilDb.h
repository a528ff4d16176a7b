#pragma once
// Utilities on the current drawing.
//
// SaveCurDb is the rescue action of every command's crash guard: it saves the
// current drawing through the saver the host installed (the host installs one
// when it was given a drawing file). Without a saver there is nowhere to save
// to, and it says so on the command line instead of pretending it saved.
//
// GetModelSpaceRecordIterator gives a new iterator over the model space of a
// drawing (the working one when none is given), in model-space order and
// skipping erased entities; the caller deletes it. It holds a snapshot of the
// entity list, so entities appended while it runs are not visited and nothing
// stays open. Null when the drawing has no model space that opens.
#include <functional>

#include "mfc/afx.h"

class AcDbDatabase;
class AcDbBlockTableRecordIterator;

class CGUtilDb {
 public:
  // Answers true when the drawing was written; sets `message` either way.
  typedef std::function<bool(CString& message)> Saver;

  static AcDbBlockTableRecordIterator* GetModelSpaceRecordIterator(AcDbDatabase* db = nullptr);

  static void SaveCurDb();
  static void SetSaver(Saver saver);
  static bool HasSaver();
  // How often SaveCurDb was asked (for tests).
  static int SaveRequests();
};
