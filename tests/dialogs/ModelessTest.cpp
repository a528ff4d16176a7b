// Modeless bars beside the drawing: created once, shown and hidden by
// commands, taking their events from the same queue as the commands, between
// commands and between the answers of a command.
#include "DialogTestSupport.h"
#include "arx/adui/AdUi.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/CommandLoop.h"
#include "arx/ed/acedads.h"
#include "kernel/ui/KwDialogBase.h"

using namespace dlgtest;

namespace {

enum : UINT { IDD_BAR = 9400, IDC_WIDTH = 200, IDC_LABEL = 205 };

tarvel::ui::DlgTemplate barTemplate() {
  return dialogTemplate(IDD_BAR, L"属性", 180, 49,
                        {rc::ComboBox(IDC_WIDTH, L"IDC_COMBO_WIDTH", 67, 17, 89, 30,
                                      CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP,
                                      {L"0", L"120", L"居中", L"靠左", L"靠右"}),
                         rc::LText(L"静态", IDC_LABEL, L"IDC_LABEL", 18, 19, 42, 8)});
}

// A bar in the manner of the module's left-width bars.
class CWidthBar : public CKwDialogBase {
 public:
  CWidthBar() : CKwDialogBase(IDD_BAR) {}
  CString m_width = L"居中";
  CString m_label = L"左边宽度";
  CComboBox m_combo;
  std::vector<std::wstring> passed;  // what the bar handed on at once
  int keepFocus = 0;

  void DoDataExchange(CDataExchange* pDX) override {
    CKwDialogBase::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_WIDTH, m_width);
    DDX_Text(pDX, IDC_LABEL, m_label);
    DDX_Control(pDX, IDC_WIDTH, m_combo);
  }

 protected:
  afx_msg void OnCbnEditchange() {
    UpdateData(TRUE);
    passed.push_back(m_width.str());
  }
  afx_msg void OnCbnSelchange() {
    int i = m_combo.GetCurSel();
    if (i != -1) m_combo.GetLBText(i, m_width);
    passed.push_back(m_width.str());
  }
  afx_msg void OnComboNotify(NMHDR*, LRESULT* pResult) {
    UpdateData(TRUE);
    passed.push_back(L"notify " + m_width.str());
    *pResult = 0;
  }
  afx_msg LRESULT OnKeepFocus(WPARAM, LPARAM) { return keepFocus; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWidthBar, CKwDialogBase)
  ON_CBN_EDITCHANGE(IDC_WIDTH, &CWidthBar::OnCbnEditchange)
  ON_CBN_SELCHANGE(IDC_WIDTH, &CWidthBar::OnCbnSelchange)
  ON_NOTIFY(NM_THEMECHANGED, IDC_WIDTH, &CWidthBar::OnComboNotify)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CWidthBar::OnKeepFocus)
END_MESSAGE_MAP()

// The bar's manager: made once, then only shown and hidden.
CWidthBar* g_bar = nullptr;
std::vector<std::wstring> g_read;  // the bar's text as commands read it

CWidthBar* showBar() {
  if (!g_bar) {
    g_bar = new CWidthBar;
    g_bar->Create(IDD_BAR, nullptr);
  }
  g_bar->ShowWindow(SW_SHOW);
  return g_bar;
}

void cmdShowBar() {
  showBar();
  g_read.push_back(L"show " + g_bar->m_width.str());
}

void cmdReadBar() {
  if (!g_bar) return;
  g_bar->UpdateData(TRUE);
  g_read.push_back(L"read " + g_bar->m_width.str());
  g_bar->ShowWindow(SW_HIDE);
}

// A drawing loop that reads the bar before each new piece, as the line jigs do.
void cmdDraw() {
  showBar();
  ads_point pt;
  while (acedGetPoint(nullptr, L"\n指定点:", pt) == RTNORM) {
    CString t = g_bar->m_width;
    t.Trim();
    g_read.push_back(L"point " + t.str());
  }
  g_bar->ShowWindow(SW_HIDE);
}

