// Lines, arcs, circles and ellipses: parameters, lengths, offsets,
// transforms, copies through the filers and drawing.
#include <array>
#include <memory>

#include "arx/gi/AcGiRecordingWorldDraw.h"
#include "db/DbTestUtil.h"

namespace {

void expectPoint(const AcGePoint3d& p, double x, double y, double z = 0, double tol = 1e-9) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
  EXPECT_NEAR(p.z, z, tol);
}

template <class T>
std::vector<std::unique_ptr<T>> take(AcDbVoidPtrArray& arr) {
  std::vector<std::unique_ptr<T>> out;
  for (void* p : arr) out.emplace_back(static_cast<T*>(p));
  return out;
}

struct CurveCase {
  const char* name;
  std::function<AcDbCurve*()> make;
  double startParam, endParam, length;
  std::array<double, 3> start, end;
  bool closed;
  double area;
};

TEST(Curves, ParametersLengthsAndEnds) {
  const double d2r = kPi / 180;
  // Perimeter of the ellipse with semi-axes 2 and 1.
  const double ellipse21 = 9.688448220547675;
  const CurveCase cases[] = {
      {"line", [] { return new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 5, 0)); }, 0, 5, 5, {1, 1, 0}, {4, 5, 0},
       false, 0},
      {"arc across angle 0",
       [&] { return new AcDbArc(AcGePoint3d(0, 0, 0), 2, 350 * d2r, 10 * d2r); }, 350 * d2r, 370 * d2r,
       2 * 20 * d2r, {2 * std::cos(-10 * d2r), 2 * std::sin(-10 * d2r), 0},
       {2 * std::cos(10 * d2r), 2 * std::sin(10 * d2r), 0}, false,
       0.5 * 4 * (20 * d2r - std::sin(20 * d2r))},
      {"circle", [] { return new AcDbCircle(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, 3); }, 0, 2 * kPi,
       6 * kPi, {4, 0, 0}, {4, 0, 0}, true, 9 * kPi},
      {"full ellipse",
       [] { return new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5); }, 0,
       2 * kPi, ellipse21, {2, 0, 0}, {2, 0, 0}, true, 2 * kPi},
      {"half ellipse",
       [] {
         return new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 2, 0), 0.5, 0, kPi);
       },
       0, kPi, ellipse21 / 2, {0, 2, 0}, {0, -2, 0}, false, kPi},
  };
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbCurve> curve(c.make());
    double sp = -1, ep = -1, len = -1, area = -1;
    ASSERT_EQ(curve->getStartParam(sp), Acad::eOk);
    ASSERT_EQ(curve->getEndParam(ep), Acad::eOk);
    ASSERT_EQ(curve->getLength(len), Acad::eOk);
    EXPECT_NEAR(sp, c.startParam, 1e-12);
    EXPECT_NEAR(ep, c.endParam, 1e-12);
    EXPECT_NEAR(len, c.length, 1e-9);
    AcGePoint3d s, e;
    curve->getStartPoint(s);
    curve->getEndPoint(e);
    expectPoint(s, c.start[0], c.start[1], c.start[2]);
    expectPoint(e, c.end[0], c.end[1], c.end[2]);
    EXPECT_EQ(curve->isClosed(), c.closed);
    ASSERT_EQ(curve->getArea(area), Acad::eOk);
    EXPECT_NEAR(area, c.area, 1e-9);
    // Distance and parameter agree both ways at a few places.
    for (double f : {0.0, 0.3, 0.5, 0.9, 1.0}) {
      double param = 0, dist = 0;
      ASSERT_EQ(curve->getParamAtDist(f * len, param), Acad::eOk);
      ASSERT_EQ(curve->getDistAtParam(param, dist), Acad::eOk);
      EXPECT_NEAR(dist, f * len, 1e-9);
      AcGePoint3d p;
      ASSERT_EQ(curve->getPointAtParam(param, p), Acad::eOk);
      double back = 0;
      ASSERT_EQ(curve->getParamAtPoint(p, back), Acad::eOk);
      if (!(c.closed && (f == 0.0 || f == 1.0))) {
        EXPECT_NEAR(back, param, 1e-9);
      }
    }
    AcGePoint3d untouched(9, 9, 9);
    EXPECT_EQ(curve->getPointAtDist(len * 1.01 + 1e-6, untouched), Acad::eInvalidInput);
    EXPECT_EQ(untouched, AcGePoint3d(9, 9, 9));
  }
}

