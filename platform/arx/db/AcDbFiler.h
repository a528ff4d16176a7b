#pragma once
// Filers: how objects write their fields out and read them back.
//
// AcDbDwgFiler is the binary stream: an object writes its fields in a fixed
// order and reads them back in the same order. AcDbDwgMemoryFiler keeps the
// items in memory with their types; reading an item of another type than the
// one written (or past the end) sets the filer status to eFilerError, answers
// that status and leaves the target unchanged, and every later read fails too.
// clone() runs through a memory filer of type kCopyFiler.
//
// AcDbDxfFiler is the tagged stream: group code plus value, in the manner of
// DXF. AcDbDxfMemoryFiler keeps the items in memory; the drawing-file reader
// and writer derive their own filers from AcDbDxfFiler. readItem fills a
// resbuf whose restype is the group code and whose value follows the kind that
// acutValueKindOf gives for that code. pushBackItem makes the next readItem
// answer the same item again (once).
#include <string>
#include <vector>

#include "arx/acutResbuf.h"
#include "arx/db/AcDbCore.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGeVector.h"
#include "arx/rx/AcRx.h"

class AcDbDatabase;

class AcDbDwgFiler : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDwgFiler)
  ~AcDbDwgFiler() override;

  virtual Acad::ErrorStatus filerStatus() const = 0;
  virtual AcDb::FilerType filerType() const = 0;
  virtual void setFilerStatus(Acad::ErrorStatus status) = 0;
  virtual void resetFilerStatus() = 0;
  // The database whose ids the stream refers to (null when none).
  virtual AcDbDatabase* database() const { return nullptr; }

  virtual Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) = 0;
  virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) = 0;
  virtual Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) = 0;
  virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) = 0;
  virtual Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) = 0;
  virtual Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) = 0;
  virtual Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) = 0;
  virtual Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) = 0;

  // readString(ACHAR**) hands out a new[] string the caller frees (acutDelString).
  virtual Acad::ErrorStatus readString(ACHAR** value) = 0;
  virtual Acad::ErrorStatus readString(std::wstring& value) = 0;
  virtual Acad::ErrorStatus writeString(const ACHAR* value) = 0;
  virtual Acad::ErrorStatus writeString(const std::wstring& value) { return writeString(value.c_str()); }
  virtual Acad::ErrorStatus readBytes(void* buf, Adesk::UIntPtr len) = 0;
  virtual Acad::ErrorStatus writeBytes(const void* buf, Adesk::UIntPtr len) = 0;
  virtual Acad::ErrorStatus readBool(bool* value) = 0;
  virtual Acad::ErrorStatus writeBool(bool value) = 0;
  virtual Acad::ErrorStatus readBoolean(Adesk::Boolean* value) { return readBool(value); }
  virtual Acad::ErrorStatus writeBoolean(Adesk::Boolean value) { return writeBool(value); }
  virtual Acad::ErrorStatus readInt8(Adesk::Int8* value) = 0;
  virtual Acad::ErrorStatus writeInt8(Adesk::Int8 value) = 0;
  virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
  virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
  virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
  virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
  virtual Acad::ErrorStatus readInt64(Adesk::Int64* value) = 0;
  virtual Acad::ErrorStatus writeInt64(Adesk::Int64 value) = 0;
  virtual Acad::ErrorStatus readUInt8(Adesk::UInt8* value) = 0;
  virtual Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) = 0;
  virtual Acad::ErrorStatus readUInt16(Adesk::UInt16* value) = 0;
  virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
  virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
  virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
  virtual Acad::ErrorStatus readUInt64(Adesk::UInt64* value) = 0;
  virtual Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) = 0;
  virtual Acad::ErrorStatus readDouble(double* value) = 0;
  virtual Acad::ErrorStatus writeDouble(double value) = 0;
  virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
  virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
  virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
  virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
  virtual Acad::ErrorStatus readVector2d(AcGeVector2d* value) = 0;
  virtual Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) = 0;
  virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
  virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;
  virtual Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) = 0;
  virtual Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) = 0;
  // The host's int-sized helpers.
  Acad::ErrorStatus readInt(int* value) {
    Adesk::Int32 v = 0;
    Acad::ErrorStatus es = readInt32(&v);
    if (es == Acad::eOk) *value = v;
    return es;
  }
  Acad::ErrorStatus writeInt(int value) { return writeInt32(value); }
};

