// The zone-assignment dialog: the trees it builds from the picked components,
// moving nodes between them with the chosen flags following, the category
// check at OK with its message, the result handed over and the tree state
// it records.
#include <functional>

#include "base/ui/FaceRecorder.h"
#include "entities/KwEntities.h"
#include "sgdlb/SgdlbTestSupport.h"
#include "resources/resource.h"
#include "ui/DlgGjSGDSet.h"

using namespace sgdlbtest;

namespace {

// Flattens a tree in display order, parent before children, with two spaces per level and the item
// data after the text. A type node at depth 2 becomes "    天井 810". An empty tree has no root item
// and gives an empty list.
std::vector<std::wstring> dumpTree(CTreeCtrl& tree) {
  std::vector<std::wstring> out;
  // The lambda calls itself, which needs a named std::function that it can capture by reference.
  std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM n, int depth) {
    for (; n; n = tree.GetNextSiblingItem(n)) {
      // The cast to a signed type makes the root's data print as -2 and not as a huge unsigned
      // number.
      out.push_back(std::wstring(2 * depth, L' ') + tree.GetItemText(n).str() + L" " +
                    std::to_wstring(static_cast<INT_PTR>(tree.GetItemData(n))));
      walk(tree.GetChildItem(n), depth + 1);
    }
  };
  walk(tree.GetRootItem(), 0);
  return out;
}

// The dialog, with both trees as they were when its window went.
class ZoneDlg : public CDlgGjSGDSet {
 public:
  // Both stay empty until the window is destroyed, so they are read after run has returned.
  std::vector<std::wstring> available, chosen;

 protected:
  // When a parent window gets WM_DESTROY its child windows still exist, so the trees can be read
  // here for the last time. The dump comes before the base handler, so nothing that handler does
  // can change what is captured.
  afx_msg void OnDestroy() {
    available = dumpTree(*static_cast<CTreeCtrl*>(GetDlgItem(IDC_TREE_AVAILABLE)));
    chosen = dumpTree(*static_cast<CTreeCtrl*>(GetDlgItem(IDC_TREE_CHOSEN)));
    CDlgGjSGDSet::OnDestroy();
  }
  DECLARE_MESSAGE_MAP()
};

// The map entry is what routes WM_DESTROY to the handler above, and naming the base class lets all
// other messages reach the dialog's own map.
BEGIN_MESSAGE_MAP(ZoneDlg, CDlgGjSGDSet)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

// Opens every node of the available tree that the picks below make.
const wchar_t* const kExpandAll =
    L"@expand 212 全部 1\n@expand 212 全部/零星构件 1\n@expand 212 全部/自定义构件 1\n"
    L"@expand 212 全部/零星构件/后浇带 1\n@expand 212 全部/零星构件/天井 1\n@expand 212 全部/自定义构件/面构件 1\n";

class ZoneDialog : public SgdlbTest {
 protected:
  void SetUp() override {
    SgdlbTest::SetUp();
    // Closing with OK records the tree state, so earlier records are cleared. The check that
    // Cancel records nothing relies on this.
    CFaceRecorder::ClearAll();
    // Two strips, a light well and a user area component: types 809, 810 and 903.
    picks.append(areaEnt(new CKwAcHJD(), 809, true));
    picks.append(areaEnt(new CKwAcWell(), 810, false));
    picks.append(areaEnt(new CKwAcHJD(), 809, true));
    picks.append(areaEnt(new CKwAcAreaCom(), 903, false));
    zone = areaEnt(new CKwAcSGD(), 818, false);  // SGD1, category 一次结构
  }

  // Makes an entity of the given component type and returns its id once it is in the drawing. The
  // C++ type decides which geometry it gets, a centre line or a closed outline, and the flag only
  // confirms the line case.
  template <class T>
  AcDbObjectId areaEnt(T* ent, short type, bool line) {
    EXPECT_TRUE(ent->SetComId(testsupport::comOfType(type)));
    // The test is made at compile time because the branch not taken may call a setter that T does
    // not have.
    if constexpr (std::is_base_of_v<CKwAcLineEnt, T>) {
      EXPECT_TRUE(line);
      EXPECT_TRUE(ent->SetPolyCent(testsupport::polyline({{0, 0, 0}, {1000, 0, 0}}, false)));
    } else {
      EXPECT_TRUE(ent->SetBound(testsupport::rect(0, 0, 1000, 1000)));
    }
    return testsupport::appendClosed(db, ent);
  }

