// The product's tree grid bound to a data set in a dialog: the grid face, the
// outline, combo cells, clicks and cell edits that the dialog can refuse.
#include "DialogTestSupport.h"
#include "base/grid/TreeComboGrid.h"
#include "project/SystemData.h"

using namespace dlgtest;

namespace {

// IDC_GRID is the 217 that the scripts below write out as a number; changing it here means
// changing the script lines too.
enum : UINT { IDD_CATEGORIES = 9600, IDC_GRID = 217 };

// These are the texts an edit may take, and their order is the order in which the combo's list is
// expected to open.
const wchar_t* const kCategories[] = {L"土方工程", L"一次结构", L"二次结构", L"装饰工程", L"其它类别"};

// Returns early if the class is there, so it may be called repeatedly. It returns void because a
// fatal assertion can stand only in a function without a result.
void ensureGridClass() {
  if (tarvel::findWindowClass(tarvel::hostInstance(), GRIDCTRL_CLASSNAME)) return;
  WNDCLASSW wc{};
  // CS_DBLCLKS is what makes Windows send double-click messages to a window of this class.
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = tarvel::hostInstance();
  wc.lpszClassName = GRIDCTRL_CLASSNAME;
  ASSERT_NE(RegisterClassW(&wc), 0);
}

// A dialog in the manner of the segment-category dialog: groups, types and
// items in a tree grid; column 1 takes a category.
class CCategoryDlg : public CDialog {
 public:
  // The fields must exist before OnInitDialog fills them. The key takes two fields because neither
  // is unique alone: comtype 804 occurs in three rows and parmid 1 in three, but no pair occurs
  // twice.
  CCategoryDlg() : CDialog(IDD_CATEGORIES) {
    m_data.AddField(L"comtype", NDM_FT_INTEGER);
    m_data.AddField(L"parmid", NDM_FT_INTEGER);
    m_data.AddField(L"parmname", NDM_FT_STRING);
    m_data.AddField(L"sgdlb", NDM_FT_STRING);
    m_data.AddField(L"listdataname", NDM_FT_STRING);
    m_data.AddField(L"listdatavalue", NDM_FT_STRING);
    m_data.SetFieldPK(L"comtype");
    m_data.SetFieldPK(L"parmid");
  }
  CTreeComboGrid m_grid;
  // Declared after the grid and therefore destroyed before it. The grid holds a pointer to it
  // while bound, which is why OnDestroy unbinds.
  NDataModelDataSet m_data;
  // Counts from 0 while grid and data rows count from 1, so row r has its level at r - 1.
  std::vector<unsigned char> m_levels;
  // What the handlers saw, in order. Setup problems are entered here as well, so a test that
  // expects an empty list notices them.
  std::vector<std::wstring> events;
  CString faceName = L"SGDLB";

  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_GRID, m_grid); }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    std::wstring list;
    // A semicolon follows every name, the last one too; the opened list still shows five entries,
    // so the trailing one adds no blank.
    for (auto* c : kCategories) list += std::wstring(c) + L";";
    struct R {
      int comtype, parmid;
      const wchar_t* name;
      const wchar_t* sgdlb;
      unsigned char level;
    };
    // comtype / 100 gives the group: 800 to 808 belong to group 8, 900 and 901 to group 9. The
    // last number is the outline level, and a row's children follow it with higher levels.
    const R rows[] = {{800, 0, L"零星构件", L"", 1},       {804, 1, L"散水", L"", 2},
                      {804, 80401, L"散水面积", L"一次结构", 3}, {804, 80402, L"散水长度", L"", 3},
                      {808, 1, L"排水沟", L"", 2},         {808, 80801, L"排水沟长度", L"二次结构", 3},
                      {900, 0, L"自定义构件", L"", 1},     {901, 1, L"自定义点", L"", 2}};
    for (const R& r : rows) {
      // The new row's number is returned, counting from 1, and addresses the row in the calls
      // below.
      int i = m_data.AppendRow();
      m_data.SetAsInteger(i, L"comtype", r.comtype);
      m_data.SetAsInteger(i, L"parmid", r.parmid);
      m_data.SetAsString(i, L"parmname", r.name);
      m_data.SetAsString(i, L"sgdlb", r.sgdlb);
      m_data.SetAsString(i, L"listdataname", list.c_str());
      m_data.SetAsString(i, L"listdatavalue", list.c_str());
      m_levels.push_back(r.level);
    }
    CString face;
    // Problems are noted and not asserted, and the dialog goes on opening.
    if (!CGridFaceManager::GetGridFace(faceName, face)) events.push_back(L"no face");
    if (!m_grid.LoadGridXML(face)) events.push_back(L"face refused");
    // These steps build on each other. The face gives the columns, binding gives a row for every
    // record, the levels need those rows to be there, and the outline can be closed only once the
    // levels are known.
    m_grid.BindDataSet(&m_data);
    m_grid.SetTreeInfo(0, 1, m_levels.data(), static_cast<int>(m_levels.size()));
    // Shows levels 1 and 2 and closes the rest, so rows 3, 4 and 6 start out hidden.
    m_grid.GetTreeColumn().TreeDisplayOutline(2);
    return TRUE;
  }

 protected:
  afx_msg void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* nm = reinterpret_cast<NM_GRIDVIEW*>(pNMHDR);
    events.push_back(L"click " + std::to_wstring(nm->iRow) + L"," + std::to_wstring(nm->iColumn));
    // Clicks on the header or on the tree column are logged but open nothing. The kind of the cell
    // is tested before the cast, as a cell may be of another class.
    if (nm->iColumn == 1 && nm->iRow >= m_grid.GetFixedRowCount())
      if (CGridCellBase* cell = m_grid.GetCell(nm->iRow, nm->iColumn))
        if (cell->IsKindOf(RUNTIME_CLASS(CGridBtnCellCombo))) static_cast<CGridBtnCellCombo*>(cell)->ShowDropDown();
    *pResult = 0;
  }
  // Decides on an edit through *pResult: 1 lets it stand, 0 refuses it. A known category is stored
  // in the data set, and one set on a level 1 row is copied down its group.
  afx_msg void OnGridEndEdit(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<GV_DISPINFO*>(pNMHDR);
    *pResult = 1;
    int r = info->item.row;
    CString t = info->item.strText;
    bool known = false;
    for (auto* c : kCategories) known = known || t == c;
    events.push_back(L"endedit " + std::to_wstring(r) + L" " + t.str());
    // Row 0 is the header; it has no record, and r - 1 would index before the first level.
    if (r <= 0) return;
    // Leaves before anything is stored, so a refused text reaches neither the data set nor other
    // rows.
    if (!known) {
      *pResult = 0;
      return;
    }
    m_data.SetAsString(r, L"sgdlb", t);
    // Setting row 1 (comtype 800, group 8) also sets rows 2 to 6. Row 7 has comtype 900, group 9,
    // and is left alone. An edit on level 2 or 3 changes its own row only.
    if (m_levels[static_cast<size_t>(r - 1)] == 1) {
      int group = m_data.GetAsInteger(r, L"comtype") / 100;
      // Starts below the edited row and runs to the end of the data, picking rows by group number,
      // so hidden rows are covered as well.
      for (int k = r + 1; k <= m_data.GetRowCount(); ++k)
        if (m_data.GetAsInteger(k, L"comtype") / 100 == group) {
          // Cell and record are both written, so that the grid shows the same text that the data
          // set holds.
          m_grid.SetItemText(k, 1, t);
          m_data.SetAsString(k, L"sgdlb", t);
        }
    }
    Invalidate();
  }
  afx_msg void OnDestroy() {
    // Unbinding has to happen while the data set is still alive, before the base class finishes
    // the window.
    m_grid.BindDataSet(nullptr);
    CDialog::OnDestroy();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCategoryDlg, CDialog)
  ON_NOTIFY(NM_CLICK, IDC_GRID, &CCategoryDlg::OnGridClick)
  ON_NOTIFY(GVN_ENDLABELEDIT, IDC_GRID, &CCategoryDlg::OnGridEndEdit)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

