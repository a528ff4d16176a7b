// Elevation reads and writes of component entities, by shape.
#include <gtest/gtest.h>

#include "core/CoreTestSupport.h"
#include "operations/TarvelEntBG.h"

namespace {

using coretest::poly;
using coretest::Shape;

// One single-value shape: which pair of accessors serves it, and the
// attribute that holds the component type's default elevation.
struct SingleCase {
  const char* name;
  AcRxClass* (*desc)();
  short comType;
  Shape shape;
  bool bottom;  // the project prescribes a bottom elevation
  // Names the attribute that an untouched entity of this row reads its elevation from. It differs
  // by row: ytypzs uses dbg, the others dibg.
  const wchar_t* defaultAttr;
  int (*set)(const AcDbObjectId&, double);
  int (*get)(const AcDbObjectId&, double&);
};
// The class, comType and shape of a row must match, because makeCom expects SetComId to accept the
// seeded component of that type and then casts the entity by shape. The ytypzs row is the one with
// bottom false, so it alone exercises the top value.
const SingleCase kSingles[] = {
    {"steps", &CKwAcStep::desc, 806, Shape::Dot, true, L"dibg", &SetDotEntBG, &GetDotEntBG},
    {"ramp", &CKwAcPD::desc, 807, Shape::Dot, true, L"dibg", &SetDotEntBG, &GetDotEntBG},
    {"cube", &CKwAcCubeCom::desc, 904, Shape::Dot, true, L"dibg", &SetDotEntBG, &GetDotEntBG},
    {"projecting", &CKwAcOuterCom::desc, 801, Shape::Dot, true, L"dibg", &SetDotEntBG, &GetDotEntBG},
    // Free outlines are line-shaped but carry a point record.
    {"free steps", &CKwAcStepEx::desc, 816, Shape::Line, true, L"dibg", &SetDotEntBG, &GetDotEntBG},
    {"free ramp", &CKwAcPDEx::desc, 817, Shape::Line, true, L"dibg", &SetDotEntBG, &GetDotEntBG},
    {"ytypzs", &CKwAcYtypzs::desc, 815, Shape::Area, false, L"dbg", &SetAreaEntBG, &GetAreaEntBG},
    {"area com", &CKwAcAreaCom::desc, 903, Shape::Area, true, L"dibg", &SetAreaEntBG, &GetAreaEntBG},
    {"building area", &CKwAcBuildArea::desc, 812, Shape::Area, true, L"dibg", &SetAreaEntBG, &GetAreaEntBG},
    {"pit", &CKwAcPitOfWell::desc, 510, Shape::Area, true, L"dibg", &SetAreaEntBG, &GetAreaEntBG},
};

class Elevation : public coretest::CoreTest {};

// Each row takes one new entity through three states: default, written, and default again. In each
// state the shape's own getter, GetEntBG and IsEntBGDefault must agree.
TEST_F(Elevation, SingleValueShapesWriteTheProjectModeAndReadBack) {
  for (const auto& c : kSingles) {
    SCOPED_TRACE(c.name);
    int comId = 0;
    AcDbObjectId id = makeCom(c.desc, c.comType, c.shape, &comId);
    // The attribute is set after the entity has been made, so the default must be looked up when
    // the elevation is read and not stored in the entity on creation.
    setAttr(comId, c.defaultAttr, L"-275.5");

    // Untouched: the component's default.
    double got = 99;
    // The 99 put into got beforehand makes the value check fail if the getter answers 1 without
    // writing its output.
    EXPECT_EQ(c.get(id, got), 1);
    EXPECT_DOUBLE_EQ(got, -275.5);
    EXPECT_EQ(IsEntBGDefault(id), 1);
    EXPECT_DOUBLE_EQ(GetEntBG(id), -275.5);

    ASSERT_EQ(c.set(id, 1234.5), 1);
    auto r = record(id);
    // Mode 1 goes with the Di value and mode 2 with the Ding value. Just one of them may be
    // present: steps give mode 1 with di 1234.5, ytypzs gives mode 2 with ding 1234.5.
    EXPECT_EQ(r.mode, c.bottom ? 1 : 2);
    EXPECT_EQ(r.hasDi, c.bottom);
    EXPECT_EQ(r.hasDing, !c.bottom);
    EXPECT_DOUBLE_EQ(c.bottom ? r.di : r.ding, 1234.5);
    EXPECT_EQ(c.get(id, got), 1);
    EXPECT_DOUBLE_EQ(got, 1234.5);
    EXPECT_DOUBLE_EQ(GetEntBG(id), 1234.5);
    EXPECT_EQ(IsEntBGDefault(id), 0);

    // Back to the default.
    EXPECT_EQ(ResetEntBGMode(id), 1);
    // The reset has to drop the written 1234.5 for every reader, so that the attribute's -275.5
    // shows again.
    EXPECT_EQ(IsEntBGDefault(id), 1);
    EXPECT_EQ(c.get(id, got), 1);
    EXPECT_DOUBLE_EQ(got, -275.5);
    EXPECT_DOUBLE_EQ(GetEntBG(id), -275.5);
  }
}

TEST_F(Elevation, GenericWriteReachesEveryShape) {
  struct Case {
    AcRxClass* (*desc)();
    short comType;
    Shape shape;
  };
  // One class for each way a value is stored: a point record, a record per vertex (CKwAcSS), a
  // record of two ends (CKwAcHJD) and an area record. SetEntBG takes a single number, so for the
  // line kinds it must spread 640 itself, and GetEntBG must give it back as one number.
  const Case cases[] = {{&CKwAcStep::desc, 806, Shape::Dot},
                        {&CKwAcSS::desc, 804, Shape::Line},
                        {&CKwAcHJD::desc, 809, Shape::Line},
                        {&CKwAcWell::desc, 810, Shape::Area}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comType);
    AcDbObjectId id = makeCom(c.desc, c.comType, c.shape);
    EXPECT_EQ(SetEntBG(id, 640.0), 1);
    EXPECT_EQ(IsEntBGDefault(id), 0);
    EXPECT_DOUBLE_EQ(GetEntBG(id), 640.0);
  }
}

