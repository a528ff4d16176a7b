/*
 * Checks a recorder that takes draw calls and stores them as primitives, stamped with the
 * drawable, nesting depth and traits in force at that moment. A test hands a Scripted drawable to
 * run, or calls the recorder's geometry directly, and then reads primitives and refusedCount. Two
 * opposite return conventions meet here: a geometry call returns false when it was accepted and
 * true when refused, whereas a drawable's world draw returns true when it is finished. Scripts
 * that end with a comparison to kFalse convert one into the other.
 */
#include <functional>
#include <stdexcept>

#include "arx/db/AcDbPolyline.h"
#include "arx/gi/AcGiRecordingWorldDraw.h"
#include "ge/ge_test_util.h"

namespace {

// A drawable whose drawing is a function, so each test says what it draws.
class Scripted : public AcGiDrawable {
 public:
  explicit Scripted(std::function<Adesk::Boolean(AcGiWorldDraw*)> draw, Adesk::UInt16 color = 0)
      : draw_(std::move(draw)), color_(color) {}
  Adesk::UInt32 setAttributes(AcGiDrawableTraits* traits) override {
    // Colour 0 means that no colour is set, so a script that wants index 0 must set it inside its
    // draw function.
    if (color_ != 0) traits->setColor(color_);
    return 0;
  }
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override { return draw_(wd); }
  // Counts its calls and draws one line, so a test can see both that the viewport pass ran and
  // that its output was recorded.
  void subViewportDraw(AcGiViewportDraw* vd) override {
    ++viewportCalls;
    const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
    vd->geometry().polyline(2, pts);
  }
  int viewportCalls = 0;

