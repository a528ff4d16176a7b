// The dynamic linker on two small test applications: the load and unload
// sequences, locks, MDI awareness, failures and what is cleaned up after them.
#include <cstdlib>

#include "HostTestSupport.h"
#include "arx/ed/AcEdCommandStack.h"

using hosttest::HostTest;

namespace {

// Loads and unloads two test applications through the dynamic linker, then checks the order of the
// lines they print, the linker's own records and the commands they registered. Environment
// variables choose how an application behaves, so a test sets the mode before the step it should
// affect, and the fixture clears both variables around each test. The path helpers keep the
// converted text in a static string, because the pointer they return must outlive the call.
const wchar_t* appA() {
  static std::wstring p = tarvel::fromUtf8(TARVEL_TESTAPP_A);
  return p.c_str();
}
const wchar_t* appB() {
  static std::wstring p = tarvel::fromUtf8(TARVEL_TESTAPP_B);
  return p.c_str();
}

class DynamicLinker : public HostTest {
 protected:
  void SetUp() override {
    // The environment belongs to the whole process, so a mode set by one test would otherwise
    // reach the next.
    unsetenv("TESTAPP_A_MODE");
    unsetenv("TESTAPP_B_MODE");
    HostTest::SetUp();
  }
  void TearDown() override {
    unsetenv("TESTAPP_A_MODE");
    unsetenv("TESTAPP_B_MODE");
    HostTest::TearDown();
  }
  // The final 1 lets setenv replace an existing value, which the table of failing loads needs as
  // it goes from one mode to the next.
  static void mode(const char* m) { setenv("TESTAPP_A_MODE", m, 1); }
  static AcRxDynamicLinker* linker() { return acrxDynamicLinker; }
};

TEST_F(DynamicLinker, IsTheRegisteredLinker) {
  EXPECT_EQ(AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER)), acrxDynamicLinker);
}

TEST_F(DynamicLinker, LoadAttachesThenInitialises) {
  ASSERT_TRUE(linker()->loadModule(appA(), false)) << tarvel::toUtf8(linker()->lastError());
  int attach = indexOf(L"A: attach (path known)");
  int init = indexOf(L"A: init");
  // Needed before the order check: a negative index for a missing attach line would make any init
  // line look later.
  ASSERT_GE(attach, 0) << "DllMain got DLL_PROCESS_ATTACH with a module handle that knows its path";
  EXPECT_GT(init, attach);

  EXPECT_TRUE(linker()->isModuleLoaded(appA()));
  EXPECT_TRUE(linker()->isModuleLoaded(L"tarvel_testapp_A"));
  EXPECT_EQ(linker()->loadedModules(), (std::vector<std::wstring>{appA()}));
  void* id = linker()->appIdOf(L"tarvel_testapp_A");
  ASSERT_NE(id, nullptr);
  EXPECT_TRUE(linker()->isAppMDIAware(id));
  EXPECT_FALSE(linker()->isAppLocked(id));
  EXPECT_FALSE(linker()->isApplicationLocked(L"tarvel_testapp_A"));
  // Symbols are looked up by their exported name, and an unknown one gives null.
  EXPECT_NE(linker()->getSymbolAddress(L"tarvel_testapp_A", L"acrxEntryPoint"), nullptr);
  EXPECT_EQ(linker()->getSymbolAddress(L"tarvel_testapp_A", L"noSuchSymbol"), nullptr);
  EXPECT_EQ(acedRegCmds->commandsOfGroup(L"TESTAPP_A").size(), 4u);
  EXPECT_EQ(tarvel::runCommand(L"TA_HELLO"), tarvel::CommandRun::Done);
  EXPECT_EQ(count(L"\nHello from A."), 1u);
}

