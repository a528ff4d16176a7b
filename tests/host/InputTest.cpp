// User input from the queue: every acedGet* call, keyword matching, Enter,
// wrong answers followed by right ones, cancel and the exhausted queue.
#include <cmath>

#include "HostTestSupport.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/KeywordList.h"
#include "arx/ed/acedads.h"

using hosttest::HostTest;
using tarvel::TranscriptKind;

namespace {

// Feeds scripted answers to the acedGet* calls inside the test process and checks the return code,
// the value and the transcript. Two tables drive the point and number calls, one test per row; the
// Input tests cover longer exchanges, directives and transparent commands, and the last tests
// match keywords without a queue. Answers are queued before the call that reads them, and
// acedInitGet comes directly before the call it prepares, since it holds for one call. HostTest
// clears queue and transcript around each test, but handlers and commands registered by a test
// must be removed by that test.
struct PointCase {
  const char* name;
  int flags;
  const wchar_t* keywords;  // null: no acedInitGet
  const wchar_t* script;
  int rc;
  double x, y, z;            // RTNORM
  const wchar_t* keyword;    // RTKWORD: what acedGetInput gives
  const wchar_t* complaint;  // expected once, or null for none
};

// A script of several lines shows a refused answer followed by a good one: in "12\n2,2\n" the lone
// number draws the complaint, the prompt is repeated and 2,2 gives (2,2,0). Enter under RSG_NONULL
// is asked again without a complaint. If a keyword has a global name, acedGetInput returns that
// name and not the typed one, so 直 comes back as Line.
const PointCase kPointCases[] = {
    {"plain point", 0, nullptr, L"10,20\n", RTNORM, 10, 20, 0, nullptr, nullptr},
    {"point with z", 0, nullptr, L"1.5,-2,3\n", RTNORM, 1.5, -2, 3, nullptr, nullptr},
    {"blanks around numbers", 0, nullptr, L" 4 , 5 \n", RTNORM, 4, 5, 0, nullptr, nullptr},
    {"enter", 0, nullptr, L"\n", RTNONE, 0, 0, 0, nullptr, nullptr},
    {"enter refused by RSG_NONULL", RSG_NONULL, nullptr, L"\n7,8\n", RTNORM, 7, 8, 0, nullptr, nullptr},
    {"text then point", 0, nullptr, L"abc\n1,1\n", RTNORM, 1, 1, 0, nullptr, L"Point or option keyword required."},
    {"number is no point", 0, nullptr, L"12\n2,2\n", RTNORM, 2, 2, 0, nullptr, L"Point or option keyword required."},
    {"cancel", 0, nullptr, L"*Cancel*\n5,5\n", RTCAN, 0, 0, 0, nullptr, nullptr},
    {"exhausted queue", 0, nullptr, L"", RTCAN, 0, 0, 0, nullptr, nullptr},
    {"wrong answer then exhausted", 0, nullptr, L"oops\n", RTCAN, 0, 0, 0, nullptr,
     L"Point or option keyword required."},
    {"keyword by capital", 0, L"Arc Line _Arc Line", L"a\n", RTKWORD, 0, 0, 0, L"Arc", nullptr},
    {"keyword whole, any case", 0, L"Arc Line _Arc Line", L"LINE\n", RTKWORD, 0, 0, 0, L"Line", nullptr},
    {"global keyword", 0, L"Arc Line _Arc Line", L"_line\n", RTKWORD, 0, 0, 0, L"Line", nullptr},
    {"no such keyword", 0, L"Arc Line", L"x\n3,3\n", RTNORM, 3, 3, 0, nullptr, L"Point or option keyword required."},
    {"local and global names differ", 0, L"圆弧 直线 _Arc Line", L"直\n", RTKWORD, 0, 0, 0, L"Line", nullptr},
    {"any text with RSG_OTHER", RSG_OTHER, L"Arc", L"hello\n", RTKWORD, 0, 0, 0, L"hello", nullptr},
};

// HostTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class PointInput : public HostTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointInput, AnswersFromTheQueue) {
  const PointCase& c = GetParam();
  queue(c.script);
  // Rows with neither flags nor keywords skip this, so they test the call with no preparation at
  // all.
  if (c.keywords || c.flags) acedInitGet(c.flags, c.keywords);
  // No row expects -99, so a coordinate that the call leaves unwritten, such as a missing z that
  // should become 0, fails the comparison.
  ads_point pt = {-99, -99, -99};
  int rc = acedGetPoint(nullptr, L"\nSpecify first point: ", pt);
  ASSERT_EQ(rc, c.rc);
  if (rc == RTNORM) {
    EXPECT_DOUBLE_EQ(pt[0], c.x);
    EXPECT_DOUBLE_EQ(pt[1], c.y);
    EXPECT_DOUBLE_EQ(pt[2], c.z);
  }
  if (rc == RTKWORD) {
    ACHAR kw[64];
    ASSERT_EQ(acedGetInput(kw), RTNORM);
    EXPECT_EQ(std::wstring(kw), c.keyword);
  }
  auto hostLines = texts(TranscriptKind::Host);
  if (c.complaint) {
    // The exact size also catches a complaint that is printed twice.
    ASSERT_EQ(hostLines.size(), 1u);
    EXPECT_EQ(hostLines[0], c.complaint);
  } else {
    EXPECT_TRUE(hostLines.empty());
  }
  // A refused answer repeats the prompt, so there may be several; the first one is compared.
  EXPECT_EQ(texts(TranscriptKind::Prompt).front(), L"\nSpecify first point: ");
}

