#include "arx/db/AcDbSymbolTable.h"

#include <cwchar>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/detail/DbInternal.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject)
ACRX_DXF_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, 0, 0, 0, LAYER, AcDb)
ACRX_DXF_DEFINE_MEMBERS(AcDbLayerTable, AcDbSymbolTable, 0, 0, 0, TABLE, AcDb)
ACRX_DXF_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, 0, 0, 0, LTYPE, AcDb)
ACRX_DXF_DEFINE_MEMBERS(AcDbLinetypeTable, AcDbSymbolTable, 0, 0, 0, TABLE, AcDb)
ACRX_DXF_DEFINE_MEMBERS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, 0, 0, 0, APPID, AcDb)
ACRX_DXF_DEFINE_MEMBERS(AcDbRegAppTable, AcDbSymbolTable, 0, 0, 0, TABLE, AcDb)
ACRX_DXF_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, 0, 0, 0, BLOCK_RECORD, AcDb)
ACRX_DXF_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable, 0, 0, 0, TABLE, AcDb)

namespace {
bool validName(const ACHAR* name) {
  if (!name || !*name) return false;
  for (const ACHAR* p = name; *p; ++p) {
    if (*p == L'*' && p == name) continue;  // special records (*Model_Space)
    if (std::wcschr(L"<>/\\\":;?*|=`", *p)) return false;
    if (*p < 0x20) return false;
  }
  return true;
}
}  // namespace

