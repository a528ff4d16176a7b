// Layers: lookup, creation with a style, entities put on layers, layer numbers.
#include <gtest/gtest.h>

#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbSymbolTable.h"
#include "base/arxbase/KwLayer.h"
#include "db/DbTestUtil.h"

namespace {

class LayerTest : public DbTest {
 protected:
  AcDbObjectId line() { return append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))); }

  // Colour index and line-type name of a layer.
  std::pair<int, std::wstring> style(const CString& name) {
    AcDbLayerTableRecord* rec = nullptr;
    EXPECT_EQ(acdbOpenObject(rec, KwLayer::GetLayerId(name, db), AcDb::kForRead), Acad::eOk);
    if (!rec) return {-1, L""};
    std::pair<int, std::wstring> s{rec->color().colorIndex(), rec->linetypeName()};
    rec->close();
    return s;
  }

  int layerCount() {
    AcDbLayerTable* lt = nullptr;
    EXPECT_EQ(db->getLayerTable(lt, AcDb::kForRead), Acad::eOk);
    int n = lt->numRecords();
    lt->close();
    return n;
  }

  static AcCmColor byLayer() {
    AcCmColor c;
    c.setColorMethod(AcCm::kByLayer);
    return c;
  }
};

TEST_F(LayerTest, SetLayerCreatesAMissingLayerAndGivesTheEntityLayerAndColour) {
  AcDbObjectId id = line();
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
  ent->setColorIndex(1);
  EXPECT_FALSE(KwLayer::HasLayer(L"KW_零星", db));
  EXPECT_EQ(KwLayer::SetLayer(ent, L"KW_零星", byLayer()), 1);
  EXPECT_EQ(std::wstring(ent->layer()), L"KW_零星");
  EXPECT_TRUE(ent->color().isByLayer());
  ent->close();
  EXPECT_TRUE(KwLayer::HasLayer(L"KW_零星", db));
  EXPECT_EQ(style(L"KW_零星"), (std::pair<int, std::wstring>{7, L"Continuous"}));
}

TEST_F(LayerTest, SetLayerOnAnExistingLayerKeepsItsStyleAndMatchesWithoutCase) {
  KwCls::cad::LayerParam_T red;
  red.color.setColorIndex(1);
  ASSERT_EQ(KwLayer::CreateNewLayer(L"Walls", red, db), 1);
  int before = layerCount();
  AcDbObjectId id = line();
  AcCmColor green;
  green.setColorIndex(3);
  EXPECT_EQ(KwLayer::SetLayer(id, L"WALLS", green), 1);
  EXPECT_EQ(layerCount(), before);
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(std::wstring(ent->layer()), L"Walls");
  EXPECT_EQ(ent->colorIndex(), 3);
  ent->close();
  EXPECT_EQ(style(L"Walls").first, 1);
}

TEST_F(LayerTest, ANewEntityGetsItsLayerInTheWorkingDatabase) {
  auto* ent = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0));
  EXPECT_EQ(KwLayer::SetLayer(ent, L"KW_施工段", byLayer()), 1);
  EXPECT_TRUE(KwLayer::HasLayer(L"KW_施工段"));
  AcDbObjectId id = append(ent);
  ASSERT_FALSE(id.isNull());
  AcDbEntity* opened = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(opened, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(std::wstring(opened->layer()), L"KW_施工段");
  opened->close();
}

TEST_F(LayerTest, RefusalsChangeNothing) {
  struct Case {
    const wchar_t* what;
    const wchar_t* name;
    bool readOnly;
  };
  const Case cases[] = {
      {L"empty name", L"", false},
      {L"name the table refuses", L"a<b", false},
      {L"entity open for read only", L"KW_天井", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbObjectId id = line();
    int before = layerCount();
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, c.readOnly ? AcDb::kForRead : AcDb::kForWrite), Acad::eOk);
    AcCmColor blue;
    blue.setColorIndex(5);
    EXPECT_EQ(KwLayer::SetLayer(ent, c.name, blue), 0);
    EXPECT_EQ(std::wstring(ent->layer()), L"0");
    EXPECT_TRUE(ent->color().isByLayer());
    ent->close();
    EXPECT_EQ(layerCount(), before);
  }
  EXPECT_EQ(KwLayer::SetLayer(static_cast<AcDbEntity*>(nullptr), L"X", byLayer()), 0);
  EXPECT_FALSE(KwLayer::HasLayer(L"X", db));
}

