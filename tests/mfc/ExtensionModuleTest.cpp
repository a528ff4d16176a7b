/*
 * Checks how extension modules enter and leave the chain of CDynLinkLibrary objects, and how the
 * module state keeps its handles, window classes and rich edit counts. A record is initialised
 * with a module handle, a library made from it joins the chain, and AfxTermExtensionModule takes
 * it out again. The chain, the module state and the class registry outlive a single test, so tests
 * use handles of their own, compare counts with an earlier value and put back what they change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "mfc/afx.h"

namespace {

// Counts by m_hModule alone. A library that borrows another module's resources still counts for
// the module that made it.
size_t chainCount(HMODULE h) {
  auto chain = tarvel::dynLinkLibraries();
  return static_cast<size_t>(std::count_if(chain.begin(), chain.end(), [h](CDynLinkLibrary* d) { return d->m_hModule == h; }));
}

// The attach sequence of an extension DLL: initialise once, then chain a library.
void attach(AFX_EXTENSION_MODULE& rec, HMODULE h) {
  // The pointer is not kept, because the constructor links the library into the chain, where
  // AfxTermExtensionModule finds it. Initialising an already initialised record also answers TRUE,
  // so calling attach twice without a termination between would chain a second library.
  if (AfxInitExtensionModule(rec, h)) new CDynLinkLibrary(rec);
}

TEST(ExtensionModules, InitialiseOnceAndTerminate) {
  HMODULE h = tarvel::createModuleHandle(L"/tmp/ext-a.so");
  AFX_EXTENSION_MODULE rec{};
  EXPECT_TRUE(AfxInitExtensionModule(rec, h));
  EXPECT_TRUE(rec.bInitialized);
  EXPECT_EQ(rec.hModule, h);
  EXPECT_EQ(rec.hResource, h);

  HMODULE other = tarvel::createModuleHandle(L"/tmp/ext-other.so");
  // The call succeeds but the record keeps its first handle, so a repeated attach can't move it to
  // another module.
  EXPECT_TRUE(AfxInitExtensionModule(rec, other));  // again: nothing changes
  EXPECT_EQ(rec.hModule, h);

  auto* dll = new CDynLinkLibrary(rec);
  EXPECT_EQ(dll->m_hModule, h);
  EXPECT_EQ(dll->m_hResource, h);
  EXPECT_EQ(tarvel::dynLinkLibraries().front(), dll);  // newest first
  EXPECT_EQ(chainCount(h), 1u);
  EXPECT_TRUE(dll->IsKindOf(RUNTIME_CLASS(CDynLinkLibrary)));

  // This takes the library off the chain, so dll is not used after this line.
  AfxTermExtensionModule(rec, FALSE);
  EXPECT_FALSE(rec.bInitialized);
  EXPECT_EQ(chainCount(h), 0u);
  AfxTermExtensionModule(rec, FALSE);  // not initialised: nothing to do

  AFX_EXTENSION_MODULE none{};
  // A null handle is refused and the record stays uninitialised, so attach() would chain nothing
  // for it.
  EXPECT_FALSE(AfxInitExtensionModule(none, nullptr));
  EXPECT_FALSE(none.bInitialized);
}

TEST(ExtensionModules, TermRemovesOnlyItsOwnLibrariesUnlessAll) {
  HMODULE a = tarvel::createModuleHandle(L"/tmp/ext-1.so");
  HMODULE b = tarvel::createModuleHandle(L"/tmp/ext-2.so");
  AFX_EXTENSION_MODULE ra{}, rb{};
  attach(ra, a);
  attach(rb, b);
  // The first handle is the owner and the second the source of resources, so a now has two
  // libraries and b still one.
  new CDynLinkLibrary(a, b);  // a second library of module a, with b's resources
  EXPECT_EQ(chainCount(a), 2u);
  EXPECT_EQ(chainCount(b), 1u);

  // Both libraries of a go, including the one with b's resources: the owner decides. The library
  // and the record of b are untouched.
  AfxTermExtensionModule(ra, FALSE);
  EXPECT_EQ(chainCount(a), 0u);
  EXPECT_EQ(chainCount(b), 1u);
  EXPECT_TRUE(rb.bInitialized);

  // Termination cleared the flag in ra, so the same record can be attached again.
  attach(ra, a);
  AfxTermExtensionModule(rb, TRUE);  // every library goes
  EXPECT_TRUE(tarvel::dynLinkLibraries().empty());
  EXPECT_FALSE(rb.bInitialized);
  EXPECT_TRUE(ra.bInitialized);  // the other record is the other module's own business
  // The library of a went with the call above, so only the record's flag is left to clear.
  AfxTermExtensionModule(ra);
  EXPECT_FALSE(ra.bInitialized);
}

TEST(ExtensionModules, ALibraryDeletedByItsOwnerLeavesTheChain) {
  HMODULE h = tarvel::createModuleHandle(L"/tmp/ext-own.so");
  auto* dll = new CDynLinkLibrary(h, h);
  EXPECT_EQ(chainCount(h), 1u);
  // The destructor has to unlink the object, or the chain would keep a pointer to freed memory.
  delete dll;
  EXPECT_EQ(chainCount(h), 0u);
}

TEST(ModuleState, ResourceAndInstanceHandles) {
  AFX_MODULE_STATE* state = AfxGetModuleState();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(AfxGetStaticModuleState(), state);
  EXPECT_EQ(AfxGetInstanceHandle(), state->m_hCurrentInstanceHandle);
  EXPECT_NE(AfxGetInstanceHandle(), nullptr);
  // The resource handle is shared by the whole process and is put back at the end, so that later
  // tests look up resources where they expect them.
  HINSTANCE saved = AfxGetResourceHandle();
  EXPECT_EQ(saved, state->m_hCurrentResourceHandle);

  HMODULE h = tarvel::createModuleHandle(L"/tmp/res.so");
  {
    // The guard makes a module state current and restores the previous one at the end of the
    // block. Both are the same state here, so a handle set inside the block outlives it.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    AfxSetResourceHandle(h);
    EXPECT_EQ(AfxGetResourceHandle(), h);
    EXPECT_EQ(state->m_hCurrentResourceHandle, h);
  }
  EXPECT_EQ(AfxGetResourceHandle(), h);  // the guard has nothing to restore
  AfxSetResourceHandle(saved);
  EXPECT_EQ(AfxGetResourceHandle(), saved);
}

TEST(ModuleState, AfxRegisterClassRefusesADuplicate) {
  HINSTANCE inst = tarvel::createModuleHandle(L"/tmp/afxreg.so");
  WNDCLASS wc{};
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = inst;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
  wc.lpszClassName = L"ProbeTitleTip";

  WNDCLASS out{};
  EXPECT_FALSE(GetClassInfoW(inst, L"ProbeTitleTip", &out));
  EXPECT_TRUE(AfxRegisterClass(&wc));
  ASSERT_TRUE(GetClassInfoW(inst, L"ProbeTitleTip", &out));
  EXPECT_EQ(out.style, static_cast<UINT>(CS_SAVEBITS));
  // A class brush may be a system colour index plus one; COLOR_INFOBK is 24, so the stored value
  // is 25, or 0x19.
  EXPECT_EQ(out.hbrBackground, reinterpret_cast<HBRUSH>(0x19));

  size_t count = tarvel::windowClassCount();
  WNDCLASS again = wc;
  // The second attempt carries another style, so reading the style back shows which of the two
  // registrations is kept.
  again.style = CS_DBLCLKS;
  EXPECT_FALSE(AfxRegisterClass(&again));
  EXPECT_EQ(tarvel::windowClassCount(), count);
  ASSERT_TRUE(GetClassInfoW(inst, L"ProbeTitleTip", &out));
  EXPECT_EQ(out.style, static_cast<UINT>(CS_SAVEBITS));  // the first registration stands
  EXPECT_FALSE(AfxRegisterClass(nullptr));
  // The registry is shared, so the class is removed again; its handle and name would otherwise
  // stay registered.
  EXPECT_TRUE(UnregisterClassW(L"ProbeTitleTip", inst));
}

TEST(ModuleState, RichEditInitialisationIsRecorded) {
  int before = tarvel::richEditInitCount();
  EXPECT_TRUE(AfxInitRichEdit());
  EXPECT_TRUE(AfxInitRichEdit2());
  // The count runs for the whole process, so only the difference is compared: one for each of the
  // two calls.
  EXPECT_EQ(tarvel::richEditInitCount(), before + 2);
}

}  // namespace

namespace {

TEST(ExtensionModules, ReleasingAModuleHandleDropsItsForgottenLibraries) {
  HMODULE h = tarvel::createModuleHandle(L"/tmp/ext-forgetful.so");
  HMODULE keep = tarvel::createModuleHandle(L"/tmp/ext-keep.so");
  AFX_EXTENSION_MODULE rec{}, kept{};
  attach(rec, h);
  attach(kept, keep);
  tarvel::registerString(h, 43001, L"遗留");
  // Releasing the handle must unlink the module's libraries itself; otherwise the chain would keep
  // entries for a module that is gone. The library of keep stays.
  tarvel::releaseModuleHandle(h);  // unloaded without AfxTermExtensionModule
  EXPECT_EQ(chainCount(h), 0u);
  EXPECT_EQ(chainCount(keep), 1u);
  CString s;
  // The string was registered for h only, so it must not be found once that handle is released.
  EXPECT_FALSE(s.LoadString(43001));
  AfxTermExtensionModule(kept);
  EXPECT_EQ(chainCount(keep), 0u);
}

}  // namespace