TEST_F(Elevation, SettersRefuseWhatTheyDoNotServeAndWriteNothing) {
  AcDbObjectId area = makeCom(&CKwAcYtypzs::desc, 815, Shape::Area);
  AcDbObjectId apron = makeCom(&CKwAcSS::desc, 804, Shape::Line);
  AcDbObjectId steps = makeCom(&CKwAcStep::desc, 806, Shape::Dot);
  AcDbObjectId line = makeLine();
  struct Case {
    const char* name;
    int (*set)(const AcDbObjectId&, double);
    AcDbObjectId id;
  };
  // A setter goes by the kind of record an entity carries, and answers 0 for another kind, for a
  // plain line and for a null id. The written value 77 is unlike a default, so a write that
  // slipped through would end the default state checked below.
  const Case cases[] = {
      {"point setter on an area record", &SetDotEntBG, area},
      {"point setter on a node record", &SetDotEntBG, apron},
      {"area setter on a point component", &SetAreaEntBG, steps},
      {"area setter on a plain line", &SetAreaEntBG, line},
      {"point setter on a plain line", &SetDotEntBG, line},
      {"generic setter on a plain line", &SetEntBG, line},
      {"null id", &SetDotEntBG, AcDbObjectId()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.set(c.id, 77.0), 0);
  }
  // The answer 0 alone does not prove that nothing was stored, so the three components are also
  // asked whether they are still at their default.
  for (AcDbObjectId id : {area, apron, steps}) EXPECT_EQ(IsEntBGDefault(id), 1);
  EXPECT_EQ(ResetEntBGMode(line), 0);
  // A plain line counts as default although it has no elevation at all. A 1 from IsEntBGDefault
  // therefore does not tell a caller that the id is a component; the 0 from the reset does.
  EXPECT_EQ(IsEntBGDefault(line), 1);
}

