#include "base/arxbase/KwFunCad.h"

#include "arx/ed/acedads.h"

namespace KwFun {
namespace cad {

int KwAcedGetPoint(AcGePoint3d& result, const CString& prompt, const AcGePoint3d* base) {
  ads_point basePt = {0, 0, 0};
  ads_point picked = {0, 0, 0};
  if (base) {
    basePt[0] = base->x;
    basePt[1] = base->y;
    basePt[2] = base->z;
  }
  int status = acedGetPoint(base ? basePt : nullptr, static_cast<LPCTSTR>(prompt), picked);
  if (status == RTNORM) result.set(picked[0], picked[1], picked[2]);
  return status;
}

int KwAcedGetCorner(AcGePoint3d& result, const AcGePoint3d& base, const CString& prompt) {
  ads_point basePt = {base.x, base.y, base.z};
  ads_point picked = {0, 0, 0};
  int status = acedGetCorner(basePt, static_cast<LPCTSTR>(prompt), picked);
  if (status == RTNORM) result.set(picked[0], picked[1], picked[2]);
  return status;
}

CString Handle2Str(const AcDbHandle& handle) { return CString(handle.text().c_str()); }

CString Handle2Str(const AcDbObjectId& id) {
  if (!id.isValid()) return CString();
  return Handle2Str(id.handle());
}

int Str2Id(AcDbDatabase* db, const CString& text, AcDbObjectId& id) {
  if (!db) return 0;
  CString hex = text;
  hex.Trim();
  if (hex.IsEmpty()) return 0;
  // The handle parser reads what it can; only a text that is hex through and
  // through names a handle.
  CString digits = hex;
  if (digits.GetLength() > 2 && digits[0] == L'0' && (digits[1] == L'x' || digits[1] == L'X')) digits = digits.Mid(2);
  if (digits.IsEmpty() || digits.GetLength() > 16 || digits.SpanIncluding(L"0123456789abcdefABCDEF") != digits)
    return 0;
  AcDbHandle handle(digits.GetString());
  if (handle.isNull()) return 0;
  AcDbObjectId found;
  if (db->getAcDbObjectId(found, false, handle) != Acad::eOk || !found.isValid()) return 0;
  id = found;
  return 1;
}

int Str2Id(const CString& text, AcDbObjectId& id) {
  return Str2Id(acdbHostApplicationServices()->workingDatabase(), text, id);
}

}  // namespace cad
}  // namespace KwFun