class TreeGrid : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The class must be there before a dialog with this control is created.
    ensureGridClass();
    addTemplates({dialogTemplate(IDD_CATEGORIES, L"施工段类别", 347, 252,
                                 {rc::DefPushButton(L"确定", IDOK, L"IDOK", 83, 230, 50, 14),
                                  rc::PushButton(L"取消", IDCANCEL, L"IDCANCEL", 213, 230, 50, 14),
                                  rc::Control(L"自定义1", IDC_GRID, L"IDC_GRID_SGDLB", GRIDCTRL_CLASSNAME, WS_TABSTOP,
                                              14, 32, 322, 193)})});
  }
  // Element 0 of the result is row 1, so sgdlb(dlg)[2] is the category of row 3.
  static std::vector<std::wstring> sgdlb(const CCategoryDlg& d) {
    std::vector<std::wstring> out;
    for (int i = 1; i <= d.m_data.GetRowCount(); ++i) out.push_back(d.m_data.GetAsString(i, L"sgdlb").str());
    return out;
  }
};

TEST_F(TreeGrid, OpensWithTheFaceTheDataAndTheOutlineToTheSecondLevel) {
  CCategoryDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(dlg.events.empty());
  std::wstring opened = dialogEntries().front();
  // The eight records and the header make 9 rows. The numbers skip 3, 4 and 6, which are hidden. A
  // plus marks a closed branch, a minus an open one, and row 8 has no mark because nothing lies
  // under it.
  std::wstring expected =
      L"[217 IDC_GRID_SGDLB] grid 9 x 2, 1 fixed"
      L"\n      0: 构件类型/计算项目 | 施工段类别"
      L"\n      1: - 零星构件 | "
      L"\n      2:   + 散水 | "
      L"\n      5:   + 排水沟 | "
      L"\n      7: - 自定义构件 | "
      L"\n      8:     自定义点 | ";
  EXPECT_NE(opened.find(expected), std::wstring::npos) << tarvel::toUtf8(opened);
}

