#pragma once
// The typed open-object guard: opens a drawing object by id as a T, refuses an
// object of another class (status 46) and closes whatever it holds when it goes
// out of scope, so no path of a routine (early return, exception) leaves an
// object open.
#include "arx/db/AcDbObject.h"
#include "base/open/KwAcDbOpenAction.h"
#include "mfc/afx.h"

template <class T>
class TKwAcDbOpenAcTion {
 public:
  TKwAcDbOpenAcTion() = default;
  virtual ~TKwAcDbOpenAcTion() { Close(); }
  TKwAcDbOpenAcTion(const TKwAcDbOpenAcTion&) = delete;
  TKwAcDbOpenAcTion& operator=(const TKwAcDbOpenAcTion&) = delete;

  // 0 with `object` pointing at the open T; otherwise the open's status, or 46
  // when the object is not a T, with nothing open and `object` unchanged.
  // Opening again first closes what the guard holds.
  int Open(T*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased, const CString& file, int line) {
    m_action.CloseAction();
    AcDbObject* opened = nullptr;
    int status = m_action.OpenObject(opened, id, mode, openErased, file, line);
    if (status != 0) return status;
    AcRxClass* cls = opened->isA();
    if (!cls || !cls->isDerivedFrom(T::desc())) {
      m_action.CloseAction();
      return Acad::eNotThatKindOfClass;
    }
    object = static_cast<T*>(opened);
    return 0;
  }

  void Close() { m_action.CloseAction(); }

 private:
  CKwAcDbOpenAction m_action;
};
