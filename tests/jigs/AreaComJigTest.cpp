// Sizing rings and elliptic rings by dragging: what the preview draws for its
// sizes, how the jig turns cursor distances into axes, and how the two drags
// of an elliptic ring end.
#include <cmath>
#include <vector>

#include "JigTestSupport.h"
#include "arx/rx/AcRx.h"
#include "ui/KwDbAreaComJig.h"
#include "ui/KwDbAreaComPreview.h"

using jigtest::JigTest;

namespace {

std::vector<double> circleRadii(const AcGiRecordingWorldDraw& rec) {
  std::vector<double> out;
  for (const AcGiPrimitive& p : rec.primitivesOfKind(AcGiPrimitive::kCircle)) out.push_back(p.radius);
  return out;
}

struct Ellipse {
  double major, minor;
  AcGeVector3d direction;
  AcGePoint3d centre;
};

std::vector<Ellipse> ellipses(const AcGiRecordingWorldDraw& rec) {
  std::vector<Ellipse> out;
  for (const AcGiPrimitive& p : rec.primitivesOfKind(AcGiPrimitive::kEllipticalArc)) {
    EXPECT_NEAR(p.startAngle, 0.0, 1e-12);
    EXPECT_NEAR(p.endAngle, 2 * M_PI, 1e-12);
    EXPECT_TRUE(p.normal.isEqualTo(AcGeVector3d::kZAxis));
    out.push_back({p.radius, p.minorRadius, p.direction, p.points.at(0)});
  }
  return out;
}

void expectDirection(const AcGeVector3d& got, double x, double y) {
  EXPECT_NEAR(got.x, x, 1e-9);
  EXPECT_NEAR(got.y, y, 1e-9);
  EXPECT_NEAR(got.z, 0.0, 1e-9);
}

}  // namespace

