// Files that are no drawing, are truncated or hold bad groups are refused with
// the line where reading stopped, and neither the file nor the session's
// drawing changes.
#include <functional>

#include "DxfTestSupport.h"
#include "arx/db/AcDbLine.h"

using namespace dxftest;

namespace {

// Saves one small drawing as DXF text, damages copies of that text and checks that the reader
// refuses them with a message that begins with a line number. SetUp fills text_ anew for each test
// and the helpers only read it: lineOf finds where a group stands, withLine and replaced return a
// changed copy. Expected line numbers can thus be worked out from the text instead of being fixed
// by hand. The last test goes through files on disk and checks that the damaged file and the
// working drawing stay unchanged.
class Refusals : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    addLayer(L"KW_零星", 2);
    // The xdata below names this application, so it has to stand in the APPID table; one case
    // renames the 1001 group to NOAPP to break just that link.
    ASSERT_EQ(acdbRegApp(L"WELL"), RTNORM);
    auto* line = new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(30, 40, 0));
    line->setLayer(L"KW_零星");
    resbuf* xd = acutBuildList(1001, L"WELL", 1000, L"A1", 0);
    line->setXData(xd);
    acutRelRb(xd);
    line_ = append(line);
    // Appended after the line, so that a cut at the word CIRCLE leaves the LINE whole and the
    // circle can repeat a handle that was read before it.
    append(new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2.5));
    text_ = dxfText(db_);
  }

  // The 1-based number of the first line equal to `line` after line `after`.
  int lineOf(const std::string& line, int after = 0) const {
    // The count rises on every line and the test is strict, so line `after` itself is skipped.
    // Whole lines are compared, padding included: " 10" finds a code line that "10" would miss.
    // Without a match the result is -1.
    std::istringstream in(text_);
    std::string l;
    int n = 0;
    while (std::getline(in, l))
      if (++n > after && l == line) return n;
    return -1;
  }

  // The text with the line numbered `n` replaced.
  std::string withLine(int n, const std::string& replacement) const {
    // The replacement may hold line feeds, and then one line becomes several: a 62 group followed
    // by " 10" puts a whole group in front of the point, whose x value still follows its code.
    std::istringstream in(text_);
    std::string l, out;
    int k = 0;
    while (std::getline(in, l)) out += (++k == n ? replacement : l) + "\n";
    return out;
  }

  std::string replaced(const std::string& from, const std::string& to) const {
    std::string t = text_;
    size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Only the first match is changed. If `from` is absent, the text comes back undamaged, with
    // the failure already recorded by the EXPECT above.
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  }

  AcDbObjectId line_;
  std::string text_;
};

}  // namespace

TEST_F(Refusals, DamagedFilesNameTheLine) {
  int entities = lineOf("ENTITIES");
  int lineStart = lineOf("LINE", entities);
  int firstX = lineOf(" 10", lineStart);
  // A group takes two lines, code then value. By the same count the LINE begins at lineStart - 1,
  // and its section three lines above the name: 0, SECTION, 2, ENTITIES.
  int value = firstX + 1;
  struct Case {
    const char* name;
    std::string text;
    std::string expect;
  };
  // The handle seed case writes its digits in front of the old seed, which stays on the same line
  // and makes the number longer still. In the UTF-8 case the byte C1 can never occur in valid
  // UTF-8.
  const Case cases[] = {
      {"not a drawing", "This is a letter, not a drawing.\n", "line 1: this is not a DXF drawing"},
      {"groups but no sections", "  0\nLINE\n  8\n0\n", "line 1: this is not a DXF drawing: it does not begin with a section"},
      {"no end marker", text_.substr(0, text_.rfind("  0\nEOF")), "without its end-of-file marker (0/EOF): it is truncated"},
      {"cut inside the entities", text_.substr(0, text_.find("CIRCLE")) + "\n",
       "the file ends inside the section ENTITIES that begins at line " + std::to_string(entities - 3)},
      {"bad group code", withLine(firstX, " 1x"), "line " + std::to_string(firstX) + ": bad group code \"1x\""},
      {"bad value", withLine(value, "1.0.0"), "line " + std::to_string(value) + ": bad value \"1.0.0\" for group code 10"},
      {"group the class does not know", withLine(firstX, " 62\n1\n 10"),
       "line " + std::to_string(firstX) + ": group code 62 is not part of the LINE that begins at line " +
           std::to_string(lineStart - 1)},
      {"groups out of order", replaced("100\nAcDbLine\n", ""), "cannot be read: its groups are not in the order"},
      {"handle seed beyond every handle", replaced("$HANDSEED\n  5\n", "$HANDSEED\n  5\n40000000000000"),
       "the handle seed is beyond the handles a drawing gives"},
      {"old version", replaced("AC1021", "AC1009"), "the drawing is of version AC1009; versions before AC1015 are not read"},
      {"no version", replaced("  9\n$ACADVER\n  1\nAC1021\n", ""), "the drawing names no version ($ACADVER)"},
      {"version that is none", replaced("AC1021", "R2000"), "\"R2000\" is no drawing version"},
      {"section without end", replaced("  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES", "  0\nSECTION\n  2\nENTITIES"),
       "has no end (0/ENDSEC)"},
      {"xdata of an unknown application", replaced("1001\nWELL", "1001\nNOAPP"),
       "its extended data belongs to an application the APPID table does not hold"},
      {"entity owned by a table", replaced("330\n6\n100\nAcDbEntity\n  8\nKW_", "330\n2\n100\nAcDbEntity\n  8\nKW_"),
       "the LINE belongs to no block of the drawing"},
      {"text that is no UTF-8", replaced("KW_零星", "KW_\xC1\xE3"), "text that is not valid in the drawing's encoding"},
      {"table without end", replaced("  0\nENDTAB\n  0\nTABLE\n  2\nSTYLE", "  0\nTABLE\n  2\nSTYLE"),
       "a table begins before the LAYER table has ended"},
  };
  for (const Case& c : cases) {
    std::string error = refusal(c.text);
    EXPECT_NE(error.find(c.expect), std::string::npos) << c.name << ": " << error;
    // Searching backwards from position 0 can match only at position 0, so this tests for a
    // prefix.
    EXPECT_EQ(error.rfind("line ", 0), 0u) << c.name << ": every message names its line: " << error;
  }
}

