// The construction-order dialog shown by "KW_LX_SGD_SGSX": the list of one
// category sorted by the stored orders, moves that permute the orders, what
// OK and Cancel write, the category change, zooming to a segment, the
// refusal of ids that went invalid, and how the dialog keeps the focus.
#include "BarsTestSupport.h"
#include "arx/adui/AdUi.h"
#include "base/arxbase/KwFunCadSel.h"
#include "base/arxbase/KwFunEnt.h"
#include "entities/KwAcComponents.h"
#include "resources/resource.h"
#include "ui/DlgOrderSGD.h"

using namespace barstest;

namespace {

using Rows = std::vector<std::pair<std::wstring, std::wstring>>;

// Three segments share one category with the stored orders 3, 1 and 2, so the sorted list B, C, A
// differs from the order of creation. D sits alone in a second category to show what happens to
// segments that are not on screen. The start points lie 2000 apart, which lets the zoom tests tell
// the segments by their coordinates.
class OrderDialog : public BarsTest {
 protected:
  void SetUp() override {
    BarsTest::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // segments would be made on a broken set-up.
    if (HasFatalFailure()) return;
    a_ = segment(L"A", L"土方工程", 3, 0);
    b_ = segment(L"B", L"土方工程", 1, 2000);
    c_ = segment(L"C", L"土方工程", 2, 4000);
    d_ = segment(L"D", L"二次结构", 5, 6000);
  }
  // Null until the command has shown the dialog once; the helpers below that go through it need a
  // show first.
  CDlgOrderSGD* dlg() const { return CManageDlgTarvel::Instance()->GetOrderSGDDlg(); }
  Rows rows() const { return rowsOf(dlg(), IDC_LIST_ORDER_SGD); }
  // Reads the orders from the segments themselves, in the sequence A, B, C, D, whereas
  // orderInDialog reads the dialog's unsaved copy. Comparing the two shows when a move has really
  // been written.
  std::vector<int> stored() const { return {GetSGDOrder(a_), GetSGDOrder(b_), GetSGDOrder(c_), GetSGDOrder(d_)}; }
  int orderInDialog(const AcDbObjectId& id) const { return dlg()->GetOrders().at(id); }

  AcDbObjectId a_, b_, c_, d_;
};

// The first column is the row number and not the stored order; here the two merely coincide, as B,
// C and A hold 1, 2 and 3.
const Rows kBCA = {{L"1", L"B"}, {L"2", L"C"}, {L"3", L"A"}};

TEST_F(OrderDialog, TheCommandShowsTheFirstCategorySortedByOrderAndLeavesTheDialogOpen) {
  tarvel::CommandLoopResult r = run(L"KW_LX_SGD_SGSX\n");
  EXPECT_EQ(r.commands, 1);
  ASSERT_NE(dlg(), nullptr);
  EXPECT_TRUE(dlg()->IsWindowVisible());
  EXPECT_EQ(rows(), kBCA);
  // Four although only three rows are listed: D belongs to the other category and is collected all
  // the same.
  EXPECT_EQ(dlg()->GetSegmentIds().length(), 4) << "every segment of the drawing is collected";
  EXPECT_EQ(dlg()->GetOrders().size(), 4u);
  EXPECT_TRUE(tarvel::transcript().count(L"Dialog 211 \"施工顺序\"") > 0);
  // The first row is selected, and the columns carry their headings.
  auto* list = static_cast<CListCtrl*>(dlg()->GetDlgItem(IDC_LIST_ORDER_SGD));
  int row = -1;
  POSITION pos = list->GetFirstSelectedItemPosition();
  ASSERT_TRUE(pos);
  row = list->GetNextSelectedItem(pos);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(list->GetExtendedStyle() & 0x29u, 0x29u);
}

TEST_F(OrderDialog, MovingAUpPermutesTheOrdersAndOkWritesEverySegment) {
  // Rows count from 0, so this selects A in the third row, and 1003 moves it up. A (3) and C (2)
  // exchange their orders, which gives A 2 and C 3 while B keeps 1.
  run(L"KW_LX_SGD_SGSX\n@click 1006 2\n@click 1003\n");
  EXPECT_EQ(rows(), (Rows{{L"1", L"B"}, {L"2", L"A"}, {L"3", L"C"}})) << "the row numbers stay";
  EXPECT_EQ(orderInDialog(a_), 2);
  EXPECT_EQ(orderInDialog(c_), 3);
  EXPECT_EQ(stored(), (std::vector<int>{3, 1, 2, 5})) << "nothing is written before OK";
  run(L"@click IDOK\n");
  EXPECT_EQ(stored(), (std::vector<int>{2, 1, 3, 5}));
  EXPECT_FALSE(dlg()->IsWindowVisible());
  // The dialog can still be asked after OK, since it is hidden and not destroyed.
  EXPECT_TRUE(dlg()->GetOrders().empty()) << "OK resets the dialog";
  EXPECT_TRUE(boxTexts().empty());
}

struct MoveCase {
  const char* name;
  const wchar_t* lines;  // after the dialog was shown with B, C, A
  std::vector<std::wstring> names;
};
// GoogleTest finds this by its name and prints the case name in messages instead of the raw bytes
// of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class OrderDialogMoves : public OrderDialog, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(OrderDialogMoves, RowsAfterTheClicks) {
  run(L"KW_LX_SGD_SGSX\n" + std::wstring(GetParam().lines));
  std::vector<std::wstring> names;
  for (const auto& r : rows()) names.push_back(r.second);
  EXPECT_EQ(names, GetParam().names);
  // Whatever moved, the numbering must still begin at 1, as only the names change places.
  EXPECT_EQ(rows()[0].first, L"1");
}

