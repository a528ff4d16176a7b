#include "arx/db/AcDbFiler.h"

#include <cstring>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDwgFiler, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDwgMemoryFiler, AcDbDwgFiler)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDxfFiler, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDxfMemoryFiler, AcDbDxfFiler)

AcDbDwgFiler::~AcDbDwgFiler() = default;
AcDbDxfFiler::~AcDbDxfFiler() = default;

// ---------------------------------------------------------------------------
// Binary memory filer.

Acad::ErrorStatus AcDbDwgMemoryFiler::put(Entry e) {
  items_.push_back(std::move(e));
  return status_;
}

const AcDbDwgMemoryFiler::Entry* AcDbDwgMemoryFiler::next(Tag tag) {
  if (status_ != Acad::eOk) return nullptr;
  if (pos_ >= items_.size() || items_[pos_].tag != tag) {
    status_ = Acad::eFilerError;
    return nullptr;
  }
  return &items_[pos_++];
}

#define TARVEL_DWG_INT(NAME, TYPE, TAG)                                  \
  Acad::ErrorStatus AcDbDwgMemoryFiler::write##NAME(TYPE value) {        \
    Entry e;                                                             \
    e.tag = Tag::TAG;                                                    \
    e.bits = static_cast<Adesk::UInt64>(value);                          \
    return put(std::move(e));                                            \
  }                                                                      \
  Acad::ErrorStatus AcDbDwgMemoryFiler::read##NAME(TYPE* value) {        \
    const Entry* e = next(Tag::TAG);                                     \
    if (!e) return status_;                                              \
    if (value) *value = static_cast<TYPE>(e->bits);                      \
    return Acad::eOk;                                                    \
  }

TARVEL_DWG_INT(Int8, Adesk::Int8, kInt8)
TARVEL_DWG_INT(Int16, Adesk::Int16, kInt16)
TARVEL_DWG_INT(Int32, Adesk::Int32, kInt32)
TARVEL_DWG_INT(Int64, Adesk::Int64, kInt64)
TARVEL_DWG_INT(UInt8, Adesk::UInt8, kUInt8)
TARVEL_DWG_INT(UInt16, Adesk::UInt16, kUInt16)
TARVEL_DWG_INT(UInt32, Adesk::UInt32, kUInt32)
TARVEL_DWG_INT(UInt64, Adesk::UInt64, kUInt64)
#undef TARVEL_DWG_INT

Acad::ErrorStatus AcDbDwgMemoryFiler::writeBool(bool value) {
  Entry e;
  e.tag = Tag::kBool;
  e.bits = value ? 1 : 0;
  return put(std::move(e));
}

