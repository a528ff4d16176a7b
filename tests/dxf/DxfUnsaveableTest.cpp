// Numbers a drawing file cannot hold never enter an entity: every setter that
// stores a number refuses what is infinite or not a number (and a plane or a
// move that would overflow), and the entity stays as it was and saves.
#include <cmath>
#include <functional>
#include <limits>

#include "DxfTestSupport.h"
#include "arx/db/AcDbLine.h"
#include "entities/KwEntities.h"

using namespace dxftest;

namespace {

// Both kinds of bad number are needed. NaN also differs from itself, so a setter that stored it
// would fail a plain equality check, and not pass by comparing NaN with NaN.
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Corners run counter-clockwise from the lower left. The far ones come from sums, so at large
// coordinates a small size can vanish in rounding; rect takes its corners as given instead.
AcDbPolyline square(double x, double y, double size) {
  AcDbPolyline p;
  p.addVertexAt(0, AcGePoint2d(x, y));
  p.addVertexAt(1, AcGePoint2d(x + size, y));
  p.addVertexAt(2, AcGePoint2d(x + size, y + size));
  p.addVertexAt(3, AcGePoint2d(x, y + size));
  p.setClosed(true);
  return p;
}

// Doubles near 1e308 lie about 2e292 apart, so the 1e300 added to two corners survives while 1000
// does not. The area, 1e300 times 1000, is still finite, so the slab is accepted before a case
// pushes it further.
CKwAcEntity* slab() {
  // Far out, and wide enough along X that its corners differ there (1000
  // more than 1e308 is 1e308 again: such a square would be a line).
  AcDbPolyline bound = square(1e308, 0, 1000);
  bound.setPointAt(1, AcGePoint2d(1e308 + 1e300, 0));
  bound.setPointAt(2, AcGePoint2d(1e308 + 1e300, 1000));
  auto* s = new CKwAcBan;
  s->SetBound(bound);
  s->SetTopBG(3000);
  return s;
}
// Takes two opposite corners and adds nothing, so finite arguments give finite corners. With huge
// arguments, overflow can then appear only when the receiver works out a span or an area.
AcDbPolyline rect(double x0, double y0, double x1, double y1) {
  AcDbPolyline p;
  p.addVertexAt(0, AcGePoint2d(x0, y0));
  p.addVertexAt(1, AcGePoint2d(x1, y0));
  p.addVertexAt(2, AcGePoint2d(x1, y1));
  p.addVertexAt(3, AcGePoint2d(x0, y1));
  p.setClosed(true);
  return p;
}
AcDbPolyline line(double x0, double y0, double x1, double y1) {
  AcDbPolyline p;
  p.addVertexAt(0, AcGePoint2d(x0, y0));
  p.addVertexAt(1, AcGePoint2d(x1, y1));
  return p;
}
CKwAcEntity* buildArea() {
  auto* a = new CKwAcBuildArea;
  a->SetBound(rect(0, 0, 4000, 3000));
  return a;
}
CKwAcEntity* segment() {
  auto* a = new CKwAcSGD;
  a->SetBound(rect(0, 0, 4000, 3000));
  return a;
}
CKwAcEntity* wall() { return new CKwAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0), 200); }
// Three vertices make two spans, so the span index 0 in the width case names a real span. The
// total length of 6000 matters to the strip case: 6000 times 1e305 is 6e308, past the largest
// double.
CKwAcEntity* beam() {
  auto* b = new CKwAcLiangZZ;
  AcDbPolyline cent;
  cent.addVertexAt(0, AcGePoint2d(0, 0));
  cent.addVertexAt(1, AcGePoint2d(3000, 0));
  cent.addVertexAt(2, AcGePoint2d(6000, 0));
  b->SetPolyCent(cent);
  return b;
}
CKwAcEntity* outerCom() { return new CKwAcOuterCom(AcGePoint3d(100, 200, 0)); }
// Stands at 1e308, which is finite, but adding the 1.7e308 of farMove gives 2.7e308, beyond the
// largest double of about 1.8e308.
CKwAcEntity* column() { return new CKwAcPole(AcGePoint3d(1e308, 1e308, 0), 400, 400); }
// Three vertices, to match the three node heights one case passes; that leaves the infinite middle
// height as what is wrong with the array. Its length is 6000, as for the beam.
CKwAcEntity* multiLine() {
  auto* r = new CKwAcRailing;
  AcDbPolyline cent;
  cent.addVertexAt(0, AcGePoint2d(0, 0));
  cent.addVertexAt(1, AcGePoint2d(3000, 0));
  cent.addVertexAt(2, AcGePoint2d(3000, 3000));
  r->SetPolyCent(cent);
  return r;
}