// ---------------------------------------------------------------------------
// Records.

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const {
  name = name_.c_str();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(ACHAR*& name) const {
  name = acutNewString(name_.c_str());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(std::wstring& name) const {
  name = name_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!validName(name)) return Acad::eInvalidSymbolTableName;
  if (AcDbSymbolTable* table = AcDbSymbolTable::cast(AcDbDatabaseImpl::peek(ownerId()))) {
    AcDbObjectId other = table->find(name, false);
    if (!other.isNull() && other != objectId()) return Acad::eDuplicateRecordName;
  }
  name_ = name;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(name_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::wstring name;
  if ((es = filer->readString(name)) != Acad::eOk) return es;
  name_ = name;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeSubclassMarker(L"AcDbSymbolTableRecord");
  filer->writeString(AcDb::kDxfSymbolTableName, name_.c_str());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbSymbolTableRecord")) return Acad::eBadDxfSequence;
  std::wstring name;
  if ((es = acdbDxfReadString(filer, AcDb::kDxfSymbolTableName, name)) != Acad::eOk) return es;
  if (!validName(name.c_str())) return Acad::eInvalidSymbolTableName;
  name_ = name;
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Tables.

AcDbObjectId AcDbSymbolTable::find(const ACHAR* name, bool includeErased) const {
  if (!name) return AcDbObjectId();
  for (const AcDbObjectId& id : records_) {
    AcDbSymbolTableRecord* rec = AcDbSymbolTableRecord::cast(AcDbDatabaseImpl::peek(id));
    if (!rec || (!includeErased && rec->isErased())) continue;
    if (tarvelNamesEqual(rec->name(), name)) return id;
  }
  return AcDbObjectId();
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode,
                                         bool openErasedRec) const {
  rec = nullptr;
  AcDbObjectId id = find(name, openErasedRec);
  if (id.isNull()) return Acad::eKeyNotFound;
  AcDbObject* obj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(obj, id, mode, openErasedRec, AcDbSymbolTableRecord::desc());
  if (es == Acad::eOk) rec = AcDbSymbolTableRecord::cast(obj);
  return es;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbObjectId& recordId, bool getErasedRecord) const {
  AcDbObjectId id = find(name, getErasedRecord);
  if (id.isNull()) return Acad::eKeyNotFound;
  recordId = id;
  return Acad::eOk;
}

bool AcDbSymbolTable::has(const ACHAR* name) const { return !find(name, false).isNull(); }

bool AcDbSymbolTable::has(AcDbObjectId id) const {
  for (const AcDbObjectId& r : records_)
    if (r == id) return !id.isErased();
  return false;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* rec) {
  AcDbObjectId id;
  return add(id, rec);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& recordId, AcDbSymbolTableRecord* rec) {
  return add(recordId, rec, AcDbHandle());
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& recordId, AcDbSymbolTableRecord* rec, const AcDbHandle& handle) {
  if (!rec) return Acad::eNullObjectPointer;
  AcDbDatabaseImpl* impl = AcDbDatabaseImpl::of(this);
  if (!impl) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (rec->isDatabaseResident()) return Acad::eAlreadyInDb;
  if (!rec->isKindOf(recordClass())) return Acad::eWrongObjectType;
  if (!validName(rec->name())) return Acad::eInvalidSymbolTableName;
  if (!find(rec->name(), false).isNull()) return Acad::eDuplicateRecordName;
  AcDbObjectId id;
  Acad::ErrorStatus es = impl->add(id, rec, handle.value());
  if (es != Acad::eOk) return es;
  rec->setOwnerId(objectId());
  records_.push_back(id);
  recordId = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iter, bool atBeginning,
                                               bool skipDeleted) const {
  iter = makeIterator();
  iter->ids_ = records_;
  iter->start(atBeginning, skipDeleted);
  return Acad::eOk;
}

AcDbSymbolTableIterator* AcDbSymbolTable::makeIterator() const { return new AcDbSymbolTableIterator(); }

int AcDbSymbolTable::numRecords(bool includeErased) const {
  int n = 0;
  for (const AcDbObjectId& id : records_)
    if (id.isValid() && (includeErased || !id.isErased())) ++n;
  return n;
}

void AcDbSymbolTable::recordIds(AcDbObjectIdArray& ids, bool includeErased) const {
  ids.removeAll();
  for (const AcDbObjectId& id : records_)
    if (id.isValid() && (includeErased || !id.isErased())) ids.append(id);
}

const AcRxClass* AcDbSymbolTable::recordClass() const { return AcDbSymbolTableRecord::desc(); }

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const { return AcDbObject::dwgOutFields(filer); }

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) { return AcDbObject::dwgInFields(filer); }

void AcDbSymbolTable::eraseOwned(bool erasing) {
  for (const AcDbObjectId& id : records_) AcDbDatabaseImpl::setErased(AcDbDatabaseImpl::peek(id), erasing);
}

// ---------------------------------------------------------------------------
// Table iterators.

void AcDbSymbolTableIterator::skip(bool forward, bool skipDeleted) {
  while (pos_ >= 0 && pos_ < static_cast<long>(ids_.size())) {
    const AcDbObjectId& id = ids_[static_cast<size_t>(pos_)];
    if (id.isValid() && (!skipDeleted || !id.isErased())) return;
    pos_ += forward ? 1 : -1;
  }
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  pos_ = atBeginning ? 0 : static_cast<long>(ids_.size()) - 1;
  skip(atBeginning, skipDeleted);
}

bool AcDbSymbolTableIterator::done() const { return pos_ < 0 || pos_ >= static_cast<long>(ids_.size()); }

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  if (done()) return;
  pos_ += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = ids_[static_cast<size_t>(pos_)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode,
                                                     bool openErasedRec) const {
  rec = nullptr;
  if (done()) return Acad::eInvalidIndex;
  AcDbObject* obj = nullptr;
  Acad::ErrorStatus es =
      acdbOpenObject(obj, ids_[static_cast<size_t>(pos_)], mode, openErasedRec, AcDbSymbolTableRecord::desc());
  if (es == Acad::eOk) rec = AcDbSymbolTableRecord::cast(obj);
  return es;
}

// ---------------------------------------------------------------------------
// Layers.

Acad::ErrorStatus AcDbLayerTableRecord::setColor(const AcCmColor& color) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (color.isByLayer() || color.isByBlock()) return Acad::eInvalidInput;
  color_ = color;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId id) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!id.isNull() && !AcDbLinetypeTableRecord::cast(AcDbDatabaseImpl::peek(id))) return Acad::eInvalidInput;
  linetype_ = id;
  return Acad::eOk;
}

std::wstring AcDbLayerTableRecord::linetypeName() const {
  if (AcDbLinetypeTableRecord* lt = AcDbLinetypeTableRecord::cast(AcDbDatabaseImpl::peek(linetype_)))
    return lt->name();
  return L"Continuous";
}

Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeName(const ACHAR* name) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  AcDbDatabase* db = databaseToUse();
  if (!db) return Acad::eNoDatabase;
  AcDbLinetypeTable* table = AcDbLinetypeTable::cast(AcDbDatabaseImpl::peek(db->linetypeTableId()));
  AcDbObjectId id;
  if (!table || table->getAt(name, id) != Acad::eOk) return Acad::eKeyNotFound;
  linetype_ = id;
  return Acad::eOk;
}

