/*
 * Looks up the component behind a drawing entity, resets an entity's elevation record, and puts
 * size texts and error lists together. The lookups form a chain: an entity id becomes a component
 * id during a short read-open, and the type or name is then asked of the component manager once
 * the entity is closed again. Out arguments are written only on success, so a caller's preset
 * value survives a failed call.
 */
#include <cwchar>

#include "entities/KwAcEntity.h"
#include "entities/TVOC.h"
#include "kernel/vxpub/VxPubFun.h"
#include "project/ProjectVar.h"
#include "project/VxComponentManager.h"

namespace VxPubFun {

int GetComIdFromObjId(const AcDbObjectId& id, int& comId) {
  CKwAcEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  int found = ent->GetComId();
  ent->close();
  // An id of -1 is the entity's mark for having no component, so it never reaches comId.
  if (found == -1) return 0;
  comId = found;
  return 1;
}

int GetComTypeFromObjId(const AcDbObjectId& id) {
  int comId = -1;
  if (!GetComIdFromObjId(id, comId)) return -1;
  return CVxComponentManager::Instance()->GetComType(comId);
}

int GetComTypeFromObjId(const AcDbObjectId& id, int& comType) {
  int t = GetComTypeFromObjId(id);
  if (t == -1) return 0;
  comType = t;
  return 1;
}

CString GetComName(const AcDbObjectId& id) {
  int comId = -1;
  if (!GetComIdFromObjId(id, comId)) return CString();
  return CVxComponentManager::Instance()->GetComName(comId);
}

int GetBGModeFromComId(int comId, int& mode, double& offset) {
  int flags = 0;
  CParm bottom, top;
  if (!CProjectGdtz::GetBg(comId, flags, bottom, top)) return 0;
  mode = flags;
  offset = 0.0;
  return 1;
}

int SetBGToDefault(const AcDbObjectId& id) {
  CKwAcEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) return 0;
  OdBGData* record = ent->GetBGData();
  if (record == nullptr) {
    ent->close();
    return 0;
  }
  record->Reset(3);
  // The record was obtained from the open entity, so both the reset and the redraw request come
  // before the close.
  ent->Invalidate();
  ent->close();
  return 1;
}

namespace {
bool isSizeSeparator(wchar_t c) { return c == L'*' || c == L'x' || c == L'X' || c == L'\u00D7'; }

// One size as written: a number in the kernel's number form, else the text.
CString sizeText(CString size) {
  size.Trim();
  if (size.IsEmpty()) return size;
  const wchar_t* s = size.GetString();
  wchar_t* end = nullptr;
  double v = std::wcstod(s, &end);
  // Only a text that is a number to its last character is rewritten: "1500.0" is reformatted,
  // while "1500mm" stops at the "m" and is kept as written.
  if (end != s && *end == L'\0') {
    CString text;
    TVOC::Double2CString(v, text, 8);
    return text;
  }
  return size;
}
}  // namespace

int ChangeToCcxsFormat(const CStringArray& sizes, CString& text) {
  CString joined;
  for (INT_PTR i = 0; i < sizes.GetSize(); ++i) {
    const CString& item = sizes[i];
    int start = 0;
    // Running one step past the last character lets the end of the text close a size just as a
    // separator does. For "1500x1200", k = 4 cuts "1500" and sets start to 5, then k = 9 cuts
    // "1200".
    for (int k = 0; k <= item.GetLength(); ++k) {
      if (k < item.GetLength() && !isSizeSeparator(item[k])) continue;
      CString one = sizeText(item.Mid(start, k - start));
      if (!one.IsEmpty()) {
        if (!joined.IsEmpty()) joined += L"*";
        joined += one;
      }
      start = k + 1;
    }
  }
  if (joined.IsEmpty()) return 0;
  text = joined;
  return 1;
}

void AppendErrorInfo(std::vector<ErrorInfo>& target, const std::vector<ErrorInfo>& source) {
  // Inserting a vector's own range into itself is not allowed, since growth may move the elements
  // being read, so a self-append goes through a copy.
  if (&target == &source) {
    std::vector<ErrorInfo> copy(source);
    target.insert(target.end(), copy.begin(), copy.end());
    return;
  }
  target.insert(target.end(), source.begin(), source.end());
}

}  // namespace VxPubFun
