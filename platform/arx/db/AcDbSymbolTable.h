#pragma once
// Symbol tables and their records: blocks (with the model space), layers,
// line types and registered applications.
//
// A table keeps its records in the order they were added. Names compare
// without regard to case (as the host does) and must not be empty; a record's
// name is set before it is added. Erased records are not found by name and
// iterators skip them unless asked. add() needs the table open for write; it
// makes the record resident, owned by the table and open for write (close it).
// getAt by name opens the record (eKeyNotFound when there is none).
#include <string>
#include <vector>

#include "arx/db/AcCmColor.h"
#include "arx/db/AcDbObject.h"

class AcDbEntity;
class AcDbBlockTableRecord;

class AcDbSymbolTableRecord : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord)
  AcDbSymbolTableRecord() = default;

  // The name stays owned by the record.
  Acad::ErrorStatus getName(const ACHAR*& name) const;
  // A new[] copy the caller frees (acutDelString).
  Acad::ErrorStatus getName(ACHAR*& name) const;
  Acad::ErrorStatus getName(std::wstring& name) const;
  const ACHAR* name() const { return name_.c_str(); }
  // eInvalidSymbolTableName for a null or empty name or one with a character
  // the host refuses (<>/\":;?*|=`); eDuplicateRecordName when another record of
  // the same table has it.
  Acad::ErrorStatus setName(const ACHAR* name);
  bool isDependent() const { return false; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 private:
  std::wstring name_;
};

class AcDbSymbolTableIterator;

class AcDbSymbolTable : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSymbolTable)
  AcDbSymbolTable() = default;

  Acad::ErrorStatus getAt(const ACHAR* name, AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode,
                          bool openErasedRec = false) const;
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& recordId, bool getErasedRecord = false) const;
  bool has(const ACHAR* name) const;
  bool has(AcDbObjectId id) const;
  Acad::ErrorStatus add(AcDbSymbolTableRecord* rec);
  Acad::ErrorStatus add(AcDbObjectId& recordId, AcDbSymbolTableRecord* rec);
  // The same with a given handle, for drawing-file readers (see AcDbDatabase::addAcDbObject).
  Acad::ErrorStatus add(AcDbObjectId& recordId, AcDbSymbolTableRecord* rec, const AcDbHandle& handle);
  Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iter, bool atBeginning = true,
                                bool skipDeleted = true) const;
  int numRecords(bool includeErased = false) const;
  // The ids of the records in order.
  void recordIds(AcDbObjectIdArray& ids, bool includeErased = false) const;

  // The class the table's records must be of.
  virtual const AcRxClass* recordClass() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 protected:
  void eraseOwned(bool erasing) override;
  // A new, empty iterator of the table's own iterator class, so that a typed
  // table hands out an object of the type its callers hold it by.
  virtual AcDbSymbolTableIterator* makeIterator() const;

 private:
  friend class AcDbSymbolTableRecord;
  friend struct AcDbDatabaseImpl;
  // The record of that name (case-insensitive), erased ones only when asked.
  AcDbObjectId find(const ACHAR* name, bool includeErased) const;
  std::vector<AcDbObjectId> records_;
};

class AcDbSymbolTableIterator {
 public:
  virtual ~AcDbSymbolTableIterator() = default;
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
  Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode, bool openErasedRec = false) const;

 protected:
  friend class AcDbSymbolTable;
  AcDbSymbolTableIterator() = default;
  void skip(bool forward, bool skipDeleted);
  std::vector<AcDbObjectId> ids_;  // a snapshot taken when the iterator was made
  long pos_ = 0;
};

