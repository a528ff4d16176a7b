// The project ARX library's geometry and extended-data operations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "arx/acutResbuf.h"
#include "base/BaseTestSupport.h"
#include "base/arxbase/KwFunDat.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/projarx/KWGeoOpr.h"

namespace {

using basetest::V;
// Exercises the static geometry and extended-data operations of CKWGeoOpr on polylines, ellipses
// and lines. Most tests walk a table of cases: they build an entity, call the operation, check its
// 1 or 0 result and then compare the geometry or strings it left. Output arguments are filled with
// a marker beforehand where a refusal must leave them alone. Calls go through Instance() in some
// places and through the class name in others, and both forms reach the same static functions.
// Objects opened by id are closed again before another step needs them in a conflicting mode.
constexpr double kPi = 3.14159265358979323846;

class ProjArxTest : public basetest::BaseTest {
 protected:
  // The string items of an application's data.
  std::vector<std::wstring> strings(const AcDbObjectId& id, const wchar_t* app) {
    std::vector<std::wstring> out;
    AcDbObject* obj = nullptr;
    EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
    if (!obj) return out;
    resbuf* xd = obj->xData(app);
    obj->close();
    // The chain begins with the application name, which is itself not a data item, so the walk
    // starts at the second link. An object without data for this application gives a null chain
    // and an empty result.
    for (resbuf* rb = xd ? xd->rbnext : nullptr; rb; rb = rb->rbnext)
      if (rb->restype == AcDb::kDxfXdAsciiString) out.push_back(rb->resval.rstring);
    // xData hands over a chain that belongs to the caller, so it is released here, after the
    // strings have been copied out.
    acutRelRb(xd);
    return out;
  }
};

TEST_F(ProjArxTest, MoveSimplePolySpecOffsetsOutwardAndInwardWhateverTheDirection) {
  struct Case {
    std::vector<V> verts;
    double d, area;
  };
  const std::vector<V> ccw = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
  const std::vector<V> cw = {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}};
  // A positive distance grows the outline whichever way it runs. The side of 100 becomes 100 +
  // 2*10 = 120, area 14400; with -10 it becomes 80, area 6400.
  const Case cases[] = {{ccw, 10, 14400}, {cw, 10, 14400}, {ccw, -10, 6400}, {cw, -10, 6400}};
  for (const Case& c : cases) {
    std::unique_ptr<AcDbPolyline> src(basetest::newPoly(c.verts, true));
    AcDbPolyline out;
    ASSERT_EQ(CKWGeoOpr::Instance()->MoveSimplePoly_Spec(*src, c.d, out), 1);
    double area = 0;
    out.getArea(area);
    EXPECT_NEAR(area, c.area, 1e-6);
  }
  std::unique_ptr<AcDbPolyline> src(basetest::newPoly(ccw, true));
  AcDbPolyline out;
  // One marker vertex shows whether a failed call touches the output. Moving the sides inward by
  // 60 would need 120 out of a width of 100, so nothing is left of the square.
  out.addVertexAt(0, AcGePoint2d(7, 7));
  EXPECT_EQ(CKWGeoOpr::MoveSimplePoly_Spec(*src, -60, out), 0) << "collapsed";
  EXPECT_EQ(out.numVerts(), 1u);
}

