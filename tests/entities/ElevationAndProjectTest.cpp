// Elevation records, the entity-level elevation reads and writes, default
// elevations, and entities re-reading their component's attributes.
#include <functional>
#include <memory>

#include "EntityTestSupport.h"

using namespace enttest;

// --- Records ------------------------------------------------------------------

TEST(BGRecord, DefaultFollowsTheModeAndReset) {
  // One action on the record and the answers expected right after it. A row also depends on what
  // the earlier rows left behind.
  struct Step {
    const char* what;
    std::function<void(OdBGData&)> act;
    bool isDefault;
    double ref;
  };
  // The record lives outside the loop, so its state carries over. The top of 3000 is still held
  // when the mode turns to bottom, yet the reference reads 0 because that mode looks at the
  // missing bottom. Moving or inserting a row changes what later rows must expect.
  OdBGDot rec;
  const std::vector<Step> steps = {
      {"new", [](OdBGData&) {}, true, 0},
      {"top held, mode none", [](OdBGData& r) { r.SetDingBG(3000); }, false, 3000},
      {"mode bottom, no bottom yet", [](OdBGData& r) { r.SetBGMode(OdBGData::kDiBG); }, true, 0},
      {"bottom held", [](OdBGData& r) { r.SetDiBG(-450); }, false, -450},
      {"top forgotten", [](OdBGData& r) { r.Reset(OdBGData::kDingBG); }, false, -450},
      {"bottom forgotten", [](OdBGData& r) { r.Reset(OdBGData::kDiBG); }, true, 0},
      {"set again, reset both", [](OdBGData& r) { r.SetDiBG(5); r.Reset(3); }, true, 0},
  };
  for (const Step& s : steps) {
    s.act(rec);
    EXPECT_EQ(rec.IsDefault() != 0, s.isDefault) << s.what;
    EXPECT_DOUBLE_EQ(rec.GetRefBG(), s.ref) << s.what;
  }
  EXPECT_FALSE(rec.IsLean());
}

TEST(BGRecord, KindsAreSiblingsAndLeanWhenValuesDiffer) {
  OdBGLine line;
  OdBGLine_JD nodes;
  OdBGArea area;
  // The node record is a sibling of the line record, so code that tests for OdBGLine does not
  // catch OdBGLine_JD and has to ask for it separately.
  EXPECT_TRUE(line.IsKindOf(OdBGData::GetThisClass()));
  EXPECT_TRUE(nodes.IsKindOf(OdBGData::GetThisClass()));
  EXPECT_FALSE(nodes.IsKindOf(OdBGLine::GetThisClass()));
  EXPECT_FALSE(line.IsKindOf(OdBGLine_JD::GetThisClass()));
  EXPECT_FALSE(area.IsKindOf(OdBGDot::GetThisClass()));

  // Lean compares the two ends of the side in use: bottoms of 0 and 0 are level, 0 and 300 are
  // not.
  line.SetBGMode(OdBGData::kDiBG);
  line.SetDiBG(0, 0);
  EXPECT_FALSE(line.IsLean());
  line.SetDiBG(0, 300);
  EXPECT_TRUE(line.IsLean());
  EXPECT_DOUBLE_EQ(line.GetEndDiBG(), 300);

  AcGeDoubleArray v;
  v.append(100);
  v.append(100);
  nodes.SetBGMode(OdBGData::kDingBG);
  nodes.SetDingBGArr(v);
  EXPECT_FALSE(nodes.IsDefault());
  EXPECT_FALSE(nodes.IsLean());
  nodes.SetDingBG(250);  // every node
  nodes.GetDingBGArr(v);
  // The single value kept the array's length, so changing one node, 260 against 250, is enough to
  // make the record lean.
  ASSERT_EQ(v.length(), 2);
  EXPECT_DOUBLE_EQ(v[1], 250);
  v[1] = 260;
  nodes.SetDingBGArr(v);
  EXPECT_TRUE(nodes.IsLean());
  // 3 joins both mode bits, 1 for the bottom and 2 for the top.
  nodes.Reset(3);
  EXPECT_TRUE(nodes.IsDefault());
}

