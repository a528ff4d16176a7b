#pragma once
// The document manager of the host: one document (the drawing the session
// works on), document locks, and the stack of resource handles that an
// application pushes while it shows its dialogs.
//
// Resource handles: pushResourceHandle makes the handle MFC's current resource
// handle (AfxSetResourceHandle) and remembers the one before; popResourceHandle
// restores it. Popping an empty stack changes nothing; it is counted and
// reported to the transcript (a guard that pops twice is a fault a test should
// see, not a crash).
//
// Locks: lockDocument and unlockDocument nest; each unlock releases the most
// recent lock. A command runs with its document locked for write unless it was
// registered with ACRX_CMD_NOINTERNALLOCK or ACRX_CMD_SESSION.
#include <string>
#include <vector>

#include "arx/rx/AcRx.h"
#include "mfc/afx.h"

class AcDbDatabase;

namespace AcAp {
enum DocLockMode {
  kNone = 0x00,
  kAutoWrite = 0x01,
  kNotLocked = 0x02,
  kWrite = 0x04,
  kProtectedAutoWrite = 0x14,
  kRead = 0x20,
  kXWrite = 0x40,
};
}  // namespace AcAp

class AcApDocument : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcApDocument)

  explicit AcApDocument(std::wstring fileName);
  const ACHAR* fileName() const { return fileName_.c_str(); }
  const ACHAR* docTitle() const { return title_.c_str(); }
  // The drawing database of the document; null until the host attaches one.
  AcDbDatabase* database() const { return database_; }
  void setDatabase(AcDbDatabase* db) { database_ = db; }  // the host's; the document does not own it
  void setFileName(const std::wstring& fileName);
  // The strongest lock held now (kNotLocked when none).
  AcAp::DocLockMode myLockMode() const;
  AcAp::DocLockMode lockMode(bool bIncludeMyLocks = false) const { return myLockMode(); }
  int lockCount() const { return static_cast<int>(locks_.size()); }
  bool isQuiescent() const;

 private:
  friend class AcApDocManager;
  std::wstring fileName_, title_;
  AcDbDatabase* database_ = nullptr;
  std::vector<AcAp::DocLockMode> locks_;
};

class AcApDocManager : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcApDocManager)

  AcApDocManager();
  ~AcApDocManager() override;
  AcApDocManager(const AcApDocManager&) = delete;
  AcApDocManager& operator=(const AcApDocManager&) = delete;

  AcApDocument* curDocument() const { return current_; }
  AcApDocument* mdiActiveDocument() const { return current_; }
  int documentCount() const { return current_ ? 1 : 0; }

  // eInvalidInput for a null document or one that is not this manager's;
  // kNone and kNotLocked are no locks (eInvalidInput).
  Acad::ErrorStatus lockDocument(AcApDocument* pDoc, AcAp::DocLockMode mode = AcAp::kWrite,
                                 const ACHAR* pGlobalCmdName = nullptr, const ACHAR* pLocalCmdName = nullptr,
                                 bool prompt = true);
  // eNotApplicable when the document holds no lock.
  Acad::ErrorStatus unlockDocument(AcApDocument* pDoc);

  void pushResourceHandle(HINSTANCE hNewResourceHandle);
  void popResourceHandle();
  // For tests and the host.
  size_t resourceHandleDepth() const { return resourceStack_.size(); }
  int resourceStackErrors() const { return resourceErrors_; }
  void resetResourceStackErrors() { resourceErrors_ = 0; }

 private:
  AcApDocument* current_;
  std::vector<HINSTANCE> resourceStack_;  // the handle current before each push
  int resourceErrors_ = 0;
};

// The document manager of the process, made on first use.
AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()
