#pragma once
// Extension modules, the module state and window-class registration of the
// class library.
//
// Contracts:
// - AfxInitExtensionModule initialises a record once: the first call sets
//   bInitialized, hModule and hResource and answers TRUE; later calls answer
//   TRUE and change nothing. A null module handle answers FALSE.
// - A CDynLinkLibrary enters the process-wide chain when constructed (newest
//   first, the order in which resources are searched) and leaves it when
//   destroyed. It must be made with new: AfxTermExtensionModule deletes the
//   ones of its module (bAll FALSE) or every one (bAll TRUE) and marks the
//   record uninitialised; for a record that is not initialised it does nothing.
// - The module state is one per process. Its instance and resource handles
//   start as the host executable's (tarvel::hostInstance()).
// - AfxRegisterClass registers a WNDCLASS and answers FALSE, registering
//   nothing, when its name is already registered for that instance.
// - AFX_MANAGE_STATE is a guard with nothing to switch: there is one module
//   state.
#include <vector>

#include "mfc/CObject.h"
#include "mfc/Exceptions.h"
#include "mfc/Win32.h"

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized;
  HMODULE hModule;
  HMODULE hResource;
  CRuntimeClass* pFirstSharedClass;
  void* pFirstSharedFactory;
};

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

class CDynLinkLibrary : public CObject {
  DECLARE_DYNAMIC(CDynLinkLibrary)
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
  CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource);
  ~CDynLinkLibrary() override;
  CDynLinkLibrary(const CDynLinkLibrary&) = delete;
  CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

  HMODULE m_hModule;
  HMODULE m_hResource;
  BOOL m_bSystem;
};

namespace tarvel {
// The chain of CDynLinkLibrary objects, newest first.
std::vector<CDynLinkLibrary*> dynLinkLibraries();
// Deletes the chained libraries of a module. tarvel::releaseModuleHandle calls
// it, so a module unloaded without AfxTermExtensionModule leaves no entry
// behind for the resource search.
void removeDynLinkLibrariesOf(HMODULE h);
// How many times AfxInitRichEdit / AfxInitRichEdit2 were called.
int richEditInitCount();
}  // namespace tarvel

struct AFX_MODULE_STATE {
  HINSTANCE m_hCurrentInstanceHandle;
  HINSTANCE m_hCurrentResourceHandle;
  LPCTSTR m_lpszCurrentAppName;
  BOOL m_bDLL;
  BOOL m_bSystem;
};

AFX_MODULE_STATE* AFXAPI AfxGetModuleState();
AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState();
AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState();

class AFX_MAINTAIN_STATE2 {
 public:
  explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* pModuleState) : m_pPrevModuleState(AfxGetModuleState()) {}
  AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
  AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

 private:
  AFX_MODULE_STATE* m_pPrevModuleState;
};
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p)

HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
HINSTANCE AFXAPI AfxGetInstanceHandle();
// The first of the current resource handle, the chain's resource handles and the
// process-wide table (0) that holds the string `nID`; null when none does.
HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID);

BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass);
BOOL AFXAPI AfxInitRichEdit();
BOOL AFXAPI AfxInitRichEdit2();
