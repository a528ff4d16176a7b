// CCheckRepeat: which new components repeat existing ones, by each bound
// style, with and without elevations, erasing or reporting.
#include "KindOps.h"
#include "OpsTestSupport.h"
#include "kernel/check/CheckRepeat.h"

using namespace opstest;

namespace {

// Draws old and new components, hands the new ids to CCheckRepeat and compares the returned count,
// the erased state and the lists of repeating and repeated ids. The two operation members register
// the apron and pit kinds before a test body runs and withdraw them afterwards, so that a check
// can be asked by type number. Loops over cases clear their components after each pass, because
// what stays alive in the drawing counts as existing for the next check.
class CheckRepeatTest : public DrawingTest {
 protected:
  static constexpr int kApronType = 38;
  static constexpr int kPitType = 74;
  KindOp<CCusLinetypeOpBase> aprons_{kApronType, CKwAcSS::desc()};
  KindOp<CCusAreatypeOpBase> pits_{kPitType, CKwAcPitOfWell::desc()};

  AcDbObjectId apron(const AcDbPolyline& cent, double width = 600.0) { return lineCom<CKwAcSS>(804, cent, width); }
  AcDbObjectId pit(const AcDbPolyline& bound) { return areaEnt<CKwAcPitOfWell>(bound, 510); }
  // Gives every node the same top, one array entry per node, and closes the component so that a
  // later check can open it. A failed open leaves only this helper; the calling test goes on.
  void setTops(const AcDbObjectId& id, double top) {
    CKwAcSS* ss = nullptr;
    ASSERT_EQ(acdbOpenObject(ss, id, AcDb::kForWrite), Acad::eOk);
    AcGeDoubleArray tops;
    for (int i = 0; i < ss->NodeCount(); ++i) tops.append(top);
    EXPECT_TRUE(ss->SetNodeDingBGArr(tops));
    ss->close();
  }
};

TEST_F(CheckRepeatTest, AnExactCopyIsErasedAndAShiftedOneKept) {
  const AcDbPolyline cent = poly({{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}});
  AcDbObjectId old = apron(cent);
  AcDbObjectId copy = apron(cent);
  AcDbPolyline shiftedCent = cent;
  // After the shift the second leg still lies on x = 6000, from y = 800 to 4800 instead of 0 to
  // 4000. Sharing part of a centre line must not count as repeating.
  shiftedCent.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 800, 0)));
  AcDbObjectId shifted = apron(shiftedCent);

  CCheckRepeat check;
  check.SetLineBoundStyle(1);
  // The last two arguments are the elevation flag and the erase style; 1 as the last one erases
  // what repeats.
  EXPECT_EQ(check.CheckMLineRepeat(kApronType, ids({copy, shifted}), 1, 1), 1);
  EXPECT_TRUE(copy.isErased());
  EXPECT_FALSE(shifted.isErased());
  EXPECT_FALSE(old.isErased());
  EXPECT_EQ(list(check.GetRepeatIds()), std::vector<AcDbObjectId>{copy});
  EXPECT_EQ(list(check.GetRepeatedIds()), std::vector<AcDbObjectId>{old});
}

