/*
 * Moves typed values between objects and DXF groups, with the group code deciding which kind of
 * value is allowed. On output each value is checked against its code before it goes to out_, and
 * the first failure sticks, so later writes do nothing and return that status. On input a cursor
 * runs over groups already parsed, and readItem turns the current one into a resbuf. The cursor
 * can go back one step, which lets a caller look at a group and leave it for the next reader.
 */
#include "arx/dxf/DxfFilers.h"

#include <cmath>
#include <cstring>
#include <cwchar>

#include "arx/db/AcDbDatabase.h"

namespace tarvel::dxf {

namespace {
const wchar_t* kindText(AcutValueKind k) {
  switch (k) {
    case AcutValueKind::kString:
      return L"text";
    case AcutValueKind::kReal:
      return L"a real";
    case AcutValueKind::kPoint:
      return L"a point";
    case AcutValueKind::kShort:
    case AcutValueKind::kLong:
    case AcutValueKind::kInt64:
    case AcutValueKind::kBool:
      return L"an integer";
    case AcutValueKind::kName:
      return L"an object id";
    case AcutValueKind::kBinary:
      return L"binary data";
    default:
      return L"no value";
  }
}

// writeItem and the sized integer writers share this list, so an integer of any width may go under
// any integer code. The first entry also supplies the wording of the error in accept.
constexpr std::initializer_list<AcutValueKind> kIntegerKinds = {AcutValueKind::kShort, AcutValueKind::kLong,
                                                                AcutValueKind::kInt64, AcutValueKind::kBool};
}  // namespace

// ---------------------------------------------------------------------------
// Writing.

Acad::ErrorStatus DxfOutFiler::fail(Acad::ErrorStatus es, const std::wstring& why) {
  // Later errors are often just results of the first one, so status and text stay with the first.
  if (status_ == Acad::eOk) {
    status_ = es;
    failure_ = why;
  }
  return status_;
}

bool DxfOutFiler::accept(int code, std::initializer_list<AcutValueKind> kinds) {
  // After a failure nothing more is written, and the callers return the stored status.
  if (status_ != Acad::eOk) return false;
  AcutValueKind k = acutValueKindOf(code);
  // Group code 0 starts an object: only the drawing writer puts it.
  bool ok = code > 0 && code <= 1071;
  bool kindOk = false;
  for (AcutValueKind w : kinds) kindOk = kindOk || k == w;
  if (!ok || !kindOk) {
    fail(Acad::eInvalidDxfCode, L"group code " + std::to_wstring(code) + L" cannot hold " + kindText(*kinds.begin()));
    return false;
  }
  return true;
}

Acad::ErrorStatus DxfOutFiler::integer(int code, int64_t value) {
  if (!accept(code, kIntegerKinds)) return status_;
  // Boolean codes hold 0 or 1, so a value of 5 is written as 1.
  if (acutValueKindOf(code) == AcutValueKind::kBool) value = value != 0 ? 1 : 0;
  out_.integer(code, value);
  return status_;
}

Acad::ErrorStatus DxfOutFiler::point(int code, const double* v, int dims) {
  if (!accept(code, {AcutValueKind::kPoint})) return status_;
  // All coordinates are checked before the first is written, so a bad z cannot leave x and y
  // behind as half a point.
  for (int k = 0; k < dims; ++k)
    if (!std::isfinite(v[k]))
      return fail(Acad::eInvalidInput, L"group code " + std::to_wstring(code) + L" holds a point that is not finite");
  // The axes of a point use codes ten apart: a 3D point at code 10 is written as 10, 20 and 30, a
  // 2D one as 10 and 20.
  for (int k = 0; k < dims; ++k) out_.real(code + 10 * k, v[k]);
  return status_;
}

Acad::ErrorStatus DxfOutFiler::writeItem(const resbuf& item) {
  if (status_ != Acad::eOk) return status_;
  int code = item.restype;
  switch (acutValueKindOf(code)) {
    case AcutValueKind::kString:
      return writeString(static_cast<AcDb::DxfCode>(code), item.resval.rstring);
    case AcutValueKind::kReal:
      return writeDouble(static_cast<AcDb::DxfCode>(code), item.resval.rreal);
    case AcutValueKind::kPoint:
      // A resbuf does not say how many coordinates were set, so a point from a chain is written
      // with all three.
      return point(code, item.resval.rpoint, 3);
    case AcutValueKind::kShort:
    case AcutValueKind::kBool:
      return integer(code, item.resval.rint);
    case AcutValueKind::kLong:
      return integer(code, item.resval.rlong);
    case AcutValueKind::kInt64:
      return integer(code, item.resval.mnInt64);
    case AcutValueKind::kName: {
      AcDbObjectId id;
      // A zero name stands for the null id and passes without a lookup; id then stays null and is
      // written as handle 0.
      if (item.resval.rlname[0] != 0 && acdbGetObjectId(id, item.resval.rlname) != Acad::eOk)
        return fail(Acad::eInvalidAdsName, L"group code " + std::to_wstring(code) + L" holds no object id");
      return writeObjectId(static_cast<AcDb::DxfCode>(code), id);
    }
    case AcutValueKind::kBinary:
      return writeBytes(static_cast<AcDb::DxfCode>(code), item.resval.rbinary.buf,
                        item.resval.rbinary.clen > 0 ? static_cast<Adesk::UIntPtr>(item.resval.rbinary.clen) : 0);
    case AcutValueKind::kNone:
      break;
  }
  return fail(Acad::eInvalidDxfCode, L"group code " + std::to_wstring(code) + L" is no DXF group code");
}

Acad::ErrorStatus DxfOutFiler::writeString(AcDb::DxfCode code, const ACHAR* value) {
  if (!accept(code, {AcutValueKind::kString})) return status_;
  // A null pointer is written as an empty string, so the group still appears in the output.
  out_.text(code, value ? std::wstring(value) : std::wstring());
  return status_;
}

Acad::ErrorStatus DxfOutFiler::writeBool(AcDb::DxfCode code, bool value) { return integer(code, value ? 1 : 0); }
Acad::ErrorStatus DxfOutFiler::writeInt8(AcDb::DxfCode code, Adesk::Int8 value) { return integer(code, value); }
Acad::ErrorStatus DxfOutFiler::writeInt16(AcDb::DxfCode code, Adesk::Int16 value) { return integer(code, value); }
Acad::ErrorStatus DxfOutFiler::writeInt32(AcDb::DxfCode code, Adesk::Int32 value) { return integer(code, value); }
Acad::ErrorStatus DxfOutFiler::writeInt64(AcDb::DxfCode code, Adesk::Int64 value) { return integer(code, value); }
Acad::ErrorStatus DxfOutFiler::writeUInt16(AcDb::DxfCode code, Adesk::UInt16 value) { return integer(code, value); }
// Widening to 64 bits keeps unsigned values positive: 4294967295 reaches integer() as that number,
// not as -1.
Acad::ErrorStatus DxfOutFiler::writeUInt32(AcDb::DxfCode code, Adesk::UInt32 value) { return integer(code, value); }

Acad::ErrorStatus DxfOutFiler::writeDouble(AcDb::DxfCode code, double value, int) {
  if (!accept(code, {AcutValueKind::kReal})) return status_;
  if (!out_.real(code, value))
    return fail(Acad::eInvalidInput, L"group code " + std::to_wstring(code) + L" holds a number that is not finite");
  return status_;
}

Acad::ErrorStatus DxfOutFiler::writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value, int) {
  const double v[2] = {value.x, value.y};
  return point(code, v, 2);
}

