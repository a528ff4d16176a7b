#include "arx/dxf/DxfWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <map>
#include <unordered_set>
#include <vector>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/detail/DbInternal.h"
#include "arx/dxf/AcDbProxy.h"
#include "arx/dxf/DxfFilers.h"
#include "arx/dxf/DxfTables.h"

namespace tarvel::dxf {

namespace {

// Read access to an object for the time it is written: opened for read and
// closed again, or, when a command holds it open for write, used as it is.
class ReadAccess {
 public:
  explicit ReadAccess(AcDbObjectId id) {
    Acad::ErrorStatus es = acdbOpenObject(obj_, id, AcDb::kForRead, false);
    if (es == Acad::eOk) {
      opened_ = true;
    } else if (es == Acad::eWasOpenForWrite) {
      obj_ = AcDbDatabaseImpl::peek(id);
    } else {
      obj_ = nullptr;
    }
  }
  ~ReadAccess() {
    if (opened_) obj_->close();
  }
  ReadAccess(const ReadAccess&) = delete;
  ReadAccess& operator=(const ReadAccess&) = delete;
  AcDbObject* get() const { return obj_; }

 private:
  AcDbObject* obj_ = nullptr;
  bool opened_ = false;
};

// The type name an object is written under (empty when its class has none).
std::wstring typeNameOf(const AcDbObject* obj) {
  if (const AcDbProxyEntity* p = AcDbProxyEntity::cast(obj))
    if (*p->originalDxfName()) return p->originalDxfName();
  if (const AcDbProxyObject* p = AcDbProxyObject::cast(obj))
    if (*p->originalDxfName()) return p->originalDxfName();
  return obj->isA()->dxfName();
}

const AcDbProxyClassInfo* proxyInfoOf(const AcDbObject* obj) {
  if (const AcDbProxyEntity* p = AcDbProxyEntity::cast(obj)) return &p->originalClass();
  if (const AcDbProxyObject* p = AcDbProxyObject::cast(obj)) return &p->originalClass();
  return nullptr;
}

bool isHostClass(const AcRxClass* cls) { return std::wstring(cls->appName()) == L"AcDb"; }

struct ClassRecord {
  std::wstring dxfName, className, appName;
  int proxyFlags = 0;
  bool wasProxy = false;
  bool isEntity = false;
  int count = 0;
};

class DrawingWriter {
 public:
  explicit DrawingWriter(AcDbDatabase* db) : db_(db), filer_(db, body_), next_(db->handseed().value()) {}

  bool write(std::string& text, std::wstring& error) {
    collect();
    if (ok_) classes();
    if (ok_) tables();
    if (ok_) blocks();
    if (ok_) entities();
    if (ok_) objects();
    if (!ok_) {
      error = error_;
      return false;
    }
    body_.group(0, "EOF");
    DxfTextOut head;
    header(head);
    text.clear();
    text.reserve(head.size() + body_.size());
    text += head.str();
    text += body_.str();
    return true;
  }

 private:
  uint64_t synthesized() { return next_++; }

  void fail(const AcDbObject* obj, const std::wstring& why) {
    if (!ok_) return;
    ok_ = false;
    std::wstring type = obj ? typeNameOf(obj) : L"";
    error_ = L"the " + (type.empty() ? std::wstring(obj ? obj->isA()->name() : L"object") : type) + L" with handle " +
             (obj ? obj->objectId().handle().text() : L"0") + L" cannot be written: " + why;
  }

  // Sorts the database's live objects into entities of blocks and other objects.
  void collect() {
    std::vector<AcDbStub*> stubs;
    for (const auto& s : db_->impl()->stubs)
      if (s->obj && !s->obj->isErased()) stubs.push_back(s.get());
    std::sort(stubs.begin(), stubs.end(), [](AcDbStub* a, AcDbStub* b) { return a->handle < b->handle; });
    for (AcDbStub* s : stubs) {
      AcDbObject* obj = s->obj;
      AcDbObjectId id(s);
      if (AcDbSymbolTable::cast(obj) || AcDbSymbolTableRecord::cast(obj) || AcDbEntity::cast(obj)) continue;
      if (id == db_->namedObjectsDictionaryId()) continue;
      objects_.push_back(id);
    }
    AcDbObjectIdArray records;
    blockTable()->recordIds(records, false);
    for (int i = 0; i < records.length(); ++i) {
      ReadAccess rec(records[i]);
      auto* btr = AcDbBlockTableRecord::cast(rec.get());
      if (!btr) continue;
      AcDbObjectIdArray ids;
      btr->entityIds(ids, false);
      blockEntities_[records[i]] = std::vector<AcDbObjectId>(ids.begin(), ids.end());
    }
  }