TEST_F(JigTest, RingPreviewDrawsTheCirclesItsSizesAllow) {
  struct Case {
    const char* name;
    double radius, width;
    std::vector<double> radii;
  };
  const Case cases[] = {
      {"ring width and radius", 1000, 200, {1200, 1000}},
      {"ring width too small", 1000, 0.5, {1000}},
      {"radius too small", 0.5, 200, {200.5}},
      {"both at 1 draw nothing", 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKwDbAreaComPreview preview(AcGePoint3d(10, 20, 0), c.width, CKwDbAreaComPreview::kRing);
    preview.SetFirstAxis(c.radius);
    AcGiRecordingWorldDraw rec;
    rec.run(&preview);
    EXPECT_EQ(circleRadii(rec), c.radii);
    for (const AcGiPrimitive& p : rec.primitives()) {
      EXPECT_TRUE(p.points.at(0).isEqualTo(AcGePoint3d(10, 20, 0)));
      EXPECT_TRUE(p.normal.isEqualTo(AcGeVector3d::kZAxis));
    }
  }
}

TEST_F(JigTest, EllipticPreviewLaysTheLargerAxisAlongTheMajorDirection) {
  struct Case {
    const char* name;
    double first, second, width;
    std::vector<double> majors, minors;
    double dirX, dirY;
  };
  const Case cases[] = {
      {"first axis larger", 2000, 1000, 100, {2000, 2100}, {1000, 1100}, 1, 0},
      {"second axis larger", 2000, 3000, 0, {3000}, {2000}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKwDbAreaComPreview preview(AcGePoint3d(5, 5, 0), c.width, CKwDbAreaComPreview::kEllipticRing);
    preview.SetFirstAxis(c.first);
    preview.SetSecondAxis(c.second);
    AcGiRecordingWorldDraw rec;
    rec.run(&preview);
    auto drawn = ellipses(rec);
    ASSERT_EQ(drawn.size(), c.majors.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_NEAR(drawn[i].major, c.majors[i], 1e-9);
      EXPECT_NEAR(drawn[i].minor, c.minors[i], 1e-9);
      expectDirection(drawn[i].direction, c.dirX, c.dirY);
      EXPECT_TRUE(drawn[i].centre.isEqualTo(AcGePoint3d(5, 5, 0)));
    }
    EXPECT_TRUE(rec.primitivesOfKind(AcGiPrimitive::kCircle).empty());
  }
}

TEST_F(JigTest, AreaPreviewDirectionAndUnknownModes) {
  CKwDbAreaComPreview zero(AcGePoint3d::kOrigin, 0.0, CKwDbAreaComPreview::kEllipticRing, 100.0,
                           AcGeVector3d(0, 0, 0));
  expectDirection(zero.GetDirection(), 1, 0);
  CKwDbAreaComPreview turned(AcGePoint3d::kOrigin, 0.0, CKwDbAreaComPreview::kEllipticRing, 100.0,
                             AcGeVector3d(0, 5, 0));
  expectDirection(turned.GetDirection(), 0, 1);
  EXPECT_DOUBLE_EQ(turned.GetFirstAxis(), 100.0);

  // An ellipse turned by its major direction.
  turned.SetSecondAxis(50.0);
  AcGiRecordingWorldDraw rec;
  rec.run(&turned);
  auto drawn = ellipses(rec);
  ASSERT_EQ(drawn.size(), 1u);
  expectDirection(drawn[0].direction, 0, 1);

  CKwDbAreaComPreview unknown(AcGePoint3d::kOrigin, 200.0, 2);
  unknown.SetFirstAxis(1000.0);
  AcGiRecordingWorldDraw none;
  EXPECT_FALSE(none.run(&unknown));
  EXPECT_TRUE(none.primitives().empty());
}

TEST_F(JigTest, DragCircleTakesTheCursorDistanceFromTheCentre) {
  struct Case {
    const char* name;
    const wchar_t* script;
    int result;
    double radius;
    int draws;
  };
  const Case cases[] = {
      {"samples then a pick", L"@sample 600,500\n@sample 900,500\n1100,500\n", 1, 1000, 3},
      {"a move below 1 is not redrawn", L"@sample 1100,500\n@sample 1100.6,500\n@sample 1100,500.9\n1600,500\n", 1,
       1500, 2},
      {"a typed distance", L"@sample 600,500\n750\n", 1, 750, 2},
      {"a pick within 1 of the last distance keeps it", L"@sample 1100,500\n1100.5,500\n", 1, 1000, 2},
      {"cancel", L"@sample 600,500\n*Cancel*\n", 0, 500, 1},
      {"enter", L"@sample 600,500\n\n", 0, 500, 1},
      {"other text", L"@sample 600,500\nabc\n", 0, 500, 1},
      {"the queue runs out", L"@sample 600,500\n", 0, 500, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    queue(c.script);
    CKwDbAreaComPreview preview(AcGePoint3d(100, 500, 0), 200.0, CKwDbAreaComPreview::kRing);
    CKwDbAreaComJig jig(&preview);
    EXPECT_EQ(jig.DragCircle(), c.result);
    EXPECT_NEAR(preview.GetFirstAxis(), c.radius, 1e-9);
    EXPECT_DOUBLE_EQ(preview.GetRingWidth(), 200.0);
    EXPECT_EQ(jig.drawCount(), c.draws);
    EXPECT_EQ(jig.entity(), &preview);
    EXPECT_TRUE(said(L"请指定半径长度: "));
    ASSERT_NE(jig.lastDrawing(), nullptr);
    std::vector<double> radii = {c.radius + 200.0, c.radius};
    EXPECT_EQ(circleRadii(*jig.lastDrawing()), radii);
  }
}

TEST_F(JigTest, DragEllipseSizesBothAxesInTurn) {
  queue(L"@sample 1100,0\n2100,0\n@sample 100,500\n100,1100\n");
  CKwDbAreaComPreview preview(AcGePoint3d(100, 100, 0), 100.0, CKwDbAreaComPreview::kEllipticRing);
  std::vector<std::vector<AcGiPrimitive::Kind>> drawnKinds;
  AcEdJig::setDrawObserver([&](const AcEdJig&, const AcGiRecordingWorldDraw& rec) {
    std::vector<AcGiPrimitive::Kind> kinds;
    for (const AcGiPrimitive& p : rec.primitives()) kinds.push_back(p.kind);
    drawnKinds.push_back(kinds);
  });
  CKwDbAreaComJig jig(&preview);
  int result = jig.DragEllipse();
  AcEdJig::setDrawObserver(nullptr);
  EXPECT_EQ(result, 1);
  // Distances from the centre (100, 100).
  EXPECT_NEAR(preview.GetFirstAxis(), std::hypot(2000.0, 100.0), 1e-9);
  EXPECT_NEAR(preview.GetSecondAxis(), 1000.0, 1e-9);
  EXPECT_DOUBLE_EQ(preview.GetRingWidth(), 100.0);
  expectDirection(preview.GetDirection(), 1, 0);
  EXPECT_EQ(count(L"请指定椭圆一轴半径长度: "), 1u);
  EXPECT_EQ(count(L"请指定椭圆另一轴半径长度: "), 1u);
  // While the second axis is unset the first drag shows circles; then ellipses.
  using K = AcGiPrimitive::Kind;
  const std::vector<std::vector<K>> expected = {{K::kCircle, K::kCircle},
                                                {K::kCircle, K::kCircle},
                                                {K::kEllipticalArc, K::kEllipticalArc},
                                                {K::kEllipticalArc, K::kEllipticalArc}};
  EXPECT_EQ(drawnKinds, expected);
  auto drawn = ellipses(*jig.lastDrawing());
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn[0].major, preview.GetFirstAxis(), 1e-9);
  EXPECT_NEAR(drawn[0].minor, 1000.0, 1e-9);
  EXPECT_NEAR(drawn[1].major, preview.GetFirstAxis() + 100.0, 1e-9);
  EXPECT_NEAR(drawn[1].minor, 1100.0, 1e-9);
  EXPECT_EQ(leftInQueue(), 0u);
}

TEST_F(JigTest, SecondDragStartsFromTheFirstAxisAndShowsCirclesBelowOne) {
  // A second-drag sample within 1 of the first axis is no change: the last
  // distance is carried over. A second axis of 0.5 shows the rings' circles.
  queue(L"2000,0\n@sample 2000.5,0\n@sample 0.5,0\n*Cancel*\n");
  CKwDbAreaComPreview preview(AcGePoint3d::kOrigin, 100.0, CKwDbAreaComPreview::kEllipticRing);
  CKwDbAreaComJig jig(&preview);
  EXPECT_EQ(jig.DragEllipse(), 0);
  EXPECT_DOUBLE_EQ(preview.GetFirstAxis(), 2000.0);
  EXPECT_DOUBLE_EQ(preview.GetSecondAxis(), 0.5);
  EXPECT_EQ(jig.drawCount(), 1);
  std::vector<double> radii = {2100.0, 2000.0};
  EXPECT_EQ(circleRadii(*jig.lastDrawing()), radii);
}

TEST_F(JigTest, DragEllipseTakesTheRingWidthForATinyFirstAxis) {
  struct Case {
    const char* name;
    double width;
    const wchar_t* script;
    int result;
    double first, second, widthAfter;
    bool secondAsked;
  };
  const Case cases[] = {
      // 0.4 from the centre is within 1 of the start: the first axis stays 0.
      {"first axis 0.4, ring width 150", 150.0, L"0.4,0\n800,0\n", 1, 150.0, 800.0, 0.0, true},
      {"first axis 0.4, ring width 0.6", 0.6, L"0.4,0\n800,0\n", 0, 0.0, 0.0, 0.6, false},
      {"first drag cancelled", 150.0, L"@sample 900,0\n*Cancel*\n800,0\n", 0, 900.0, 0.0, 150.0, false},
      {"second drag ended by enter", 150.0, L"900,0\n@sample 0,300\n\n", 0, 900.0, 300.0, 150.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    queue(c.script);
    CKwDbAreaComPreview preview(AcGePoint3d::kOrigin, c.width, CKwDbAreaComPreview::kEllipticRing);
    CKwDbAreaComJig jig(&preview);
    EXPECT_EQ(jig.DragEllipse(), c.result);
    EXPECT_NEAR(preview.GetFirstAxis(), c.first, 1e-9);
    EXPECT_NEAR(preview.GetSecondAxis(), c.second, 1e-9);
    EXPECT_DOUBLE_EQ(preview.GetRingWidth(), c.widthAfter);
    EXPECT_EQ(said(L"请指定椭圆另一轴半径长度: "), c.secondAsked);
  }
}

TEST_F(JigTest, AreaPreviewClassRegistration) {
  CKwDbAreaComPreview::rxInit();
  AcRxClass* cls = AcRxClass::cast(acrxClassDictionary->at(L"CKwDbAreaComPreview"));
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(CKwDbAreaComPreview::desc(), cls);
  EXPECT_EQ(cls->myParent(), AcDbEntity::desc());
  EXPECT_STREQ(cls->dxfName(), L"KWDBAREACOMPREVIEW");
  EXPECT_STREQ(cls->appName(), L"ModelTarvel");
  EXPECT_EQ(cls->proxyFlags(), 1);
  AcRxObject* made = cls->create();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->isA(), cls);
  auto* preview = CKwDbAreaComPreview::cast(made);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->GetMode(), CKwDbAreaComPreview::kRing);
  EXPECT_DOUBLE_EQ(preview->GetFirstAxis(), 0.0);
  delete made;

  acrxResetAbort();
  CKwDbAreaComPreview::rxInit();  // already ours: nothing happens
  EXPECT_EQ(acrxAbortCount(), 0);
  EXPECT_EQ(acrxClassDictionary->at(L"CKwDbAreaComPreview"), cls);

  // Another class under the name stops the registration.
  AcRxClass other(L"CKwDbAreaComPreview", AcDbEntity::desc(), nullptr, L"OTHER", L"Other", 0);
  acrxClassDictionary->atPut(L"CKwDbAreaComPreview", &other);
  CKwDbAreaComPreview::rxInit();
  acrxClassDictionary->atPut(L"CKwDbAreaComPreview", cls);
  EXPECT_EQ(acrxAbortCount(), 1);
  EXPECT_EQ(acrxLastAbortMessage(), L"Class mismatch");
  EXPECT_EQ(CKwDbAreaComPreview::desc(), cls);
  acrxResetAbort();
}
