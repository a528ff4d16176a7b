// Entry of the module: process attach and detach, and the host's initialise and
// unload messages with everything registered and removed in between.
#include <cwchar>

#include "arx/adui/AdUi.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/rx/AcRxDynamicLinker.h"
#include "base/arxbase/KwFunOth.h"
#include "base/cls/ModuleTracker.h"
#include "common/GenCommandTarvel.h"
#include "interaction/CADInterCmnTarvel.h"
#include "kernel/transport/DataTransport.h"
#include "kernel/transport/GenCommand.h"
#include "logic/CheckRepeatGJ.h"
#include "logic/CompLogicTarvel.h"
#include "mfc/afx.h"
#include "operations/GenCommandSelectTarvel.h"
#include "operations/SelectTarvel.h"
#include "operations/TarvelOpBase.h"
#include "operations/TransportMTarvelProp.h"
#include "resources/ModelTarvelResources.h"
#include "shell/CmdsTarvel.h"
#include "shell/CommandTable.h"
#include "shell/ModuleState.h"
#include "ui/KwDbAreaComPreview.h"
#include "ui/KwDbOuterComPreview.h"
#include "ui/ManageDlgHJD.h"
#include "ui/ManageDlgTarvel.h"

namespace {
HINSTANCE g_moduleInstance = nullptr;
TarvelExtensionModule g_extensionModule;

// The build stamp the module reports to the base library.
const wchar_t* const kBuildDate = L"Feb  9 2018";
const wchar_t* const kBuildTime = L"15:44:20";

const UINT kViewStyle = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
// Background brushes in the Win32 manner: a system colour index plus 1.
const INT_PTR kViewBrush = COLOR_MENU + 1;        // 5
const INT_PTR kTitleTipBrush = COLOR_INFOBK + 1;  // 0x19

// Registers a window class unless the name is already known.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, UINT style, INT_PTR brush, HCURSOR cursor) {
  WNDCLASSW wndcls;
  if (GetClassInfoW(instance, name, &wndcls)) return;
  std::memset(&wndcls, 0, sizeof(wndcls));
  wndcls.style = style;
  wndcls.lpfnWndProc = DefWindowProcW;
  wndcls.cbClsExtra = 0;
  wndcls.cbWndExtra = 0;
  wndcls.hInstance = instance;
  wndcls.hIcon = nullptr;
  wndcls.hCursor = cursor;
  wndcls.hbrBackground = reinterpret_cast<HBRUSH>(brush);
  wndcls.lpszMenuName = nullptr;
  wndcls.lpszClassName = name;
  if (!AfxRegisterClass(&wndcls)) AfxThrowResourceException();
}

void AttachExtensionModule(HINSTANCE instance) {
  if (g_extensionModule.attached) return;
  if (AfxInitExtensionModule(g_extensionModule.module, instance)) {
    g_extensionModule.resourceAtAttach = AfxGetResourceHandle();
    g_extensionModule.instance = instance;
    new CDynLinkLibrary(g_extensionModule.module);
    g_extensionModule.attached = true;
  }
}

void DetachExtensionModule() {
  if (!g_extensionModule.attached) return;
  AfxTermExtensionModule(g_extensionModule.module, FALSE);
  g_extensionModule.attached = false;
}

AcEdCommandStack* CommandStack() {
  return static_cast<AcEdCommandStack*>(acrxSysRegistry()->at(ACRX_COMMAND_DOCK));
}

AcRxDynamicLinker* DynamicLinker() {
  return static_cast<AcRxDynamicLinker*>(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER));
}
}  // namespace

HINSTANCE TarvelModuleInstance() { return g_moduleInstance; }
TarvelExtensionModule& TarvelExtensionModuleRecord() { return g_extensionModule; }

void RegisterVectorViewClass() {
  RegisterWindowClass(g_moduleInstance, L"CVectorView", kViewStyle, kViewBrush, LoadCursorW(nullptr, IDC_ARROW));
}

void RegisterGridCtrlClass() {
  RegisterWindowClass(g_moduleInstance, L"CGridCtrl", kViewStyle, kViewBrush, LoadCursorW(nullptr, IDC_ARROW));
}

void RegisterTitleTipClass() {
  HINSTANCE current = AfxGetModuleState()->m_hCurrentInstanceHandle;
  RegisterWindowClass(current, L"ZTitleTip", CS_SAVEBITS, kTitleTipBrush, LoadCursorW(current, IDC_ARROW));
}

void AddCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName, int flags,
                AcRxFunctionPtr callback, int stringId) {
  wchar_t loaded[64] = {0};
  const wchar_t* local = localName;
  if (stringId != -1) {
    LoadStringW(g_moduleInstance, static_cast<UINT>(stringId), loaded, 64);
    local = loaded;
  }
  CommandStack()->addCommand(group, globalName, local, flags, callback, nullptr, -1, nullptr, nullptr);
}

void RegisterSelectTarvel() {
  CDataTransportManager::Instance()->RegisterCommand(new CSelectTarvel, CDataTransportManager::MODULE);
}

void RegisterGenCommandSelectTarvel() {
  CGenCommandManager::Instance()->RegisterCommand(new CGenCommandSelectTarvel, CString(CMD_NAME::Area3D));
}

void InitApplication() {
  RegisterSelectTarvel();
  RegisterTarvelTransportProp();
  RegisterGenCommandSelectTarvel();
  CreateTarvelOperations();
  CKwDbAreaComPreview::rxInit();
  CKwDbOuterComPreview::rxInit();
  size_t count = 0;
  const TarvelCommand* commands = TarvelCommands(count);
  for (size_t i = 0; i < count; ++i)
    AddCommand(TARVEL_COMMAND_GROUP, commands[i].name, commands[i].name, ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
               commands[i].callback, -1);
}

// What the load sequence registered with the framework and the class
// dictionary is removed again here: the registered objects and classes live in
// this library's code, which the host closes after the unload message, so
// leaving them registered would leave the framework calling into unloaded code
// and a reload would register each a second time.
void UnregisterFrameworkObjects() {
  CDataTransportManager::Instance()->UnRegisterCommand(CDataTransportManager::MODULE);
  CDataTransportManager::Instance()->UnRegisterTreeProps(CDataTransportManager::MODULE);
  CGenCommandManager::Instance()->UnRegisterCommand(CString(CMD_NAME::Area3D));
  CKwDbAreaComPreview::rxUninit();
  CKwDbOuterComPreview::rxUninit();
}

void UnloadApplication() {
  kwcommon::CModuleTracker tracker(g_moduleInstance, 1001);
  DeleteCompLogicTarvel();
  DeleteCADInterCmnTarvel();
  DeleteCmdsTarvel();
  DeletePubFunTarvel();
  DeleteCheckRepeatGJ();
  CManageDlgTarvel::DeleteInstance();
  CManageDlgHJD::DeleteInstance();
  ReleaseTarvelOperations();
  CommandStack()->removeGroup(TARVEL_COMMAND_GROUP);
  UnregisterFrameworkObjects();
}

extern "C" {

__attribute__((visibility("default"))) BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_moduleInstance = instance;
    BindModelTarvelResources(instance);
    AttachExtensionModule(instance);
    InitAcUiDLL();
    // A window class that cannot be registered raises the resource exception.
    // It must not reach the loader: the attach fails instead, cleanly.
    try {
      RegisterVectorViewClass();
      RegisterGridCtrlClass();
      RegisterTitleTipClass();
    } catch (CException* e) {
      e->Delete();
      DetachExtensionModule();
      return FALSE;
    }
    AfxInitRichEdit();
    KwFun::oth::KwArxVersion(instance, CString(kBuildDate), CString(kBuildTime));
  } else if (reason == DLL_PROCESS_DETACH) {
    kwcommon::CModuleTracker tracker(instance, 2002);
    DetachExtensionModule();
    KwFun::oth::KwArxUnloadInfo(instance, CString(kBuildDate), CString(kBuildTime));
  }
  return TRUE;
}

__attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  try {
    switch (msg) {
      case AcRx::kInitAppMsg:
        DynamicLinker()->unlockApplication(appId);
        DynamicLinker()->registerAppMDIAware(appId);
        InitApplication();
        break;
      case AcRx::kUnloadAppMsg:
        UnloadApplication();
        break;
      default:
        break;
    }
  } catch (...) {
    // Nothing may escape to the host; a failed registration is not reported.
  }
  return AcRx::kRetOK;
}

__attribute__((visibility("default"))) int acrxGetApiVersion() { return 18; }

}  // extern "C"