  AcDbBlockTable* blockTable() const { return AcDbBlockTable::cast(AcDbDatabaseImpl::peek(db_->blockTableId())); }

  // The common start of every object: its type and the fields of AcDbObject.
  void start(const wchar_t* type, const AcDbObject* obj) {
    body_.text(0, type);
    obj->AcDbObject::dxfOutFields(&filer_);
  }

  void xdata(const AcDbObject* obj) {
    resbuf* chain = obj->xData(nullptr);
    for (const resbuf* rb = chain; rb && filer_.filerStatus() == Acad::eOk; rb = rb->rbnext) filer_.writeItem(*rb);
    acutRelRb(chain);
  }

  void check(const AcDbObject* obj) {
    if (filer_.filerStatus() != Acad::eOk) fail(obj, filer_.failure().empty() ? L"its fields" : filer_.failure());
  }

  // An entity or an object of the OBJECTS section, through its own fields.
  void object(AcDbObjectId id) {
    ReadAccess access(id);
    AcDbObject* obj = access.get();
    if (!obj) return;  // gone since it was listed
    std::wstring type = typeNameOf(obj);
    if (type.empty()) {
      fail(obj, L"its class " + std::wstring(obj->isA()->name()) + L" has no DXF name");
      return;
    }
    body_.text(0, type);
    if (obj->dxfOutFields(&filer_) != Acad::eOk || filer_.filerStatus() != Acad::eOk) {
      check(obj);
      if (ok_) fail(obj, L"its fields");
      return;
    }
    xdata(obj);
    check(obj);
  }

  // --- HEADER.

