// List views and tree views in a dialog: rows, selection, label edits that
// can be refused, and tree nodes moved with their children between two trees.
#include "DialogTestSupport.h"

using namespace dlgtest;

namespace {

// Drives a dialog with two list views and two tree views by scripted clicks, label edits and
// double-clicks, and compares what its handlers did. Label edits are accepted or refused by the
// dialog's own handler, while tree nodes are copied to the other tree by item data and then
// deleted from the source. Results are read from the recorded events, from the list texts copied
// at OK and from the closing snapshot in the transcript. Tests of the controls' own behaviour
// derive a probe dialog that works on them in OnInitDialog and let the empty queue cancel it.
enum : UINT { IDD_LISTS = 9200, IDC_LIST = 1000, IDC_REPORT = 1006, IDC_AVAILABLE = 212, IDC_CHOSEN = 213,
              IDC_ADD = 219, IDC_REMOVE = 215 };

// LVS_EDITLABELS on the category list is what allows EditLabel to open an edit; the report list
// lacks it. Both trees have the same styles, so nodes moved between them are shown alike.
tarvel::ui::DlgTemplate listsTemplate() {
  return dialogTemplate(
      IDD_LISTS, L"类别", 415, 260,
      {
          rc::DefPushButton(L"确定", IDOK, L"IDOK", 115, 239, 50, 14),
          rc::PushButton(L"取消", IDCANCEL, L"IDCANCEL", 269, 239, 50, 14),
          rc::Control(L"", IDC_LIST, L"IDC_LIST_CATEGORIES", L"SysListView32",
                      LVS_LIST | LVS_EDITLABELS | LVS_ALIGNLEFT | WS_BORDER | WS_TABSTOP, 7, 17, 130, 195),
          rc::Control(L"", IDC_REPORT, L"IDC_LIST_ORDER", L"SysListView32",
                      LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 140, 17, 121, 165),
          rc::Control(L"", IDC_AVAILABLE, L"IDC_TREE_AVAILABLE", L"SysTreeView32",
                      TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP, 17, 44, 157, 184),
          rc::Control(L"", IDC_CHOSEN, L"IDC_TREE_CHOSEN", L"SysTreeView32",
                      TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP, 234, 42, 161, 186),
          rc::PushButton(L">>", IDC_ADD, L"IDC_BUTTON_ADD", 182, 89, 50, 14),
          rc::PushButton(L"<<", IDC_REMOVE, L"IDC_BUTTON_REMOVE", 180, 166, 50, 14),
      });
}

// A dialog in the manner of the module's: a category list whose label edits are
// checked by the dialog itself, and two trees between which nodes move.
class CListsDlg : public CDialog {
 public:
  CListsDlg() : CDialog(IDD_LISTS) {}
  CListCtrl m_list;
  CListCtrl m_report;
  CTreeCtrl m_available;
  CTreeCtrl m_chosen;
  std::vector<std::wstring> events;
  // Filled in OnOK, because the list control no longer exists once DoModal has returned.
  std::vector<std::wstring> texts;