// A click on 1006 without a row clears the selection. Down then acts on the first row while Up
// does nothing, so the two buttons differ. The last case makes no list click and relies on the
// first row being selected by the show: B moves down to C, B, A and, still selected, down again to
// C, A, B. The names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderDialogMoves,
    ::testing::Values(MoveCase{"DownWithoutSelectionMovesTheFirstRow", L"@click 1006\n@click 1002\n", {L"C", L"B", L"A"}},
                      MoveCase{"UpWithoutSelectionDoesNothing", L"@click 1006\n@click 1003\n", {L"B", L"C", L"A"}},
                      MoveCase{"UpOnTheFirstRowDoesNothing", L"@click 1006 0\n@click 1003\n", {L"B", L"C", L"A"}},
                      MoveCase{"DownOnTheLastRowDoesNothing", L"@click 1006 2\n@click 1002\n", {L"B", L"C", L"A"}},
                      MoveCase{"TheSelectionFollowsTheMovedRow", L"@click 1002\n@click 1002\n", {L"C", L"A", L"B"}}),
    [](const ::testing::TestParamInfo<MoveCase>& i) { return std::string(i.param.name); });

TEST_F(OrderDialog, SegmentsWithEqualOrdersKeepTheirListingOrderAndASwapWritesNothingNew) {
  AcDbObjectId e = segment(L"E", L"其它类别", 4, 8000);
  AcDbObjectId f = segment(L"F", L"其它类别", 4, 10000);
  run(L"KW_LX_SGD_SGSX\n@choose 211 其它类别\n");
  EXPECT_EQ(rows(), (Rows{{L"1", L"E"}, {L"2", L"F"}}));
  // The move exchanges 4 with 4, so the orders written by OK are the same as before and cannot
  // record the move.
  run(L"@click 1002\n@click IDOK\n");
  EXPECT_EQ(GetSGDOrder(e), 4);
  EXPECT_EQ(GetSGDOrder(f), 4);
}