TEST(Curves, PeriodicCurvesWrapTheirParameter) {
  AcDbCircle c(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1);
  EXPECT_TRUE(c.isPeriodic());
  AcGePoint3d p;
  ASSERT_EQ(c.getPointAtParam(2 * kPi + kPi / 2, p), Acad::eOk);
  expectPoint(p, 0, 1);
  AcDbArc a(AcGePoint3d(0, 0, 0), 1, 0, kPi / 2);
  EXPECT_FALSE(a.isPeriodic());
  EXPECT_EQ(a.getPointAtParam(kPi, p), Acad::eInvalidInput);
}

TEST(Curves, ClosestPointsAndExtension) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcGePoint3d p;
  line.getClosestPointTo(AcGePoint3d(15, 3, 0), p);
  expectPoint(p, 10, 0);
  line.getClosestPointTo(AcGePoint3d(15, 3, 0), p, true);
  expectPoint(p, 15, 0);
  AcDbArc arc(AcGePoint3d(0, 0, 0), 2, 0, kPi / 2);
  arc.getClosestPointTo(AcGePoint3d(-3, 0.1, 0), p);
  expectPoint(p, 0, 2);  // the nearer end
  arc.getClosestPointTo(AcGePoint3d(-3, 0, 0), p, true);
  expectPoint(p, -2, 0);  // on the full circle
  AcDbEllipse e(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5);
  e.getClosestPointTo(AcGePoint3d(0, 5, 0), p);
  expectPoint(p, 0, 2);
  e.getClosestPointTo(AcGePoint3d(7, 0, 0), p);
  expectPoint(p, 4, 0);
  // An oblique direction onto a line: nearest in the projection.
  AcDbLine diag(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 10));
  ASSERT_EQ(diag.getClosestPointTo(AcGePoint3d(5, 3, 0), AcGeVector3d::kZAxis, p), Acad::eOk);
  expectPoint(p, 5, 0, 5);
}

TEST(Curves, OffsetsOfLinesArcsAndCircles) {
  AcDbVoidPtrArray out;
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  ASSERT_EQ(line.getOffsetCurves(2, out), Acad::eOk);
  {
    auto made = take<AcDbLine>(out);
    expectPoint(made[0]->startPoint(), 0, -2);  // positive is to the right
    expectPoint(made[0]->endPoint(), 10, -2);
  }
  out.removeAll();
  AcDbArc arc(AcGePoint3d(0, 0, 0), 5, 0, kPi);
  ASSERT_EQ(arc.getOffsetCurves(1, out), Acad::eOk);
  {
    auto made = take<AcDbArc>(out);
    EXPECT_EQ(made[0]->radius(), 6) << "counter-clockwise: right is outward";
    EXPECT_EQ(made[0]->startAngle(), 0);
  }
  out.removeAll();
  EXPECT_EQ(arc.getOffsetCurves(-5, out), Acad::eDegenerateGeometry);
  EXPECT_EQ(out.length(), 0);
  AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 3);
  ASSERT_EQ(circle.getOffsetCurves(-1, out), Acad::eOk);
  {
    auto made = take<AcDbCircle>(out);
    EXPECT_EQ(made[0]->radius(), 2);
  }
  out.removeAll();
  EXPECT_EQ(circle.getOffsetCurves(-3.5, out), Acad::eDegenerateGeometry);
  AcDbEllipse e(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5);
  EXPECT_EQ(e.getOffsetCurves(1, out), Acad::eNotApplicable);
}

