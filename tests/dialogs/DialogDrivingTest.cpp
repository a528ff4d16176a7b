// A small dialog built from a template and driven through the input queue:
// data exchange, the number prompt, combo choices, buttons, Enter and Esc, an
// exhausted queue, message-map dispatch and the transcript.
#include "DialogTestSupport.h"

#include <stdexcept>

using namespace dlgtest;

namespace {

// Runs one settings dialog modally on scripted input lines and checks the returned code, the
// exchanged members, the handler calls and the transcript. A test queues its lines first and then
// calls DoModal, whose loop takes them one by one; when they run out, the dialog is cancelled. The
// handlers append to the dialog's event list, so a test can compare the order of notifications
// after the window has gone. Dialogs derived inside the tests override virtual methods to read
// controls while the window still exists, to open a nested dialog or to throw.
enum : UINT {
  IDD_SETTINGS = 9100,
  IDC_LENGTH = 207,
  IDC_INSULATION = 220,
  IDC_HEIGHT = 208,
  IDC_KIND = 209,
  IDC_MODE_A = 300,
  IDC_MODE_B = 301,
  IDC_MODE_C = 302,
  IDC_APPLY = 500,
  IDC_NOTE = 204,
  IDC_LOCKED = 501,
};

// The third argument of an item is the symbolic name that scripts may use in place of the number:
// `IDC_EDIT_LENGTH` and 207 reach the same edit box. The height list is given as 2100, 1200 under
// CBS_SORT, so index 0 of the running combo is 1200. The radio group runs from the WS_GROUP of
// IDC_MODE_A up to the next WS_GROUP, on IDC_APPLY; moving either one changes what DDX_Radio
// counts.
tarvel::ui::DlgTemplate settingsTemplate() {
  return dialogTemplate(IDD_SETTINGS, L"外扩设置", 200, 140,
                        {
                            rc::DefPushButton(L"确定", IDOK, L"IDOK", 30, 115, 50, 14),
                            rc::PushButton(L"取消", IDCANCEL, L"IDCANCEL", 110, 115, 50, 14),
                            rc::EditText(IDC_LENGTH, L"IDC_EDIT_LENGTH", 64, 20, 78, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP),
                            rc::LText(L"外扩长度:", -1, L"", 22, 21, 40, 11),
                            rc::AutoCheckBox(L"计算包含保温层", IDC_INSULATION, L"IDC_CHECK_INSULATION", 25, 37, 72, 10),
                            rc::ComboBox(IDC_HEIGHT, L"IDC_COMBO_HEIGHT", 84, 52, 68, 60,
                                         CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP, {L"2100", L"1200"}),
                            rc::ComboBox(IDC_KIND, L"IDC_COMBO_KIND", 84, 70, 68, 60, CBS_DROPDOWNLIST | WS_TABSTOP,
                                         {L"居中", L"靠左", L"靠右"}),
                            rc::AutoRadioButton(L"甲", IDC_MODE_A, L"IDC_MODE_A", 10, 90, 30, 10, WS_GROUP | WS_TABSTOP),
                            rc::AutoRadioButton(L"乙", IDC_MODE_B, L"IDC_MODE_B", 45, 90, 30, 10),
                            rc::AutoRadioButton(L"丙", IDC_MODE_C, L"IDC_MODE_C", 80, 90, 30, 10),
                            rc::PushButton(L"应用", IDC_APPLY, L"IDC_APPLY", 150, 90, 40, 14, WS_GROUP | WS_TABSTOP),
                            rc::LText(L"0", IDC_NOTE, L"IDC_NOTE", 118, 22, 44, 8),
                            rc::EditText(IDC_LOCKED, L"IDC_LOCKED", 10, 100, 40, 12),
                        });
}

// The public members are both the values loaded at opening and the results of a successful OK, so
// a test sets them before DoModal and reads them after it.
class CSettingsDlg : public CDialog {
 public:
  CSettingsDlg() : CDialog(IDD_SETTINGS) {}
  double m_length = 0.0;
  int m_insulation = 0;
  CString m_height = L"2100";
  CString m_kind = L"居中";
  // Zero-based position within the radio group, not a control id: 1 stands for IDC_MODE_B (301).
  int m_mode = 1;
  CComboBox m_combo;
  std::vector<std::wstring> events;
  // When set, OnCancel records the call but does not end the dialog, so only the input loop can
  // end it.
  bool refuseCancel = false;

