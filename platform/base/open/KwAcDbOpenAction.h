#pragma once
// Opens one drawing object by id and keeps it open until CloseAction or the
// end of the holder's scope, so no path of a routine leaves it open.
//
// The source-file name and line identify the caller in diagnostics: a failed
// open is kept (LastFailure) with them, so a test or a log can say which call
// failed and why.
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbObject.h"
#include "mfc/afx.h"

class CKwAcDbOpenAction {
 public:
  CKwAcDbOpenAction() = default;
  ~CKwAcDbOpenAction();
  CKwAcDbOpenAction(const CKwAcDbOpenAction&) = delete;
  CKwAcDbOpenAction& operator=(const CKwAcDbOpenAction&) = delete;

  // Closes what is held, then opens `id`. 0 with `object` set, or the open's
  // status with nothing held and `object` unchanged.
  int OpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased, const CString& file,
                 int line);
  // The same for an entity: eNotAnEntity (nothing held) when the object is none.
  int OpenEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode, bool openErased, const CString& file,
                 int line);
  // Closes the held object; nothing when none is held.
  void CloseAction();
  AcDbObject* Held() const { return m_object; }

  struct Failure {
    CString file;
    int line = 0;
    int status = 0;
  };
  // The most recent failed open of any holder (for diagnostics and tests).
  static const Failure& LastFailure();

 private:
  AcDbObject* m_object = nullptr;
};
