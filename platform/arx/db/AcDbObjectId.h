#pragma once
// Handles and object ids of the drawing database.
//
// AcDbHandle: a 64-bit number, unique within one database, written as hex text
// in upper case without leading zeros ("1F"); the null handle is 0 and reads
// as "0". Handles are never reused within a database.
//
// AcDbObjectId: the address of a database's stub record for one object. It is
// null, or it names a stub that lives as long as the process: when its database
// is deleted the stub stays behind detached, so an old id reports !isValid()
// instead of reading freed memory. An id stays valid after its object is erased
// and then reports isErased(). Ids order by (database serial number, handle),
// so maps keyed by ids iterate deterministically; std::hash is provided.
#include <cstddef>
#include <functional>
#include <string>

#include "arx/AcArray.h"
#include "arx/acadstd.h"

class AcDbDatabase;
class AcRxClass;
struct AcDbStub;

class AcDbHandle {
 public:
  AcDbHandle() = default;
  AcDbHandle(Adesk::UInt64 value) : value_(value) {}  // NOLINT: implicit as in the host
  // Parses hex text ("1F", "1f", "0x1F"); text that is not hex gives the null handle.
  explicit AcDbHandle(const ACHAR* hexText);
  AcDbHandle(Adesk::UInt32 low, Adesk::UInt32 high) : value_((Adesk::UInt64(high) << 32) | low) {}

  bool isNull() const { return value_ == 0; }
  void setNull() { value_ = 0; }
  Adesk::UInt32 low() const { return static_cast<Adesk::UInt32>(value_); }
  Adesk::UInt32 high() const { return static_cast<Adesk::UInt32>(value_ >> 32); }
  Adesk::UInt64 value() const { return value_; }
  operator Adesk::UInt64() const { return value_; }  // NOLINT

  // Hex text into a buffer of `bufLen` characters (17 are always enough).
  // Answers false, writing nothing, when the buffer is too small.
  bool getIntoAsciiBuffer(ACHAR* buf, size_t bufLen = 17) const;
  std::wstring text() const;

  AcDbHandle& operator++() {
    ++value_;
    return *this;
  }
  AcDbHandle operator++(int) {
    AcDbHandle old = *this;
    ++value_;
    return old;
  }
  AcDbHandle operator+(const AcDbHandle& other) const { return AcDbHandle(value_ + other.value_); }
  bool operator==(const AcDbHandle& o) const { return value_ == o.value_; }
  bool operator!=(const AcDbHandle& o) const { return value_ != o.value_; }
  bool operator<(const AcDbHandle& o) const { return value_ < o.value_; }
  bool operator>(const AcDbHandle& o) const { return value_ > o.value_; }
  bool operator<=(const AcDbHandle& o) const { return value_ <= o.value_; }
  bool operator>=(const AcDbHandle& o) const { return value_ >= o.value_; }

 private:
  Adesk::UInt64 value_ = 0;
};

class AcDbObjectId {
 public:
  AcDbObjectId() = default;
  explicit AcDbObjectId(AcDbStub* stub) : stub_(stub) {}

  static const AcDbObjectId kNull;

  bool isNull() const { return stub_ == nullptr; }
  void setNull() { stub_ = nullptr; }
  // Non-null, its database alive and an object bound to it (erased or not).
  bool isValid() const;
  bool isErased() const;
  bool isEffectivelyErased() const { return isErased(); }
  // Valid and its object is in memory (always so here).
  bool isResident() const { return isValid(); }
  bool objectLeftOnDisk() const { return false; }
  AcDbDatabase* database() const;
  AcDbDatabase* originalDatabase() const { return database(); }
  AcDbHandle handle() const;
  AcDbHandle nonForwardedHandle() const { return handle(); }
  // The run-time class of the object, or null.
  AcRxClass* objectClass() const;

  // The stub address as an integer (what ads names carry) and back.
  Adesk::IntPtr asOldId() const { return reinterpret_cast<Adesk::IntPtr>(stub_); }
  AcDbObjectId& setFromOldId(Adesk::IntPtr oldId) {
    stub_ = reinterpret_cast<AcDbStub*>(oldId);
    return *this;
  }
  AcDbStub* stub() const { return stub_; }

  bool operator==(const AcDbObjectId& o) const { return stub_ == o.stub_; }
  bool operator!=(const AcDbObjectId& o) const { return stub_ != o.stub_; }
  bool operator<(const AcDbObjectId& o) const { return compare(o) < 0; }
  bool operator>(const AcDbObjectId& o) const { return compare(o) > 0; }
  bool operator<=(const AcDbObjectId& o) const { return compare(o) <= 0; }
  bool operator>=(const AcDbObjectId& o) const { return compare(o) >= 0; }
  bool operator!() const { return isNull(); }

 private:
  int compare(const AcDbObjectId& o) const;
  AcDbStub* stub_ = nullptr;
};

// The pointer kinds of the host: the same id, tagged by how it refers.
class AcDbHardOwnershipId : public AcDbObjectId {
 public:
  AcDbHardOwnershipId() = default;
  AcDbHardOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
};
class AcDbSoftOwnershipId : public AcDbObjectId {
 public:
  AcDbSoftOwnershipId() = default;
  AcDbSoftOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
};
class AcDbHardPointerId : public AcDbObjectId {
 public:
  AcDbHardPointerId() = default;
  AcDbHardPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
};
class AcDbSoftPointerId : public AcDbObjectId {
 public:
  AcDbSoftPointerId() = default;
  AcDbSoftPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
};

typedef AcArray<AcDbObjectId> AcDbObjectIdArray;
typedef AcArray<void*> AcDbVoidPtrArray;
typedef AcArray<int> AcDbIntArray;

namespace std {
template <>
struct hash<AcDbObjectId> {
  size_t operator()(const AcDbObjectId& id) const noexcept { return std::hash<const void*>()(id.stub()); }
};
template <>
struct hash<AcDbHandle> {
  size_t operator()(const AcDbHandle& h) const noexcept { return std::hash<Adesk::UInt64>()(h.value()); }
};
}  // namespace std