  // The same list serves loading and saving; pDX holds the direction. A failed DDX_Text leaves by
  // an exception, so the entries after it are skipped and their members keep their values.
  // DDX_Control stands first so that m_combo is attached before a handler uses it.
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HEIGHT, m_combo);
    DDX_Text(pDX, IDC_LENGTH, m_length);
    DDX_Check(pDX, IDC_INSULATION, m_insulation);
    DDX_CBString(pDX, IDC_HEIGHT, m_height);
    DDX_CBString(pDX, IDC_KIND, m_kind);
    DDX_Radio(pDX, IDC_MODE_A, m_mode);
  }
  // The base call does the first exchange, which fills the controls and attaches m_combo, so
  // derived dialogs that inspect controls must also call it first. The locked edit is enabled in
  // the template and becomes disabled only here.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    GetDlgItem(IDC_LOCKED)->EnableWindow(FALSE);
    events.push_back(L"init");
    return TRUE;
  }
  // The event is recorded before the refusal is looked at, so a refused cancel also shows up in
  // the list.
  void OnCancel() override {
    events.push_back(L"cancel");
    if (!refuseCancel) CDialog::OnCancel();
  }

 protected:
  // CDialog::OnOK saves the controls and ends the dialog only if that succeeds. "ok" is pushed
  // beforehand, so it counts attempts: a bad number followed by a good one gives two entries.
  afx_msg void OnBnClickedOk() {
    events.push_back(L"ok");
    CDialog::OnOK();
  }
  afx_msg void OnBnClickedApply() { events.push_back(L"apply"); }
  afx_msg void OnBnClickedInsulation() { events.push_back(L"insulation"); }
  // At this notification the list selection is already the new one while the edit part still holds
  // the old text. Both are recorded: choosing 1200 over 2100 gives "selchange 1200 edit=2100".
  afx_msg void OnCbnSelchangeHeight() {
    CString lb, edit;
    m_combo.GetLBText(m_combo.GetCurSel(), lb);
    m_combo.GetWindowText(edit);
    events.push_back(L"selchange " + lb.str() + L" edit=" + edit.str());
  }
  // Saves the whole dialog, not just the combo, so m_height holds the typed text when the event is
  // written; a length that is not a number would raise its prompt here as well.
  afx_msg void OnCbnEditchangeHeight() {
    UpdateData(TRUE);
    events.push_back(L"editchange " + m_height.str());
  }
  afx_msg void OnModeRange(UINT id) { events.push_back(L"mode " + std::to_wstring(id)); }
  // Runs while the window is being torn down, after the handler that ended the dialog. That makes
  // "destroy" the last event and the deciding one the last but one.
  afx_msg void OnDestroy() {
    events.push_back(L"destroy");
    CDialog::OnDestroy();
  }
  DECLARE_MESSAGE_MAP()
};

// OnCancel has no entry because it is virtual and is reached through the base class's map. The
// range entry relies on the three mode ids being consecutive, 300 to 302.
BEGIN_MESSAGE_MAP(CSettingsDlg, CDialog)
  ON_BN_CLICKED(IDOK, &CSettingsDlg::OnBnClickedOk)
  ON_BN_CLICKED(IDC_APPLY, &CSettingsDlg::OnBnClickedApply)
  ON_BN_CLICKED(IDC_INSULATION, &CSettingsDlg::OnBnClickedInsulation)
  ON_CBN_SELCHANGE(IDC_HEIGHT, &CSettingsDlg::OnCbnSelchangeHeight)
  ON_CBN_EDITCHANGE(IDC_HEIGHT, &CSettingsDlg::OnCbnEditchangeHeight)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_MODE_A, IDC_MODE_C, &CSettingsDlg::OnModeRange)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

class DialogDriving : public DialogTest {
 protected:
  // The base set-up comes first because it empties the queue and the transcript and notes the
  // window count that the tear-down compares. The template must be registered before a test calls
  // DoModal, which looks it up by id.
  void SetUp() override {
    DialogTest::SetUp();
    addTemplates({settingsTemplate()});
  }
};