// Typed tables: the same operations with the record type of the table.
template <class TableT, class RecordT, class IteratorT>
class AcDbTypedSymbolTable : public AcDbSymbolTable {
 public:
  using AcDbSymbolTable::add;
  using AcDbSymbolTable::getAt;
  Acad::ErrorStatus getAt(const ACHAR* name, RecordT*& rec, AcDb::OpenMode mode, bool openErasedRec = false) const {
    AcDbSymbolTableRecord* p = nullptr;
    Acad::ErrorStatus es = AcDbSymbolTable::getAt(name, p, mode, openErasedRec);
    rec = es == Acad::eOk ? static_cast<RecordT*>(p) : nullptr;
    return es;
  }
  Acad::ErrorStatus add(RecordT* rec) { return AcDbSymbolTable::add(rec); }
  Acad::ErrorStatus add(AcDbObjectId& recordId, RecordT* rec) { return AcDbSymbolTable::add(recordId, rec); }
  Acad::ErrorStatus newIterator(IteratorT*& iter, bool atBeginning = true, bool skipDeleted = true) const {
    AcDbSymbolTableIterator* it = nullptr;
    Acad::ErrorStatus es = AcDbSymbolTable::newIterator(it, atBeginning, skipDeleted);
    iter = static_cast<IteratorT*>(it);  // made by makeIterator below
    return es;
  }
  const AcRxClass* recordClass() const override { return RecordT::desc(); }

 protected:
  AcDbSymbolTableIterator* makeIterator() const override { return new IteratorT(); }
};

template <class RecordT>
class AcDbTypedSymbolTableIterator : public AcDbSymbolTableIterator {
 public:
  using AcDbSymbolTableIterator::getRecord;
  Acad::ErrorStatus getRecord(RecordT*& rec, AcDb::OpenMode mode, bool openErasedRec = false) const {
    AcDbSymbolTableRecord* p = nullptr;
    Acad::ErrorStatus es = AcDbSymbolTableIterator::getRecord(p, mode, openErasedRec);
    rec = es == Acad::eOk ? static_cast<RecordT*>(p) : nullptr;
    return es;
  }
};

// ---------------------------------------------------------------------------
// Layers.

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord)
  AcDbLayerTableRecord() = default;

  AcCmColor color() const { return color_; }
  // By layer and by block are no layer colours: eInvalidInput (colour index 7 is the default).
  Acad::ErrorStatus setColor(const AcCmColor& color);
  AcDbObjectId linetypeObjectId() const { return linetype_; }
  Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId id);
  // The line type's name, or "Continuous" when none is set.
  std::wstring linetypeName() const;
  // Looks the name up in the line-type table of the layer's database (or the
  // working one); eKeyNotFound when missing.
  Acad::ErrorStatus setLinetypeName(const ACHAR* name);
  bool isOff() const { return off_; }
  Acad::ErrorStatus setIsOff(bool off);
  bool isFrozen() const { return frozen_; }
  Acad::ErrorStatus setIsFrozen(bool frozen);
  bool isLocked() const { return locked_; }
  Acad::ErrorStatus setIsLocked(bool locked);
  bool isPlottable() const { return plottable_; }
  Acad::ErrorStatus setIsPlottable(bool plottable);
  AcDb::LineWeight lineWeight() const { return lineWeight_; }
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);
  bool isHidden() const { return false; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 private:
  AcCmColor color_ = [] {
    AcCmColor c;
    c.setColorIndex(7);
    return c;
  }();
  AcDbObjectId linetype_;
  bool off_ = false;
  bool frozen_ = false;
  bool locked_ = false;
  bool plottable_ = true;
  AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLwDefault;
};

class AcDbLayerTableIterator : public AcDbTypedSymbolTableIterator<AcDbLayerTableRecord> {};
class AcDbLayerTable
    : public AcDbTypedSymbolTable<AcDbLayerTable, AcDbLayerTableRecord, AcDbLayerTableIterator> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLayerTable)
};

