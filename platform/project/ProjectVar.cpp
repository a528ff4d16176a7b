/*
 * Keeps the run mode as decimal text in the project's info values and finds a component's
 * elevation through its catalog type. Store access runs through guarded(), so a store error or a
 * closed project gives 0 or FALSE. Both GetDefaultBG forms rest on GetBg, whose flags tell which
 * of the two parameters was filled.
 */
#include "project/ProjectVar.h"

#include <cwchar>

#include "project/detail/Catalog.h"
#include "project/detail/Guard.h"

using namespace tarvel::project;

CProjectVar* CProjectVar::Instance() {
  static CProjectVar v;
  return &v;
}

int CProjectVar::GetRunMode() const {
  return guarded(0, [](ProjectStore& s) {
    auto v = s.info(L"runmode");
    return v ? static_cast<int>(std::wcstol(v->c_str(), nullptr, 10)) : 0;
  });
}

BOOL CProjectVar::SetRunMode(int mode) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    s.setInfo(L"runmode", std::to_wstring(mode));
    return TRUE;
  });
}

int CProjectGdtz::GetBg(int comId, int& flags, CParm& bottom, CParm& top) {
  return guarded(0, [&](ProjectStore& s) {
    auto c = s.component(comId);
    if (!c) return 0;
    const catalog::ComTypeDef* def = catalog::findComType(c->comType);
    if (!def) return 0;
    auto v = s.attribute(comId, catalog::kParmTypeVx, def->bgParm);
    // A missing attribute row still counts as success: the value is then empty, which wcstod reads
    // as 0.
    CParm p(def->bgParm, catalog::attrDisplayName(def->type, def->bgParm).c_str(), v ? v->c_str() : L"");
    flags = def->bgFlags;
    if (def->bgFlags & catalog::kBottom) bottom = p;
    else top = p;
    return 1;
  });
}

BOOL CProjectGdtz::GetDefaultBG(int comId, double& value) {
  int flags = 0;
  CParm bottom, top;
  value = 0;
  if (!GetBg(comId, flags, bottom, top)) return FALSE;
  // For type 804 the flag is kTop, so "-450" arrives in top.
  const CString& text = (flags & catalog::kBottom) ? bottom.m_strValue : top.m_strValue;
  value = std::wcstod(text.GetString(), nullptr);
  return TRUE;
}

double CProjectGdtz::GetDefaultBG(int comId) {
  double v = 0;
  GetDefaultBG(comId, v);
  return v;
}
