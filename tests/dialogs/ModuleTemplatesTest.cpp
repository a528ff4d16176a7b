// The module's dialog templates and string table as data, and the framework
// building dialogs from them; the lookup of templates through module handles.
#include "DialogTestSupport.h"
#include "resources/ModelTarvelResourceTable.h"

using namespace dlgtest;

namespace {

// The expected frame of one template. Position and size are in dialog units, which scale with the
// font, so the point size and face belong to the layout as much as cx and cy do.
struct TemplateCase {
  UINT id;
  const wchar_t* caption;
  int cx, cy, points;
  const wchar_t* face;
  size_t controls;
  // Checked in both directions: template 217, which also has an empty caption, must lack the
  // system menu and the others must have it.
  bool sysMenu;
};

class ModuleTemplates : public DialogTest, public ::testing::WithParamInterface<TemplateCase> {
 protected:
  // The table is built on the first call and kept in a static for later cases. It is handed out as
  // const, so one case cannot change what the next one sees.
  static const tarvel::ui::ResourceBundle& table() {
    static auto b = tarvel_resources::BuildModelTarvelResources();
    return *b;
  }
};

TEST_F(ModuleTemplates, TheTableIsSoundAndHoldsTheApplicationName) {
  EXPECT_TRUE(table().validate().empty());
  // Fatal, because the next lines index the first string.
  ASSERT_EQ(table().strings.size(), 1u);
  EXPECT_EQ(table().strings[0].first, 100u);
  EXPECT_EQ(table().strings[0].second, L"ModelTarvel");
  EXPECT_EQ(table().dialogs.size(), 12u);
}

TEST_P(ModuleTemplates, EachTemplateHasItsCaptionFrameAndControls) {
  const TemplateCase& c = GetParam();
  const tarvel::ui::DlgTemplate* t = table().dialog(c.id);
  // Fatal, since a missing id gives null and everything below reads through the pointer.
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->caption, c.caption);
  EXPECT_EQ(t->cx, c.cx);
  EXPECT_EQ(t->cy, c.cy);
  EXPECT_EQ(t->pointSize, c.points);
  EXPECT_EQ(t->faceName, c.face);
  EXPECT_EQ(t->items.size(), c.controls);
  EXPECT_EQ((t->style & WS_SYSMENU) != 0, c.sysMenu);
  EXPECT_TRUE(t->style & WS_POPUP);
  EXPECT_TRUE(t->style & WS_CAPTION);
  EXPECT_TRUE(t->style & DS_MODALFRAME);
}

INSTANTIATE_TEST_SUITE_P(
    All, ModuleTemplates,
    ::testing::Values(TemplateCase{200, L"选择布置散水方式：", 160, 92, 9, L"宋体", 5, true},
                      TemplateCase{202, L"本层建筑面积", 184, 103, 9, L"宋体", 6, true},
                      TemplateCase{203, L"井坑绘制方式", 150, 80, 9, L"宋体", 4, true},
                      TemplateCase{204, L"外扩", 186, 87, 9, L"宋体", 6, true},
                      TemplateCase{211, L"施工顺序", 204, 232, 8, L"MS Shell Dlg", 7, true},
                      TemplateCase{212, L"指定构件分段", 415, 260, 8, L"MS Shell Dlg", 9, true},
                      TemplateCase{213, L"施工段类别", 347, 252, 8, L"MS Shell Dlg", 5, true},
                      TemplateCase{216, L"建筑面积生成", 187, 75, 9, L"宋体", 5, true},
                      TemplateCase{217, L"", 167, 26, 10, L"宋体", 2, false},
                      TemplateCase{218, L"属性", 135, 49, 10, L"宋体", 2, true},
                      TemplateCase{220, L"类别", 215, 244, 9, L"MS Shell Dlg", 8, true},
                      TemplateCase{33554, L"属性", 180, 49, 8, L"MS Shell Dlg", 2, true}));

