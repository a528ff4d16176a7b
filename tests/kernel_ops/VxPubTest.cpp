// VxPubFun: appending, listings, outlines, component look-ups, section
// texts, elevation questions and reports.
#include "OpsTestSupport.h"
#include "arx/db/AcDbLine.h"
#include "geometry/GeArea.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"
#include "project/ProjectVar.h"
#include "siblings/SiblingOps.h"

using namespace opstest;

namespace {

class VxPubTest : public DrawingTest {};

// --- Appending -----------------------------------------------------------------

TEST_F(VxPubTest, AppendPutsTheEntityInModelSpaceClosed) {
  auto* ln = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcDbObjectId id;
  // No drawing is named here, and the id must belong to the working drawing. A successful append
  // also hands the entity over to the database, so the test does not delete it.
  ASSERT_TRUE(VxPubFun::AppendToDb(ln, id));
  EXPECT_FALSE(id.isNull());
  EXPECT_EQ(id.database(), db_);
  // The append closes the entity as well; one left open would block later attempts to open it for
  // writing.
  EXPECT_EQ(db_->numOpenObjects(), 0);
  AcDbObjectIdArray ms;
  db_->modelSpaceIds(ms);
  EXPECT_EQ(list(ms), std::vector<AcDbObjectId>{id});
}

TEST_F(VxPubTest, AppendRefusesWhatItCannotTakeAndLeavesItToTheCaller) {
  AcDbObjectId id = line(0, 0, 1, 1);
  // A valid id as the starting value shows that a refused append does not clear its output.
  AcDbObjectId out = id;
  EXPECT_FALSE(VxPubFun::AppendToDb(nullptr, out));
  EXPECT_EQ(out, id);

  AcDbLine* resident = nullptr;
  ASSERT_EQ(acdbOpenObject(resident, id, AcDb::kForRead), Acad::eOk);
  // An entity that already lives in a drawing cannot be appended again. After the refusal it is
  // still open, so the caller has to close it.
  EXPECT_FALSE(VxPubFun::AppendToDb(resident, out));
  resident->close();
  EXPECT_EQ(out, id);
}

TEST_F(VxPubTest, RefusalGuardLetsTheAllowedAppendsThroughThenRefuses) {
  AcDbObjectIdArray ms;
  {
    // The guard works for as long as it exists: here it lets one append through and refuses the
    // next. The inner block ends it, so the third append must succeed again.
    VxPubFun::CAppendRefusal refuse(1);
    auto* first = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    auto* second = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    AcDbObjectId a, b;
    EXPECT_TRUE(VxPubFun::AppendToDb(first, a));
    EXPECT_FALSE(VxPubFun::AppendToDb(second, b));
    EXPECT_TRUE(b.isNull());
    EXPECT_FALSE(second->isDatabaseResident());
    delete second;  // the caller still owns a refused entity
    // Only refusals are counted, not the append that was let through.
    EXPECT_EQ(refuse.Refused(), 1);
  }
  auto* third = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0));
  AcDbObjectId c;
  EXPECT_TRUE(VxPubFun::AppendToDb(third, c));
  db_->modelSpaceIds(ms);
  // The first and the third line are in model space, the refused one never got there.
  EXPECT_EQ(ms.length(), 2);
}

// --- Listings ---------------------------------------------------------------------