class Modeless : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    addTemplates({barTemplate()});
    g_read.clear();
    acedRegCmds->addCommand(L"TARVEL_DIALOG_TESTS", L"TSHOWBAR", L"TSHOWBAR", ACRX_CMD_MODAL, &cmdShowBar);
    acedRegCmds->addCommand(L"TARVEL_DIALOG_TESTS", L"TREADBAR", L"TREADBAR", ACRX_CMD_MODAL, &cmdReadBar);
    acedRegCmds->addCommand(L"TARVEL_DIALOG_TESTS", L"TDRAW", L"TDRAW", ACRX_CMD_MODAL, &cmdDraw);
  }
  void TearDown() override {
    acedRegCmds->removeGroup(L"TARVEL_DIALOG_TESTS");
    if (g_bar) {
      if (IsWindow(g_bar->m_hWnd)) g_bar->DestroyWindow();
      delete g_bar;
      g_bar = nullptr;
    }
    DialogTest::TearDown();
  }
};

TEST_F(Modeless, ABarKeepsItsStateAcrossTwoCommands) {
  script(L"TSHOWBAR\n@choose IDC_COMBO_WIDTH 120\nTREADBAR\nTSHOWBAR\nTREADBAR\n");
  tarvel::CommandLoopResult r = tarvel::runCommandLoop();
  EXPECT_EQ(r.commands, 4);
  EXPECT_EQ(r.unhandledDirectives, 0);
  EXPECT_EQ(g_read, (std::vector<std::wstring>{L"show 居中", L"read 120", L"show 120", L"read 120"}));
  EXPECT_EQ(g_bar->passed, (std::vector<std::wstring>{L"120"}));
  // The label's template text is replaced by the exchange when the bar opens.
  EXPECT_TRUE(transcriptHas(L"[205 IDC_LABEL] static \"左边宽度\""));
}

TEST_F(Modeless, ABarTakesEventsBetweenTheAnswersOfACommand) {
  script(L"TDRAW\n0,0\n@text 200 \" 240 \"\n10,0\n@choose 200 靠左\n20,0\n*Cancel*\n");
  tarvel::runCommandLoop();
  EXPECT_EQ(g_read, (std::vector<std::wstring>{L"point 居中", L"point 240", L"point 靠左"}));
  // The edit handler passes the text with its blanks at once.
  EXPECT_EQ(g_bar->passed, (std::vector<std::wstring>{L" 240 ", L"靠左"}));
  EXPECT_FALSE(g_bar->IsWindowVisible());
}

TEST_F(Modeless, AHiddenBarTakesNothingAndTheDirectiveIsReported) {
  script(L"TSHOWBAR\nTREADBAR\n@choose 200 120\nTSHOWBAR\nTREADBAR\n");
  tarvel::runCommandLoop();
  EXPECT_EQ(g_read, (std::vector<std::wstring>{L"show 居中", L"read 居中", L"show 居中", L"read 居中"}));
  EXPECT_TRUE(transcriptHas(L"Nothing takes the directive @choose 200 120 at the command prompt"));
}

TEST_F(Modeless, ShowingHidingAndDestroyingAreRecorded) {
  script(L"TSHOWBAR\n@notify 200 -22\nTREADBAR\n");
  tarvel::runCommandLoop();
  EXPECT_EQ(g_bar->passed, (std::vector<std::wstring>{L"notify 居中"}));
  g_bar->DestroyWindow();
  auto d = dialogEntries();
  ASSERT_GE(d.size(), 4u);
  EXPECT_EQ(d[0].rfind(L"Dialog 9400 \"属性\" created (hidden)", 0), 0u);
  EXPECT_EQ(d[1].rfind(L"Dialog 9400 \"属性\" shown\n", 0), 0u);
  EXPECT_NE(d[1].find(L"combo \"居中\" [0 | 120 | 居中* | 靠右 | 靠左]"), std::wstring::npos);
  EXPECT_EQ(d[2], L"Dialog 9400 \"属性\" hidden");
  EXPECT_EQ(d[3], L"Dialog 9400 \"属性\" destroyed");
  EXPECT_FALSE(IsWindow(g_bar->m_hWnd));
}

TEST_F(Modeless, TheHostAsksVisibleBarsWhetherTheyKeepTheFocus) {
  EXPECT_FALSE(tarvel::adui::queryKeepFocus()) << "no bar on screen";
  showBar();
  EXPECT_FALSE(tarvel::adui::queryKeepFocus());
  g_bar->keepFocus = 1;
  EXPECT_TRUE(tarvel::adui::queryKeepFocus());
  script(L"@keepfocus\n");
  tarvel::runCommandLoop();
  EXPECT_TRUE(transcriptHas(L"Dialog 9400 \"属性\" keeps the focus"));
  g_bar->ShowWindow(SW_HIDE);
  EXPECT_FALSE(tarvel::adui::queryKeepFocus()) << "a hidden bar is not asked";
}

