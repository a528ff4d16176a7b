// The product's error log: kept lines, their codes and the transcript.
#include <gtest/gtest.h>

#include "base/cls/ErrLog.h"
#include "mfc/io/HostIO.h"

namespace {

class ErrLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CErrLog::Instance()->Clear();
    tarvel::transcript().clear();
  }
};

TEST_F(ErrLogTest, LinesAreKeptInOrderWithTheirCodesAndRecorded) {
  KwCls::oth::CErrLog::Instance()->PrintErrorMsg(L"CCompLogicTarvel::BuildOuterCom 打开实体pOC出错", 800);
  CErrLog::Instance()->PrintErrorMsg(CString(L"second"), 12);

  const auto& entries = CErrLog::Instance()->Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].text, CString(L"CCompLogicTarvel::BuildOuterCom 打开实体pOC出错"));
  EXPECT_EQ(entries[0].code, 800);
  EXPECT_EQ(entries[1].code, 12);
  EXPECT_EQ(CErrLog::Instance()->Last(), CString(L"second"));

  auto logged = tarvel::transcript().textsOf(tarvel::TranscriptKind::ErrorLog);
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0], L"ErrorLog 800: CCompLogicTarvel::BuildOuterCom 打开实体pOC出错");
  EXPECT_EQ(logged[1], L"ErrorLog 12: second");
}

TEST_F(ErrLogTest, FormatFieldsAreFilledOnlyWhenArgumentsAreGiven) {
  CErrLog::Instance()->PrintErrorMsg(L"打开polyline出错，错误码：%d", 800, 46);
  CErrLog::Instance()->PrintErrorMsg(L"打开%s出错，错误码：%d", 800, CString(L"SS"), 80);
  // Without arguments the text is taken as it stands, '%' included.
  CErrLog::Instance()->PrintErrorMsg(L"100% 失败 %d", 800);
  const auto& entries = CErrLog::Instance()->Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].text, CString(L"打开polyline出错，错误码：46"));
  EXPECT_EQ(entries[1].text, CString(L"打开SS出错，错误码：80"));
  EXPECT_EQ(entries[2].text, CString(L"100% 失败 %d"));
}

TEST_F(ErrLogTest, TheOneLogIsSharedAndClearForgetsOnlyTheList) {
  EXPECT_EQ(CErrLog::Instance(), KwCls::oth::CErrLog::Instance());
  CErrLog::Instance()->PrintErrorMsg(L"x", 800);
  CErrLog::Instance()->Clear();
  EXPECT_EQ(CErrLog::Instance()->Count(), 0);
  EXPECT_TRUE(CErrLog::Instance()->Last().IsEmpty());
  EXPECT_TRUE(tarvel::transcript().contains(L"ErrorLog 800: x"));
}

}  // namespace
