#include "arx/db/AcDbObject.h"

#include <algorithm>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/detail/Chain.h"
#include "arx/db/detail/DbInternal.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObject, AcRxObject)

AcDbObject::AcDbObject() = default;

AcDbObject::AcDbObject(const AcDbObject& other) : AcRxObject() { copyXDataFrom(other); }

AcDbObject& AcDbObject::operator=(const AcDbObject& other) {
  if (this != &other) {
    clearXData();
    copyXDataFrom(other);
  }
  return *this;
}

AcDbObject::~AcDbObject() {
  if (stub_) {
    if (AcDbDatabaseImpl* impl = AcDbDatabaseImpl::of(this)) {
      if (!impl->destroying) impl->objectDeleted(this);
    }
    stub_ = nullptr;
  }
  clearXData();
}

void AcDbObject::clearXData() {
  for (auto& g : xdata_) acutRelRb(g.items);
  xdata_.clear();
}

void AcDbObject::copyXDataFrom(const AcDbObject& other) {
  for (const auto& g : other.xdata_) xdata_.push_back({g.app, acutCopyRb(g.items)});
}

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(stub_); }

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  ownerId_ = ownerId;
  return Acad::eOk;
}

void AcDbObject::getAcDbHandle(AcDbHandle& handle) const { handle = objectId().handle(); }

AcDbDatabase* AcDbObject::database() const { return stub_ ? stub_->db : nullptr; }

AcDbDatabase* AcDbObject::databaseToUse() const {
  if (AcDbDatabase* db = database()) return db;
  return acdbHostApplicationServices()->workingDatabase();
}

// ---------------------------------------------------------------------------
// Open state.

Acad::ErrorStatus AcDbObject::close() {
  AcDbDatabaseImpl* impl = AcDbDatabaseImpl::of(this);
  if (!impl) return Acad::eNotInDatabase;
  if (!writer_ && readers_ == 0) return Acad::eNotOpenForRead;
  subClose();
  if (writer_) {
    writer_ = false;
    notify_ = false;
    impl->closed();
    impl->msRefresh(stub_);
    modified_ = false;
    return Acad::eOk;
  }
  if (readers_ > 0) {
    if (--readers_ == 0) {
      notify_ = false;
      impl->closed();
    }
    return Acad::eOk;
  }
  return Acad::eNotOpenForRead;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
  AcDbDatabaseImpl* impl = AcDbDatabaseImpl::of(this);
  if (!impl) return Acad::eOk;  // a non-resident object is always writable
  if (writer_) return Acad::eWasOpenForWrite;
  if (readers_ == 0) return Acad::eNotOpenForRead;
  if (readers_ > 1) return Acad::eHadMultipleReaders;
  if (AcDbEntity* ent = AcDbEntity::cast(this))
    if (impl->layerLocked(ent->layerId())) return Acad::eOnLockedLayer;
  readers_ = 0;
  writer_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
  AcDbDatabaseImpl* impl = AcDbDatabaseImpl::of(this);
  if (!impl) return Acad::eOk;
  if (!writer_) return Acad::eNotOpenForWrite;
  writer_ = false;
  readers_ = 1;
  impl->msRefresh(stub_);
  return Acad::eOk;
}

bool AcDbObject::isReadEnabled() const { return !stub_ || writer_ || readers_ > 0; }
bool AcDbObject::isWriteEnabled() const { return !stub_ || writer_; }
bool AcDbObject::isNotifyEnabled() const { return notify_; }

Acad::ErrorStatus AcDbObject::assertReadEnabled() const {
  return isReadEnabled() ? Acad::eOk : Acad::eNotOpenForRead;
}