Acad::ErrorStatus DxfOutFiler::writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value, int) {
  const double v[3] = {value.x, value.y, value.z};
  return point(code, v, 3);
}

Acad::ErrorStatus DxfOutFiler::writeVector3d(AcDb::DxfCode code, const AcGeVector3d& value, int) {
  const double v[3] = {value.x, value.y, value.z};
  return point(code, v, 3);
}

Acad::ErrorStatus DxfOutFiler::writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) {
  if (!accept(code, {AcutValueKind::kName})) return status_;
  out_.handle(code, id.isNull() ? 0 : id.handle().value());
  return status_;
}

Acad::ErrorStatus DxfOutFiler::writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value) {
  // A handle is allowed under text codes as well as object id codes, and is written the same way
  // for both.
  if (!accept(code, {AcutValueKind::kString, AcutValueKind::kName})) return status_;
  out_.handle(code, value.value());
  return status_;
}

Acad::ErrorStatus DxfOutFiler::writeBytes(AcDb::DxfCode code, const void* buf, Adesk::UIntPtr len) {
  if (!accept(code, {AcutValueKind::kBinary})) return status_;
  // 32767 is the largest length a 16-bit signed clen can hold, and readItem caps at the same
  // number. A null buffer is written as empty data whatever len says.
  if (buf && len > 32767)
    return fail(Acad::eInvalidInput, L"group code " + std::to_wstring(code) + L" holds more than 32767 bytes");
  out_.binary(code, buf, buf ? static_cast<size_t>(len) : 0);
  return status_;
}