Acad::ErrorStatus AcDbDwgMemoryFiler::readBool(bool* value) {
  const Entry* e = next(Tag::kBool);
  if (!e) return status_;
  if (value) *value = e->bits != 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgMemoryFiler::writeDouble(double value) {
  Entry e;
  e.tag = Tag::kDouble;
  e.v[0] = value;
  return put(std::move(e));
}

Acad::ErrorStatus AcDbDwgMemoryFiler::readDouble(double* value) {
  const Entry* e = next(Tag::kDouble);
  if (!e) return status_;
  if (value) *value = e->v[0];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgMemoryFiler::writeString(const ACHAR* value) {
  Entry e;
  e.tag = Tag::kString;
  e.text = value ? value : L"";
  return put(std::move(e));
}

Acad::ErrorStatus AcDbDwgMemoryFiler::readString(std::wstring& value) {
  const Entry* e = next(Tag::kString);
  if (!e) return status_;
  value = e->text;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgMemoryFiler::readString(ACHAR** value) {
  const Entry* e = next(Tag::kString);
  if (!e) return status_;
  if (value) *value = acutNewString(e->text.c_str());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgMemoryFiler::writeBytes(const void* buf, Adesk::UIntPtr len) {
  Entry e;
  e.tag = Tag::kBytes;
  if (buf && len) e.bytes.assign(static_cast<const unsigned char*>(buf), static_cast<const unsigned char*>(buf) + len);
  return put(std::move(e));
}

Acad::ErrorStatus AcDbDwgMemoryFiler::readBytes(void* buf, Adesk::UIntPtr len) {
  if (status_ != Acad::eOk) return status_;
  if (pos_ >= items_.size() || items_[pos_].tag != Tag::kBytes || items_[pos_].bytes.size() != len) {
    status_ = Acad::eFilerError;
    return status_;
  }
  const Entry& e = items_[pos_++];
  if (buf && len) std::memcpy(buf, e.bytes.data(), len);
  return Acad::eOk;
}

#define TARVEL_DWG_GEOM(NAME, TYPE, TAG, N)                                 \
  Acad::ErrorStatus AcDbDwgMemoryFiler::write##NAME(const TYPE& value) {   \
    Entry e;                                                                \
    e.tag = Tag::TAG;                                                       \
    for (unsigned i = 0; i < N; ++i) e.v[i] = value[i];                     \
    return put(std::move(e));                                               \
  }                                                                         \
  Acad::ErrorStatus AcDbDwgMemoryFiler::read##NAME(TYPE* value) {          \
    const Entry* e = next(Tag::TAG);                                        \
    if (!e) return status_;                                                 \
    if (value)                                                              \
      for (unsigned i = 0; i < N; ++i) (*value)[i] = e->v[i];               \
    return Acad::eOk;                                                       \
  }

TARVEL_DWG_GEOM(Point2d, AcGePoint2d, kPoint2d, 2)
TARVEL_DWG_GEOM(Point3d, AcGePoint3d, kPoint3d, 3)
TARVEL_DWG_GEOM(Vector2d, AcGeVector2d, kVector2d, 2)
TARVEL_DWG_GEOM(Vector3d, AcGeVector3d, kVector3d, 3)
#undef TARVEL_DWG_GEOM

#define TARVEL_DWG_ID(NAME, TYPE, TAG)                                     \
  Acad::ErrorStatus AcDbDwgMemoryFiler::write##NAME(const TYPE& id) {      \
    Entry e;                                                               \
    e.tag = Tag::TAG;                                                      \
    e.id = id;                                                             \
    return put(std::move(e));                                              \
  }                                                                        \
  Acad::ErrorStatus AcDbDwgMemoryFiler::read##NAME(TYPE* id) {             \
    const Entry* e = next(Tag::TAG);                                       \
    if (!e) return status_;                                                \
    if (id) *id = TYPE(e->id);                                             \
    return Acad::eOk;                                                      \
  }

TARVEL_DWG_ID(HardOwnershipId, AcDbHardOwnershipId, kHardOwner)
TARVEL_DWG_ID(SoftOwnershipId, AcDbSoftOwnershipId, kSoftOwner)
TARVEL_DWG_ID(HardPointerId, AcDbHardPointerId, kHardPointer)
TARVEL_DWG_ID(SoftPointerId, AcDbSoftPointerId, kSoftPointer)
#undef TARVEL_DWG_ID

Acad::ErrorStatus AcDbDwgMemoryFiler::writeAcDbHandle(const AcDbHandle& value) {
  Entry e;
  e.tag = Tag::kHandle;
  e.bits = value.value();
  return put(std::move(e));
}

Acad::ErrorStatus AcDbDwgMemoryFiler::readAcDbHandle(AcDbHandle* value) {
  const Entry* e = next(Tag::kHandle);
  if (!e) return status_;
  if (value) *value = AcDbHandle(e->bits);
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Tagged memory filer.

AcDbDxfMemoryFiler::~AcDbDxfMemoryFiler() {
  for (resbuf* rb : items_) acutRelRb(rb);
}

resbuf* AcDbDxfMemoryFiler::items() const {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (resbuf* rb : items_) {
    *tail = acutCopyRb(rb);
    tail = &(*tail)->rbnext;
  }
  return head;
}

void AcDbDxfMemoryFiler::setItems(const resbuf* chain) {
  for (resbuf* rb : items_) acutRelRb(rb);
  items_.clear();
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    resbuf one = *rb;
    one.rbnext = nullptr;
    items_.push_back(acutCopyRb(&one));
  }
  rewind();
}

