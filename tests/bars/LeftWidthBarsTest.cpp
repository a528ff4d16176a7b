// The left-width bars of post-cast strips and parapet boards and the two
// dialog managers: what each bar hands to the line jig at once and what it
// answers later, which shows hide which dialogs, and that the managers' end
// (also the module's unload) destroys the windows.
#include "BarsTestSupport.h"
#include "resources/resource.h"
#include "ui/DlgDrawHJD.h"
#include "ui/DlgLeftWidth.h"
#include "ui/DlgOrderSGD.h"

using namespace barstest;

namespace {

// The text travels through the jig's shared CUpdate instance, so this reads what a bar handed over
// without asking the bar itself.
std::wstring jigText() { return CKwEntJig::CUpdate::Instance()->GetLeftDist().str(); }

// The managers are fetched through Instance() at each use and never stored, because two of the
// tests destroy them midway and a kept reference would dangle.
class LeftWidthBars : public BarsTest {
 protected:
  CManageDlgHJD& hjd() { return *CManageDlgHJD::Instance(); }
  CManageDlgTarvel& tarvel() { return *CManageDlgTarvel::Instance(); }
  // Reads control 200 directly, past the bar's own getters. That lets a test tell the text on
  // screen from the text the bar answers. It fits either kind of bar, since both use the id 200
  // for their combo.
  static std::wstring comboText(CWnd* bar) {
    CString t;
    bar->GetDlgItem(200)->GetWindowText(t);
    return t.str();
  }
};

TEST_F(LeftWidthBars, TheStripBarStartsCentredPassesAChoiceAtOnceAndKeepsItWhileHidden) {
  EXPECT_EQ(hjd().GetDrawHJDDlg(), nullptr);
  CDlgDrawHJD* bar = hjd().ShowDrawHJDDlg();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(hjd().GetDrawHJDDlg(), bar);
  EXPECT_TRUE(bar->IsWindowVisible());
  EXPECT_EQ(bar->window()->templateId, static_cast<UINT>(IDD_DIALOG_DRAWHJD));
  EXPECT_EQ(comboText(bar), L"居中");
  EXPECT_GT(tarvel::transcript().count(L"[205 IDC_STATIC_HJD_LABEL] static \"左边宽度\""), 0u)
      << "the label replaces the template's text";
  // This has to come before the first choice below: from then on the jig holds a text, and the
  // check could no longer tell whether showing the bar had passed one.
  EXPECT_FALSE(CKwEntJig::CUpdate::Instance()->HasLeftDist()) << "showing passes nothing";

  run(L"@choose 200 120\n");
  EXPECT_EQ(jigText(), L"120");
  EXPECT_EQ(bar->GetTrimmedText(), L"120");
  hjd().HideAll();
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_EQ(hjd().ShowDrawHJDDlg(), bar) << "made once";
  EXPECT_EQ(comboText(bar), L"120");
  // The three are the bar, its combo 200 and its label 205. A second show that built a new bar
  // would raise the count beyond that.
  EXPECT_EQ(tarvel::ui::windowCount(), windowsBefore_ + 3) << "one bar and its two controls";
}

TEST_F(LeftWidthBars, TypedBlanksReachTheJigButTheStripBarAnswersTrimmed) {
  CDlgDrawHJD* bar = hjd().ShowDrawHJDDlg();
  run(L"@text 200 \" 240 \"\n");
  EXPECT_EQ(jigText(), L" 240 ");
  EXPECT_EQ(bar->GetTrimmedText(), L"240");
  // A bare notification with no new text: the jig must still hold the blanks, so passing the text
  // on does not trim it. Only GetTrimmedText does.
  run(L"@notify 200 -22\n");
  EXPECT_EQ(jigText(), L" 240 ");
}

TEST_F(LeftWidthBars, TheStripBarAnswersTheTextLastExchangedNotTheControls) {
  CDlgDrawHJD* bar = hjd().ShowDrawHJDDlg();
  bar->GetDlgItem(200)->SetWindowText(L"靠右");  // no notification, no exchange
  EXPECT_EQ(bar->GetTrimmedText(), L"居中");
}

TEST_F(LeftWidthBars, TheBoardBarAnswersItsControlUntrimmed) {
  CDlgLeftWidth* bar = tarvel().ShowLeftWidthDlg();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(tarvel().GetLeftWidthDlg(), bar);
  EXPECT_EQ(bar->GetLeftWidthText(), L"居中");
  run(L"@text 200 \" 240 \"\n");
  EXPECT_EQ(jigText(), L" 240 ");
  EXPECT_EQ(bar->GetLeftWidthText(), L" 240 ");
  run(L"@choose 200 靠右\n");
  EXPECT_EQ(jigText(), L"靠右");
  // The same silent change as in the strip bar's test, but here the new text comes back. The two
  // getters are therefore not interchangeable after a change made by code.
  bar->GetDlgItem(200)->SetWindowText(L"50");
  EXPECT_EQ(bar->GetLeftWidthText(), L"50") << "read again from the control";
}

TEST_F(LeftWidthBars, EachShowHidesTheOtherDialogOfItsManagerOnly) {
  CDlgDrawHJD* strip = hjd().ShowDrawHJDDlg();
  CDlgOrderSGD* order = tarvel().ShowOrderSGDDlg();
  ASSERT_NE(order, nullptr);
  EXPECT_TRUE(order->IsWindowVisible());
  CDlgLeftWidth* board = tarvel().ShowLeftWidthDlg();
  EXPECT_TRUE(board->IsWindowVisible());
  EXPECT_FALSE(order->IsWindowVisible());
  EXPECT_TRUE(strip->IsWindowVisible());
  // Getting the same pointer back shows that the order dialog was only hidden by the board bar's
  // show, not destroyed and rebuilt.
  EXPECT_EQ(tarvel().ShowOrderSGDDlg(), order);
  EXPECT_FALSE(board->IsWindowVisible());
  EXPECT_TRUE(order->IsWindowVisible());
  EXPECT_TRUE(strip->IsWindowVisible());
  tarvel().HideAll();
  EXPECT_FALSE(order->IsWindowVisible());
  EXPECT_TRUE(strip->IsWindowVisible());
}

TEST_F(LeftWidthBars, DeletingAManagerDestroysItsWindows) {
  // Window handles are kept instead of dialog pointers, since ::IsWindow can still be asked about
  // a handle after the dialog object is gone.
  HWND strip = hjd().ShowDrawHJDDlg()->GetSafeHwnd();
  HWND board = tarvel().ShowLeftWidthDlg()->GetSafeHwnd();
  tarvel().HideAll();
  CManageDlgTarvel::DeleteInstance();
  EXPECT_FALSE(::IsWindow(board)) << "also a hidden one";
  EXPECT_TRUE(::IsWindow(strip));
  CManageDlgHJD::DeleteInstance();
  EXPECT_FALSE(::IsWindow(strip));
  EXPECT_EQ(tarvel::ui::windowCount(), windowsBefore_);
}

TEST_F(LeftWidthBars, UnloadingTheModuleDestroysTheBarsOnScreen) {
  // Both handles are taken before the unload, because afterwards there is no manager left to ask
  // for them.
  HWND strip = hjd().ShowDrawHJDDlg()->GetSafeHwnd();
  run(L"KW_LX_SGD_SGSX\n");
  HWND order = tarvel().GetOrderSGDDlg()->GetSafeHwnd();
  ASSERT_TRUE(acrxDynamicLinkerGet()->unloadModule(modulePath().c_str()));
  EXPECT_FALSE(::IsWindow(strip));
  EXPECT_FALSE(::IsWindow(order));
  EXPECT_FALSE(CManageDlgHJD::Exists());
  EXPECT_FALSE(CManageDlgTarvel::Exists());
  // Puts the module and the current component back, so that what runs after this test finds both
  // in place again.
  ASSERT_TRUE(acrxDynamicLinkerGet()->loadModule(modulePath().c_str(), false));
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(sgdCom_));
}