TEST_F(LayerTest, AnEntityOnALockedLayerIsNotMovedById) {
  addLayer(L"Locked", true);
  AcDbObjectId id = line();
  {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    ent->setLayer(L"Locked");
    ent->close();
  }
  EXPECT_EQ(KwLayer::SetLayer(id, L"Other", byLayer()), 0);
  EXPECT_FALSE(KwLayer::HasLayer(L"Other", db));
  EXPECT_EQ(KwLayer::SetLayer(AcDbObjectId(), L"Other", byLayer()), 0);
}

TEST_F(LayerTest, CreateNewLayerTakesTheStyleAndFallsBackOnWhatIsNoLayerProperty) {
  struct Case {
    const wchar_t* name;
    int colorIndex;  // 256: by layer, 0: by block
    const wchar_t* linetype;
    int wantColor;
    const wchar_t* wantLinetype;
  };
  const Case cases[] = {
      {L"L1", 3, L"CONTINUOUS", 3, L"Continuous"},
      {L"L2", 256, L"Continuous", 7, L"Continuous"},
      {L"L3", 0, L"Continuous", 7, L"Continuous"},
      {L"L4", 5, L"DASHDOT_NOT_LOADED", 5, L"Continuous"},
      {L"L5", 2, L"", 2, L"Continuous"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KwCls::cad::LayerParam_T s;
    s.color.setColorIndex(static_cast<Adesk::UInt16>(c.colorIndex));
    s.strLineType = c.linetype;
    AcDbObjectId layerId;
    ASSERT_EQ(KwLayer::CreateNewLayer(c.name, s, layerId, db), 1);
    EXPECT_EQ(layerId, KwLayer::GetLayerId(c.name, db));
    EXPECT_EQ(style(c.name), (std::pair<int, std::wstring>{c.wantColor, c.wantLinetype}));
  }
  KwCls::cad::LayerParam_T s;
  EXPECT_EQ(KwLayer::CreateNewLayer(L"bad|name", s, db), 0);
  EXPECT_EQ(KwLayer::CreateNewLayer(L"", s, db), 0);
  // An existing layer is left as the user set it.
  s.color.setColorIndex(4);
  EXPECT_EQ(KwLayer::CreateNewLayer(L"l1", s, db), 1);
  EXPECT_EQ(style(L"L1").first, 3);
}

TEST_F(LayerTest, LayerNumbersNameTheLayersOfComponentTypes) {
  struct Case {
    int number;
    int found;
    const wchar_t* name;
  };
  const Case cases[] = {
      {804, 1, L"KW_零星"},   {818, 1, L"KW_施工段"}, {812, 1, L"KW_建筑面积"}, {810, 1, L"KW_天井"},
      {302, 1, L"KW_砼外墙"}, {305, 1, L"KW_砖内墙"}, {308, 1, L"KW_电梯井墙"}, {301, 0, L"unchanged"},
      {800, 0, L"unchanged"}, {300, 0, L"unchanged"}, {-1, 0, L"unchanged"},   {70000, 0, L"unchanged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    CString name = L"unchanged";
    EXPECT_EQ(KwLayer::GetLayerNameOfNumber(c.number, name), c.found);
    EXPECT_EQ(name, CString(c.name));
  }
}

TEST_F(LayerTest, LayersTurnOffAndOn) {
  addLayer(L"A");
  EXPECT_FALSE(KwLayer::IsLayerOff(L"A", db));
  EXPECT_EQ(KwLayer::SetLayerOff(L"A", true, db), 1);
  EXPECT_TRUE(KwLayer::IsLayerOff(L"A", db));
  EXPECT_EQ(KwLayer::SetLayerOff(L"a", true, db), 1);
  EXPECT_EQ(KwLayer::SetLayerOff(L"A", false, db), 1);
  EXPECT_FALSE(KwLayer::IsLayerOff(L"A", db));
  EXPECT_EQ(KwLayer::SetLayerOff(L"missing", true, db), 0);
  EXPECT_FALSE(KwLayer::IsLayerOff(L"missing", db));
}

}  // namespace