  // The selection and the zone are set before the window opens, since the trees are built from
  // them as it opens.
  INT_PTR open(ZoneDlg& dlg, const std::wstring& lines) {
    dlg.SetSelection(picks);
    dlg.SetZone(zone);
    return run(dlg, lines);
  }

  // Reduces the map to the ids of the chosen items by type. A type with nothing chosen gets no
  // key, so an empty result means that no flag is set anywhere.
  static std::map<int, std::vector<int>> chosenOf(const SGDInfoMap& m) {
    std::map<int, std::vector<int>> out;
    for (const auto& [type, items] : m)
      for (INT_PTR i = 0; i < items->GetSize(); ++i)
        if (items->GetAt(i).chosen) out[type].push_back(items->GetAt(i).parmId);
    return out;
  }

  AcDbObjectIdArray picks;
  AcDbObjectId zone;
};

TEST_F(ZoneDialog, PicksGiveOneNodePerTypeUnderItsGroupWithTheTypesItems) {
  ZoneDlg dlg;
  EXPECT_EQ(open(dlg, L"*Cancel*\n"), IDCANCEL);
  EXPECT_NE(tarvel::transcript().text().find(L"\"已选择4个构件\""), std::wstring::npos);
  EXPECT_EQ(dlg.GetZoneCategory().str(), L"一次结构");
  // Four picks give three type nodes, because the two strips share type 809. Groups sit at one
  // level of indent, types at two and items at three.
  const std::vector<std::wstring> expected = {
      L"全部 -2",           L"  零星构件 800",           L"    后浇带 809", L"      后浇带体积 80901",
      L"      后浇带模板面积 80902", L"    天井 810",  L"      天井面积 81001",  L"  自定义构件 900",
      L"    面构件 903",     L"      面积 90301",
  };
  EXPECT_EQ(dlg.available, expected);
  EXPECT_TRUE(dlg.chosen.empty());
  ASSERT_EQ(dlg.GetItemsByType().size(), 3u);
  // The 2 counts the items 80901 and 80902, not the two strips. Items repeated for each pick would
  // give 4.
  EXPECT_EQ(dlg.GetItemsByType().at(809)->GetSize(), 2);
  EXPECT_TRUE(chosenOf(dlg.GetItemsByType()).empty());
}

TEST_F(ZoneDialog, TheLastSystemRuleIsAnItemLikeEveryOther) {
  picks.removeAll();
  auto* cube = new CKwAcCubeCom(AcGePoint3d(500, 500, 0));  // 体构件: its one rule, 90401, is the last one
  ASSERT_TRUE(cube->SetComId(testsupport::comOfType(904)));
  picks.append(testsupport::appendClosed(db, cube));
  ZoneDlg dlg;
  EXPECT_EQ(open(dlg, L"*Cancel*\n"), IDCANCEL);
  // Stops the test before at() below would throw for a missing type.
  ASSERT_EQ(dlg.GetItemsByType().count(904), 1u);
  const CArray<SGDInfo>& items = *dlg.GetItemsByType().at(904);
  ASSERT_EQ(items.GetSize(), 1);
  EXPECT_EQ(items[0].parmId, 90401);
  EXPECT_EQ(items[0].itemName.str(), L"体积");
  EXPECT_EQ(dlg.available.back(), L"      体积 90401");
}