TEST_F(Refusals, AHandleUsedTwiceIsRefused) {
  std::string circle = "  0\nCIRCLE\n  5\n";
  size_t at = text_.find(circle);
  ASSERT_NE(at, std::string::npos);
  // The first line feed after the circle's old handle; the text resumes there, so only the
  // handle's digits are exchanged.
  size_t end = text_.find('\n', at + circle.size());
  std::string t = text_.substr(0, at + circle.size()) + narrow(line_.handle().text()) + text_.substr(end);
  std::string error = refusal(t);
  EXPECT_NE(error.find("the handle " + narrow(line_.handle().text()) + " of the CIRCLE is used before, at line "),
            std::string::npos)
      << error;
}

TEST_F(Refusals, EveryTruncationIsRefused) {
  // Cut at every line end and inside lines: nothing short of the whole file reads.
  int cuts = 0;
  // Here n is the length kept: 0 gives the empty file, a line feed moves on by 1 and other bytes
  // by 7. The bound leaves out the cut that loses only the last line feed, because that text is
  // accepted below.
  for (size_t n = 0; n + 1 < text_.size(); n += (text_[n] == '\n' ? 1 : 7)) {
    std::string error = refusal(text_.substr(0, n));
    ASSERT_FALSE(error.empty()) << "a file cut after " << n << " of " << text_.size() << " bytes was read";
    ASSERT_EQ(error.rfind("line ", 0), 0u) << error;
    ++cuts;
  }
  // With an empty or tiny text the loop would hardly run and the test would pass without proving
  // anything.
  EXPECT_GT(cuts, 300);
  EXPECT_TRUE(refusal(text_).empty());
  EXPECT_TRUE(refusal(text_.substr(0, text_.size() - 1)).empty()) << "the last line end is optional";
}

TEST_F(Refusals, ARefusedFileAndTheSessionsDrawingStayAsTheyWere) {
  fs::path file = dir_ / "plan.dxf";
  std::string damaged = text_.substr(0, text_.size() / 2);
  spit(file, damaged);
  // The count and the working database are taken from the session's drawing, so a reader that put
  // its partial result there would show up here.
  int objects = db_->numObjects();
  tarvel::dxf::DxfDrawingFile drawing(tarvel::fromUtf8(file.string()));
  std::wstring message;
  EXPECT_EQ(drawing.open(message), nullptr);
  EXPECT_NE(message.find(L"Cannot open the drawing \"" + drawing.path() + L"\": line "), std::wstring::npos)
      << narrow(message);
  EXPECT_NE(message.find(L"the file is left as it is"), std::wstring::npos);
  EXPECT_EQ(slurp(file), damaged) << "the file is not touched";
  EXPECT_EQ(db_->numObjects(), objects);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), db_);

  std::wstring error;
  EXPECT_EQ(tarvel::dxf::openDxfFile(tarvel::fromUtf8((dir_ / "absent.dxf").string()), error), nullptr);
  EXPECT_NE(error.find(L"cannot read it"), std::wstring::npos) << narrow(error);
  EXPECT_EQ(tarvel::dxf::openDxfFile(tarvel::fromUtf8(dir_.string()), error), nullptr);
  EXPECT_NE(error.find(L"folder"), std::wstring::npos) << narrow(error);
}
