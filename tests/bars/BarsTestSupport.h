#pragma once
// Set-up of the modeless-dialog tests: the module loaded through the host's
// dynamic linker (instance, templates, commands), an in-memory project and a
// fresh drawing per test, and both dialog managers deleted at the end of each
// test, so every test starts without dialogs and must leave no window behind.
#include <string>
#include <utility>
#include <vector>

#include "arx/ap/AcApDocManager.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ed/CommandLoop.h"
#include "arx/rx/AcRxDynamicLinker.h"
#include "kernel/jig/KwEntJig.h"
#include "logic/CompLogicTarvel.h"
#include "mfc/dialogs/MessageBox.h"
#include "mfc/dialogs/afxwin.h"
#include "operations/TarvelSGD.h"
#include "support/DrawingTest.h"
#include "support/ModuleLoad.h"
#include "ui/ManageDlgHJD.h"
#include "ui/ManageDlgTarvel.h"

namespace barstest {

using testsupport::modulePath;
inline std::string utf8(const std::wstring& s) { return tarvel::toUtf8(s); }

inline void script(const std::wstring& text) {
  std::vector<std::wstring> errors;
  tarvel::inputQueue().pushScript(text, L"test", &errors);
  for (auto& e : errors) ADD_FAILURE() << utf8(e);
}

// Runs the lines at the command prompt: commands, and directives for the
// dialogs on screen.
inline tarvel::CommandLoopResult run(const std::wstring& lines) {
  script(lines);
  return tarvel::runCommandLoop();
}

inline std::vector<std::wstring> boxTexts() {
  std::vector<std::wstring> out;
  for (const auto& b : tarvel::ui::messageBoxLog()) out.push_back(b.text);
  return out;
}

// The rows of a list control: the texts of columns 0 and 1.
inline std::vector<std::pair<std::wstring, std::wstring>> rowsOf(CWnd* dlg, int listId) {
  std::vector<std::pair<std::wstring, std::wstring>> out;
  auto* list = static_cast<CListCtrl*>(dlg->GetDlgItem(listId));
  if (!list) return out;
  for (int i = 0; i < list->GetItemCount(); ++i)
    out.emplace_back(list->GetItemText(i, 0).str(), list->GetItemText(i, 1).str());
  return out;
}

class BarsTest : public testsupport::ProjectInputTest {
 protected:
  static void SetUpTestSuite() { testsupport::loadModule(); }
  static void TearDownTestSuite() { testsupport::unloadModuleIfLoaded(); }
  void SetUp() override {
    testsupport::ProjectInputTest::SetUp();
    if (HasFatalFailure()) return;
    tarvel::ui::clearMessageBoxLog();
    CKwEntJig::CUpdate::Instance()->Reset();
    windowsBefore_ = tarvel::ui::windowCount();
    sgdCom_ = testsupport::comOfType(818);
    ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(sgdCom_));
  }
  void TearDown() override {
    CManageDlgTarvel::DeleteInstance();
    CManageDlgHJD::DeleteInstance();
    EXPECT_EQ(tarvel::ui::windowCount(), windowsBefore_) << "a window outlived the test";
    EXPECT_EQ(acDocManager->resourceHandleDepth(), 0u);
    EXPECT_EQ(acDocManager->curDocument()->lockCount(), 0);
    testsupport::ProjectInputTest::TearDown();
  }

  // A segment component of the current floor named `name`, of `category`, and
  // a 1000 x 1000 segment of it at (x, 0) with the order `order`.
  AcDbObjectId segment(const wchar_t* name, const wchar_t* category, int order, double x) {
    int comId = -1;
    EXPECT_TRUE(CAccessProject_ComponentsTable().InsertGJ(818, CVxComponentManager::Instance()->GetCurFloorID(),
                                                          name, comId));
    EXPECT_EQ(CComponentsContainer::SetComAttribute(comId, L"SGDLB", category), 1);
    AcDbPolyline outline = testsupport::rect(x, 0, x + 1000, 1000);
    AcDbObjectId id;
    EXPECT_EQ(CCompLogicTarvel::Instance()->CreateSGD(comId, outline, id), RTNORM);
    SetSGDOrder(id, order);
    EXPECT_EQ(GetSGDOrder(id), order);
    return id;
  }

  size_t windowsBefore_ = 0;
  int sgdCom_ = -1;
};

}  // namespace barstest