TEST_F(DynamicLinker, UnloadSendsTheMessageThenDetaches) {
  ASSERT_TRUE(linker()->loadModule(appA(), false));
  // Fetched while the application is loaded, so the test can use it again after the unload.
  void* id = linker()->appIdOf(appA());
  tarvel::transcript().clear();
  ASSERT_TRUE(linker()->unloadModule(L"tarvel_testapp_a", false)) << tarvel::toUtf8(linker()->lastError());
  int unload = indexOf(L"A: unload");
  ASSERT_GE(unload, 0);
  // The unload message has to come before the detach, while the library is still there to remove
  // its own commands.
  EXPECT_GT(indexOf(L"A: detach"), unload);
  EXPECT_FALSE(linker()->isModuleLoaded(appA()));
  EXPECT_FALSE(acedRegCmds->hasGroup(L"TESTAPP_A"));
  EXPECT_EQ(count(L"left"), 0u) << "the application removed its own commands";
  // The old id means nothing now.
  EXPECT_FALSE(linker()->isAppIdKnown(id));
  EXPECT_FALSE(linker()->unlockApplication(id));
  EXPECT_FALSE(linker()->registerAppMDIAware(id));
}

TEST_F(DynamicLinker, NamesThatFindAnApplication) {
  ASSERT_TRUE(linker()->loadModule(appA(), false));
  std::wstring path = appA();
  std::wstring file = path.substr(path.find_last_of(L'/') + 1);
  // An application answers to its full path, its file name and its bare name without "lib" and
  // ".so", in any case. Parts of a name do not count: tarvel_testapp and A must find nothing.
  for (const std::wstring& name : {path, file, std::wstring(L"LIBTARVEL_TESTAPP_A.SO"), std::wstring(L"tarvel_testapp_A")})
    EXPECT_TRUE(linker()->isModuleLoaded(name.c_str())) << tarvel::toUtf8(name);
  for (const wchar_t* name : {L"", L"tarvel_testapp", L"tarvel_testapp_B", L"A"})
    EXPECT_FALSE(linker()->isModuleLoaded(name)) << tarvel::toUtf8(name);
  EXPECT_FALSE(linker()->isModuleLoaded(nullptr));
}

TEST_F(DynamicLinker, LoadingTwiceInitialisesOnce) {
  ASSERT_TRUE(linker()->loadModule(appA(), false));
  // A repeated load succeeds without sending the init message again. Loads are not counted, so
  // there is nothing to balance with further unloads.
  ASSERT_TRUE(linker()->loadModule(appA(), true));
  EXPECT_EQ(count(L"A: init"), 1u);
  EXPECT_EQ(count(L"is already loaded"), 1u);
  EXPECT_EQ(linker()->loadedModules().size(), 1u);
  ASSERT_TRUE(linker()->unloadModule(appA()));
  EXPECT_FALSE(linker()->isModuleLoaded(appA())) << "one unload closes it";
}

TEST_F(DynamicLinker, LoadUnloadLoadAgain) {
  // The totals after three rounds show that each unload really detached the library and each load
  // initialised it afresh.
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(linker()->loadModule(appA(), false)) << round;
    EXPECT_EQ(tarvel::runCommand(L"TA_HELLO"), tarvel::CommandRun::Done);
    ASSERT_TRUE(linker()->unloadModule(appA())) << round;
  }
  EXPECT_EQ(count(L"A: init"), 3u);
  EXPECT_EQ(count(L"A: detach"), 3u);
  EXPECT_EQ(count(L"Hello from A."), 3u);
}