TEST_F(VxPubTest, ListingsByClassAreInModelSpaceOrderWithoutErased) {
  AcDbObjectId r1 = areaEnt<CKwAcMtjc>(rect(0, 0, 10, 10));
  AcDbObjectId w1 = areaEnt<CKwAcWell>(rect(0, 0, 5, 5), 810);
  AcDbObjectId r2 = areaEnt<CKwAcMtjc>(rect(20, 0, 30, 10));
  AcDbObjectId r3 = areaEnt<CKwAcMtjc>(rect(40, 0, 50, 10));
  line(0, 0, 1, 1);
  // Erasing an entity from the middle checks that it is skipped and that the others keep their
  // order.
  erase(r2);

  AcDbObjectIdArray found;
  // A null drawing stands for the working drawing, and the return value is the number of ids
  // found.
  EXPECT_EQ(VxPubFun::GetObjsOfKey(nullptr, CKwAcMtjc::desc(), found), 2);
  EXPECT_EQ(list(found), (std::vector<AcDbObjectId>{r1, r3}));
  // Kind-of: the shape base lists every area entity.
  VxPubFun::GetObjsOfKey(db_, CKwAcAreaEnt::desc(), found);
  // The same list is reused without clearing. An exact match shows that each call replaces the old
  // content.
  EXPECT_EQ(list(found), (std::vector<AcDbObjectId>{r1, w1, r3}));
  VxPubFun::GetAllCustomEnt(found);
  EXPECT_EQ(list(found), (std::vector<AcDbObjectId>{r1, w1, r3}));
  // A null class finds nothing and still empties the list, which held three ids from the call
  // before.
  EXPECT_EQ(VxPubFun::GetObjsOfKey(db_, static_cast<const AcRxClass*>(nullptr), found), 0);
  EXPECT_EQ(found.length(), 0);
}

// An operation without a filter: the entities it claims.
class ShortLinesOp : public CGjOp {
 public:
  int IsOwnEnt(const AcDbObjectId& id) override {
    AcDbLine* ln = nullptr;
    // Opening as an AcDbLine fails for null or erased ids and for entities of another class, so
    // all of these count as not owned. Only the successful path has something to close.
    if (acdbOpenObject(ln, id, AcDb::kForRead) != Acad::eOk) return 0;
    double len = ln->startPoint().distanceTo(ln->endPoint());
    ln->close();
    return len < 5.0 ? 1 : 0;
  }
};

TEST_F(VxPubTest, ListingsByOperationTypeFollowTheOperation) {
  AcDbObjectId raft = areaEnt<CKwAcMtjc>(rect(0, 0, 10, 10));
  AcDbObjectId footing = areaEnt<CKwAcDuJi>(rect(20, 0, 30, 10));
  AcDbObjectId shortLine = line(0, 0, 1, 0);
  line(0, 0, 100, 0);
  AcDbObjectId raft2 = areaEnt<CKwAcMtjc>(rect(40, 0, 50, 10));

  AcDbObjectIdArray found;
  ASSERT_NE(tarvel::siblings::SiblingOperation(CRegistOpSingle::OP_RAFT), nullptr);
  VxPubFun::GetObjsOfKey(db_, static_cast<int>(CRegistOpSingle::OP_RAFT), found);
  EXPECT_EQ(list(found), (std::vector<AcDbObjectId>{raft, raft2}));
  VxPubFun::GetObjsOfKey(db_, static_cast<int>(CRegistOpSingle::OP_FOOTING), found);
  EXPECT_EQ(list(found), (std::vector<AcDbObjectId>{footing}));

  const int kUnused = 9001;
  // With no operation registered under the type, the listing is empty.
  EXPECT_EQ(VxPubFun::GetObjsOfKey(db_, kUnused, found), 0);
  ShortLinesOp op;
  // The operation has no filter of its own, so the listing depends on IsOwnEnt. Of the two lines,
  // the one of length 1 is under the limit of 5 and the one of length 100 is not.
  CRegistOpSingle::RegistMe(kUnused, &op);
  VxPubFun::GetObjsOfKey(db_, kUnused, found);
  // The operation is a local object and must leave the registry before the test ends.
  CRegistOpSingle::UnRegistMe(kUnused, &op);
  EXPECT_EQ(list(found), std::vector<AcDbObjectId>{shortLine});
}