TEST_F(Elevation, ReadersOfAnEntityThatCannotBeOpenedAnswerZeroWithTheFallback) {
  AcDbObjectId line = makeLine();
  AcDbObjectId erased = makeCom(&CKwAcStep::desc, 806, Shape::Dot);
  {
    // The id stays non-null after the erase, which makes this a different case from the null id in
    // the loop below.
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, erased, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(ent->erase(), Acad::eOk);
    ent->close();
  }
  for (AcDbObjectId id : {line, erased, AcDbObjectId()}) {
    // The output is set to 55 before each getter, since a failing getter must still overwrite it
    // with the fallback. GetEntBG has no status to return, so its caller cannot tell the fallback
    // from a real elevation of the same value.
    double value = 55;
    EXPECT_EQ(GetDotEntBG(id, value), 0);
    EXPECT_DOUBLE_EQ(value, KwFun::GetBGDefault(-1));
    value = 55;
    EXPECT_EQ(GetAreaEntBG(id, value), 0);
    EXPECT_DOUBLE_EQ(value, KwFun::GetBGDefault(-1));
    EXPECT_DOUBLE_EQ(GetEntBG(id), KwFun::GetBGDefault(-1));
    EXPECT_EQ(IsEntBGDefault(id), 1);
  }
  // An area component read with the point pair (and the other way round) is
  // still a component: both read its own value.
  AcDbObjectId area = makeCom(&CKwAcAreaCom::desc, 903, Shape::Area);
  ASSERT_EQ(SetAreaEntBG(area, 310.0), 1);
  double value = 0;
  // The point reader accepts an area component and returns its 310, although the point setter
  // refuses an area record. Reading is wider than writing here.
  EXPECT_EQ(GetDotEntBG(area, value), 1);
  EXPECT_DOUBLE_EQ(value, 310.0);
  AcDbObjectId steps = makeCom(&CKwAcStep::desc, 806, Shape::Dot);
  value = 0;
  // The other direction is expected to answer 0: the area reader does not serve a point component.
  EXPECT_EQ(GetAreaEntBG(steps, value), 0);
}