TEST_F(TreeGrid, ACellEditOfAnUnknownCategoryIsRefusedAndChangesNothing) {
  // Row 3 lies under the closed row 2, so the branch is opened before its cell is edited.
  script(L"@expand 217 2\n@cell 217 3 1 不存在\n@click IDOK\n");
  CCategoryDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.events, (std::vector<std::wstring>{L"endedit 3 不存在"}));
  EXPECT_EQ(sgdlb(dlg)[2], L"一次结构");
  EXPECT_TRUE(transcriptHas(L"The edit of cell (3, 1) was refused; it keeps \"一次结构\""));
}

TEST_F(TreeGrid, AGroupRowsCategoryGoesToEveryLaterRowOfTheGroup) {
  script(L"@cell 217 1 1 装饰工程\n@click IDOK\n");
  CCategoryDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // Rows 1 to 6 have changed, including 一次结构 in row 3 and 二次结构 in row 6, which the group's
  // category overwrites. Rows 7 and 8 stay empty.
  EXPECT_EQ(sgdlb(dlg), (std::vector<std::wstring>{L"装饰工程", L"装饰工程", L"装饰工程", L"装饰工程", L"装饰工程",
                                                   L"装饰工程", L"", L""}));
  std::wstring closed = dialogEntries().back();
  EXPECT_NE(closed.find(L"1: - 零星构件 | 装饰工程"), std::wstring::npos);
  // The line break right after the bar pins the cell as empty.
  EXPECT_NE(closed.find(L"7: - 自定义构件 | \n"), std::wstring::npos);
}

TEST_F(TreeGrid, HiddenRowsCannotBeEditedUntilTheirBranchOpens) {
  // The first edit meets a hidden row and is only reported. The same edit works after the branch
  // is opened with 1, and 0 closes it again. That is why one edit event is expected, not two.
  script(L"@cell 217 4 1 土方工程\n@expand 217 2 1\n@cell 217 4 1 土方工程\n@expand 217 2 0\n@click IDOK\n");
  CCategoryDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(transcriptHas(L"row 4 of the grid is hidden"));
  EXPECT_EQ(sgdlb(dlg)[3], L"土方工程");
  EXPECT_EQ(dlg.events, (std::vector<std::wstring>{L"endedit 4 土方工程"}));
}

TEST_F(TreeGrid, AClickOnACategoryCellOpensItsList) {
  script(L"@click 217 2 1\n@click 217 2 0\n@click IDOK\n");
  CCategoryDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // Both clicks reach the handler, but just the one in column 1 opens a list, hence the count of 1
  // below.
  EXPECT_EQ(dlg.events, (std::vector<std::wstring>{L"click 2,1", L"click 2,0"}));
  EXPECT_EQ(tarvel::transcript().count(L"The list of a combo cell opened: [土方工程 | 一次结构 | 二次结构 | 装饰工程 | 其它类别]"),
            1u);
}

struct GridRefusal {
  const wchar_t* line;
  const wchar_t* complaint;
};

// Script lines the grid turns down before the dialog hears of them, so the list of events has to
// stay empty.
class TreeGridRefusals : public TreeGrid, public ::testing::WithParamInterface<GridRefusal> {};

TEST_P(TreeGridRefusals, AreReported) {
  // The click on OK after the bad line shows that a refused command does not stop the script.
  script(std::wstring(GetParam().line) + L"\n@click IDOK\n");
  CCategoryDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(dlg.events.empty());
  EXPECT_TRUE(transcriptHas(GetParam().complaint)) << tarvel::toUtf8(tarvel::transcript().text());
}

