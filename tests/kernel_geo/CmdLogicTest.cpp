// CCmdLogic::Break: line components and polylines broken at points.
#include <cmath>

#include "GeoTestSupport.h"
#include "kernel/area/CmdLogic.h"

using namespace geotest;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Serves both as the expected result in the case tables and as what read() finds on an entity, so
// the two can be compared field by field. A closed piece has one more top than it has vertices,
// because the return to vertex 0 is a node of its own.
struct Piece {
  std::vector<V> verts;
  bool closed;
  std::vector<double> tops;  // node top elevations
};

// The bulge is compared along with the position, so an arc piece with the right ends but the wrong
// curvature does not pass.
bool near(const V& a, const V& b) {
  return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.bulge - b.bulge) < 1e-6;
}
}  // namespace

class CmdLogicTest : public DrawingTest {
 protected:
  // With empty tops the node elevations are never set, and the cases then expect the default of
  // -450 at each node. The width of 800 is what read() later checks on every piece.
  AcDbObjectId apron(const AcDbPolyline& cent, const std::vector<double>& tops) {
    AcDbObjectId id = appendLineCom<CKwAcSS>(804, cent, 800.0);
    if (!tops.empty()) {
      AcDbObject* obj = nullptr;
      EXPECT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
      AcGeDoubleArray v;
      for (double t : tops) v.append(t);
      EXPECT_TRUE(static_cast<CKwAcSS*>(obj)->SetNodeDingBGArr(v));
      static_cast<CKwAcSS*>(obj)->setLayer(L"0");
      // The entity must be closed again here, since read() and Break open it by its id.
      obj->close();
    }
    return id;
  }
  // Besides returning the geometry, this checks that the entity is an apron of component type 804
  // with a width of 800. Calling it on a piece therefore also proves that Break carried the
  // component and the width over.
  Piece read(const AcDbObjectId& id) {
    Piece p;
    AcDbObject* obj = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
    auto* ss = CKwAcSS::cast(obj);
    EXPECT_NE(ss, nullptr);
    // EXPECT_NE does not stop the function, so this guard keeps an entity of another class from
    // being used through a null pointer.
    if (ss) {
      AcDbPolyline cent;
      ss->GetPolyCent(cent);
      p.verts = verts(cent);
      p.closed = cent.isClosed();
      AcGeDoubleArray tops;
      ss->GetNodeDingBGArr(tops);
      for (double t : tops) p.tops.push_back(t);
      EXPECT_EQ(ss->GetComId(), comOfType(804));
      EXPECT_EQ(ss->GetWidth(), 800.0);
    }
    obj->close();
    return p;
  }
};