// One control as the table should hold it. The list is in the order of the resource, before any
// sorting by the combo box, and the place is in dialog units relative to the dialog.
struct ControlCase {
  UINT dialog;
  int id;
  const wchar_t* className;
  DWORD style;  // bits that must be set
  const wchar_t* text;
  std::vector<std::wstring> list;
  int x, y, cx, cy;
};

class ModuleControls : public DialogTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ModuleControls, ControlsHaveTheirClassStyleTextListAndPlace) {
  const ControlCase& c = GetParam();
  static auto b = tarvel_resources::BuildModelTarvelResources();
  const tarvel::ui::DlgTemplate* t = b->dialog(c.dialog);
  ASSERT_NE(t, nullptr);
  const tarvel::ui::DlgItemTemplate* i = t->item(c.id);
  ASSERT_NE(i, nullptr) << c.id;
  EXPECT_EQ(i->className, c.className);
  // Only the expected bits are compared, so a control may carry more. For CBS_DROPDOWN | CBS_SORT
  // the mask is 0x102, and both bits must be there. An expected style of 0, as for the grid, and
  // SS_LEFT, which is 0 too, accept whatever style the control has.
  EXPECT_EQ(i->style & c.style, c.style) << std::hex << i->style;
  EXPECT_EQ(i->text, c.text);
  // Template 33554 lists 靠左 before 靠右 here although its combo has CBS_SORT; the order changes when
  // the dialog fills the combo, not in the data.
  EXPECT_EQ(i->initialItems, c.list);
  // Packing the four numbers into vectors makes one comparison, and a failure prints the whole
  // rectangle.
  EXPECT_EQ(std::vector<int>({i->x, i->y, i->cx, i->cy}), std::vector<int>({c.x, c.y, c.cx, c.cy}));
}