TEST_F(VxPubTest, ObjectsOfClassKeepsTheListOrderAndDropsOthers) {
  AcDbObjectId pit = areaEnt<CKwAcPitOfWell>(rect(0, 0, 10, 10), 510);
  AcDbObjectId raft = areaEnt<CKwAcMtjc>(rect(0, 0, 10, 10));
  AcDbObjectId gone = areaEnt<CKwAcPitOfWell>(rect(0, 0, 10, 10), 510);
  AcDbObjectId pit2 = areaEnt<CKwAcPitOfWell>(rect(0, 0, 10, 10), 510);
  erase(gone);
  // The raft placed in the output beforehand must be gone afterwards, since the result replaces
  // the list.
  AcDbObjectIdArray out = ids({raft});
  // The raft is of another class, and the null and erased ids are dropped. Repeats are kept: pit2
  // appears twice in the input and twice among the three results.
  EXPECT_EQ(VxPubFun::GetObjsOfClass(ids({pit2, raft, AcDbObjectId::kNull, gone, pit, pit2}),
                                     CKwAcPitOfWell::desc(), out),
            3);
  EXPECT_EQ(list(out), (std::vector<AcDbObjectId>{pit2, pit, pit2}));
  // The list may be its own output.
  AcDbObjectIdArray same = ids({raft, pit});
  // Input and output are the same array here. Clearing the output before reading the input would
  // lose everything.
  VxPubFun::GetObjsOfClass(same, CKwAcAreaEnt::desc(), same);
  EXPECT_EQ(list(same), (std::vector<AcDbObjectId>{raft, pit}));
}

TEST_F(VxPubTest, EntitiesOnHiddenLayersAreRemoved) {
  struct Case {
    const wchar_t* layer;
    bool off, frozen, kept;
  };
  // Each of the two flags hides a layer by itself, so only the row with neither of them keeps its
  // entity.
  const Case cases[] = {
      {L"shown", false, false, true},
      {L"off", true, false, false},
      {L"frozen", false, true, false},
      {L"both", true, true, false},
  };
  AcDbObjectIdArray all;
  std::vector<AcDbObjectId> expected;
  for (const Case& c : cases) {
    AcDbObjectId id = line(0, 0, 1, 1, c.layer);
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db_->getLayerTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(table->getAt(c.layer, rec, AcDb::kForWrite), Acad::eOk);
    // The table can be closed as soon as the record is open, as the record is held open
    // separately.
    table->close();
    rec->setIsOff(c.off);
    rec->setIsFrozen(c.frozen);
    rec->close();
    all.append(id);
    if (c.kept) expected.push_back(id);
  }
  AcDbObjectId erased = line(0, 0, 2, 2);
  erase(erased);
  all.append(erased);
  all.append(AcDbObjectId::kNull);
  // Six ids go in: four lines on the case layers, one erased line and one null. Only the line on
  // the shown layer stays, and the return value counts the five removed.
  EXPECT_EQ(VxPubFun::RemoveEntNotLevelShowed(all), 5);
  EXPECT_EQ(list(all), expected);
}

TEST_F(VxPubTest, SuitableOperationIsTheFirstRegisteredThatClaimsTheEntity) {
  AcDbObjectId raft = areaEnt<CKwAcMtjc>(rect(0, 0, 10, 10));
  AcDbObjectId plain = line(0, 0, 1, 1);
  EXPECT_EQ(VxPubFun::GetGJOpSuitable(raft), tarvel::siblings::SiblingOperation(CRegistOpSingle::OP_RAFT));
  // An entity that no registered operation claims has no suitable one, and neither has a null id.
  // Callers must be ready for a null pointer.
  EXPECT_EQ(VxPubFun::GetGJOpSuitable(plain), nullptr);
  EXPECT_EQ(VxPubFun::GetGJOpSuitable(AcDbObjectId::kNull), nullptr);
}

// --- Outlines ----------------------------------------------------------------------

