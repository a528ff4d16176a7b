// Message boxes of the product and the catch-all command-line message.
#include <gtest/gtest.h>

#include "base/arxbase/KwPrintf.h"
#include "base/ui/KWMessageBox.h"
#include "mfc/dialogs/MessageBox.h"
#include "mfc/io/HostIO.h"

namespace {

// Runs two message box functions through one table of checks and then the printf-style
// command-line message. The input queue, transcript, box log and list of kept messages are shared
// state reached through free functions, so the fixture empties them before a test starts. A box
// takes its answer from a directive waiting in the queue; with the queue empty, the boxes here
// return IDOK.
class MessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
    tarvel::ui::clearMessageBoxLog();
    KwFun::oth::ClearPrintedErrMsgs();
  }
  void TearDown() override { tarvel::inputQueue().clear(); }
};

TEST_F(MessageTest, BothMessageBoxesAreTheOneRecordedBox) {
  using Fn = int (*)(const CString&, const CString&, UINT);
  struct Case {
    const char* what;
    Fn box;
  };
  const Case cases[] = {{"UIFunction", &UIFunction::KWMessageBox}, {"Globel_Function", &Globel_Function::KWMessageBox}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tarvel::ui::clearMessageBoxLog();
    EXPECT_EQ(c.box(L"构件重复，请重新布置:", L"", 0), IDOK);
    EXPECT_EQ(c.box(L"闭合后自相交!", L"", MB_ICONINFORMATION), IDOK);
    // The answer has to be queued before the box that uses it. The two boxes above found no
    // directive and returned IDOK.
    tarvel::inputQueue().pushDirective(L"msgbox", {L"IDNO"});
    EXPECT_EQ(c.box(L"删除?", L"提示", MB_YESNO | MB_ICONQUESTION), IDNO);
    const auto& log = tarvel::ui::messageBoxLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].text, L"构件重复，请重新布置:");
    EXPECT_EQ(log[0].caption, L"") << "an empty caption stays empty";
    EXPECT_EQ(log[0].style, 0u);
    EXPECT_EQ(log[1].style, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(log[2].caption, L"提示");
    EXPECT_TRUE(log[2].answeredFromQueue);
  }
  // The box log is cleared on each pass but the transcript is not, so it holds three boxes from
  // each of the two functions, 6 in all.
  EXPECT_EQ(tarvel::transcript().textsOf(tarvel::TranscriptKind::MessageBox).size(), 6u);
  // The default caption and style.
  tarvel::ui::clearMessageBoxLog();
  UIFunction::KWMessageBox(L"x");
  ASSERT_EQ(tarvel::ui::messageBoxLog().size(), 1u);
  EXPECT_EQ(tarvel::ui::messageBoxLog()[0].caption, L"");
  EXPECT_EQ(tarvel::ui::messageBoxLog()[0].style, 0u);
}

TEST_F(MessageTest, CatchAllMessagePrintsOnTheCommandLineAndIsKept) {
  KwAcutPrintfErrMsg(L"\n FILE:%s 24/11/2008 13:25", L"CompLogicTarvel");
  KwAcutPrintfErrMsg(L"\n FILE:PoleOp 5/5/2008 9:45");
  // "%d" takes the 50 and "%%" gives one percent sign, so the kept text is "50%".
  KwAcutPrintfErrMsg(L"%d%%", 50);
  const auto& kept = KwFun::oth::PrintedErrMsgs();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0], CString(L"\n FILE:CompLogicTarvel 24/11/2008 13:25"));
  EXPECT_EQ(kept[1], CString(L"\n FILE:PoleOp 5/5/2008 9:45"));
  EXPECT_EQ(kept[2], CString(L"50%"));
  auto printed = tarvel::transcript().textsOf(tarvel::TranscriptKind::Print);
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_EQ(printed[0], L"\n FILE:CompLogicTarvel 24/11/2008 13:25");
  EXPECT_EQ(printed[2], L"50%");
}

}  // namespace
