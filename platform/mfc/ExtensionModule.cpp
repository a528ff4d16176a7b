#include "mfc/ExtensionModule.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

namespace {

struct State {
  AFX_MODULE_STATE module{tarvel::hostInstance(), tarvel::hostInstance(), L"", FALSE, FALSE};
  std::vector<CDynLinkLibrary*> chain;  // newest first
  int richEditInits = 0;
};

// Made once and never destroyed: CDynLinkLibrary objects of other libraries may
// leave the chain while the process ends.
State& state() {
  static auto* s = new State();
  return *s;
}

}  // namespace

// ============================================================== extension modules
BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& rec, HMODULE hModule) {
  if (rec.bInitialized) return TRUE;
  if (hModule == nullptr) return FALSE;
  rec.bInitialized = TRUE;
  rec.hModule = hModule;
  rec.hResource = hModule;
  rec.pFirstSharedClass = nullptr;
  rec.pFirstSharedFactory = nullptr;
  return TRUE;
}

namespace {
void deleteLibraries(bool all, HMODULE h) {
  // Deleting takes each object out of the chain, so work on a copy.
  std::vector<CDynLinkLibrary*> doomed;
  for (CDynLinkLibrary* dll : state().chain)
    if (all || dll->m_hModule == h) doomed.push_back(dll);
  for (CDynLinkLibrary* dll : doomed) delete dll;
}
}  // namespace

void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& rec, BOOL bAll) {
  if (!rec.bInitialized) return;
  deleteLibraries(bAll, rec.hModule);
  rec.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& rec, BOOL bSystem)
    : m_hModule(rec.hModule), m_hResource(rec.hResource), m_bSystem(bSystem) {
  state().chain.insert(state().chain.begin(), this);
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource)
    : m_hModule(hModule), m_hResource(hResource), m_bSystem(FALSE) {
  state().chain.insert(state().chain.begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  auto& chain = state().chain;
  chain.erase(std::remove(chain.begin(), chain.end(), this), chain.end());
}

// ============================================================== module state
AFX_MODULE_STATE* AFXAPI AfxGetModuleState() { return &state().module; }
AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState() { return &state().module; }
AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState() { return &state().module; }

HINSTANCE AFXAPI AfxGetResourceHandle() { return state().module.m_hCurrentResourceHandle; }
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) { state().module.m_hCurrentResourceHandle = hInstResource; }
HINSTANCE AFXAPI AfxGetInstanceHandle() { return state().module.m_hCurrentInstanceHandle; }

HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID) {
  HINSTANCE current = AfxGetResourceHandle();
  if (current != nullptr && tarvel::findString(current, nID)) return current;
  for (CDynLinkLibrary* dll : state().chain)
    if (dll->m_hResource != nullptr && tarvel::findString(dll->m_hResource, nID)) return dll->m_hResource;
  return tarvel::findString(nullptr, nID) ? tarvel::hostInstance() : nullptr;
}

// ============================================================== window classes and controls
BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass) {
  if (lpWndClass == nullptr) return FALSE;
  return RegisterClassW(lpWndClass) != 0 ? TRUE : FALSE;
}

BOOL AFXAPI AfxInitRichEdit() {
  ++state().richEditInits;
  return TRUE;
}

BOOL AFXAPI AfxInitRichEdit2() { return AfxInitRichEdit(); }

namespace tarvel {
void removeDynLinkLibrariesOf(HMODULE h) {
  if (h != nullptr) deleteLibraries(false, h);
}
std::vector<CDynLinkLibrary*> dynLinkLibraries() { return state().chain; }
int richEditInitCount() { return state().richEditInits; }
}  // namespace tarvel