// The in-memory binary filer (copies, undo, tests).
class AcDbDwgMemoryFiler : public AcDbDwgFiler {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDwgMemoryFiler)
  explicit AcDbDwgMemoryFiler(AcDb::FilerType type = AcDb::kCopyFiler, AcDbDatabase* db = nullptr)
      : type_(type), db_(db) {}

  Acad::ErrorStatus filerStatus() const override { return status_; }
  AcDb::FilerType filerType() const override { return type_; }
  void setFilerStatus(Acad::ErrorStatus status) override { status_ = status; }
  void resetFilerStatus() override { status_ = Acad::eOk; }
  AcDbDatabase* database() const override { return db_; }

  // Starts reading from the first item again (and clears the status).
  void rewind() {
    pos_ = 0;
    status_ = Acad::eOk;
  }
  size_t itemCount() const { return items_.size(); }
  size_t position() const { return pos_; }

  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override;
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override;
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override;
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override;
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;
  Acad::ErrorStatus readString(ACHAR** value) override;
  Acad::ErrorStatus readString(std::wstring& value) override;
  Acad::ErrorStatus writeString(const ACHAR* value) override;
  Acad::ErrorStatus readBytes(void* buf, Adesk::UIntPtr len) override;
  Acad::ErrorStatus writeBytes(const void* buf, Adesk::UIntPtr len) override;
  Acad::ErrorStatus readBool(bool* value) override;
  Acad::ErrorStatus writeBool(bool value) override;
  Acad::ErrorStatus readInt8(Adesk::Int8* value) override;
  Acad::ErrorStatus writeInt8(Adesk::Int8 value) override;
  Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
  Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
  Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
  Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
  Acad::ErrorStatus readInt64(Adesk::Int64* value) override;
  Acad::ErrorStatus writeInt64(Adesk::Int64 value) override;
  Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override;
  Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override;
  Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
  Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
  Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
  Acad::ErrorStatus readUInt64(Adesk::UInt64* value) override;
  Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override;
  Acad::ErrorStatus readDouble(double* value) override;
  Acad::ErrorStatus writeDouble(double value) override;
  Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
  Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
  Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
  Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
  Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
  Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
  Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
  Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
  Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) override;
  Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) override;

 private:
  enum class Tag {
    kBool, kInt8, kInt16, kInt32, kInt64, kUInt8, kUInt16, kUInt32, kUInt64, kDouble, kString, kBytes,
    kPoint2d, kPoint3d, kVector2d, kVector3d, kHardOwner, kSoftOwner, kHardPointer, kSoftPointer, kHandle
  };
  struct Entry {
    Tag tag = Tag::kBool;
    Adesk::UInt64 bits = 0;  // integers and bools
    double v[3] = {0, 0, 0};
    std::wstring text;
    std::vector<unsigned char> bytes;
    AcDbObjectId id;
  };
  // The next item when it has that tag; else the status becomes eFilerError and null.
  const Entry* next(Tag tag);
  Acad::ErrorStatus put(Entry e);

  std::vector<Entry> items_;
  size_t pos_ = 0;
  Acad::ErrorStatus status_ = Acad::eOk;
  AcDb::FilerType type_;
  AcDbDatabase* db_;
};

class AcDbDxfFiler : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDxfFiler)
  ~AcDbDxfFiler() override;

  virtual Acad::ErrorStatus filerStatus() const = 0;
  virtual AcDb::FilerType filerType() const = 0;
  virtual void setFilerStatus(Acad::ErrorStatus status) = 0;
  virtual void resetFilerStatus() = 0;
  virtual AcDbDatabase* database() const { return nullptr; }

  // Reading: the next item into `pItem`. Strings and binary chunks of the
  // item stay owned by the filer (valid until the filer is destroyed); the
  // caller does not free them. eEndOfFile past the last item.
  virtual Acad::ErrorStatus readItem(resbuf* pItem) = 0;
  Acad::ErrorStatus readResBuf(resbuf* pRb) { return readItem(pRb); }
  virtual Acad::ErrorStatus pushBackItem() = 0;
  virtual bool atEOF() = 0;
  virtual bool atSubclassData(const ACHAR* subClassName) = 0;
  virtual bool atEmbeddedObjectStart() { return false; }

  // Writing. Each answers the filer status.
  virtual Acad::ErrorStatus writeItem(const resbuf& item) = 0;
  Acad::ErrorStatus writeResBuf(const resbuf& item) { return writeItem(item); }
  virtual Acad::ErrorStatus writeString(AcDb::DxfCode code, const ACHAR* value) = 0;
  virtual Acad::ErrorStatus writeBool(AcDb::DxfCode code, bool value) = 0;
  virtual Acad::ErrorStatus writeInt8(AcDb::DxfCode code, Adesk::Int8 value) = 0;
  virtual Acad::ErrorStatus writeInt16(AcDb::DxfCode code, Adesk::Int16 value) = 0;
  virtual Acad::ErrorStatus writeInt32(AcDb::DxfCode code, Adesk::Int32 value) = 0;
  virtual Acad::ErrorStatus writeInt64(AcDb::DxfCode code, Adesk::Int64 value) = 0;
  virtual Acad::ErrorStatus writeUInt16(AcDb::DxfCode code, Adesk::UInt16 value) { return writeInt16(code, value); }
  virtual Acad::ErrorStatus writeUInt32(AcDb::DxfCode code, Adesk::UInt32 value) { return writeInt32(code, value); }
  virtual Acad::ErrorStatus writeDouble(AcDb::DxfCode code, double value, int precision = 16) = 0;
  virtual Acad::ErrorStatus writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value, int precision = 16) = 0;
  virtual Acad::ErrorStatus writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value, int precision = 16) = 0;
  virtual Acad::ErrorStatus writeVector3d(AcDb::DxfCode code, const AcGeVector3d& value, int precision = 16) = 0;
  virtual Acad::ErrorStatus writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) = 0;
  virtual Acad::ErrorStatus writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value) = 0;
  virtual Acad::ErrorStatus writeBytes(AcDb::DxfCode code, const void* buf, Adesk::UIntPtr len) = 0;
  // Subclass marker (group 100).
  Acad::ErrorStatus writeSubclassMarker(const ACHAR* name) { return writeString(AcDb::kDxfSubclass, name); }
  // Whether precision and optional items matter (false here).
  virtual bool includesDefaultValues() const { return true; }
};