TEST_F(ZoneDialog, MovingNodesCarriesTheirItemsAndEmptiedNodesDisappear) {
  ZoneDlg dlg;
  std::wstring lines = kExpandAll;
  // Nodes are addressed by their item data. Double-clicking a type node takes its items along and
  // creates the missing group and root on the other side.
  lines += L"@dblclick 212 data:809\n@dblclick 212 data:810\n@dblclick 212 data:903\n*Cancel*\n";
  EXPECT_EQ(open(dlg, lines), IDCANCEL);
  EXPECT_TRUE(dlg.available.empty()) << "the root goes when nothing is left";
  const std::vector<std::wstring> expected = {
      L"全部 -2",           L"  零星构件 800",           L"    后浇带 809", L"      后浇带体积 80901",
      L"      后浇带模板面积 80902", L"    天井 810",  L"      天井面积 81001",  L"  自定义构件 900",
      L"    面构件 903",     L"      面积 90301",
  };
  EXPECT_EQ(dlg.chosen, expected);
  const std::map<int, std::vector<int>> all = {{809, {80901, 80902}}, {810, {81001}}, {903, {90301}}};
  EXPECT_EQ(chosenOf(dlg.GetItemsByType()), all);
}

TEST_F(ZoneDialog, ItemsMovedBackTakeTheirPlaceByIdAndLoseTheirChoice) {
  ZoneDlg dlg;
  std::wstring lines = kExpandAll;
  // The strip type across, then its second and first item back one by one.
  lines += L"@dblclick 212 data:809\n@expand 213 全部 1\n@expand 213 全部/零星构件 1\n@expand 213 全部/零星构件/后浇带 1\n"
           L"@click 213 data:80902\n@click IDC_BUTTON_REMOVE\n@dblclick 213 data:80901\n*Cancel*\n";
  EXPECT_EQ(open(dlg, lines), IDCANCEL);
  EXPECT_TRUE(dlg.chosen.empty());
  ASSERT_GE(dlg.available.size(), 5u);
  EXPECT_EQ(dlg.available[2], L"    后浇带 809") << "sorted among its siblings";
  EXPECT_EQ(dlg.available[3], L"      后浇带体积 80901");
  EXPECT_EQ(dlg.available[4], L"      后浇带模板面积 80902");
  EXPECT_EQ(dlg.available[5], L"    天井 810");
  EXPECT_TRUE(chosenOf(dlg.GetItemsByType()).empty());
}

TEST_F(ZoneDialog, TheMoveButtonsWorkOnlyAfterAClickInTheirTree) {
  ZoneDlg dlg;
  std::wstring lines = kExpandAll;
  lines += L"@click IDC_BUTTON_ADD\n"              // disabled at the start: dropped
           L"@click 212 data:81001\n@click IDC_BUTTON_REMOVE\n"  // only ">>" is enabled
           L"@click IDC_BUTTON_ADD\n@click IDC_BUTTON_ADD\n"     // the second one is disabled again
           L"*Cancel*\n";
  EXPECT_EQ(open(dlg, lines), IDCANCEL);
  // Only one item was moved, yet its type, group and root come with it, so the path to it is
  // complete in the chosen tree.
  const std::vector<std::wstring> chosen = {L"全部 -2", L"  零星构件 800", L"    天井 810", L"      天井面积 81001"};
  EXPECT_EQ(dlg.chosen, chosen);
  // The three dropped clicks are the first add, the remove while the selection is in the available
  // tree, and the second add.
  EXPECT_EQ(tarvel::transcript().count(L"is disabled;"), 3u) << utf8(tarvel::transcript().text());
}