// The first OK fails on "12abc": a prompt appears, the dialog stays open and the loop goes on with
// the next line. The second text is quoted to keep its blanks, and the number still reads as
// 350.5. Names and numbers are mixed in the script, so both ways of addressing a control are
// covered.
TEST_F(DialogDriving, ABadNumberKeepsTheDialogOpenWithThePromptThenAGoodOneEndsIt) {
  script(L"@text IDC_EDIT_LENGTH 12abc\n@click IDOK\n@text 207 \" 350.5 \"\n@click 1\n");
  CSettingsDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_length, 350.5);
  // One prompt for the bad text; the dialog stayed open for the second try.
  const auto& boxes = tarvel::ui::messageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"Enter a number.");
  EXPECT_EQ(boxes[0].answer, IDOK);
  EXPECT_EQ(dlg.events, (std::vector<std::wstring>{L"init", L"ok", L"ok", L"destroy"}));
  EXPECT_TRUE(transcriptHas(L"Dialog 9100 \"外扩设置\" closed: IDOK"));
}

// Focus and selection can be read only while the window exists, so the probe takes them in
// OnCancel, which the exhausted queue triggers right after the failed OK.
TEST_F(DialogDriving, TheFailedExchangeKeepsTheMemberAndPutsTheFocusOnTheControl) {
  struct Probe : CSettingsDlg {
    int focusId = 0;
    int selStart = -1, selEnd = -1;
    void OnCancel() override {
      // GetFocus can return null; focusId then stays 0 and the comparison with IDC_LENGTH fails
      // instead of the test crashing.
      if (CWnd* f = GetFocus()) focusId = f->GetDlgCtrlID();
      static_cast<CEdit*>(GetDlgItem(IDC_LENGTH))->GetSel(selStart, selEnd);
      CSettingsDlg::OnCancel();
    }
  } dlg;
  script(L"@text 207 abc\n@click IDOK\n");
  // Loaded into the edit box at opening and then overwritten there by "abc". Since the save fails,
  // the member must still be 7.25 afterwards.
  dlg.m_length = 7.25;
  // The queue runs dry after the failed OK: the dialog is cancelled.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_DOUBLE_EQ(dlg.m_length, 7.25);
  EXPECT_EQ(dlg.focusId, IDC_LENGTH);
  EXPECT_EQ(dlg.selStart, 0);
  EXPECT_EQ(dlg.selEnd, 3) << "the bad text is selected for retyping";
  EXPECT_TRUE(transcriptHas(L"the input ran out; the dialog is cancelled"));
}

// Items are chosen by their text, in the editable combo and in the drop-down list alike. The saved
// strings come from the controls at OK, when the edit part has caught up with the selection.
TEST_F(DialogDriving, AComboChoiceAndOkReturnTheValue) {
  script(L"@choose IDC_COMBO_HEIGHT 1200\n@choose 209 靠右\n@check IDC_CHECK_INSULATION 1\n@click 1\n");
  CSettingsDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_height, L"1200");
  EXPECT_EQ(dlg.m_kind, L"靠右");
  EXPECT_EQ(dlg.m_insulation, 1);
  // CBN_SELCHANGE sees the chosen item but the old edit text, as the system's combo does.
  EXPECT_NE(std::find(dlg.events.begin(), dlg.events.end(), L"selchange 1200 edit=2100"), dlg.events.end());
  EXPECT_NE(std::find(dlg.events.begin(), dlg.events.end(), L"insulation"), dlg.events.end());
}

// A string exchange keeps the blanks that the number exchange accepts and drops. The expected
// event therefore has two blanks after "editchange": one from the handler's literal and one from
// the value " 240 ".
TEST_F(DialogDriving, TypingIntoAnEditableComboNotifiesAndClearsTheSelection) {
  script(L"@text 208 \" 240 \"\n@click IDOK\n");
  CSettingsDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_height, L" 240 ");
  EXPECT_NE(std::find(dlg.events.begin(), dlg.events.end(), L"editchange  240 "), dlg.events.end());
}

