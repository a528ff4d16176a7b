// Curve measures, segment directions, handles as text, extended data removal
// and the model-space iterator.
#include <gtest/gtest.h>

#include <cmath>

#include "arx/acutResbuf.h"
#include "base/arxbase/GUtilDb.h"
#include "base/arxbase/KwFunCad.h"
#include "base/arxbase/KwFunDat.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwFunGeo.h"
#include "base/BaseTestSupport.h"
#include "entities/KwEntities.h"

namespace {

using basetest::V;
// The expected areas, lengths and bulges below are worked out from this value, not copied from
// results.
constexpr double kPi = 3.14159265358979323846;

class ArxFunTest : public basetest::BaseTest {};

TEST_F(ArxFunTest, AreasAndLengthsOfCurves) {
  // The half disc has bulge 1 on a chord of 100, hence radius 50: area 2500π / 2, about 3927, and
  // length 100 + 50π, about 257.1. The open L is measured for area as if closed, 10 * 10 / 2 = 50,
  // but its length stays 20 without the chord. The arc's area is the quarter sector 25π minus the
  // triangle 10 * 10 / 2, about 28.5.
  struct Case {
    const char* what;
    AcDbObjectId id;
    double area, length;
  };
  // A 100 x 50 rectangle, a half disc of radius 50 (closed), an open L, a line, an arc.
  const Case cases[] = {
      {"rectangle", poly({{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}}, true), 5000.0, 300.0},
      {"half disc", poly({{0, 0, 1.0}, {100, 0, 0}}, true), kPi * 2500.0 / 2, 100.0 + kPi * 50.0},
      {"open L closed by its chord", poly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false), 50.0, 20.0},
      {"line", line(0, 0, 30, 40), 0.0, 50.0},
      {"quarter arc", append(new AcDbArc(AcGePoint3d(0, 0, 0), 10.0, 0.0, kPi / 2)), kPi * 25.0 - 50.0,
       kPi * 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double area = -1, length = -1;
    ASSERT_EQ(KwFun::geo::GetArea(c.id, area), 1);
    EXPECT_NEAR(area, c.area, 1e-9);
    ASSERT_EQ(KwFun::geo::GetLenth(c.id, length), 1);
    EXPECT_NEAR(length, c.length, 1e-9);
    // The one-argument form returns the length itself, while the form above returns a status and
    // fills its second argument.
    EXPECT_NEAR(KwFun::geo::GetLenth(c.id), c.length, 1e-9);
  }
}

TEST_F(ArxFunTest, MeasuresRefuseWhatIsNoCurve) {
  // Starting at -1, which no curve can measure, shows below that refused calls leave the caller's
  // values alone.
  double area = -1, length = -1;
  EXPECT_EQ(KwFun::geo::GetArea(db->layerZero(), area), 0);
  EXPECT_EQ(KwFun::geo::GetArea(AcDbObjectId(), area), 0);
  EXPECT_EQ(KwFun::geo::GetLenth(db->layerZero(), length), 0);
  EXPECT_EQ(area, -1);
  EXPECT_EQ(length, -1);
  // The one-argument form has no status: a refusal gives 0.0, which a caller cannot tell from a
  // curve of zero length.
  EXPECT_EQ(KwFun::geo::GetLenth(AcDbObjectId()), 0.0);
  AcDbObjectId id = line(0, 0, 1, 0);
  // The id stays non-null after the erase, so checking an id for null is not enough to know that
  // it can be measured.
  KwFun::ent::Erase(id);
  EXPECT_EQ(KwFun::geo::GetLenth(id, length), 0);
  // The cast picks the overload for curve pointers; a plain nullptr would not say which one is
  // meant.
  EXPECT_EQ(KwFun::geo::GetArea(static_cast<const AcDbCurve*>(nullptr), area), 0);
}

TEST_F(ArxFunTest, EndPointsOfCurvesAndLineComponents) {
  auto* drain = new CKwAcPSG;
  // The test keeps ownership of this centre line: SetPolyCent gets a reference, and the unique_ptr
  // frees the polyline at the end.
  std::unique_ptr<AcDbPolyline> cent(basetest::newPoly({{0, 0, 0}, {500, 0, 0.3}, {500, 700, 0}}, false));
  ASSERT_TRUE(drain->SetPolyCent(*cent));
  AcDbObjectId drainId = append(drain);
  AcDbObjectId arcId = append(new AcDbArc(AcGePoint3d(0, 0, 0), 10.0, 0.0, kPi / 2));
  struct Case {
    AcDbObjectId id;
    AcGePoint3d start, end;
  };
  const Case cases[] = {
      {line(1, 2, 3, 4), {1, 2, 0}, {3, 4, 0}},
      {arcId, {10, 0, 0}, {0, 10, 0}},
      {drainId, {0, 0, 0}, {500, 700, 0}},
  };
  for (const Case& c : cases) {
    AcGePoint3d s, e;
    ASSERT_EQ(KwFun::geo::GetEndPt(c.id, s, e), 1);
    EXPECT_LT(s.distanceTo(c.start), 1e-9);
    EXPECT_LT(e.distanceTo(c.end), 1e-9);
  }
  // Distinct start values for the two points, so that a refusal which wrote either of them, or
  // swapped them, would show.
  AcGePoint3d s(7, 7, 7), e(8, 8, 8);
  EXPECT_EQ(KwFun::geo::GetEndPt(db->layerZero(), s, e), 0);
  EXPECT_EQ(s, AcGePoint3d(7, 7, 7));
  EXPECT_EQ(e, AcGePoint3d(8, 8, 8));
}

TEST_F(ArxFunTest, DirectionOfAPolylineSegmentAtAPoint) {
  const double r2 = std::sqrt(0.5);
  // A bulge is the tangent of a quarter of the arc's angle, positive when it runs
  // counter-clockwise. With bulge 1 from (0, 0) to (10, 0) the circle has its centre at (5, 0) and
  // radius 5, and the arc passes below the chord through (5, -5). So the direction is (0, -1) at
  // the start and (1, 0) at (5, -5). The point (5, 0) lies on the chord but not on the arc and is
  // refused.
  struct Case {
    const char* what;
    AcGePoint3d begin, end;
    double bulge;
    AcGePoint3d at;
    int result;
    AcGeVector2d dir;
  };
  const Case cases[] = {
      {"straight", {0, 0, 0}, {10, 10, 0}, 0.0, {0, 0, 0}, 1, {r2, r2}},
      {"straight, midway, height ignored", {0, 0, 5}, {10, 0, 0}, 0.0, {5, 0, 3}, 1, {1, 0}},
      {"counter-clockwise half circle at its start", {0, 0, 0}, {10, 0, 0}, 1.0, {0, 0, 0}, 1, {0, -1}},
      {"counter-clockwise half circle at its top", {0, 0, 0}, {10, 0, 0}, 1.0, {5, -5, 0}, 1, {1, 0}},
      {"clockwise half circle at its start", {0, 0, 0}, {10, 0, 0}, -1.0, {0, 0, 0}, 1, {0, 1}},
      // About (10, 10): at its leftmost point a clockwise arc runs up.
      {"clockwise quarter at its end", {10, 0, 0}, {0, 10, 0}, -std::tan(kPi / 8), {0, 10, 0}, 1, {0, 1}},
      {"zero length", {3, 3, 0}, {3, 3, 0}, 0.0, {3, 3, 0}, 0, {9, 9}},
      {"point off the line", {0, 0, 0}, {10, 0, 0}, 0.0, {5, 1, 0}, 0, {9, 9}},
      {"point off the circle", {0, 0, 0}, {10, 0, 0}, 1.0, {5, 0, 0}, 0, {9, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts at (9, 9), which is no unit vector. The refused rows expect exactly this value back.
    AcGeVector2d dir(9, 9);
    EXPECT_EQ(KwFun::geo::GetDirectOfPlSeg(c.begin, c.end, c.bulge, c.at, dir), c.result);
    EXPECT_NEAR(dir.x, c.dir.x, 1e-9);
    EXPECT_NEAR(dir.y, c.dir.y, 1e-9);
  }
}

TEST_F(ArxFunTest, HandlesToTextAndBack) {
  AcDbObjectId id = line(0, 0, 1, 1);
  CString text = KwFun::cad::Handle2Str(id.handle());
  EXPECT_EQ(text, CString(id.handle().text().c_str()));
  EXPECT_EQ(KwFun::cad::Handle2Str(id), text);
  EXPECT_EQ(KwFun::cad::Handle2Str(AcDbHandle(0x1F)), CString(L"1F"));
  EXPECT_TRUE(KwFun::cad::Handle2Str(AcDbObjectId()).IsEmpty());

  CString lower = text;
  lower.MakeLower();
  // Small letters, a 0x prefix and blanks around the text are all accepted and must lead to the
  // same object.
  for (const CString& t : {text, lower, CString(L"0x") + text, CString(L" ") + text + L" "}) {
    AcDbObjectId back;
    EXPECT_EQ(KwFun::cad::Str2Id(db, t, back), 1) << CStringA(t).GetString();
    EXPECT_EQ(back, id);
  }
  AcDbObjectId back;
  EXPECT_EQ(KwFun::cad::Str2Id(text, back), 1) << "the working drawing";
  EXPECT_EQ(back, id);

  // An erased object still answers: the caller decides.
  KwFun::ent::Erase(id);
  // Reset first, because back still holds the right id from the lookup above and the comparison
  // would pass without a new one.
  back.setNull();
  EXPECT_EQ(KwFun::cad::Str2Id(db, text, back), 1);
  EXPECT_EQ(back, id);
}

TEST_F(ArxFunTest, Str2IdRefusesTextsThatNameNoObject) {
  AcDbObjectId keep = line(0, 0, 1, 1);
  AcDbHandle seed = db->handseed();
  // The seed is the next handle the drawing will give out, so a value 100 above it belongs to no
  // object yet.
  const CString unknown = KwFun::cad::Handle2Str(AcDbHandle(seed.value() + 100));
  // Blanks are refused inside the text, though they are accepted around it. Seventeen hex digits
  // do not fit a 64-bit handle, which holds sixteen. The last entry is well formed and fails only
  // because nothing has that handle.
  for (const CString& t : {CString(L""), CString(L"0"), CString(L"XYZ"), CString(L"1F-"), CString(L"12 34"),
                           CString(L"0x"), CString(L"11111111111111111"), unknown}) {
    AcDbObjectId id = keep;
    EXPECT_EQ(KwFun::cad::Str2Id(db, t, id), 0) << CStringA(t).GetString();
    EXPECT_EQ(id, keep);
  }
  AcDbObjectId id;
  EXPECT_EQ(KwFun::cad::Str2Id(nullptr, L"1F", id), 0);
  // Asking for an unknown handle made no forward reference.
  AcDbObjectId found;
  // The second argument false forbids creating an entry, so this lookup only reports what the
  // refused calls may have left behind.
  EXPECT_NE(db->getAcDbObjectId(found, false, AcDbHandle(seed.value() + 100)), Acad::eOk);
}

TEST_F(ArxFunTest, RemoveXdataTakesOnlyThatApplication) {
  ASSERT_EQ(acdbRegApp(L"WELL"), RTNORM);
  ASSERT_EQ(acdbRegApp(L"OTHER"), RTNORM);
  AcDbObjectId id = line(0, 0, 1, 1);
  {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    // Each application name opens a section that runs up to the next name, so the list carries two
    // independent sections. The final 0 ends the argument list.
    resbuf* xd = acutBuildList(AcDb::kDxfRegAppName, L"WELL", AcDb::kDxfXdAsciiString, L"2A", AcDb::kDxfRegAppName,
                               L"OTHER", AcDb::kDxfXdInteger16, 5, 0);
    ASSERT_EQ(ent->setXData(xd), Acad::eOk);
    // setXData stores its own copy, so the list built here is still the test's to free.
    acutRelRb(xd);
    // The entity has to be closed before RemoveXdata is called, as that needs it open for writing;
    // the reader further down shows the call failing on an open entity.
    ent->close();
  }
  EXPECT_TRUE(KwFun::dat::HasXdata(id, L"WELL"));
  EXPECT_EQ(KwFun::dat::RemoveXdata(id, L"WELL"), 1);
  EXPECT_FALSE(KwFun::dat::HasXdata(id, L"WELL"));
  EXPECT_TRUE(KwFun::dat::HasXdata(id, L"OTHER"));
  // The answer 1 means that no such data is left, not that something was removed, so the call can
  // be repeated.
  EXPECT_EQ(KwFun::dat::RemoveXdata(id, L"WELL"), 1) << "nothing left to remove";
  EXPECT_EQ(KwFun::dat::RemoveXdata(id, L"NEVER_REGISTERED"), 1);

  // Data that cannot be written away answers 0 and stays.
  AcDbEntity* reader = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(reader, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(KwFun::dat::RemoveXdata(id, L"OTHER"), 0);
  reader->close();
  EXPECT_TRUE(KwFun::dat::HasXdata(id, L"OTHER"));
  EXPECT_EQ(KwFun::dat::RemoveXdata(id, L""), 0);
  EXPECT_EQ(KwFun::dat::RemoveXdata(AcDbObjectId(), L"OTHER"), 0);
}

TEST_F(ArxFunTest, ModelSpaceIteratorWalksInOrderWithoutErasedOnesAndHoldsNothingOpen) {
  AcDbObjectId a = line(0, 0, 1, 0), b = line(0, 1, 1, 1), c = line(0, 2, 1, 2);
  // Erased before the iterator is made, so the walk below has to go from a straight to c.
  KwFun::ent::Erase(b);
  AcDbBlockTableRecordIterator* it = CGUtilDb::GetModelSpaceRecordIterator();
  ASSERT_NE(it, nullptr);
  // The model space is already closed again while the iterator is in use, which is what allows the
  // line below to be appended during the walk.
  EXPECT_EQ(db->numOpenObjects(), 0);
  line(0, 3, 1, 3);  // appended while iterating: not visited
  std::vector<AcDbObjectId> seen;
  for (it->start(); !it->done(); it->step()) {
    AcDbObjectId id;
    ASSERT_EQ(it->getEntityId(id), Acad::eOk);
    seen.push_back(id);
  }
  // The caller owns the iterator and has to delete it.
  delete it;
  EXPECT_EQ(seen, (std::vector<AcDbObjectId>{a, c}));

  // Another drawing, named; and none while the model space is open for write.
  auto* other = new AcDbDatabase(true);
  it = CGUtilDb::GetModelSpaceRecordIterator(other);
  ASSERT_NE(it, nullptr);
  EXPECT_TRUE(it->done());
  delete it;
  delete other;
  AcDbBlockTableRecord* ms = nullptr;
  // An object open for writing cannot be opened again for reading, so no iterator can be made and
  // callers have to be ready for null.
  ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(CGUtilDb::GetModelSpaceRecordIterator(db), nullptr);
  ms->close();
}

}  // namespace