  // Only attaches the four controls; no values pass in either direction, so closing with OK saves
  // nothing by itself.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Control(pDX, IDC_REPORT, m_report);
    DDX_Control(pDX, IDC_AVAILABLE, m_available);
    DDX_Control(pDX, IDC_CHOSEN, m_chosen);
  }
  // The base call attaches the controls, so nothing may be inserted before it. The tree ends up
  // with seven nodes, of which 墙 and 梁 stay closed; the tests on hidden nodes rely on that.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Inserting at the current count appends, which keeps the rows in the order given.
    for (const wchar_t* s : {L"土方工程", L"一次结构", L"新类别"}) m_list.InsertItem(m_list.GetItemCount(), s);
    m_report.SetExtendedStyle(0x29);
    m_report.InsertColumn(0, L"顺序", LVCFMT_LEFT, 100);
    m_report.InsertColumn(1, L"构件名称", LVCFMT_LEFT, 100);
    for (int i = 0; i < 3; ++i) {
      // Creates the row together with its first column. It must precede SetItemText and
      // SetItemData, which work on existing rows only.
      m_report.InsertItem(i, std::to_wstring(i + 1).c_str());
      m_report.SetItemText(i, 1, (L"施工段" + std::to_wstring(i + 1)).c_str());
      m_report.SetItemData(i, 100 + i);
    }
    HTREEITEM root = m_available.InsertItem(L"全部");
    // The root's data is stored unsigned but printed as -2 in the snapshots. The root does not go
    // through insertSorted, so the huge unsigned value does not affect any ordering.
    m_available.SetItemData(root, static_cast<DWORD_PTR>(-2));
    HTREEITEM group = insertSorted(m_available, root, L"土建", 100);
    HTREEITEM wall = insertSorted(m_available, group, L"墙", 101);
    insertSorted(m_available, wall, L"体积", 10101);
    insertSorted(m_available, wall, L"面积", 10102);
    HTREEITEM beam = insertSorted(m_available, group, L"梁", 102);
    insertSorted(m_available, beam, L"长度", 10201);
    // Expanding comes after the inserts, since a node without children has nothing to expand.
    m_available.Expand(root, TVE_EXPAND);
    m_available.Expand(group, TVE_EXPAND);
    return TRUE;
  }

  // Inserts before the first child whose item data is >= the new one's.
  static HTREEITEM insertSorted(CTreeCtrl& tree, HTREEITEM parent, const wchar_t* text, DWORD_PTR data) {
    // Start value for an empty parent or for data smaller than that of each child: the new node
    // then goes to the front. Putting 10101 back beside 10102 stops the loop at once and leaves
    // this value in place.
    HTREEITEM after = TVI_FIRST;
    for (HTREEITEM c = tree.GetChildItem(parent); c; c = tree.GetNextSiblingItem(c)) {
      // Relies on the children being in ascending order already, which holds as long as they are
      // inserted through this method. Equal data puts the new node before the old one.
      if (tree.GetItemData(c) >= data) break;
      after = c;
    }
    HTREEITEM n = tree.InsertItem(text, parent, after);
    tree.SetItemData(n, data);
    return n;
  }
  // Depth-first search over `from`, its subtree and its following siblings. A null start, as from
  // an empty tree, gives null at once. The first match wins, so item data has to be unique within
  // a tree.
  static HTREEITEM findData(CTreeCtrl& tree, HTREEITEM from, DWORD_PTR data) {
    for (HTREEITEM n = from; n; n = tree.GetNextSiblingItem(n)) {
      if (tree.GetItemData(n) == data) return n;
      if (HTREEITEM c = findData(tree, tree.GetChildItem(n), data)) return c;
    }
    return nullptr;
  }
  // The target node of a source node, made (with its parent chain) when missing.
  HTREEITEM ensure(CTreeCtrl& src, HTREEITEM item, CTreeCtrl& dst) {
    // Nodes of the two trees are matched by this value and not by their text.
    DWORD_PTR data = src.GetItemData(item);
    if (HTREEITEM n = findData(dst, dst.GetRootItem(), data)) return n;
    HTREEITEM parent = src.GetParentItem(item);
    // Climbs until an ancestor exists in the target or the root is reached, then creates the
    // missing nodes from the top down. For 体积 and an empty target that makes 全部, 土建, 墙 and finally
    // 体积.
    HTREEITEM dstParent = parent ? ensure(src, parent, dst) : TVI_ROOT;
    HTREEITEM n = parent ? insertSorted(dst, dstParent, src.GetItemText(item), data)
                         : dst.InsertItem(src.GetItemText(item));
    // insertSorted has already stored the data of a child; a root is inserted by its text alone
    // and gets it here. Without it the next search would not find the root and would make a second
    // one.
    if (!parent) dst.SetItemData(n, data);
    // Copies the state bit directly instead of calling Expand, because the new node has no
    // children yet.
    dst.SetItemState(n, src.GetItemState(item, TVIS_EXPANDED), TVIS_EXPANDED);
    return n;
  }
  // Merges the subtree below `item` into `target`. A child already there, recognised by its item
  // data, is reused and keeps its own expansion state, so moving a parent after one of its
  // children makes no duplicate. The source is only read; move deletes it afterwards.
  void copyChildren(CTreeCtrl& src, HTREEITEM item, CTreeCtrl& dst, HTREEITEM target) {
    for (HTREEITEM c = src.GetChildItem(item); c; c = src.GetNextSiblingItem(c)) {
      HTREEITEM t = nullptr;
      for (HTREEITEM x = dst.GetChildItem(target); x && !t; x = dst.GetNextSiblingItem(x))
        if (dst.GetItemData(x) == src.GetItemData(c)) t = x;
      if (!t) {
        t = insertSorted(dst, target, src.GetItemText(c), src.GetItemData(c));
        dst.SetItemState(t, src.GetItemState(c, TVIS_EXPANDED), TVIS_EXPANDED);
      }
      copyChildren(src, c, dst, t);
    }
  }
  // Works on the selected node, whichever handler calls it, and does nothing without a selection.
  // Copying has to be complete before the delete, which takes the whole source subtree with it.
  void move(CTreeCtrl& src, CTreeCtrl& dst) {
    HTREEITEM item = src.GetSelectedItem();
    if (!item) return;
    HTREEITEM target = ensure(src, item, dst);
    copyChildren(src, item, dst, target);
    // Read before the delete, after which `item` is no longer a valid handle.
    HTREEITEM parent = src.GetParentItem(item);
    src.DeleteItem(item);
    // Removes ancestors that have become empty, from the bottom up, and stops at the first one
    // that still has a child. With 梁 as the last node under 土建, deleting it removes 土建 and then
    // 全部. The next parent is fetched before each delete for the same reason as above.
    while (parent && !src.ItemHasChildren(parent)) {
      HTREEITEM up = src.GetParentItem(parent);
      src.DeleteItem(parent);
      parent = up;
    }
  }

 protected:
  afx_msg void OnNMDblclkList(NMHDR*, LRESULT* pResult) {
    // Null when no row is selected; the double-click then starts no edit and records nothing.
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    if (pos) {
      int row = m_list.GetNextSelectedItem(pos);
      // The list must have the focus before EditLabel, which requires it.
      m_list.SetFocus();
      m_list.EditLabel(row);
      events.push_back(L"edit " + std::to_wstring(row));
    }
    *pResult = 0;
  }
  afx_msg void OnLvnEndlabeleditList(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;  // the dialog sets the text itself
    // A cancelled edit arrives with a null text, an emptied label with an empty string. Both leave
    // the row as it was and show no box; the null test must come first because the second one
    // dereferences the pointer.
    if (!info->item.pszText || !*info->item.pszText) return;
    CString text = info->item.pszText;
    // The edited row is compared too and still holds its old text, so confirming an unchanged
    // label is refused as a duplicate.
    for (int i = 0; i < m_list.GetItemCount(); ++i)
      if (m_list.GetItemText(i, 0) == text) {
        AfxMessageBox(L"名称已存在,请重新输入!", MB_ICONINFORMATION);
        return;
      }
    // The zero result keeps the control from storing the text, so an accepted label reaches the
    // row only through this call.
    m_list.SetItemText(info->item.iItem, 0, text);
  }
  afx_msg void OnLvnItemchangedReport(NMHDR* pNMHDR, LRESULT*) {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // The notification comes for each state change, deselection included. Only the step from not
    // selected to selected counts, so going from row 1 to row 2 adds one event.
    if ((nm->uNewState & LVIS_SELECTED) && !(nm->uOldState & LVIS_SELECTED))
      events.push_back(L"selected " + std::to_wstring(nm->iItem));
  }
  afx_msg void OnNMDblclkReport(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* nm = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    events.push_back(L"dblclick " + std::to_wstring(nm->iItem) + L" data " +
                     std::to_wstring(m_report.GetItemData(nm->iItem)));
    *pResult = 0;
  }
  afx_msg void OnNMClickAvailable(NMHDR*, LRESULT* pResult) {
    // As the module's dialogs do: the selection has not moved yet, so hit-test the cursor.
    CPoint pt;
    // The cursor position is in screen coordinates and HitTest wants the tree's own, hence the
    // conversion before the test.
    GetCursorPos(&pt);
    m_available.ScreenToClient(&pt);
    UINT flags = 0;
    HTREEITEM hit = m_available.HitTest(pt, &flags);
    HTREEITEM caret = m_available.GetSelectedItem();
    // Records the node under the cursor and the caret side by side. On the first click on 梁 the
    // hit is 梁 while the caret is still empty.
    events.push_back(L"click hit=" + std::wstring(hit ? m_available.GetItemText(hit).str() : L"-") +
                     L" caret=" + (caret ? m_available.GetItemText(caret).str() : L"-") +
                     ((flags & TVHT_ONITEMLABEL) ? L" label" : L""));
    // Enabled if there is a node under the cursor or a caret already; OnAdd itself moves the caret
    // node.
    GetDlgItem(IDC_ADD)->EnableWindow(hit || caret);
    *pResult = 0;
  }
  // Comes after NM_CLICK for the same click, so its event follows the "click" one.
  afx_msg void OnSelchangedAvailable(NMHDR* pNMHDR, LRESULT*) {
    auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    events.push_back(L"selchanged " + m_available.GetItemText(nm->itemNew.hItem).str());
  }
  afx_msg void OnAdd() {
    move(m_available, m_chosen);
    // Stays disabled until the next click in the available tree enables it again.
    GetDlgItem(IDC_ADD)->EnableWindow(FALSE);
  }
  afx_msg void OnRemove() { move(m_chosen, m_available); }
  // By now the double-click has made its node the selected one, which is what move takes.
  afx_msg void OnNMDblclkAvailable(NMHDR*, LRESULT* pResult) {
    move(m_available, m_chosen);
    *pResult = 0;
  }
  // Overrides the virtual method and so needs no map entry. The texts are copied before the base
  // call ends the dialog.
  afx_msg void OnOK() override {
    for (int i = 0; i < m_list.GetItemCount(); ++i) texts.push_back(m_list.GetItemText(i, 0).str());
    CDialog::OnOK();
  }
  DECLARE_MESSAGE_MAP()
};