Acad::ErrorStatus AcDbDxfMemoryFiler::readItem(resbuf* pItem) {
  if (!pItem) return Acad::eNullObjectPointer;
  if (status_ != Acad::eOk) return status_;
  if (pos_ >= items_.size()) return Acad::eEndOfFile;
  resbuf* next = pItem->rbnext;
  *pItem = *items_[pos_];
  pItem->rbnext = next;
  last_ = pos_++;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfMemoryFiler::pushBackItem() {
  if (last_ == static_cast<size_t>(-1) || last_ + 1 != pos_) return Acad::eInvalidInput;
  pos_ = last_;
  last_ = static_cast<size_t>(-1);
  return Acad::eOk;
}

bool AcDbDxfMemoryFiler::atSubclassData(const ACHAR* subClassName) {
  if (pos_ >= items_.size()) return false;
  const resbuf* rb = items_[pos_];
  if (rb->restype != AcDb::kDxfSubclass || !rb->resval.rstring || !subClassName) return false;
  if (std::wcscmp(rb->resval.rstring, subClassName) != 0) return false;
  last_ = pos_++;
  return true;
}

Acad::ErrorStatus AcDbDxfMemoryFiler::writeItem(const resbuf& item) {
  if (status_ != Acad::eOk) return status_;
  resbuf* probe = acutNewRb(item.restype);
  if (!probe) {
    status_ = Acad::eInvalidDxfCode;
    return status_;
  }
  acutRelRb(probe);
  resbuf one = item;
  one.rbnext = nullptr;
  items_.push_back(acutCopyRb(&one));
  return Acad::eOk;
}

namespace {
// A node for `code`, or null (and the status set) when the code takes another kind of value.
resbuf* nodeFor(AcDb::DxfCode code, std::initializer_list<AcutValueKind> kinds, Acad::ErrorStatus& status) {
  if (status != Acad::eOk) return nullptr;
  AcutValueKind k = acutValueKindOf(code);
  bool ok = false;
  for (AcutValueKind w : kinds) ok = ok || k == w;
  resbuf* rb = ok ? acutNewRb(code) : nullptr;
  if (!rb) status = Acad::eInvalidDxfCode;
  return rb;
}

void setInteger(resbuf* rb, Adesk::Int64 v) {
  switch (acutValueKindOf(rb->restype)) {
    case AcutValueKind::kShort:
    case AcutValueKind::kBool:
      rb->resval.rint = static_cast<short>(v);
      break;
    case AcutValueKind::kLong:
      rb->resval.rlong = static_cast<Adesk::Int32>(v);
      break;
    case AcutValueKind::kInt64:
      rb->resval.mnInt64 = v;
      break;
    case AcutValueKind::kReal:
      rb->resval.rreal = static_cast<double>(v);
      break;
    default:
      break;
  }
}

constexpr std::initializer_list<AcutValueKind> kIntegerKinds = {AcutValueKind::kShort, AcutValueKind::kBool,
                                                                AcutValueKind::kLong, AcutValueKind::kInt64};
}  // namespace

Acad::ErrorStatus AcDbDxfMemoryFiler::writeString(AcDb::DxfCode code, const ACHAR* value) {
  resbuf* rb = nodeFor(code, {AcutValueKind::kString}, status_);
  if (!rb) return status_;
  rb->resval.rstring = acutNewString(value);
  items_.push_back(rb);
  return Acad::eOk;
}

#define TARVEL_DXF_INT(NAME, TYPE)                                                  \
  Acad::ErrorStatus AcDbDxfMemoryFiler::write##NAME(AcDb::DxfCode code, TYPE value) { \
    resbuf* rb = nodeFor(code, kIntegerKinds, status_);                             \
    if (!rb) return status_;                                                        \
    setInteger(rb, static_cast<Adesk::Int64>(value));                               \
    items_.push_back(rb);                                                           \
    return Acad::eOk;                                                               \
  }

TARVEL_DXF_INT(Bool, bool)
TARVEL_DXF_INT(Int8, Adesk::Int8)
TARVEL_DXF_INT(Int16, Adesk::Int16)
TARVEL_DXF_INT(Int32, Adesk::Int32)
TARVEL_DXF_INT(Int64, Adesk::Int64)
#undef TARVEL_DXF_INT

Acad::ErrorStatus AcDbDxfMemoryFiler::writeDouble(AcDb::DxfCode code, double value, int precision) {
  (void)precision;
  resbuf* rb = nodeFor(code, {AcutValueKind::kReal}, status_);
  if (!rb) return status_;
  rb->resval.rreal = value;
  items_.push_back(rb);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfMemoryFiler::writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value, int precision) {
  return writePoint3d(code, AcGePoint3d(value.x, value.y, 0.0), precision);
}

