#pragma once
// AcDbObject: every object a drawing database holds.
//
// Life cycle. An object is made with new and is then "non-resident": it
// belongs to whoever made it, counts as open for write (isWriteEnabled), and
// must be deleted by its owner; close() on it answers eNotInDatabase and
// changes nothing. Adding it to a database (AcDbDatabase::addAcDbObject,
// AcDbBlockTableRecord::appendAcDbEntity, AcDbSymbolTable::add,
// AcDbDictionary::setAt) hands it to the database and leaves it open for
// write; close() ends that open. From then on it is reached through its id
// and opened with acdbOpenObject / acdbOpenAcDbObject / acdbOpenAcDbEntity.
//
// Opens (the host's rules): several readers or one writer. A read open of an
// object open for write fails with eWasOpenForWrite; a write open of an
// object open for read fails with eWasOpenForRead, and of one open for write
// with eWasOpenForWrite; more than kMaxReaders readers give eAtMaxReaders.
// Erased objects open only with openErased. An entity on a locked layer does
// not open for write (eOnLockedLayer). Each successful open is ended by one
// close(). upgradeOpen turns the only read open into a write open
// (eHadMultipleReaders when others read too); downgradeOpen turns a write open
// into a read open. Closing a write open tells the database the object may
// have changed (extents of entities are refreshed then).
//
// assertReadEnabled / assertWriteEnabled / assertNotifyEnabled answer
// eNotOpenForRead / eNotOpenForWrite when the object is not open so; they never
// stop the process. Every modifying member of the platform's classes checks
// assertWriteEnabled first and changes nothing when it fails.
//
// Copies. clone() makes a non-resident deep copy through an
// AcDbDwgMemoryFiler of type kCopyFiler: every class writes its fields in
// dwgOutFields and reads them in dwgInFields, starting with its parent's.
// The base writes the xdata; ids, owner and extension dictionary are not
// copied. dxfOutFields / dxfInFields do the same with group codes for the
// drawing files.
//
// Extended data (xdata). xData(app) answers a new chain (the caller releases
// it with acutRelRb): for one application, its 1001 item followed by its
// items; for a null name, the data of every application in the order they
// were first set; null when there is none. setXData(chain) takes a chain of
// application groups (each a 1001 item and the items that follow it, xdata
// codes 1000..1071 only); each named application's data is replaced and an
// application given with no items loses its data. Every application must be
// registered in the object's database (or, for a non-resident object, the
// working database): eAppNotRegistered otherwise; a chain with other codes or
// not beginning with 1001 is eInvalidResBuf. On any error nothing changes.
//
// Extension dictionary. createExtensionDictionary() (open for write, resident)
// makes one owned by the object (eAlreadyInDb when there is one);
// releaseExtensionDictionary() erases it only when it is empty
// (eContainerNotEmpty otherwise, nothing changes; eOk when there is none).
// Erasing an object erases its extension dictionary with it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "arx/acutResbuf.h"
#include "arx/db/AcDbCore.h"
#include "arx/db/AcDbFiler.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/rx/AcRx.h"

class AcDbDatabase;
class AcDbDictionary;

class AcDbObject : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbObject)
  static constexpr int kMaxReaders = 256;

  AcDbObject();
  // Copies carry the xdata and nothing of the original's identity: the copy is
  // non-resident and open for write.
  AcDbObject(const AcDbObject& other);
  AcDbObject& operator=(const AcDbObject& other);
  // Deleting a resident object through delete is the owner's mistake; the
  // database then forgets it (its id reports !isValid()) instead of keeping a
  // dangling pointer.
  ~AcDbObject() override;

  // Identity.
  AcDbObjectId objectId() const;
  AcDbObjectId id() const { return objectId(); }
  AcDbObjectId ownerId() const { return ownerId_; }
  virtual Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
  void getAcDbHandle(AcDbHandle& handle) const;
  AcDbDatabase* database() const;
  AcDbDatabase* databaseToUse() const;  // database(), or the working database for a non-resident object
  bool isDatabaseResident() const { return stub_ != nullptr; }

  // Open state.
  Acad::ErrorStatus close();
  Acad::ErrorStatus upgradeOpen();
  Acad::ErrorStatus downgradeOpen();
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  bool isNotifyEnabled() const;
  bool isModified() const { return modified_; }
  Acad::ErrorStatus assertReadEnabled() const;
  Acad::ErrorStatus assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  Acad::ErrorStatus assertNotifyEnabled() const;
  // Number of open reads (0 when not open or open for write).
  int numReaders() const { return readers_; }

  // Erasing (requires write open). erase(false) unerases.
  Acad::ErrorStatus erase(bool erasing = true);
  bool isErased() const { return erased_; }

  // Extension dictionary.
  AcDbObjectId extensionDictionary() const { return extDict_; }
  Acad::ErrorStatus createExtensionDictionary();
  Acad::ErrorStatus releaseExtensionDictionary();

  // Extended data.
  virtual resbuf* xData(const ACHAR* regappName = nullptr) const;
  virtual Acad::ErrorStatus setXData(const resbuf* xdata);
  // Names of the applications that have data here, in first-set order.
  std::vector<std::wstring> xDataApplications() const;

  // Filing.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const { return dwgOutFields(filer); }
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer) { return dwgInFields(filer); }

  // A non-resident deep copy of the same class (null for a class without a constructor).
  AcRxObject* clone() const override;

 protected:
  // Hooks for derived classes, as the host calls them: subErase before an
  // erase or unerase goes ahead (a status other than eOk refuses it and nothing
  // changes); subClose when an open ends.
  virtual Acad::ErrorStatus subErase(bool erasing) { return Acad::eOk; }
  virtual Acad::ErrorStatus subClose() { return Acad::eOk; }
  // Erasing or unerasing this object erases or unerases what it owns with it
  // (dictionaries their entries); called with the database's bookkeeping done.
  virtual void eraseOwned(bool erasing) {}

  // Called by subclasses' mutators; true when the change may go ahead.
  bool writable() { return assertWriteEnabled() == Acad::eOk; }

 private:
  friend class AcDbDatabase;
  friend class AcDbDictionary;
  friend struct AcDbDatabaseImpl;
  struct XDataGroup {
    std::wstring app;
    resbuf* items;  // the group's items after its 1001 item (owned)
  };
  void clearXData();
  void copyXDataFrom(const AcDbObject& other);

  AcDbStub* stub_ = nullptr;
  AcDbObjectId ownerId_;
  AcDbObjectId extDict_;
  std::vector<XDataGroup> xdata_;
  int readers_ = 0;
  bool writer_ = false;
  bool notify_ = false;
  bool erased_ = false;
  bool modified_ = false;
};