// Notifications are routed by code and control id together, so NM_DBLCLK can have a separate
// handler for each of three controls.
BEGIN_MESSAGE_MAP(CListsDlg, CDialog)
  ON_NOTIFY(NM_DBLCLK, IDC_LIST, &CListsDlg::OnNMDblclkList)
  ON_NOTIFY(LVN_ENDLABELEDITW, IDC_LIST, &CListsDlg::OnLvnEndlabeleditList)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_REPORT, &CListsDlg::OnLvnItemchangedReport)
  ON_NOTIFY(NM_DBLCLK, IDC_REPORT, &CListsDlg::OnNMDblclkReport)
  ON_NOTIFY(NM_CLICK, IDC_AVAILABLE, &CListsDlg::OnNMClickAvailable)
  ON_NOTIFY(TVN_SELCHANGED, IDC_AVAILABLE, &CListsDlg::OnSelchangedAvailable)
  ON_NOTIFY(NM_DBLCLK, IDC_AVAILABLE, &CListsDlg::OnNMDblclkAvailable)
  ON_BN_CLICKED(IDC_ADD, &CListsDlg::OnAdd)
  ON_BN_CLICKED(IDC_REMOVE, &CListsDlg::OnRemove)
END_MESSAGE_MAP()

class ListsAndTrees : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    addTemplates({listsTemplate()});
  }
  // Returns the part of the snapshot that belongs to one control, or an empty string if the
  // control is not listed.
  static std::wstring treeText(const std::wstring& closed, const wchar_t* tree) {
    // The state lines of one control in the closing snapshot.
    size_t at = closed.find(tree);
    if (at == std::wstring::npos) return L"";
    // The next control starts on a line with two blanks and a bracket. Node lines are indented
    // further and so do not end the part; for the last control it runs to the end of the text.
    size_t end = closed.find(L"\n  [", at + 1);
    return closed.substr(at, end == std::wstring::npos ? std::wstring::npos : end - at);
  }
};

