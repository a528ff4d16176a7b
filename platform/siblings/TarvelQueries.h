#pragma once
// What a sibling module calls in ModelTarvel: its exported queries, looked up
// by their decorated names in the loaded application "ModelTarvel" through the
// dynamic linker (a sibling does not link the module), and host commands that
// call them so a script can show their answers (group "TARVEL_SIBLING"; see the
// README, "Sibling queries").
#include <vector>

#include "arx/ge/AcGe.h"
#include "kernel/vxpub/VxPubFun.h"

namespace TarvelQueries {

using AreaFn = void (*)(double&);
using AreaAtOffsetFn = void (*)(const double&, double&);
using BuildOuterComFn = void (*)(const AcGePoint3d&, int);
using RepeatFn = void (*)(std::vector<VxPubFun::ErrorInfo>&);

// The decorated names of the exports.
inline constexpr const char* kGetJZMJ = "_ZN18CModelTarvelExport7GetJZMJERd";
inline constexpr const char* kGetCTMJ = "_ZN18CModelTarvelExport7GetCTMJERd";
inline constexpr const char* kGetPZCDMJ = "_ZN18CModelTarvelExport9GetPZCDMJERd";
inline constexpr const char* kGetPZCDMJAtOffset = "_ZN18CModelTarvelExport9GetPZCDMJERKdRd";
inline constexpr const char* kBuildOuterCom = "_ZN18CModelTarvelExport13BuildOuterComERK11AcGePoint3di";
inline constexpr const char* kGetTVOCRepeat =
    "_ZN18CModelTarvelExport13GetTVOCRepeatERSt6vectorIN8VxPubFun9ErrorInfoESaIS2_EE";
inline constexpr const char* kGetTVOCRepeat_GJ =
    "_ZN18CModelTarvelExport16GetTVOCRepeat_GJERSt6vectorIN8VxPubFun9ErrorInfoESaIS2_EE";

// The address of an export of the loaded module, or null when the module is
// not loaded or does not export the name.
void* Lookup(const char* decoratedName);
template <class Fn>
Fn Find(const char* decoratedName) {
  return reinterpret_cast<Fn>(Lookup(decoratedName));
}

}  // namespace TarvelQueries

void RegisterSiblingQueryCommands();
void UnregisterSiblingQueryCommands();