TEST_F(ZoneDialog, OkRefusesItemsOfAnotherCategoryListsThemByTypeAndMovesThemBack) {
  ZoneDlg dlg;
  std::wstring lines = kExpandAll;
  // Double-clicking the root moves everything, so the check at OK meets items that fit the zone's
  // category 一次结构 and items that do not.
  lines += L"@dblclick 212 全部\n@click IDOK\n";
  // A refusal does not keep the dialog open. It still ends with IDOK, and the items that fit stay
  // chosen.
  EXPECT_EQ(open(dlg, lines), IDOK);
  ASSERT_EQ(tarvel::ui::messageBoxLog().size(), 1u);
  const auto& box = tarvel::ui::messageBoxLog()[0];
  EXPECT_EQ(box.caption, L"指定分区");
  EXPECT_EQ(box.style, static_cast<UINT>(MB_OK));
  EXPECT_EQ(box.text, L"以下计算规则指定失败:\n\n[天井]\n天井面积\n\n[面构件]\n面积\n");
  const std::vector<std::wstring> chosen = {L"全部 -2", L"  零星构件 800", L"    后浇带 809",
                                            L"      后浇带体积 80901", L"      后浇带模板面积 80902"};
  EXPECT_EQ(dlg.chosen, chosen);
  // One root, two groups, two types and two items make 7.
  EXPECT_EQ(dlg.available.size(), 7u) << "the refused types with their groups and the root";

  SGDInfoMap result;
  dlg.GetResult(result);
  // The result has an entry for each picked type, including the two whose items were all refused.
  ASSERT_EQ(result.size(), 3u);
  const std::map<int, std::vector<int>> kept = {{809, {80901, 80902}}};
  EXPECT_EQ(chosenOf(result), kept);
  EXPECT_NE(result.at(809), dlg.GetItemsByType().at(809)) << "the caller gets its own copies";
  // The arrays in the result belong to the caller, which has to delete them.
  for (auto& [type, items] : result) delete items;

  // What was chosen is recorded: one group, one type, two items.
  CFaceRecorder saved(L"SegSGDFQ");
  // A key spells the path to a node by its position among its siblings, counted from 1, and its
  // value is the node's item data. A NUM value is one more than the number of children: 3 for the
  // two items under 809, 2 for the single group under the root.
  const std::pair<const wchar_t*, const wchar_t*> keys[] = {
      {L"TreeNode", L"-2"},         {L"TreeNode:1", L"800"},     {L"TreeNode:1:1", L"809"},
      {L"TreeNode:1:1:1", L"80901"}, {L"TreeNode:1:1:2", L"80902"}, {L"TreeNode:1:1NUM", L"3"},
      {L"TreeNode:1NUM", L"2"},      {L"TreeNodeNUM", L"2"},
  };
  for (const auto& [key, value] : keys) {
    CString got;
    EXPECT_TRUE(saved.GetValue(key, got)) << utf8(key);
    EXPECT_EQ(got.str(), value) << utf8(key);
  }
}

TEST_F(ZoneDialog, NothingChosenSucceedsEmptyAndCancelRecordsNothing) {
  {
    ZoneDlg cancelled;
    std::wstring lines = kExpandAll;
    // Everything is moved across before the cancel, so there would be something to record if
    // Cancel recorded at all.
    EXPECT_EQ(open(cancelled, lines + L"@dblclick 212 全部\n*Cancel*\n"), IDCANCEL);
  }
  CFaceRecorder saved(L"SegSGDFQ");
  CString value;
  EXPECT_FALSE(saved.GetValue(L"TreeNode", value));
  EXPECT_TRUE(tarvel::ui::messageBoxLog().empty());

  ZoneDlg dlg;
  EXPECT_EQ(open(dlg, L"@click IDOK\n"), IDOK);
  ASSERT_EQ(tarvel::ui::messageBoxLog().size(), 1u);
  EXPECT_EQ(tarvel::ui::messageBoxLog()[0].text, L"构件指定分区成功！");
  EXPECT_TRUE(saved.GetValue(L"TreeNode", value));
  // An empty chosen tree is recorded as -1, which differs from the -2 of a real root node.
  EXPECT_EQ(value.str(), L"-1");
  SGDInfoMap result;
  dlg.GetResult(result);
  EXPECT_TRUE(chosenOf(result).empty());
  for (auto& [type, items] : result) delete items;
}

TEST_F(ZoneDialog, AZoneWithoutCategoryRefusesEveryChosenItem) {
  // The category is blanked before the dialog opens. The strip items used here are accepted under
  // 一次结构 in the test of the refusal message, so the missing category alone causes their refusal.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(testsupport::comOfType(818), L"SGDLB", L""), 1);
  ZoneDlg dlg;
  std::wstring lines = kExpandAll;
  EXPECT_EQ(open(dlg, lines + L"@dblclick 212 data:809\n@click IDOK\n"), IDOK);
  EXPECT_TRUE(dlg.chosen.empty());
  ASSERT_EQ(tarvel::ui::messageBoxLog().size(), 1u);
  // Only the type that was moved across is listed, as types left in the available tree are not
  // checked.
  EXPECT_EQ(tarvel::ui::messageBoxLog()[0].text, L"以下计算规则指定失败:\n\n[后浇带]\n后浇带体积\n后浇带模板面积\n");
}

}  // namespace