// A script with the three list texts expected at OK and the number of message boxes it must cause.
// The name becomes part of the test's name.
struct LabelCase {
  const char* name;
  const wchar_t* script;
  std::vector<std::wstring> texts;
  int boxes;
};

class LabelEdits : public ListsAndTrees, public ::testing::WithParamInterface<LabelCase> {};

// Each script ends with OK, since only OnOK fills `texts`; a cancelled dialog would leave the list
// empty.
TEST_P(LabelEdits, TheDialogDecidesWhatALabelBecomes) {
  const LabelCase& c = GetParam();
  script(c.script);
  CListsDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.texts, c.texts);
  EXPECT_EQ(static_cast<int>(tarvel::ui::messageBoxLog().size()), c.boxes);
}

// `@endlabel` without a text cancels the edit, while a quoted empty text confirms an empty label;
// the row stays unchanged in both. It can also begin the edit itself when none is open, finding
// the row by its text. If another row is being edited, the line is dropped without a box and the
// rows stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelEdits,
    ::testing::Values(
        LabelCase{"renamed", L"@dblclick 1000 2\n@endlabel 1000 2 装饰工程\n@click IDOK\n",
                  {L"土方工程", L"一次结构", L"装饰工程"}, 0},
        LabelCase{"duplicate refused", L"@dblclick 1000 2\n@endlabel 1000 2 一次结构\n@click IDOK\n",
                  {L"土方工程", L"一次结构", L"新类别"}, 1},
        LabelCase{"unchanged text counts as a duplicate", L"@dblclick 1000 1\n@endlabel 1000 1 一次结构\n@click IDOK\n",
                  {L"土方工程", L"一次结构", L"新类别"}, 1},
        LabelCase{"cancelled edit", L"@dblclick 1000 2\n@endlabel 1000 2\n@click IDOK\n",
                  {L"土方工程", L"一次结构", L"新类别"}, 0},
        LabelCase{"empty text", L"@dblclick 1000 2\n@endlabel 1000 2 \"\"\n@click IDOK\n",
                  {L"土方工程", L"一次结构", L"新类别"}, 0},
        LabelCase{"a slow second click starts the edit", L"@endlabel 1000 新类别 施工\n@click IDOK\n",
                  {L"土方工程", L"一次结构", L"施工"}, 0},
        LabelCase{"edit of another row is refused", L"@dblclick 1000 2\n@endlabel 1000 0 X\n@click IDOK\n",
                  {L"土方工程", L"一次结构", L"新类别"}, 0}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "duplicate
      // refused" becomes "duplicate_refused". The cast is needed because isalnum is undefined for
      // negative char values.
      std::string n = info.param.name;
      for (auto& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Both `#1` and the bare 2 are row indexes. The row whose text is "2" has index 1 and data 101, so
// the expected "dblclick 2 data 102" shows that the index was taken.
TEST_F(ListsAndTrees, ReportRowsSelectionAndDoubleClick) {
  script(L"@click 1006 #1\n@dblclick 1006 2\n@click IDOK\n");
  CListsDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.events, (std::vector<std::wstring>{L"selected 1", L"selected 2", L"dblclick 2 data 102"}));
  auto closed = dialogEntries().back();
  EXPECT_NE(closed.find(L"[1006 IDC_LIST_ORDER] list [顺序 | 构件名称] 3 rows"), std::wstring::npos);
  // The trailing `*` marks the selected row. The check on row 0 includes the line break directly
  // after its text, which rules out a mark there.
  EXPECT_NE(closed.find(L"2: 3 | 施工段3 *"), std::wstring::npos);
  EXPECT_NE(closed.find(L"0: 1 | 施工段1\n"), std::wstring::npos);
}

// The second click names no node and lands beside them: the hit is empty, the caret remains on 梁
// and no selection change follows.
TEST_F(ListsAndTrees, ATreeClickNotifiesBeforeTheCaretMovesAndHitsTheLabel) {
  script(L"@click 212 全部/土建/梁\n@click 212\n@click IDOK\n");
  CListsDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.events, (std::vector<std::wstring>{L"click hit=梁 caret=- label", L"selchanged 梁",
                                                   L"click hit=- caret=梁"}));
}

