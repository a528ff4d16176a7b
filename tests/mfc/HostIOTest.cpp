/*
 * Checks the text side of host input: parsing script lines into InputEvent values, queueing them,
 * and reading points, numbers and UTF-8. parseScriptLine classifies one line, and
 * InputQueue::pushScript turns a whole script into events that pop() hands out in order. Bad lines
 * are reported apart from the events, and an empty queue asks its refill callback before it
 * answers nothing.
 */
#include <gtest/gtest.h>

#include "mfc/io/HostIO.h"

using tarvel::InputEvent;

TEST(ScriptLines, ParseEachLineKind) {
  struct Case {
    std::wstring line;
    InputEvent::Kind kind;
    std::wstring text;
    bool skip;
  };
  // A blank line is an Enter, but a line with only a comment is skipped; treating both alike would
  // send an extra Enter or lose one. Text is trimmed, and a directive's name is turned to lower
  // case.
  const Case cases[] = {
      {L"KW_LX_DRAWFREE", InputEvent::Text, L"KW_LX_DRAWFREE", false},
      {L"  10,20  ; a point", InputEvent::Text, L"10,20", false},
      {L"", InputEvent::Enter, L"", false},
      {L"   ", InputEvent::Enter, L"", false},
      {L"; only a comment", InputEvent::Text, L"", true},
      {L"*Cancel*", InputEvent::Cancel, L"", false},
      {L"@Click IDOK", InputEvent::Directive, L"click", false},
  };
  for (const auto& c : cases) {
    InputEvent e;
    bool skip = false;
    std::wstring err;
    ASSERT_TRUE(tarvel::parseScriptLine(c.line, e, skip, err)) << c.line;
    EXPECT_EQ(skip, c.skip);
    // A skipped line yields no event, so its kind and text are not looked at.
    if (!c.skip) {
      EXPECT_EQ(e.kind, c.kind);
      EXPECT_EQ(e.text, c.text);
    }
  }
}

TEST(ScriptLines, DirectiveArgumentsKeepQuotedBlanksAndSemicolons) {
  InputEvent e;
  bool skip = false;
  std::wstring err;
  // The semicolon inside the quotes belongs to the argument, and the one after them starts a
  // comment. The quotes themselves are dropped.
  ASSERT_TRUE(tarvel::parseScriptLine(L"@text 1001 \"a b; c\" ; trailing", e, skip, err));
  ASSERT_EQ(e.args.size(), 2u);
  EXPECT_EQ(e.args[0], L"1001");
  EXPECT_EQ(e.args[1], L"a b; c");
  // A quote that is never closed and a directive without a name are errors, not empty events.
  EXPECT_FALSE(tarvel::parseScriptLine(L"@text \"open", e, skip, err));
  EXPECT_FALSE(tarvel::parseScriptLine(L"@", e, skip, err));
}

TEST(InputQueue, ExhaustedQueueAnswersNothingAndRefillFeedsIt) {
  tarvel::InputQueue q;
  EXPECT_FALSE(q.pop().has_value());
  int calls = 0;
  q.setRefill([&] {
    // The first call queues a line and answers true, so pop() tries again. The second answers
    // false, which ends the input instead of asking forever.
    if (calls++ > 0) return false;
    q.pushText(L"first");
    return true;
  });
  auto e = q.pop();
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->text, L"first");
  EXPECT_FALSE(q.pop().has_value());
}

TEST(InputQueue, ScriptKeepsOrderAndReportsBadLines) {
  tarvel::InputQueue q;
  std::vector<std::wstring> errors;
  q.pushScript(L"CMD\n0,0\n\n@bad \"x\n*Cancel*\n", L"s.scr", &errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(L"s.scr:4"), std::wstring::npos);
  ASSERT_EQ(q.size(), 4u);
  EXPECT_EQ(q.pop()->text, L"CMD");
  EXPECT_EQ(q.pop()->text, L"0,0");
  EXPECT_EQ(q.pop()->kind, InputEvent::Enter);
  EXPECT_EQ(q.pop()->kind, InputEvent::Cancel);
}

TEST(Numbers, PointAndNumberText) {
  double x, y, z, v;
  bool hasZ;
  EXPECT_TRUE(tarvel::parsePointText(L"1.5, -2", x, y, z, hasZ));
  EXPECT_DOUBLE_EQ(x, 1.5);
  EXPECT_DOUBLE_EQ(y, -2);
  EXPECT_FALSE(hasZ);
  EXPECT_TRUE(tarvel::parsePointText(L"1,2,3", x, y, z, hasZ));
  EXPECT_TRUE(hasZ);
  EXPECT_FALSE(tarvel::parsePointText(L"1", x, y, z, hasZ));
  EXPECT_FALSE(tarvel::parsePointText(L"1,a", x, y, z, hasZ));
  EXPECT_TRUE(tarvel::parseNumberText(L" 1e3 ", v));
  EXPECT_DOUBLE_EQ(v, 1000);
  // The word nan is refused although common C parsers accept it, and trailing letters refuse the
  // whole text. Blanks around a number are allowed.
  EXPECT_FALSE(tarvel::parseNumberText(L"nan", v));
  EXPECT_FALSE(tarvel::parseNumberText(L"12abc", v));
}

TEST(Utf8, RoundTripsChineseText) {
  std::wstring w = L"构件重复，请重新布置:";
  EXPECT_EQ(tarvel::fromUtf8(tarvel::toUtf8(w)), w);
  // These are the first two bytes of a three-byte sequence. The broken sequence becomes one
  // replacement character, not one for each byte.
  EXPECT_EQ(tarvel::fromUtf8("\xE5\xBB"), std::wstring(1, 0xFFFD));
}