INSTANTIATE_TEST_SUITE_P(
    All, ModuleControls,
    ::testing::Values(
        ControlCase{202, 1, L"Button", BS_DEFPUSHBUTTON, L"确定(&O)", {}, 30, 81, 50, 14},
        ControlCase{202, 204, L"Static", SS_LEFT, L"0", {}, 118, 22, 44, 8},
        ControlCase{202, 205, L"Static", SS_LEFT, L"0", {}, 118, 43, 43, 8},
        ControlCase{204, 207, L"Edit", ES_AUTOHSCROLL, L"", {}, 64, 20, 78, 12},
        ControlCase{204, 220, L"Button", BS_AUTOCHECKBOX, L"计算包含保温层", {}, 25, 37, 72, 10},
        ControlCase{216, 208, L"ComboBox", CBS_DROPDOWN | CBS_SORT, L"", {L"1200", L"2100"}, 84, 18, 68, 18},
        ControlCase{211, 1002, L"Button", BS_PUSHBUTTON, L"↓ 下移", {}, 138, 71, 45, 18},
        ControlCase{211, 1003, L"Button", BS_PUSHBUTTON, L"↑ 上移", {}, 138, 47, 45, 18},
        ControlCase{211, 1006, L"SysListView32", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, L"", {}, 14, 34,
                    121, 165},
        ControlCase{211, 211, L"ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL, L"", {}, 14, 17, 172, 13},
        ControlCase{212, 218, L"Static", SS_LEFT, L"已选择0个构件", {}, 19, 14, 86, 13},
        ControlCase{212, 212, L"SysTreeView32", TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, L"", {}, 17, 44, 157, 184},
        ControlCase{212, 213, L"SysTreeView32", TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, L"", {}, 234, 42, 161, 186},
        ControlCase{212, 219, L"Button", BS_PUSHBUTTON, L">>", {}, 182, 89, 50, 14},
        ControlCase{212, 215, L"Button", BS_PUSHBUTTON, L"<<", {}, 180, 166, 50, 14},
        ControlCase{213, 211, L"ComboBox", CBS_DROPDOWNLIST, L"", {}, 15, 14, 108, 30},
        ControlCase{213, 214, L"Button", BS_PUSHBUTTON, L"...", {}, 129, 14, 38, 14},
        ControlCase{213, 217, L"CGridCtrl", 0, L"自定义1", {}, 14, 32, 322, 193},
        ControlCase{217, 200, L"ComboBox", CBS_DROPDOWN, L"", {L"0", L"120", L"居中", L"靠右", L"靠左"}, 46, 7, 92, 65},
        ControlCase{218, 206, L"ComboBox", CBS_DROPDOWN | CBS_SORT, L"", {L"0", L"120", L"居中", L"靠左", L"靠右"}, 52, 15,
                    67, 61},
        ControlCase{220, 1000, L"SysListView32", LVS_LIST | LVS_EDITLABELS | LVS_ALIGNLEFT, L"", {}, 7, 17, 130, 195},
        ControlCase{220, 1006, L"Edit", ES_AUTOHSCROLL, L"", {}, 10, 214, 67, 14},
        ControlCase{33554, 200, L"ComboBox", CBS_DROPDOWN | CBS_SORT, L"", {L"0", L"120", L"居中", L"靠左", L"靠右"}, 67,
                    17, 89, 30},
        ControlCase{33554, 205, L"Static", SS_LEFT, L"静态", {}, 18, 19, 42, 8},
        ControlCase{200, 200, L"Button", BS_AUTORADIOBUTTON, L"自动生成(&1)", {}, 28, 24, 80, 10},
        ControlCase{203, 208, L"Button", BS_AUTORADIOBUTTON, L" 异 形 ", {}, 24, 52, 60, 10}));

// Every template builds into a dialog once the custom window class is there.
class ModuleDialogsOpen : public DialogTest, public ::testing::WithParamInterface<UINT> {
 protected:
  // Puts the table under the host's instance and makes sure the grid's window class exists, so
  // that template 213 can create its custom control. Both must be done before a dialog is opened.
  void SetUp() override {
    DialogTest::SetUp();
    token_ = tarvel::ui::registerResourceBundle(tarvel::hostInstance(), tarvel_resources::BuildModelTarvelResources());
    // The class is registered only if neither lookup finds it, since a second registration of the
    // same name for one instance fails. TearDown leaves the class in place, so a later case may
    // come here with it present.
    if (!tarvel::findWindowClass(nullptr, L"CGridCtrl") && !tarvel::findWindowClass(tarvel::hostInstance(), L"CGridCtrl")) {
      WNDCLASSW wc{};
      wc.lpfnWndProc = DefWindowProcW;
      wc.hInstance = tarvel::hostInstance();
      wc.lpszClassName = L"CGridCtrl";
      RegisterClassW(&wc);
    }
  }
  void TearDown() override {
    // The bundle goes before the base fixture is torn down, the reverse of the order in SetUp.
    tarvel::ui::unregisterResourceBundle(token_);
    DialogTest::TearDown();
  }
  // Returned by the registration and needed to take exactly that bundle out again.
  int token_ = 0;
};

TEST_P(ModuleDialogsOpen, AndShowTheirControls) {
  CDialog dlg(GetParam());
  // No script is given, and a dialog without one ends as cancelled.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  auto entries = dialogEntries();
  ASSERT_FALSE(entries.empty());
  // The space after the number closes it, so that an entry for a longer id starting with the same
  // digits does not match.
  EXPECT_EQ(entries.front().rfind(L"Dialog " + std::to_wstring(GetParam()) + L" ", 0), 0u);
  // A fresh copy of the table says which controls to expect, so a control added to a template is
  // checked here without a change to the test.
  auto table = tarvel_resources::BuildModelTarvelResources();
  const tarvel::ui::DlgTemplate* t = table->dialog(GetParam());
  for (const auto& i : t->items)
    EXPECT_NE(entries.front().find(L"[" + std::to_wstring(i.id)), std::wstring::npos) << i.id;
}

INSTANTIATE_TEST_SUITE_P(All, ModuleDialogsOpen,
                         ::testing::Values(200u, 202u, 203u, 204u, 211u, 212u, 213u, 216u, 217u, 218u, 220u, 33554u));

TEST_F(ModuleDialogsOpen, CombosGetTheTemplateListsSortedOrAsListed) {
  // Copies the combo's lines while the dialog is up. The control's window is gone once DoModal
  // returns, so the test reads the copy in items.
  struct Probe : CDialog {
    explicit Probe(UINT id, int combo) : CDialog(id), combo_(combo) {}
    std::vector<std::wstring> items;
    int combo_;
    BOOL OnInitDialog() override {
      // The base call comes first because it is where MFC loads a template's list into its combo
      // boxes; a count taken before it could be 0.
      CDialog::OnInitDialog();
      auto* c = static_cast<CComboBox*>(GetDlgItem(combo_));
      for (int i = 0; i < c->GetCount(); ++i) {
        CString s;
        c->GetLBText(i, s);
        items.push_back(s.str());
      }
      return TRUE;
    }
  };
  // The first two reach the same result by different ways. 33554 has CBS_SORT and lists 靠左 before
  // 靠右, so sorting must swap them. 217 has no CBS_SORT and already lists 靠右 first, so its order
  // must be left alone.
  Probe sorted(33554, 200), asListed(217, 200), height(216, 208);
  sorted.DoModal();
  asListed.DoModal();
  height.DoModal();
  // Sorted by code point: 靠右 (U+53F3) before 靠左 (U+5DE6).
  EXPECT_EQ(sorted.items, (std::vector<std::wstring>{L"0", L"120", L"居中", L"靠右", L"靠左"}));
  EXPECT_EQ(asListed.items, (std::vector<std::wstring>{L"0", L"120", L"居中", L"靠右", L"靠左"}));
  EXPECT_EQ(height.items, (std::vector<std::wstring>{L"1200", L"2100"}));
}

TEST_F(DialogTest, TemplatesRegisteredForALibraryAreFoundThroughItsHandleAndLeaveWithIt) {
  // The test keeps its own reference to the bundle, so the address compared below stays valid
  // after the bundle is unregistered.
  auto bundle = std::make_shared<tarvel::ui::ResourceBundle>();
  bundle->dialogs.push_back(dialogTemplate(9300, L"库", 50, 20, {rc::DefPushButton(L"确定", IDOK, L"IDOK", 1, 1, 20, 10)}));
  bundle->strings = {{9300, L"库文本"}};
  // The path is written with a detour, lib/../lib, while the handle is made from the plain path.
  // The lookup succeeds only if both are brought to the same form.
  int token = tarvel::ui::registerResourceBundleForPath(L"/opt/tarvel/lib/../lib/libFake.so", bundle);
  HMODULE h = tarvel::createModuleHandle(L"/opt/tarvel/lib/libFake.so");
  tarvel::ui::FoundTemplate f = tarvel::ui::findDialogTemplate(9300, h);
  // Comparing addresses shows that the lookup gives the bundle's own template and not a copy.
  EXPECT_EQ(f.dlg, &bundle->dialogs[0]);
  EXPECT_EQ(f.instance, h) << "found through the handle's library path";
  // The template was found before this bind, through the path alone. The string is read after the
  // bundle has been tied to the handle.
  EXPECT_TRUE(tarvel::ui::bindResourceBundle(token, h));
  CString s;
  EXPECT_TRUE(s.LoadString(h, 9300));
  EXPECT_EQ(s, L"库文本");
  tarvel::ui::unregisterResourceBundle(token);
  // The handle is still alive here, so the empty result comes from the unregistering. It is
  // released last for that reason.
  EXPECT_EQ(tarvel::ui::findDialogTemplate(9300, h).dlg, nullptr);
  EXPECT_FALSE(CString().LoadString(h, 9300)) << "the strings leave with the last bundle of the instance";
  tarvel::releaseModuleHandle(h);
}

TEST_F(DialogTest, TheCurrentResourceHandleWinsWhenTwoModulesHoldTheSameId) {
  auto a = std::make_shared<tarvel::ui::ResourceBundle>();
  a->dialogs.push_back(dialogTemplate(9301, L"甲", 50, 20, {}));
  auto b = std::make_shared<tarvel::ui::ResourceBundle>();
  b->dialogs.push_back(dialogTemplate(9301, L"乙", 50, 20, {}));
  HMODULE ha = tarvel::createModuleHandle(L"/tmp/a.so"), hb = tarvel::createModuleHandle(L"/tmp/b.so");
  // Module a is registered before module b. Asking with each handle current in turn rules out that
  // the answer just follows the order of registration.
  int ta = tarvel::ui::registerResourceBundle(ha, a), tb = tarvel::ui::registerResourceBundle(hb, b);
  HINSTANCE old = AfxGetResourceHandle();
  AfxSetResourceHandle(hb);
  EXPECT_EQ(tarvel::ui::findDialogTemplate(9301).dlg->caption, L"乙");
  AfxSetResourceHandle(ha);
  EXPECT_EQ(tarvel::ui::findDialogTemplate(9301).dlg->caption, L"甲");
  // The former handle is put back before ha and hb are released, so the current resource handle
  // does not refer to a released module.
  AfxSetResourceHandle(old);
  tarvel::ui::unregisterResourceBundle(ta);
  tarvel::ui::unregisterResourceBundle(tb);
  tarvel::releaseModuleHandle(ha);
  tarvel::releaseModuleHandle(hb);
}

// A bundle with one flaw and the text validate() must give for it; name just labels the case in a
// failure.
struct FaultCase {
  const char* name;
  tarvel::ui::ResourceBundle bundle;
  const wchar_t* fault;
};

TEST(ResourceBundleValidation, FaultsAreNamed) {
  std::vector<FaultCase> cases;
  {
    tarvel::ui::ResourceBundle b;
    b.dialogs = {dialogTemplate(1, L"a", 10, 10, {}), dialogTemplate(1, L"b", 10, 10, {})};
    cases.push_back({"twice", b, L"template 1 is defined twice"});
  }
  {
    tarvel::ui::ResourceBundle b;
    // Control 5 stands twice and so does -1, yet one fault is expected. Repeating -1, the usual id
    // of static texts that nobody addresses, is allowed.
    b.dialogs = {dialogTemplate(2, L"a", 10, 10,
                                {rc::LText(L"x", 5, L"", 1, 1, 5, 5), rc::LText(L"y", 5, L"", 1, 1, 5, 5),
                                 rc::LText(L"z", -1, L"", 1, 1, 5, 5), rc::LText(L"w", -1, L"", 1, 1, 5, 5)})};
    cases.push_back({"control twice", b, L"template 2, control 5 is defined twice"});
  }
  {
    tarvel::ui::ResourceBundle b;
    // A static text is given a list, which only a combo box can show.
    auto item = rc::LText(L"x", 6, L"", 1, 1, 5, 5);
    item.initialItems = {L"1"};
    b.dialogs = {dialogTemplate(3, L"a", 10, 10, {item})};
    cases.push_back({"list", b, L"template 3, control 6 has a list but is no combo box"});
  }
  for (const auto& c : cases) {
    auto faults = c.bundle.validate();
    // Exactly one fault is wanted, so a check that also complains about something harmless fails
    // here. Being fatal, it guards the index below and ends the whole loop.
    ASSERT_EQ(faults.size(), 1u) << c.name;
    EXPECT_EQ(faults[0], c.fault) << c.name;
  }
}

}  // namespace