TEST_F(ListsAndTrees, ANodeMovesWithItsChildrenAndEmptiedParentsGo) {
  // Moving the type 墙 takes its two items; moving 梁 empties 土建 and then 全部.
  script(L"@caret 212 全部/土建/墙\n@click IDC_BUTTON_ADD\n@dblclick 212 梁\n@click IDOK\n");
  CListsDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  auto closed = dialogEntries().back();
  // Moving 梁 took the last node under 土建, so the emptied ancestors were deleted too and nothing is
  // left.
  EXPECT_EQ(treeText(closed, L"[212 IDC_TREE_AVAILABLE]"), L"[212 IDC_TREE_AVAILABLE] tree 0 nodes");
  // All seven nodes, with 土建 and 全部 present once although two moves needed them. The signs show
  // that the expansion state came along: `-` is open, `+` closed.
  EXPECT_EQ(treeText(closed, L"[213 IDC_TREE_CHOSEN]"),
            L"[213 IDC_TREE_CHOSEN] tree 7 nodes"
            L"\n      - 全部 (-2)"
            L"\n        - 土建 (100)"
            L"\n          + 墙 (101)"
            L"\n              体积 (10101)"
            L"\n              面积 (10102)"
            L"\n          + 梁 (102)"
            L"\n              长度 (10201)");
}

