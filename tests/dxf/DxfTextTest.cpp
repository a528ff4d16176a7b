// The text form of drawing files: groups read and checked, values written so
// they read back exactly, strings of any content kept on their one line.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "arx/dxf/DxfText.h"
#include "mfc/io/HostIO.h"

using tarvel::dxf::DxfGroup;
using tarvel::dxf::DxfTextDecoder;
using tarvel::dxf::DxfTextOut;
using tarvel::dxf::tokenizeDxf;

namespace {

// Checks the lowest layer of the DXF code, which turns text into groups and back without a
// drawing. Two paths are followed: values go out through DxfTextOut, through tokenizeDxf and, for
// strings, through DxfTextDecoder, and handwritten texts go straight to the tokenizer. A group's
// raw bytes become text only in the decoder, which has to be configured with a version and code
// page first. groupsOf is for text that must be accepted, errorOf for text that must be refused.
std::vector<DxfGroup> groupsOf(const std::string& text) {
  std::vector<DxfGroup> groups;
  std::wstring error;
  EXPECT_TRUE(tokenizeDxf(text, groups, error)) << tarvel::toUtf8(error);
  return groups;
}

std::string errorOf(const std::string& text) {
  std::vector<DxfGroup> groups;
  std::wstring error;
  // Accepted text gives an empty message, in which no expected fragment can be found, so a case
  // that is wrongly read fails.
  if (tokenizeDxf(text, groups, error)) return "";
  return tarvel::toUtf8(error);
}

}  // namespace

TEST(DxfText, RealsReadBackToTheSameDouble) {
  // Values where careless formatting loses something: the sign of -0.0, the endless digits of 1/3,
  // the smallest and largest doubles, and 12000.000000000002, the next double above 12000, which
  // needs 17 digits.
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           -1.0,
                           0.1,
                           1.0 / 3.0,
                           M_PI,
                           123456.789,
                           -2.5e-7,
                           1e21,
                           1e-300,
                           std::numeric_limits<double>::denorm_min(),
                           DBL_MAX,
                           -DBL_MAX,
                           12000.000000000002};
  for (double v : values) {
    DxfTextOut out;
    ASSERT_TRUE(out.real(40, v));
    // The first line holds the group code; the value begins after the first line feed.
    std::string line = out.str().substr(out.str().find('\n') + 1);
    EXPECT_NE(line.find_first_of(".e"), std::string::npos) << line << ": a real always shows it is one";
    auto groups = groupsOf(out.str());
    ASSERT_EQ(groups.size(), 1u);
    // Compares the bits, because == would call 0.0 and -0.0 equal.
    EXPECT_EQ(std::memcmp(&groups[0].v[0], &v, sizeof v), 0) << out.str() << " reads back as " << groups[0].v[0];
  }
  DxfTextOut out;
  EXPECT_FALSE(out.real(40, std::nan(""))) << "no file may hold a number that is not one";
  EXPECT_FALSE(out.real(40, INFINITY));
  // A refused value leaves nothing behind, not even its group code, which would otherwise take the
  // next line as its value.
  EXPECT_EQ(out.size(), 0u);
}

TEST(DxfText, StringsOfAnyContentStayOnTheirLine) {
  const std::wstring values[] = {L"",
                                 L"plain",
                                 L"KW_零星 构件\"A\";1",
                                 L"two\nlines\r\nand\ta tab",
                                 L"^ caret ^J not a line feed ^",
                                 L"  leading and trailing  ",
                                 L"\x01\x1f",
                                 L"\\U+4E2D stays as written",
                                 L"emoji \U0001F600"};
  for (const std::wstring& v : values) {
    DxfTextOut out;
    out.text(1, v);
    // The second group is a guard: a raw line feed in the first string would shift the lines and
    // spoil the count or the codes.
    out.text(2, L"next");
    auto groups = groupsOf(out.str());
    ASSERT_EQ(groups.size(), 2u) << tarvel::toUtf8(v);
    DxfTextDecoder decoder;
    std::wstring error, back;
    // From AC1021 on the text is UTF-8, whatever code page is named.
    ASSERT_TRUE(decoder.configure("AC1021", "ANSI_1252", error));
    ASSERT_TRUE(decoder.decode(groups[0].raw, back));
    EXPECT_EQ(back, v) << out.str();
  }
}

TEST(DxfText, PointsJoinTheirCoordinates) {
  // The y code is the x code plus 10 and the z code plus 20. The thirteen pairs here give six
  // groups: 10/20/30, 11/21, 40, 10/20/30, a lone 20 and 1010/1020/1030.
  auto g = groupsOf(" 10\n1.5\n 20\n-2\n 30\n3\n 11\n4\n 21\n5\n 40\n6\n 10\n7\n 20\n8\n 30\n9\n 20\n10\n1010\n1\n1020\n2\n1030\n3\n");
  ASSERT_EQ(g.size(), 6u);
  EXPECT_EQ(g[0].code, 10);
  EXPECT_EQ(g[0].dims, 3);
  EXPECT_EQ(g[0].v[1], -2.0);
  EXPECT_EQ(g[0].v[2], 3.0);
  EXPECT_EQ(g[1].code, 11);
  EXPECT_EQ(g[1].dims, 2) << "a 2D point has no z group";
  EXPECT_EQ(g[2].code, 40);
  EXPECT_EQ(g[3].dims, 3);
  EXPECT_EQ(g[4].code, 20) << "a y code after a whole point is a real of its own";
  EXPECT_EQ(g[4].v[0], 10.0);
  EXPECT_EQ(g[5].code, 1010);
  EXPECT_EQ(g[5].v[2], 3.0);
}