TEST_F(DialogDriving, TheSortedComboHoldsTheTemplateListInOrderAndTheLoadSelectsByPrefix) {
  CSettingsDlg dlg;
  dlg.m_height = L"21";
  // Inspect the dialog while it runs, from a handler.
  struct Probe : CSettingsDlg {
    std::vector<std::wstring> seen;
    // Differs from -1, the combo's answer for no selection, so a handler that did not run can be
    // told from a load that matched nothing.
    int sel = -2;
    BOOL OnInitDialog() override {
      // Must come before the loop: until the base has run, m_combo is not attached and no item has
      // been selected.
      CSettingsDlg::OnInitDialog();
      for (int i = 0; i < m_combo.GetCount(); ++i) {
        CString s;
        m_combo.GetLBText(i, s);
        seen.push_back(s.str());
      }
      sel = m_combo.GetCurSel();
      return TRUE;
    }
  } probe;
  probe.m_height = L"21";
  // Nothing was queued, so the loop cancels the dialog as soon as OnInitDialog has finished; the
  // probe has taken its readings by then.
  EXPECT_EQ(probe.DoModal(), IDCANCEL);
  EXPECT_EQ(probe.seen, (std::vector<std::wstring>{L"1200", L"2100"}));
  // Sorting puts 1200 at index 0 and 2100 at index 1, and the value "21" begins only the second.
  EXPECT_EQ(probe.sel, 1) << "DDX_CBString loads by selecting the first item that begins with the value";
  EXPECT_EQ(probe.m_height, L"21") << "a cancelled dialog saves nothing";
}

TEST_F(DialogDriving, RadioButtonsOfAGroupExcludeEachOtherAndRangeHandlersSeeTheId) {
  script(L"@click IDC_MODE_C\n@click 1\n");
  CSettingsDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // The group starts at 300, so the click on 302 is saved as index 302 - 300 = 2, replacing the
  // initial 1.
  EXPECT_EQ(dlg.m_mode, 2);
  EXPECT_NE(std::find(dlg.events.begin(), dlg.events.end(), L"mode 302"), dlg.events.end());
}

// One queued line, the code DoModal must return for it and the event expected just before
// "destroy".
struct KeyCase {
  const wchar_t* line;
  INT_PTR result;
  const wchar_t* lastEvent;
};

class DialogKeys : public DialogDriving, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeys, EnterEscAndAnExhaustedQueue) {
  const KeyCase& c = GetParam();
  script(c.line);
  CSettingsDlg dlg;
  EXPECT_EQ(dlg.DoModal(), c.result);
  // Guards the index below: with fewer than two events, size() - 2 would wrap around to a huge
  // unsigned value. For Enter the list is init, ok, destroy, and index 3 - 2 = 1 gives "ok".
  ASSERT_GE(dlg.events.size(), 2u);
  EXPECT_EQ(dlg.events[dlg.events.size() - 2], c.lastEvent);
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeys,
                         ::testing::Values(KeyCase{L"\n", IDOK, L"ok"},            // Enter: the default button
                                           KeyCase{L"*Cancel*\n", IDCANCEL, L"cancel"},  // Esc
                                           KeyCase{L"", IDCANCEL, L"cancel"},            // nothing queued
                                           KeyCase{L"@close\n", IDCANCEL, L"cancel"}));  // the close box

// With nothing queued the loop asks for a cancel, the handler swallows it, and the loop then ends
// the dialog by itself. Without that last step DoModal would wait for input that cannot come.
TEST_F(DialogDriving, AnEmptyQueueEndsEvenADialogThatRefusesCancel) {
  CSettingsDlg dlg;
  dlg.refuseCancel = true;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(transcriptHas(L"did not end on IDCANCEL; it is ended with IDCANCEL"));
}

// A line the dialog must turn down, with part of the message it must leave in the transcript.
struct RefusalCase {
  const wchar_t* line;
  const wchar_t* complaint;
};