INSTANTIATE_TEST_SUITE_P(Table, PointInput, ::testing::ValuesIn(kPointCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // Test names may hold letters, digits and underscores, so "keyword
                           // whole, any case" becomes keyword_whole__any_case. Row names that
                           // differ only in punctuation would collide. The cast matters because
                           // isalnum is undefined for negative char values.
                           for (auto& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// One row type serves four calls, with fn choosing the call. value is compared only when rc is
// RTNORM, and is a double for integers too, which it holds exactly.
struct NumberCase {
  const char* name;
  enum Fn { Real, Int, Dist, Angle } fn;
  int flags;
  const wchar_t* script;
  bool withBase;  // the base point (0,0,0) for distances and angles
  int rc;
  double value;
  const wchar_t* complaint;
};

// Points turn into numbers here. From the base (0,0,0), 3,4 is a distance of 5; without a base,
// 1,1 and 4,5 differ by 3 and 4, again 5. RSG_2D ignores z, so 3,4,12 gives 5 and not 13. Angles
// are typed in degrees and returned in radians within one turn: -90 becomes 3π/2 and 450 becomes
// π/2. A real beyond the range of double, 1e400, is refused as not numeric, while an integer of
// any length beyond 16 bits gets the range message.
const NumberCase kNumberCases[] = {
    {"real", NumberCase::Real, 0, L"2.5\n", false, RTNORM, 2.5, nullptr},
    {"real exponent", NumberCase::Real, 0, L"1e3\n", false, RTNORM, 1000, nullptr},
    {"real text then number", NumberCase::Real, 0, L"abc\n3\n", false, RTNORM, 3, L"Requires numeric value."},
    {"real point is no number", NumberCase::Real, 0, L"1,2\n4\n", false, RTNORM, 4, L"Requires numeric value."},
    {"real overflow", NumberCase::Real, 0, L"1e400\n5\n", false, RTNORM, 5, L"Requires numeric value."},
    {"real negative refused", NumberCase::Real, RSG_NONEG, L"-1\n1\n", false, RTNORM, 1, L"Value must be positive."},
    {"real zero refused", NumberCase::Real, RSG_NOZERO, L"0\n2\n", false, RTNORM, 2, L"Value must be nonzero."},
    {"real zero refused, both", NumberCase::Real, RSG_NOZERO | RSG_NONEG, L"0\n2\n", false, RTNORM, 2,
     L"Value must be positive and nonzero."},
    {"real negative allowed", NumberCase::Real, RSG_NOZERO, L"-2\n", false, RTNORM, -2, nullptr},
    {"real enter", NumberCase::Real, 0, L"\n", false, RTNONE, 0, nullptr},
    {"real enter refused", NumberCase::Real, RSG_NONULL, L"\n6\n", false, RTNORM, 6, nullptr},
    {"real cancel", NumberCase::Real, 0, L"*Cancel*\n", false, RTCAN, 0, nullptr},
    {"int", NumberCase::Int, 0, L"7\n", false, RTNORM, 7, nullptr},
    {"int negative", NumberCase::Int, 0, L"-32768\n", false, RTNORM, -32768, nullptr},
    {"int fraction refused", NumberCase::Int, 0, L"3.5\n4\n", false, RTNORM, 4, L"Requires an integer value."},
    {"int text refused", NumberCase::Int, 0, L"four\n4\n", false, RTNORM, 4, L"Requires an integer value."},
    {"int out of range", NumberCase::Int, 0, L"40000\n1\n", false, RTNORM, 1,
     L"Requires an integer between -32768 and 32767."},
    {"int huge", NumberCase::Int, 0, L"99999999999999999999\n1\n", false, RTNORM, 1,
     L"Requires an integer between -32768 and 32767."},
    {"int negative refused", NumberCase::Int, RSG_NONEG, L"-3\n3\n", false, RTNORM, 3, L"Value must be positive."},
    {"int exhausted", NumberCase::Int, 0, L"", false, RTCAN, 0, nullptr},
    {"dist typed", NumberCase::Dist, 0, L"12.5\n", false, RTNORM, 12.5, nullptr},
    {"dist from base", NumberCase::Dist, 0, L"3,4\n", true, RTNORM, 5, nullptr},
    {"dist by two points", NumberCase::Dist, 0, L"1,1\n4,5\n", false, RTNORM, 5, nullptr},
    {"dist 3d", NumberCase::Dist, 0, L"0,0,2\n", true, RTNORM, 2, nullptr},
    {"dist 2d", NumberCase::Dist, RSG_2D, L"3,4,12\n", true, RTNORM, 5, nullptr},
    {"dist second point cancelled", NumberCase::Dist, 0, L"1,1\n*Cancel*\n", false, RTCAN, 0, nullptr},
    {"dist text refused", NumberCase::Dist, 0, L"far\n2\n", false, RTNORM, 2,
     L"Requires numeric distance or second point."},
    {"dist zero refused", NumberCase::Dist, RSG_NOZERO, L"0,0\n9\n", true, RTNORM, 9, L"Value must be nonzero."},
    {"angle degrees", NumberCase::Angle, 0, L"90\n", false, RTNORM, M_PI / 2, nullptr},
    {"angle negative wraps", NumberCase::Angle, 0, L"-90\n", false, RTNORM, 3 * M_PI / 2, nullptr},
    {"angle full turn", NumberCase::Angle, 0, L"450\n", false, RTNORM, M_PI / 2, nullptr},
    {"angle from base", NumberCase::Angle, 0, L"-5,0\n", true, RTNORM, M_PI, nullptr},
    {"angle by two points", NumberCase::Angle, 0, L"1,1\n1,3\n", false, RTNORM, M_PI / 2, nullptr},
    {"angle text refused", NumberCase::Angle, 0, L"up\n0\n", false, RTNORM, 0,
     L"Requires valid numeric angle or second point."},
};

class NumberInput : public HostTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberInput, AnswersFromTheQueue) {
  const NumberCase& c = GetParam();
  queue(c.script);
  // Unlike the point test, this calls acedInitGet for each row, with flags 0 where nothing is
  // restricted.
  acedInitGet(c.flags, nullptr);
  ads_point base = {0, 0, 0};
  // With a null base, a point typed at the distance or angle prompt becomes the first of two, and
  // the call reads a second answer.
  const double* b = c.withBase ? base : nullptr;
  double v = -99;
  // No row expects RTERROR, so a kind of call without a case in the switch fails at the assertion
  // below.
  int rc = RTERROR;
  switch (c.fn) {
    case NumberCase::Real: rc = acedGetReal(L"\nValue: ", &v); break;
    case NumberCase::Int: {
      int i = -99;
      rc = acedGetInt(L"\nValue: ", &i);
      v = i;
      break;
    }
    case NumberCase::Dist: rc = acedGetDist(b, L"\nValue: ", &v); break;
    case NumberCase::Angle: rc = acedGetAngle(b, L"\nValue: ", &v); break;
  }
  ASSERT_EQ(rc, c.rc);
  if (rc == RTNORM) {
    // The tolerance is for angles, where converting degrees to radians may round.
    EXPECT_NEAR(v, c.value, 1e-12);
  }
  auto hostLines = texts(TranscriptKind::Host);
  if (c.complaint) {
    ASSERT_EQ(hostLines.size(), 1u);
    EXPECT_EQ(hostLines[0], c.complaint);
  } else {
    // The streamed message is evaluated only on failure, when the list has an entry, so front() is
    // never called on an empty list.
    EXPECT_TRUE(hostLines.empty()) << tarvel::toUtf8(hostLines.front());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, NumberInput, ::testing::ValuesIn(kNumberCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (auto& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

class Input : public HostTest {};

TEST_F(Input, TranscriptShowsPromptAndAnswerInOrder) {
  queue(L"oops\n10,20\n");
  ads_point pt;
  ASSERT_EQ(acedGetPoint(nullptr, L"\nSpecify first point: ", pt), RTNORM);
  auto& e = tarvel::transcript().entries();
  // The refused answer adds a complaint and a second prompt to the plain pair of prompt and
  // answer, which makes five. The test stops here on any other size because the lines below index
  // up to e[4].
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].kind, TranscriptKind::Prompt);
  EXPECT_EQ(e[1].kind, TranscriptKind::Input);
  EXPECT_EQ(e[1].text, L"oops");
  EXPECT_EQ(e[2].kind, TranscriptKind::Host);
  EXPECT_EQ(e[3].kind, TranscriptKind::Prompt);  // asked again
  EXPECT_EQ(e[4].text, L"10,20");
}

TEST_F(Input, PointEventsAnswerPointsAndDistances) {
  // Point events go into the same queue as script lines and are taken in order. (3,4,0) answers
  // the distance prompt, 5 from the base; (1,2) answers the point prompt with z set to 0.
  tarvel::inputQueue().pushPoint(3, 4, 0);
  tarvel::inputQueue().push(tarvel::InputEvent::point(1, 2));
  ads_point base = {0, 0, 0};
  double d;
  ASSERT_EQ(acedGetDist(base, L"Distance: ", &d), RTNORM);
  EXPECT_DOUBLE_EQ(d, 5);
  ads_point pt = {9, 9, 9};
  ASSERT_EQ(acedGetPoint(nullptr, L"Point: ", pt), RTNORM);
  EXPECT_DOUBLE_EQ(pt[0], 1);
  EXPECT_DOUBLE_EQ(pt[2], 0);
}

TEST_F(Input, CornerNeedsItsBasePoint) {
  queue(L"5,5\n");
  ads_point pt;
  // The call fails before it reads an answer, so 5,5 is still queued for the second call.
  EXPECT_EQ(acedGetCorner(nullptr, L"Other corner: ", pt), RTERROR);
  ads_point base = {0, 0, 0};
  ASSERT_EQ(acedGetCorner(base, L"Other corner: ", pt), RTNORM);
  EXPECT_DOUBLE_EQ(pt[1], 5);
}

TEST_F(Input, InitGetAppliesToTheNextCallOnly) {
  queue(L"a\na\n");
  acedInitGet(0, L"Arc Line");
  ads_point pt;
  EXPECT_EQ(acedGetPoint(nullptr, L"P: ", pt), RTKWORD);
  // The keyword list is gone: the same answer is now a wrong one, and the
  // queue runs out after it.
  EXPECT_EQ(acedGetPoint(nullptr, L"P: ", pt), RTCAN);
  EXPECT_EQ(count(L"Point or option keyword required."), 1u);
}

TEST_F(Input, KeywordCallAndItsErrors) {
  ACHAR kw[32];
  // The error comes before anything is shown, so the transcript holds no prompt. Each block below
  // therefore calls acedInitGet anew, as its keywords last for one call.
  EXPECT_EQ(acedGetKword(L"Option: ", kw), RTERROR) << "no keywords given";
  EXPECT_TRUE(texts(TranscriptKind::Prompt).empty());

  queue(L"x\nl\n");
  acedInitGet(0, L"Arc Line _Arc Line");
  ASSERT_EQ(acedGetKword(L"Option [Arc/Line]: ", kw), RTNORM);
  EXPECT_EQ(std::wstring(kw), L"Line");
  EXPECT_EQ(count(L"Invalid option keyword."), 1u);

  queue(L"\n");
  acedInitGet(0, L"Arc Line");
  EXPECT_EQ(acedGetKword(L"Option: ", kw), RTNONE);

  // RSG_NONULL turns Enter from RTNONE into a repeated prompt, and the next line answers.
  queue(L"\nArc\n");
  acedInitGet(RSG_NONULL, L"Arc Line");
  ASSERT_EQ(acedGetKword(L"Option: ", kw), RTNORM);
  EXPECT_EQ(std::wstring(kw), L"Arc");

  // Three characters hold two letters and the terminator, so Line is cut to "Li". The text is
  // still written, and the return code tells that it is incomplete.
  ACHAR tiny[3];
  queue(L"Line\n");
  acedInitGet(0, L"Arc Line");
  EXPECT_EQ(acedGetKword(L"Option: ", tiny), RTINPUTTRUNCATED);
  EXPECT_EQ(std::wstring(tiny), L"Li");
}

TEST_F(Input, StringTakesTheWholeLine) {
  ACHAR buf[64];
  // The blanks inside the name survive, even with 0 as the first argument. An empty line is a
  // valid answer for a string, where the other calls return RTNONE, and *Cancel* is still a cancel
  // rather than text.
  queue(L"后浇带 1 号\n\n*Cancel*\n");
  ASSERT_EQ(acedGetString(0, L"Name: ", buf), RTNORM);
  EXPECT_EQ(std::wstring(buf), L"后浇带 1 号");
  ASSERT_EQ(acedGetString(1, L"Name: ", buf), RTNORM) << "Enter is an empty text";
  EXPECT_EQ(std::wstring(buf), L"");
  EXPECT_EQ(acedGetString(1, L"Name: ", buf), RTCAN);
  EXPECT_EQ(acedGetString(1, L"Name: ", buf), RTCAN) << "exhausted";

  ACHAR small[4];
  queue(L"abcdef\n");
  EXPECT_EQ(acedGetString(1, L"Name: ", small), RTINPUTTRUNCATED);
  EXPECT_EQ(std::wstring(small), L"abc");
  EXPECT_EQ(acedGetString(1, L"Name: ", nullptr, 0), RTERROR);
}

TEST_F(Input, StringTakesAQuoteTextLiterally) {
  // A line that starts with a quote is no transparent command at a text prompt.
  ACHAR buf[32];
  queue(L"'QUOTED\n");
  ASSERT_EQ(acedGetString(1, L"Text: ", buf), RTNORM);
  EXPECT_EQ(std::wstring(buf), L"'QUOTED");
}

TEST_F(Input, GetInputGivesTheLastKeyword) {
  queue(L"Line\n");
  acedInitGet(0, L"Arc Line");
  ads_point pt;
  ASSERT_EQ(acedGetPoint(nullptr, L"P: ", pt), RTKWORD);
  ACHAR kw[8];
  ASSERT_EQ(acedGetInput(kw), RTNORM);
  EXPECT_EQ(std::wstring(kw), L"Line");
  EXPECT_EQ(acedGetInput(nullptr, 0), RTERROR);
}

TEST_F(Input, DirectivesGoToTheirHandlersBetweenAnswers) {
  std::vector<std::wstring> seen;
  // The handler captures seen by reference, so it must be removed before the test returns.
  // Returning true marks the directive as handled, yet does not answer the point prompt, which
  // keeps asking until 4,4.
  int token = tarvel::addDirectiveHandler(L"click", [&](const tarvel::InputEvent& e) {
    seen.push_back(e.args.empty() ? L"" : e.args[0]);
    return true;
  });
  queue(L"@click 1001\n@nobody here\n4,4\n");
  ads_point pt;
  ASSERT_EQ(acedGetPoint(nullptr, L"P: ", pt), RTNORM);
  EXPECT_DOUBLE_EQ(pt[0], 4);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], L"1001");
  EXPECT_EQ(count(L"The directive @nobody here does not answer this prompt"), 1u);
  EXPECT_EQ(texts(TranscriptKind::Prompt).size(), 3u) << "asked again after each directive";
  tarvel::removeDirectiveHandler(token);
}

TEST_F(Input, DirectiveHandlersNewestFirstThenGeneral) {
  std::vector<int> order;
  int a = tarvel::addDirectiveHandler(L"pick", [&](const tarvel::InputEvent&) {
    order.push_back(1);
    return false;
  });
  int b = tarvel::addDirectiveHandler(L"PICK", [&](const tarvel::InputEvent&) {
    order.push_back(2);
    return false;
  });
  // The empty name takes any directive, but after the handlers that match by name, although it was
  // added last. Names ignore case, so PICK and pick are both called, newest first; each returns
  // false to pass the directive on, which gives the order 2, 1, 3.
  int any = tarvel::addDirectiveHandler(L"", [&](const tarvel::InputEvent&) {
    order.push_back(3);
    return true;
  });
  EXPECT_TRUE(tarvel::dispatchDirective(tarvel::InputEvent::directive(L"pick")));
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
  tarvel::removeDirectiveHandler(any);
  order.clear();
  // The two handlers left both return false, so the directive counts as not handled although they
  // were called.
  EXPECT_FALSE(tarvel::dispatchDirective(tarvel::InputEvent::directive(L"pick")));
  EXPECT_FALSE(tarvel::dispatchDirective(tarvel::InputEvent::text_(L"pick"))) << "only directives";
  tarvel::removeDirectiveHandler(a);
  tarvel::removeDirectiveHandler(b);
  EXPECT_FALSE(tarvel::hasDirectiveHandler(L"pick"));
}

// A global, since the command is registered as a plain function and cannot capture a counter of
// the test.
int g_transparentRuns = 0;
void transparentCommand() {
  ++g_transparentRuns;
  EXPECT_EQ(tarvel::commandDepth(), 1) << "started inside a prompt, outside any command here";
}

TEST_F(Input, QuotedCommandRunsTransparentlyInsideAPrompt) {
  ASSERT_EQ(acedRegCmds->addCommand(L"INPUT_TEST", L"ZOOMISH", L"ZOOMISH", ACRX_CMD_TRANSPARENT, transparentCommand),
            Acad::eOk);
  g_transparentRuns = 0;
  // The leading quote marks a transparent command, found whatever its case. It runs while
  // acedGetPoint waits and uses up its own line; the prompt then goes on and takes 2,3.
  queue(L"'zoomish\n2,3\n");
  ads_point pt;
  ASSERT_EQ(acedGetPoint(nullptr, L"P: ", pt), RTNORM);
  EXPECT_EQ(g_transparentRuns, 1);
  EXPECT_DOUBLE_EQ(pt[1], 3);
  // The set-up shared by the host tests does not remove command groups, so ZOOMISH would remain
  // registered for later tests.
  acedRegCmds->removeGroup(L"INPUT_TEST");
}

TEST_F(Input, AlertPromptAndDisplay) {
  EXPECT_EQ(acedAlert(L"构件重复"), RTNORM);
  auto boxes = texts(TranscriptKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(L"\"tarvel\""), std::wstring::npos) << tarvel::toUtf8(boxes[0]);
  EXPECT_NE(boxes[0].find(L"构件重复"), std::wstring::npos);
  EXPECT_EQ(acedPrompt(L"\nSome text"), RTNORM);
  EXPECT_EQ(texts(TranscriptKind::Print), (std::vector<std::wstring>{L"\nSome text"}));
  // The counter is not reset between tests, so the check compares it with its value just before
  // the call.
  int before = tarvel::updateDisplayCount();
  acedUpdateDisplay();
  EXPECT_EQ(tarvel::updateDisplayCount(), before + 1);
  ads_point p = {1, 2, 3}, q;
  EXPECT_TRUE(acdbUcs2Wcs(p, q, false));
  EXPECT_DOUBLE_EQ(q[2], 3);
}

// index is the keyword's position in the local part of the list; an answer by global name gives
// the position of its local partner.
struct KeywordCase {
  const wchar_t* list;
  const wchar_t* answer;
  int index;  // -1: none
};

// A whole name or the capitals of a keyword win over a mere prefix. In "LType Line", L is exactly
// the capitals of Line and gives 1 although LType starts with it too; in "1 2 10", 1 is a whole
// name and gives 0. Otherwise a prefix must fit a single keyword: exi gives eXit, but ex also fits
// Extend and gives -1. Extra letters, as in LTypes, match nothing, and neither does an empty
// answer.
const KeywordCase kKeywordCases[] = {
    {L"A B C", L"b", 1},
    {L"LType Line", L"LT", 0},
    {L"LType Line", L"lty", 0},
    {L"LType Line", L"LTYPE", 0},
    {L"LType Line", L"L", 1},
    {L"LType Line", L"li", 1},
    {L"LType Line", L"x", -1},
    {L"LType Line", L"LTypes", -1},
    {L"eXit Extend", L"x", 0},
    {L"eXit Extend", L"exi", 0},
    {L"eXit Extend", L"e", 1},
    {L"eXit Extend", L"ex", -1},  // fits both
    {L"Apple Apricot", L"ap", -1},
    {L"Apple Apricot", L"apr", 1},
    {L"ARC", L"AR", 0},  // a unique prefix
    {L"圆弧 直线", L"圆", 0},
    {L"圆弧 直线", L"直线", 1},
    {L"Arc Line _Arc Line", L"_a", 0},
    {L"弧 线 _Arc Line", L"_Line", 1},
    {L"弧 线 _Arc Line", L"Line", -1},  // global names need the underscore
    {L"  Arc   Line  ", L" line ", 1},
    {L"Arc Line", L"", -1},
    {L"", L"Arc", -1},
    {L"1 2 10", L"1", 0},
};

TEST(KeywordList, MatchesAsTheHostDoes) {
  for (const auto& c : kKeywordCases) {
    tarvel::KeywordList list(c.list);
    // All rows share one test, so the message names the list and the answer to show which row
    // failed.
    EXPECT_EQ(list.match(c.answer), c.index)
        << "list \"" << tarvel::toUtf8(c.list) << "\" answer \"" << tarvel::toUtf8(c.answer) << "\"";
  }
}

TEST(KeywordList, GlobalNames) {
  tarvel::KeywordList both(L"弧 线 _Arc Line");
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both.local(1), L"线");
  EXPECT_EQ(both.global(1), L"Line");
  // One global name cannot be paired with two local ones, so the list works as if none were given,
  // and global(1) falls back to the local name B.
  tarvel::KeywordList uneven(L"A B _X");
  ASSERT_EQ(uneven.size(), 2u);
  EXPECT_EQ(uneven.global(1), L"B") << "uneven global names are dropped";
}

}  // namespace