TEST_F(DynamicLinker, LockedApplicationRefusesUnload) {
  mode("stay-locked");
  // In this mode the load succeeds, but the application is still locked afterwards.
  ASSERT_TRUE(linker()->loadModule(appA(), false));
  void* id = linker()->appIdOf(appA());
  EXPECT_TRUE(linker()->isAppLocked(id));
  EXPECT_TRUE(linker()->isApplicationLocked(appA()));
  EXPECT_FALSE(linker()->unloadModule(appA(), true));
  EXPECT_NE(linker()->lastError().find(L"is locked and cannot be unloaded"), std::wstring::npos);
  EXPECT_EQ(count(L"is locked and cannot be unloaded"), 1u) << "printit shows the reason";
  EXPECT_EQ(count(L"A: unload"), 0u) << "a locked application is not asked";
  EXPECT_TRUE(linker()->isModuleLoaded(appA()));

  // Unlocking by id is enough for the same unload to succeed, and that success also clears the
  // last error.
  EXPECT_TRUE(linker()->unlockApplication(id));
  EXPECT_TRUE(linker()->unloadModule(appA()));
  EXPECT_TRUE(linker()->lastError().empty());
}

TEST_F(DynamicLinker, LockAndMdiAwarenessCanBeChanged) {
  ASSERT_TRUE(linker()->loadModule(appA(), false));
  void* id = linker()->appIdOf(appA());
  // The host can lock an application from outside by its id, with the same effect on unloading as
  // a lock the application keeps itself.
  EXPECT_TRUE(linker()->lockApplication(id));
  EXPECT_FALSE(linker()->unloadModule(appA()));
  EXPECT_TRUE(linker()->registerAppNotMDIAware(id));
  EXPECT_FALSE(linker()->isAppMDIAware(id));
  EXPECT_TRUE(linker()->unlockApplication(id));
  EXPECT_TRUE(linker()->unloadModule(appA()));
  EXPECT_FALSE(linker()->lockApplication(nullptr));
}

TEST_F(DynamicLinker, ApplicationMayRefuseUnload) {
  mode("refuse-unload");
  ASSERT_TRUE(linker()->loadModule(appA(), false));
  // Unlike with a lock, the application is asked here and says no. It must then stay attached with
  // its commands in place.
  EXPECT_FALSE(linker()->unloadModule(appA()));
  EXPECT_NE(linker()->lastError().find(L"refused to unload"), std::wstring::npos);
  EXPECT_TRUE(linker()->isModuleLoaded(appA()));
  EXPECT_EQ(count(L"A: detach"), 0u);
  EXPECT_EQ(tarvel::runCommand(L"TA_HELLO"), tarvel::CommandRun::Done) << "it still works";
  // The mode counts at the time of the unload, not just at the load, so clearing it lets the
  // instance already loaded go.
  unsetenv("TESTAPP_A_MODE");
  EXPECT_TRUE(linker()->unloadModule(appA()));
}

// One way for a load to fail. The message is a fragment expected both in lastError() and in the
// transcript.
struct FailedLoad {
  const char* mode;
  const wchar_t* message;
  bool initialised;  // acrxEntryPoint got kInitAppMsg
};

TEST_F(DynamicLinker, FailedLoadsLeaveNothingBehind) {
  // The first two fail after the library has attached, so they must be detached again. The third
  // fails in the attach itself and gets neither an init nor a detach.
  const FailedLoad cases[] = {
      {"fail-init", L"failed to initialise.", true},
      {"throw-init", L"failed to initialise: init throws.", true},
      {"refuse-attach", L"refused to attach.", false},
  };
  for (const auto& c : cases) {
    // Cleared for each case, since the counts below expect the lines of a single load.
    tarvel::transcript().clear();
    mode(c.mode);
    EXPECT_FALSE(linker()->loadModule(appA(), true)) << c.mode;
    EXPECT_NE(linker()->lastError().find(c.message), std::wstring::npos)
        << c.mode << ": " << tarvel::toUtf8(linker()->lastError());
    EXPECT_EQ(count(c.message), 1u) << c.mode;
    EXPECT_EQ(count(L"A: init"), c.initialised ? 1u : 0u) << c.mode;
    EXPECT_EQ(count(L"A: detach"), c.initialised ? 1u : 0u) << c.mode << ": an attached library is detached";
    EXPECT_FALSE(linker()->isModuleLoaded(appA())) << c.mode;
    // The commands it added before failing would point into a closed library.
    EXPECT_FALSE(acedRegCmds->hasGroup(L"TESTAPP_A")) << c.mode;
  }
  unsetenv("TESTAPP_A_MODE");
  EXPECT_TRUE(linker()->loadModule(appA(), false)) << "a clean load works after the failures";
}