class DialogRefusals : public DialogDriving, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DialogRefusals, AreReportedAndDroppedAndChangeNothing) {
  const RefusalCase& c = GetParam();
  // The added OK shows that a refused line is consumed and does not block the queue: only if the
  // loop gets past it does DoModal return IDOK. The members must then still hold their defaults.
  script(std::wstring(c.line) + L"\n@click IDOK\n");
  CSettingsDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_height, L"2100");
  EXPECT_DOUBLE_EQ(dlg.m_length, 0.0);
  EXPECT_TRUE(transcriptHas(c.complaint)) << tarvel::toUtf8(tarvel::transcript().text());
}

// Covers a disabled control, an item that is not in the list, typing into a list without an edit
// part, ids that match no control (the static's -1 among them), a check on the OK button, a box
// answer with no box open, drawing input and an unknown directive.
INSTANTIATE_TEST_SUITE_P(
    Refusals, DialogRefusals,
    ::testing::Values(RefusalCase{L"@text IDC_LOCKED 5", L"control 501 IDC_LOCKED is disabled"},
                      RefusalCase{L"@choose 208 3000", L"the combo box has no item \"3000\""},
                      RefusalCase{L"@text 209 abc", L"a drop-down list takes no typing"},
                      RefusalCase{L"@text -1 abc", L"no open dialog has the control"},
                      RefusalCase{L"@click 4711", L"no open dialog has the control"},
                      RefusalCase{L"@check 1 1", L"a push button has no check state"},
                      RefusalCase{L"@msgbox IDYES", L"No message box is open"},
                      RefusalCase{L"LINE", L"takes no typed input; \"LINE\""},
                      RefusalCase{L"10,20", L"takes no typed input"},
                      RefusalCase{L"@frobnicate 1", L"does not take \"@frobnicate 1\""}));

TEST_F(DialogDriving, TheTranscriptShowsWhatTheDialogShowedWhenItOpenedAndHowItEnded) {
  script(L"@choose 208 1200\n@click IDOK\n");
  CSettingsDlg dlg;
  dlg.m_length = 12.5;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  auto entries = dialogEntries();
  // At least two entries are needed because the first is read as the opening snapshot and the last
  // as the closing one.
  ASSERT_GE(entries.size(), 2u);
  const std::wstring& opened = entries.front();
  // rfind with position 0 can match only at the start, so this is a "begins with" test.
  EXPECT_EQ(opened.rfind(L"Dialog 9100 \"外扩设置\" opened", 0), 0u);
  // In the snapshot `*` marks the chosen list item, `(o)` the set radio button and `[ ]` an
  // unchecked box. The 12.5 in the edit box shows that the snapshot is taken after the members
  // were loaded.
  for (const wchar_t* part : {L"[1 IDOK] button \"确定\" default", L"[2 IDCANCEL] button \"取消\"",
                              L"[207 IDC_EDIT_LENGTH] edit \"12.5\"", L"[-1] static \"外扩长度:\"",
                              L"[220 IDC_CHECK_INSULATION] check \"计算包含保温层\" [ ]",
                              L"[208 IDC_COMBO_HEIGHT] combo \"2100\" [1200 | 2100*]",
                              L"[209 IDC_COMBO_KIND] combo-list \"居中\" [居中* | 靠左 | 靠右]",
                              L"[300 IDC_MODE_A] radio \"甲\" ( )", L"[301 IDC_MODE_B] radio \"乙\" (o)",
                              L"[501 IDC_LOCKED] edit \"\" (disabled)"})
    EXPECT_NE(opened.find(part), std::wstring::npos) << tarvel::toUtf8(part);
  const std::wstring& closed = entries.back();
  EXPECT_EQ(closed.rfind(L"Dialog 9100 \"外扩设置\" closed: IDOK", 0), 0u);
  EXPECT_NE(closed.find(L"combo \"1200\" [1200* | 2100]"), std::wstring::npos);
  // Every event the loop took is echoed as input.
  auto inputs = tarvel::transcript().textsOf(TranscriptKind::Input);
  EXPECT_EQ(inputs, (std::vector<std::wstring>{L"@choose 208 1200", L"@click IDOK"}));
}