TEST(BGRecord, SlopedTopPlane) {
  OdBGArea rec;
  AcGePlane plane;
  // A record with nothing set still answers with a level plane.
  rec.GetDingPlane(plane);
  EXPECT_TRUE(plane.normal().isEqualTo(AcGeVector3d::kZAxis));
  // Rising 1 in 10 along x, 3000 at the origin.
  const AcGePlane sloped(AcGePoint3d(0, 0, 3000), AcGeVector3d(-0.1, 0, 1));
  // With the normal (-0.1, 0, 1) the height is 3000 + 0.1 * x, so x = 1000 gives 3100 and y = 50
  // plays no part. The single top value is the height at the origin.
  ASSERT_TRUE(rec.SetDingPlane(sloped));
  EXPECT_TRUE(rec.IsLean());
  EXPECT_NEAR(rec.GetDingBGAt(1000, 50), 3100, 1e-9);
  EXPECT_NEAR(rec.GetDingBG(), 3000, 1e-9);
  // A vertical plane has no single height above a point, so it cannot serve as a top and is
  // refused.
  EXPECT_FALSE(rec.SetDingPlane(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0))));
  EXPECT_TRUE(rec.IsLean());  // the refused plane changed nothing
  rec.SetDingBG(2800);        // a single value makes it level again
  EXPECT_FALSE(rec.IsLean());
  EXPECT_NEAR(rec.GetDingBGAt(1000, 50), 2800, 1e-9);
}

// --- Entity level ---------------------------------------------------------------

class Elevation : public EntityTest {};

TEST_F(Elevation, SetBGFollowsTheProjectsMode) {
  struct Case {
    const char* what;
    std::function<CKwAcEntity*()> make;
    short comType;
    int mode;  // what the project prescribes
  };
  const std::vector<Case> cases = {
      {"railing, bottom", [] { return new CKwAcRailing; }, 803, OdBGData::kDiBG},
      {"drain, top", [] { return new CKwAcPSG; }, 808, OdBGData::kDingBG},
      {"ramp, bottom", [] { return new CKwAcPD(AcGePoint3d(0, 0, 0)); }, 807, OdBGData::kDiBG},
      {"coping, top", [] { return new CKwAcYaDing; }, 813, OdBGData::kDingBG},
      {"area component, bottom", [] { return new CKwAcAreaCom; }, 903, OdBGData::kDiBG},
  };
  for (const Case& c : cases) {
    // These entities are not added to the drawing, so the test owns and deletes them.
    std::unique_ptr<CKwAcEntity> e(c.make());
    ASSERT_EQ(e->SetComId(comOfType(c.comType)), 1) << c.what;
    // Three vertices give the multi-line kinds the three nodes checked below. The cast is null for
    // the point and area kinds, which skip this.
    if (auto* l = CKwAcLineEnt::cast(e.get())) l->SetPolyCent(poly({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}}));
    EXPECT_EQ(e->GetBGModeProject(), c.mode) << c.what;
    // A marker value: while nothing is set the read returns 0 and must leave the caller's variable
    // alone.
    double v = 12345;
    EXPECT_EQ(BGOpr::GetBGUnDefault(e.get(), v), 0) << c.what;
    EXPECT_DOUBLE_EQ(v, 12345);
    ASSERT_EQ(BGOpr::SetBG(e.get(), 777.5), 1) << c.what;
    EXPECT_EQ(BGOpr::GetBGUnDefault(e.get(), v), 1) << c.what;
    EXPECT_DOUBLE_EQ(v, 777.5) << c.what;
    EXPECT_EQ(e->GetBGData()->GetBGMode(), c.mode) << c.what;
    // One value written through SetBG has to reach every node on the side that the mode names. Bit
    // 1 of the mode means the bottom.
    if (auto* m = CKwAcMultiLineEnt::cast(e.get())) {
      AcGeDoubleArray nodes;
      if (c.mode & 1)
        m->GetNodeDiBGArr(nodes);
      else
        m->GetNodeDingBGArr(nodes);
      ASSERT_EQ(nodes.length(), 3) << c.what;
      for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(nodes[i], 777.5) << c.what;
    }
    e->GetBGData()->Reset(3);
    EXPECT_EQ(BGOpr::GetBGUnDefault(e.get(), v), 0) << c.what;
  }
  // The out parameter needs a real double to bind to, and this temporary lasts until the call is
  // over.
  EXPECT_EQ(BGOpr::GetBGUnDefault(nullptr, *std::make_unique<double>()), 0);
  EXPECT_EQ(BGOpr::SetBG(nullptr, 1), 0);
}