Acad::ErrorStatus AcDbObject::assertWriteEnabled(bool autoUndo, bool recordModified) {
  (void)autoUndo;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (recordModified) modified_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::assertNotifyEnabled() const {
  return notify_ ? Acad::eOk : Acad::eNotOpenForRead;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
  if (!stub_) return Acad::eNotInDatabase;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (erasing && erased_) return Acad::eWasErased;
  if (!erasing && !erased_) return Acad::eOk;
  if ((es = subErase(erasing)) != Acad::eOk) return es;
  AcDbDatabaseImpl::setErased(this, erasing);
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Extension dictionary.

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
  AcDbDatabaseImpl* impl = AcDbDatabaseImpl::of(this);
  if (!impl) return Acad::eNotInDatabase;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (AcDbObject* existing = AcDbDatabaseImpl::peek(extDict_))
    if (!existing->isErased()) return Acad::eAlreadyInDb;
  auto* dict = new AcDbDictionary;
  AcDbObjectId id;
  es = impl->add(id, dict, 0);
  if (es != Acad::eOk) {
    delete dict;
    return es;
  }
  dict->setOwnerId(objectId());
  dict->close();
  extDict_ = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  AcDbDictionary* dict = AcDbDictionary::cast(AcDbDatabaseImpl::peek(extDict_));
  if (!dict || dict->isErased()) {
    extDict_.setNull();
    return Acad::eOk;
  }
  if (dict->numEntries() > 0) return Acad::eContainerNotEmpty;
  if (dict->writer_) return Acad::eWasOpenForWrite;
  if (dict->readers_ > 0) return Acad::eWasOpenForRead;
  AcDbDatabaseImpl::setErased(dict, true);
  extDict_.setNull();
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Extended data.

resbuf* AcDbObject::xData(const ACHAR* regappName) const {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (const auto& g : xdata_) {
    if (regappName && !tarvelNamesEqual(regappName, g.app.c_str())) continue;
    resbuf* app = acutNewRb(AcDb::kDxfRegAppName);
    app->resval.rstring = acutNewString(g.app.c_str());
    app->rbnext = acutCopyRb(g.items);
    *tail = app;
    for (tail = &app->rbnext; *tail; tail = &(*tail)->rbnext) {
    }
  }
  return head;
}

std::vector<std::wstring> AcDbObject::xDataApplications() const {
  std::vector<std::wstring> out;
  for (const auto& g : xdata_) out.push_back(g.app);
  return out;
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!xdata) return Acad::eOk;
  // Check everything before changing anything.
  struct Group {
    std::wstring app;
    const resbuf* first;
    int count;
  };
  std::vector<Group> groups;
  int depth = 0;
  for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
    if (rb->restype == AcDb::kDxfRegAppName) {
      if (depth != 0) return Acad::eInvalidResBuf;
      if (!rb->resval.rstring || !*rb->resval.rstring) return Acad::eInvalidResBuf;
      groups.push_back({rb->resval.rstring, rb->rbnext, 0});
      continue;
    }
    if (groups.empty()) return Acad::eInvalidResBuf;
    if (rb->restype < AcDb::kDxfXdAsciiString || rb->restype > AcDb::kDxfXdMax) return Acad::eInvalidResBuf;
    if (acutValueKindOf(rb->restype) == AcutValueKind::kNone) return Acad::eInvalidResBuf;
    if (rb->restype == AcDb::kDxfXdControlString) {
      const ACHAR* t = rb->resval.rstring ? rb->resval.rstring : L"";
      if (tarvelNamesEqual(t, L"{"))
        ++depth;
      else if (tarvelNamesEqual(t, L"}"))
        --depth;
      else
        return Acad::eInvalidResBuf;
      if (depth < 0) return Acad::eInvalidResBuf;
    }
    ++groups.back().count;
  }
  if (depth != 0) return Acad::eInvalidResBuf;
  AcDbDatabase* db = databaseToUse();
  if (!db) return Acad::eNoDatabase;
  for (const Group& g : groups)
    if (!db->impl()->appRegistered(g.app.c_str())) return Acad::eAppNotRegistered;
  for (const Group& g : groups) {
    // The group's items, copied without the nodes of later groups.
    resbuf* items = nullptr;
    resbuf** tail = &items;
    const resbuf* rb = g.first;
    for (int i = 0; i < g.count; ++i, rb = rb->rbnext) {
      resbuf one = *rb;
      one.rbnext = nullptr;
      *tail = acutCopyRb(&one);
      tail = &(*tail)->rbnext;
    }
    auto it = std::find_if(xdata_.begin(), xdata_.end(),
                           [&](const XDataGroup& x) { return tarvelNamesEqual(x.app.c_str(), g.app.c_str()); });
    if (it != xdata_.end()) {
      acutRelRb(it->items);
      if (items) {
        it->items = items;
      } else {
        xdata_.erase(it);
      }
    } else if (items) {
      xdata_.push_back({g.app, items});
    }
  }
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Filing.

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
  if (!filer) return Acad::eNullObjectPointer;
  if (filer->filerType() != AcDb::kCopyFiler) {
    filer->writeSoftPointerId(ownerId_);
    filer->writeHardOwnershipId(extDict_);
  }
  filer->writeInt32(static_cast<Adesk::Int32>(xdata_.size()));
  for (const auto& g : xdata_) {
    filer->writeString(g.app);
    tarvel_db::writeChain(filer, g.items);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
  if (!filer) return Acad::eNullObjectPointer;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (filer->filerType() != AcDb::kCopyFiler) {
    AcDbSoftPointerId owner;
    AcDbHardOwnershipId dict;
    if ((es = filer->readSoftPointerId(&owner)) != Acad::eOk) return es;
    if ((es = filer->readHardOwnershipId(&dict)) != Acad::eOk) return es;
    ownerId_ = owner;
    extDict_ = dict;
  }
  Adesk::Int32 n = 0;
  if ((es = filer->readInt32(&n)) != Acad::eOk) return es;
  if (n < 0) return Acad::eFilerError;
  std::vector<XDataGroup> groups;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    std::wstring app;
    resbuf* items = nullptr;
    if ((es = filer->readString(app)) != Acad::eOk || (es = tarvel_db::readChain(filer, items)) != Acad::eOk) {
      for (auto& g : groups) acutRelRb(g.items);
      return es;
    }
    groups.push_back({app, items});
  }
  clearXData();
  xdata_ = std::move(groups);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const {
  if (!filer) return Acad::eNullObjectPointer;
  filer->writeAcDbHandle(AcDb::kDxfHandle, objectId().handle());
  if (!extDict_.isNull()) {
    filer->writeString(AcDb::kDxfControlString, L"{ACAD_XDICTIONARY");
    filer->writeObjectId(AcDb::kDxfHardOwnershipId, extDict_);
    filer->writeString(AcDb::kDxfControlString, L"}");
  }
  filer->writeObjectId(AcDb::kDxfSoftPointerId, ownerId_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer) {
  if (!filer) return Acad::eNullObjectPointer;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  // The handle (bound by the reader), the extension dictionary group and the owner, while present.
  resbuf rb;
  rb.rbnext = nullptr;
  rb.restype = RTNONE;
  rb.resval.rstring = nullptr;
  bool inXDict = false;
  while (!filer->atEOF()) {
    if ((es = filer->readItem(&rb)) != Acad::eOk) break;
    if (rb.restype == AcDb::kDxfHandle) continue;
    if (rb.restype == AcDb::kDxfControlString) {
      const ACHAR* t = rb.resval.rstring ? rb.resval.rstring : L"";
      inXDict = tarvelNamesEqual(t, L"{ACAD_XDICTIONARY");
      continue;
    }
    if (rb.restype == AcDb::kDxfHardOwnershipId && inXDict) {
      extDict_.setFromOldId(rb.resval.rlname[0]);
      continue;
    }
    if (rb.restype == AcDb::kDxfSoftPointerId) {
      ownerId_.setFromOldId(rb.resval.rlname[0]);
      continue;
    }
    filer->pushBackItem();
    break;
  }
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}

AcRxObject* AcDbObject::clone() const {
  AcRxClass* cls = isA();
  AcRxObject* made = cls ? cls->create() : nullptr;
  AcDbObject* copy = AcDbObject::cast(made);
  if (!copy) {
    delete made;
    return nullptr;
  }
  AcDbDwgMemoryFiler filer(AcDb::kCopyFiler, database());
  if (dwgOutFields(&filer) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  filer.rewind();
  if (copy->dwgInFields(&filer) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  return copy;
}