TEST_F(VxPubTest, BoundsOfEveryKindOfEntity) {
  struct Case {
    const char* what;
    AcDbObjectId id;
    bool has;
    double area;
  };
  auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10.0);
  // Only entities that enclose an area have a bound. A line component gets one from its width:
  // 1000 long and 200 wide gives 200000.
  const Case cases[] = {
      {"area component", areaEnt<CKwAcWell>(rect(0, 0, 100, 50), 810), true, 5000.0},
      {"closed polyline", polyline(rect(0, 0, 20, 10)), true, 200.0},
      {"circle", append(circle), true, 3.14159265358979 * 100.0},
      {"open polyline", polyline(poly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}})), false, 0},
      {"line", line(0, 0, 10, 0), false, 0},
      {"line component", lineCom<CKwAcSS>(804, poly({{0, 0, 0}, {1000, 0, 0}}), 200.0), true, 200000.0},
  };
  for (const Case& c : cases) {
    AcDbPolyline outline;
    EXPECT_EQ(VxPubFun::GetBound(c.id, outline) != 0, c.has) << c.what;
    CGeArea area;
    // The same question goes through all three forms of GetBound, which must agree on whether
    // there is an outline.
    EXPECT_EQ(VxPubFun::GetBound(c.id, area) != 0, c.has) << c.what;
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    // The stray point serves both outcomes: it must survive when there is no outline, and must be
    // gone when there is one, as the point count below shows.
    pts.append(AcGePoint3d(9, 9, 9));
    EXPECT_EQ(VxPubFun::GetBound(c.id, pts, bulges) != 0, c.has) << c.what;
    if (!c.has) {
      EXPECT_EQ(pts.length(), 1) << c.what;  // left as it was
      continue;
    }
    EXPECT_TRUE(outline.isClosed()) << c.what;
    EXPECT_FALSE(outline.hasWidth()) << c.what;
    // The tolerance grows with the area, since a fixed one would not suit both 200 and 200000.
    EXPECT_NEAR(area.GetArea(), c.area, 1e-6 * c.area) << c.what;
    EXPECT_EQ(pts.length(), static_cast<int>(outline.numVerts())) << c.what;
    // Each vertex has its own bulge, with 0 for a straight edge, so both arrays must be equally
    // long.
    EXPECT_EQ(bulges.length(), pts.length()) << c.what;
  }
}

TEST_F(VxPubTest, ActualBoundAsksTheEntitysOperation) {
  // An operation that answers a triangle for its entities.
  struct TriangleOp : CAreaTypeOpBase {
    AcDbObjectId mine;
    // Only the one chosen entity is claimed, so the polyline in the same test has no operation to
    // ask.
    int IsOwnEnt(const AcDbObjectId& id) override { return id == mine; }
    int GetBoundary(const AcDbObjectId&, AcGePoint3dArray& p, AcGeDoubleArray& b) override {
      p.removeAll();
      b.removeAll();
      // The triangle differs from the entity's own square in its vertex count, which reveals where
      // the outline came from. The common z of 5 must come back as the outline's elevation.
      for (auto pt : {AcGePoint3d(0, 0, 5), AcGePoint3d(10, 0, 5), AcGePoint3d(0, 10, 5)}) {
        p.append(pt);
        b.append(0.0);
      }
      return 1;
    }
  } op;
  op.mine = areaEnt<CKwAcAreaCom>(rect(0, 0, 100, 100), 903);
  AcDbObjectId other = polyline(rect(0, 0, 4, 4));
  CRegistOpSingle::RegistMe(9002, &op);
  AcDbPolyline a, b;
  EXPECT_TRUE(VxPubFun::GetActualBound(op.mine, a));
  // No operation claims this polyline, so its own four-cornered bound is used.
  EXPECT_TRUE(VxPubFun::GetActualBound(other, b));
  CRegistOpSingle::UnRegistMe(9002, &op);
  EXPECT_EQ(a.numVerts(), 3u);
  EXPECT_TRUE(a.isClosed());
  EXPECT_DOUBLE_EQ(a.elevation(), 5.0);
  EXPECT_EQ(b.numVerts(), 4u);
}

// --- Components ----------------------------------------------------------------------