 private:
  std::function<Adesk::Boolean(AcGiWorldDraw*)> draw_;
  Adesk::UInt16 color_;
};

TEST(AcGiRecordingWorldDraw, RecordsPrimitivesWithTheirGeometry) {
  AcGiRecordingWorldDraw rec;
  Scripted shape([](AcGiWorldDraw* wd) {
    AcGiWorldGeometry& g = wd->geometry();
    g.circle(AcGePoint3d(1, 2, 0), 1200.0, AcGeVector3d::kZAxis);
    // The arc starts along the given vector and sweeps a quarter turn, from (10, 0, 0) to (0, 10,
    // 0). The recorder keeps the centre, start and end as points 0, 1 and 2.
    g.circularArc(AcGePoint3d(0, 0, 0), 10.0, AcGeVector3d::kZAxis, AcGeVector3d(1, 0, 0), AcGe::kHalfPi);
    const AcGePoint3d pts[3] = {AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), AcGePoint3d(5, 5, 0)};
    g.polyline(3, pts);
    g.polygon(3, pts);
    g.ellipticalArc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2000.0, 1000.0, 0.0, AcGe::kTwoPi, AcGe::kHalfPi);
    // The direction has length 2 on purpose: it must be recorded as a unit vector, while the
    // height stays 250.
    g.text(AcGePoint3d(3, 4, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 250.0, 0.8, 0.0, L"坡道");
    return Adesk::kTrue;
  });
  EXPECT_TRUE(rec.run(&shape));
  const auto& prims = rec.primitives();
  ASSERT_EQ(prims.size(), 6u);
  EXPECT_EQ(prims[0].kind, AcGiPrimitive::kCircle);
  EXPECT_TRUE(Near(prims[0].points[0], AcGePoint3d(1, 2, 0)));
  EXPECT_DOUBLE_EQ(prims[0].radius, 1200.0);
  EXPECT_EQ(prims[1].kind, AcGiPrimitive::kCircularArc);
  EXPECT_TRUE(Near(prims[1].points[1], AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(Near(prims[1].points[2], AcGePoint3d(0, 10, 0)));
  EXPECT_NEAR(prims[1].endAngle, AcGe::kHalfPi, 1e-15);
  // The same three points went to polyline and polygon. Neither repeats the first point, so the
  // closed flag is what separates them.
  EXPECT_EQ(prims[2].points.size(), 3u);
  EXPECT_FALSE(prims[2].closed);
  EXPECT_TRUE(prims[3].closed);
  EXPECT_EQ(prims[4].kind, AcGiPrimitive::kEllipticalArc);
  // The direction is a unit vector along the major axis. The last argument turns that axis from x
  // to y, so direction times radius is (0, 2000, 0).
  EXPECT_TRUE(Near(prims[4].direction * prims[4].radius, AcGeVector3d(0, 2000, 0), 1e-9)) << "tilted by π/2";
  EXPECT_DOUBLE_EQ(prims[4].minorRadius, 1000.0);
  EXPECT_EQ(prims[5].text, L"坡道");
  EXPECT_TRUE(Near(prims[5].direction, AcGeVector3d::kXAxis));
  EXPECT_DOUBLE_EQ(prims[5].height, 250.0);
  for (const AcGiPrimitive& p : prims) {
    EXPECT_EQ(p.depth, 0);
    EXPECT_EQ(p.drawable, &shape);
  }
  EXPECT_EQ(rec.primitivesOfKind(AcGiPrimitive::kPolygon).size(), 1u);
  EXPECT_EQ(shape.viewportCalls, 0) << "a drawable that answers true is not asked for viewport geometry";
  rec.clear();
  EXPECT_TRUE(rec.primitives().empty());
}

TEST(AcGiRecordingWorldDraw, NegativeSweepAndThreePointForms) {
  AcGiRecordingWorldDraw rec;
  // Drawing straight into the geometry, without run and a drawable, is recorded as well.
  AcGiWorldGeometry& g = rec.geometry();
  EXPECT_FALSE(g.circularArc(AcGePoint3d(0, 0, 0), 10.0, AcGeVector3d::kZAxis, AcGeVector3d(1, 0, 0), -AcGe::kHalfPi));
  EXPECT_FALSE(g.circularArc(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), AcGePoint3d(-10, 0, 0)));
  EXPECT_FALSE(g.circle(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), AcGePoint3d(-10, 0, 0)));
  const auto& prims = rec.primitives();
  ASSERT_EQ(prims.size(), 3u);
  EXPECT_TRUE(Near(prims[0].points[2], AcGePoint3d(0, -10, 0))) << "a negative sweep turns clockwise";
  EXPECT_TRUE(Near(prims[1].points[0], AcGePoint3d(0, 0, 0)));
  // The arc passes through its second point, (0, 10, 0), on the way from (10, 0, 0) to (-10, 0,
  // 0), which makes half a turn about the origin.
  EXPECT_NEAR(prims[1].endAngle, AcGe::kPi, 1e-12);
  EXPECT_EQ(prims[2].kind, AcGiPrimitive::kCircle);
  EXPECT_NEAR(prims[2].radius, 10.0, 1e-12);
}

TEST(AcGiRecordingWorldDraw, RefusesBadInputAndSaysSo) {
  AcGiRecordingWorldDraw rec;
  AcGiWorldGeometry& g = rec.geometry();
  const double nan = std::nan("");
  const AcGePoint3d one[1] = {AcGePoint3d(0, 0, 0)};
  const AcGePoint3d two[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(nan, 0, 0)};
  struct Case {
    const char* name;
    std::function<Adesk::Boolean()> draw;
  };
  // The entries are lambdas, so nothing is drawn until the loop calls them, one at a time between
  // two readings of the refusal count. They capture by reference and must run while g and the
  // point arrays are alive.
  const Case cases[] = {
      {"negative radius", [&] { return g.circle(AcGePoint3d(0, 0, 0), -1.0, AcGeVector3d::kZAxis); }},
      {"zero normal", [&] { return g.circle(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d(0, 0, 0)); }},
      {"non-finite centre", [&] { return g.circle(AcGePoint3d(nan, 0, 0), 1.0, AcGeVector3d::kZAxis); }},
      {"collinear circle points", [&] { return g.circle(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0)); }},
      {"start vector along the normal",
       [&] { return g.circularArc(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kZAxis, 1.0); }},
      {"one-point polyline", [&] { return g.polyline(1, one); }},
      {"null points", [&] { return g.polyline(3, nullptr); }},
      {"non-finite vertex", [&] { return g.polyline(2, two); }},
      {"two-point polygon", [&] { return g.polygon(2, two); }},
      {"null text", [&] { return g.text(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1, 1, 0, nullptr); }},
      {"negative minor axis",
       [&] { return g.ellipticalArc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2, -1, 0, 1, 0); }},
      {"xline through one point", [&] { return g.xline(AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1)); }},
      {"null drawable", [&] { return g.draw(nullptr); }},
  };
  int expectedRefusals = 0;
  for (const Case& c : cases) {
    // True means refused; the count must rise by exactly one per call.
    EXPECT_TRUE(c.draw()) << c.name;
    EXPECT_EQ(rec.refusedCount(), ++expectedRefusals) << c.name;
  }
  EXPECT_TRUE(rec.primitives().empty());
}

