#pragma once
// Set-up of the segment-category dialog tests: the module loaded through the
// host's dynamic linker (its instance, templates and window classes, as the
// command layer has them), an in-memory project per test, the module's
// resource handle pushed as the command pushes it, and the stored data read
// back: the category list, the rule category table and the segments'
// categories.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "arx/rx/AcRxDynamicLinker.h"
#include "common/ResourceHandleGuard.h"
#include "mfc/dialogs/afxwin.h"
#include "project/ProjectVar.h"
#include "support/DrawingTest.h"
#include "support/ModuleLoad.h"

namespace sgdlbtest {

using testsupport::modulePath;

using RuleKey = std::pair<int, int>;  // comtype, parmid
using RuleTable = std::map<RuleKey, std::wstring>;

inline RuleTable storedRules() {
  RuleTable out;
  NDataModelDataSet* d = CAccessProject_CalRule_SgdLbTable().GetDataSet();
  EXPECT_NE(d, nullptr);
  if (!d) return out;
  for (int r = 1; r <= d->GetRowCount(); ++r)
    out[{d->GetAsInteger(r, L"comtype"), d->GetAsInteger(r, L"parmid")}] = d->GetAsString(r, L"sgdlb").str();
  delete d;
  return out;
}

// Sets the category of every stored row for which `pick` holds.
template <class Pick>
void setStoredRules(Pick pick, const wchar_t* category) {
  NDataModelDataSet* d = CAccessProject_CalRule_SgdLbTable().GetDataSet();
  ASSERT_NE(d, nullptr);
  for (int r = 1; r <= d->GetRowCount(); ++r)
    if (pick(d->GetAsInteger(r, L"comtype"), d->GetAsInteger(r, L"parmid"), d->GetAsString(r, L"sgdlb").str()))
      d->SetAsString(r, L"sgdlb", category);
  ASSERT_TRUE(CAccessProject_CalRule_SgdLbTable().SaveDataSet(d));
  delete d;
}

inline std::vector<std::wstring> storedCategories() {
  CStringArray a;
  EXPECT_TRUE(CAccessProject_ProjectInfoTable().GetSGDLB(a));
  std::vector<std::wstring> out;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) out.push_back(a.GetAt(i).str());
  return out;
}

inline void setCategories(const std::vector<std::wstring>& names) {
  CStringArray a;
  for (const auto& n : names) a.Add(CString(n.c_str()));
  ASSERT_TRUE(CAccessProject_ProjectInfoTable().SetSGDLB(a));
}

inline const std::vector<std::wstring>& builtIns() {
  static const std::vector<std::wstring> b = {L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别"};
  return b;
}

// A construction segment (type 818) of the current floor with a category.
inline int addSegment(const wchar_t* name, const wchar_t* category) {
  int id = -1;
  EXPECT_TRUE(CAccessProject_ComponentsTable().InsertGJ(818, CVxComponentManager::Instance()->GetCurFloorID(), name, id));
  EXPECT_EQ(CComponentsContainer::SetComAttribute(id, L"SGDLB", category), 1);
  return id;
}

inline std::wstring segmentCategory(int comId) {
  CString v;
  EXPECT_EQ(CComponentsContainer::GetComAttribute(comId, L"SGDLB", v), 1);
  return v.str();
}

inline void script(const std::wstring& text) {
  std::vector<std::wstring> errors;
  tarvel::inputQueue().pushScript(text, L"test", &errors);
  for (auto& e : errors) ADD_FAILURE() << tarvel::toUtf8(e);
}

inline std::vector<std::wstring> boxTexts() {
  std::vector<std::wstring> out;
  for (const auto& b : tarvel::ui::messageBoxLog()) out.push_back(b.text);
  return out;
}

inline std::string utf8(const std::wstring& s) { return tarvel::toUtf8(s); }

class SgdlbTest : public testsupport::ProjectInputTest {
 protected:
  static void SetUpTestSuite() { testsupport::loadModule(); }
  static void TearDownTestSuite() { testsupport::unloadModuleIfLoaded(); }
  void SetUp() override {
    testsupport::ProjectInputTest::SetUp();
    tarvel::ui::clearMessageBoxLog();
    windowsBefore_ = tarvel::ui::windowCount();
  }
  void TearDown() override {
    EXPECT_EQ(tarvel::ui::windowCount(), windowsBefore_) << "a window outlived the test";
    testsupport::ProjectInputTest::TearDown();
  }
  // Runs a dialog as the command does: the module's resources pushed around DoModal.
  template <class Dlg>
  INT_PTR run(Dlg& dlg, const std::wstring& lines) {
    script(lines);
    CResourceHandleGuard resources;
    return dlg.DoModal();
  }
  size_t windowsBefore_ = 0;
};

}  // namespace sgdlbtest
