// Picks, windows and the selection dialogue; the host's selection sets and
// acedSSGet modes; the pick-first set; acedEntSel.
#include <cmath>

#include "InputTestSupport.h"
#include "arx/acutResbuf.h"
#include "arx/db/AcDbLine.h"
#include "arx/ed/Selection.h"

using inputtest::InputTest;
using tarvel::ed::SelectionDialogue;
using tarvel::ed::SelectionQuery;
using tarvel::ed::SelectionRules;

namespace {

class SelectionTest : public InputTest {
 protected:
  // Queues the script, runs one dialogue on it and returns the chosen ids in order of selection.
  // Answers the dialogue leaves unread stay in the queue, so a caller that runs several scripts
  // which may end early has to clear it in between.
  AcDbObjectIdArray dialogue(const std::wstring& script, int expect, bool single = false,
                             const SelectionRules& rules = SelectionRules()) {
    queue(script);
    SelectionDialogue d;
    d.single = single;
    AcDbObjectIdArray ids;
    EXPECT_EQ(tarvel::ed::selectInteractively(d, rules, ids), expect);
    return ids;
  }
  // The ids of a host selection set, freed.
  static AcDbObjectIdArray takeSet(ads_name ss) {
    AcDbObjectIdArray ids;
    Adesk::Int32 n = 0;
    EXPECT_EQ(acedSSLength(ss, &n), RTNORM);
    for (Adesk::Int32 i = 0; i < n; ++i) {
      ads_name e;
      EXPECT_EQ(acedSSName(ss, i, e), RTNORM);
      AcDbObjectId id;
      EXPECT_EQ(acdbGetObjectId(id, e), Acad::eOk);
      ids.append(id);
    }
    // The set is freed here because the tear-down compares the number of open sets with the number
    // at set-up. The name must not be used after this call.
    EXPECT_EQ(acedSSFree(ss), RTNORM);
    return ids;
  }
};

TEST_F(SelectionTest, AClickHitsTheNearestShownEntityWithinTheAperture) {
  AcDbObjectId low = line(0, 0, 100, 0);
  AcDbObjectId high = line(0, 6, 100, 6);
  AcDbObjectId arc = append(new AcDbArc(AcGePoint3d(500, 0, 0), 100, 0, M_PI));  // top half of a circle
  AcDbObjectId ring = append(new AcDbCircle(AcGePoint3d(1000, 0, 0), AcGeVector3d::kZAxis, 50));
  SelectionRules all;
  SelectionQuery q(all);
  struct Case {
    const char* name;
    double x, y;
    AcDbObjectId expect;
  };
  // The aperture is 10 drawing units. At 50,4 both lines are in reach, 4 and 2 away, and the
  // nearer one wins. At 105,0 the lower line's end is 5 away and the upper one's about 7.8.
  const Case cases[] = {
      {"on the line", 50, 0, low},
      {"nearer the upper line", 50, 4, high},
      {"within the aperture", 50, -9.9, low},
      {"beyond the aperture", 50, -10.1, AcDbObjectId()},
      {"past the line's end, but near it", 105, 0, low},
      {"on the arc", 500, 100, arc},
      {"inside the arc's circle is no hit", 500, 50, AcDbObjectId()},
      {"below the half circle, where the arc is not drawn", 500, -100, AcDbObjectId()},
      {"on the circle", 1050, 0, ring},
      {"at the circle's centre", 1000, 0, AcDbObjectId()},
  };
  // A miss is a null id, which equals the default-constructed id in the table.
  for (const Case& c : cases) EXPECT_EQ(q.at(AcGePoint3d(c.x, c.y, 0)), c.expect) << c.name;
}

// The two lines are identical, so distance cannot decide and the drawing order must.
TEST_F(SelectionTest, OfEquallyNearEntitiesTheOneDrawnLastWins) {
  line(0, 0, 100, 0);
  AcDbObjectId top = line(0, 0, 100, 0);
  SelectionRules all;
  EXPECT_EQ(SelectionQuery(all).at(AcGePoint3d(50, 0, 0)), top);
}

// Covers three separate ways to be hidden: a layer that is off, a frozen layer, and the entity's
// own visibility.
TEST_F(SelectionTest, HiddenEntitiesAreNeitherPickedNorWindowed) {
  addLayer(L"OFF", true);
  addLayer(L"FROZEN", false, true);
  auto* a = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  a->setLayer(L"OFF");
  append(a);
  auto* b = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  b->setLayer(L"FROZEN");
  append(b);
  auto* c = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  c->setVisibility(AcDb::kInvisible);
  append(c);
  SelectionRules all;
  SelectionQuery q(all);
  EXPECT_TRUE(q.at(AcGePoint3d(5, 0, 0)).isNull());
  AcDbObjectIdArray ids;
  // The window encloses all three lines, so nothing but their being hidden can keep them out.
  q.inWindow(AcGePoint3d(-1, -1, 0), AcGePoint3d(11, 1, 0), true, ids);
  EXPECT_TRUE(ids.isEmpty());
  // A whole-drawing selection sees them all the same.
  q.all(false, ids);
  EXPECT_EQ(ids.length(), 3);
  // Emptied first, so the next check sees what the second call adds and not the three ids from
  // before.
  ids.setLogicalLength(0);
  q.all(true, ids);
  EXPECT_TRUE(ids.isEmpty());
}

TEST_F(SelectionTest, WindowsTakeWhatLiesInsideCrossingWindowsWhatTouches) {
  AcDbObjectId inside = line(10, 10, 20, 10);
  AcDbObjectId across = line(50, 10, 150, 10);
  // Its edges run at -100 and 300, outside the window on every side. Testing the bounding box
  // instead of the drawn edges would wrongly count it as crossing.
  AcDbObjectId around = rect(-100, -100, 300, 300);  // encloses the window, drawn nowhere in it
  AcDbObjectId arcIn = append(new AcDbArc(AcGePoint3d(50, 50, 0), 20, 0, M_PI));
  // The lower half of a circle of radius 10 round 50,100 spans y from 90 to 100. The window ends
  // at 95, so the arc's lowest part is inside and both its ends are outside.
  AcDbObjectId arcOver = append(new AcDbArc(AcGePoint3d(50, 100, 0), 10, M_PI, 2 * M_PI));  // dips into the window
  SelectionRules all;
  SelectionQuery q(all);
  AcDbObjectIdArray win, cross;
  // Corners given the other way round make the same window.
  q.inWindow(AcGePoint3d(100, 95, 0), AcGePoint3d(0, 0, 0), false, win);
  q.inWindow(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 95, 0), true, cross);
  EXPECT_EQ(win.find(inside) >= 0, true);
  EXPECT_EQ(win.find(arcIn) >= 0, true);
  EXPECT_EQ(win.find(across) >= 0, false);
  EXPECT_EQ(win.find(arcOver) >= 0, false);
  EXPECT_EQ(win.find(around) >= 0, false);
  EXPECT_EQ(cross.find(inside) >= 0, true);
  EXPECT_EQ(cross.find(across) >= 0, true);
  EXPECT_EQ(cross.find(arcOver) >= 0, true);
  EXPECT_EQ(cross.find(arcIn) >= 0, true);
  EXPECT_EQ(cross.find(around) >= 0, false);
}

