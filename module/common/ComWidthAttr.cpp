#include "common/ComWidthAttr.h"

#include <cmath>
#include <cwchar>

#include "arx/acutads.h"
#include "base/cls/KwCommon.h"
#include "project/ComponentsContainer.h"
#include "project/ComsService.h"
#include "project/ParmNames.h"
#include "project/VxComponentManager.h"

namespace ComWidthAttr {

namespace {

// The attributes a line component's section gives its width by, in the
// order the entity library looks.
const LPCTSTR kSectionWidths[] = {CComParmsSet_ParmName::Width, CComParmsSet_ParmName::Hd,
                                  CComParmsSet_ParmName::Kd};

// Where each line type takes its width from: an attribute of its own, or
// (null) its section.
struct LineWidthSource {
  short comType;
  LPCTSTR own;
};

const LineWidthSource kLineWidthSources[] = {
    {804, CComParmsSet_ParmName::Width},  // apron
    {809, CComParmsSet_ParmName::Kd},     // post-cast strip
    {805, nullptr},                       // eaves
    {808, nullptr},                       // drain
    {811, nullptr},                       // outer-wall node
    {813, nullptr},                       // coping
    {814, nullptr},                       // parapet board
    {902, nullptr},                       // user line component
};

}  // namespace

Read ReadNumber(int comId, LPCTSTR name, double& value) {
  CString text;
  if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vx_ParmType, name, text))
    return Read::kMissing;
  if (!kwcommon::IsNumeric(text)) return Read::kNoNumber;
  const double parsed = std::wcstod(text.GetString(), nullptr);
  if (!std::isfinite(parsed)) return Read::kNoNumber;
  value = parsed;
  return Read::kNumber;
}

Read ReadLineWidth(int comId, double& width) {
  const short type = CVxComponentManager::Instance()->GetComType(comId);
  for (const LineWidthSource& source : kLineWidthSources) {
    if (source.comType != type) continue;
    if (source.own != nullptr) return ReadNumber(comId, source.own, width);
    for (LPCTSTR name : kSectionWidths) {
      const Read read = ReadNumber(comId, name, width);
      if (read != Read::kMissing) return read;
    }
    break;
  }
  return Read::kMissing;
}

bool LineWidthAccepted(int comId) {
  double width = 0.0;
  const Read read = ReadLineWidth(comId, width);
  if (read == Read::kMissing || (read == Read::kNumber && width >= 0.0)) return true;
  Refuse(comId);
  return false;
}

void Refuse(int comId) {
  CString name = CGJType_ListArray::GetComTypeName(CVxComponentManager::Instance()->GetComType(comId));
  if (name.IsEmpty()) name = L"构件";
  acutPrintf(L"\n%s宽度无效，不能生成%s！", name.GetString(), name.GetString());
}

}  // namespace ComWidthAttr