// An unchecked downcast: each case must pair its setter with a factory that makes exactly that
// class, or the behaviour is undefined.
template <class T>
T& as(CKwAcEntity* e) {
  return *static_cast<T*>(e);
}

// A refused call: 0 from the setter, or the record left without the value.
bool refusedDot(CKwAcEntity* e, bool top) {
  // The setters' own results are not used here; the answer comes from reading the record before
  // and after. A stored NaN would compare unequal to anything, so it counts as not refused.
  OdBGData* rec = e->GetBGData();
  const double before = top ? rec->GetDingBG() : rec->GetDiBG();
  if (top) e->SetDingBG(kInf); else e->SetDiBG(kNaN);
  return (top ? rec->GetDingBG() : rec->GetDiBG()) == before;
}

}  // namespace

class Unsaveable : public DrawingTest {};

// Every case builds a fresh entity, appends it to the shared drawing, takes its text, makes the
// bad call and compares the text again. To cover another setter, add a row whose entity is valid
// beforehand and whose call is bad in one respect.
TEST_F(Unsaveable, EverySetterRefusesNumbersNoFileCanHold) {
  struct Case {
    const char* what;
    std::function<CKwAcEntity*()> make;
    // A std::function and not a plain function pointer, because the two move cases capture farMove
    // by reference.
    std::function<bool(CKwAcEntity*)> refused;  // calls the setter; true when it refused
  };
  // The offset itself is finite; what overflows is its sum with an X of 1e308. Both entities moved
  // by it, slab and column, start out there.
  const AcGeMatrix3d farMove = AcGeMatrix3d::translation(AcGeVector3d(1.7e308, 0, 0));
  const Case cases[] = {
      {"a slab's plane whose height over the origin overflows", slab,
       [](CKwAcEntity* e) { return !as<CKwAcBan>(e).SetTopPlane(AcGePlane(AcGePoint3d(1e308, 0, 3000), AcGeVector3d(-1000, 0, 1))); }},
      {"a slab's plane through a point not finite", slab,
       [](CKwAcEntity* e) { return !as<CKwAcBan>(e).SetTopPlane(AcGePlane(AcGePoint3d(kNaN, 0, 3000), AcGeVector3d(0, 0, 1))); }},
      {"a slab's top", slab, [](CKwAcEntity* e) { return !as<CKwAcBan>(e).SetTopBG(kInf); }},
      {"an area's top through the entity", slab, [](CKwAcEntity* e) { return refusedDot(e, true); }},
      {"a slab moved beyond the numbers", slab, [&](CKwAcEntity* e) { return e->transformBy(farMove) != Acad::eOk; }},
      {"a wall's heights", wall, [](CKwAcEntity* e) { return !as<CKwAcWall>(e).SetBG(0, kInf); }},
      {"a wall's bottom through the entity", wall, [](CKwAcEntity* e) { return refusedDot(e, false); }},
      {"a wall's border", wall,
       [](CKwAcEntity* e) { return !as<CKwAcWall>(e).SetBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(kInf, 0, 0)); }},
      {"a wall's joined ends", wall,
       [](CKwAcEntity* e) { return !as<CKwAcWall>(e).SetJoinedEnds(true, AcGePoint3d(kNaN, 0, 0), AcGePoint3d(0, 0, 0)); }},
      {"a wall's width", wall, [](CKwAcEntity* e) { return !as<CKwAcWall>(e).SetWidth(kInf); }},
      {"a beam's span width", beam, [](CKwAcEntity* e) { return !as<CKwAcLiangZZ>(e).SetKuaWidth(0, kInf); }},
      {"a beam's left width", beam, [](CKwAcEntity* e) { return !as<CKwAcLiangZZ>(e).SetLeftWidth(kNaN); }},
      {"a railing's node heights", multiLine,
       [](CKwAcEntity* e) {
         // Zero is a valid height, so the one bad entry sits between two good ones; checking just
         // the first or last value would miss it.
         AcGeDoubleArray v;
         v.append(0);
         v.append(kInf);
         v.append(0);
         return !as<CKwAcRailing>(e).SetNodeDingBGArr(v);
       }},
      {"a component's insert point", outerCom,
       [](CKwAcEntity* e) { return !as<CKwAcOuterCom>(e).SetInsertPt(AcGePoint3d(0, kInf, 0)); }},
      {"a component's direction", outerCom,
       [](CKwAcEntity* e) { return !as<CKwAcOuterCom>(e).SetVctX(AcGeVector3d(kInf, 1, 0)); }},
      {"a component's X vector", outerCom,
       [](CKwAcEntity* e) { return !as<CKwAcOuterCom>(e).SetOCVectorX(AcGeVector3d(kNaN, 1, 0)); }},
      {"a component's Y vector", outerCom,
       [](CKwAcEntity* e) { return !as<CKwAcOuterCom>(e).SetOCVectorY(AcGeVector3d(1, kInf, 0)); }},
      {"a component's coefficient", outerCom, [](CKwAcEntity* e) { return !as<CKwAcOuterCom>(e).SetQuotiety(kInf); }},
      {"a column moved beyond the numbers", column,
       [&](CKwAcEntity* e) { return e->transformBy(farMove) != Acad::eOk; }},
      // Outlines of finite corners whose area or span overflows.
      {"a slab's boundary whose area overflows", slab,
       [](CKwAcEntity* e) { return !as<CKwAcBan>(e).SetBound(rect(-1e300, -1e300, 1e300, 1e300)); }},
      {"a slab's boundary whose span overflows", slab,
       [](CKwAcEntity* e) { return !as<CKwAcBan>(e).SetBound(rect(-1e308, 0, 1e308, 1)); }},
      {"a building area's boundary whose area overflows", buildArea,
       [](CKwAcEntity* e) { return !as<CKwAcBuildArea>(e).SetBound(rect(-1e300, -1e300, 1e300, 1e300)); }},
      {"a segment's boundary whose area overflows", segment,
       [](CKwAcEntity* e) { return !as<CKwAcSGD>(e).SetBound(rect(0, 0, 1e200, 1e200)); }},
      {"a beam's centre line whose span overflows", beam,
       [](CKwAcEntity* e) { return !as<CKwAcLiangZZ>(e).SetPolyCent(line(-1e308, 0, 1e308, 0)); }},
      {"a beam's centre line whose closed area overflows", beam,
       [](CKwAcEntity* e) {
         // Two legs of 2e300 at a right angle: both spans are finite, but closing the line gives a
         // triangle of area 2e600.
         AcDbPolyline cent = line(-1e300, -1e300, 1e300, -1e300);
         // Without this third vertex the line would enclose nothing, and no area could overflow.
         cent.addVertexAt(2, AcGePoint2d(1e300, 1e300));
         return !as<CKwAcLiangZZ>(e).SetPolyCent(cent);
       }},
      {"a component's section whose area overflows", outerCom,
       [](CKwAcEntity* e) { return !as<CKwAcOuterCom>(e).SetJmOrigin(rect(-1e300, -1e300, 1e300, 1e300)); }},
      {"a component's placed section whose area overflows", outerCom,
       [](CKwAcEntity* e) {
         // With the insertion point at the origin the local corners equal the given ones, so the
         // area is what overflows here, not the shift.
         return !as<CKwAcOuterCom>(e).SetJmActual(rect(-1e300, -1e300, 1e300, 1e300), AcGePoint3d(0, 0, 0));
       }},
      // Widths whose strip along a finite centre line overflows.
      {"a beam's width whose strip area overflows", beam,
       [](CKwAcEntity* e) { return !as<CKwAcLiangZZ>(e).setWidth(1e305); }},
      {"a railing's width whose strip area overflows", multiLine,
       [](CKwAcEntity* e) { return !as<CKwAcRailing>(e).setWidth(1e305); }},
      {"a beam's centre line along which its width overflows the area", beam,
       [](CKwAcEntity* e) { return !as<CKwAcLiangZZ>(e).SetPolyCent(line(-1e307, 0, 1e307, 0)); }},
      {"a component's section placed so far off that its local corners overflow", outerCom,
       [](CKwAcEntity* e) {
         // The outline is harmless by itself, 1e304 wide and 1 high. Taken relative to the
         // insertion point, its X becomes 1e308 + 1e308 = 2e308, which overflows.
         return !as<CKwAcOuterCom>(e).SetJmActual(rect(1e308, 0, 1.0001e308, 1), AcGePoint3d(-1e308, 0, 0));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbObjectId id = append(c.make());
    const std::string before = objectText(id);
    // If the entity could not be written to begin with, both texts would be the same failure
    // marker and the comparison below would pass without proving anything.
    ASSERT_NE(before, "<cannot be written>");
    CKwAcEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
    // EXPECT and not ASSERT, so that a failing case still reaches close() and the remaining cases
    // run.
    EXPECT_TRUE(c.refused(e));
    // The write-open must end before the entity is read again through its id; an object open for
    // write cannot be opened a second time.
    e->close();
    // Comparing the whole text also catches a half-done change, such as a two-value setter that
    // stores its good value before refusing the bad one.
    EXPECT_EQ(objectText(id), before) << "the entity stays as it was";
  }
  dxfText(db_);  // the whole drawing still saves
}

TEST_F(Unsaveable, FarOffOutlinesOfFiniteMeasureAreTaken) {
  // Corners at 1e160, whose raw products overflow, 1e150 apart: the area is
  // taken about the outline's own corner, so it measures 1e300 mm2.
  CKwAcBuildArea area;
  // Products such as 1e160 * 1e160 = 1e320 overflow, yet the sides are 1e150 and the true area is
  // 1e300. The refusal must therefore depend on the measure, not on how large the coordinates are.
  ASSERT_EQ(area.SetBound(rect(1e160, 1e160, 1e160 + 1e150, 1e160 + 1e150)), 1);
  double a = 0.0;
  AcDbPolyline bound;
  ASSERT_EQ(area.GetBound(bound), 1);
  ASSERT_EQ(bound.getArea(a), Acad::eOk);
  // Dividing first turns the check into a relative one. Doubles near 1e160 are about 1.6e144
  // apart, so a side of 1e150 can be off by roughly one part in a million, well within the
  // tolerance.
  EXPECT_NEAR(a / 1e300, 1.0, 1e-4);  // the corners round off in the tenth digit
  CKwAcOuterCom com(AcGePoint3d(0, 0, 0));
  EXPECT_EQ(com.SetJmActual(rect(1e160, 0, 1e160 + 1e150, 1e150), AcGePoint3d(1e160, 0, 0)), 1);
  // A centre line 2e305 long: its span and its strip (250 wide) are finite.
  CKwAcLiangZZ beam;
  // The strip here is 2e305 * 250 = 5e307, which fits. The width of 100 set next makes it 2e307,
  // so the order of the two calls does not matter.
  EXPECT_EQ(beam.SetPolyCent(line(-1e305, 0, 1e305, 0)), 1);
  EXPECT_EQ(beam.setWidth(100), 1);
}

TEST_F(Unsaveable, ADrawingWhoseExtentsNoNumberHoldsSavesAndOpensAgain) {
  // A circle out near the largest number reaches beyond it: the drawing's
  // extents are no number, and the file leaves them out rather than write
  // a point without its coordinates.
  append(new AcDbLine(AcGePoint3d(-3120, 0, 0), AcGePoint3d(0, 100, 0)));
  // Centre and radius are both finite and can be written; only the top of the circle, 1.5e308 +
  // 1e308 = 2.5e308, is out of range.
  const AcDbObjectId far = append(new AcDbCircle(AcGePoint3d(0, 1.5e308, 0), AcGeVector3d::kZAxis, 1e308));
  const std::string text = dxfText(db_);
  EXPECT_EQ(text.find("$EXTMIN"), std::string::npos);
  std::unique_ptr<AcDbDatabase> back = readText(text);
  ASSERT_TRUE(back);
  AcDbObjectId again;
  // Object ids belong to one database, so the circle is found in the reopened drawing through its
  // handle, which the file carries.
  ASSERT_EQ(back->getAcDbObjectId(again, false, far.handle()), Acad::eOk);
  EXPECT_EQ(objectText(again), objectText(far));
  // A drawing of finite extents keeps them.
  AcDbObject* o = nullptr;
  ASSERT_EQ(acdbOpenObject(o, far, AcDb::kForWrite), Acad::eOk);
  // An erased entity no longer counts towards the extents, which leaves those of the line, from
  // (-3120, 0) to (0, 100).
  o->erase();
  o->close();
  EXPECT_NE(dxfText(db_).find("$EXTMIN"), std::string::npos);
}

TEST_F(Unsaveable, RecordsKeepTheirValuesWhenGivenNoNumber) {
  OdBGLine line;
  line.SetDiBG(100, 200);
  // One bad number refuses the pair: the valid 300 is dropped too, so the end value below is still
  // 200.
  line.SetDiBG(kNaN, 300);
  // Nothing was set on this side before, so a refusal must leave it unset and not half set with
  // the valid 0.
  line.SetDingBG(0, kInf);
  EXPECT_EQ(line.GetStartDiBG(), 100);
  EXPECT_EQ(line.GetEndDiBG(), 200);
  EXPECT_FALSE(line.HasDingBG());

  OdBGLine_JD nodes;
  AcGeDoubleArray v;
  v.append(1);
  v.append(2);
  nodes.SetDiBGArr(v);
  // The array now holds 1, 2 and NaN. A length of 2 afterwards shows that the earlier array was
  // kept whole and not replaced by the valid part of the new one.
  v.append(kNaN);
  nodes.SetDiBGArr(v);
  nodes.SetDingBG(-kInf);
  AcGeDoubleArray got;
  nodes.GetDiBGArr(got);
  EXPECT_EQ(got.length(), 2);
  EXPECT_FALSE(nodes.HasDingBG());

  OdBGArea area;
  area.SetDingBG(3000);
  // The height of this plane is -1000 * (x + 1e308), or -1e311 at the origin. The flat 3000 set
  // above must survive the refusal, with no plane left behind.
  EXPECT_FALSE(area.SetDingPlane(AcGePlane(AcGePoint3d(-1e308, 0, 0), AcGeVector3d(1000, 0, 1))));
  area.SetDingBG(kNaN);
  EXPECT_FALSE(area.HasDingPlane());
  EXPECT_EQ(area.GetDingBG(), 3000);
  // A sloped plane near the origin is taken as before.
  EXPECT_TRUE(area.SetDingPlane(AcGePlane(AcGePoint3d(1000, 0, 3000), AcGeVector3d(-0.1, 0, 1))));
  EXPECT_NEAR(area.GetDingBGAt(0, 0), 3000 - 100, 1e-9);
}