TEST_F(CheckRepeatTest, LineComponentsByStyle) {
  const AcDbPolyline base = poly({{0, 0, 0}, {4000, 0, 0}});
  struct Case {
    const char* what;
    AcDbPolyline cent;
    double width;
    bool byCentreLine, byOutline;
  };
  // The relation runs one way: the new component must lie within the old one. A piece from 1000 to
  // 2500 lies within 0 to 4000, while one reaching 5000 sticks out. Style 1 ignores the width, so
  // 900 on the same line repeats, but as an outline it does not fit into 600. An offset of 0.5 is
  // tolerated and one of 5 is not.
  const Case cases[] = {
      {"exact copy", base, 600, true, true},
      {"reversed copy", poly({{4000, 0, 0}, {0, 0, 0}}), 600, true, true},
      {"shorter piece on it", poly({{1000, 0, 0}, {2500, 0, 0}}), 600, true, true},
      {"half a millimetre aside", poly({{0, 0.5, 0}, {4000, 0.5, 0}}), 600, true, true},
      {"5 aside", poly({{0, 5, 0}, {4000, 5, 0}}), 600, false, false},
      {"shifted along by 500", poly({{500, 0, 0}, {4500, 0, 0}}), 600, false, false},
      {"longer", poly({{0, 0, 0}, {5000, 0, 0}}), 600, false, false},
      {"wider on the same line", base, 900, true, false},
      {"narrower on the same line", base, 300, true, true},
      {"at a right angle", poly({{2000, -2000, 0}, {2000, 2000, 0}}), 600, false, false},
  };
  for (int style : {1, 0}) {
    for (const Case& c : cases) {
      AcDbObjectId old = apron(base, 600);
      AcDbObjectId mine = apron(c.cent, c.width);
      CCheckRepeat check;
      check.SetLineBoundStyle(style);
      int n = check.CheckMLineRepeat(kApronType, ids({mine}), 0, 0);
      bool expected = style == 1 ? c.byCentreLine : c.byOutline;
      EXPECT_EQ(n, expected ? 1 : 0) << c.what << ", style " << style;
      EXPECT_FALSE(mine.isErased()) << "erase style 0 only reports: " << c.what;
      // An apron left over from the row "5 aside" would be an exact older copy for the same row
      // under the other style, where no repeat is expected.
      erase(old);
      erase(mine);
    }
  }
}

TEST_F(CheckRepeatTest, ElevationsCountOnlyWithTheFlag) {
  const AcDbPolyline cent = poly({{0, 0, 0}, {4000, 0, 0}});
  AcDbObjectId old = apron(cent);
  setTops(old, -450.0);
  struct Case {
    double top;
    int flag;
    bool repeats;
  };
  // With the flag, -450.5 against -450 differs by 0.5 and still repeats, while -300 differs by 150
  // and does not. Without the flag the same 150 is ignored.
  for (const Case& c : {Case{-450.0, 1, true}, Case{-450.5, 1, true}, Case{-300.0, 1, false}, Case{-300.0, 0, true}}) {
    AcDbObjectId mine = apron(cent);
    setTops(mine, c.top);
    CCheckRepeat check;
    check.SetLineBoundStyle(1);
    EXPECT_EQ(check.CheckMLineRepeat(kApronType, ids({mine}), c.flag, 1), c.repeats ? 1 : 0) << c.top;
    EXPECT_EQ(mine.isErased(), c.repeats) << c.top;
    // The survivor has tops of -300, as the next case has, so that case could match it instead of
    // the old apron.
    if (!mine.isErased()) erase(mine);
  }
}

TEST_F(CheckRepeatTest, AreaComponentsByStyle) {
  const AcDbPolyline base = rect(0, 0, 1500, 1500);
  struct Case {
    const char* what;
    AcDbPolyline bound;
    bool covered, same;
  };
  // Style 0 asks whether the old bound covers the new one, style 1 whether both are the same. The
  // square from 100 to 1400 is covered by 0 to 1500 without being the same; the one from -100 to
  // 1600 is neither.
  const Case cases[] = {
      {"exact copy", base, true, true},
      {"copy within a millimetre", rect(0.5, 0, 1500.5, 1500), true, true},
      {"smaller inside", rect(100, 100, 1400, 1400), true, false},
      {"bigger around", rect(-100, -100, 1600, 1600), false, false},
      {"shifted by 300", rect(300, 0, 1800, 1500), false, false},
      {"far away", rect(5000, 0, 6500, 1500), false, false},
  };
  for (int style : {0, 1}) {
    for (const Case& c : cases) {
      AcDbObjectId old = pit(base);
      AcDbObjectId mine = pit(c.bound);
      CCheckRepeat check;
      check.SetAreaBoundStyle(style);
      bool expected = style == 0 ? c.covered : c.same;
      EXPECT_EQ(check.CheckAreaRepeat(kPitType, ids({mine}), 1, 1), expected ? 1 : 0) << c.what << ", style " << style;
      EXPECT_EQ(mine.isErased(), expected) << c.what;
      erase(old);
      if (!mine.isErased()) erase(mine);
    }
  }
}