TEST_F(SelectionTest, TheDialogueTakesEveryKindOfAnswer) {
  AcDbObjectId a = line(0, 0, 10, 0);
  AcDbObjectId b = line(0, 100, 10, 100);
  AcDbObjectId c = line(0, 200, 10, 200);
  struct Case {
    const char* name;
    const wchar_t* script;
    int rc;
    std::vector<AcDbObjectId> ids;
  };
  // An empty line ends the dialogue, and it gives RTNONE when nothing is chosen by then. A queue
  // that runs out counts as cancel even after a hit. In "remove, then add again" the second line
  // goes to the end, so the order becomes a, c, b.
  const Case cases[] = {
      {"a click", L"5,0\n\n", RTNORM, {a}},
      {"a click on nothing", L"5,50\n\n", RTNONE, {}},
      {"two clicks", L"5,0\n5,100\n\n", RTNORM, {a, b}},
      {"the same twice counts once", L"5,0\n5,0\n\n", RTNORM, {a}},
      {"window on one line", L"W -1,-1 11,101\n\n", RTNORM, {a, b}},
      {"window, lower case, long form", L"window -1,-1 11,1\n\n", RTNORM, {a}},
      {"crossing", L"C 5,-5 6,150\n\n", RTNORM, {a, b}},
      {"window asking its corners", L"W\n-1,150\n11,250\n\n", RTNORM, {c}},
      {"last", L"L\n\n", RTNORM, {c}},
      {"all", L"ALL\n\n", RTNORM, {a, b, c}},
      {"remove, then add again", L"ALL\nR\n5,100\nA\n5,100\n\n", RTNORM, {a, c, b}},
      {"removing what was not chosen", L"5,0\nR\n5,200\n\n", RTNORM, {a}},
      {"an invalid answer is asked again", L"hello\n5,0\n\n", RTNORM, {a}},
      {"a bad window is asked again", L"W 1,1\n5,0\n\n", RTNORM, {a}},
      {"cancel", L"5,0\n*Cancel*\n", RTCAN, {}},
      {"cancel while asking a corner", L"W\n*Cancel*\n", RTCAN, {}},
      {"the queue runs out", L"5,0\n", RTCAN, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
    AcDbObjectIdArray ids = dialogue(k.script, k.rc);
    // After a cancel the return code is all that is checked, not the ids.
    if (k.rc == RTCAN) continue;
    ASSERT_EQ(ids.length(), static_cast<int>(k.ids.size()));
    // Compared by position, because the order of selection is part of the contract.
    for (size_t i = 0; i < k.ids.size(); ++i) EXPECT_EQ(ids[static_cast<int>(i)], k.ids[i]);
  }
  tarvel::transcript().clear();
  // Run again on its own with a cleared transcript, so the message can come from no other answer.
  dialogue(L"hello\n\n", RTNONE);
  EXPECT_TRUE(said(L"*Invalid selection*"));
}

// The second dialogue selects nothing and must not overwrite what the first one remembered;
// otherwise "P" would find an empty selection.
TEST_F(SelectionTest, PreviousIsTheLastSelectionThatSelectedSomething) {
  AcDbObjectId a = line(0, 0, 10, 0);
  line(0, 100, 10, 100);
  dialogue(L"5,0\n\n", RTNORM);
  dialogue(L"5,50\n\n", RTNONE);  // nothing: the previous selection stays
  AcDbObjectIdArray ids = dialogue(L"P\n\n", RTNORM);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], a);
}

