// Duplicate removal after placement: the generic line-component check and the
// per-kind checks, and the border-overlap test they use.
#include <cmath>

#include "kernel/op/RegistOpSingle.h"
#include "logic/CompLogicTarvel.h"
#include "operations/TarvelEntBG.h"
#include "repeat/RepeatTestSupport.h"

namespace {

using repeattest::poly;

class DuplicateRemoval : public repeattest::RepeatTest {
 protected:
  CCompLogicTarvel& logic() { return *CCompLogicTarvel::Instance(); }
  CGjOp* op(int type) {
    CGjOp* o = nullptr;
    CRegistOpSingle::GetMe(type, o);
    return o;
  }
};

TEST_F(DuplicateRemoval, DrainOnDrainIsErasedOnlyWithEqualRanges) {
  const AcDbPolyline cent = segment(0, 0, 5000, 0);
  AcDbObjectId older = lineComTop<CKwAcPSG>(808, cent, 300, -100);
  struct Case {
    const char* name;
    AcDbPolyline cent;
    double top;
    bool erased;
  };
  const Case cases[] = {
      {"the same drain", cent, -100, true},
      {"reversed, 0.5 beside it", segment(5000, 0.5, 0, 0.5), -100, true},
      {"nearly parallel, within 0.001", segment(0, -0.4, 5000, 0.4), -100, true},
      {"longer than the old one, over it", segment(-1000, 0, 6000, 0), -100, true},
      {"the same line at another top", cent, -300, false},
      {"beside it, 2 away", segment(0, 2, 5000, 2), -100, false},
      {"a piece lying on the old one", segment(1000, 0, 3000, 0), -100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId fresh = lineComTop<CKwAcPSG>(808, c.cent, 300, c.top);
    AcDbObjectIdArray list = ids({fresh});
    EXPECT_EQ(logic().RemoveRepeatLineEnts(list, 1, 2), 1);
    EXPECT_EQ(erased(fresh), c.erased);
    // An erased id stays in the caller's list.
    ASSERT_EQ(list.length(), 1);
    EXPECT_EQ(list[0], fresh);
    EXPECT_FALSE(erased(older));
    if (!c.erased) KwFun::ent::Erase(fresh, true);
  }
}

TEST_F(DuplicateRemoval, OnlyNewAgainstOldAndNothingForOtherClasses) {
  const AcDbPolyline cent = segment(0, 0, 4000, 0);
  // Two new ones on each other, nothing older: both stay.
  AcDbObjectId a = lineComTop<CKwAcTY>(805, cent, 500, 0), b = lineComTop<CKwAcTY>(805, cent, 500, 0);
  AcDbObjectIdArray list = ids({a, b});
  EXPECT_EQ(logic().RemoveRepeatLineEnts(list, 0, 0), 1);
  EXPECT_FALSE(erased(a));
  EXPECT_FALSE(erased(b));

  // Old-on-new is what is asked: a new one over an older shorter one is
  // erased, a shorter new one lying on an older one stays.
  AcDbObjectId shortNew = lineComTop<CKwAcTY>(805, segment(1000, 0, 2000, 0), 500, 0);
  list = ids({shortNew});
  logic().RemoveRepeatLineEnts(list, 0, 0);
  EXPECT_FALSE(erased(shortNew));
  AcDbObjectId longNew = lineComTop<CKwAcTY>(805, segment(-1000, 0, 5000, 0), 500, 0);
  list = ids({longNew});
  logic().RemoveRepeatLineEnts(list, 0, 0);
  EXPECT_TRUE(erased(longNew));

  // A class outside the list, and an empty list: nothing happens.
  AcDbObjectId well = areaCom<CKwAcWell>(810, rectangle(0, 0, 100, 100));
  AcDbObjectId well2 = areaCom<CKwAcWell>(810, rectangle(0, 0, 100, 100));
  list = ids({well2});
  EXPECT_EQ(logic().RemoveRepeatLineEnts(list, 0, 0), 1);
  EXPECT_FALSE(erased(well2));
  EXPECT_FALSE(erased(well));
  AcDbObjectIdArray none;
  EXPECT_EQ(logic().RemoveRepeatLineEnts(none, 0, 0), 1);
}

TEST_F(DuplicateRemoval, FreeOutlineStepsCompareTheirOwnElevation) {
  // Free-outline steps carry a point record: each one's elevation decides,
  // so a new one at another elevation is the user's and stays.
  const AcDbPolyline edge = segment(0, 0, 3000, 0);
  auto stepAt = [&](double bg) {
    AcDbObjectId id = lineCom<CKwAcStepEx>(816, edge, 900);
    EXPECT_TRUE(SetDotEntBG(id, bg));
    return id;
  };
  AcDbObjectId older = stepAt(0.0);
  AcDbObjectId higher = stepAt(450.0);
  AcDbObjectIdArray list = ids({higher});
  logic().RemoveRepeatLineEnts(list, 0, 0);
  EXPECT_FALSE(erased(higher));
  KwFun::ent::Erase(higher, true);

  AcDbObjectId same = stepAt(0.0);
  list = ids({same});
  logic().RemoveRepeatLineEnts(list, 0, 0);
  EXPECT_TRUE(erased(same));
  EXPECT_FALSE(erased(older));

  double lo = -1, hi = -1;
  EXPECT_EQ(logic().GetLineEntBGRange(op(45), older, lo, hi), 1);
  EXPECT_EQ(lo, 0.0);
  EXPECT_EQ(hi, 0.0);
}

TEST_F(DuplicateRemoval, ElevationRangeOfALineComponent) {
  AcDbObjectId rail = lineComBottom<CKwAcRailing>(803, segment(0, 0, 1000, 0), 100, 1200);
  double lo = -1, hi = -1;
  ASSERT_EQ(logic().GetLineEntBGRange(op(48), rail, lo, hi), 1);
  EXPECT_EQ(lo, 1200.0);
  EXPECT_GE(hi, lo);
  // Not a line-type operation: 0, nothing written.
  lo = hi = -7;
  EXPECT_EQ(logic().GetLineEntBGRange(op(41), rail, lo, hi), 0);
  EXPECT_EQ(lo, -7);
  EXPECT_EQ(logic().GetLineEntBGRange(nullptr, rail, lo, hi), 0);
}

TEST_F(DuplicateRemoval, CopingTwiceOnOneWall) {
  const AcDbPolyline wall = poly({{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}});
  AcDbObjectId first = lineComTop<CKwAcYaDing>(813, wall, 240, 3000);
  EXPECT_EQ(logic().CheckYaDingRepeat(first), 1);
  EXPECT_FALSE(erased(first));

  AcDbObjectId higher = lineComTop<CKwAcYaDing>(813, wall, 240, 3600);
  EXPECT_EQ(logic().CheckYaDingRepeat(higher), 1);
  EXPECT_FALSE(erased(higher));

  AcDbObjectId second = lineComTop<CKwAcYaDing>(813, wall, 240, 3000);
  EXPECT_EQ(logic().CheckYaDingRepeat(second), 1);
  EXPECT_TRUE(erased(second));
  EXPECT_FALSE(erased(first));
  EXPECT_FALSE(erased(higher));

  // A coping on the other wall of the corner only meets it at the corner
  // within its width: it stays.
  AcDbObjectId beyond = lineComTop<CKwAcYaDing>(813, segment(6000, 4000, 6000, 9000), 240, 3000);
  EXPECT_EQ(logic().CheckYaDingRepeat(beyond), 1);
  EXPECT_FALSE(erased(beyond));
}

TEST_F(DuplicateRemoval, CopingsAreComparedInPlanWhateverTheHeightOfTheirLines) {
  // A coping on a wall's centre line lies at the coping's height (3000), one
  // on a picked or drawn line at 0; their top elevations decide, not where
  // their lines lie in height.
  auto at = [](AcDbPolyline line, double z) {
    line.setElevation(z);
    return line;
  };
  struct Case {
    const char* name;
    double oldZ, newZ;
    AcDbPolyline newCent;
    double newTop;
    bool erased;
  };
  const AcDbPolyline wall = segment(0, 0, 6000, 0);
  const Case cases[] = {
      {"on a picked line over a wall's coping", 3000, 0, wall, 3000, true},
      {"on a wall over a picked line's coping", 0, 3000, wall, 3000, true},
      {"nearly parallel, an end within the width", 3000, 0, segment(5900, 100, 9000, 300), 3000, true},
      {"over it at another top", 3000, 0, wall, 3600, false},
      {"beside it in plan", 3000, 0, segment(0, 1000, 6000, 1000), 3000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId older = lineComTop<CKwAcYaDing>(813, at(wall, c.oldZ), 240, 3000);
    // The per-kind check of the coping commands, then (for lines of the
    // wall's length, which it compares whole) the generic check of free drawing.
    AcDbObjectId fresh = lineComTop<CKwAcYaDing>(813, at(c.newCent, c.newZ), 240, c.newTop);
    EXPECT_EQ(logic().CheckYaDingRepeat(fresh), 1);
    EXPECT_EQ(erased(fresh), c.erased);
    if (!erased(fresh)) KwFun::ent::Erase(fresh, true);
    if (c.newCent.length() == wall.length()) {
      AcDbObjectId drawn = lineComTop<CKwAcYaDing>(813, at(c.newCent, c.newZ), 240, c.newTop);
      AcDbObjectIdArray list = ids({drawn});
      EXPECT_EQ(logic().RemoveRepeatLineEnts(list, 1, 2), 1);
      EXPECT_EQ(erased(drawn), c.erased);
      if (!erased(drawn)) KwFun::ent::Erase(drawn, true);
    }
    EXPECT_FALSE(erased(older));
    KwFun::ent::Erase(older, true);
  }
}

TEST_F(DuplicateRemoval, PerKindResultsAndRefusals) {
  const AcDbPolyline line = segment(0, 0, 3000, 0);
  struct Case {
    const char* name;
    int (CCompLogicTarvel::*check)(const AcDbObjectId&);
    AcDbObjectId (DuplicateRemoval::*make)(short, const AcDbPolyline&, double, double);
    short comType;
    int whenErased;
  };
  const Case cases[] = {
      {"railing", &CCompLogicTarvel::CheckRailingRepeat, &DuplicateRemoval::lineComBottom<CKwAcRailing>, 803, 1},
      {"parapet board", &CCompLogicTarvel::CheckRailingBoardRepeat,
       &DuplicateRemoval::lineComBottom<CKwAcRailingBoard>, 814, 1},
      {"apron", &CCompLogicTarvel::CheckSSRepeat, &DuplicateRemoval::lineComTop<CKwAcSS>, 804, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId older = (this->*c.make)(c.comType, line, 200, 0);
    AcDbObjectId fresh = (this->*c.make)(c.comType, line, 200, 0);
    EXPECT_EQ((logic().*c.check)(fresh), c.whenErased);
    EXPECT_TRUE(erased(fresh));
    AcDbObjectId other = (this->*c.make)(c.comType, segment(0, 5000, 3000, 5000), 200, 0);
    EXPECT_EQ((logic().*c.check)(other), 1);
    EXPECT_FALSE(erased(other));
    // Several older matches: erased at the first, the others unchanged.
    AcDbObjectId again = (this->*c.make)(c.comType, line, 200, 0);
    (logic().*c.check)(again);
    EXPECT_TRUE(erased(again));
    EXPECT_FALSE(erased(older));
    KwFun::ent::Erase(older, true);
    KwFun::ent::Erase(other, true);
  }
  // A new id that is not of the class, or not there: 0 and nothing erased.
  AcDbObjectId drain = lineComTop<CKwAcPSG>(808, line, 200, 0);
  EXPECT_EQ(logic().CheckRailingRepeat(drain), 0);
  EXPECT_EQ(logic().CheckSSRepeat(AcDbObjectId()), 0);
  EXPECT_FALSE(erased(drain));
}

// A new component on a locked layer repeating an older one is erased all the
// same, the layer locked again afterwards. One that cannot be erased at all
// (open elsewhere) stays, and the apron check answers as for no repeat.
TEST_F(DuplicateRemoval, RepeatsOnALockedLayerAreErasedAndOnlyErasedOnesAnswerSo) {
  const AcDbPolyline line = segment(0, 0, 3000, 0);
  struct Case {
    const char* name;
    short comType;
    AcDbObjectId (DuplicateRemoval::*make)(short, const AcDbPolyline&, double, double);
    // Runs the check on the new id; what it answers.
    int (*check)(CCompLogicTarvel&, const AcDbObjectId&);
    int whenErased, whenKept;
  };
  const Case cases[] = {
      {"drain, generic removal", 808, &DuplicateRemoval::lineComTop<CKwAcPSG>,
       [](CCompLogicTarvel& l, const AcDbObjectId& id) {
         AcDbObjectIdArray list;
         list.append(id);
         return l.RemoveRepeatLineEnts(list, 1, 2);
       },
       1, 1},
      {"apron", 804, &DuplicateRemoval::lineComTop<CKwAcSS>,
       [](CCompLogicTarvel& l, const AcDbObjectId& id) { return l.CheckSSRepeat(id); }, 0, 1},
      {"coping", 813, &DuplicateRemoval::lineComTop<CKwAcYaDing>,
       [](CCompLogicTarvel& l, const AcDbObjectId& id) { return l.CheckYaDingRepeat(id); }, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId older = (this->*c.make)(c.comType, line, 200, 0);
    AcDbObjectId fresh = (this->*c.make)(c.comType, line, 200, 0);
    const AcDbObjectId layerId = testsupport::layerOf(fresh);
    testsupport::setLayerLocked(layerId, true);
    EXPECT_EQ(c.check(logic(), fresh), c.whenErased);
    EXPECT_TRUE(erased(fresh));
    EXPECT_FALSE(erased(older));
    EXPECT_TRUE(testsupport::isLayerLocked(layerId));

    AcDbObjectId held = (this->*c.make)(c.comType, line, 200, 0);
    AcDbEntity* reader = nullptr;
    ASSERT_EQ(acdbOpenObject(reader, held, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(c.check(logic(), held), c.whenKept);
    reader->close();
    EXPECT_FALSE(erased(held));
    EXPECT_TRUE(testsupport::isLayerLocked(layerId));

    testsupport::setLayerLocked(layerId, false);
    KwFun::ent::Erase(ids({older, held}), true);
  }
  EXPECT_EQ(db_->numOpenObjects(), 0);
}

TEST_F(DuplicateRemoval, BorderOverlapByIntersectionKind) {
  auto B = [](double x0, double y0, double x1, double y1, double bulge = 0.0) {
    return CGeBorder(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), bulge);
  };
  const CGeBorder a = B(0, 0, 1000, 0);
  struct Case {
    const char* name;
    CGeBorder b;
    double dist;
    int overlap;
  };
  const Case cases[] = {
      {"collinear overlap", B(500, 0, 1500, 0), 100, 1},
      {"collinear, reversed", B(1500, 0, 500, 0), 100, 1},
      {"crossing at 90 degrees", B(500, -500, 500, 500), 100, 0},
      {"crossing at 3 degrees mid-way", B(500 - 500 * std::cos(0.05), -500 * std::sin(0.05),
                                          500 + 500 * std::cos(0.05), 500 * std::sin(0.05)),
       100, 1},
      {"crossing at 3 degrees within the width of an end", B(950 - 500 * std::cos(0.05), -500 * std::sin(0.05),
                                                             950 + 500 * std::cos(0.05), 500 * std::sin(0.05)),
       100, 0},
      {"exactly parallel, 50 apart, ends close", B(0, 50, 1000, 50), 100, 0},
      {"exactly parallel, reversed, ends close", B(1000, 50, 0, 50), 100, 0},
      {"nearly parallel, apart, an end within the width", B(1050, 30, 2050, 60), 100, 1},
      {"nearly parallel, apart, ends beyond the width", B(1300, 30, 2300, 60), 100, 0},
      {"an arc against a line", B(0, 0, 1000, 0, 0.2), 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(logic().IsBorderOverlap(a, c.b, c.dist), c.overlap);
  }
  // Arcs of one circle (radius 1000 about the origin).
  const CGeBorder lower = B(-1000, 0, 1000, 0, 1), upper = B(1000, 0, -1000, 0, 1);
  const CGeBorder quarter = B(1000, 0, 0, 1000, std::tan(M_PI / 8));
  const Case arcCases[] = {
      {"the other half, touching at both ends", upper, 100, 0},
      {"the same half", lower, 100, 1},
      {"three quarters over the lower half", B(0, 1000, 1000, 0, std::tan(3 * M_PI / 8)), 100, 1},
      {"a quarter touching at one end", quarter, 100, 0},
  };
  for (const Case& c : arcCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(logic().IsBorderOverlap(lower, c.b, c.dist), c.overlap);
  }
  // The lists: some pair decides.
  CArray<CGeBorder> as, bs;
  as.Add(B(0, 5000, 10, 5000));
  as.Add(a);
  bs.Add(B(500, -500, 500, 500));
  EXPECT_EQ(logic().IsBordersOverlap(as, bs, 100), 0);
  bs.Add(B(200, 0, 300, 0));
  EXPECT_EQ(logic().IsBordersOverlap(as, bs, 100), 1);
}

}  // namespace