// The in-memory tagged filer: items are resbuf-like records in order.
class AcDbDxfMemoryFiler : public AcDbDxfFiler {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDxfMemoryFiler)
  explicit AcDbDxfMemoryFiler(AcDb::FilerType type = AcDb::kFileFiler, AcDbDatabase* db = nullptr)
      : type_(type), db_(db) {}
  ~AcDbDxfMemoryFiler() override;

  Acad::ErrorStatus filerStatus() const override { return status_; }
  AcDb::FilerType filerType() const override { return type_; }
  void setFilerStatus(Acad::ErrorStatus status) override { status_ = status; }
  void resetFilerStatus() override { status_ = Acad::eOk; }
  AcDbDatabase* database() const override { return db_; }

  void rewind() {
    pos_ = 0;
    last_ = static_cast<size_t>(-1);
    status_ = Acad::eOk;
  }
  size_t itemCount() const { return items_.size(); }
  // The items written so far, as a new chain the caller releases (acutRelRb).
  resbuf* items() const;
  // Replaces the contents with a copy of a chain and rewinds.
  void setItems(const resbuf* chain);

  Acad::ErrorStatus readItem(resbuf* pItem) override;
  Acad::ErrorStatus pushBackItem() override;
  bool atEOF() override { return pos_ >= items_.size(); }
  bool atSubclassData(const ACHAR* subClassName) override;

  Acad::ErrorStatus writeItem(const resbuf& item) override;
  Acad::ErrorStatus writeString(AcDb::DxfCode code, const ACHAR* value) override;
  Acad::ErrorStatus writeBool(AcDb::DxfCode code, bool value) override;
  Acad::ErrorStatus writeInt8(AcDb::DxfCode code, Adesk::Int8 value) override;
  Acad::ErrorStatus writeInt16(AcDb::DxfCode code, Adesk::Int16 value) override;
  Acad::ErrorStatus writeInt32(AcDb::DxfCode code, Adesk::Int32 value) override;
  Acad::ErrorStatus writeInt64(AcDb::DxfCode code, Adesk::Int64 value) override;
  Acad::ErrorStatus writeDouble(AcDb::DxfCode code, double value, int precision = 16) override;
  Acad::ErrorStatus writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value, int precision = 16) override;
  Acad::ErrorStatus writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value, int precision = 16) override;
  Acad::ErrorStatus writeVector3d(AcDb::DxfCode code, const AcGeVector3d& value, int precision = 16) override;
  Acad::ErrorStatus writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) override;
  Acad::ErrorStatus writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value) override;
  Acad::ErrorStatus writeBytes(AcDb::DxfCode code, const void* buf, Adesk::UIntPtr len) override;

 private:
  std::vector<resbuf*> items_;  // single nodes, owned
  size_t pos_ = 0;
  size_t last_ = static_cast<size_t>(-1);
  Acad::ErrorStatus status_ = Acad::eOk;
  AcDb::FilerType type_;
  AcDbDatabase* db_;
};

// Reads the next DXF item and checks its group code; eBadDxfSequence (and the
// item pushed back) when the code differs. Helpers for dxfInFields.
Acad::ErrorStatus acdbDxfReadReal(AcDbDxfFiler* filer, int code, double& value);
Acad::ErrorStatus acdbDxfReadInt(AcDbDxfFiler* filer, int code, int& value);
Acad::ErrorStatus acdbDxfReadPoint(AcDbDxfFiler* filer, int code, AcGePoint3d& value);
Acad::ErrorStatus acdbDxfReadString(AcDbDxfFiler* filer, int code, std::wstring& value);