TEST(Curves, ArcTransformsAndReversal) {
  AcDbArc arc(AcGePoint3d(0, 0, 0), 2, 0, kPi / 2);
  AcDbArc mirrored = arc;
  AcGeMatrix3d m;
  m.entry[0][0] = -1;
  ASSERT_EQ(mirrored.transformBy(m), Acad::eOk);
  EXPECT_NEAR(mirrored.normal().z, 1, 1e-12);
  EXPECT_NEAR(mirrored.startAngle(), kPi / 2, 1e-12);
  EXPECT_NEAR(mirrored.endAngle(), kPi, 1e-12);
  AcDbArc moved = arc;
  ASSERT_EQ(moved.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(1, 0, 0))),
            Acad::eOk);
  expectPoint(moved.center(), 1, -1);
  EXPECT_NEAR(moved.startAngle(), kPi / 2, 1e-12);
  AcGeMatrix3d squash;
  squash.entry[1][1] = 0.5;
  EXPECT_EQ(moved.transformBy(squash), Acad::eNotApplicable);
  AcDbArc reversed = arc;
  ASSERT_EQ(reversed.reverseCurve(), Acad::eOk);
  AcGePoint3d s, e;
  reversed.getStartPoint(s);
  reversed.getEndPoint(e);
  expectPoint(s, 0, 2);
  expectPoint(e, 2, 0);
  double len = 0;
  reversed.getLength(len);
  EXPECT_NEAR(len, kPi, 1e-12);
  AcDbArc extended = arc;
  ASSERT_EQ(extended.extend(false, AcGePoint3d(-2, 0, 0)), Acad::eOk);
  EXPECT_NEAR(extended.endAngle(), kPi, 1e-12);
  EXPECT_EQ(extended.extend(false, AcGePoint3d(-3, 0, 0)), Acad::eInvalidInput);
  AcDbEllipse el(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5, 0, kPi / 2);
  ASSERT_EQ(el.transformBy(m), Acad::eOk);
  el.getStartPoint(s);
  el.getEndPoint(e);
  expectPoint(s, 0, 1);
  expectPoint(e, -2, 0);
}

TEST(Curves, SplitsAndLineExtension) {
  AcDbCircle c(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1);
  AcGeDoubleArray params;
  params.append(0);
  params.append(kPi);
  AcDbVoidPtrArray out;
  ASSERT_EQ(c.getSplitCurves(params, out), Acad::eOk);
  auto halves = take<AcDbArc>(out);
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_NEAR(halves[0]->totalAngle(), kPi, 1e-12);
  EXPECT_NEAR(halves[1]->startAngle(), kPi, 1e-12);
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(4, 0, 0));
  pts.append(AcGePoint3d(4, 1, 0));  // off the line: ignored
  out.removeAll();
  ASSERT_EQ(line.getSplitCurves(pts, out), Acad::eOk);
  auto parts = take<AcDbLine>(out);
  ASSERT_EQ(parts.size(), 2u);
  expectPoint(parts[0]->endPoint(), 4, 0);
  ASSERT_EQ(line.extend(true, AcGePoint3d(-3, 0, 0)), Acad::eOk);
  expectPoint(line.startPoint(), -3, 0);
  EXPECT_EQ(line.extend(true, AcGePoint3d(-3, 1, 0)), Acad::eInvalidInput);
  ASSERT_EQ(line.extend(15.0), Acad::eOk) << "by a parameter past the end";
  expectPoint(line.endPoint(), 12, 0);
}

TEST(Curves, ExtentsOfArcsIncludeTheirBulge) {
  AcDbArc arc(AcGePoint3d(0, 0, 0), 2, kPi / 4, 3 * kPi / 4);
  AcDbExtents e;
  ASSERT_EQ(arc.getGeomExtents(e), Acad::eOk);
  expectPoint(e.minPoint(), -std::sqrt(2.0), std::sqrt(2.0));
  expectPoint(e.maxPoint(), std::sqrt(2.0), 2);
  AcDbEllipse el(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(3, 4, 0), 0.2);
  ASSERT_EQ(el.getGeomExtents(e), Acad::eOk);
  // Half-widths of a rotated ellipse: sqrt(a^2 cos^2 + b^2 sin^2).
  double a = 5, b = 1, c = 0.6, s = 0.8;
  EXPECT_NEAR(e.maxPoint().x, std::sqrt(a * a * c * c + b * b * s * s), 1e-9);
  EXPECT_NEAR(e.maxPoint().y, std::sqrt(a * a * s * s + b * b * c * c), 1e-9);
}

TEST(Curves, InvalidSettingsAreRefused) {
  AcDbArc arc;
  EXPECT_EQ(arc.setRadius(0), Acad::eInvalidInput);
  EXPECT_EQ(arc.setRadius(-1), Acad::eInvalidInput);
  EXPECT_EQ(arc.radius(), 1);
  EXPECT_EQ(arc.setNormal(AcGeVector3d(0, 0, 0)), Acad::eInvalidInput);
  AcDbEllipse e;
  EXPECT_EQ(e.set(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 0, 1), 0.5), Acad::eInvalidInput)
      << "major axis along the normal";
  EXPECT_EQ(e.set(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(1, 0, 0), 1.5), Acad::eInvalidInput);
  EXPECT_EQ(e.radiusRatio(), 1);
  AcDbLine l;
  EXPECT_EQ(l.setStartPoint(AcGePoint3d(std::nan(""), 0, 0)), Acad::eInvalidInput);
}