// A template that is not found and one that names an unknown window class both make DoModal return
// -1; the modeless Create returns FALSE. The tear-down also checks that these failed attempts
// leave no window behind.
TEST_F(DialogDriving, AMissingTemplateOrAnUnregisteredWindowClassFailsToOpen) {
  CDialog missing(4242);
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_TRUE(transcriptHas(L"Dialog 4242 cannot open: no resource module holds its template"));

  addTemplates({dialogTemplate(9101, L"grid", 100, 100,
                               {rc::Control(L"自定义1", 217, L"", L"NoSuchGridClass", WS_TABSTOP, 1, 1, 50, 50)})});
  CDialog custom(9101);
  EXPECT_EQ(custom.DoModal(), -1);
  EXPECT_FALSE(custom.Create(9101));
  EXPECT_TRUE(transcriptHas(L"has the window class \"NoSuchGridClass\", which is not registered"));
}

TEST_F(DialogDriving, CommandsFromTheQueueWaitInsideANestedModalDialog) {
  // A handler that opens a second dialog: the inner loop takes the events first.
  struct Outer : CSettingsDlg {
    INT_PTR inner = 0;
    double innerLength = 0;
    void OnApply() {
      CSettingsDlg dlg;
      inner = dlg.DoModal();
      innerLength = dlg.m_length;
    }
    // Takes the click before the message map sees it, so OnBnClickedApply does not run in this
    // dialog. The low word of wParam is the control id and the high word the notification code;
    // anything else must go on to the base, or OK would stop working.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
      if (LOWORD(wParam) == IDC_APPLY && HIWORD(wParam) == BN_CLICKED) {
        OnApply();
        return TRUE;
      }
      return CSettingsDlg::OnCommand(wParam, lParam);
    }
  } outer;
  // The first line opens the inner dialog, whose loop takes the next two and returns 5. The outer
  // loop resumes with the last two and ends with 9.
  script(L"@click IDC_APPLY\n@text 207 5\n@click IDOK\n@text 207 9\n@click IDOK\n");
  EXPECT_EQ(outer.DoModal(), IDOK);
  EXPECT_EQ(outer.inner, IDOK);
  EXPECT_DOUBLE_EQ(outer.innerLength, 5.0);
  EXPECT_DOUBLE_EQ(outer.m_length, 9.0);
}

struct ThrowingDlg : CSettingsDlg {
  int kind = 0;  // 1: the class library's exception, 2: any other
  afx_msg void OnApplyThrow() {
    if (kind == 1) AfxThrowInvalidArgException();
    // Reached for every kind but 1, so kind 0 also throws if the apply button is clicked.
    throw std::runtime_error("broken");
  }
  BOOL OnCommand(WPARAM w, LPARAM l) override {
    if (LOWORD(w) == IDC_APPLY) {
      OnApplyThrow();
      return TRUE;
    }
    return CSettingsDlg::OnCommand(w, l);
  }
};

// The click fails inside the handler, the exception is shown in a message box, and the loop
// carries on with the number and the OK that are still queued.
TEST_F(DialogDriving, AClassLibraryExceptionInAHandlerIsReportedAndTheDialogGoesOn) {
  ThrowingDlg dlg;
  dlg.kind = 1;
  script(L"@click IDC_APPLY\n@text 207 4\n@click IDOK\n");
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_length, 4.0);
  EXPECT_TRUE(transcriptHas(L"A message handler raised an exception"));
  EXPECT_EQ(tarvel::ui::messageBoxLog().size(), 1u) << "reported in a box, as the class library does";
}

// An exception that is not the class library's passes out through DoModal, which must first
// destroy the window and stop counting the dialog as the running modal one.
TEST_F(DialogDriving, AnyOtherExceptionLeavesDoModalWithTheDialogGone) {
  ThrowingDlg dlg;
  dlg.kind = 2;
  script(L"@click IDC_APPLY\n@click IDOK\n");
  EXPECT_THROW(dlg.DoModal(), std::runtime_error);
  EXPECT_EQ(dlg.m_hWnd, nullptr);
  EXPECT_EQ(tarvel::ui::runningModalDialog(), nullptr);
  EXPECT_TRUE(transcriptHas(L"Dialog 9100 \"外扩设置\" closed by an exception"));
  // The dialog can open again afterwards.
  dlg.kind = 0;
  // Needs no new script: the throw came while the first line was being handled, so "@click IDOK"
  // is still queued and ends this second run.
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

}  // namespace