TEST(DxfText, ValuesOfEveryKindAreChecked) {
  auto g = groupsOf("  0\nLINE\n  5\n1F\n330\nab\n 70\n65535\n 90\n-5\n160\n123456789012\n290\n1\n310\n00FF10\n999\na comment\n 62\n  7  \r\n");
  ASSERT_EQ(g.size(), 9u) << "the comment is dropped";
  EXPECT_EQ(g[1].raw, "1F") << "handles of code 5 stay text";
  EXPECT_EQ(g[2].i, 0xAB) << "id groups hold the handle";
  // The top of the unsigned 16-bit range is accepted, while 70000 is refused in the test of
  // malformed groups.
  EXPECT_EQ(g[3].i, 65535);
  EXPECT_EQ(g[4].i, -5);
  EXPECT_EQ(g[5].i, 123456789012LL);
  EXPECT_EQ(g[6].i, 1);
  // The length is given because the first byte is zero and would end the string at once.
  EXPECT_EQ(g[7].raw, std::string("\x00\xFF\x10", 3));
  // Lines count from 1 and a group reports the line of its code: seven groups of two lines come
  // before, so this one begins at 15. The dropped comment takes 17 and 18.
  EXPECT_EQ(g[7].line, 15);
  EXPECT_EQ(g[8].i, 7) << "blanks and a carriage return around a number";
  EXPECT_EQ(g[8].line, 19) << "lines are counted across the comment";
}

struct Refused {
  const char* name;
  std::string text;
  const char* expect;  // a part of the message, with its line
};

TEST(DxfText, MalformedGroupsAreRefusedWithTheirLine) {
  // A bad code is reported at its own line and a bad value one line further down. An incomplete
  // point is reported where it begins, not where the gap is noticed. The 65536 hex digits stand
  // for 32768 bytes, one more than a signed 16-bit length can count. The binary header is given
  // with its length of 22 so that the closing zero byte is kept.
  const Refused cases[] = {
      {"code not a number", "  0\nSECTION\n 1x\nfoo\n", "line 3: bad group code \"1x\""},
      {"code without a rule", "  0\nSECTION\n 85\n1\n", "line 3: bad group code \"85\": no DXF group has that code"},
      {"negative code", " -3\nx\n", "line 1: bad group code"},
      {"code out of range", "  0\nSECTION\n99999\nx\n", "line 3: bad group code \"99999\""},
      {"no drawing at all", "hello, world\n", "line 1: this is not a DXF drawing"},
      {"code without its value", "  0\nSECTION\n  2\n", "line 3: the file ends after group code 2"},
      {"real that is no number", " 10\n1.5.2\n", "line 2: bad value \"1.5.2\" for group code 10"},
      {"real that is not finite", " 40\nnan\n", "line 2: bad value \"nan\""},
      {"integer with a fraction", " 70\n1.5\n", "line 2: bad value \"1.5\" for group code 70"},
      {"16-bit integer too big", " 70\n70000\n", "line 2: bad value \"70000\""},
      {"handle that is not hex", "330\n12G\n", "line 2: bad value \"12G\" for group code 330"},
      {"empty handle", "330\n\n", "line 2: bad value"},
      {"odd binary data", "310\nABC\n", "line 2: bad value \"ABC\" for group code 310"},
      {"binary data longer than a chunk holds", "310\n" + std::string(2 * 32768, 'A') + "\n", "line 2: bad value"},
      {"point without y", " 10\n1\n 30\n2\n", "line 1: the point of group code 10 has no y coordinate"},
      {"point cut off", " 10\n1\n", "line 1: the point of group code 10 has no y coordinate"},
      {"empty file", "", "line 1: the file is empty"},
      {"binary file", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22), "line 1: this is a binary DXF file"},
  };
  for (const Refused& c : cases) {
    std::string error = errorOf(c.text);
    EXPECT_NE(error.find(c.expect), std::string::npos) << c.name << ": " << error;
  }
}

TEST(DxfText, CodePagesOfOlderDrawingsAreDecoded) {
  DxfTextDecoder decoder;
  std::wstring error, out;
  ASSERT_TRUE(decoder.configure("AC1015", "ANSI_936", error)) << tarvel::toUtf8(error);
  ASSERT_TRUE(decoder.decode("KW_\xC1\xE3\xD0\xC7", out));  // 零星 in GBK
  EXPECT_EQ(out, L"KW_零星");
  // An escape needs four hex digits: 96F6 and 661F are decoded, but 12 has only two.
  ASSERT_TRUE(decoder.decode("\\U+96F6\\U+661F and \\U+12", out));
  EXPECT_EQ(out, L"零星 and \\U+12") << "an incomplete escape stays as written";
  ASSERT_TRUE(decoder.configure("AC1015", "", error));
  ASSERT_TRUE(decoder.decode("caf\xE9", out));
  EXPECT_EQ(out, L"café") << "without a code page the Western one";
  EXPECT_FALSE(decoder.configure("AC1015", "ANSI_99999", error)) << "a code page no converter knows";

  // The same decoder is configured again. If the code page named here were used, the three bytes
  // below would become three Western characters instead of one Chinese one.
  ASSERT_TRUE(decoder.configure("AC1027", "ANSI_1252", error));
  EXPECT_TRUE(decoder.decode("\xE9\x9B\xB6", out));
  EXPECT_EQ(out, L"零");
  // In order: a sequence cut short, a zero written in two bytes instead of one, a surrogate, a
  // byte UTF-8 never uses, and a continuation byte with no lead byte.
  for (const char* bad : {"\xE9\x9B", "\xC0\x80", "\xED\xA0\x80", "\xFF", "a\x80z"})
    EXPECT_FALSE(decoder.decode(bad, out)) << "malformed UTF-8 is refused";
}