  void header(DxfTextOut& h) {
    h.group(0, "SECTION");
    h.group(2, "HEADER");
    auto var = [&](const char* name) { h.group(9, name); };
    var("$ACADVER");
    h.group(1, "AC1021");
    var("$DWGCODEPAGE");
    h.group(3, "ANSI_1252");
    var("$INSBASE");
    h.real(10, 0.0);
    h.real(20, 0.0);
    h.real(30, 0.0);
    AcDbExtents ext;
    for (const AcDbObjectId& id : blockEntities_[db_->modelSpaceId()]) {
      AcDbExtents e;
      if (db_->indexedExtents(id, e)) ext.addExt(e);
    }
    // Entities out near the largest numbers can reach extents no number
    // holds; a point the file cannot write would leave the variable without
    // its coordinates and the drawing unreadable, so such extents are left
    // out (they are only a hint to the reader).
    auto finite = [](const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
    if (!ext.isEmpty() && finite(ext.minPoint()) && finite(ext.maxPoint())) {
      var("$EXTMIN");
      h.real(10, ext.minPoint().x);
      h.real(20, ext.minPoint().y);
      h.real(30, ext.minPoint().z);
      var("$EXTMAX");
      h.real(10, ext.maxPoint().x);
      h.real(20, ext.maxPoint().y);
      h.real(30, ext.maxPoint().z);
    }
    var("$CLAYER");
    {
      ReadAccess layer(db_->clayer());
      auto* rec = AcDbLayerTableRecord::cast(layer.get());
      h.text(8, rec ? rec->name() : L"0");
    }
    var("$INSUNITS");
    h.integer(70, 4);
    var("$MEASUREMENT");
    h.integer(70, 1);
    var("$HANDSEED");
    h.handle(5, next_);
    h.group(0, "ENDSEC");
  }

  // --- CLASSES.

  void classes() {
    std::map<std::wstring, ClassRecord> records;
    auto count = [&](AcDbObjectId id) {
      ReadAccess access(id);
      AcDbObject* obj = access.get();
      if (!obj) return;
      ClassRecord r;
      if (const AcDbProxyClassInfo* info = proxyInfoOf(obj)) {
        if (!info->hasClassRecord) return;
        r = {info->dxfName, info->className, info->appName, info->proxyFlags, true, AcDbEntity::cast(obj) != nullptr};
      } else {
        const AcRxClass* cls = obj->isA();
        if (isHostClass(cls)) return;
        r = {cls->dxfName(), cls->name(), cls->appName(), cls->proxyFlags(), false, AcDbEntity::cast(obj) != nullptr};
      }
      if (r.dxfName.empty()) return;  // refused when the object itself is written
      ClassRecord& slot = records.emplace(r.dxfName, r).first->second;
      ++slot.count;
    };
    for (const auto& [block, ids] : blockEntities_)
      for (const AcDbObjectId& id : ids) count(id);
    for (const AcDbObjectId& id : objects_) count(id);
    body_.group(0, "SECTION");
    body_.group(2, "CLASSES");
    for (const auto& [name, r] : records) {
      body_.group(0, "CLASS");
      body_.text(1, r.dxfName);
      body_.text(2, r.className);
      body_.text(3, r.appName);
      body_.integer(90, r.proxyFlags);
      body_.integer(91, r.count);
      body_.integer(280, r.wasProxy ? 1 : 0);
      body_.integer(281, r.isEntity ? 1 : 0);
    }
    body_.group(0, "ENDSEC");
  }

  // --- TABLES.

  void tableStart(const wchar_t* name, uint64_t handle, int count) {
    body_.group(0, "TABLE");
    body_.text(2, name);
    body_.handle(5, handle);
    body_.handle(330, 0);
    body_.group(100, "AcDbSymbolTable");
    body_.integer(70, count);
  }

  // A table the database holds, with its records through their format.
  void table(const DxfTableFormat& format) {
    ReadAccess access((db_->*format.tableId)());
    auto* table = AcDbSymbolTable::cast(access.get());
    if (!table) return;
    AcDbObjectIdArray ids;
    table->recordIds(ids, false);
    body_.group(0, "TABLE");
    body_.text(2, format.name);
    table->AcDbObject::dxfOutFields(&filer_);
    body_.group(100, "AcDbSymbolTable");
    body_.integer(70, ids.length());
    xdata(table);
    check(table);
    for (int i = 0; i < ids.length() && ok_; ++i) {
      ReadAccess rec(ids[i]);
      auto* record = AcDbSymbolTableRecord::cast(rec.get());
      if (!record) continue;
      start(format.name, record);
      body_.group(100, "AcDbSymbolTableRecord");
      body_.text(100, format.recordSubclass);
      body_.text(2, record->name());
      format.writeFields(filer_, *record);
      xdata(record);
      check(record);
    }
    body_.group(0, "ENDTAB");
  }

  // A made-up record of a table the database does not hold.
  void standardRecord(const char* type, uint64_t table, const char* subclass, const char* name, int handleCode = 5) {
    body_.group(0, type);
    body_.handle(handleCode, synthesized());
    body_.handle(330, table);
    body_.group(100, "AcDbSymbolTableRecord");
    body_.group(100, subclass);
    body_.group(2, name);
    body_.integer(70, 0);
  }

  void tables() {
    body_.group(0, "SECTION");
    body_.group(2, "TABLES");
    const DxfTableFormat* ltype = findDxfTableFormat(L"LTYPE");
    const DxfTableFormat* layer = findDxfTableFormat(L"LAYER");
    const DxfTableFormat* appid = findDxfTableFormat(L"APPID");
    const DxfTableFormat* block = findDxfTableFormat(L"BLOCK_RECORD");

    uint64_t vport = synthesized();
    tableStart(L"VPORT", vport, 1);
    standardRecord("VPORT", vport, "AcDbViewportTableRecord", "*Active");
    body_.real(10, 0.0);
    body_.real(20, 0.0);
    body_.real(11, 1.0);
    body_.real(21, 1.0);
    body_.real(12, 0.0);
    body_.real(22, 0.0);
    body_.real(40, 1000.0);
    body_.real(41, 1.5);
    body_.group(0, "ENDTAB");

    table(*ltype);
    if (ok_) table(*layer);

    uint64_t style = synthesized();
    tableStart(L"STYLE", style, 1);
    standardRecord("STYLE", style, "AcDbTextStyleTableRecord", "Standard");
    body_.real(40, 0.0);
    body_.real(41, 1.0);
    body_.real(50, 0.0);
    body_.integer(71, 0);
    body_.real(42, 2.5);
    body_.group(3, "txt");
    body_.group(4, "");
    body_.group(0, "ENDTAB");

    tableStart(L"VIEW", synthesized(), 0);
    body_.group(0, "ENDTAB");
    tableStart(L"UCS", synthesized(), 0);
    body_.group(0, "ENDTAB");

    if (ok_) table(*appid);

    uint64_t dimstyle = synthesized();
    tableStart(L"DIMSTYLE", dimstyle, 1);
    body_.group(100, "AcDbDimStyleTable");
    body_.integer(71, 0);
    standardRecord("DIMSTYLE", dimstyle, "AcDbDimStyleTableRecord", "Standard", 105);
    body_.group(0, "ENDTAB");

    if (ok_) table(*block);
    body_.group(0, "ENDSEC");
  }

  // --- BLOCKS.

  void blocks() {
    body_.group(0, "SECTION");
    body_.group(2, "BLOCKS");
    AcDbObjectIdArray records;
    blockTable()->recordIds(records, false);
    for (int i = 0; i < records.length() && ok_; ++i) {
      std::wstring name;
      AcGePoint3d origin;
      {
        ReadAccess rec(records[i]);
        auto* btr = AcDbBlockTableRecord::cast(rec.get());
        if (!btr) continue;
        name = btr->name();
        origin = btr->origin();
      }
      bool paper = records[i] == db_->paperSpaceId();
      uint64_t owner = records[i].handle().value();
      body_.group(0, "BLOCK");
      body_.handle(5, synthesized());
      body_.handle(330, owner);
      body_.group(100, "AcDbEntity");
      if (paper) body_.integer(67, 1);
      body_.group(8, "0");
      body_.group(100, "AcDbBlockBegin");
      body_.text(2, name);
      body_.integer(70, 0);
      if (!body_.real(10, origin.x) || !body_.real(20, origin.y) || !body_.real(30, origin.z)) {
        ok_ = false;
        error_ = L"the block " + name + L" cannot be written: its origin is not finite";
        return;
      }
      body_.text(3, name);
      body_.group(1, "");
      if (records[i] != db_->modelSpaceId())
        for (const AcDbObjectId& id : blockEntities_[records[i]]) {
          object(id);
          if (!ok_) return;
        }
      body_.group(0, "ENDBLK");
      body_.handle(5, synthesized());
      body_.handle(330, owner);
      body_.group(100, "AcDbEntity");
      if (paper) body_.integer(67, 1);
      body_.group(8, "0");
      body_.group(100, "AcDbBlockEnd");
    }
    body_.group(0, "ENDSEC");
  }

  // --- ENTITIES and OBJECTS.

  void entities() {
    body_.group(0, "SECTION");
    body_.group(2, "ENTITIES");
    for (const AcDbObjectId& id : blockEntities_[db_->modelSpaceId()]) {
      object(id);
      if (!ok_) return;
    }
    body_.group(0, "ENDSEC");
  }

  void objects() {
    body_.group(0, "SECTION");
    body_.group(2, "OBJECTS");
    object(db_->namedObjectsDictionaryId());
    for (const AcDbObjectId& id : objects_) {
      if (!ok_) return;
      object(id);
    }
    body_.group(0, "ENDSEC");
  }

  AcDbDatabase* db_;
  DxfTextOut body_;
  DxfOutFiler filer_;
  uint64_t next_;
  bool ok_ = true;
  std::wstring error_;
  std::vector<AcDbObjectId> objects_;
  std::map<AcDbObjectId, std::vector<AcDbObjectId>> blockEntities_;
};

}  // namespace

bool writeDxfText(AcDbDatabase* db, std::string& text, std::wstring& error) {
  if (!db) {
    error = L"there is no drawing";
    return false;
  }
  try {
    DrawingWriter writer(db);
    return writer.write(text, error);
  } catch (const std::exception& e) {
    error = L"the drawing cannot be written: " + std::wstring(e.what(), e.what() + std::strlen(e.what()));
  } catch (...) {
    error = L"the drawing cannot be written: an unexpected error";
  }
  return false;
}

}  // namespace tarvel::dxf