// The strip bar's value rules, on a current strip component 300 wide.
TEST_F(LeftWidthBars, TheStripBarsValueRules) {
  const int strip = testsupport::comOfType(809);
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(strip));
  ASSERT_EQ(CComponentsContainer::SetComAttribute(strip, L"Width", L"300"), 1);
  EXPECT_DOUBLE_EQ(CDlgDrawHJD::GetCurComWidth(), 300.0);
  EXPECT_DOUBLE_EQ(CDlgDrawHJD::GetCurComHalfSectionWidth(), 150.0);
  CDlgDrawHJD* bar = hjd().ShowDrawHJDDlg();
  struct Case {
    const wchar_t* text;
    int ok;
    double dist;
  };
  // The half width is 150, and the accepted rows fit "half width minus typed number": 100 gives
  // 150 - 100 = 50. Centred gives 0, flush left +150 and flush right -150. The last two rows are
  // refused with 0.
  const Case cases[] = {{L"居中", 1, 0.0}, {L"靠左", 1, 150.0}, {L"靠右", 1, -150.0},
                        {L" 100 ", 1, 50.0}, {L"随意", 0, 7.0}, {L"", 0, 7.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.text));
    run(L"@text 200 \"" + std::wstring(c.text) + L"\"\n");
    // Starts at 7 so that a refused text can be seen to leave the caller's value alone.
    double d = 7.0;
    EXPECT_EQ(bar->GetLeftDist(d), c.ok);
    EXPECT_DOUBLE_EQ(d, c.dist);
  }
  // These checks run with the text that the last row of the table left in the bar, so reordering
  // the table changes what they test. Starting v at 0 shows that the -1 was written by the call.
  double v = 0;
  EXPECT_TRUE(bar->IsFollowProperty());
  EXPECT_EQ(bar->GetLeftDistValue(v), 1);
  EXPECT_DOUBLE_EQ(v, -1.0);
  ASSERT_EQ(CComponentsContainer::SetComAttribute(strip, L"Width", L""), 1);
  EXPECT_DOUBLE_EQ(CDlgDrawHJD::GetCurComWidth(), 0.0);
}

}  // namespace
