// The host's drag contract: samples update and draw, a pick is drawn and ends
// the drag, Enter, Esc and an exhausted queue end it, keywords and other text.
#include <cmath>

#include "InputTestSupport.h"
#include "arx/ed/AcEdJig.h"
#include "arx/gi/AcGiRecordingWorldDraw.h"

using inputtest::InputTest;

namespace {

// Drags a line from the origin to the cursor; counts its calls.
class LineJig : public AcEdJig {
 public:
  LineJig() : m_line(AcGePoint3d::kOrigin, AcGePoint3d(1, 0, 0)) { setDispPrompt(L"\n指定终点:"); }
  // Turns a repeated position into kNoChange, which tells drag() to skip update(). Cancel, null,
  // keyword and other statuses pass through untouched, so drag() sees them as acquirePoint gave
  // them.
  DragStatus sampler() override {
    ++samplerCalls;
    AcGePoint3d p;
    DragStatus st = acquirePoint(p, AcGePoint3d::kOrigin);
    // m_has must be tested along with the position: before the first accepted point m_at holds no
    // sampled value, and a first sample equal to it would otherwise be dropped as unmoved.
    if (st == kNormal && m_has && p.isEqualTo(m_at)) return kNoChange;
    if (st == kNormal) {
      m_at = p;
      m_has = true;
    }
    return st;
  }
  Adesk::Boolean update() override {
    ++updates;
    m_line.setEndPoint(m_at);
    return Adesk::kTrue;
  }
  // The interface hands out a mutable entity from a const method, hence the cast. The line stays a
  // member of the jig, so the pointer is good for as long as the jig lives.
  AcDbEntity* entity() const override { return const_cast<AcDbLine*>(&m_line); }
  // Reads the end from the recorded drawing rather than from m_line, so it proves what was drawn.
  // Something must have been drawn before the call, since lastDrawing() is dereferenced; a drawing
  // without primitives gives (-1,-1,-1).
  AcGePoint3d drawnEnd() const {
    const auto& prims = lastDrawing()->primitives();
    return prims.empty() ? AcGePoint3d(-1, -1, -1) : prims.back().points.back();
  }
  int samplerCalls = 0, updates = 0;
  AcDbLine m_line;
  AcGePoint3d m_at;
  bool m_has = false;
};

TEST_F(InputTest, DragContract) {
  struct Case {
    const char* name;
    const wchar_t* keywords;
    const wchar_t* script;
    AcEdJig::DragStatus status;
    // The two counts differ when a pick repeats the last sample. With "@sample 3,0" then "3,0" the
    // sampler answers kNoChange, so updates stays at 1, but the pick is still drawn and draws
    // reaches 2. A repeated plain sample adds to neither count.
    int updates, draws;
    double endX;  // of the last drawing, when drawn
    size_t left;  // events not taken
  };
  const Case cases[] = {
      {"a pick alone", nullptr, L"10,0\n", AcEdJig::kNormal, 1, 1, 10, 0},
      {"samples then a pick", nullptr, L"@sample 3,0\n@sample 4,0\n10,0\n", AcEdJig::kNormal, 3, 3, 10, 0},
      {"a sample that did not move", nullptr, L"@sample 3,0\n@sample 3,0\n10,0\n", AcEdJig::kNormal, 2, 2, 10, 0},
      {"a pick where the cursor was", nullptr, L"@sample 3,0\n3,0\n", AcEdJig::kNormal, 1, 2, 3, 0},
      {"enter after samples", nullptr, L"@sample 3,0\n\n7,7\n", AcEdJig::kNull, 1, 1, 3, 1},
      {"esc", nullptr, L"@sample 3,0\n*Cancel*\n7,7\n", AcEdJig::kCancel, 1, 1, 3, 1},
      {"the queue runs out", nullptr, L"@sample 3,0\n", AcEdJig::kCancel, 1, 1, 3, 0},
      {"a keyword", L"Arc Undo", L"@sample 3,0\nU\n", AcEdJig::kKW2, 1, 1, 3, 0},
      {"text is refused and asked again", nullptr, L"abc\n5,0\n", AcEdJig::kNormal, 1, 1, 5, 0},
      {"a malformed sample is refused", nullptr, L"@sample here\n5,0\n", AcEdJig::kNormal, 1, 1, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows such as "esc" leave 7,7 unread on purpose, and it would answer the next row's drag if
    // the queue were not emptied.
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
    queue(c.script);
    // A new jig for every row, because the counters and m_has must start from zero.
    LineJig jig;
    if (c.keywords) jig.setKeywordList(c.keywords);
    EXPECT_EQ(jig.drag(), c.status);
    EXPECT_EQ(jig.updates, c.updates);
    EXPECT_EQ(jig.drawCount(), c.draws);
    if (c.draws) {
      ASSERT_NE(jig.lastDrawing(), nullptr);
      EXPECT_DOUBLE_EQ(jig.drawnEnd().x, c.endX);
    }
    EXPECT_EQ(leftInQueue(), c.left);
  }
}

TEST_F(InputTest, DragShowsItsPromptAndTheDrawingIsMadeWhileDragging) {
  queue(L"@sample 2,2\n5,5\n");
  LineJig jig;
  bool dragging = false;
  int seen = 0;
  // The observer is set through the class, not through one jig, and it captures locals by
  // reference. It therefore has to be reset before this test returns.
  AcEdJig::setDrawObserver([&](const AcEdJig& j, const AcGiRecordingWorldDraw& d) {
    ++seen;
    dragging = d.isDragging();
    EXPECT_EQ(&j, &jig);
  });
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  AcEdJig::setDrawObserver(nullptr);
  EXPECT_EQ(seen, 2);
  EXPECT_TRUE(dragging);
  EXPECT_EQ(tarvel::transcript().textsOf(tarvel::TranscriptKind::Prompt).front(), L"\n指定终点:");
}

// A directive with a handler is consumed by it, one without a handler is reported in the
// transcript, and neither ends the drag: the pick at 9,0 still does.
TEST_F(InputTest, OtherDirectivesReachTheirHandlersBetweenSamples) {
  int got = 0;
  int token = tarvel::addDirectiveHandler(L"bar", [&](const tarvel::InputEvent&) {
    ++got;
    return true;
  });
  queue(L"@sample 1,0\n@bar 120\n@nobody\n9,0\n");
  LineJig jig;
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  // The handler refers to the local counter, so it is removed before that goes out of scope.
  tarvel::removeDirectiveHandler(token);
  EXPECT_EQ(got, 1);
  EXPECT_TRUE(said(L"does not answer this prompt"));
  EXPECT_DOUBLE_EQ(jig.drawnEnd().x, 9);
}

// A jig whose sampler asks for a distance, an angle or a text.
class ValueJig : public AcEdJig {
 public:
  enum What { Dist, Angle, Text, NoInput };
  explicit ValueJig(What w) : m_what(w) {}
  DragStatus sampler() override {
    switch (m_what) {
      case Dist:
        // The base point (1,1) gives the expected values below: a pick at 4,5 is 3 across and 4
        // up, so the distance is 5.
        return acquireDist(value, AcGePoint3d(1, 1, 0));
      case Angle:
        // Seen from (1,1), a pick at 0,2 lies in direction (-1,1), which is 135 degrees or 0.75
        // pi. A typed -90 comes back as 270 degrees, 1.5 pi.
        return acquireAngle(value, AcGePoint3d(1, 1, 0));
      case Text: {
        // Room for seven characters and the terminator, so the nine typed in the table come back
        // as the first seven.
        ACHAR buf[8];
        DragStatus st = acquireString(buf, 8);
        if (st == kNormal) text = buf;
        return st;
      }
      case NoInput:
        // Reports success without having acquired anything. The drag has to end with kCancel here
        // instead of calling the sampler for ever.
        return kNormal;
    }
    return kCancel;
  }
  double value = -1;
  std::wstring text;
  What m_what;
};

TEST_F(InputTest, DistancesAnglesAndTexts) {
  struct Case {
    const char* name;
    ValueJig::What what;
    int controls;
    const wchar_t* script;
    AcEdJig::DragStatus status;
    double value;
    const wchar_t* text;
  };
  const Case cases[] = {
      {"typed distance", ValueJig::Dist, 0, L"250\n", AcEdJig::kNormal, 250, nullptr},
      {"distance to a point", ValueJig::Dist, 0, L"4,5\n", AcEdJig::kNormal, 5, nullptr},
      {"a sampled distance is no answer", ValueJig::Dist, 0, L"@sample 1,3\n7\n", AcEdJig::kNormal, 7, nullptr},
      {"negative refused", ValueJig::Dist, AcEdJig::kNoNegativeResponseAccepted, L"-2\n3\n", AcEdJig::kNormal, 3,
       nullptr},
      {"zero refused", ValueJig::Dist, AcEdJig::kNoZeroResponseAccepted, L"0\n3\n", AcEdJig::kNormal, 3, nullptr},
      {"typed angle in degrees", ValueJig::Angle, 0, L"90\n", AcEdJig::kNormal, M_PI / 2, nullptr},
      {"negative angle", ValueJig::Angle, 0, L"-90\n", AcEdJig::kNormal, 1.5 * M_PI, nullptr},
      {"angle to a point", ValueJig::Angle, 0, L"0,2\n", AcEdJig::kNormal, 0.75 * M_PI, nullptr},
      {"other text", ValueJig::Dist, AcEdJig::kAcceptOtherInputString, L"far\n", AcEdJig::kOther, -1, L"far"},
      {"a text, cut to the buffer", ValueJig::Text, 0, L"一二三四五六七八九\n", AcEdJig::kNormal, -1, L"一二三四五六七"},
      {"a sampler that asks nothing ends", ValueJig::NoInput, 0, L"1,1\n", AcEdJig::kCancel, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::inputQueue().clear();
    queue(c.script);
    ValueJig jig(c.what);
    jig.setUserInputControls(static_cast<AcEdJig::UserInputControls>(c.controls));
    ASSERT_EQ(jig.drag(), c.status);
    // A negative expected value marks a row that has no number to check.
    if (c.value >= 0) {
      EXPECT_NEAR(jig.value, c.value, 1e-12);
    }
    if (c.text && c.status == AcEdJig::kOther) {
      EXPECT_EQ(jig.acquiredText(), c.text);
    }
    if (c.text && c.status == AcEdJig::kNormal) {
      EXPECT_EQ(jig.text, c.text);
    }
  }
}

// The directive is pushed with a capital S, unlike the scripts above. Two updates show that 4,0
// was taken as a sample before the pick at 6,0.
TEST_F(InputTest, SamplesPushedFromCodeCountWhateverTheirCase) {
  tarvel::inputQueue().pushDirective(L"Sample", {L"4,0"});
  tarvel::inputQueue().pushPoint(6, 0);
  LineJig jig;
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_EQ(jig.updates, 2);
  EXPECT_FALSE(said(L"does not answer this prompt"));
}

TEST_F(InputTest, AcquiringOutsideADragIsCancel) {
  queue(L"1,1\n");
  LineJig jig;
  AcGePoint3d p;
  EXPECT_EQ(jig.acquirePoint(p), AcEdJig::kCancel);
  // The refused call must not consume the waiting point.
  EXPECT_EQ(leftInQueue(), 1u);
}

TEST_F(InputTest, AppendPutsTheJigEntityInTheDrawingOnce) {
  class OwnJig : public AcEdJig {
   public:
    // Allocated with new because a successful append() hands the line to the drawing, which then
    // owns it. A member object, as in LineJig, could not be given away like that.
    AcDbLine* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbEntity* entity() const override { return line; }
  } jig;
  AcDbObjectId id = jig.append();
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(entityCount(), 1);
  EXPECT_TRUE(jig.append().isNull());  // already in the drawing
}

}  // namespace