TEST(AcGiRecordingWorldDraw, NestedDrawsGoDeeperAndRestoreTraits) {
  AcGiRecordingWorldDraw rec;
  Scripted inner(
      [](AcGiWorldDraw* wd) {
        // This fill type must end with the inner drawable: the circle that middle draws afterwards
        // expects kAcGiFillNever again.
        wd->subEntityTraits().setFillType(kAcGiFillAlways);
        return wd->geometry().circle(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis) == Adesk::kFalse;
      },
      3);
  Scripted middle(
      [&](AcGiWorldDraw* wd) {
        wd->geometry().circle(AcGePoint3d(0, 0, 0), 2.0, AcGeVector3d::kZAxis);
        // False tells middle that the nested draw went through and that it may carry on.
        EXPECT_FALSE(wd->geometry().draw(&inner));
        wd->geometry().circle(AcGePoint3d(0, 0, 0), 3.0, AcGeVector3d::kZAxis);
        return Adesk::kTrue;
      },
      2);
  Scripted outer([&](AcGiWorldDraw* wd) {
    // The colour is set before the nested draw, so the circle of radius 4 proves that it comes
    // back after middle and inner have used 2 and 3.
    wd->subEntityTraits().setColor(1);
    wd->geometry().draw(&middle);
    return wd->geometry().circle(AcGePoint3d(0, 0, 0), 4.0, AcGeVector3d::kZAxis) == Adesk::kFalse;
  });
  EXPECT_TRUE(rec.run(&outer));
  const auto& prims = rec.primitives();
  ASSERT_EQ(prims.size(), 4u);
  struct Expect {
    double radius;
    int depth;
    const AcGiDrawable* drawable;
    Adesk::UInt16 color;
    AcGiFillType fill;
  };
  // The rows follow the order of the draw calls, not the depth: middle draws 2.0, inner draws 1.0,
  // middle resumes with 3.0 and outer ends with 4.0. The 3.0 and 4.0 rows show that depth,
  // drawable, colour and fill are restored on the way back.
  const Expect expected[] = {
      {2.0, 1, &middle, 2, kAcGiFillNever},
      {1.0, 2, &inner, 3, kAcGiFillAlways},
      {3.0, 1, &middle, 2, kAcGiFillNever},
      {4.0, 0, &outer, 1, kAcGiFillNever},
  };
  for (size_t i = 0; i < prims.size(); ++i) {
    EXPECT_DOUBLE_EQ(prims[i].radius, expected[i].radius) << i;
    EXPECT_EQ(prims[i].depth, expected[i].depth) << i;
    EXPECT_EQ(prims[i].drawable, expected[i].drawable) << i;
    EXPECT_EQ(prims[i].traits.color, expected[i].color) << i;
    EXPECT_EQ(prims[i].traits.fillType, expected[i].fill) << i;
  }
  EXPECT_EQ(rec.maxDepth(), 2);
}

TEST(AcGiRecordingWorldDraw, ViewportDrawFollowsAFalseWorldDraw) {
  AcGiRecordingWorldDraw rec;
  Scripted lazy([](AcGiWorldDraw*) { return Adesk::kFalse; });
  // False from the world draw reaches the caller of run and also triggers one viewport draw, whose
  // line is credited to the same drawable.
  EXPECT_FALSE(rec.run(&lazy));
  EXPECT_EQ(lazy.viewportCalls, 1);
  ASSERT_EQ(rec.primitives().size(), 1u);
  EXPECT_EQ(rec.primitives()[0].kind, AcGiPrimitive::kPolyline);
  EXPECT_EQ(rec.primitives()[0].drawable, &lazy);
}