// ---------------------------------------------------------------------------
// Copies through the filers.

AcDbPolyline richPolyline() {
  AcDbPolyline pl = makePolyline({{0, 0, 0.3}, {10, 0, -0.2}, {10, 10, 0}, {0, 10, 0}}, true);
  pl.setWidthsAt(1, 0.5, 1.5);
  pl.setElevation(4);
  pl.setColorIndex(5);
  return pl;
}

TEST_F(DbTest, CloneCopiesEveryFieldAndNoIdentity) {
  AcDbObjectId layer = addLayer(L"KW_天井");
  auto* pl = new AcDbPolyline(richPolyline());
  pl->setLayer(layer);
  AcDbObjectId id = append(pl);
  AcDbPolyline* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
  std::unique_ptr<AcDbPolyline> copy(AcDbPolyline::cast(open->clone()));
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->isDatabaseResident());
  EXPECT_EQ(copy->numVerts(), 4u);
  EXPECT_TRUE(copy->closed());
  EXPECT_EQ(copy->elevation(), 4);
  EXPECT_EQ(copy->colorIndex(), 5);
  EXPECT_EQ(copy->layerId(), layer);
  double b = 0, sw = 0, ew = 0, a1 = 0, a2 = 0;
  copy->getBulgeAt(1, b);
  copy->getWidthsAt(1, sw, ew);
  EXPECT_EQ(b, -0.2);
  EXPECT_EQ(sw, 0.5);
  EXPECT_EQ(ew, 1.5);
  open->getArea(a1);
  copy->getArea(a2);
  EXPECT_EQ(a1, a2);
  open->close();
  AcDbEntity* moved = nullptr;
  ASSERT_EQ(open->getTransformedCopy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0)), moved), Acad::eOk);
  std::unique_ptr<AcDbEntity> owned(moved);
  AcGePoint3d p;
  AcDbPolyline::cast(moved)->getStartPoint(p);
  expectPoint(p, 1, 0, 4);
}

TEST(Filers, ReadsOfAnotherTypeFailAndStickWithoutChangingTheTarget) {
  AcDbDwgMemoryFiler f;
  f.writeInt32(7);
  f.writeString(L"text");
  f.writeDouble(2.5);
  f.rewind();
  double d = -1;
  EXPECT_EQ(f.readDouble(&d), Acad::eFilerError);
  EXPECT_EQ(d, -1);
  Adesk::Int32 i = 0;
  EXPECT_EQ(f.readInt32(&i), Acad::eFilerError) << "the error sticks";
  f.rewind();
  ASSERT_EQ(f.readInt32(&i), Acad::eOk);
  EXPECT_EQ(i, 7);
  Adesk::Int16 narrow = 0;
  EXPECT_EQ(f.readInt16(&narrow), Acad::eFilerError) << "widths must match";
  f.rewind();
  f.readInt32(&i);
  std::wstring s;
  ASSERT_EQ(f.readString(s), Acad::eOk);
  EXPECT_EQ(s, L"text");
  ASSERT_EQ(f.readDouble(&d), Acad::eOk);
  EXPECT_EQ(f.readDouble(&d), Acad::eFilerError) << "past the end";
}

// A DXF round trip of each entity through the tagged memory filer.
struct DxfCase {
  const char* name;
  std::function<AcDbEntity*()> make;
};