TEST_F(OrderDialog, ChangingTheCategoryAndBackKeepsTheMoves) {
  // B goes down one row: B takes 2 and C takes 1. The switch to the other category rebuilds the
  // list, so the move can survive only in the orders the dialog holds, not in its rows.
  run(L"KW_LX_SGD_SGSX\n@click 1006 0\n@click 1002\n@choose 211 二次结构\n");
  EXPECT_EQ(rows(), (Rows{{L"1", L"D"}}));
  run(L"@choose 211 土方工程\n");
  EXPECT_EQ(rows(), (Rows{{L"1", L"C"}, {L"2", L"B"}, {L"3", L"A"}}));
  run(L"@click IDOK\n");
  EXPECT_EQ(stored(), (std::vector<int>{3, 2, 1, 5}));
}

TEST_F(OrderDialog, CancelWritesNothingAndTheNextShowReloads) {
  run(L"KW_LX_SGD_SGSX\n@click 1006 2\n@click 1003\n@click IDCANCEL\n");
  EXPECT_EQ(stored(), (std::vector<int>{3, 1, 2, 5}));
  EXPECT_FALSE(dlg()->IsWindowVisible());
  CDlgOrderSGD* first = dlg();
  // Made while the dialog is hidden, so it can appear in the list only if the next show collects
  // the segments again. Its order 0 puts it first, yet its row is numbered 1.
  AcDbObjectId g = segment(L"G", L"土方工程", 0, 12000);
  run(L"KW_LX_SGD_SGSX\n");
  EXPECT_EQ(dlg(), first) << "the dialog is made once";
  EXPECT_EQ(rows(), (Rows{{L"1", L"G"}, {L"2", L"B"}, {L"3", L"C"}, {L"4", L"A"}}));
  EXPECT_EQ(orderInDialog(g), 0);
}

TEST_F(OrderDialog, ASecondShowDropsMovesThatWereNotConfirmed) {
  // The second command arrives with neither OK nor Cancel in between. The stored orders were never
  // changed, so loading them again brings A back to 3.
  run(L"KW_LX_SGD_SGSX\n@click 1006 2\n@click 1003\nKW_LX_SGD_SGSX\n");
  EXPECT_EQ(rows(), kBCA);
  EXPECT_EQ(orderInDialog(a_), 3);
}

TEST_F(OrderDialog, ADoubleClickHighlightsTheSegmentAndZoomsToIt) {
  const size_t sentBefore = KwFun::cad::SentCommandLines().size();
  run(L"KW_LX_SGD_SGSX\n@dblclick 1006 0\n");
  EXPECT_TRUE(KwFun::ent::IsHighLighted(b_));
  EXPECT_EQ(dlg()->GetHighlightedId(), b_);
  ASSERT_EQ(KwFun::cad::SentCommandLines().size(), sentBefore + 1);
  // The window is the extent of B, which starts at x = 2000 and measures 1000 by 1000: corners
  // (2000, 0) and (3000, 1000). Row 2 below is A, which starts at x = 0.
  EXPECT_EQ(KwFun::cad::SentCommandLines().back(), L"zoom w 2000,0,0 3000,1000,0");
  run(L"@dblclick 1006 2\n");
  EXPECT_FALSE(KwFun::ent::IsHighLighted(b_)) << "the segment highlighted before is unhighlighted";
  EXPECT_TRUE(KwFun::ent::IsHighLighted(a_));
  EXPECT_EQ(KwFun::cad::SentCommandLines().back(), L"zoom w 0,0,0 1000,1000,0");
  EXPECT_EQ(db->numOpenObjects(), 0);
  // Takes the last highlight off again, since the dialog removes one only when another segment is
  // highlighted.
  KwFun::ent::UnHighLight(a_);
}

TEST_F(OrderDialog, ADoubleClickOnARowThatIsNoLongerASegmentDoesNothing) {
  run(L"KW_LX_SGD_SGSX\n");
  // Erased after the list was filled, so the first row still stands for B although its id no
  // longer opens as a segment.
  ASSERT_EQ(KwFun::ent::Erase(b_), 1);
  const size_t sentBefore = KwFun::cad::SentCommandLines().size();
  run(L"@dblclick 1006 0\n");
  EXPECT_EQ(KwFun::cad::SentCommandLines().size(), sentBefore);
  EXPECT_FALSE(dlg()->IsHighlighting());
}