#define TARVEL_FLAG_SETTER(CLASS, NAME, MEMBER, TYPE) \
  Acad::ErrorStatus CLASS::NAME(TYPE value) {         \
    Acad::ErrorStatus es = assertWriteEnabled();      \
    if (es != Acad::eOk) return es;                   \
    MEMBER = value;                                   \
    return Acad::eOk;                                 \
  }

TARVEL_FLAG_SETTER(AcDbLayerTableRecord, setIsOff, off_, bool)
TARVEL_FLAG_SETTER(AcDbLayerTableRecord, setIsFrozen, frozen_, bool)
TARVEL_FLAG_SETTER(AcDbLayerTableRecord, setIsLocked, locked_, bool)
TARVEL_FLAG_SETTER(AcDbLayerTableRecord, setIsPlottable, plottable_, bool)
TARVEL_FLAG_SETTER(AcDbLayerTableRecord, setLineWeight, lineWeight_, AcDb::LineWeight)

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  color_.dwgOut(filer);
  filer->writeHardPointerId(linetype_);
  filer->writeBool(off_);
  filer->writeBool(frozen_);
  filer->writeBool(locked_);
  filer->writeBool(plottable_);
  filer->writeInt32(lineWeight_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcCmColor color;
  AcDbHardPointerId lt;
  bool off = false, frozen = false, locked = false, plottable = true;
  Adesk::Int32 lw = 0;
  if ((es = color.dwgIn(filer)) != Acad::eOk) return es;
  filer->readHardPointerId(&lt);
  filer->readBool(&off);
  filer->readBool(&frozen);
  filer->readBool(&locked);
  filer->readBool(&plottable);
  filer->readInt32(&lw);
  if ((es = filer->filerStatus()) != Acad::eOk) return es;
  color_ = color;
  linetype_ = lt;
  off_ = off;
  frozen_ = frozen;
  locked_ = locked;
  plottable_ = plottable;
  lineWeight_ = static_cast<AcDb::LineWeight>(lw);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeSubclassMarker(L"AcDbLayerTableRecord");
  Adesk::Int16 flags = static_cast<Adesk::Int16>((frozen_ ? 1 : 0) | (locked_ ? 4 : 0));
  filer->writeInt16(AcDb::kDxfInt16, flags);
  // A negative colour number marks a layer that is off.
  Adesk::Int16 color = static_cast<Adesk::Int16>(color_.colorIndex());
  filer->writeInt16(AcDb::kDxfColor, off_ ? static_cast<Adesk::Int16>(-color) : color);
  filer->writeString(AcDb::kDxfLinetypeName, linetypeName().c_str());
  filer->writeBool(AcDb::kDxfBool, plottable_);
  filer->writeInt16(AcDb::kDxfLineWeight, static_cast<Adesk::Int16>(lineWeight_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbLayerTableRecord")) return Acad::eBadDxfSequence;
  resbuf rb;
  rb.rbnext = nullptr;
  while (!filer->atEOF()) {
    if ((es = filer->readItem(&rb)) != Acad::eOk) return es;
    switch (rb.restype) {
      case AcDb::kDxfInt16:
        frozen_ = (rb.resval.rint & 1) != 0;
        locked_ = (rb.resval.rint & 4) != 0;
        break;
      case AcDb::kDxfColor: {
        int c = rb.resval.rint;
        off_ = c < 0;
        if (c < 0) c = -c;
        if (c < 1 || c > 255) c = 7;
        color_.setColorIndex(static_cast<Adesk::UInt16>(c));
        break;
      }
      case AcDb::kDxfLinetypeName:
        if (setLinetypeName(rb.resval.rstring) != Acad::eOk) linetype_.setNull();
        break;
      case AcDb::kDxfBool:
        plottable_ = rb.resval.rint != 0;
        break;
      case AcDb::kDxfLineWeight:
        lineWeight_ = static_cast<AcDb::LineWeight>(rb.resval.rint);
        break;
      default:
        filer->pushBackItem();
        return Acad::eOk;
    }
  }
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Line types.

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const ACHAR* text) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  comments_ = text ? text : L"";
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setPatternLength(double length) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!(length >= 0)) return Acad::eInvalidInput;
  patternLength_ = length;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(comments_);
  filer->writeDouble(patternLength_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  std::wstring c;
  double len = 0;
  filer->readString(c);
  filer->readDouble(&len);
  if ((es = filer->filerStatus()) != Acad::eOk) return es;
  comments_ = c;
  patternLength_ = len;
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Blocks.

AcDbBlockTableRecord::~AcDbBlockTableRecord() = default;

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* ent) {
  return appendAcDbEntity(id, ent, AcDbHandle());
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* ent) {
  AcDbObjectId id;
  return appendAcDbEntity(id, ent, AcDbHandle());
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* ent, const AcDbHandle& handle) {
  if (!ent) return Acad::eNullEntityPointer;
  AcDbDatabaseImpl* impl = AcDbDatabaseImpl::of(this);
  if (!impl) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (ent->isDatabaseResident()) return Acad::eAlreadyInDb;
  AcDbDatabase* db = database();
  if (!ent->layer_.isNull() && ent->layer_.database() != db) return Acad::eWrongDatabase;
  if (!ent->linetype_.isNull() && ent->linetype_.database() != db) return Acad::eWrongDatabase;
  AcDbObjectId newId;
  Acad::ErrorStatus es = impl->add(newId, ent, handle.value());
  if (es != Acad::eOk) return es;
  if (ent->layer_.isNull()) ent->layer_ = impl->clayer;
  if (ent->linetype_.isNull()) ent->linetype_ = impl->ltByLayer;
  ent->setOwnerId(objectId());
  entities_.push_back(newId);
  if (objectId() == impl->modelSpace) impl->msAppend(newId.stub());
  id = newId;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iter, bool atBeginning,
                                                    bool skipDeleted) const {
  iter = new AcDbBlockTableRecordIterator(this, atBeginning, skipDeleted);
  return Acad::eOk;
}

void AcDbBlockTableRecord::entityIds(AcDbObjectIdArray& ids, bool includeErased) const {
  ids.removeAll();
  for (const AcDbObjectId& id : entities_)
    if (id.isValid() && (includeErased || !id.isErased())) ids.append(id);
}

int AcDbBlockTableRecord::numEntities(bool includeErased) const {
  int n = 0;
  for (const AcDbObjectId& id : entities_)
    if (id.isValid() && (includeErased || !id.isErased())) ++n;
  return n;
}

bool AcDbBlockTableRecord::isLayout() const {
  return tarvelNamesEqual(name(), ACDB_MODEL_SPACE) || tarvelNamesEqual(name(), ACDB_PAPER_SPACE);
}

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& pt) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  origin_ = pt;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(origin_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d o;
  if ((es = filer->readPoint3d(&o)) != Acad::eOk) return es;
  origin_ = o;
  return Acad::eOk;
}