TEST_F(Elevation, DefaultsComeFromTheProject) {
  const int ramp = comOfType(807);
  const int apron = comOfType(804);
  // The seeded values, and the same through the project's own accessor.
  EXPECT_DOUBLE_EQ(KwFun::GetBGDefault(ramp), -450);
  EXPECT_DOUBLE_EQ(KwFun::GetBGDefault(ramp), CProjectGdtz::GetDefaultBG(ramp));
  // Ids that match no component give 0, so a caller cannot tell them from a component whose
  // default is zero.
  EXPECT_DOUBLE_EQ(KwFun::GetBGDefault(-1), 0);
  EXPECT_DOUBLE_EQ(KwFun::GetBGDefault(999999), 0);
  // The next read must see the new attribute, so a default read earlier may not be reused.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(ramp, L"dibg", L"-600"), 1);
  EXPECT_DOUBLE_EQ(KwFun::GetBGDefault(ramp), -600);

  // The lookup by object id needs an entity in the drawing. append hands it to the database and
  // closes it, so e is not to be used afterwards.
  auto* e = new CKwAcSS;
  ASSERT_EQ(e->SetComId(apron), 1);
  AcDbObjectId id = append(e);
  EXPECT_DOUBLE_EQ(BGOpr::GetBGDefault(id), KwFun::GetBGDefault(apron));
  EXPECT_DOUBLE_EQ(BGOpr::GetBGDefault(AcDbObjectId()), 0);

  // From a node value to the bottom: nothing for a bottom mode, minus the
  // thickness for a top mode.
  EXPECT_DOUBLE_EQ(KwFun::GetInsert2DefaultBG(apron, 1), 0);
  EXPECT_DOUBLE_EQ(KwFun::GetInsert2DefaultBG(apron, 2), -60);   // apron "hd" 60
  const int railing = comOfType(803);
  EXPECT_DOUBLE_EQ(KwFun::GetInsert2DefaultBG(railing, 2), -1100);  // no "hd": height "gd"
  const int drain = comOfType(808);
  EXPECT_DOUBLE_EQ(KwFun::GetInsert2DefaultBG(drain, 2), -300);  // cut below its top by its depth "sd"
  const int strip = comOfType(809);
  EXPECT_DOUBLE_EQ(KwFun::GetInsert2DefaultBG(strip, 2), 0);  // a post-cast strip has no height
  const int well = comOfType(810);
  EXPECT_DOUBLE_EQ(KwFun::GetInsert2DefaultBG(well, 2), 0);
  EXPECT_DOUBLE_EQ(KwFun::GetInsert2DefaultBG(-1, 2), 0);
}

TEST_F(Elevation, GetPolyOfEntities) {
  auto* ss = new CKwAcSS;
  ss->SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0}}));
  ss->setWidth(100);
  AcDbObjectId ssId = append(ss);
  AcDbPolyline* pl = new AcDbPolyline(poly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true));
  // A width on the first segment, there to show that GetPoly returns the bare outline without it.
  pl->setWidthsAt(0, 5, 5);
  AcDbObjectId plId = append(pl);
  AcDbObjectId circleId = append(new AcDbCircle(AcGePoint3d(50, 60, 0), AcGeVector3d::kZAxis, 20));
  AcDbObjectId lineId = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0)));

  AcDbPolyline out;
  ASSERT_EQ(KwFun::GetPoly(ssId, out), 1);
  // The outline of a line component is its strip, here 1000 long and 100 wide.
  EXPECT_NEAR(area(out), 100000, 1e-6);
  ASSERT_EQ(KwFun::GetPoly(plId, out), 1);
  // Starting from -1 shows that the zero comes from the call and not from the initial value.
  double sw = -1, ew = -1;
  out.getWidthsAt(0, sw, ew);
  EXPECT_EQ(sw, 0);
  ASSERT_EQ(KwFun::GetPoly(circleId, out), 1);
  // The circle comes back as two half circles between x = 50 + 20 and x = 50 - 20. A bulge is the
  // tangent of a quarter of the arc's angle, so 180 degrees gives 1.
  EXPECT_TRUE(samePoly(out, {{70, 60, 1}, {30, 60, 1}}, true));
  // One known vertex goes in first, so a failing call that cleared or filled the result would
  // show.
  out = poly({{1, 2, 0}});
  EXPECT_EQ(KwFun::GetPoly(lineId, out), 0);
  EXPECT_EQ(out.numVerts(), 1u);  // left as it was
  EXPECT_EQ(KwFun::GetPoly(AcDbObjectId(), out), 0);
}