TEST(AcGiRecordingWorldDraw, RunawayNestingAndThrowsLeaveTheContextSound) {
  AcGiRecordingWorldDraw rec;
  Scripted* self = nullptr;
  int calls = 0;
  Scripted recursive([&](AcGiWorldDraw* wd) {
    ++calls;
    // The lambda captures self by reference, so it sees the pointer that is assigned after the
    // drawable has been built.
    wd->geometry().draw(self);
    return Adesk::kTrue;
  });
  self = &recursive;
  EXPECT_TRUE(rec.run(&recursive));
  // Depths 0 to kMaxDepth run once each. The next draw is refused and counted, which ends the
  // recursion, and run still returns true.
  EXPECT_EQ(calls, AcGiRecordingWorldDraw::kMaxDepth + 1);
  EXPECT_EQ(rec.refusedCount(), 1);

  rec.clear();
  // The return type must be written out: a body that just throws would deduce void, which does not
  // fit the function type that Scripted takes.
  Scripted thrower([](AcGiWorldDraw* wd) -> Adesk::Boolean {
    wd->subEntityTraits().setColor(5);
    throw std::runtime_error("broken entity");
  });
  Scripted host([&](AcGiWorldDraw* wd) {
    try {
      // The exception passes through the recorder's nested draw before host catches it. Depth,
      // current drawable and traits must be restored on that path too, or the circle below would
      // be stamped with the thrower's state.
      wd->geometry().draw(&thrower);
    } catch (const std::exception&) {
    }
    return wd->geometry().circle(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis) == Adesk::kFalse;
  });
  EXPECT_TRUE(rec.run(&host));
  ASSERT_EQ(rec.primitives().size(), 1u);
  EXPECT_EQ(rec.primitives()[0].depth, 0);
  EXPECT_EQ(rec.primitives()[0].drawable, &host);
  // Index 256 means by layer, the state before the thrower set 5.
  EXPECT_EQ(rec.primitives()[0].traits.color, 256) << "the thrower's colour does not leak";
}

TEST(AcGiRecordingWorldDraw, ColourLayerAndLineTypeTraits) {
  AcGiRecordingWorldDraw rec;
  AcGiSubEntityTraits& traits = rec.subEntityTraits();
  const AcDbObjectId layer = AcDbObjectId().setFromOldId(0x1000);
  const AcDbObjectId lineType = AcDbObjectId().setFromOldId(0x2000);
  EXPECT_TRUE(traits.trueColor().isByLayer());
  EXPECT_TRUE(traits.layerId().isNull());

  struct Case {
    const char* name;
    std::function<void()> set;
    Adesk::UInt16 index;
    AcCm::ColorMethod method;
  };
  // The setters share one colour, so a later call replaces an earlier one whichever form it uses.
  // An RGB colour has no index of its own and reads back as 7; index 0 means by block and 256 by
  // layer.
  const Case cases[] = {
      {"index colour", [&] { traits.setColor(3); }, 3, AcCm::kByACI},
      {"by block", [&] { traits.setColor(0); }, 0, AcCm::kByBlock},
      {"RGB", [&] { traits.setTrueColor(AcCmEntityColor(10, 20, 30)); }, 7, AcCm::kByColor},
      {"true colour by layer", [&] { traits.setTrueColor(AcCmEntityColor(AcCm::kByLayer)); }, 256, AcCm::kByLayer},
  };
  for (const Case& c : cases) {
    c.set();
    EXPECT_EQ(traits.color(), c.index) << c.name;
    EXPECT_EQ(traits.trueColor().colorMethod(), c.method) << c.name;
  }
  // The loop left the colour by layer, so it is set again before the circle takes its stamp.
  traits.setTrueColor(AcCmEntityColor(10, 20, 30));
  traits.setLayer(layer);
  traits.setLineType(lineType);
  rec.geometry().circle(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis);
  ASSERT_EQ(rec.primitives().size(), 1u);
  const AcGiRecordedTraits& stamped = rec.primitives()[0].traits;
  EXPECT_EQ(stamped.trueColor.rgb(), AcCmEntityColor(10, 20, 30).rgb());
  EXPECT_EQ(stamped.layerId, layer);
  EXPECT_EQ(stamped.lineTypeId, lineType);
}