TEST_F(CheckRepeatTest, WhoIsComparedAndWhoIsSkipped) {
  const AcDbPolyline cent = poly({{0, 0, 0}, {4000, 0, 0}});
  // Two identical new ones and no older one: new ids are not compared with each other.
  AcDbObjectId a = apron(cent), b = apron(cent);
  CCheckRepeat check;
  check.SetLineBoundStyle(1);
  EXPECT_EQ(check.CheckMLineRepeat(kApronType, ids({a, b}), 1, 1), 0);
  EXPECT_FALSE(a.isErased() || b.isErased());

  // Against an older one: skipped are null and erased ids, and entities of another kind.
  AcDbObjectId gone = apron(cent);
  erase(gone);
  AcDbObjectId drain = lineCom<CKwAcPSG>(808, cent, 600);
  // Here a is not among the new ids, so it serves as the older apron that b repeats. The drain
  // lies on the same line and is still passed over.
  EXPECT_EQ(check.CheckMLineRepeat(kApronType, ids({AcDbObjectId::kNull, gone, drain, b}), 1, 1), 1);
  EXPECT_TRUE(b.isErased());
  EXPECT_FALSE(drain.isErased());
  EXPECT_EQ(list(check.GetRepeatIds()), std::vector<AcDbObjectId>{b});

  // A drain is not of the apron type, so it repeats nothing of it.
  AcDbObjectId drain2 = lineCom<CKwAcPSG>(808, cent, 600);
  EXPECT_EQ(check.CheckMLineRepeat(kApronType, ids({drain2}), 0, 1), 0);
  // An unregistered type finds nothing, and asking again starts afresh.
  EXPECT_EQ(check.CheckMLineRepeat(9876, ids({drain2}), 0, 1), 0);
  EXPECT_TRUE(check.GetRepeatIds().isEmpty());
}

TEST_F(CheckRepeatTest, TheListFormComparesWithTheGivenExistingOnly) {
  AcDbObjectId listed = pit(rect(0, 0, 1500, 1500));
  AcDbObjectId unlisted = pit(rect(5000, 0, 6500, 1500));
  AcDbObjectId first = pit(rect(0, 0, 1500, 1500));
  AcDbObjectId second = pit(rect(5000, 0, 6500, 1500));
  CCheckRepeat check;
  check.SetAreaBoundStyle(0);
  EXPECT_NE(check.CheckAreaRepeat(ids({first}), ids({listed}), 0, 0), 0);
  EXPECT_FALSE(first.isErased());  // erase style 0: the caller erases
  // unlisted coincides with second, yet it is not in the given list and so is not considered.
  EXPECT_EQ(check.CheckAreaRepeat(ids({second}), ids({listed, first}), 0, 0), 0);
  EXPECT_EQ(check.CheckAreaRepeat(ids({second}), ids({}), 0, 0), 0);
  EXPECT_FALSE(unlisted.isErased());
  // A pit repeats the accepted pit the list grew by during a command.
  EXPECT_EQ(check.CheckAreaRepeat(ids({second}), ids({listed, unlisted}), 0, 1), 1);
  EXPECT_TRUE(second.isErased());
  EXPECT_EQ(list(check.GetRepeatedIds()), std::vector<AcDbObjectId>{unlisted});
}

TEST_F(CheckRepeatTest, AnExistingEntityAtAnotherElevationIsStillFoundInPlan) {
  auto* high = new CKwAcPitOfWell;
  ASSERT_TRUE(high->SetComId(comOfType(510)));
  AcDbPolyline b = rect(0, 0, 1000, 1000);
  b.setElevation(-3000);
  high->SetBound(b);
  append(high);
  AcDbObjectId mine = pit(rect(0, 0, 1000, 1000));
  CCheckRepeat check;
  // The old bound lies at -3000 and the new one at 0; with the elevation flag at 0 only the plan
  // counts.
  EXPECT_EQ(check.CheckAreaRepeat(kPitType, ids({mine}), 0, 0), 1);
}

}  // namespace