TEST_F(Modeless, AModalDialogRunsWhileABarIsOnScreenAndTheBarStillTakesItsEvents) {
  addTemplates({dialogTemplate(9401, L"模态", 100, 60,
                               {rc::DefPushButton(L"确定", IDOK, L"IDOK", 10, 40, 40, 14),
                                rc::EditText(300, L"IDC_VALUE", 10, 10, 60, 12)})});
  showBar();
  struct Modal : CDialog {
    Modal() : CDialog(9401) {}
    CString value;
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 300, value); }
  } modal;
  // 200 is not in the modal dialog: it goes to the bar; 9400:200 names the bar outright.
  script(L"@choose 200 120\n@text IDC_VALUE 甲\n@text 9400:200 90\n@click IDOK\n");
  EXPECT_EQ(modal.DoModal(), IDOK);
  EXPECT_EQ(modal.value, L"甲");
  EXPECT_EQ(g_bar->passed, (std::vector<std::wstring>{L"120", L"90"}));
}

TEST_F(Modeless, TheBarIsACKwDialogBaseOverTheHostDialogs) {
  CWidthBar bar;
  EXPECT_TRUE(bar.IsKindOf(RUNTIME_CLASS(CKwDialogBase)));
  EXPECT_TRUE(bar.IsKindOf(RUNTIME_CLASS(CAcUiDialog)));
  EXPECT_TRUE(bar.IsKindOf(RUNTIME_CLASS(CAdUiBaseDialog)));
  EXPECT_TRUE(bar.IsKindOf(RUNTIME_CLASS(CDialog)));
  int before = tarvel::adui::initAcUiCount();
  InitAcUiDLL();
  EXPECT_EQ(tarvel::adui::initAcUiCount(), before + 1);
}

TEST_F(Modeless, ATemplateInTheNamedResourceInstanceWinsOverTheCurrentOne) {
  auto other = std::make_shared<tarvel::ui::ResourceBundle>();
  other->dialogs.push_back(dialogTemplate(IDD_BAR, L"其它", 100, 40, {}));
  HMODULE h = tarvel::createModuleHandle(L"/tmp/other-resources.so");
  int token = tarvel::ui::registerResourceBundle(h, other);
  CAcUiDialog dlg(IDD_BAR, nullptr, h);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(transcriptHas(L"Dialog 9400 \"其它\" opened"));
  tarvel::ui::unregisterResourceBundle(token);
  tarvel::releaseModuleHandle(h);
}

// The focus handling of the construction-order bar: take the focus at the
// first mouse move over the bar, keep it while the cursor stays inside.
class CFocusBar : public CAcUiDialog {
 public:
  CFocusBar() : CAcUiDialog(IDD_BAR) {}
  int m_keep = 0;
  std::vector<int> answers;
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_MOUSEMOVE && !m_keep) {
      SetActiveWindow();
      m_keep = 1;
    }
    return CAcUiDialog::PreTranslateMessage(pMsg);
  }

 protected:
  afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM) {
    int was = m_keep;
    CPoint pt;
    GetCursorPos(&pt);
    ScreenToClient(&pt);
    CRect rc;
    GetClientRect(&rc);
    m_keep = rc.PtInRect(pt) ? 1 : 0;
    answers.push_back(was);
    return was;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFocusBar, CAcUiDialog)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CFocusBar::OnAcadKeepFocus)
END_MESSAGE_MAP()

TEST_F(Modeless, ABarTakesTheFocusWhenTheMouseComesAndGivesItBackWhenItLeaves) {
  CFocusBar bar;
  ASSERT_TRUE(bar.Create(IDD_BAR));
  bar.ShowWindow(SW_SHOW);
  CRect r;
  bar.GetWindowRect(&r);
  std::wstring inside = std::to_wstring(r.left + 5) + L" " + std::to_wstring(r.top + 5);
  // Acting on the combo moves the mouse over it first; the bar activates itself.
  script(L"@choose 200 120\n@keepfocus\n@cursor off\n@keepfocus\n@keepfocus\n@cursor " + inside + L"\n@keepfocus\n");
  tarvel::runCommandLoop();
  EXPECT_EQ(bar.answers, (std::vector<int>{1, 1, 0, 1}));
  EXPECT_EQ(GetActiveWindow(), bar.m_hWnd);
  bar.DestroyWindow();
}

}  // namespace