// A segment without an outline has no extents: nothing is zoomed to or highlighted.
TEST_F(OrderDialog, ADoubleClickOnASegmentWithoutAnOutlineSendsNoZoom) {
  int comId = -1;
  // The component row comes first because SetComId binds the new segment to its id, and the
  // category is stored with the component, not with the entity.
  ASSERT_TRUE(CAccessProject_ComponentsTable().InsertGJ(818, CVxComponentManager::Instance()->GetCurFloorID(),
                                                        L"Z", comId));
  ASSERT_EQ(CComponentsContainer::SetComAttribute(comId, L"SGDLB", L"其它类别"), 1);
  auto* bare = new CKwAcSGD;
  ASSERT_EQ(bare->SetComId(comId), 1);
  AcDbObjectId id = testsupport::appendClosed(db, bare);
  // B is highlighted first on purpose: a failed double click must neither mark the new segment nor
  // lose the old mark.
  run(L"KW_LX_SGD_SGSX\n@dblclick 1006 0\n@choose 211 其它类别\n");
  ASSERT_EQ(rows(), (Rows{{L"1", L"Z"}}));
  const size_t sent = KwFun::cad::SentCommandLines().size();
  run(L"@dblclick 1006 0\n");
  EXPECT_EQ(KwFun::cad::SentCommandLines().size(), sent);
  EXPECT_FALSE(KwFun::ent::IsHighLighted(id));
  EXPECT_TRUE(KwFun::ent::IsHighLighted(b_)) << "the segment highlighted before stays so";
  EXPECT_EQ(dlg()->GetHighlightedId(), b_);
  KwFun::ent::UnHighLight(b_);
}

TEST_F(OrderDialog, OkReportsAnIdThatWentInvalidAndWritesTheOthers) {
  run(L"KW_LX_SGD_SGSX\n@click 1006 2\n@click 1003\n");
  // C has just exchanged orders with A, so it is the one with a changed order that cannot be
  // written. A still gets its 2, which shows that the loss of one partner does not hold back the
  // other.
  ASSERT_EQ(KwFun::ent::Erase(c_), 1);
  run(L"@click IDOK\n");
  EXPECT_EQ(boxTexts(), (std::vector<std::wstring>{L"无效id"}));
  EXPECT_EQ(GetSGDOrder(a_), 2);
  EXPECT_EQ(GetSGDOrder(b_), 1);
  EXPECT_EQ(GetSGDOrder(d_), 5);
}

TEST_F(OrderDialog, ASegmentWithoutACategoryIsListedUnderNone) {
  AcDbObjectId loose = segment(L"H", L"", 0, 14000);
  run(L"KW_LX_SGD_SGSX\n");
  EXPECT_EQ(rows(), kBCA);
  EXPECT_EQ(dlg()->GetOrders().count(loose), 1u) << "it is still collected, and its order written back";
}

TEST_F(OrderDialog, TheDialogTakesTheFocusAtAMouseMoveAndKeepsItWhileTheCursorIsOverIt) {
  run(L"KW_LX_SGD_SGSX\n");
  CRect r;
  dlg()->GetWindowRect(&r);
  ::SetCursorPos(r.left + 10, r.top + 10);
  // Each query answers the flag from the query before and then sets it from the cursor's position,
  // so a change shows one call late. Over the dialog the answers run false, true; once the cursor
  // has left they run true, false. A single query after moving the cursor would test the old
  // state.
  EXPECT_FALSE(tarvel::adui::queryKeepFocus()) << "the first answer is the flag as it was";
  EXPECT_TRUE(tarvel::adui::queryKeepFocus());
  ::SetCursorPos(r.right + 50, r.bottom + 50);
  EXPECT_TRUE(tarvel::adui::queryKeepFocus());
  EXPECT_FALSE(tarvel::adui::queryKeepFocus()) << "the cursor left: the drawing takes the focus back";
  // A click moves the mouse over the dialog first: it makes itself active.
  run(L"@click 1006 1\n");
  EXPECT_EQ(CWnd::GetActiveWindow(), dlg());
}

}  // namespace