INSTANTIATE_TEST_SUITE_P(Cases, TreeGridRefusals,
                         ::testing::Values(GridRefusal{L"@cell 217 0 1 一次结构", L"cell (0, 1) cannot be edited"},
                                           GridRefusal{L"@cell 217 2 0 散水2", L"cell (2, 0) cannot be edited"},
                                           GridRefusal{L"@cell 217 40 1 x", L"the grid has no cell (40, 1)"},
                                           GridRefusal{L"@cell 217 2 1", L"usage: @cell CTRL row col value"},
                                           GridRefusal{L"@expand 217 8", L"row 8 of the grid has nothing to open"},
                                           GridRefusal{L"@choose 217 2", L"a grid takes @click, @dblclick or @cell"}));

// This dialog has no handler for edits, so the refusal comes from the integer field. abc is no
// number and the cell keeps 5; the quotes carry the blanks around 7 into the edit, and it is
// stored as 7.
TEST_F(TreeGrid, ADataSetThatRefusesAValueKeepsTheCell) {
  ensureGridClass();
  NDataModelDataSet data;
  data.AddField(L"n", NDM_FT_INTEGER);
  data.SetAsInteger(data.AppendRow(), L"n", 5);
  struct Dlg : CDialog {
    Dlg(NDataModelDataSet* d) : CDialog(IDD_CATEGORIES), data(d) {}
    NDataModelDataSet* data;
    CTreeGridCtrlForDataSet grid;
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_GRID, grid); }
    BOOL OnInitDialog() override {
      CDialog::OnInitDialog();
      grid.LoadGridXML(L"<GridFace fixedRows=\"1\"><Column index=\"0\" field=\"n\" title=\"数量\"/></GridFace>");
      grid.BindDataSet(data);
      return TRUE;
    }
    // The script closes nothing, so the dialog ends through cancel, and the data set is unbound on
    // that way before the base closes it.
    void OnCancel() override {
      grid.BindDataSet(nullptr);
      CDialog::OnCancel();
    }
  } dlg(&data);
  script(L"@cell 217 1 0 abc\n@cell 217 1 0 \" 7 \"\n");
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(transcriptHas(L"The edit of cell (1, 0) could not be stored; it keeps \"5\""));
  EXPECT_EQ(data.GetAsInteger(1, L"n"), 7);
}

TEST(TreeGridFaces, MalformedFacesAreRefusedAndTheLayoutKept) {
  CTreeGridCtrlForDataSet grid;
  // Indexes 0 and 2 are given and 1 is left out, yet the grid has three columns: the count follows
  // the highest index, not the number of Column elements.
  ASSERT_TRUE(grid.LoadGridXML(L"<GridFace name=\"A\" fixedRows=\"1\"><Column index=\"0\" field=\"a\" title=\"甲\"/>"
                               L"<Column index=\"2\" field=\"b\" title=\"乙\" kind=\"combolist\" width=\"50\"/></GridFace>"));
  EXPECT_EQ(grid.GetColumnCount(), 3);
  EXPECT_EQ(grid.GetItemText(0, 2), L"乙");
  EXPECT_EQ(grid.GetColumnWidth(2), 50);
  EXPECT_EQ(grid.GetFieldColumn(L"b"), 2);
  // The same grid is used throughout, so the checks after each refusal show that face A, loaded
  // above, is still whole. A face has to be accepted in full before it replaces anything.
  for (const wchar_t* bad :
       {L"", L"<GridFace>", L"<GridFace><Column index=\"0\"/><Column index=\"0\"/></GridFace>",
        L"<GridFace><Column index=\"x\"/></GridFace>", L"<GridFace><Column index=\"0\" kind=\"wheel\"/></GridFace>",
        L"<Face><Column index=\"0\"/></Face>", L"<GridFace fixedRows=\"-1\"><Column index=\"0\"/></GridFace>",
        L"<GridFace><Column index=\"0\"></GridFace>"}) {
    EXPECT_FALSE(grid.LoadGridXML(bad)) << tarvel::toUtf8(bad);
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetFaceName(), L"A");
  }
}

