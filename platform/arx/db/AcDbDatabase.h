#pragma once
// AcDbDatabase: one drawing in memory, and the functions that open its objects.
//
// A new database (new AcDbDatabase(true)) holds, made in this order so their
// handles are the same in every database: the block table with the model
// space ("*Model_Space") and paper space ("*Paper_Space") records, the layer
// table with layer "0", the line-type table with "ByBlock", "ByLayer" and
// "Continuous", the registered-application table with "ACAD", and the named
// objects dictionary. new AcDbDatabase(false) makes the same (a drawing-file
// reader fills it in; the host's "no default drawing" has nothing a reader
// could bind to).
//
// Every object added gets the next handle; handles are never reused. Deleting
// the database deletes every object it holds, open or not; ids of them stay
// safe to ask (they report !isValid()).
//
// Whole-drawing queries over the model space (kept in step with appends,
// erases, unerases and every close after a write open, so geometry changed
// through a write open is seen after its close):
// - idsOfClass(cls, derived, ids): the non-erased entities of class `cls`
//   (and of classes derived from it when `derived`), in model-space order.
// - idsInExtents(box, ids, cls, derived, tol): the non-erased entities whose
//   extents touch `box` grown by `tol` (touching counts), optionally only of
//   one class, in model-space order. An entity without extents is never found.
// - modelSpaceIds(ids, includeErased): every entity of the model space in order.
// Model-space order is the order of appending.
#include <memory>
#include <string>

#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbObject.h"
#include "arx/db/AcDbObjectId.h"

class AcDbBlockTable;
class AcDbLayerTable;
class AcDbLinetypeTable;
class AcDbRegAppTable;
class AcDbSymbolTable;
class AcDbEntity;
struct AcDbDatabaseImpl;

#define ACDB_MODEL_SPACE L"*Model_Space"
#define ACDB_PAPER_SPACE L"*Paper_Space"
#define ACDB_NAMED_OBJECTS_DICTIONARY L"NamedObjects"

class AcDbDatabase : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDatabase)
  explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
  ~AcDbDatabase() override;
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;

  // Adds a non-resident object with no owner (the caller usually sets one).
  // On success the object is open for write and `id` is its id.
  // eNullObjectPointer, eAlreadyInDb (resident anywhere) otherwise.
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* obj);
  Acad::ErrorStatus addAcDbObject(AcDbObject* obj);
  // The same with a given handle, for drawing-file readers: binds the object to
  // the stub of that handle when one was made by getAcDbObjectId(...,
  // createIfNotFound) and is still empty; eHandleInUse when the handle has an
  // object; eNullHandle for the null handle. Later handles continue above it.
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* obj, const AcDbHandle& handle);

  // Handle to id. Found: eOk. Not found: with createIfNotFound an empty stub is
  // made for the handle (a forward reference; the id is not valid until an
  // object is added with that handle) and eOk; else eUnknownHandle.
  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& retId, bool createIfNotFound, const AcDbHandle& objHandle,
                                    Adesk::UInt32 xRefId = 0);
  AcDbHandle handseed() const;

  // Tables and dictionaries.
  Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode) { return getBlockTable(table, mode); }
  Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& table, AcDb::OpenMode mode) { return getLayerTable(table, mode); }
  Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode) {
    return getLinetypeTable(table, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& table, AcDb::OpenMode mode) {
    return getRegAppTable(table, mode);
  }
  Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode);
  AcDbObjectId blockTableId() const;
  AcDbObjectId layerTableId() const;
  AcDbObjectId linetypeTableId() const;
  AcDbObjectId regAppTableId() const;
  AcDbObjectId namedObjectsDictionaryId() const;
  AcDbObjectId modelSpaceId() const;
  AcDbObjectId paperSpaceId() const;
  AcDbObjectId currentSpaceId() const { return modelSpaceId(); }

  // Current layer (CLAYER); layer "0" in a new database. setClayer needs the id of a layer record of this database.
  AcDbObjectId clayer() const;
  Acad::ErrorStatus setClayer(AcDbObjectId layerId);
  AcDbObjectId layerZero() const;
  AcDbObjectId byLayerLinetype() const;
  AcDbObjectId byBlockLinetype() const;
  AcDbObjectId continuousLinetype() const;

  // Whole-drawing queries (see the top of this file).
  void idsOfClass(const AcRxClass* cls, bool derived, AcDbObjectIdArray& ids) const;
  void idsInExtents(const AcDbExtents& box, AcDbObjectIdArray& ids, const AcRxClass* cls = nullptr,
                    bool derived = true, double tol = 0.0) const;
  void modelSpaceIds(AcDbObjectIdArray& ids, bool includeErased = false) const;
  // The extents the index holds for an entity of the model space (false when
  // it has none, is erased or is elsewhere).
  bool indexedExtents(AcDbObjectId id, AcDbExtents& ext) const;

  // Bookkeeping for tests: how many objects are open now (in any mode), and
  // how many objects the database holds (erased ones included).
  int numOpenObjects() const;
  int numObjects() const;
  // Ids of the objects open now, in handle order (for diagnosing a leaked open).
  void openObjectIds(AcDbObjectIdArray& ids) const;
  // A process-wide number of this database, part of the id order.
  Adesk::UInt64 serialNumber() const;

  // Not for callers: the database's own record keeping.
  AcDbDatabaseImpl* impl() const { return impl_.get(); }

 private:
  std::unique_ptr<AcDbDatabaseImpl> impl_;
};

