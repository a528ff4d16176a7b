// The module's resources at run time: loading libModelTarvel.so enters its
// templates under the library, found through the module's handle as the
// command layer pushes it; unloading takes them away again.
#include "DialogTestSupport.h"
#include "arx/ap/AcApDocManager.h"
#include "arx/rx/AcRxDynamicLinker.h"
#include "support/ModuleLoad.h"

using namespace dlgtest;

namespace {

#ifdef TARVEL_MODULE_PATH

using testsupport::modulePath;

// The module is loaded first and its handle fetched afterwards, because the handle lookup finds a
// library that is already in the process and loads nothing itself.
class ModuleResources : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    testsupport::loadModule();
    // A fatal assertion in a called function leaves just that function, so SetUp has to stop here
    // itself.
    if (HasFatalFailure()) return;
    instance_ = GetModuleHandleW(modulePath().c_str());
    ASSERT_NE(instance_, nullptr);
  }
  void TearDown() override {
    // One test unloads the module on its own, so this step has to cope with a module that is
    // already gone.
    testsupport::unloadModuleIfLoaded();
    DialogTest::TearDown();
  }
  HINSTANCE instance_ = nullptr;
};

TEST_F(ModuleResources, TheTemplatesAreFoundThroughTheModulesHandle) {
  for (UINT id : {200u, 202u, 203u, 204u, 211u, 212u, 213u, 216u, 217u, 218u, 220u, 33554u}) {
    tarvel::ui::FoundTemplate f = tarvel::ui::findDialogTemplate(id, instance_);
    ASSERT_NE(f.dlg, nullptr) << id;
    EXPECT_EQ(f.instance, instance_) << id;
  }
}

TEST_F(ModuleResources, ADialogOpensUnderThePushedResourceHandleAndIsDriven) {
  // The push brackets DoModal alone; popping before the expectations leaves the stack restored
  // whatever they find.
  acDocManager->pushResourceHandle(instance_);
  struct Height : CDialog {
    Height() : CDialog(216) {}
    // Starting at 2100 and choosing 1200 makes the exchange visible, as the member can hold 1200
    // only if OK copied the combo's text back.
    CString height = L"2100";
    void DoDataExchange(CDataExchange* pDX) override { DDX_CBString(pDX, 208, height); }
  } dlg;
  script(L"@choose IDC_COMBO_JZMJ_HEIGHT 1200\n@click IDOK\n");
  INT_PTR r = dlg.DoModal();
  acDocManager->popResourceHandle();
  EXPECT_EQ(r, IDOK);
  EXPECT_EQ(dlg.height, L"1200");
  // Searching backwards from position 0 is a prefix test, giving 0 only if the entry starts with
  // this text.
  EXPECT_EQ(dialogEntries().front().rfind(L"Dialog 216 \"建筑面积生成\" opened", 0), 0u);
}

TEST_F(ModuleResources, TheGridDialogFindsTheWindowClassTheModuleRegistered) {
  // The module registers "CGridCtrl" at load; template 213 holds one.
  CDialog dlg(213);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(transcriptHas(L"[217 IDC_GRID_SGDLB] window \"CGridCtrl\" \"自定义1\""));
}

TEST_F(ModuleResources, UnloadingTheModuleTakesItsTemplatesAway) {
  ASSERT_TRUE(acrxDynamicLinkerGet()->unloadModule(modulePath().c_str()));
  EXPECT_EQ(tarvel::ui::findDialogTemplate(216).dlg, nullptr);
  CDialog dlg(216);
  // DoModal gives -1 when no dialog could be made, which differs from any button's id.
  EXPECT_EQ(dlg.DoModal(), -1);
}

#endif

}  // namespace
