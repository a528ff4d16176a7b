#pragma once
// The tagged filers of the drawing files: what an object's dxfOutFields writes
// goes through DxfOutFiler into the file's text, and dxfInFields reads the
// groups of its object back through DxfInFiler.
//
// Both speak in the database's terms: object ids on one side (resbuf names,
// AcDbObjectId), handles on the other. The writer puts the handle of every id
// it is given ("0" for a null id); the reader turns every handle of an id
// group (330..369, 390..399, 480..481) into an id of the database being built
// through a DxfHandleMap, so a reference to an object later in the file is a
// forward reference the object binds when it is added.
//
// A point is one item (its x code) for the objects and three groups in the
// file (x, y and z codes); a 2D point (writePoint2d) has no z group. Writing a
// value at a code of another kind, or a real that is not finite, fails the
// filer with eInvalidDxfCode / eInvalidInput: the first failure is kept with
// its reason, and everything after it is refused.
#include <cstdint>
#include <deque>
#include <string>

#include "arx/db/AcDbFiler.h"
#include "arx/dxf/DxfText.h"

namespace tarvel::dxf {

class DxfOutFiler : public AcDbDxfFiler {
 public:
  DxfOutFiler(AcDbDatabase* db, DxfTextOut& out) : db_(db), out_(out) {}

  Acad::ErrorStatus filerStatus() const override { return status_; }
  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  void setFilerStatus(Acad::ErrorStatus status) override { status_ = status; }
  void resetFilerStatus() override {
    status_ = Acad::eOk;
    failure_.clear();
  }
  AcDbDatabase* database() const override { return db_; }
  // Why the filer failed (empty while it has not).
  const std::wstring& failure() const { return failure_; }

  // A writing filer has nothing to read.
  Acad::ErrorStatus readItem(resbuf* pItem) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus pushBackItem() override { return Acad::eNotApplicable; }
  bool atEOF() override { return true; }
  bool atSubclassData(const ACHAR* subClassName) override { return false; }

  Acad::ErrorStatus writeItem(const resbuf& item) override;
  Acad::ErrorStatus writeString(AcDb::DxfCode code, const ACHAR* value) override;
  Acad::ErrorStatus writeBool(AcDb::DxfCode code, bool value) override;
  Acad::ErrorStatus writeInt8(AcDb::DxfCode code, Adesk::Int8 value) override;
  Acad::ErrorStatus writeInt16(AcDb::DxfCode code, Adesk::Int16 value) override;
  Acad::ErrorStatus writeInt32(AcDb::DxfCode code, Adesk::Int32 value) override;
  Acad::ErrorStatus writeInt64(AcDb::DxfCode code, Adesk::Int64 value) override;
  Acad::ErrorStatus writeUInt16(AcDb::DxfCode code, Adesk::UInt16 value) override;
  Acad::ErrorStatus writeUInt32(AcDb::DxfCode code, Adesk::UInt32 value) override;
  Acad::ErrorStatus writeDouble(AcDb::DxfCode code, double value, int precision = 16) override;
  Acad::ErrorStatus writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value, int precision = 16) override;
  Acad::ErrorStatus writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value, int precision = 16) override;
  Acad::ErrorStatus writeVector3d(AcDb::DxfCode code, const AcGeVector3d& value, int precision = 16) override;
  Acad::ErrorStatus writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) override;
  Acad::ErrorStatus writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value) override;
  Acad::ErrorStatus writeBytes(AcDb::DxfCode code, const void* buf, Adesk::UIntPtr len) override;

 private:
  // True when the filer is still good and `code` carries one of `kinds`; else fails it.
  bool accept(int code, std::initializer_list<AcutValueKind> kinds);
  Acad::ErrorStatus fail(Acad::ErrorStatus es, const std::wstring& why);
  Acad::ErrorStatus integer(int code, int64_t value);
  Acad::ErrorStatus point(int code, const double* v, int dims);

  AcDbDatabase* db_;
  DxfTextOut& out_;
  Acad::ErrorStatus status_ = Acad::eOk;
  std::wstring failure_;
};

// Turns the handles of a file into ids of the database being read.
class DxfHandleMap {
 public:
  virtual ~DxfHandleMap() = default;
  // The id for a handle of the file (null for the null handle).
  virtual AcDbObjectId idOf(uint64_t fileHandle) = 0;
};

class DxfInFiler : public AcDbDxfFiler {
 public:
  // Reads the groups [begin, end) of one object.
  DxfInFiler(AcDbDatabase* db, const DxfGroup* begin, const DxfGroup* end, DxfHandleMap& handles,
             const DxfTextDecoder& decoder)
      : db_(db), pos_(begin), end_(end), handles_(handles), decoder_(decoder) {}

  Acad::ErrorStatus filerStatus() const override { return status_; }
  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  void setFilerStatus(Acad::ErrorStatus status) override { status_ = status; }
  void resetFilerStatus() override { status_ = Acad::eOk; }
  AcDbDatabase* database() const override { return db_; }

  Acad::ErrorStatus readItem(resbuf* pItem) override;
  Acad::ErrorStatus pushBackItem() override;
  bool atEOF() override { return pos_ >= end_; }
  bool atSubclassData(const ACHAR* subClassName) override;

  // A reading filer writes nothing.
  Acad::ErrorStatus writeItem(const resbuf& item) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeString(AcDb::DxfCode, const ACHAR*) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeBool(AcDb::DxfCode, bool) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeInt8(AcDb::DxfCode, Adesk::Int8) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeInt16(AcDb::DxfCode, Adesk::Int16) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeInt32(AcDb::DxfCode, Adesk::Int32) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeInt64(AcDb::DxfCode, Adesk::Int64) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeDouble(AcDb::DxfCode, double, int) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writePoint2d(AcDb::DxfCode, const AcGePoint2d&, int) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writePoint3d(AcDb::DxfCode, const AcGePoint3d&, int) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeVector3d(AcDb::DxfCode, const AcGeVector3d&, int) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeObjectId(AcDb::DxfCode, const AcDbObjectId&) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeAcDbHandle(AcDb::DxfCode, const AcDbHandle&) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeBytes(AcDb::DxfCode, const void*, Adesk::UIntPtr) override { return Acad::eNotApplicable; }

  // The next group not read yet (end when all were read).
  const DxfGroup* position() const { return pos_; }
  // The group read last, or null before the first read.
  const DxfGroup* lastRead() const { return last_; }
  // A string that was no text of the drawing's encoding (null when none).
  const DxfGroup* undecodable() const { return undecodable_; }

 private:
  AcDbDatabase* db_;
  const DxfGroup* pos_;
  const DxfGroup* end_;
  const DxfGroup* last_ = nullptr;
  const DxfGroup* undecodable_ = nullptr;
  DxfHandleMap& handles_;
  const DxfTextDecoder& decoder_;
  Acad::ErrorStatus status_ = Acad::eOk;
  std::deque<std::wstring> texts_;  // the strings handed out, alive as long as the filer
};

}  // namespace tarvel::dxf