// Readers open for read: an entity that another routine holds open for read,
// or that lies on a locked layer, still answers its own elevation.
TEST_F(Elevation, ReadersAnswerTheOwnValueWhileOpenForReadOrLocked) {
  AcDbObjectId steps = makeCom(&CKwAcStep::desc, 806, Shape::Dot);
  AcDbObjectId area = makeCom(&CKwAcYtypzs::desc, 815, Shape::Area);
  ASSERT_EQ(SetDotEntBG(steps, 420.0), 1);
  ASSERT_EQ(SetAreaEntBG(area, 3300.0), 1);

  // Run before and after the refused writes as well, so it also proves that 420 and 3300 were not
  // replaced by the 1.0 those writes carry.
  auto expectOwn = [&]() {
    double value = 0;
    EXPECT_EQ(GetDotEntBG(steps, value), 1);
    EXPECT_DOUBLE_EQ(value, 420.0);
    EXPECT_DOUBLE_EQ(GetEntBG(steps), 420.0);
    EXPECT_EQ(GetAreaEntBG(area, value), 1);
    EXPECT_DOUBLE_EQ(value, 3300.0);
    EXPECT_DOUBLE_EQ(GetEntBG(area), 3300.0);
    EXPECT_EQ(IsEntBGDefault(steps), 0);
  };
  {
    SCOPED_TRACE("open for read elsewhere");
    AcDbObject* a = nullptr;
    AcDbObject* b = nullptr;
    // An object may be open for read several times at once, but opening it for write fails while a
    // reader holds it. That is why the readers under test succeed here and the setter does not.
    ASSERT_EQ(acdbOpenObject(a, steps, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(b, area, AcDb::kForRead), Acad::eOk);
    expectOwn();
    // A write is refused meanwhile and changes nothing.
    EXPECT_EQ(SetDotEntBG(steps, 1.0), 0);
    // Both must be closed before the next block, because moveToLayer opens the same entities for
    // write.
    a->close();
    b->close();
  }
  {
    SCOPED_TRACE("locked layer");
    // The move comes before the lock, since changing an entity's layer needs it open for write and
    // a locked layer refuses that.
    moveToLayer(steps, L"LOCKED");
    moveToLayer(area, L"LOCKED");
    lockLayer(L"LOCKED", true);
    expectOwn();
    EXPECT_EQ(SetDotEntBG(steps, 1.0), 0);
    EXPECT_EQ(SetAreaEntBG(area, 1.0), 0);
    EXPECT_EQ(SetEntBG(steps, 1.0), 0);
    EXPECT_EQ(ResetEntBGMode(steps), 0);
    expectOwn();
    // Unlocked again so that the next block can open the steps for write.
    lockLayer(L"LOCKED", false);
  }
  {
    SCOPED_TRACE("open for write elsewhere");
    AcDbObject* w = nullptr;
    // A writer is exclusive, so even a read open fails now. This is the one state in this test
    // where the getter answers 0.
    ASSERT_EQ(acdbOpenObject(w, steps, AcDb::kForWrite), Acad::eOk);
    double value = 0;
    EXPECT_EQ(GetDotEntBG(steps, value), 0);
    w->close();
  }
}

// --- Line components ------------------------------------------------------------

class LineElevation : public coretest::CoreTest {
 protected:
  // Copied into a std::vector so that the test macros can compare whole lists and print them on
  // failure.
  static std::vector<double> vec(const AcArray<double>& a) {
    std::vector<double> v;
    for (int i = 0; i < a.length(); ++i) v.push_back(a[i]);
    return v;
  }
  static AcArray<double> arr(std::initializer_list<double> values) {
    AcArray<double> a;
    for (double v : values) a.append(v);
    return a;
  }
};

// The number of values must equal the number of vertices, three here. Two or four values are
// refused outright; they are not padded or cut, and the entity stays at its default.
TEST_F(LineElevation, NodeRecordsTakeOneValuePerVertex) {
  struct Case {
    const char* name;
    AcRxClass* (*desc)();
    short comType;
    bool bottom;
  };
  const Case cases[] = {{"apron", &CKwAcSS::desc, 804, false},
                        {"eaves", &CKwAcTY::desc, 805, true},
                        {"railing", &CKwAcRailing::desc, 803, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = makeCom(c.desc, c.comType, Shape::Line);  // three vertices
    EXPECT_EQ(SetLineEntBG(id, arr({10, 20})), 0);
    EXPECT_EQ(IsEntBGDefault(id), 1);
    EXPECT_EQ(SetLineEntBG(id, arr({10, 20, 30, 40})), 0);
    EXPECT_EQ(IsEntBGDefault(id), 1);

    ASSERT_EQ(SetLineEntBG(id, arr({10, 20, 30})), 1);
    EXPECT_EQ(record(id).mode, c.bottom ? 1 : 2);
    // Starting at -1 shows that the getter sets the flag itself, since only 0 and 1 are valid
    // answers.
    int sloped = -1;
    AcArray<double> values;
    EXPECT_EQ(GetLineEntBG(id, sloped, values), 1);
    EXPECT_EQ(vec(values), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(sloped, 1);

    ASSERT_EQ(SetLineEntBG(id, arr({5, 5, 5})), 1);
    // The array still holds 10, 20, 30 from the read before, so the getter must replace its
    // contents. Appending would give six values. The flag drops to 0 because all three values are
    // now equal.
    EXPECT_EQ(GetLineEntBG(id, sloped, values), 1);
    EXPECT_EQ(vec(values), (std::vector<double>{5, 5, 5}));
    EXPECT_EQ(sloped, 0);
  }
}

// An end record takes the first and the last of the per-vertex values.
TEST_F(LineElevation, EndRecordsTakeTheFirstAndTheLastValue) {
  AcDbPolyline four = poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}});
  AcDbObjectId strip = makeCom(&CKwAcHJD::desc, 809, Shape::Line, nullptr, &four);
  struct Case {
    std::vector<double> in;
    int answer;
    std::vector<double> ends;
  };
  // The line has four vertices, yet the count of values need not match: two, three, four and six
  // are all taken. From 7, 8, 9, 10 the record keeps 7 and 10, and the inner values are lost.
  const Case cases[] = {
      {{100, 200}, 1, {100, 200}},
      {{100, 200, 300}, 1, {100, 300}},
      {{7, 8, 9, 10}, 1, {7, 10}},
      {{1, 2, 3, 4, 5, 6}, 1, {1, 6}},  // any count of two or more
  };
  for (const auto& c : cases) {
    AcArray<double> in;
    for (double v : c.in) in.append(v);
    EXPECT_EQ(SetLineEntBG(strip, in), c.answer);
    int sloped = 0;
    AcArray<double> values;
    EXPECT_EQ(GetLineEntBG(strip, sloped, values), 1);
    EXPECT_EQ(vec(values), c.ends);
    // The flag follows from the two stored ends alone; 100 and 300 differ, so it is 1.
    EXPECT_EQ(sloped, c.ends.front() != c.ends.back() ? 1 : 0);
  }
  // One value is too few for an end record and writes nothing.
  EXPECT_EQ(SetLineEntBG(strip, arr({50})), 0);
  int sloped = 0;
  AcArray<double> values;
  GetLineEntBG(strip, sloped, values);
  // The ends of the last accepted write, 1 and 6, are still there after the refused one.
  EXPECT_EQ(vec(values), (std::vector<double>{1, 6}));
  EXPECT_EQ(record(strip).mode, 2);  // a post-cast strip has a top elevation
}