TEST(AcGiRecordingWorldDraw, PolylineEntitiesDrawTheirVerticesNested) {
  AcDbPolyline outline;
  outline.addVertexAt(0, AcGePoint2d(0, 0), 0.0, 50.0, 50.0);
  // The arguments after the point are the bulge and the start and end widths. A bulge is the
  // tangent of a quarter of the arc's angle, so 1.0 makes the segment from vertex 1 a half circle.
  // Vertex 2 leaves them out and records zeros.
  outline.addVertexAt(1, AcGePoint2d(1000, 0), 1.0, 0.0, 0.0);
  outline.addVertexAt(2, AcGePoint2d(1000, 500));
  outline.setClosed(true);
  ASSERT_EQ(outline.setColorIndex(4), Acad::eOk);
  AcGiRecordingWorldDraw rec;
  Scripted preview([&](AcGiWorldDraw* wd) {
    wd->geometry().draw(&outline);
    return Adesk::kTrue;
  });
  EXPECT_TRUE(rec.run(&preview));
  // This is a copy, so p stays valid whatever the recorder does next.
  const auto plines = rec.primitivesOfKind(AcGiPrimitive::kPline);
  ASSERT_EQ(plines.size(), 1u);
  const AcGiPrimitive& p = plines[0];
  ASSERT_EQ(p.points.size(), 3u);
  EXPECT_TRUE(Near(p.points[1], AcGePoint3d(1000, 0, 0)));
  EXPECT_EQ(p.bulges, (std::vector<double>{0.0, 1.0, 0.0}));
  EXPECT_EQ(p.startWidths, (std::vector<double>{50.0, 0.0, 0.0}));
  EXPECT_TRUE(p.closed);
  // The preview drawable is at depth 0, so the polyline it draws is at depth 1.
  EXPECT_EQ(p.depth, 1);
  // The cast gives both sides the same pointer type, so the comparison is between base addresses.
  EXPECT_EQ(p.drawable, static_cast<const AcGiDrawable*>(&outline));
  EXPECT_EQ(p.traits.color, 4) << "the entity sets its colour before drawing";

  AcDbPolyline empty;
  rec.clear();
  rec.run(&empty);
  EXPECT_TRUE(rec.primitives().empty());
  EXPECT_EQ(rec.refusedCount(), 1) << "an empty polyline has nothing to draw";
  EXPECT_TRUE(rec.geometry().pline(outline, 3)) << "no segment starts at vertex 3";
  // The vertices are numbered 0 to 2. Because the outline is closed, one segment does start at
  // vertex 2, the one back to vertex 0, so this call is accepted.
  EXPECT_FALSE(rec.geometry().pline(outline, 2, 1));
  EXPECT_EQ(rec.primitives().back().fromIndex, 2u);
}

TEST(AcGiRecordingWorldDraw, ContextSettings) {
  AcGiRecordingWorldDraw rec;
  EXPECT_EQ(rec.regenType(), kAcGiStandardDisplay);
  EXPECT_FALSE(rec.isDragging());
  EXPECT_FALSE(rec.regenAbort());
  rec.setRegenType(kAcGiForExplode);
  rec.setDragging(true);
  rec.setAbort(true);
  EXPECT_EQ(rec.regenType(), kAcGiForExplode);
  EXPECT_TRUE(rec.isDragging());
  EXPECT_TRUE(rec.regenAbort());
  // Both calls must lead to one object, so that drawing through either lands in the same record.
  EXPECT_EQ(rec.rawGeometry(), static_cast<AcGiGeometry*>(&rec.geometry()));
  EXPECT_TRUE(rec.run(nullptr));
}

}  // namespace