TEST_F(SelectionTest, ASingleSelectionEndsAfterItsFirstHit) {
  AcDbObjectId a = line(0, 0, 10, 0);
  line(0, 100, 10, 100);
  // The miss at 5,50 does not use up the single selection; the hit at 5,0 ends it without an empty
  // line.
  AcDbObjectIdArray ids = dialogue(L"5,50\n5,0\n5,100\n", RTNORM, true);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], a);
  EXPECT_EQ(leftInQueue(), 1u);  // the third answer was not taken
}

TEST_F(SelectionTest, WhatTheRulesRefuseCannotBeSelectedAnyWay) {
  AcDbObjectId a = line(0, 0, 10, 0);
  // Being drawn last, this line would win a click at 5,0 if the rules were applied after the pick.
  // The click must skip it and find the one beneath.
  AcDbObjectId refused = line(0, 0, 10, 0);  // on top of a
  SelectionRules rules;
  rules.accept = [&](const AcDbObjectId& id) { return id != refused; };
  struct Case {
    const char* name;
    const wchar_t* script;
    int rc;
    int count;
  };
  // "L" names the last entity drawn, which is the refused one. It must not fall back to the entity
  // before it, so nothing is selected.
  const Case cases[] = {
      {"a click takes the allowed entity below", L"5,0\n\n", RTNORM, 1},
      {"a window", L"W -1,-1 11,1\n\n", RTNORM, 1},
      {"all", L"ALL\n\n", RTNORM, 1},
      {"last is refused", L"L\n\n", RTNONE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectIdArray ids = dialogue(c.script, c.rc, false, rules);
    ASSERT_EQ(ids.length(), c.count);
    if (c.count) {
      EXPECT_EQ(ids[0], a);
    }
  }
  // The transcript is kept through the loop, so the message may come from any of the rows.
  EXPECT_TRUE(said(L"1 filtered out"));
}

TEST_F(SelectionTest, AcedSSGetModes) {
  addLayer(L"OFF", true);
  AcDbObjectId a = line(0, 0, 10, 0);
  AcDbObjectId p = rect(100, 100, 200, 200);
  auto* h = new AcDbLine(AcGePoint3d(0, 50, 0), AcGePoint3d(10, 50, 0));
  h->setLayer(L"OFF");
  // Appended last and lying inside the window w1 to w2, so it shows which modes look at
  // visibility: "X" takes it, while "ALL", "W", "C" and "L" pass over it.
  AcDbObjectId hidden = append(h);
  ads_point w1 = {-1, -1, 0}, w2 = {300, 300, 0}, on = {5, 0, 0};
  struct Case {
    const char* name;
    const wchar_t* mode;
    // Untyped because the meaning depends on the mode: a corner or a point here, an array of
    // prompts for ":$".
    const void* pt1;
    const void* pt2;
    const wchar_t* type;  // filter on the entity type, or null
    const wchar_t* script;
    int rc;
    std::vector<AcDbObjectId> ids;
  };
  // Unlike the dialogue itself, acedSSGet reports an empty result as RTERROR, so "interactive
  // nothing" differs from the RTNONE seen earlier. RTREJ stands for a request that cannot be
  // carried out, such as an unknown mode or a window without corners. "C" from 5,0 cuts the first
  // line halfway and still takes it.
  const Case cases[] = {
      {"every entity", L"X", nullptr, nullptr, nullptr, L"", RTNORM, {a, p, hidden}},
      {"every line", L"_X", nullptr, nullptr, L"LINE", L"", RTNORM, {a, hidden}},
      {"every shown entity", L"ALL", nullptr, nullptr, nullptr, L"", RTNORM, {a, p}},
      {"nothing of the filter", L"X", nullptr, nullptr, L"CIRCLE", L"", RTERROR, {}},
      {"window", L"W", w1, w2, nullptr, L"", RTNORM, {a, p}},
      {"window of polylines", L"W", w1, w2, L"LWPOLYLINE", L"", RTNORM, {p}},
      {"crossing", L"C", on, w2, nullptr, L"", RTNORM, {a, p}},
      {"point", L".", on, nullptr, nullptr, L"", RTNORM, {a}},
      {"point refused by the filter", L".", on, nullptr, L"LWPOLYLINE", L"", RTERROR, {}},
      {"last shown", L"L", nullptr, nullptr, nullptr, L"", RTNORM, {p}},
      {"interactive", nullptr, nullptr, nullptr, nullptr, L"5,0\n\n", RTNORM, {a}},
      {"interactive filtered", nullptr, nullptr, nullptr, L"LWPOLYLINE", L"5,0\n150,100\n\n", RTNORM, {p}},
      {"interactive nothing", nullptr, nullptr, nullptr, nullptr, L"\n", RTERROR, {}},
      {"interactive cancelled", nullptr, nullptr, nullptr, nullptr, L"*Cancel*\n", RTCAN, {}},
      {"single", L":S", nullptr, nullptr, nullptr, L"150,100\n5,0\n", RTNORM, {p}},
      {"unknown mode", L"F", nullptr, nullptr, nullptr, L"", RTREJ, {}},
      {"window without corners", L"W", nullptr, nullptr, nullptr, L"", RTREJ, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ":S" stops at its first hit and leaves 5,0 in the queue, which must not reach the next row.
    tarvel::inputQueue().clear();
    queue(c.script);
    resbuf* filter = c.type ? acutBuildList(RTDXF0, c.type, 0) : nullptr;
    ads_name ss = {0, 0};
    int rc = acedSSGet(c.mode, c.pt1, c.pt2, filter, ss);
    // Released before the assertion, so that a wrong return code does not leak the list.
    acutRelRb(filter);
    ASSERT_EQ(rc, c.rc);
    // No set comes with the other return codes, so there is nothing to read or free.
    if (rc != RTNORM) continue;
    AcDbObjectIdArray ids = takeSet(ss);
    ASSERT_EQ(ids.length(), static_cast<int>(c.ids.size()));
    for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(ids[static_cast<int>(i)], c.ids[i]);
  }
}

TEST_F(SelectionTest, AcedSSGetWithItsOwnPrompts) {
  line(0, 0, 10, 0);
  queue(L"5,0\nR\n5,0\n\n");
  // The first prompt is shown while adding and the second while removing. The answers 5,0 and R
  // are both asked for with the first, so the removal prompt is the third one in the transcript.
  const ACHAR* prompts[2] = {L"\n选择构件:", L"\n删除构件:"};
  ads_name ss;
  EXPECT_EQ(acedSSGet(L":$", prompts, nullptr, nullptr, ss), RTERROR);  // added, then removed again
  auto asked = tarvel::transcript().textsOf(tarvel::TranscriptKind::Prompt);
  ASSERT_GE(asked.size(), 3u);
  EXPECT_EQ(asked[0], L"\n选择构件:");
  EXPECT_EQ(asked[2], L"\n删除构件:");
}

TEST_F(SelectionTest, AFilterTheHostCannotReadSelectsNothingAndSaysWhy) {
  line(0, 0, 10, 0);
  resbuf* bad = acutBuildList(-4, L"<OR", RTDXF0, L"LINE", 0);
  ads_name ss;
  // An unreadable filter gives RTREJ, which a caller can tell from the RTERROR of a readable
  // filter that matches nothing.
  EXPECT_EQ(acedSSGet(L"X", nullptr, nullptr, bad, ss), RTREJ);
  acutRelRb(bad);
  EXPECT_TRUE(said(L"the filter cannot be read"));
}

TEST_F(SelectionTest, SetsAreNamedKeptAndFreed) {
  AcDbObjectId a = line(0, 0, 10, 0);
  AcDbObjectId b = line(0, 50, 10, 50);
  ads_name ea, eb;
  ASSERT_EQ(acdbGetAdsName(ea, a), Acad::eOk);
  ASSERT_EQ(acdbGetAdsName(eb, b), Acad::eOk);
  ads_name ss;
  // Two null names make a new empty set, which is a valid result and has to be freed like any
  // other.
  ASSERT_EQ(acedSSAdd(nullptr, nullptr, ss), RTNORM);
  Adesk::Int32 n = -1;
  EXPECT_EQ(acedSSLength(ss, &n), RTNORM);
  EXPECT_EQ(n, 0);
  ads_name same;
  EXPECT_EQ(acedSSAdd(ea, ss, same), RTNORM);
  EXPECT_EQ(acedSSAdd(ea, ss, same), RTNORM);  // once only
  EXPECT_EQ(acedSSAdd(eb, ss, same), RTNORM);
  // Adding to an existing set returns that set's own name, so "same" is no second set and must not
  // be freed separately.
  EXPECT_EQ(same[0], ss[0]);
  EXPECT_EQ(acedSSLength(ss, &n), RTNORM);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(acedSSMemb(ea, ss), RTNORM);
  EXPECT_EQ(acedSSDel(ea, ss), RTNORM);
  EXPECT_EQ(acedSSMemb(ea, ss), RTERROR);
  EXPECT_EQ(acedSSDel(ea, ss), RTERROR);
  ads_name e;
  EXPECT_EQ(acedSSName(ss, 0, e), RTNORM);
  // Removing the first member moves the second down to index 0, which leaves index 1 out of range.
  EXPECT_EQ(e[0], eb[0]);
  EXPECT_EQ(acedSSName(ss, 1, e), RTERROR);
  EXPECT_EQ(acedSSName(ss, -1, e), RTERROR);
  // An entity name is no set name, and a freed set is gone.
  EXPECT_EQ(acedSSLength(ea, &n), RTERROR);
  EXPECT_EQ(acedSSFree(ss), RTNORM);
  // Freeing twice is reported as an error and does not disturb other sets.
  EXPECT_EQ(acedSSFree(ss), RTERROR);
  EXPECT_EQ(acedSSLength(ss, &n), RTERROR);
  ads_name bogus = {12345, 0};
  EXPECT_EQ(acedSSAdd(bogus, nullptr, ss), RTERROR);
}

TEST_F(SelectionTest, ThePickFirstSetServesTheNextCommandOnce) {
  AcDbObjectId a = line(0, 0, 10, 0);
  AcDbObjectId p = rect(100, 100, 200, 200);
  // Chosen at the command prompt: the directive runs the selection dialogue.
  queue(L"@pickfirst\n5,0\n150,100\n\n");
  // No prompt is running that would read the queue, so the test takes the directive out and
  // dispatches it by hand. The handler then reads its clicks from the answers that follow.
  auto e = tarvel::inputQueue().pop();
  ASSERT_TRUE(e);
  ASSERT_TRUE(tarvel::dispatchDirective(*e));
  ASSERT_EQ(tarvel::ed::pickFirstSet().length(), 2);
  // acedSSGetFirst gives it without taking it.
  resbuf *g = nullptr, *pk = nullptr;
  ASSERT_EQ(acedSSGetFirst(&g, &pk), RTNORM);
  // The two lists carry the names of two separate sets. Releasing the lists does not free the
  // sets, so takeSet does that first.
  EXPECT_EQ(takeSet(pk->resval.rlname).length(), 2);
  EXPECT_EQ(takeSet(g->resval.rlname).length(), 2);
  acutRelRb(g);
  acutRelRb(pk);
  // "I" takes it through the filter, and empties it.
  resbuf* lines = acutBuildList(RTDXF0, L"LINE", 0);
  ads_name ss;
  ASSERT_EQ(acedSSGet(L"I", nullptr, nullptr, lines, ss), RTNORM);
  AcDbObjectIdArray ids = takeSet(ss);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], a);
  // The rectangle was refused by the filter but is gone as well: the first "I" emptied the whole
  // pick-first set, not just the part it returned.
  EXPECT_EQ(acedSSGet(L"I", nullptr, nullptr, lines, ss), RTERROR);
  acutRelRb(lines);
  // acedSSSetFirst makes it from a set; null empties it; "@pickfirst clear" too.
  ads_name one;
  ads_name ep;
  acdbGetAdsName(ep, p);
  ASSERT_EQ(acedSSAdd(ep, nullptr, one), RTNORM);
  EXPECT_EQ(acedSSSetFirst(one, nullptr), RTNORM);
  EXPECT_EQ(acedSSFree(one), RTNORM);
  // Checked after the source set was freed, so the pick-first set must hold ids of its own and not
  // the set's name.
  ASSERT_EQ(tarvel::ed::pickFirstSet().length(), 1);
  EXPECT_EQ(acedSSSetFirst(nullptr, nullptr), RTNORM);
  EXPECT_TRUE(tarvel::ed::pickFirstSet().isEmpty());
  // Filled again first, so that the clear directive has something to empty.
  tarvel::ed::setPickFirstSet(ids);
  EXPECT_TRUE(tarvel::dispatchDirective(tarvel::InputEvent::directive(L"pickfirst", {L"clear"})));
  EXPECT_TRUE(tarvel::ed::pickFirstSet().isEmpty());
}