void AcDbBlockTableRecord::eraseOwned(bool erasing) {
  for (const AcDbObjectId& id : entities_) AcDbDatabaseImpl::setErased(AcDbDatabaseImpl::peek(id), erasing);
}

// ---------------------------------------------------------------------------
// Block iterator.

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* owner, bool atBeginning,
                                                           bool skipDeleted)
    : owner_(const_cast<AcDbBlockTableRecord*>(owner)), ids_(owner->entities_) {
  start(atBeginning, skipDeleted);
}

void AcDbBlockTableRecordIterator::skip(bool forward, bool skipDeleted) {
  while (pos_ >= 0 && pos_ < static_cast<long>(ids_.size())) {
    const AcDbObjectId& id = ids_[static_cast<size_t>(pos_)];
    if (id.isValid() && (!skipDeleted || !id.isErased())) return;
    pos_ += forward ? 1 : -1;
  }
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  pos_ = atBeginning ? 0 : static_cast<long>(ids_.size()) - 1;
  skip(atBeginning, skipDeleted);
}

bool AcDbBlockTableRecordIterator::done() const { return pos_ < 0 || pos_ >= static_cast<long>(ids_.size()); }

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  if (done()) return;
  pos_ += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = ids_[static_cast<size_t>(pos_)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& ent, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const {
  ent = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenAcDbEntity(ent, ids_[static_cast<size_t>(pos_)], mode, openErasedEntity);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) {
  for (size_t i = 0; i < ids_.size(); ++i) {
    if (ids_[i] == id) {
      pos_ = static_cast<long>(i);
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}
