#pragma once
// Point input of the product's ARX base library: the host's point input with a
// CString prompt and AcGe points; handles as text and back.
//
// Handle texts are the drawing's own hex form ("1F", upper case, no leading
// zeros). Str2Id turns such a text back into the id of an object of the given
// drawing (any case, an optional "0x" accepted); it answers 0, leaving the id
// unchanged, for an empty or non-hex text, the null handle "0", a handle the
// drawing never gave out, or no drawing. An erased object's handle still gives
// its id: the caller decides what an erased object means.
#include "arx/db/AcDbDatabase.h"
#include "arx/ge/AcGe.h"
#include "mfc/afx.h"

namespace KwFun {
namespace cad {

// RTNORM with the point; otherwise the input's status (RTCAN, RTNONE, ...) and
// `result` unchanged. With `base` the host draws a rubber band from it.
int KwAcedGetPoint(AcGePoint3d& result, const CString& prompt, const AcGePoint3d* base = nullptr);
// The opposite corner of a rectangle from `base`.
int KwAcedGetCorner(AcGePoint3d& result, const AcGePoint3d& base, const CString& prompt);

CString Handle2Str(const AcDbHandle& handle);
// The handle text of an object (empty for a null or stale id).
CString Handle2Str(const AcDbObjectId& id);
int Str2Id(AcDbDatabase* db, const CString& text, AcDbObjectId& id);
// The same in the working database.
int Str2Id(const CString& text, AcDbObjectId& id);

}  // namespace cad
}  // namespace KwFun