TEST_F(ListsAndTrees, AnItemMovedBackTakesItsPlaceByItemData) {
  // The first move builds a chain of four nodes in the chosen tree. Moving 体积 back finds 墙 still
  // in the available tree by its data 101, so only 体积 is inserted there, while the whole chain in
  // the chosen tree is emptied and deleted.
  script(L"@caret 212 体积\n@click IDC_BUTTON_ADD\n@caret 213 体积\n@click 215\n@click IDOK\n");
  CListsDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  auto closed = dialogEntries().back();
  std::wstring available = treeText(closed, L"[212 IDC_TREE_AVAILABLE]");
  // 10101 must come before 10102 again; plain appending would have put 体积 after 面积.
  EXPECT_NE(available.find(L"- 墙 (101)\n              体积 (10101)\n              面积 (10102)"), std::wstring::npos)
      << tarvel::toUtf8(available);
  EXPECT_EQ(treeText(closed, L"[213 IDC_TREE_CHOSEN]"), L"[213 IDC_TREE_CHOSEN] tree 0 nodes");
}

TEST_F(ListsAndTrees, DeletingTheCaretMovesItAndDeletesTheSubtree) {
  CListsDlg dlg;
  struct Probe : CListsDlg {
    std::vector<std::wstring> seen;
    int deletions = 0;
    BOOL OnInitDialog() override {
      CListsDlg::OnInitDialog();
      HTREEITEM wall = findData(m_available, m_available.GetRootItem(), 101);
      HTREEITEM beam = findData(m_available, m_available.GetRootItem(), 102);
      // Puts the caret on 面积, inside the subtree deleted next, so that the control has to find a
      // new one.
      m_available.SelectItem(findData(m_available, m_available.GetRootItem(), 10102));
      UINT before = m_available.GetCount();
      m_available.DeleteItem(wall);
      // 墙 and its two children make three nodes fewer.
      seen.push_back(std::to_wstring(before - m_available.GetCount()));
      seen.push_back(m_available.GetItemText(m_available.GetSelectedItem()).str());
      seen.push_back(m_available.GetSelectedItem() == beam ? L"next sibling" : L"other");
      // The handle is used after its node has been deleted; the tree is expected to answer with an
      // empty text.
      seen.push_back(m_available.GetItemText(wall).IsEmpty() ? L"stale handle" : L"alive");
      return TRUE;
    }
    // Counts the delete notifications on their way and passes each message on, so the dialog's own
    // handlers still run. The count is read after DoModal, so the four nodes left when the window
    // closes must not add to it.
    BOOL OnNotify(WPARAM w, LPARAM l, LRESULT* r) override {
      if (reinterpret_cast<NMHDR*>(l)->code == TVN_DELETEITEM) ++deletions;
      return CListsDlg::OnNotify(w, l, r);
    }
  } probe;
  EXPECT_EQ(probe.DoModal(), IDCANCEL);
  EXPECT_EQ(probe.seen, (std::vector<std::wstring>{L"3", L"梁", L"next sibling", L"stale handle"}));
  EXPECT_EQ(probe.deletions, 3) << "one TVN_DELETEITEM for the node and each of its children";
}

