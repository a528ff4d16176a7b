/*
 * Keeps the session's single document, its nested locks and the stack of saved resource handles.
 * The manager creates the document and deletes it, and it alone changes the document's lock list,
 * as a friend. Locks and resource handles both follow last in, first out, so each push or lock
 * needs its matching release in reverse order.
 */
#include "arx/ap/AcApDocManager.h"

#include "mfc/io/HostIO.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcApDocument, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcApDocManager, AcRxObject)

AcApDocument::AcApDocument(std::wstring fileName) { setFileName(fileName); }

void AcApDocument::setFileName(const std::wstring& fileName) {
  fileName_ = fileName;
  size_t slash = fileName.find_last_of(L"/\\");
  // L"C:\\work\\plan.dwg" gives the title plan.dwg; a name without a separator is its own title.
  title_ = slash == std::wstring::npos ? fileName : fileName.substr(slash + 1);
}

AcAp::DocLockMode AcApDocument::myLockMode() const {
  // Exclusive write beats write beats read beats the automatic modes.
  static const AcAp::DocLockMode order[] = {AcAp::kXWrite, AcAp::kWrite, AcAp::kProtectedAutoWrite,
                                            AcAp::kAutoWrite, AcAp::kRead};
  // Strength follows the table, not the enum values: kRead is 0x20 and kWrite 0x04, yet a document
  // holding both answers kWrite.
  for (AcAp::DocLockMode m : order)
    for (AcAp::DocLockMode held : locks_)
      if (held == m) return m;
  return AcAp::kNotLocked;
}

bool AcApDocument::isQuiescent() const { return locks_.empty(); }

AcApDocManager::AcApDocManager() : current_(new AcApDocument(L"Drawing1.dwg")) {}

AcApDocManager::~AcApDocManager() { delete current_; }

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* pDoc, AcAp::DocLockMode mode, const ACHAR*,
                                               const ACHAR*, bool) {
  if (!pDoc || pDoc != current_) return Acad::eInvalidInput;
  // Refusing these two keeps the lock list to modes that myLockMode can find in its table.
  if (mode == AcAp::kNone || mode == AcAp::kNotLocked) return Acad::eInvalidInput;
  pDoc->locks_.push_back(mode);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* pDoc) {
  if (!pDoc || pDoc != current_) return Acad::eInvalidInput;
  if (pDoc->locks_.empty()) return Acad::eNotApplicable;
  pDoc->locks_.pop_back();
  return Acad::eOk;
}

void AcApDocManager::pushResourceHandle(HINSTANCE hNewResourceHandle) {
  // The handle in force must be saved before it is replaced, since popResourceHandle restores
  // exactly this entry.
  resourceStack_.push_back(AfxGetResourceHandle());
  AfxSetResourceHandle(hNewResourceHandle);
}

void AcApDocManager::popResourceHandle() {
  if (resourceStack_.empty()) {
    ++resourceErrors_;
    tarvel::transcript().add(tarvel::TranscriptKind::Host,
                             L"popResourceHandle: the resource handle stack is empty; nothing was popped.");
    return;
  }
  AfxSetResourceHandle(resourceStack_.back());
  resourceStack_.pop_back();
}

AcApDocManager* acDocManagerPtr() {
  static AcApDocManager* manager = nullptr;
  if (!manager) manager = new AcApDocManager;
  return manager;
}
