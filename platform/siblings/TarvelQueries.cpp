#include "siblings/TarvelQueries.h"

#include "arx/acutads.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/acedads.h"
#include "arx/rx/AcRxDynamicLinker.h"
#include "mfc/io/HostIO.h"

namespace TarvelQueries {

void* Lookup(const char* decoratedName) {
  return acrxDynamicLinker->getSymbolAddress(L"ModelTarvel", tarvel::fromUtf8(decoratedName).c_str());
}

}  // namespace TarvelQueries

namespace {

using namespace TarvelQueries;

const ACHAR* const kGroup = L"TARVEL_SIBLING";

template <class Fn>
Fn FindOrSay(const char* name) {
  Fn fn = Find<Fn>(name);
  if (!fn) acutPrintf(L"\nModelTarvel is not loaded.");
  return fn;
}

// Areas as a sibling asks for them: each value set to 0 first, since an export
// leaves it alone when there is nothing to measure.
void cmdAreas() {
  auto jzmj = FindOrSay<AreaFn>(kGetJZMJ);
  auto ctmj = Find<AreaFn>(kGetCTMJ);
  auto pzcdmj = Find<AreaFn>(kGetPZCDMJ);
  auto pzcdmjAt = Find<AreaAtOffsetFn>(kGetPZCDMJAtOffset);
  if (!jzmj || !ctmj || !pzcdmj || !pzcdmjAt) return;
  ads_real offset = 0.0;
  const int rc = acedGetReal(L"\nOutward offset for the site-levelling area (Enter: 2000): ", &offset);
  if (rc != RTNORM && rc != RTNONE) return;
  double building = 0.0, projecting = 0.0, site = 0.0;
  jzmj(building);
  ctmj(projecting);
  if (rc == RTNONE) {
    pzcdmj(site);
    offset = 2000.0;
  } else {
    const double given = offset;
    pzcdmjAt(given, site);
  }
  acutPrintf(L"\nBuilding area net of light wells: %.3f m2", building);
  acutPrintf(L"\nProjecting-component area: %.3f m2", projecting);
  acutPrintf(L"\nSite-levelling area at %.0f: %.3f m2", offset, site);
}

void cmdBuildOuterCom() {
  auto build = FindOrSay<BuildOuterComFn>(kBuildOuterCom);
  if (!build) return;
  int comId = 0;
  if (acedGetInt(L"\nComponent id: ", &comId) != RTNORM) return;
  ads_point pt;
  if (acedGetPoint(nullptr, L"\nInsertion point: ", pt) != RTNORM) return;
  build(AcGePoint3d(pt[0], pt[1], pt[2]), comId);
}

void printReports(const char* name, const wchar_t* title) {
  auto check = FindOrSay<RepeatFn>(name);
  if (!check) return;
  std::vector<VxPubFun::ErrorInfo> reports;
  check(reports);
  acutPrintf(L"\n%s: %d", title, static_cast<int>(reports.size()));
  for (const VxPubFun::ErrorInfo& r : reports) {
    std::wstring handles;
    for (int i = 0; i < r.m_ids.length(); ++i) handles += L" " + r.m_ids[i].handle().text();
    acutPrintf(L"\n  %s:%s", r.m_strInfo.GetString(), handles.c_str());
  }
}

void cmdRepeat() { printReports(kGetTVOCRepeat, L"Overlaps"); }
void cmdRepeatLines() { printReports(kGetTVOCRepeat_GJ, L"Overlaps of line components"); }

struct CommandDef {
  const ACHAR* name;
  AcRxFunctionPtr fn;
};

const CommandDef kCommands[] = {
    {L"SIBLING_AREAS", &cmdAreas},
    {L"SIBLING_BUILDOC", &cmdBuildOuterCom},
    {L"SIBLING_REPEAT", &cmdRepeat},
    {L"SIBLING_REPEAT_LINES", &cmdRepeatLines},
};

}  // namespace

void RegisterSiblingQueryCommands() {
  for (const CommandDef& c : kCommands) acedRegCmds->addCommand(kGroup, c.name, c.name, ACRX_CMD_MODAL, c.fn);
}

void UnregisterSiblingQueryCommands() { acedRegCmds->removeGroup(kGroup); }
