#pragma once
// A scope lock on a document, for code that changes a drawing from outside a
// command (a modeless dialog's handler): the constructor locks the current
// document for write, the destructor releases that lock. lockStatus() is
// eOk when the lock was taken; without a current document nothing is locked
// and the status is eNotApplicable. Locks nest (AcApDocManager.h), so a lock taken
// while a command already holds one is released without touching the
// command's.
#include "arx/ap/AcApDocManager.h"

class AcAxDocLock {
 public:
  AcAxDocLock() : m_doc(acDocManager->curDocument()) {
    m_status = m_doc ? acDocManager->lockDocument(m_doc, AcAp::kWrite) : Acad::eNotApplicable;
  }
  ~AcAxDocLock() {
    if (m_status == Acad::eOk) acDocManager->unlockDocument(m_doc);
  }
  AcAxDocLock(const AcAxDocLock&) = delete;
  AcAxDocLock& operator=(const AcAxDocLock&) = delete;

  Acad::ErrorStatus lockStatus() const { return m_status; }

 private:
  AcApDocument* m_doc;
  Acad::ErrorStatus m_status;
};
