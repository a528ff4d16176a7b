// Message boxes: the default answers by style, answers from the queue, and
// what the transcript records.
#include "DialogTestSupport.h"

using namespace dlgtest;

namespace {

struct DefaultCase {
  UINT style;
  int answer;
};

class MessageBoxDefaults : public DialogTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(MessageBoxDefaults, AnswerTheDefaultButtonWithoutAQueuedAnswer) {
  const DefaultCase& c = GetParam();
  queue().pushText(L"LINE");  // not an answer: left for the next consumer
  EXPECT_EQ(AfxMessageBox(L"提示", c.style), c.answer);
  EXPECT_EQ(queue().size(), 1u);
  ASSERT_EQ(tarvel::ui::messageBoxLog().size(), 1u);
  EXPECT_FALSE(tarvel::ui::messageBoxLog()[0].answeredFromQueue);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxDefaults,
    ::testing::Values(DefaultCase{MB_OK, IDOK}, DefaultCase{MB_OK | MB_ICONINFORMATION, IDOK},
                      DefaultCase{MB_OKCANCEL, IDOK}, DefaultCase{MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
                      DefaultCase{MB_YESNO, IDYES}, DefaultCase{MB_YESNO | MB_DEFBUTTON2, IDNO},
                      DefaultCase{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                      DefaultCase{MB_YESNO | MB_DEFBUTTON3, IDYES},  // no third button: the first
                      DefaultCase{MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
                      DefaultCase{MB_RETRYCANCEL, IDRETRY},
                      DefaultCase{MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE}));

struct AnswerCase {
  UINT style;
  const wchar_t* line;
  int answer;
  bool fromQueue;
};

class MessageBoxAnswers : public DialogTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageBoxAnswers, ComeFromAQueuedDirectiveWhenTheBoxHasThatButton) {
  const AnswerCase& c = GetParam();
  script(c.line);
  EXPECT_EQ(::MessageBox(nullptr, L"删除?", L"确认", c.style), c.answer);
  EXPECT_EQ(queue().size(), 0u) << "the directive is taken either way";
  EXPECT_EQ(tarvel::ui::messageBoxLog().back().answeredFromQueue, c.fromQueue);
}

INSTANTIATE_TEST_SUITE_P(Answers, MessageBoxAnswers,
                         ::testing::Values(AnswerCase{MB_YESNO, L"@msgbox IDNO\n", IDNO, true},
                                           AnswerCase{MB_YESNO, L"@msgbox no\n", IDNO, true},
                                           AnswerCase{MB_YESNO, L"@msgbox 7\n", IDNO, true},
                                           AnswerCase{MB_OKCANCEL, L"@msgbox cancel\n", IDCANCEL, true},
                                           AnswerCase{MB_OK, L"@msgbox IDYES\n", IDOK, false},
                                           AnswerCase{MB_YESNO, L"@msgbox maybe\n", IDYES, false},
                                           AnswerCase{MB_YESNO, L"@msgbox\n", IDYES, false}));

TEST_F(DialogTest, TheTranscriptRecordsTextCaptionStyleAndAnswer) {
  script(L"@msgbox IDNO\n");
  ::MessageBox(nullptr, L"以下计算规则指定失败:\n[墙]\n体积\n", L"指定分区", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  AfxMessageBox(L"设置成功", MB_ICONINFORMATION);
  ::MessageBox(nullptr, L"无效id", nullptr, MB_OK);
  auto boxes = boxEntries();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0],
            L"MessageBox \"指定分区\" [MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2]: 以下计算规则指定失败:\n[墙]\n体积\n -> IDNO");
  EXPECT_EQ(boxes[1], std::wstring(L"MessageBox \"") + AfxGetAppName() + L"\" [MB_OK|MB_ICONINFORMATION]: 设置成功 -> IDOK");
  EXPECT_EQ(boxes[2], L"MessageBox \"Error\" [MB_OK]: 无效id -> IDOK");
  const auto& log = tarvel::ui::messageBoxLog();
  EXPECT_EQ(log[0].caption, L"指定分区");
  EXPECT_EQ(log[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
}

TEST_F(DialogTest, AWrongAnswerIsReportedAndTheDefaultUsed) {
  script(L"@msgbox IDRETRY\n");
  EXPECT_EQ(AfxMessageBox(L"x", MB_OKCANCEL), IDOK);
  EXPECT_TRUE(transcriptHas(L"the box has no IDRETRY button; the box answered IDOK."));
}

TEST_F(DialogTest, AfxMessageBoxByIdLoadsThePrompt) {
  tarvel::registerString(nullptr, 0xF777, L"请先选择构件");
  EXPECT_EQ(AfxMessageBox(0xF777u), IDOK);
  EXPECT_EQ(tarvel::ui::messageBoxLog().back().text, L"请先选择构件");
}

TEST_F(DialogTest, ABoxInsideADialogHandlerTakesItsAnswerFromTheSameQueue) {
  addTemplates({dialogTemplate(9500, L"删除", 100, 50,
                               {rc::DefPushButton(L"确定", IDOK, L"IDOK", 5, 30, 40, 14),
                                rc::PushButton(L"删除", 1002, L"IDC_DELETE", 50, 30, 40, 14)})});
  struct Dlg : CDialog {
    Dlg() : CDialog(9500) {}
    std::vector<int> answers;
    BOOL OnCommand(WPARAM w, LPARAM l) override {
      if (LOWORD(w) == 1002) {
        answers.push_back(MessageBox(L"确定删除?", L"删除", MB_YESNO));
        return TRUE;
      }
      return CDialog::OnCommand(w, l);
    }
  } dlg;
  script(L"@click IDC_DELETE\n@msgbox IDNO\n@click IDC_DELETE\n@click IDOK\n");
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.answers, (std::vector<int>{IDNO, IDYES}));
}

}  // namespace