// ---------------------------------------------------------------------------
// Line types (names only; patterns are not drawn by the headless host).

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord)
  AcDbLinetypeTableRecord() = default;
  const ACHAR* comments() const { return comments_.c_str(); }
  Acad::ErrorStatus setComments(const ACHAR* text);
  double patternLength() const { return patternLength_; }
  Acad::ErrorStatus setPatternLength(double length);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  std::wstring comments_;
  double patternLength_ = 0.0;
};

class AcDbLinetypeTableIterator : public AcDbTypedSymbolTableIterator<AcDbLinetypeTableRecord> {};
class AcDbLinetypeTable
    : public AcDbTypedSymbolTable<AcDbLinetypeTable, AcDbLinetypeTableRecord, AcDbLinetypeTableIterator> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLinetypeTable)
};

// ---------------------------------------------------------------------------
// Registered applications (names of xdata owners).

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord)
  AcDbRegAppTableRecord() = default;
};

class AcDbRegAppTableIterator : public AcDbTypedSymbolTableIterator<AcDbRegAppTableRecord> {};
class AcDbRegAppTable
    : public AcDbTypedSymbolTable<AcDbRegAppTable, AcDbRegAppTableRecord, AcDbRegAppTableIterator> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbRegAppTable)
};

// ---------------------------------------------------------------------------
// Blocks. The model space is the block table record "*Model_Space".

class AcDbBlockTableRecordIterator;

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord)
  AcDbBlockTableRecord() = default;
  ~AcDbBlockTableRecord() override;

  // Appends a non-resident entity: it becomes resident, owned by this record,
  // last in its order, and open for write (close it). The record must be open
  // for write and resident (eNotOpenForWrite / eNotInDatabase); eAlreadyInDb for
  // an entity that is resident already; eNullEntityPointer for null. An entity
  // without a layer gets the database's current layer.
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* ent);
  Acad::ErrorStatus appendAcDbEntity(AcDbEntity* ent);
  // The same with a given handle, for drawing-file readers (see AcDbDatabase::addAcDbObject).
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* ent, const AcDbHandle& handle);

  // Iterates the entities in order, skipping erased ones unless told not to.
  Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iter, bool atBeginning = true,
                                bool skipDeleted = true) const;
  // Entity ids in order.
  void entityIds(AcDbObjectIdArray& ids, bool includeErased = false) const;
  int numEntities(bool includeErased = false) const;
  bool isLayout() const;
  bool hasAttributeDefinitions() const { return false; }
  AcGePoint3d origin() const { return origin_; }
  Acad::ErrorStatus setOrigin(const AcGePoint3d& pt);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 protected:
  void eraseOwned(bool erasing) override;

 private:
  friend class AcDbBlockTableRecordIterator;
  friend struct AcDbDatabaseImpl;
  std::vector<AcDbObjectId> entities_;
  AcGePoint3d origin_;
};

class AcDbBlockTableRecordIterator {
 public:
  ~AcDbBlockTableRecordIterator() = default;
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
  Acad::ErrorStatus getEntity(AcDbEntity*& ent, AcDb::OpenMode mode, bool openErasedEntity = false) const;
  // Moves to the entity of that id (eKeyNotFound when it is not in the record).
  Acad::ErrorStatus seek(AcDbObjectId id);
  AcDbBlockTableRecord* blockTableRecord() const { return owner_; }

 private:
  friend class AcDbBlockTableRecord;
  AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* owner, bool atBeginning, bool skipDeleted);
  void skip(bool forward, bool skipDeleted);
  AcDbBlockTableRecord* owner_;
  // The record's list as it was when the iterator was made, so appending
  // during iteration neither invalidates nor extends it.
  std::vector<AcDbObjectId> ids_;
  long pos_ = 0;
};

class AcDbBlockTableIterator : public AcDbTypedSymbolTableIterator<AcDbBlockTableRecord> {};
class AcDbBlockTable
    : public AcDbTypedSymbolTable<AcDbBlockTable, AcDbBlockTableRecord, AcDbBlockTableIterator> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbBlockTable)
};
