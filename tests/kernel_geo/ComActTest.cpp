// ComAct: the layer of a component's type and the width of an entity.
#include "GeoTestSupport.h"
#include "arx/db/AcDbLine.h"
#include "kernel/comact/ComAct.h"

using namespace geotest;

class ComActTest : public DrawingTest {
 protected:
  // Returns the names in the order of the table's iterator, so two calls can be compared directly
  // as long as the table has not changed.
  std::vector<std::wstring> layerNames() {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db_->getLayerTable(table, AcDb::kForRead), Acad::eOk);
    std::vector<std::wstring> names;
    AcDbLayerTableIterator* it = nullptr;
    table->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbLayerTableRecord* rec = nullptr;
      if (it->getRecord(rec, AcDb::kForRead) != Acad::eOk) continue;
      const ACHAR* name = nullptr;
      rec->getName(name);
      // The name is copied into a string here, before the record that owns the characters is
      // closed.
      names.push_back(name);
      rec->close();
    }
    // newIterator hands the iterator over to the caller, who has to delete it.
    delete it;
    table->close();
    return names;
  }
};

TEST_F(ComActTest, LayerOfTheComponentsTypeWithoutCreatingIt) {
  const std::vector<std::wstring> before = layerNames();
  struct Case {
    int comId;
    const wchar_t* layer;
  };
  // Types 804 and 510 share one layer. For -1 and 987654, which match no component, the caller's
  // default name comes back unchanged.
  const Case cases[] = {
      {comOfType(812), L"KW_建筑面积"}, {comOfType(818), L"KW_施工段"}, {comOfType(810), L"KW_天井"},
      {comOfType(804), L"KW_零星"},     {comOfType(510), L"KW_零星"},   {-1, L"默认层"},
      {987654, L"默认层"},
  };
  for (const Case& c : cases) EXPECT_EQ(ComAct::GetComLayer(c.comId, L"默认层"), CString(c.layer)) << c.comId;
  // A lookup that added a layer to the drawing would make this list longer than the one taken
  // before.
  EXPECT_EQ(layerNames(), before);
}

TEST_F(ComActTest, WidthsOfEntitiesThatHaveOne) {
  AcDbObjectId strip = appendLineCom<CKwAcHJD>(809, poly({{0, 0, 0}, {5000, 0, 0}}), 800.0);
  AcDbObjectId wall = append(new CKwAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 240.0));
  auto* beam = new CKwAcLiangZZ;
  beam->SetPolyCent(poly({{0, 0, 0}, {6000, 0, 0}}));
  beam->setWidth(300.0);
  AcDbObjectId beamId = append(beam);
  // The column has sides of 400, yet the table expects 0 for it: its section does not count as a
  // width.
  AcDbObjectId column = append(new CKwAcPole(AcGePoint3d(0, 0, 0), 400, 400));
  AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  // A strip whose width really is 0 gives the same answer as an entity without a width, so callers
  // cannot tell the two apart from the result.
  AcDbObjectId zero = appendLineCom<CKwAcSS>(804, poly({{0, 0, 0}, {5000, 0, 0}}), 0.0);
  struct Case {
    const char* what;
    AcDbObjectId id;
    double width;
  };
  const Case cases[] = {{"post-cast strip", strip, 800.0}, {"wall", wall, 240.0},       {"beam", beamId, 300.0},
                        {"column: none", column, 0.0},     {"plain line", line, 0.0},   {"zero width", zero, 0.0},
                        {"null id", AcDbObjectId(), 0.0}};
  for (const Case& c : cases) EXPECT_EQ(ComAct::GetWidth(c.id), c.width) << c.what;
}