TEST_F(VxPubTest, ComponentLookUps) {
  int ss = comOfType(804);
  AcDbObjectId apron = lineCom<CKwAcSS>(804, poly({{0, 0, 0}, {1000, 0, 0}}));
  // A type of -1 makes the builder skip SetComId, which leaves an apron without a component.
  AcDbObjectId bare = lineCom<CKwAcSS>(-1, poly({{0, 0, 0}, {1000, 0, 0}}));
  AcDbObjectId plain = line(0, 0, 1, 1);

  int comId = 77;
  EXPECT_TRUE(VxPubFun::GetComIdFromObjId(apron, comId));
  EXPECT_EQ(comId, ss);
  // A component can be absent in three ways: never assigned, not supported by the entity, or no
  // entity at all. All three leave the id output at 77, give type -1 and an empty name.
  for (AcDbObjectId none : {bare, plain, AcDbObjectId::kNull}) {
    comId = 77;
    EXPECT_FALSE(VxPubFun::GetComIdFromObjId(none, comId));
    EXPECT_EQ(comId, 77);
    EXPECT_EQ(VxPubFun::GetComTypeFromObjId(none), -1);
    EXPECT_EQ(VxPubFun::GetComName(none), CString());
  }
  EXPECT_EQ(VxPubFun::GetComTypeFromObjId(apron), 804);
  int type = 0;
  EXPECT_TRUE(VxPubFun::GetComTypeFromObjId(apron, type));
  EXPECT_EQ(type, 804);
  EXPECT_EQ(VxPubFun::GetComName(apron), CVxComponentManager::Instance()->GetComName(ss));
  EXPECT_FALSE(VxPubFun::GetComName(apron).IsEmpty());
}

TEST_F(VxPubTest, ElevationModeIsTheOneTheProjectPrescribes) {
  for (short type : {804, 807, 813, 803, 815}) {
    int comId = comOfType(type);
    AcDbPolyline dummy;
    int flags = -1;
    CParm bottom, top;
    // The expected mode is taken from the project settings, so the test holds for whatever mode
    // they prescribe.
    ASSERT_TRUE(CProjectGdtz::GetBg(comId, flags, bottom, top)) << type;
    int mode = -1;
    double offset = 99.0;
    EXPECT_TRUE(VxPubFun::GetBGModeFromComId(comId, mode, offset)) << type;
    EXPECT_EQ(mode, flags) << type;
    // The starting value of 99 proves that the offset is really written, and not merely zero from
    // the start.
    EXPECT_EQ(offset, 0.0) << type;
  }
  int mode = -1;
  double offset = 99.0;
  // Both an invalid and an unknown component id fail, and neither may touch the outputs.
  EXPECT_FALSE(VxPubFun::GetBGModeFromComId(-1, mode, offset));
  EXPECT_FALSE(VxPubFun::GetBGModeFromComId(987654, mode, offset));
  EXPECT_EQ(mode, -1);
  EXPECT_EQ(offset, 99.0);
}