// The host application's services: the working database.
//
// workingDatabase() answers the database set with setWorkingDatabase; when
// none is set it makes a default one that the services own (so code that
// asks before any document exists still gets a drawing). Deleting the working
// database clears it.
class AcDbHostApplicationServices : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbHostApplicationServices)
  AcDbDatabase* workingDatabase() const;
  void setWorkingDatabase(AcDbDatabase* db);
  // Forget the default database (deletes it when it was made here).
  void resetDefaultDatabase();

 private:
  friend struct AcDbDatabaseImpl;
  friend class AcDbDatabase;
  mutable AcDbDatabase* working_ = nullptr;
  mutable AcDbDatabase* owned_ = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
inline AcDbDatabase* acdbCurDwg() { return acdbHostApplicationServices()->workingDatabase(); }

// Opening objects by id (rules at the top of AcDbObject.h). On failure the
// pointer is set to null. eNullObjectId for a null id, ePermanentlyErased for
// an id without an object (its database deleted, or a forward reference),
// eWasErased for an erased object without openErased.
Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);
// With a class filter: eNotThatKindOfClass (46) when the object is not of
// `cls` or a class derived from it, and nothing stays open.
Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                 const AcRxClass* cls);
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                     const AcRxClass* cls);
// eNotAnEntity when the object is not an entity.
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);

// The typed form: eNotThatKindOfClass (46) when the object is not a T.
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                                 bool openErased = false) {
  AcDbObject* p = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(p, id, mode, openErased, T::desc());
  obj = es == Acad::eOk ? static_cast<T*>(p) : nullptr;
  return es;
}

// Ads names: an entity name is an object id's stub address.
Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id);
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);

// Registers an application name in the working database's RegApp table.
// RTNORM when registered now or before; RTERROR for a null or empty name.
int acdbRegApp(const ACHAR* appName);

// The host's smart pointer: opens in its constructor, closes in its destructor.
// openStatus() is the open's status (eNotThatKindOfClass for another class).
template <class T>
class AcDbObjectPointer {
 public:
  AcDbObjectPointer() = default;
  AcDbObjectPointer(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false) {
    open(id, mode, openErased);
  }
  ~AcDbObjectPointer() { close(); }
  AcDbObjectPointer(const AcDbObjectPointer&) = delete;
  AcDbObjectPointer& operator=(const AcDbObjectPointer&) = delete;

  Acad::ErrorStatus open(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false) {
    close();
    status_ = acdbOpenObject<T>(ptr_, id, mode, openErased);
    return status_;
  }
  Acad::ErrorStatus close() {
    Acad::ErrorStatus es = Acad::eOk;
    if (ptr_) es = ptr_->close();
    ptr_ = nullptr;
    status_ = Acad::eNullObjectPointer;
    return es;
  }
  // Hands over the object (still open) to the caller.
  T* release() {
    T* p = ptr_;
    ptr_ = nullptr;
    return p;
  }
  Acad::ErrorStatus openStatus() const { return status_; }
  T* object() const { return ptr_; }
  T* operator->() const { return ptr_; }
  operator T*() const { return ptr_; }  // NOLINT

 private:
  T* ptr_ = nullptr;
  Acad::ErrorStatus status_ = Acad::eNullObjectPointer;
};