TEST_F(CmdLogicTest, BreaksLineComponentsWhereThePointsLie) {
  const AcDbPolyline open = poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
  // Bulge 1 makes the second segment a half circle about (1000, 500) with radius 500. It bows out
  // to x = 1500, which is why (1500, 500) lies on it.
  const AcDbPolyline withArc = poly({{0, 0, 0}, {1000, 0, 1}, {1000, 1000, 0}, {0, 1000, 0}});
  const AcDbPolyline ring = rect(0, 0, 1000, 1000);
  struct Case {
    const char* what;
    AcDbPolyline cent;
    std::vector<double> tops;
    std::vector<AcGePoint3d> points;
    std::vector<Piece> pieces;  // empty: not broken
  };
  // A bulge is the tangent of a quarter of the arc's angle. Halving the 180 degree arc leaves 90
  // degrees for each piece, so the bulge is tan(22.5°), about 0.414.
  const double b = std::tan(kPi / 8);  // a quarter of the half circle
  // Tops at a cut are interpolated along the segment: 250 of 1000 between 0 and 100 gives 25. On
  // the ring, the cuts fall halfway between 20 and 30 and between 30 and 40, giving 25 and 35. The
  // ring's second piece runs through vertex 0 and takes 50 there, the value of the return node,
  // not the 10 of the first node. Pieces are expected in path order, even where the points are
  // listed in another order, as in the arc case.
  const std::vector<Case> cases = {
      {"open, at a point inside a segment",
       open,
       {0, 100, 300},
       {AcGePoint3d(250, 0, 0)},
       {{{{0, 0, 0}, {250, 0, 0}}, false, {0, 25}}, {{{250, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, false, {25, 100, 300}}}},
      {"open, at a vertex; repeated and off points ignored",
       open,
       {0, 100, 300},
       {AcGePoint3d(1000, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(500, 500, 0)},
       {{{{0, 0, 0}, {1000, 0, 0}}, false, {0, 100}}, {{{1000, 0, 0}, {1000, 1000, 0}}, false, {100, 300}}}},
      {"open, at both arc ends and on the arc: exact arc pieces",
       withArc,
       {},
       {AcGePoint3d(1500, 500, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(1000, 1000, 0)},
       {{{{0, 0, 0}, {1000, 0, 0}}, false, {-450, -450}},
        {{{1000, 0, b}, {1500, 500, 0}}, false, {-450, -450}},
        {{{1500, 500, b}, {1000, 1000, 0}}, false, {-450, -450}},
        {{{1000, 1000, 0}, {0, 1000, 0}}, false, {-450, -450}}}},
      {"closed, at two points: the piece through vertex 0 in one part",
       ring,
       {10, 20, 30, 40, 50},
       {AcGePoint3d(1000, 500, 0), AcGePoint3d(500, 1000, 0)},
       {{{{1000, 500, 0}, {1000, 1000, 0}, {500, 1000, 0}}, false, {25, 30, 35}},
        {{{500, 1000, 0}, {0, 1000, 0}, {0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}}, false, {35, 40, 50, 20, 25}}}},
      {"closed, at vertex 0 and one more point",
       ring,
       {},
       {AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 1000, 0)},
       {{{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, false, {-450, -450, -450}},
        {{{1000, 1000, 0}, {0, 1000, 0}, {0, 0, 0}}, false, {-450, -450, -450}}}},
      {"closed, at a single point: not broken", ring, {}, {AcGePoint3d(500, 0, 0)}, {}},
      {"open, only at its ends: not broken", open, {}, {AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 1000, 0)}, {}},
      {"no points", open, {}, {}, {}},
  };
  for (const Case& c : cases) {
    AcDbObjectId id = apron(c.cent, c.tops);
    AcGePoint3dArray pts;
    for (const AcGePoint3d& p : c.points) pts.append(p);
    AcDbObjectIdArray pieces;
    // Seeding the list with the source id shows that Break clears it: a case that is not broken
    // must end with length 0.
    pieces.append(id);  // replaced
    const Piece before = read(id);
    int result = CCmdLogic::Break(id, pts, pieces);
    // The return value is 1 when pieces were made and 0 otherwise, so an empty expected list also
    // stands for a result of 0.
    EXPECT_EQ(result, c.pieces.empty() ? 0 : 1) << c.what;
    // This has to be fatal, because the loop below indexes c.pieces by the position in the
    // returned list.
    ASSERT_EQ(pieces.length(), static_cast<int>(c.pieces.size())) << c.what;
    for (int k = 0; k < pieces.length(); ++k) {
      Piece got = read(pieces[k]);
      const Piece& want = c.pieces[static_cast<size_t>(k)];
      EXPECT_EQ(got.closed, want.closed) << c.what << " piece " << k;
      ASSERT_EQ(got.verts.size(), want.verts.size()) << c.what << " piece " << k;
      for (size_t i = 0; i < want.verts.size(); ++i)
        EXPECT_TRUE(near(got.verts[i], want.verts[i]))
            << c.what << " piece " << k << " vertex " << i << ": " << got.verts[i].x << "," << got.verts[i].y << " b"
            << got.verts[i].bulge;
      ASSERT_EQ(got.tops.size(), want.tops.size()) << c.what << " piece " << k;
      for (size_t i = 0; i < want.tops.size(); ++i) EXPECT_NEAR(got.tops[i], want.tops[i], 1e-9) << c.what;
    }
    // The entity itself is left as it was, for the caller to erase.
    Piece after = read(id);
    ASSERT_EQ(after.verts.size(), before.verts.size()) << c.what;
    // Tops are compared exactly, without a tolerance, because Break must not write to the source
    // at all.
    EXPECT_EQ(after.tops, before.tops) << c.what;
  }
}

TEST_F(CmdLogicTest, PolylinesAndWhatCannotBeBroken) {
  AcDbPolyline* pl = new AcDbPolyline(poly({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}));
  pl->setColorIndex(3);
  pl->setConstantWidth(5.0);
  AcDbObjectId id = append(pl);
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(50, 0, 0));
  pts.append(AcGePoint3d(100, 40, 0));
  AcDbObjectIdArray pieces;
  // The cuts at 50 and 140 along the 200 long path should leave lengths of 50, 90 and 60.
  ASSERT_EQ(CCmdLogic::Break(id, pts, pieces), 1);
  ASSERT_EQ(pieces.length(), 3);
  double total = 0.0;
  for (const AcDbObjectId& p : pieces) {
    AcDbPolyline* piece = nullptr;
    ASSERT_EQ(acdbOpenObject(piece, p, AcDb::kForRead), Acad::eOk);
    total += piece->length();
    // Colour and constant width are properties of the source polyline that every piece has to
    // inherit.
    EXPECT_EQ(piece->colorIndex(), 3);
    double w = 0;
    EXPECT_EQ(piece->getConstantWidth(w), Acad::eOk);
    EXPECT_EQ(w, 5.0);
    piece->close();
  }
  EXPECT_NEAR(total, 200.0, 1e-9);

  // Entities of other kinds, and ids that do not open, break nothing.
  AcDbObjectId circle = append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10.0));
  AcDbObjectId raft = appendAreaEnt<CKwAcMtjc>(rect(0, 0, 100, 100));
  for (const AcDbObjectId& other : {circle, raft, AcDbObjectId()}) {
    AcGePoint3dArray on;
    // The point lies on the circle of radius 10 and also on the raft's lower edge, so the refusal
    // comes from the kind of entity and not from a point that misses it.
    on.append(AcGePoint3d(10, 0, 0));
    EXPECT_EQ(CCmdLogic::Break(other, on, pieces), 0);
    // The list still holds the three polyline pieces on the first pass, so this also shows that a
    // refusal empties it.
    EXPECT_EQ(pieces.length(), 0);
  }
}
