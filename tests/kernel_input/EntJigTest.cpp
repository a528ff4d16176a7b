// The kernel's entity jigs: line components drawn with arcs, point components
// placed, areas shaped, the left distance, and the rotation drag.
#include <cmath>
#include <memory>

#include "InputTestSupport.h"
#include "arx/gi/AcGiRecordingWorldDraw.h"
#include "entities/KwEntities.h"
#include "kernel/jig/KwDrag.h"
#include "kernel/jig/KwEntJig.h"
#include "kernel/vxpub/VxPubFun.h"
#include "project/ComponentsContainer.h"

using inputtest::InputTest;

namespace {

// Drives the entity jigs and the rotation drag with scripted points, keywords and cursor samples,
// then checks the result code, the entities left in the drawing and their geometry. Line and point
// jigs work from a caller-owned prototype and append a separate entity, while the area jig shapes
// the entity it was given and appends nothing. The fixtures build the prototypes, and sameVerts
// compares outlines by position and bulge. Input queue, transcript, draw observer and
// left-distance text outlive a single jig, so tests that loop or install an observer reset what
// they use.
struct V {
  double x, y, bulge;
};

::testing::AssertionResult sameVerts(const AcDbPolyline& pl, const std::vector<V>& want) {
  // The count is compared first because the loop indexes `want` by vertex number. The first vertex
  // off by more than 1e-9 in x, y or bulge ends the check and is named in the failure.
  if (pl.numVerts() != want.size())
    return ::testing::AssertionFailure() << pl.numVerts() << " vertices, not " << want.size();
  for (unsigned int i = 0; i < pl.numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0;
    pl.getPointAt(i, p);
    pl.getBulgeAt(i, b);
    if (std::fabs(p.x - want[i].x) > 1e-9 || std::fabs(p.y - want[i].y) > 1e-9 || std::fabs(b - want[i].bulge) > 1e-9)
      return ::testing::AssertionFailure() << "vertex " << i << ": (" << p.x << "," << p.y << " b" << b << ")";
  }
  return ::testing::AssertionSuccess();
}

class EntJigTest : public InputTest {
 protected:
  // A new apron of the seeded apron component (width 800).
  std::unique_ptr<CKwAcSS> apron() {
    auto ss = std::make_unique<CKwAcSS>();
    // EXPECT is used here because gtest's ASSERT macros return without a value and so cannot stand
    // in a function that returns one.
    EXPECT_TRUE(ss->SetComId(comOfType(804)));
    return ss;
  }
  // Draws an apron with the script; the jig's result and the new entity's centre line.
  int drawApron(const std::wstring& script, AcDbPolyline* cent = nullptr, double* left = nullptr) {
    queue(script);
    // proto is declared before the jig, so it is destroyed after it and the pointer given to
    // SetEnt stays valid for the jig's whole life.
    auto proto = apron();
    CKwMultiLineEntJig jig;
    jig.SetEnt(proto.get());
    int r = jig.doIt();
    if (r == CKwEntJig::kDone) {
      AcDbObjectPointer<CKwAcSS> made(jig.GetId(), AcDb::kForRead);
      EXPECT_EQ(made.openStatus(), Acad::eOk);
      if (made.object()) {
        if (cent) made->GetPolyCent(*cent);
        if (left) *left = made->GetLeftWidth();
        EXPECT_EQ(made->GetComId(), comOfType(804));
        EXPECT_DOUBLE_EQ(made->GetWidth(), 800);
      }
    }
    // The unique_ptr deletes the prototype, so the jig must not have put that same object into the
    // database, which would then own it too.
    EXPECT_FALSE(proto->isDatabaseResident()) << "the prototype stays the caller's";
    return r;
  }
};

TEST_F(EntJigTest, AMultiLineJigPlacesAPolylineWithAnArc) {
  AcDbPolyline cent;
  // L ends arc mode, so the segment from (2000,1000) is straight and its bulge is 0. The empty
  // line finishes the outline without closing it.
  ASSERT_EQ(drawApron(L"0,0\n1000,0\nA\n2000,1000\nL\n2000,2000\n\n", &cent), CKwEntJig::kDone);
  // The arc from (1000,0) leaves along +X and ends at (2000,1000): a quarter turn.
  EXPECT_TRUE(sameVerts(cent, {{0, 0, 0}, {1000, 0, std::tan(M_PI / 8)}, {2000, 1000, 0}, {2000, 2000, 0}}));
  EXPECT_FALSE(cent.isClosed());
  EXPECT_EQ(entityCount(), 1);
}

TEST_F(EntJigTest, OutlineAnswers) {
  struct Case {
    const char* name;
    const wchar_t* script;
    int result;
    std::vector<V> verts;
    bool closed;
    const wchar_t* said;
  };
  const double q = std::tan(M_PI / 8);  // a quarter turn
  // A three-point arc through (0,0), (100,100) and (200,0) is a clockwise half turn, so its bulge
  // is -tan(180/4 degrees) = -1. Typed distances need a direction: the sample at 0,7 turns 100
  // into (0,100), and the segment ending at (10,0) turns 90 into (100,0). The refused arc would
  // have to leave (100,0) along +X and end straight behind it, which no circular arc can do.
  const Case cases[] = {
      {"two points and Enter", L"0,0\n100,0\n\n", CKwEntJig::kDone, {{0, 0, 0}, {100, 0, 0}}, false, nullptr},
      {"undo takes the last vertex back", L"0,0\n100,0\n200,0\nU\n100,100\n\n", CKwEntJig::kDone,
       {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, false, nullptr},
      {"close", L"0,0\n100,0\n100,100\nC\n", CKwEntJig::kDone, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, true, nullptr},
      {"close in arc mode closes with a tangent arc", L"0,0\n100,0\nA\n200,100\nC\n", CKwEntJig::kDone,
       // leaving (200,100) upwards, the closing arc turns on to the origin: tan((pi - atan 2) / 2)
       {{0, 0, 0}, {100, 0, q}, {200, 100, (1 + std::sqrt(5.0)) / 2}}, true, nullptr},
      {"a typed distance follows the cursor", L"0,0\n@sample 0,7\n100\n\n", CKwEntJig::kDone,
       {{0, 0, 0}, {0, 100, 0}}, false, nullptr},
      {"a typed distance follows the last segment", L"0,0\n10,0\n90\n\n", CKwEntJig::kDone,
       {{0, 0, 0}, {10, 0, 0}, {100, 0, 0}}, false, nullptr},
      {"a first arc takes three points", L"0,0\nA\n100,100\n200,0\n\n", CKwEntJig::kDone,
       {{0, 0, -1}, {200, 0, 0}}, false, nullptr},
      {"a three-point arc later", L"0,0\n100,0\nA\nS\n150,50\n200,0\n\n", CKwEntJig::kDone,
       {{0, 0, 0}, {100, 0, -1}, {200, 0, 0}}, false, nullptr},
      {"an arc straight back is refused", L"0,0\n100,0\nA\n-100,0\nL\n100,100\n\n", CKwEntJig::kDone,
       {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, false, L"不能由此点画圆弧"},
      {"a point on the last one is refused", L"0,0\n0,0\n5,0\n\n", CKwEntJig::kDone, {{0, 0, 0}, {5, 0, 0}}, false,
       L"重合"},
      {"close needs three vertices", L"0,0\n100,0\nC\n\n", CKwEntJig::kDone, {{0, 0, 0}, {100, 0, 0}}, false,
       L"Point or option keyword required."},
      {"Enter before the second vertex", L"0,0\n\n", CKwEntJig::kNothing, {}, false, nullptr},
      {"Enter at once", L"\n", CKwEntJig::kNothing, {}, false, nullptr},
      {"cancelled while drawing", L"0,0\n100,0\n*Cancel*\n", CKwEntJig::kCancelled, {}, false, nullptr},
      {"the queue runs out", L"0,0\n100,0\n", CKwEntJig::kCancelled, {}, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::inputQueue().clear();
    // Cleared per case, or a refusal printed by an earlier case would satisfy this case's message
    // check.
    tarvel::transcript().clear();
    int before = entityCount();
    AcDbPolyline cent;
    ASSERT_EQ(drawApron(c.script, &cent), c.result);
    if (c.result == CKwEntJig::kDone) {
      EXPECT_TRUE(sameVerts(cent, c.verts));
      EXPECT_EQ(cent.isClosed(), c.closed);
      EXPECT_EQ(entityCount(), before + 1);
    } else {
      EXPECT_EQ(entityCount(), before) << "nothing is left in the drawing";
    }
    if (c.said) {
      EXPECT_TRUE(said(c.said)) << tarvel::toUtf8(c.said);
    }
  }
}

TEST_F(EntJigTest, CursorSamplesDrawTheStripAsItWillBe) {
  queue(L"0,0\n@sample 500,0\n@sample 1000,0\n1000,0\n\n");
  std::vector<size_t> plines;
  // The lambda holds a reference to plines while the observer is static, so it is removed below
  // before that vector goes out of scope.
  AcEdJig::setDrawObserver([&](const AcEdJig&, const AcGiRecordingWorldDraw& d) {
    plines.push_back(d.primitivesOfKind(AcGiPrimitive::kPline).size());
  });
  auto proto = apron();
  CKwMultiLineEntJig jig;
  jig.SetEnt(proto.get());
  // EXPECT lets the test go on to remove the observer even if the result is wrong; an ASSERT would
  // return with it still installed.
  EXPECT_EQ(jig.doIt(), CKwEntJig::kDone);
  AcEdJig::setDrawObserver(nullptr);
  // The start point draws nothing yet; then one drawing per sample and one
  // for the pick, each with the strip's outline.
  ASSERT_EQ(plines.size(), 4u);
  EXPECT_EQ(plines[0], 0u);
  for (size_t i = 1; i < plines.size(); ++i) EXPECT_GE(plines[i], 1u);
}

TEST_F(EntJigTest, TheLeftDistanceIsKeptAcrossJigsAndRead) {
  struct Case {
    const wchar_t* text;  // null: never set
    // With the apron's width of 800, centred gives 800 / 2 = 400 and right-aligned the full 800.
    // Numbers are taken as typed, including the negative -50 and the padded 240.
    double left;
  };
  // An apron's own left width is 0: it lies right of the line drawn.
  const Case cases[] = {
      {nullptr, 0}, {L"居中", 400}, {L"靠左", 0}, {L"靠右", 800}, {L"120", 120}, {L" 240 ", 240}, {L"-50", -50},
      {L"随便", 0},  // a text it does not understand leaves the component's own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? tarvel::toUtf8(c.text) : "not set");
    // The instance is shared by the jigs, so without Reset the case that sets no text would read
    // whatever was set last.
    CKwEntJig::CUpdate::Instance()->Reset();
    if (c.text) CKwEntJig::CUpdate::Instance()->SetLeftDist(c.text);
    for (int round = 0; round < 2; ++round) {  // the text holds for the next jig too
      tarvel::inputQueue().clear();
      double left = -1;
      ASSERT_EQ(drawApron(L"0,0\n100,0\n\n", nullptr, &left), CKwEntJig::kDone);
      EXPECT_DOUBLE_EQ(left, c.left);
    }
  }
}

TEST_F(EntJigTest, ARefusedAppendLeavesNothingAndSaysSo) {
  // While this object lives, appends are refused; Refused() below counts two, one for the line jig
  // and one for the point jig.
  VxPubFun::CAppendRefusal refuse(0);
  // A refused append returns kNothing, as Enter with no outline does, so the message is what tells
  // the two apart.
  EXPECT_EQ(drawApron(L"0,0\n100,0\n\n"), CKwEntJig::kNothing);
  EXPECT_TRUE(said(L"构件不能加入图形"));
  queue(L"10,10\n");
  CKwAcPD ramp;
  ASSERT_TRUE(ramp.SetComId(comOfType(807)));
  CKwDotEntJigBase dot;
  dot.SetEnt(&ramp);
  EXPECT_EQ(dot.doItOne(), CKwEntJig::kNothing);
  EXPECT_TRUE(dot.GetId().isNull());
  EXPECT_EQ(refuse.Refused(), 2);
  EXPECT_EQ(entityCount(), 0);
}

TEST_F(EntJigTest, AJigRefusesAPrototypeOfAnotherShape) {
  CKwAcPD ramp;
  // One answer is queued for four jigs. A jig that asked before checking its prototype would
  // consume it, and the count at the end would drop to 0.
  queue(L"0,0\n");
  CKwMultiLineEntJig line;
  line.SetEnt(&ramp);
  EXPECT_EQ(line.doIt(), CKwEntJig::kNothing);
  CKwAcSS ss;
  CKwDotEntJigBase dot;
  dot.SetEnt(&ss);
  EXPECT_EQ(dot.doItOne(), CKwEntJig::kNothing);
  CKwAreaEntJig area;
  area.SetEnt(&ramp);
  EXPECT_EQ(area.doItOne(), CKwEntJig::kNothing);
  CKwMultiLineEntJig none;
  EXPECT_EQ(none.doIt(), CKwEntJig::kNothing);
  EXPECT_EQ(leftInQueue(), 1u);  // nothing was asked
  EXPECT_EQ(entityCount(), 0);
}

class DotJigTest : public EntJigTest {
 protected:
  // The insertion point is left untouched here, so a test can check that the jig moves its clone
  // and not this object.
  std::unique_ptr<CKwAcPD> ramp() {
    auto pd = std::make_unique<CKwAcPD>();
    EXPECT_TRUE(pd->SetComId(comOfType(807)));
    pd->SetVctX(AcGeVector3d(1, 0, 0));
    return pd;
  }
};

TEST_F(DotJigTest, APlacementAppendsAClonePutAtThePoint) {
  ASSERT_TRUE(CComponentsContainer::SetComAttribute(comOfType(807), L"Width", L"2000"));
  // The two samples move just the preview; the plain point 500,500 is the one that places the
  // ramp.
  queue(L"@sample 100,100\n@sample 300,300\n500,500\n");
  auto proto = ramp();
  CKwDotEntJigBase jig;
  jig.SetEnt(proto.get());
  ASSERT_EQ(jig.doItOne(), CKwEntJig::kDone);
  EXPECT_TRUE(jig.GetInsertPt().isEqualTo(AcGePoint3d(500, 500, 0)));
  AcDbObjectIdArray ids;
  jig.GetIds(ids);
  ASSERT_EQ(ids.length(), 1);
  AcDbObjectPointer<CKwAcPD> made(ids[0], AcDb::kForRead);
  ASSERT_EQ(made.openStatus(), Acad::eOk);
  EXPECT_TRUE(made->GetInsertPt().isEqualTo(AcGePoint3d(500, 500, 0)));
  EXPECT_DOUBLE_EQ(made->GetWidth(), 2000);  // read again from the project
  EXPECT_EQ(made->GetComId(), comOfType(807));
  EXPECT_FALSE(proto->isDatabaseResident());
  EXPECT_TRUE(proto->GetInsertPt().isEqualTo(AcGePoint3d::kOrigin)) << "the prototype is not moved";
}

TEST_F(DotJigTest, TheLabelTravelsWithTheComponent) {
  auto cube = std::make_unique<CKwAcCubeCom>();
  ASSERT_TRUE(cube->SetComId(comOfType(904)));
  cube->SetVctX(AcGeVector3d(1, 0, 0));
  cube->InitTextPosition(100.0);
  // Taken before the jig runs. If the pick moved the insertion point without the label, the
  // difference measured on the placed entity would no longer match.
  const AcGeVector3d offset = cube->GetTextPosition() - cube->GetInsertPt();
  queue(L"1000,2000\n");
  CKwDotEntJigBase jig;
  jig.SetEnt(cube.get());
  ASSERT_EQ(jig.doItOne(), CKwEntJig::kDone);
  AcDbObjectPointer<CKwAcCubeCom> made(jig.GetId(), AcDb::kForRead);
  ASSERT_EQ(made.openStatus(), Acad::eOk);
  EXPECT_TRUE((made->GetTextPosition() - made->GetInsertPt()).isEqualTo(offset));
}

TEST_F(DotJigTest, ADotJigCancelsAndLeavesNothing) {
  // An explicit cancel, a queue that runs out after a sample and an empty queue count alike as
  // cancelled.
  for (const wchar_t* script : {L"@sample 10,10\n*Cancel*\n", L"@sample 10,10\n", L""}) {
    tarvel::inputQueue().clear();
    queue(script);
    auto proto = ramp();
    CKwDotEntJigBase jig;
    jig.SetEnt(proto.get());
    EXPECT_EQ(jig.doItOne(), CKwEntJig::kCancelled);
    AcDbObjectIdArray ids;
    jig.GetIds(ids);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_TRUE(jig.GetId().isNull());
    EXPECT_EQ(entityCount(), 0);
  }
  queue(L"\n");
  auto proto = ramp();
  CKwDotEntJigBase jig;
  jig.SetEnt(proto.get());
  EXPECT_EQ(jig.doItOne(), CKwEntJig::kNothing);
  EXPECT_EQ(entityCount(), 0);
}

TEST_F(DotJigTest, DoItPlacesUntilTheUserEnds) {
  struct Case {
    const wchar_t* script;
    int result;
    int placed;
  };
  const Case cases[] = {
      {L"0,0\n5000,0\n\n", CKwEntJig::kDone, 2},
      {L"0,0\n*Cancel*\n", CKwEntJig::kDone, 1},  // what was placed stays
      {L"*Cancel*\n", CKwEntJig::kCancelled, 0},
      {L"\n", CKwEntJig::kNothing, 0},
  };
  for (const Case& c : cases) {
    tarvel::inputQueue().clear();
    int before = entityCount();
    queue(c.script);
    auto proto = ramp();
    CKwDotEntJigBase jig;
    jig.SetEnt(proto.get());
    // Unlike doItOne, doIt keeps asking for points. The result depends on whether anything was
    // placed: Cancel after one ramp gives kDone, Cancel at once gives kCancelled.
    EXPECT_EQ(jig.doIt(), c.result);
    AcDbObjectIdArray ids;
    jig.GetIds(ids);
    EXPECT_EQ(ids.length(), c.placed);
    EXPECT_EQ(entityCount(), before + c.placed);
  }
}

TEST_F(EntJigTest, AnAreaJigShapesItsEntityAndAppendsNothing) {
  struct Case {
    const char* name;
    const wchar_t* script;
    int result;
    double area;
    const wchar_t* said;
  };
  // Areas follow from the points kept. Refusing the edge (100,0) to (0,100), which would cross the
  // first at (50,50), leaves a triangle of 100 * 100 / 2 = 5000. The folded outline gains
  // (200,100) after the refusal and becomes 200 * 100 / 2 = 1e4. The arc case is a 200 square plus
  // a half disc of radius 100. In the refused ending, the edge from (150,250) to the origin would
  // cut the side at x = 100 near y = 166.7.
  const Case cases[] = {
      {"Enter closes", L"0,0\n1000,0\n1000,1000\n0,1000\n\n", CKwEntJig::kDone, 1e6, nullptr},
      {"C closes", L"0,0\n1000,0\n1000,1000\nC\n", CKwEntJig::kDone, 5e5, nullptr},
      {"ending on the start closes there", L"0,0\n1000,0\n1000,1000\n0,0\n\n", CKwEntJig::kDone, 5e5, nullptr},
      {"an outline folded on itself is refused, then more points", L"0,0\n100,0\n200,0\n\n200,100\n\n",
       CKwEntJig::kDone, 1e4, L"闭合后自相交"},
      {"a crossing edge is refused", L"0,0\n100,100\n100,0\n0,100\n\n", CKwEntJig::kDone, 5000, L"自相交"},
      {"an arc edge", L"0,0\n200,0\nA\n200,200\nL\n0,200\n\n", CKwEntJig::kDone, 200 * 200 + M_PI * 100 * 100 / 2,
       nullptr},
      {"two points: Enter says why nothing is made", L"0,0\n100,0\n\n", CKwEntJig::kNothing, 0, L"点数不足，不能闭合。"},
      {"one point: Enter says why nothing is made", L"0,0\n\n", CKwEntJig::kNothing, 0, L"点数不足，不能闭合。"},
      {"a square ending on its start closes there", L"0,0\n1000,0\n1000,1000\n0,1000\n0,0\n", CKwEntJig::kDone, 1e6,
       nullptr},
      {"two arcs ending on the start: a circle", L"0,0\nA\n1000,1000\n2000,0\n0,0\n", CKwEntJig::kDone,
       M_PI * 1000 * 1000, nullptr},
      {"two arcs closed by C", L"0,0\nA\n1000,1000\n2000,0\nC\n", CKwEntJig::kDone, M_PI * 1000 * 1000, nullptr},
      {"an arc and its chord closed by Enter", L"0,0\nA\n1000,1000\n2000,0\nL\n\n", CKwEntJig::kDone,
       M_PI * 1000 * 1000 / 2, nullptr},
      {"ending on the start across the outline is refused", L"0,0\n300,0\n300,300\n100,300\n100,100\n150,250\n0,0\n*Cancel*\n",
       CKwEntJig::kCancelled, 0, L"闭合后自相交"},
      {"cancelled", L"0,0\n100,0\n100,100\n*Cancel*\n", CKwEntJig::kCancelled, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
    queue(c.script);
    // The area entity is both prototype and result, so the checks below read it directly and not
    // through an id.
    auto area = std::make_unique<CKwAcAreaCom>();
    ASSERT_TRUE(area->SetComId(comOfType(903)));
    CKwAreaEntJig jig;
    jig.SetEnt(area.get());
    ASSERT_EQ(jig.doItOne(), c.result);
    EXPECT_EQ(entityCount(), 0);
    AcDbPolyline bound;
    if (c.result == CKwEntJig::kDone) {
      ASSERT_TRUE(area->GetBound(bound));
      EXPECT_TRUE(bound.isClosed());
      EXPECT_NEAR(area->GetArea(), c.area, 1e-6);
    } else {
      EXPECT_FALSE(area->GetBound(bound)) << "the entity keeps no outline";
    }
    if (c.said) {
      EXPECT_TRUE(said(c.said));
    }
  }
}

class DragTest : public InputTest {
 protected:
  AcDbObjectId box() { return rect(0, 0, 100, 50); }
  AcDbPolyline outline(AcDbObjectId id) {
    AcDbObjectPointer<AcDbPolyline> p(id, AcDb::kForRead);
    EXPECT_EQ(p.openStatus(), Acad::eOk);
    // The polyline is copied into the return value before p is destroyed, so callers hold no open
    // entity.
    return p.object() ? *p.object() : AcDbPolyline();
  }
};

TEST_F(DragTest, AScriptedAngleRotatesTheEntitiesCancelLeavesThem) {
  // A 90 degree turn about the origin maps (x, y) to (-y, x), so (100,50) goes to (-50,100).
  const std::vector<V> turned = {{0, 0, 0}, {0, 100, 0}, {-50, 100, 0}, {-50, 0, 0}};
  const std::vector<V> asDrawn = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}};
  struct Case {
    const char* name;
    const wchar_t* script;
    int rc;
    bool turns;
  };
  // The point 0,10 lies at 90 degrees from the base point and counts as that angle. The same
  // position given as a sample turns just the preview, so Enter after it leaves the entity as
  // drawn.
  const Case cases[] = {
      {"typed angle", L"90\n", RTNORM, true},
      {"samples, then a typed angle", L"@sample 10,10\n@sample 0,10\n90\n", RTNORM, true},
      {"a point", L"0,10\n", RTNORM, true},
      {"Enter", L"@sample 0,10\n\n", RTNONE, false},
      {"cancel", L"@sample 0,10\n*Cancel*\n", RTCAN, false},
      {"the queue runs out", L"@sample 0,10\n", RTCAN, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::inputQueue().clear();
    AcDbObjectId id = box();
    AcDbObjectIdArray ids;
    ids.append(id);
    ids.append(id);  // twice: turned once
    queue(c.script);
    EXPECT_EQ(CKwDrag::DbObjDragGen_Rotate(ids, AcGePoint3d::kOrigin), c.rc);
    EXPECT_TRUE(sameVerts(outline(id), c.turns ? turned : asDrawn));
  }
}

TEST_F(DragTest, EntitiesThatCannotTurnLeaveEveryEntityAsItWas) {
  addLayer(L"LOCKED", false, false, true);
  AcDbObjectId free = box();
  auto* held = newPoly({{0, 0, 0}, {10, 0, 0}}, false);
  held->setLayer(L"LOCKED");
  AcDbObjectId locked = append(held);
  AcDbObjectIdArray ids;
  // The free box comes first, so turning the entities one by one until an error would leave it
  // turned.
  ids.append(free);
  ids.append(locked);
  queue(L"90\n");
  EXPECT_EQ(CKwDrag::DbObjDragGen_Rotate(ids, AcGePoint3d::kOrigin), RTERROR);
  EXPECT_TRUE(sameVerts(outline(free), {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}}));

  // An erased entity ends the drag before anything is asked.
  AcDbObjectId gone = box();
  {
    AcDbObjectPointer<AcDbPolyline> p(gone, AcDb::kForWrite);
    p->erase();
  }
  // Leftover input is dropped so that the count of 1 below means exactly that the new 90 went
  // unread.
  tarvel::inputQueue().clear();
  queue(L"90\n");
  AcDbObjectIdArray one;
  one.append(gone);
  EXPECT_EQ(CKwDrag::DbObjDragGen_Rotate(one, AcGePoint3d::kOrigin), RTERROR);
  EXPECT_EQ(leftInQueue(), 1u);
}

TEST_F(DragTest, TheDragShowsTheEntitiesTurned) {
  AcDbObjectId id = box();
  AcDbObjectIdArray ids;
  ids.append(id);
  std::vector<AcGePoint3d> corners;
  AcEdJig::setDrawObserver([&](const AcEdJig&, const AcGiRecordingWorldDraw& d) {
    auto pl = d.primitivesOfKind(AcGiPrimitive::kPline);
    // points[1] is the corner drawn at (100,0). The sample at 0,10 means 90 degrees, which puts it
    // at (0,100).
    if (!pl.empty()) corners.push_back(pl.front().points[1]);
  });
  queue(L"@sample 0,10\n*Cancel*\n");
  EXPECT_EQ(CKwDrag::DbObjDragGen_Rotate(ids, AcGePoint3d::kOrigin), RTCAN);
  AcEdJig::setDrawObserver(nullptr);
  ASSERT_EQ(corners.size(), 1u);
  EXPECT_TRUE(corners[0].isEqualTo(AcGePoint3d(0, 100, 0), AcGeTol(1e-9, 1e-9)));
}

}  // namespace