Acad::ErrorStatus AcDbDxfMemoryFiler::writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value, int precision) {
  (void)precision;
  resbuf* rb = nodeFor(code, {AcutValueKind::kPoint}, status_);
  if (!rb) return status_;
  rb->resval.rpoint[0] = value.x;
  rb->resval.rpoint[1] = value.y;
  rb->resval.rpoint[2] = value.z;
  items_.push_back(rb);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfMemoryFiler::writeVector3d(AcDb::DxfCode code, const AcGeVector3d& value, int precision) {
  return writePoint3d(code, AcGePoint3d(value.x, value.y, value.z), precision);
}

Acad::ErrorStatus AcDbDxfMemoryFiler::writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) {
  resbuf* rb = nodeFor(code, {AcutValueKind::kName}, status_);
  if (!rb) return status_;
  rb->resval.rlname[0] = id.asOldId();
  rb->resval.rlname[1] = 0;
  items_.push_back(rb);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfMemoryFiler::writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value) {
  return writeString(code, value.text().c_str());
}

Acad::ErrorStatus AcDbDxfMemoryFiler::writeBytes(AcDb::DxfCode code, const void* buf, Adesk::UIntPtr len) {
  resbuf* rb = nodeFor(code, {AcutValueKind::kBinary}, status_);
  if (!rb) return status_;
  if (len > 32767) {
    acutRelRb(rb);
    status_ = Acad::eInvalidInput;
    return status_;
  }
  if (buf && len) {
    rb->resval.rbinary.clen = static_cast<short>(len);
    rb->resval.rbinary.buf = new char[len];
    std::memcpy(rb->resval.rbinary.buf, buf, len);
  }
  items_.push_back(rb);
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Reading helpers.

namespace {
Acad::ErrorStatus readCode(AcDbDxfFiler* filer, int code, resbuf& rb) {
  rb.rbnext = nullptr;
  Acad::ErrorStatus es = filer->readItem(&rb);
  if (es != Acad::eOk) return es;
  if (rb.restype != code) {
    filer->pushBackItem();
    return Acad::eBadDxfSequence;
  }
  return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus acdbDxfReadReal(AcDbDxfFiler* filer, int code, double& value) {
  resbuf rb;
  Acad::ErrorStatus es = readCode(filer, code, rb);
  if (es != Acad::eOk) return es;
  if (acutValueKindOf(code) != AcutValueKind::kReal) return Acad::eInvalidDxfCode;
  value = rb.resval.rreal;
  return Acad::eOk;
}

Acad::ErrorStatus acdbDxfReadInt(AcDbDxfFiler* filer, int code, int& value) {
  resbuf rb;
  Acad::ErrorStatus es = readCode(filer, code, rb);
  if (es != Acad::eOk) return es;
  switch (acutValueKindOf(code)) {
    case AcutValueKind::kShort:
    case AcutValueKind::kBool:
      value = rb.resval.rint;
      return Acad::eOk;
    case AcutValueKind::kLong:
      value = rb.resval.rlong;
      return Acad::eOk;
    case AcutValueKind::kInt64:
      value = static_cast<int>(rb.resval.mnInt64);
      return Acad::eOk;
    default:
      return Acad::eInvalidDxfCode;
  }
}

Acad::ErrorStatus acdbDxfReadPoint(AcDbDxfFiler* filer, int code, AcGePoint3d& value) {
  resbuf rb;
  Acad::ErrorStatus es = readCode(filer, code, rb);
  if (es != Acad::eOk) return es;
  if (acutValueKindOf(code) != AcutValueKind::kPoint) return Acad::eInvalidDxfCode;
  value = AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  return Acad::eOk;
}

Acad::ErrorStatus acdbDxfReadString(AcDbDxfFiler* filer, int code, std::wstring& value) {
  resbuf rb;
  Acad::ErrorStatus es = readCode(filer, code, rb);
  if (es != Acad::eOk) return es;
  if (acutValueKindOf(code) != AcutValueKind::kString) return Acad::eInvalidDxfCode;
  value = rb.resval.rstring ? rb.resval.rstring : L"";
  return Acad::eOk;
}