TEST(TreeGridOutline, LevelsOpenAndCloseBranches) {
  CTreeComboGrid grid;
  grid.SetColumnCount(1);
  // Eight rows with one header leave seven for the levels; rows have to exist before SetTreeInfo
  // is called.
  grid.SetRowCount(8);
  grid.SetFixedRowCount(1);
  // Level i belongs to row i + 1. Row 1 holds rows 2 to 5, row 2 holds 3 and 4, and row 6 holds 7.
  const unsigned char levels[] = {1, 2, 3, 3, 2, 1, 2};
  ASSERT_TRUE(grid.SetTreeInfo(0, 1, levels, 7));
  auto shown = [&] {
    std::vector<int> v;
    for (int r = 1; r < grid.GetRowCount(); ++r)
      if (grid.IsRowVisible(r)) v.push_back(r);
    return v;
  };
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  grid.GetTreeColumn().TreeDisplayOutline(1);
  EXPECT_EQ(shown(), (std::vector<int>{1, 6}));
  // Opening a row shows its direct children; rows 3 and 4 wait until row 2 is opened too.
  grid.GetTreeColumn().TreeRowExpand(1);
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 5, 6})) << "row 2 stays closed";
  grid.GetTreeColumn().TreeRowExpand(2);
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Row 2 is still open at this moment, but closing row 1 hides everything below it, grandchildren
  // included.
  grid.GetTreeColumn().TreeRowCollapse(1);
  EXPECT_EQ(shown(), (std::vector<int>{1, 6}));
  EXPECT_FALSE(grid.GetTreeColumn().TreeRowExpand(3)) << "a leaf has nothing to open";
  EXPECT_FALSE(grid.SetTreeInfo(0, 1, levels, 8)) << "more levels than rows";
  // Levels begin at 1, so 0 is turned down even though the count fits.
  const unsigned char zero[] = {0};
  EXPECT_FALSE(grid.SetTreeInfo(0, 1, zero, 1));
  grid.InsertRow(L"x");
  EXPECT_FALSE(grid.GetTreeColumn().IsTreeSetUp()) << "changing the rows drops the tree";
  // With the tree dropped no row is hidden any more: nine rows less the header make 8.
  EXPECT_EQ(shown().size(), 8u);
}

TEST(TreeGridCells, CellTypesKeepTheirTextAndFixedCellsStayFixed) {
  CTreeGridCtrl grid;
  grid.SetColumnCount(2);
  grid.SetRowCount(3);
  grid.SetFixedRowCount(1);
  grid.SetItemText(1, 1, L"一次结构");
  grid.SetItemData(1, 1, 42);
  // Text and data were set while the cell had its first type, so the checks that follow show that
  // they carry over to the new one.
  ASSERT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CGridBtnCellCombo)));
  EXPECT_TRUE(grid.GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(CGridBtnCellCombo)));
  EXPECT_EQ(grid.GetItemText(1, 1), L"一次结构");
  EXPECT_EQ(grid.GetItemData(1, 1), 42);
  EXPECT_FALSE(grid.SetCellType(1, 1, RUNTIME_CLASS(CWnd))) << "not a cell class";
  EXPECT_FALSE(grid.IsCellEditable(0, 0));
  EXPECT_TRUE(grid.IsCellEditable(2, 0));
  grid.SetItemState(2, 0, GVIS_READONLY);
  EXPECT_FALSE(grid.IsCellEditable(2, 0));
  // Writing 0 would clear every state bit of a header cell; the grid keeps GVIS_FIXED regardless.
  grid.SetItemState(0, 0, 0);
  EXPECT_TRUE(grid.GetItemState(0, 0) & GVIS_FIXED) << "the fixed state is the grid's";
  EXPECT_EQ(grid.InsertRow(L"", 0), -1) << "rows go after the header rows";
  // Without a position the row goes to the end and its index is returned, which is the old row
  // count, 3.
  EXPECT_EQ(grid.InsertRow(L""), 3);
  EXPECT_EQ(grid.GetRowCount(), 4);
  CStringArray names, values;
  names.Add(L"甲");
  values.Add(L"A");
  auto* combo = static_cast<CGridBtnCellCombo*>(grid.GetCell(1, 1));
  combo->SetComboString(names);
  // Names and values are matched by position, so the two arrays must run in parallel.
  combo->SetComboValues(values);
  CString v;
  EXPECT_TRUE(combo->ValueOf(L"甲", v));
  EXPECT_EQ(v, L"A");
  // As long as the combo takes free text, a name outside the list stands for itself. With
  // CBS_DROPDOWNLIST, set below, the same name is refused.
  EXPECT_TRUE(combo->ValueOf(L"乙", v));
  EXPECT_EQ(v, L"乙");
  combo->SetComboStyle(CBS_DROPDOWNLIST);
  EXPECT_FALSE(combo->ValueOf(L"乙", v));
}

}  // namespace