TEST_F(SelectionTest, ThePickBoxDirectiveSetsTheAperture) {
  line(0, 0, 10, 0);
  EXPECT_TRUE(tarvel::dispatchDirective(tarvel::InputEvent::directive(L"pickbox", {L"40"})));
  EXPECT_DOUBLE_EQ(tarvel::ed::pickAperture(), 40.0);
  SelectionRules all;
  // The point is 30 above the line: out of reach with the set-up's aperture of 10, within reach
  // with 40.
  EXPECT_FALSE(SelectionQuery(all).at(AcGePoint3d(5, 30, 0)).isNull());
  for (const wchar_t* bad : {L"0", L"-3", L"wide"}) {
    tarvel::transcript().clear();
    // A bad value still counts as handled, so dispatch returns true. The refusal shows in the
    // transcript and in the aperture staying at 40.
    EXPECT_TRUE(tarvel::dispatchDirective(tarvel::InputEvent::directive(L"pickbox", {bad})));
    EXPECT_DOUBLE_EQ(tarvel::ed::pickAperture(), 40.0);
    EXPECT_TRUE(said(L"@pickbox needs one positive number"));
  }
}

TEST_F(SelectionTest, AcedEntSelAnswers) {
  AcDbObjectId a = line(0, 0, 10, 0);
  struct Case {
    const char* name;
    const wchar_t* keywords;
    const wchar_t* script;
    int rc;
    const wchar_t* keyword;
  };
  // A pick on nothing gives RTERROR and a bare Enter RTNONE, so callers can tell a miss from a
  // user who is done. Other text does not end the call, unless it matches a keyword.
  const Case cases[] = {
      {"a hit", nullptr, L"5,1\n", RTNORM, nullptr},
      {"a miss", nullptr, L"5,50\n", RTERROR, nullptr},
      {"enter", nullptr, L"\n", RTNONE, nullptr},
      {"cancel", nullptr, L"*Cancel*\n", RTCAN, nullptr},
      {"text is asked again", nullptr, L"what\n5,0\n", RTNORM, nullptr},
      {"a keyword", L"Undo", L"u\n", RTKWORD, L"Undo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::inputQueue().clear();
    queue(c.script);
    // The keywords must be set right before the call they are meant for, as they serve one input
    // request.
    if (c.keywords) acedInitGet(0, c.keywords);
    ads_name e = {0, 0};
    ads_point pt = {0, 0, 0};
    ASSERT_EQ(acedEntSel(L"\n选择对象:", e, pt), c.rc);
    if (c.rc == RTNORM) {
      AcDbObjectId id;
      ASSERT_EQ(acdbGetObjectId(id, e), Acad::eOk);
      EXPECT_EQ(id, a);
      EXPECT_DOUBLE_EQ(pt[0], 5);
    }
    if (c.keyword) {
      // The keyword is fetched by a separate call after RTKWORD, and comes back in full as "Undo"
      // though "u" was typed.
      ACHAR kw[32];
      ASSERT_EQ(acedGetInput(kw), RTNORM);
      EXPECT_STREQ(kw, c.keyword);
    }
  }
  // The keywords were for that one pick only.
  queue(L"u\n1,1\n");
  ads_point pt;
  EXPECT_EQ(acedGetPoint(nullptr, L"\n点:", pt), RTNORM);
  EXPECT_TRUE(said(L"Point or option keyword required."));
}

}  // namespace