TEST_F(VxPubTest, DefaultElevationForgetsTheEntitysOwnValues) {
  AcDbObjectId apron = lineCom<CKwAcSS>(804, poly({{0, 0, 0}, {1000, 0, 0}}));
  {
    CKwAcSS* ss = nullptr;
    ASSERT_EQ(acdbOpenObject(ss, apron, AcDb::kForWrite), Acad::eOk);
    AcGeDoubleArray tops;
    // The centre line has two nodes, so two elevations are given, one for each.
    tops.append(-123.0);
    tops.append(-456.0);
    EXPECT_TRUE(ss->SetNodeDingBGArr(tops));
    // The entity is closed before SetBGToDefault is called, because that call has to change it.
    ss->close();
  }
  EXPECT_TRUE(VxPubFun::SetBGToDefault(apron));
  CKwAcSS* ss = nullptr;
  ASSERT_EQ(acdbOpenObject(ss, apron, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(ss->GetBGData()->IsDefault());
  ss->close();
  EXPECT_FALSE(VxPubFun::SetBGToDefault(line(0, 0, 1, 1)));
}

// --- Texts and questions --------------------------------------------------------------

TEST(VxPubText, SectionTexts) {
  struct Case {
    std::vector<const wchar_t*> items;
    int result;
    const wchar_t* text;
  };
  // The parts are joined with "*", and x, X and the multiplication sign turn into it as well.
  // Blanks, empty parts and doubled separators vanish, and needless decimals go: 1500.0 becomes
  // 1500 and 1200.50 becomes 1200.5. Other letters stay, as in D600.
  const Case cases[] = {
      {{L"1500*1500"}, 1, L"1500*1500"},
      {{L"1500.0", L" 1200 "}, 1, L"1500*1200"},
      {{L"1500x1200.50"}, 1, L"1500*1200.5"},
      {{L"1500X800\u00D7600"}, 1, L"1500*800*600"},
      {{L"", L" ", L"800"}, 1, L"800"},
      {{L"D600"}, 1, L"D600"},
      {{L"1500**1500"}, 1, L"1500*1500"},
      {{L""}, 0, L"unchanged"},
      {{}, 0, L"unchanged"},
  };
  for (const Case& c : cases) {
    CStringArray items;
    for (const wchar_t* s : c.items) items.Add(CString(s));
    // If nothing usable is given, the result is 0 and this text must remain.
    CString text = L"unchanged";
    EXPECT_EQ(VxPubFun::ChangeToCcxsFormat(items, text), c.result) << c.text;
    EXPECT_EQ(text, CString(c.text));
  }
}

TEST_F(VxPubTest, AskingForAnElevation) {
  struct Case {
    std::vector<tarvel::InputEvent> answers;
    int allowDefault;
    int result;
    double value;
  };
  // Enter accepts the offered 3000 when a default is allowed. When it is not, the question is
  // repeated, so the third row needs a second answer. An empty input queue acts like a cancel.
  const Case cases[] = {
      {{tarvel::InputEvent::text_(L"-450")}, 1, RTNORM, -450.0},
      {{tarvel::InputEvent::enter()}, 1, RTNORM, 3000.0},
      {{tarvel::InputEvent::enter(), tarvel::InputEvent::text_(L"12.5")}, 0, RTNORM, 12.5},
      {{tarvel::InputEvent::cancel()}, 1, RTCAN, 3000.0},
      {{}, 1, RTCAN, 3000.0},
  };
  for (const Case& c : cases) {
    tarvel::inputQueue().clear();
    // The transcript is emptied for each row so that the prompt found below was written by this
    // very call.
    tarvel::transcript().clear();
    for (const auto& e : c.answers) tarvel::inputQueue().push(e);
    // The value goes in as the default shown in the prompt and comes out as the answer; a cancel
    // leaves it at 3000.
    double value = 3000.0;
    EXPECT_EQ(VxPubFun::AskBG(804, AcGePoint3d(1, 2, 0), c.allowDefault, value, L"设置第1点标高"), c.result);
    EXPECT_EQ(value, c.value);
    EXPECT_TRUE(tarvel::transcript().contains(L"设置第1点标高 <3000>: "));
  }
}

TEST(VxPubReports, AppendKeepsTheTargetFirst) {
  AcDbObjectIdArray none;
  std::vector<VxPubFun::ErrorInfo> target = {{L"a", none}};
  std::vector<VxPubFun::ErrorInfo> source = {{L"b", none}, {L"c", none}};
  VxPubFun::AppendErrorInfo(target, source);
  ASSERT_EQ(target.size(), 3u);
  EXPECT_EQ(target[0].m_strInfo, CString(L"a"));
  EXPECT_EQ(target[2].m_strInfo, CString(L"c"));
  EXPECT_EQ(source.size(), 2u);
  // The list is appended to itself. The entries must be those present at the start, since growing
  // the vector can move its storage and its end shifts with each addition. Three entries become
  // six, and index 3 is "a" again.
  VxPubFun::AppendErrorInfo(target, target);
  EXPECT_EQ(target.size(), 6u);
  EXPECT_EQ(target[3].m_strInfo, CString(L"a"));
  VxPubFun::AppendErrorInfo(target, {});
  EXPECT_EQ(target.size(), 6u);
}

}  // namespace