TEST_F(DbTest, DxfFieldsRoundTrip) {
  addLayer(L"KW_建筑面积");
  const DxfCase cases[] = {
      {"line", [] { return new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)); }},
      {"arc", [] { return new AcDbArc(AcGePoint3d(1, 2, 0), 3, 0.5, 2.5); }},
      {"circle", [] { return new AcDbCircle(AcGePoint3d(1, 2, 0), AcGeVector3d(0, 1, 0), 3); }},
      {"ellipse",
       [] { return new AcDbEllipse(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 3, 0), 0.25, 1, 4); }},
      {"polyline", [] { return new AcDbPolyline(richPolyline()); }},
  };
  for (const DxfCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> src(c.make());
    ASSERT_EQ(src->setLayer(L"KW_建筑面积"), Acad::eOk);
    src->setColorIndex(2);
    AcDbDxfMemoryFiler filer;
    ASSERT_EQ(src->dxfOutFields(&filer), Acad::eOk);
    filer.rewind();
    std::unique_ptr<AcDbEntity> dst(AcDbEntity::cast(src->isA()->create()));
    ASSERT_EQ(dst->dxfInFields(&filer), Acad::eOk);
    EXPECT_TRUE(filer.atEOF()) << "every item was read";
    EXPECT_STREQ(dst->layer(), L"KW_建筑面积");
    EXPECT_EQ(dst->colorIndex(), 2);
    AcDbCurve* a = AcDbCurve::cast(src.get());
    AcDbCurve* b = AcDbCurve::cast(dst.get());
    double la = 0, lb = 0;
    a->getLength(la);
    b->getLength(lb);
    EXPECT_NEAR(la, lb, 1e-9);
    AcGePoint3d pa, pb;
    a->getPointAtDist(la * 0.37, pa);
    b->getPointAtDist(lb * 0.37, pb);
    expectPoint(pb, pa.x, pa.y, pa.z);
  }
}

TEST_F(DbTest, DxfInRefusesBadItemsAndMissingLayers) {
  AcDbDxfMemoryFiler filer;
  AcDbLine src(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  src.dxfOutFields(&filer);
  resbuf* items = filer.items();
  // Point the layer at a name the drawing does not have.
  for (resbuf* rb = items; rb; rb = rb->rbnext)
    if (rb->restype == 8) acutNewStringRb(rb, L"NoSuchLayer");
  AcDbDxfMemoryFiler bad;
  bad.setItems(items);
  acutRelRb(items);
  AcDbLine dst(AcGePoint3d(7, 7, 7), AcGePoint3d(8, 8, 8));
  EXPECT_EQ(dst.dxfInFields(&bad), Acad::eKeyNotFound);
  AcDbDxfMemoryFiler wrong;
  EXPECT_EQ(wrong.writeDouble(AcDb::kDxfLayerName, 1.0), Acad::eInvalidDxfCode) << "a layer name is no real";
}

// ---------------------------------------------------------------------------
// Drawing.

TEST(Curves, WorldDrawRecordsExactPrimitives) {
  AcGiRecordingWorldDraw rec;
  AcDbArc arc(AcGePoint3d(1, 1, 0), 2, 0, kPi / 2);
  rec.run(&arc);
  AcDbPolyline pl = makePolyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}}, false);
  pl.setColorIndex(3);
  rec.run(&pl);
  AcDbLine invisible(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  invisible.setVisibility(AcDb::kInvisible);
  rec.run(&invisible);
  const auto& prims = rec.primitives();
  ASSERT_EQ(prims.size(), 2u);
  EXPECT_EQ(prims[0].kind, AcGiPrimitive::kCircularArc);
  EXPECT_NEAR(prims[0].radius, 2, 1e-12);
  EXPECT_NEAR(prims[0].endAngle, kPi / 2, 1e-12);
  EXPECT_EQ(prims[1].kind, AcGiPrimitive::kPline);
  ASSERT_EQ(prims[1].bulges.size(), 3u);
  EXPECT_EQ(prims[1].bulges[1], 1);
  EXPECT_EQ(prims[1].traits.color, 3);
}

TEST(Entities, HighlightIsRecorded) {
  AcDbCircle c(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1);
  EXPECT_FALSE(c.isHighlighted());
  c.highlight();
  EXPECT_TRUE(c.isHighlighted());
  c.unhighlight();
  EXPECT_FALSE(c.isHighlighted());
}

}  // namespace

namespace {
// A drawable that draws a polyline through the pline primitive without
// the polyline drawing itself first.
struct PlineUser : AcGiDrawable {
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    AcDbPolyline pl = makePolyline({{0, 0, 0.5}, {4, 0, 0}}, false);
    wd->geometry().pline(pl);
    return Adesk::kTrue;
  }
};

TEST(Curves, PlinePrimitiveReadsPolylinesFromTheStart) {
  AcGiRecordingWorldDraw rec;
  PlineUser user;
  rec.run(&user);
  ASSERT_EQ(rec.primitives().size(), 1u);
  EXPECT_EQ(rec.refusedCount(), 0);
  EXPECT_EQ(rec.primitives()[0].bulges[0], 0.5);
}
}  // namespace