// ---------------------------------------------------------------------------
// Reading.

Acad::ErrorStatus DxfInFiler::readItem(resbuf* pItem) {
  // The end of the data is reported without being stored in status_, so it does not block later
  // calls, for example after a push back.
  if (!pItem) return Acad::eNullObjectPointer;
  if (status_ != Acad::eOk) return status_;
  if (pos_ >= end_) return Acad::eEndOfFile;
  const DxfGroup& g = *pos_;
  resbuf* next = pItem->rbnext;
  std::memset(&pItem->resval, 0, sizeof(pItem->resval));
  pItem->restype = static_cast<short>(g.code);
  pItem->rbnext = next;
  switch (g.kind) {
    case AcutValueKind::kString: {
      // The decoded text lives in texts_ and the item merely points to it, so a caller that keeps
      // the string beyond the filer's life must copy it.
      texts_.emplace_back();
      if (!decoder_.decode(g.raw, texts_.back())) {
        // The cursor stays on the bad group and undecodable_ records which one it was. As status_
        // is now set, further reads return the same error.
        undecodable_ = &g;
        status_ = Acad::eInvalidInput;
        return status_;
      }
      pItem->resval.rstring = texts_.back().data();
      break;
    }
    case AcutValueKind::kReal:
      pItem->resval.rreal = g.v[0];
      break;
    case AcutValueKind::kPoint:
      pItem->resval.rpoint[0] = g.v[0];
      pItem->resval.rpoint[1] = g.v[1];
      // A 2D point gets z = 0, so callers can read three coordinates without knowing how many the
      // file gave.
      pItem->resval.rpoint[2] = g.dims >= 3 ? g.v[2] : 0.0;
      break;
    case AcutValueKind::kShort:
      pItem->resval.rint = static_cast<short>(g.i);
      break;
    case AcutValueKind::kBool:
      pItem->resval.rint = g.i != 0 ? 1 : 0;
      break;
    case AcutValueKind::kLong:
      // The low 32 bits are kept and read as signed, so 4294967295 becomes -1.
      pItem->resval.rlong = static_cast<Adesk::Int32>(static_cast<uint32_t>(g.i));
      break;
    case AcutValueKind::kInt64:
      pItem->resval.mnInt64 = g.i;
      break;
    case AcutValueKind::kName:
      // The file's handle number is mapped through handles_ to an object id, since an item holds
      // ids and not handles.
      pItem->resval.rlname[0] = handles_.idOf(static_cast<uint64_t>(g.i)).asOldId();
      pItem->resval.rlname[1] = 0;
      break;
    case AcutValueKind::kBinary:
      pItem->resval.rbinary.clen = static_cast<short>(g.raw.size() > 32767 ? 32767 : g.raw.size());
      // The buffer is the group's own storage, not a copy, so it must be neither changed nor freed
      // through the item.
      pItem->resval.rbinary.buf = const_cast<char*>(g.raw.data());
      break;
    case AcutValueKind::kNone:
      break;
  }
  // last_ remembers the group just delivered, which is what pushBackItem returns to.
  last_ = pos_++;
  return Acad::eOk;
}

Acad::ErrorStatus DxfInFiler::pushBackItem() {
  // One step back is possible, and only right after a group was taken. A second call in a row
  // fails because pos_ then equals last_ and not last_ + 1.
  if (!last_ || last_ + 1 != pos_) return Acad::eInvalidInput;
  pos_ = last_;
  return Acad::eOk;
}

bool DxfInFiler::atSubclassData(const ACHAR* subClassName) {
  if (pos_ >= end_ || !subClassName || pos_->code != AcDb::kDxfSubclass) return false;
  std::wstring name;
  // The marker is consumed only when its name matches. On a mismatch or an undecodable name both
  // cursor and status stay as they were, so the caller can try another name.
  if (!decoder_.decode(pos_->raw, name) || name != subClassName) return false;
  last_ = pos_++;
  return true;
}

}  // namespace tarvel::dxf
