// Section outlines of components from their attributes.
#include <gtest/gtest.h>

#include <cmath>

#include "base/BaseTestSupport.h"
#include "base/projarx/CreateEntityPubFun.h"
#include "geometry/KwPoly.h"

namespace {

using CreateEntityPubFun::CSectioninfo;
using CreateEntityPubFun::CSectioninfoArray;
using CreateEntityPubFun::GetSectionPolyLine;

// Checks how a component's attributes become a section outline placed in space. A test finds a
// component by type, may overwrite attributes, calls GetSectionPolyLine with a point, a normal and
// perhaps a direction, and compares points, bulges and edge flags with a table. The component data
// and the error log are shared between calls, so tests that depend on them reset them first. The
// outline can then be turned into a polyline for measuring.
struct P {
  double x, y, z, bulge;
};

class SectionTest : public basetest::BaseTest {
 protected:
  // Points, bulges and edge flags are parallel lists with one entry per vertex. Their lengths are
  // checked with fatal assertions before the entries are indexed.
  static void expectSection(const CSectioninfo& s, const std::vector<P>& want, const std::vector<std::wstring>& flags) {
    ASSERT_EQ(s.GetCount(), static_cast<int>(want.size()));
    ASSERT_EQ(s.m_bulges.length(), s.GetCount());
    for (int i = 0; i < s.GetCount(); ++i) {
      const P& w = want[static_cast<size_t>(i)];
      EXPECT_LT(s.m_pts[i].distanceTo(AcGePoint3d(w.x, w.y, w.z)), 1e-9) << "vertex " << i;
      EXPECT_NEAR(s.m_bulges[i], w.bulge, 1e-12) << "vertex " << i;
    }
    ASSERT_EQ(s.m_edgeFlags.GetSize(), static_cast<INT_PTR>(flags.size()));
    for (size_t i = 0; i < flags.size(); ++i) EXPECT_EQ(s.m_edgeFlags[static_cast<INT_PTR>(i)].str(), flags[i]);
  }
  static void setAttr(int comId, const wchar_t* name, const wchar_t* value) {
    ASSERT_EQ(CComponentsContainer::SetComAttribute(comId, CComParmsSet_ParmName::Vx_ParmType, name, value), 1);
  }
};

TEST_F(SectionTest, SeededComponentsGiveTheirSections) {
  struct Case {
    short type;
    std::vector<P> verts;
    std::vector<std::wstring> flags;
  };
  // Sizes are halved about the origin where the section is centred: the pit is 1500 by 1500,
  // giving -750 to 750 both ways, and type 804 is 800 wide and 60 thick, giving -400 to 400 across
  // and 0 to 60 up. Those sections still carry one flag per vertex, each empty.
  const Case cases[] = {
      // Projecting component: its outline as written, with the edge flags.
      {801, {{0, 0, 0, 0}, {1500, 0, 0, 0}, {1500, 1200, 0, 0}, {0, 1200, 0, 0}}, {L"1", L"2", L"2", L"2"}},
      {802, {{0, 0, 0, 0}, {2000, 0, 0, 0}, {2000, 1000, 0, 0}, {0, 1000, 0, 0}}, {L"1", L"0", L"0", L"0"}},
      // Pit: a centred rectangle.
      {510, {{-750, -750, 0, 0}, {750, -750, 0, 0}, {750, 750, 0, 0}, {-750, 750, 0, 0}}, {L"", L"", L"", L""}},
      // Line components: width across, thickness up.
      {804, {{-400, 0, 0, 0}, {400, 0, 0, 0}, {400, 60, 0, 0}, {-400, 60, 0, 0}}, {L"", L"", L"", L""}},
      {808, {{-150, 0, 0, 0}, {150, 0, 0, 0}, {150, 300, 0, 0}, {-150, 300, 0, 0}}, {L"", L"", L"", L""}},
      {902, {{-100, 0, 0, 0}, {100, 0, 0, 0}, {100, 300, 0, 0}, {-100, 300, 0, 0}}, {L"", L"", L"", L""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    int comId = comOfType(c.type);
    ASSERT_GE(comId, 0);
    CSectioninfoArray sections;
    ASSERT_EQ(GetSectionPolyLine(comId, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), sections), 1);
    ASSERT_EQ(sections.GetSize(), 1);
    expectSection(sections[0], c.verts, c.flags);
  }
  EXPECT_EQ(CErrLog::Instance()->Count(), 0);
}

TEST_F(SectionTest, ComponentsWithoutASectionGiveNone) {
  // A post-cast strip has a width but no thickness; a light well and a
  // building area have no size at all; -1 is no component.
  for (int comId : {comOfType(809), comOfType(810), comOfType(812), -1, 999999}) {
    CSectioninfoArray sections;
    // A leftover entry shows that the array is emptied even when no section is found.
    sections.Add(CSectioninfo());
    EXPECT_EQ(GetSectionPolyLine(comId, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), sections), 0) << comId;
    EXPECT_EQ(sections.GetSize(), 0);
  }
  EXPECT_EQ(CErrLog::Instance()->Count(), 0) << "nothing malformed, nothing logged";
}

TEST_F(SectionTest, TheSectionIsPlacedAtThePointAlongTheDirection) {
  int comId = comOfType(801);
  // Vertices are separated by semicolons, each as x,y with an optional third number for the bulge.
  // The trailing semicolon adds no vertex. The uneven shape and the single bulge make a wrong turn
  // or a mirrored outline visible.
  setAttr(comId, L"JM", L"0,0;100,0,0.5;100,50;0,50;");
  const double r = std::sqrt(0.5);
  struct Case {
    const char* what;
    AcGePoint3d at;
    AcGeVector3d normal, dir;
    std::vector<P> verts;
  };
  // The section's own y axis is laid along the direction, and +y is the default. Towards +x the
  // outline makes a quarter turn clockwise, so (100,50) lands on (50,-100). In the diagonal case
  // the 5 along the normal is dropped and (100,0) lands on about (70.7,-70.7).
  const Case cases[] = {
      {"default direction", {1000, 2000, 30}, {0, 0, 1}, {0, 0, 0},
       {{1000, 2000, 30, 0}, {1100, 2000, 30, 0.5}, {1100, 2050, 30, 0}, {1000, 2050, 30, 0}}},
      {"towards -y: turned half round", {0, 0, 0}, {0, 0, 1}, {0, -3, 0},
       {{0, 0, 0, 0}, {-100, 0, 0, 0.5}, {-100, -50, 0, 0}, {0, -50, 0, 0}}},
      {"towards +x", {0, 0, 0}, {0, 0, 1}, {1, 0, 0},
       {{0, 0, 0, 0}, {0, -100, 0, 0.5}, {50, -100, 0, 0}, {50, 0, 0, 0}}},
      {"diagonal, the direction tilted out of the plane", {0, 0, 0}, {0, 0, 1}, {1, 1, 5},
       {{0, 0, 0, 0}, {100 * r, -100 * r, 0, 0.5}, {100 * r + 50 * r, -100 * r + 50 * r, 0, 0}, {50 * r, 50 * r, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSectioninfoArray sections;
    // A zero direction in the table is a marker for the overload that takes no direction. Passed
    // on as a direction, it would be refused.
    int n = c.dir.isZeroLength() ? GetSectionPolyLine(comId, c.at, c.normal, sections)
                                 : GetSectionPolyLine(comId, c.at, c.normal, c.dir, sections);
    ASSERT_EQ(n, 1);
    expectSection(sections[0], c.verts, {L"1", L"2", L"2", L"2"});
  }
}

TEST_F(SectionTest, ASectionBecomesAPolylineInItsPlane) {
  int comId = comOfType(801);
  CSectioninfoArray sections;
  ASSERT_EQ(GetSectionPolyLine(comId, AcGePoint3d(10, 20, 0), AcGeVector3d(0, 0, 1), sections), 1);
  AcDbPolyline pl;
  sections[0].ToPolyline(pl);
  EXPECT_TRUE(pl.isClosed());
  ASSERT_EQ(pl.numVerts(), 4u);
  double area = 0;
  pl.getArea(area);
  EXPECT_NEAR(area, 1500.0 * 1200.0, 1e-6);
  // The half width of the section to the left, as the post-cast-strip bar measures it.
  int pit = comOfType(510);
  ASSERT_EQ(GetSectionPolyLine(pit, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), sections), 1);
  // The same polyline is filled again, so the conversion has to replace the vertices of the
  // earlier section.
  sections[0].ToPolyline(pl);
  // The pit reaches x = -750, so its farthest extent towards -x is 750.
  EXPECT_NEAR(KwPoly::GetFarPoint(pl, AcGeVector2d(-1, 0)), 750.0, 1e-9);

  // A section in a vertical plane keeps its points when made a polyline.
  ASSERT_EQ(GetSectionPolyLine(comId, AcGePoint3d(5, 6, 7), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1), sections),
            1);
  sections[0].ToPolyline(pl);
  for (unsigned int i = 0; i < pl.numVerts(); ++i) {
    // Points are read back in world coordinates, so the comparison covers the polyline's plane and
    // elevation as well as its flat vertices.
    AcGePoint3d p;
    pl.getPointAt(i, p);
    EXPECT_LT(p.distanceTo(sections[0].m_pts[static_cast<int>(i)]), 1e-9) << i;
  }
}

TEST_F(SectionTest, MalformedAttributesAreLoggedAndGiveNoSection) {
  struct Case {
    short type;
    const wchar_t* name;
    const wchar_t* value;
  };
  // The outlines fail by having two vertices, a letter for a number, a vertex with one coordinate,
  // and a vertex with four values. The sizes fail by a missing second factor, a negative or
  // non-numeric factor, a width in words and a thickness of zero.
  const Case cases[] = {
      {801, L"JM", L"0,0;100,0"},           {801, L"JM", L"0,0;100,x;0,50"}, {801, L"JM", L"0,0;100;0,50;1,1"},
      {801, L"JM", L"0,0,1,2;1,0;0,1"},     {510, L"KS", L"1500"},          {510, L"KS", L"-1*5"},
      {510, L"KS", L"a*b"},                 {804, L"Width", L"wide"},       {804, L"hd", L"0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << CStringA(c.value).GetString());
    std::wstring error;
    ASSERT_TRUE(CProjectDatabase::OpenInMemory(error));  // a fresh seed for every case
    int comId = comOfType(c.type);
    setAttr(comId, c.name, c.value);
    // Cleared after the set-up, so that the single entry expected below can come only from the
    // section call, and it must quote the rejected value.
    CErrLog::Instance()->Clear();
    CSectioninfoArray sections;
    EXPECT_EQ(GetSectionPolyLine(comId, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), sections), 0);
    EXPECT_EQ(sections.GetSize(), 0);
    ASSERT_EQ(CErrLog::Instance()->Count(), 1);
    EXPECT_NE(CErrLog::Instance()->Last().Find(c.value), -1);
  }
}

TEST_F(SectionTest, FewerEdgeFlagsThanVerticesLeaveTheRestEmpty) {
  int comId = comOfType(801);
  // Two flags for four vertices: the first two are used and the other two come out as empty
  // strings.
  setAttr(comId, L"JMBian", L"1|2");
  // Taken alone, this size would give a rectangle from -5 to 5. The expected 1500 by 1200 outline
  // shows that JM wins when both are present.
  setAttr(comId, L"KS", L"10*10");  // the outline rule comes first
  CSectioninfoArray sections;
  ASSERT_EQ(GetSectionPolyLine(comId, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), sections), 1);
  expectSection(sections[0], {{0, 0, 0, 0}, {1500, 0, 0, 0}, {1500, 1200, 0, 0}, {0, 1200, 0, 0}},
                {L"1", L"2", L"", L""});
}

TEST_F(SectionTest, ADegenerateFrameGivesNoSection) {
  int comId = comOfType(801);
  CSectioninfoArray sections;
  EXPECT_EQ(GetSectionPolyLine(comId, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 0), sections), 0);
  // A direction parallel to the normal has no part lying in the plane, so it cannot orient the
  // section, just like the zero direction below.
  EXPECT_EQ(GetSectionPolyLine(comId, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 0, 2), sections), 0);
  EXPECT_EQ(GetSectionPolyLine(comId, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 0, 0), sections), 0);
  EXPECT_EQ(sections.GetSize(), 0);
}

}  // namespace