// --- Attributes -------------------------------------------------------------------

class UpdateFromDb : public EntityTest {};

TEST_F(UpdateFromDb, PicksUpChangedAttributes) {
  const int apron = comOfType(804);
  CKwAcSS ss;
  ASSERT_EQ(ss.SetComId(apron), 1);
  ASSERT_EQ(ss.SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0}})), 1);
  ASSERT_EQ(ss.UpdateFromDb(1), 1);
  EXPECT_DOUBLE_EQ(ss.GetWidth(), 800);  // the seeded width
  // This changes the component only. The entity holds its own width until UpdateFromDb copies the
  // new one over.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(apron, L"Width", L"1234"), 1);
  EXPECT_DOUBLE_EQ(ss.GetWidth(), 800);  // not before it is asked to
  ASSERT_EQ(ss.UpdateFromDb(1), 1);
  EXPECT_DOUBLE_EQ(ss.GetWidth(), 1234);
  AcDbPolyline bound;
  ASSERT_EQ(ss.GetBound(bound), 1);
  // 1000 * 1234, so the outline follows the new width as well.
  EXPECT_NEAR(area(bound), 1234000, 1e-6);
  // A value that is no number leaves the width alone.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(apron, L"Width", L"宽"), 1);
  ss.UpdateFromDb(1);
  EXPECT_DOUBLE_EQ(ss.GetWidth(), 1234);
  // So does one whose strip along the apron's line would be too large for its
  // area to be a number: 1e300 along 1000 is taken, along 1e9 it is not.
  CKwAcSS far;
  ASSERT_EQ(far.SetComId(apron), 1);
  ASSERT_EQ(far.SetPolyCent(poly({{0, 0, 0}, {1e9, 0, 0}})), 1);
  ASSERT_EQ(CComponentsContainer::SetComAttribute(apron, L"Width", L"1234"), 1);
  // A valid width first, so that the refused one has something to leave in place. 1e9 * 1e300 is
  // beyond the largest double, about 1.8e308, while 1000 * 1e300 still fits.
  ASSERT_EQ(far.UpdateFromDb(1), 1);
  ASSERT_EQ(CComponentsContainer::SetComAttribute(apron, L"Width", L"1e300"), 1);
  far.UpdateFromDb(1);
  EXPECT_DOUBLE_EQ(far.GetWidth(), 1234);
  ss.UpdateFromDb(1);
  EXPECT_DOUBLE_EQ(ss.GetWidth(), 1e300);

  // Point kinds re-read their sizes.
  const int rampCom = comOfType(807);
  CKwAcPD ramp(AcGePoint3d(0, 0, 0));
  ASSERT_EQ(ramp.SetComId(rampCom), 1);
  ASSERT_EQ(CComponentsContainer::SetComAttribute(rampCom, L"Width", L"2000"), 1);
  ASSERT_EQ(CComponentsContainer::SetComAttribute(rampCom, L"cd", L"5000"), 1);
  ASSERT_EQ(ramp.UpdateFromDb(1), 1);
  EXPECT_DOUBLE_EQ(ramp.GetWidth(), 2000);
  // The base point lies one "cd" of 5000 from the insertion point, towards negative y.
  EXPECT_TRUE(ramp.GetBasePoint().isEqualTo(AcGePoint3d(0, -5000, 0)));

  const int stepCom = comOfType(806);
  CKwAcStep steps(AcGePoint3d(0, 0, 0));
  ASSERT_EQ(steps.SetComId(stepCom), 1);
  ASSERT_EQ(CComponentsContainer::SetComAttribute(stepCom, L"ts", L"5"), 1);
  steps.UpdateFromDb(1);
  EXPECT_EQ(steps.GetTreadCount(), 5);

  // Line kinds that follow the section diagram take width and left width.
  const int drain = comOfType(808);
  CKwAcPSG psg;
  ASSERT_EQ(psg.SetComId(drain), 1);
  psg.SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0}}));
  ASSERT_EQ(psg.UpdateFromDb(1), 1);
  double l = 0, w = 0;
  // The entity is held to the same function it should agree with. The actual numbers for a drain,
  // 150 and 300, are pinned in WidthFromDiagramTable.
  ASSERT_EQ(TVOC::GetWidthFromDiagram(drain, l, w), 1);
  EXPECT_DOUBLE_EQ(psg.GetWidth(), w);
  EXPECT_DOUBLE_EQ(psg.GetLeftWidth(), l);
  // An explicit 0 is a value and not a missing attribute, so it must not fall back to half the
  // width.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(drain, L"zkd", L"0"), 1);
  psg.UpdateFromDb(1);
  EXPECT_DOUBLE_EQ(psg.GetLeftWidth(), 0);

  // Without a component there is nothing to read.
  CKwAcSS lone;
  EXPECT_EQ(lone.UpdateFromDb(1), 0);
}