TEST_F(DynamicLinker, CommandsLeftBehindAreRemovedAtUnload) {
  mode("leave-commands");
  ASSERT_TRUE(linker()->loadModule(appA(), false));
  // The second application shows that the cleanup goes by owner and does not touch commands
  // registered by others.
  ASSERT_TRUE(linker()->loadModule(appB(), false));
  ASSERT_TRUE(linker()->unloadModule(appA()));
  EXPECT_FALSE(acedRegCmds->hasGroup(L"TESTAPP_A"));
  EXPECT_EQ(count(L"Application \"tarvel_testapp_A\" left 4 command(s) registered"), 1u);
  EXPECT_EQ(acedRegCmds->commandsOfGroup(L"TESTAPP_B").size(), 4u) << "another application's commands stay";
  // Application B registers TA_HELLO too, so the name is still found after A has gone, and B's
  // greeting is the one printed.
  EXPECT_EQ(tarvel::runCommand(L"TA_HELLO"), tarvel::CommandRun::Done);
  EXPECT_EQ(count(L"Hello from B."), 1u);
}

TEST_F(DynamicLinker, FilesThatAreNoApplication) {
  EXPECT_FALSE(linker()->loadModule(L"/no/such/libnothing.so", false));
  EXPECT_NE(linker()->lastError().find(L"Unable to load application \"/no/such/libnothing.so\""), std::wstring::npos);
  // The C math library is a real shared library that can be opened, so this load gets as far as
  // the search for the entry point.
  EXPECT_FALSE(linker()->loadModule(L"libm.so.6", false));
  EXPECT_NE(linker()->lastError().find(L"exports no acrxEntryPoint"), std::wstring::npos);
  EXPECT_FALSE(linker()->loadModule(L"", false));
  EXPECT_FALSE(linker()->loadModule(nullptr, false));
  EXPECT_FALSE(linker()->unloadModule(L"tarvel_testapp_A"));
  EXPECT_NE(linker()->lastError().find(L"is not loaded"), std::wstring::npos);
  EXPECT_TRUE(linker()->loadedModules().empty());
}

TEST_F(DynamicLinker, UnloadAllGoesNewestFirstEvenWhenLocked) {
  // Sets the mode of A only, so B is the unlocked one of the pair.
  mode("stay-locked");
  ASSERT_TRUE(linker()->loadModule(appA(), false));
  ASSERT_TRUE(linker()->loadModule(appB(), false));
  EXPECT_EQ(linker()->loadedModules(), (std::vector<std::wstring>{appA(), appB()}));
  tarvel::transcript().clear();
  // A plain unload would be refused for A; the argument true makes this call go past the lock.
  linker()->unloadAllModules(true);
  int bUnload = indexOf(L"B: unload"), bDetach = indexOf(L"B: detach");
  int aUnload = indexOf(L"A: unload"), aDetach = indexOf(L"A: detach");
  // Only the first index is compared with 0. Each later one must be greater than the one before
  // it, so a missing line, with its negative index, fails the chain. The chain also shows that B
  // is fully detached before A is told to unload.
  ASSERT_GE(bUnload, 0);
  EXPECT_LT(bUnload, bDetach);
  EXPECT_LT(bDetach, aUnload);
  EXPECT_LT(aUnload, aDetach);
  EXPECT_TRUE(linker()->loadedModules().empty());
  EXPECT_FALSE(acedRegCmds->hasGroup(L"TESTAPP_A"));
  EXPECT_EQ(count(L"unloaded."), 2u);
}

}  // namespace