TEST_F(LineElevation, DefaultsAndRefusals) {
  int comId = 0;
  AcDbObjectId apron = makeCom(&CKwAcSS::desc, 804, Shape::Line, &comId);
  // This class takes its default from jdbg, not from the dibg or dbg of the single-value shapes.
  setAttr(comId, L"jdbg", L"-600");
  int sloped = -1;
  // Five stale values go in and three must come out: the default is repeated once per vertex,
  // whatever length the array had.
  AcArray<double> values = arr({1, 2, 3, 4, 5});
  EXPECT_EQ(GetLineEntBG(apron, sloped, values), 1);
  EXPECT_EQ(vec(values), (std::vector<double>{-600, -600, -600}));
  EXPECT_EQ(sloped, 0);

  // Written, then reset: the default again, not the forgotten values.
  ASSERT_EQ(SetLineEntBG(apron, arr({1, 2, 3})), 1);
  ASSERT_EQ(ResetEntBGMode(apron), 1);
  EXPECT_EQ(GetLineEntBG(apron, sloped, values), 1);
  EXPECT_EQ(vec(values), (std::vector<double>{-600, -600, -600}));

  // Free outlines carry a point record: no per-vertex write.
  AcDbObjectId freeSteps = makeCom(&CKwAcStepEx::desc, 816, Shape::Line);
  EXPECT_EQ(SetLineEntBG(freeSteps, arr({1, 2, 3})), 0);
  EXPECT_EQ(IsEntBGDefault(freeSteps), 1);

  // Not a line component, or not there at all.
  AcDbObjectId area = makeCom(&CKwAcWell::desc, 810, Shape::Area);
  // The outputs are seeded with 9 because a failing line reader must clear them: an empty array
  // and a flag of 0. The point and area readers hand back a fallback elevation instead.
  for (AcDbObjectId id : {area, makeLine(), AcDbObjectId()}) {
    EXPECT_EQ(SetLineEntBG(id, arr({1, 2, 3})), 0);
    values = arr({9});
    sloped = 9;
    EXPECT_EQ(GetLineEntBG(id, sloped, values), 0);
    EXPECT_TRUE(values.isEmpty());
    EXPECT_EQ(sloped, 0);
  }
}

// --- Shared helpers ---------------------------------------------------------------

TEST(ElevationHelpers, IsAllEqual) {
  struct Case {
    std::vector<double> values;
    int expect;
  };
  // An empty list answers 0, so a caller must not read 0 as proof that two values differ. A single
  // value counts as equal. A difference of 1e-7 is ignored, while 0.01 is not.
  const Case cases[] = {
      {{}, 0},
      {{4}, 1},
      {{4, 4, 4}, 1},
      {{4, 4 + 1e-7, 4 - 1e-7}, 1},  // within the comparison tolerance
      {{4, 4, 4.01}, 0},
      {{4, 5, 4}, 0},
      {{-1, -1}, 1},
  };
  for (const auto& c : cases) {
    AcArray<double> a;
    for (double v : c.values) a.append(v);
    EXPECT_EQ(IsAllEqual(a), c.expect) << c.values.size();
  }
}

TEST(ElevationHelpers, ResizeFill) {
  struct Case {
    std::vector<double> values;
    int count;
    double fill;
    std::vector<double> expect;
  };
  // Growing repeats the last element, and fill is used only when the array starts empty: {1, 2}
  // grown to 4 with fill 9 gives {1, 2, 2, 2}. Shrinking keeps the front, and a count of zero or
  // less empties the array.
  const Case cases[] = {
      {{5}, 3, 0, {5, 5, 5}},
      {{}, 2, 0, {0, 0}},
      {{}, 2, 7.5, {7.5, 7.5}},
      {{1, 2, 3}, 2, 0, {1, 2}},
      {{1, 2, 3}, 3, 9, {1, 2, 3}},
      {{1, 2}, 4, 9, {1, 2, 2, 2}},
      {{1, 2}, 0, 9, {}},
      {{1, 2}, -1, 9, {}},
  };
  for (const auto& c : cases) {
    AcArray<double> a;
    for (double v : c.values) a.append(v);
    ResizeFill(a, c.count, c.fill);
    std::vector<double> got;
    for (int i = 0; i < a.length(); ++i) got.push_back(a[i]);
    EXPECT_EQ(got, c.expect) << c.count;
  }
}

}  // namespace