TEST_F(UpdateFromDb, WidthFromDiagramTable) {
  struct Case {
    short comType;
    std::vector<std::pair<const wchar_t*, const wchar_t*>> attrs;
    int result;
    double left, width;
  };
  // The rows share one project, and attributes set by a row stay for the rows after it. The last
  // drain row therefore still has "zkd" 20, yet expects a left width of 0 because no width was
  // found.
  const std::vector<Case> cases = {
      {808, {}, 1, 150, 300},                          // seeded drain: "Width" 300, centred
      {814, {}, 1, 50, 100},                           // parapet board: no "Width", thickness "hd" 100
      {809, {}, 1, 400, 800},                          // post-cast strip: "kd"
      {808, {{L"zkd", L"20"}}, 1, 20, 300},            // an explicit left width
      {808, {{L"Width", L"abc"}, {L"hd", L""}}, 0, 0, 0},  // no number anywhere
      {810, {}, 0, 0, 0},                              // a light well has no width
  };
  for (const Case& c : cases) {
    const int id = comOfType(c.comType);
    for (auto& a : c.attrs) CComponentsContainer::SetComAttribute(id, a.first, a.second);
    // Starting from -1 proves that a failing lookup writes zeros to both results.
    double l = -1, w = -1;
    EXPECT_EQ(TVOC::GetWidthFromDiagram(id, l, w), c.result) << c.comType;
    EXPECT_DOUBLE_EQ(l, c.left) << c.comType;
    EXPECT_DOUBLE_EQ(w, c.width) << c.comType;
  }
  double l = -1, w = -1;
  EXPECT_EQ(TVOC::GetWidthFromDiagram(-1, l, w), 0);
}

TEST(TVOCText, Double2CString) {
  // Eight decimals at most, with trailing zeros cut and no exponent even for 1e15. A value that
  // rounds to nothing loses its sign too: -0.000000001 becomes "0" and not "-0".
  const std::vector<std::pair<double, const wchar_t*>> cases = {
      {0.8, L"0.8"},       {1200, L"1200"},     {-450.5, L"-450.5"}, {1.0 / 3, L"0.33333333"},
      {-0.000000001, L"0"}, {3e-8, L"0.00000003"}, {1e15, L"1000000000000000"}, {0, L"0"},
  };
  for (auto& c : cases) {
    CString text;
    EXPECT_EQ(TVOC::Double2CString(c.first, text, 8), 1);
    EXPECT_EQ(text, CString(c.second)) << c.first;
  }
  CString t;
  EXPECT_EQ(TVOC::Double2CString(1.25, t, 1), 1);
  EXPECT_EQ(t, CString(L"1.2"));  // round half to even of the C library, as printf does
  // A NaN reports failure but still leaves "0" in the text, replacing the earlier "1.2".
  EXPECT_EQ(TVOC::Double2CString(std::nan(""), t, 8), 0);
  EXPECT_EQ(t, CString(L"0"));
}

TEST(TVOCText, CopyPolyNotWidth) {
  // The target starts open with one vertex far away, so anything left over from it would fail the
  // comparison.
  AcDbPolyline src = poly({{0, 0, 0.5}, {10, 0, 0}, {10, 10, 0}}, true);
  src.setWidthsAt(1, 3, 4);
  src.setElevation(12);
  AcDbPolyline dst = poly({{99, 99, 0}});
  EXPECT_EQ(TVOC::CopyPolyNotWidth(src, dst), 1);
  EXPECT_TRUE(samePoly(dst, verts(src), true));
  EXPECT_FALSE(dst.hasWidth());
  EXPECT_DOUBLE_EQ(dst.elevation(), 12);
}