// One offset per segment, to the left of travel: differing offsets meet at
// the crossing of the moved lines, collinear ones are bridged by a step; equal
// ones are the library's mitred offset.
TEST_F(ProjArxTest, MovePolyMovesEachSegmentByItsOwnOffset) {
  struct Case {
    const char* name;
    std::vector<V> verts;
    bool closed;
    std::vector<double> offsets;
    std::vector<V> expect;
  };
  // In the first L, the leg on y=0 moves left of travel to y=10 and the leg on x=100 moves to
  // x=80, so they meet at (80,10). In the last case, bulge 1 is a half circle of radius 100 about
  // (100,0); -10 widens it to 110, ending at (210,0). The line moves to x=220, which that circle
  // does not reach, so a step joins (210,0) to (220,0).
  const Case cases[] = {
      {"an L, each leg its own way", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, false, {10, 20},
       {{0, 10, 0}, {80, 10, 0}, {80, 100, 0}}},
      {"an L, equal offsets", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, false, {10, 10},
       {{0, 10, 0}, {90, 10, 0}, {90, 100, 0}}},
      {"to the right", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, false, {-10, -20},
       {{0, -10, 0}, {120, -10, 0}, {120, 100, 0}}},
      {"collinear segments are bridged", {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, false, {10, 20},
       {{0, 10, 0}, {50, 10, 0}, {50, 20, 0}, {100, 20, 0}}},
      {"a closed square, every side inward by its own", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, true,
       {10, 20, 30, 40}, {{40, 10, 0}, {80, 10, 0}, {80, 70, 0}, {40, 70, 0}}},
      {"an arc grows concentric and meets the line", {{0, 0, 1}, {200, 0, 0}, {200, 100, 0}}, false, {-10, -20},
       {{-10, 0, 1}, {210, 0, 0}, {220, 0, 0}, {220, 100, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbPolyline> src(basetest::newPoly(c.verts, c.closed));
    AcGeDoubleArray offsets;
    for (double d : c.offsets) offsets.append(d);
    AcDbPolyline out;
    ASSERT_EQ(CKWGeoOpr::MovePoly(*src, offsets, out), 1);
    EXPECT_EQ(out.isClosed(), c.closed);
    // A fatal check, since the loop below indexes the expected vertices by the output's count.
    ASSERT_EQ(out.numVerts(), c.expect.size());
    for (unsigned int i = 0; i < out.numVerts(); ++i) {
      AcGePoint2d p;
      double b = 0;
      out.getPointAt(i, p);
      out.getBulgeAt(i, b);
      EXPECT_NEAR(p.x, c.expect[i].x, 1e-9) << i;
      EXPECT_NEAR(p.y, c.expect[i].y, 1e-9) << i;
      // The bulge at a vertex describes the segment leaving it. The last vertex of an open
      // polyline has no such segment, so its bulge is not compared.
      if (i + 1 < out.numVerts() || c.closed) {
        EXPECT_NEAR(b, c.expect[i].bulge, 1e-9) << i;
      }
    }
  }
  // Refused, with `out` unchanged: another number of offsets, a non-finite
  // one, an arc moved through its centre.
  std::unique_ptr<AcDbPolyline> l(basetest::newPoly({{0, 0, 1}, {200, 0, 0}, {200, 100, 0}}, false));
  AcDbPolyline out;
  out.addVertexAt(0, AcGePoint2d(7, 7));
  // The source has two segments, so one or three offsets do not fit. In the last entry, 150
  // towards the centre is more than the arc's radius of 100.
  const std::vector<std::vector<double>> refused = {{10}, {10, 20, 30}, {NAN, 10}, {150, 10}};
  for (const auto& r : refused) {
    AcGeDoubleArray offsets;
    for (double d : r) offsets.append(d);
    EXPECT_EQ(CKWGeoOpr::MovePoly(*l, offsets, out), 0);
    EXPECT_EQ(out.numVerts(), 1u);
  }
}

TEST_F(ProjArxTest, AppendAppNameWritesStringsAndGetSimpleInfoReadsTheFirst) {
  struct Case {
    const char* what;
    std::vector<std::wstring> before;
    // A nonzero replace drops the strings already there. Otherwise index is the position of the
    // new string, and -1 or a position past the end appends it.
    int replace, index;
    std::vector<std::wstring> after;
  };
  const Case cases[] = {
      {"replace", {L"old", L"older"}, 1, -1, {L"new"}},
      {"append at the end", {L"a"}, 0, -1, {L"a", L"new"}},
      {"insert first", {L"a", L"b"}, 0, 0, {L"new", L"a", L"b"}},
      {"insert in between", {L"a", L"b"}, 0, 1, {L"a", L"new", L"b"}},
      {"index past the end", {L"a"}, 0, 5, {L"a", L"new"}},
      {"nothing before", {}, 0, -1, {L"new"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbObjectId id = line(0, 0, 1, 1);
    // Data of a second application on the same line shows that edits to one leave the other as it
    // was.
    ASSERT_EQ(CKWGeoOpr::AppendAppName(id, L"OTHER", 1, -1, L"kept"), 1);
    // The first string is written with replace set and the later ones are appended, which builds
    // the list in order. With an empty list nothing is written, so the call under test also meets
    // an object without this application's data.
    for (size_t i = 0; i < c.before.size(); ++i)
      ASSERT_EQ(CKWGeoOpr::AppendAppName(id, L"WELL", i == 0, -1, c.before[i].c_str()), 1);
    EXPECT_EQ(CKWGeoOpr::Instance()->AppendAppName(id, L"WELL", c.replace, c.index, L"new"), 1);
    EXPECT_EQ(strings(id, L"WELL"), c.after);
    EXPECT_EQ(strings(id, L"OTHER"), (std::vector<std::wstring>{L"kept"}));
    CString text = L"unchanged";
    EXPECT_EQ(CKWGeoOpr::GetSimpleInfo(id, L"WELL", text), 1);
    EXPECT_EQ(text.str(), c.after.front());
  }
}

TEST_F(ProjArxTest, ExtendedDataRefusalsAndOtherDrawings) {
  AcDbObjectId id = line(0, 0, 1, 1);
  CString text = L"unchanged";
  EXPECT_EQ(CKWGeoOpr::GetSimpleInfo(id, L"WELL", text), 0);
  EXPECT_EQ(CKWGeoOpr::GetSimpleInfo(id, L"", text), 0);
  EXPECT_EQ(CKWGeoOpr::AppendAppName(id, L"", 1, -1, L"x"), 0);
  EXPECT_EQ(CKWGeoOpr::AppendAppName(id, L"bad|name", 1, -1, L"x"), 0);
  EXPECT_EQ(CKWGeoOpr::AppendAppName(AcDbObjectId(), L"WELL", 1, -1, L"x"), 0);
  AcDbEntity* holder = nullptr;
  // Holding the line open for read keeps it from being opened for write, so the append that
  // follows has to report 0.
  ASSERT_EQ(acdbOpenAcDbEntity(holder, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(CKWGeoOpr::AppendAppName(id, L"WELL", 1, -1, L"x"), 0);
  holder->close();
  // After the refusals, both the caller's text and the line's data must be as they were before.
  EXPECT_EQ(text, CString(L"unchanged"));
  EXPECT_FALSE(KwFun::dat::HasXdata(id, L"WELL"));

  // An object of a drawing that is not the working one gets the application
  // registered in its own drawing.
  auto* other = new AcDbDatabase(true);
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, other->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* ln = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbObjectId otherId;
  // Once appended, the line belongs to its database. From here it is only closed, and it goes when
  // the database is deleted.
  ASSERT_EQ(ms->appendAcDbEntity(otherId, ln), Acad::eOk);
  ln->close();
  ms->close();
  EXPECT_EQ(CKWGeoOpr::AppendAppName(otherId, L"ONLY_THERE", 1, -1, L"1F"), 1);
  EXPECT_EQ(CKWGeoOpr::GetSimpleInfo(otherId, L"ONLY_THERE", text), 1);
  EXPECT_EQ(text, CString(L"1F"));
  AcDbRegAppTable* apps = nullptr;
  ASSERT_EQ(db->getRegAppTable(apps, AcDb::kForRead), Acad::eOk);
  // The name must not have leaked into the fixture's own drawing, which is the one a careless
  // registration would reach.
  EXPECT_FALSE(apps->has(L"ONLY_THERE"));
  apps->close();
  delete other;
}

TEST_F(ProjArxTest, SelfIntersection) {
  struct Case {
    const char* what;
    std::vector<V> verts;
    bool closed, crosses;
  };
  // An arc reaches |bulge| times half its chord away from the chord, here 5 times the bulge. With
  // -1.5 it dips 7.5 into the square on a radius of about 5.42, wider than the half side of 5, so
  // it cuts both side edges. With -0.5 it dips 2.5 and stays between them. Ends that merely meet
  // are no crossing, but an end lying on the inside of an edge, or a vertex visited twice apart
  // from its neighbours, counts as one.
  const Case cases[] = {
      {"square", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, false},
      {"bow tie", {{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, true, true},
      {"open L", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false, false},
      {"open loop whose ends meet", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, false, false},
      {"open, its end on its first edge", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 10, 0}, {5, 0, 0}}, false, true},
      {"repeated vertex", {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, false},
      {"there and back", {{0, 0, 0}, {10, 0, 0}}, true, true},
      {"half moon", {{0, 0, 1.0}, {10, 0, 0}}, true, false},
      {"folds back", {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, false, true},
      {"arc bulging across the side edges", {{0, 0, 0}, {10, 0, 0}, {10, 10, -1.5}, {0, 10, 0}}, true, true},
      // Round the whole square without meeting it again: the outline does not cross itself.
      {"arc passing round the square", {{0, 0, 0}, {10, 0, 0}, {10, 10, -3.0}, {0, 10, 0}}, true, false},
      {"arc bulging into the square only", {{0, 0, 0}, {10, 0, 0}, {10, 10, -0.5}, {0, 10, 0}}, true, false},
      {"touching itself at a vertex", {{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 0}}, true, true},
      {"one vertex", {{3, 3, 0}}, true, false},
      {"no vertex", {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<AcDbPolyline> p(basetest::newPoly(c.verts, c.closed));
    EXPECT_EQ(CKWGeoOpr::Instance()->IsSelfIntersect(*p), c.crosses);
  }
  // Many segments: a regular polygon does not cross itself; with two
  // neighbouring vertices swapped it does, wherever the swap is.
  for (size_t swapAt : {size_t(0), size_t(777), size_t(1998)}) {
    // The ring is rebuilt on each pass because the swap below alters it. Swapping at 0 or 1998
    // puts the crossing on the closing edge from vertex 1999 back to 0, while 777 puts it among
    // ordinary edges.
    std::vector<V> ring;
    for (int i = 0; i < 2000; ++i)
      ring.push_back({1000 * std::cos(2 * kPi * i / 2000), 1000 * std::sin(2 * kPi * i / 2000), 0});
    std::unique_ptr<AcDbPolyline> round(basetest::newPoly(ring, true));
    EXPECT_FALSE(CKWGeoOpr::IsSelfIntersect(*round));
    std::swap(ring[swapAt], ring[swapAt + 1]);
    std::unique_ptr<AcDbPolyline> crossed(basetest::newPoly(ring, true));
    EXPECT_TRUE(CKWGeoOpr::IsSelfIntersect(*crossed)) << swapAt;
  }
  AcDbObjectId bowTie = poly({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, true);
  EXPECT_TRUE(CKWGeoOpr::IsSelfIntersect(bowTie));
  // The overload taking an id answers false for an entity of another type instead of failing.
  EXPECT_FALSE(CKWGeoOpr::IsSelfIntersect(line(0, 0, 1, 1))) << "not a polyline";
}

TEST_F(ProjArxTest, EllipsesAreCutIntoArcsThroughTheirPoints) {
  struct Case {
    const char* what;
    AcGePoint3d center;
    AcGeVector3d normal, major;
    double ratio, start, end;
  };
  // The cases vary what the cutting could get wrong: a major axis off the x axis with the centre
  // raised to 7, a normal pointing down, which reverses the sweep seen in plan, and a partial
  // range of 0.5 to 2.0.
  const Case cases[] = {
      {"full, plan", {100, 50, 0}, {0, 0, 1}, {200, 0, 0}, 0.5, 0, 2 * kPi},
      {"turned, raised", {-30, 20, 7}, {0, 0, 1}, {60, 80, 0}, 0.3, 0, 2 * kPi},
      {"seen from below", {0, 0, 0}, {0, 0, -1}, {0, 50, 0}, 0.8, 0, 2 * kPi},
      {"elliptic arc", {0, 0, 0}, {0, 0, 1}, {100, 0, 0}, 0.5, 0.5, 2.0},
  };
  addLayer(L"E");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* e = new AcDbEllipse(c.center, c.normal, c.major, c.ratio, c.start, c.end);
    e->setLayer(L"E");
    AcDbObjectId id = append(e);
    ASSERT_FALSE(id.isNull());
    AcDbObjectIdArray pieces;
    pieces.append(id);  // emptied first
    ASSERT_EQ(CKWGeoOpr::ExplodeEllipse(id, pieces), 1);
    // The count is ten for a partial ellipse as well as for a full one.
    ASSERT_EQ(pieces.length(), 10);
    AcDbEllipse* ell = nullptr;
    // The ellipse is still there after being cut, and stays open for read through the loop as the
    // reference for the pieces.
    ASSERT_EQ(acdbOpenObject(ell, id, AcDb::kForRead), Acad::eOk);
    AcGePoint3d previousEnd;
    for (int i = 0; i < pieces.length(); ++i) {
      AcDbArc* arc = nullptr;
      ASSERT_EQ(acdbOpenObject(arc, pieces[i], AcDb::kForRead), Acad::eOk);
      AcGePoint3d s, t, onEllipse, onArc;
      arc->getStartPoint(s);
      arc->getEndPoint(t);
      for (const AcGePoint3d& p : {s, t}) {
        ell->getClosestPointTo(p, onEllipse);
        EXPECT_LT(p.distanceTo(onEllipse), 1e-6) << "piece " << i;
      }
      // The arc passes through the ellipse's point halfway along its parameter.
      double sweep = ell->endParam() - ell->startParam();
      AcGePoint3d mid;
      // Piece i covers a tenth of the parameter range, so its middle lies at i + 0.5 tenths. For
      // the arc from 0.5 to 2.0, piece 0 is checked at 0.5 + 1.5 * 0.05 = 0.575.
      ASSERT_EQ(ell->getPointAtParam(ell->startParam() + sweep * (i + 0.5) / 10, mid), Acad::eOk);
      arc->getClosestPointTo(mid, onArc);
      EXPECT_LT(mid.distanceTo(onArc), 1e-6) << "piece " << i;
      if (i > 0) {
        EXPECT_LT(s.distanceTo(previousEnd), 1e-9) << "pieces join";
      }
      // Stored after the comparison above, so that the next piece is measured against this one's
      // end. After the loop it holds the end of the last piece, which is checked against the
      // ellipse's end.
      previousEnd = t;
      EXPECT_EQ(std::wstring(arc->layer()), L"E");
      EXPECT_TRUE(arc->normal().isParallelTo(c.normal));
      arc->close();
    }
    AcGePoint3d es, ee;
    ell->getStartPoint(es);
    ell->getEndPoint(ee);
    ell->close();
    AcDbArc* first = nullptr;
    ASSERT_EQ(acdbOpenObject(first, pieces[0], AcDb::kForRead), Acad::eOk);
    AcGePoint3d fs;
    first->getStartPoint(fs);
    first->close();
    EXPECT_LT(fs.distanceTo(es), 1e-9) << "the first piece starts where the ellipse does";
    EXPECT_LT(previousEnd.distanceTo(ee), 1e-9) << "the last ends where it ends";
  }
  AcDbObjectIdArray pieces;
  // A line is refused and the array stays empty.
  EXPECT_EQ(CKWGeoOpr::ExplodeEllipse(line(0, 0, 1, 1), pieces), 0);
  EXPECT_EQ(pieces.length(), 0);
}

TEST_F(ProjArxTest, AnEllipseCutIntoTenArcsKeepsItsArea) {
  AcDbObjectId id = append(new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(200, 0, 0), 0.5));
  AcDbObjectIdArray pieces;
  ASSERT_EQ(CKWGeoOpr::ExplodeEllipse(id, pieces), 1);
  AcDbPolyline ring;
  for (int i = 0; i < pieces.length(); ++i) {
    AcDbArc* arc = nullptr;
    ASSERT_EQ(acdbOpenObject(arc, pieces[i], AcDb::kForRead), Acad::eOk);
    AcGePoint3d s;
    arc->getStartPoint(s);
    // A bulge is the tangent of a quarter of the arc's sweep. Only start points are added, which
    // relies on the pieces coming in order, head to tail, with the closing segment returning to
    // the first.
    ring.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(s.x, s.y), std::tan(arc->totalAngle() / 4));
    arc->close();
  }
  ring.setClosed(true);
  double area = 0;
  ring.getArea(area);
  // Arcs only approximate the ellipse, so the area is compared as a ratio: within 0.5 percent of
  // pi * 200 * 100, or about 314 out of 62832.
  EXPECT_NEAR(area / (kPi * 200 * 100), 1.0, 0.005);
  EXPECT_FALSE(CKWGeoOpr::IsSelfIntersect(ring));
}

}  // namespace