TEST_F(ListsAndTrees, TreeNavigationHitTestsAndExpansion) {
  struct Probe : CListsDlg {
    std::vector<std::wstring> seen;
    BOOL OnInitDialog() override {
      CListsDlg::OnInitDialog();
      CTreeCtrl& t = m_available;
      HTREEITEM root = t.GetRootItem();
      HTREEITEM group = t.GetChildItem(root);
      HTREEITEM wall = t.GetChildItem(group);
      HTREEITEM beam = t.GetNextSiblingItem(wall);
      seen.push_back(t.GetItemText(t.GetPrevSiblingItem(beam)).str());
      seen.push_back(t.GetItemText(t.GetParentItem(beam)).str());
      // Counts nodes inside closed parents as well: seven, though only four are visible.
      seen.push_back(std::to_wstring(t.GetCount()));
      // 墙 is closed: its items are not among the visible ones.
      std::wstring visible;
      for (HTREEITEM v = t.GetFirstVisibleItem(); v; v = t.GetNextVisibleItem(v)) visible += t.GetItemText(v) + L" ";
      seen.push_back(visible);
      std::wstring backwards;
      // Walks up from 梁, skipping the children of the closed 墙, and so gives the visible order
      // reversed.
      for (HTREEITEM v = beam; v; v = t.GetPrevVisibleItem(v)) backwards += t.GetItemText(v) + L" ";
      seen.push_back(backwards);
      CRect r;
      // TRUE asks for the rectangle of the text alone, so its centre is certain to lie on the
      // label.
      t.GetItemRect(beam, &r, TRUE);
      UINT flags = 0;
      seen.push_back(t.HitTest(r.CenterPoint(), &flags) == beam && (flags & TVHT_ONITEMLABEL) ? L"label hit" : L"miss");
      // A point left of the label, still in the row of 梁, falls into the indentation.
      CPoint indent(r.left - 25, r.CenterPoint().y);
      t.HitTest(indent, &flags);
      seen.push_back((flags & TVHT_ONITEMINDENT) ? L"indent" : L"not indent");
      // Far below the last node, where no item can be hit.
      seen.push_back(t.HitTest(CPoint(5, 1000), &flags) == nullptr && (flags & TVHT_NOWHERE) ? L"nowhere" : L"hit");
      // Selecting a hidden item opens its parents; collapsing a parent of the caret moves it up.
      HTREEITEM volume = t.GetChildItem(wall);
      // 体积 lies under the closed 墙, so selecting it must open 墙.
      t.SelectItem(volume);
      seen.push_back((t.GetItemState(wall, TVIS_EXPANDED) & TVIS_EXPANDED) ? L"opened" : L"closed");
      // The caret is on 体积 inside the collapsed branch, so it must move up to 土建, the node being
      // closed.
      t.Expand(group, TVE_COLLAPSE);
      seen.push_back(t.GetItemText(t.GetSelectedItem()).str());
      return TRUE;
    }
  } probe;
  EXPECT_EQ(probe.DoModal(), IDCANCEL);
  EXPECT_EQ(probe.seen, (std::vector<std::wstring>{L"墙", L"土建", L"7", L"全部 土建 墙 梁 ", L"梁 墙 土建 全部 ", L"label hit", L"indent",
                                                   L"nowhere", L"opened", L"土建"}));
}

TEST_F(ListsAndTrees, TreeDirectivesThatNameNothingOrHiddenNodesAreRefused) {
  // A click or an expansion needs a node the user could see, and 体积 and 长度 lie under closed
  // parents. All three lines are dropped with a message, and the OK after them still ends the
  // dialog.
  script(L"@click 212 体积\n@caret 212 data:999\n@expand 212 长度\n@click IDOK\n");
  CListsDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(transcriptHas(L"the node \"体积\" is inside a closed node and cannot be clicked"));
  EXPECT_TRUE(transcriptHas(L"the tree has no node \"data:999\""));
  EXPECT_TRUE(transcriptHas(L"the node \"长度\" is inside a closed node"));
}

TEST_F(ListsAndTrees, ListSelectionMarkFollowsClicksAndDeletions) {
  struct Probe : CListsDlg {
    std::vector<int> marks;
    BOOL OnInitDialog() override {
      CListsDlg::OnInitDialog();
      // Row 2 becomes selected, but the mark is still -1, the value for none.
      m_list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
      marks.push_back(m_list.GetSelectionMark());  // programmatic selection keeps the mark
      m_list.SetSelectionMark(2);
      // Rows below the deleted one move up: the mark goes from 2 to 1, and the selection stays
      // with its row, so one row is still selected.
      m_list.DeleteItem(0);
      marks.push_back(m_list.GetSelectionMark());
      marks.push_back(static_cast<int>(m_list.GetSelectedCount()));
      // Row 1 is now the marked one; deleting it resets the mark to -1.
      m_list.DeleteItem(1);
      marks.push_back(m_list.GetSelectionMark());
      return TRUE;
    }
  } probe;
  EXPECT_EQ(probe.DoModal(), IDCANCEL);
  EXPECT_EQ(probe.marks, (std::vector<int>{-1, 1, 1, -1}));
}

}  // namespace
