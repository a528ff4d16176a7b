// A small application for the host tests: it registers a command group, says
// on the command line what it was asked to do, and misbehaves on request.
//
// TESTAPP_NAME (a compile definition) names it; its group is "TESTAPP_<name>".
// The environment variable TESTAPP_<name>_MODE chooses a misbehaviour for the
// next load: "fail-init", "throw-init", "refuse-attach", "refuse-unload",
// "stay-locked" or "leave-commands".
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "arx/acutads.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/acedads.h"
#include "arx/rx/AcRxDynamicLinker.h"
#include "mfc/afx.h"

namespace {
const wchar_t* kName = TESTAPP_NAME;
std::wstring group() { return std::wstring(L"TESTAPP_") + kName; }
// Looked up by name in the system registry, as an application does.
AcEdCommandStack* commands() { return AcEdCommandStack::cast(acrxSysRegistry()->at(ACRX_COMMAND_DOCK)); }
AcRxDynamicLinker* linker() { return AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER)); }
std::string mode() {
  const char* m = std::getenv((std::string("TESTAPP_") + TESTAPP_NAME_NARROW + "_MODE").c_str());
  return m ? m : "";
}

void hello() { acutPrintf(L"\nHello from %s.", kName); }

void askPoint() {
  ads_point pt;
  int rc = acedGetPoint(nullptr, L"\nSpecify first point: ", pt);
  if (rc == RTNORM) acutPrintf(L"\nPoint %g,%g,%g", pt[0], pt[1], pt[2]);
  else acutPrintf(L"\nNo point (%d).", rc);
}

// Repeats until cancelled: a point or one of two keywords.
void loop() {
  for (;;) {
    acedInitGet(0, L"Arc Line _Arc Line");
    ads_point pt;
    int rc = acedGetPoint(nullptr, L"\nSpecify next point or [Arc/Line]: ", pt);
    if (rc == RTNORM) {
      acutPrintf(L"\nPoint %g,%g", pt[0], pt[1]);
    } else if (rc == RTKWORD) {
      ACHAR kw[32];
      acedGetInput(kw);
      acutPrintf(L"\nKeyword %s", kw);
    } else {
      acutPrintf(L"\nLoop ends (%d).", rc);
      return;
    }
  }
}

void fail() { throw std::runtime_error("the test command fails"); }

void addCommands() {
  commands()->addCommand(group().c_str(), L"TA_HELLO", L"TA_HELLO", ACRX_CMD_TRANSPARENT, hello);
  commands()->addCommand(group().c_str(), L"TA_POINT", L"TA_POINT", ACRX_CMD_MODAL, askPoint);
  commands()->addCommand(group().c_str(), L"TA_LOOP", L"TA_LOOP", ACRX_CMD_MODAL, loop);
  commands()->addCommand(group().c_str(), L"TA_THROW", L"TA_THROW", ACRX_CMD_MODAL, fail);
}
}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (mode() == "refuse-attach") return FALSE;
    wchar_t path[512] = {0};
    GetModuleFileNameW(instance, path, 512);
    acutPrintf(L"\n%s: attach (%s)", kName, path[0] ? L"path known" : L"no path");
  } else if (reason == DLL_PROCESS_DETACH) {
    acutPrintf(L"\n%s: detach", kName);
  }
  return TRUE;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  std::string m = mode();
  switch (msg) {
    case AcRx::kInitAppMsg:
      acutPrintf(L"\n%s: init", kName);
      addCommands();
      if (m == "throw-init") throw std::runtime_error("init throws");
      if (m == "fail-init") return AcRx::kRetError;
      if (m != "stay-locked") linker()->unlockApplication(appId);
      linker()->registerAppMDIAware(appId);
      break;
    case AcRx::kUnloadAppMsg:
      acutPrintf(L"\n%s: unload", kName);
      if (m == "refuse-unload") return AcRx::kRetError;
      if (m != "leave-commands") commands()->removeGroup(group().c_str());
      break;
    default:
      acutPrintf(L"\n%s: message %d", kName, static_cast<int>(msg));
      break;
  }
  return AcRx::kRetOK;
}
