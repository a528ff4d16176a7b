// Classes this process does not know are kept as proxies that write their
// groups back unchanged; a file of another program, whose standard objects
// have other handles than a new drawing's, is matched by role.
#include "DxfTestSupport.h"
#include "arx/db/AcDbLine.h"
#include "arx/dxf/AcDbProxy.h"

using namespace dxftest;

namespace {

// Groups of a DXF text, one (code, value) pair a call.
class Text {
 public:
  Text& operator()(int code, const std::string& value) {
    text_ += std::to_string(code) + "\n" + value + "\n";
    return *this;
  }
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

// A drawing of another program: its tables, root dictionary and entities use
// handles that a new drawing gives to its own standard objects (2, 5, 6, 7, C).
std::string foreignDrawing() {
  Text t;
  t(0, "SECTION")(2, "HEADER")(9, "$ACADVER")(1, "AC1027")(9, "$HANDSEED")(5, "60")(9, "$CLAYER")(8, "Walls")(0, "ENDSEC");
  t(0, "SECTION")(2, "CLASSES");
  t(0, "CLASS")(1, "ZZCUSTOM")(2, "ZzCustomEntity")(3, "ZzApp")(90, "1")(91, "1")(280, "0")(281, "1");
  t(0, "CLASS")(1, "ZZOBJECT")(2, "ZzObject")(3, "ZzApp")(90, "0")(91, "1")(280, "0")(281, "0");
  t(0, "ENDSEC");
  t(0, "SECTION")(2, "TABLES");
  t(0, "TABLE")(2, "VPORT")(5, "50")(330, "0")(100, "AcDbSymbolTable")(70, "0")(0, "ENDTAB");
  t(0, "TABLE")(2, "LTYPE")(5, "5")(330, "0")(100, "AcDbSymbolTable")(70, "2");
  t(0, "LTYPE")(5, "14")(330, "5")(100, "AcDbSymbolTableRecord")(100, "AcDbLinetypeTableRecord")(2, "Continuous")(70, "0")(3, "Solid line")(72, "65")(73, "0")(40, "0.0");
  t(0, "LTYPE")(5, "15")(330, "5")(100, "AcDbSymbolTableRecord")(100, "AcDbLinetypeTableRecord")(2, "DASHDOT")(70, "0")(3, "_ . _")(72, "65")(73, "2")(40, "3.0")(49, "2.0")(74, "0")(49, "-1.0")(74, "0");
  t(0, "ENDTAB");
  t(0, "TABLE")(2, "LAYER")(5, "2")(330, "0")(100, "AcDbSymbolTable")(70, "2");
  t(0, "LAYER")(5, "10")(330, "2")(100, "AcDbSymbolTableRecord")(100, "AcDbLayerTableRecord")(2, "0")(70, "0")(62, "7")(6, "Continuous")(390, "F")(347, "E");
  t(0, "LAYER")(5, "11")(330, "2")(100, "AcDbSymbolTableRecord")(100, "AcDbLayerTableRecord")(2, "Walls")(70, "4")(62, "-1")(6, "DASHDOT")(370, "35");
  t(0, "ENDTAB");
  t(0, "TABLE")(2, "APPID")(5, "9")(330, "0")(100, "AcDbSymbolTable")(70, "2");
  t(0, "APPID")(5, "12")(330, "9")(100, "AcDbSymbolTableRecord")(100, "AcDbRegAppTableRecord")(2, "ACAD")(70, "0");
  t(0, "APPID")(5, "13")(330, "9")(100, "AcDbSymbolTableRecord")(100, "AcDbRegAppTableRecord")(2, "ZZAPP")(70, "0");
  t(0, "ENDTAB");
  t(0, "TABLE")(2, "BLOCK_RECORD")(5, "1")(330, "0")(100, "AcDbSymbolTable")(70, "2");
  t(0, "BLOCK_RECORD")(5, "1F")(330, "1")(100, "AcDbSymbolTableRecord")(100, "AcDbBlockTableRecord")(2, "*Model_Space")(340, "22");
  t(0, "BLOCK_RECORD")(5, "1B")(330, "1")(100, "AcDbSymbolTableRecord")(100, "AcDbBlockTableRecord")(2, "*Paper_Space")(340, "1E");
  t(0, "ENDTAB");
  t(0, "ENDSEC");
  t(0, "SECTION")(2, "BLOCKS");
  t(0, "BLOCK")(5, "20")(330, "1F")(100, "AcDbEntity")(8, "0")(100, "AcDbBlockBegin")(2, "*Model_Space")(70, "0")(10, "0.0")(20, "0.0")(30, "0.0")(3, "*Model_Space")(1, "");
  t(0, "ENDBLK")(5, "21")(330, "1F")(100, "AcDbEntity")(8, "0")(100, "AcDbBlockEnd");
  t(0, "ENDSEC");
  t(0, "SECTION")(2, "ENTITIES");
  t(0, "ZZCUSTOM")(5, "6")(330, "1F")(100, "AcDbEntity")(8, "Walls")(100, "ZzCustom")(1, "名称")(10, "1.5")(20, "2.5")(30, "0.0")(40, "7.25")(340, "7")(90, "3");
  t(1001, "ZZAPP")(1000, "kept")(1005, "7");
  t(0, "TEXT")(5, "7")(330, "1F")(100, "AcDbEntity")(8, "0")(100, "AcDbText")(10, "1.0")(20, "2.0")(30, "0.0")(40, "2.5")(1, "hello")(7, "Standard")(100, "AcDbText");
  t(0, "LINE")(5, "30")(330, "1F")(100, "AcDbEntity")(8, "Ghost")(100, "AcDbLine")(10, "0.0")(20, "0.0")(30, "0.0")(11, "5.0")(21, "5.0")(31, "0.0");
  t(1001, "ZZAPP")(1005, "6")(1005, "30");
  t(0, "ENDSEC");
  t(0, "SECTION")(2, "OBJECTS");
  t(0, "DICTIONARY")(5, "C")(330, "0")(100, "AcDbDictionary")(281, "1")(3, "ACAD_GROUP")(350, "41")(3, "ZZDATA")(350, "40");
  t(0, "ZZOBJECT")(5, "40")(102, "{ACAD_REACTORS")(330, "C")(102, "}")(330, "C")(100, "ZzObjectData")(1, "payload")(70, "12")(10, "1.0")(20, "2.0")(30, "3.0");
  t(0, "DICTIONARY")(5, "41")(330, "C")(100, "AcDbDictionary")(281, "1");
  t(0, "ENDSEC");
  t(0, "EOF");
  return t.str();
}

AcDbObjectId at(AcDbDatabase* db, int index) {
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  return index < ids.length() ? ids[index] : AcDbObjectId();
}

resbuf* xdataOf(AcDbObjectId id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  resbuf* rb = obj->xData(L"ZZAPP");
  obj->close();
  return rb;
}

using Proxies = DrawingTest;

}  // namespace

TEST_F(Proxies, UnknownClassesAreKeptAndWrittenBackUnchanged) {
  std::unique_ptr<AcDbDatabase> db = readText(foreignDrawing());
  ASSERT_TRUE(db);
  AcDbObjectId custom = at(db.get(), 0), text = at(db.get(), 1), line = at(db.get(), 2);
  ASSERT_FALSE(line.isNull());

  AcDbProxyEntity* proxy = nullptr;
  ASSERT_EQ(acdbOpenObject(proxy, custom, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(std::wstring(proxy->originalDxfName()), L"ZZCUSTOM");
  EXPECT_EQ(std::wstring(proxy->originalClassName()), L"ZzCustomEntity");
  EXPECT_EQ(std::wstring(proxy->originalAppName()), L"ZzApp");
  EXPECT_EQ(proxy->proxyFlags(), 1);
  EXPECT_EQ(std::wstring(proxy->layer()), L"Walls");
  // The 340 group of its own data points at the TEXT.
  bool pointsAtText = false;
  for (const resbuf* rb = proxy->groups(); rb; rb = rb->rbnext)
    if (rb->restype == 340) {
      AcDbObjectId ref;
      acdbGetObjectId(ref, rb->resval.rlname);
      pointsAtText = ref == text;
    }
  EXPECT_TRUE(pointsAtText);
  proxy->close();
  ASSERT_EQ(acdbOpenObject(proxy, text, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(std::wstring(proxy->originalDxfName()), L"TEXT");
  EXPECT_FALSE(proxy->originalClass().hasClassRecord);
  proxy->close();

  // The handles 6 and 7 are the new drawing's model and paper space: the
  // entities moved to fresh ones, and the xdata handles followed them.
  EXPECT_NE(custom.handle().value(), 6u);
  EXPECT_NE(text.handle().value(), 7u);
  EXPECT_GE(custom.handle().value(), 0x60u) << "fresh handles lie above the file's seed";
  EXPECT_EQ(line.handle().value(), 0x30u) << "a handle nobody else has stays";
  resbuf* xd = xdataOf(line);
  ASSERT_NE(xd, nullptr);
  EXPECT_EQ(std::wstring(xd->rbnext->resval.rstring), custom.handle().text());
  EXPECT_EQ(std::wstring(xd->rbnext->rbnext->resval.rstring), L"30");
  acutRelRb(xd);
  xd = xdataOf(custom);
  ASSERT_NE(xd, nullptr);
  EXPECT_EQ(std::wstring(xd->rbnext->rbnext->resval.rstring), text.handle().text());
  acutRelRb(xd);

  // Tables by role: layer 0 is the new drawing's, the others are added; a
  // layer an entity names and the table lacks is made.
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
  AcDbObjectId zero, walls, ghost;
  EXPECT_EQ(layers->getAt(L"0", zero), Acad::eOk);
  EXPECT_EQ(zero, db->layerZero());
  EXPECT_EQ(layers->getAt(L"Walls", walls), Acad::eOk);
  EXPECT_EQ(layers->getAt(L"Ghost", ghost), Acad::eOk);
  layers->close();
  EXPECT_EQ(db->clayer(), walls);
  AcDbLayerTableRecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, walls, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(rec->isLocked());
  EXPECT_TRUE(rec->isOff());
  EXPECT_EQ(rec->color().colorIndex(), 1);
  EXPECT_EQ(rec->linetypeName(), L"DASHDOT");
  EXPECT_EQ(rec->lineWeight(), 35);
  rec->close();

  // The root dictionary is the drawing's named objects dictionary; the unknown object is a proxy in it.
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  AcDbObjectId dataId, groupId;
  EXPECT_EQ(nod->getAt(L"ZZDATA", dataId), Acad::eOk);
  EXPECT_EQ(nod->getAt(L"ACAD_GROUP", groupId), Acad::eOk);
  nod->close();
  AcDbProxyObject* data = nullptr;
  ASSERT_EQ(acdbOpenObject(data, dataId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(std::wstring(data->originalDxfName()), L"ZZOBJECT");
  EXPECT_EQ(data->ownerId(), db->namedObjectsDictionaryId());
  data->close();
  EXPECT_EQ(groupId.objectClass(), AcDbDictionary::desc());

  // Written back: the unknown groups as they were, the class records of the
  // custom classes, none for the standard TEXT.
  std::string out = dxfText(db.get());
  std::string h = narrow(text.handle().text());
  EXPECT_NE(out.find("100\nZzCustom\n  1\n名称\n 10\n1.5\n 20\n2.5\n 30\n0.0\n 40\n7.25\n340\n" + h + "\n 90\n3\n1001\nZZAPP\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("  0\nCLASS\n  1\nZZCUSTOM\n  2\nZzCustomEntity\n  3\nZzApp\n 90\n1\n 91\n1\n280\n1\n281\n1\n"),
            std::string::npos);
  EXPECT_NE(out.find("  0\nCLASS\n  1\nZZOBJECT\n"), std::string::npos);
  EXPECT_EQ(out.find("  1\nTEXT\n"), std::string::npos);
  EXPECT_NE(out.find("100\nZzObjectData\n  1\npayload\n 70\n12\n 10\n1.0\n 20\n2.0\n 30\n3.0\n"), std::string::npos);

  // And read again it is the same drawing.
  std::unique_ptr<AcDbDatabase> again = readText(out);
  ASSERT_TRUE(again);
  EXPECT_TRUE(sameObjects(db.get(), again.get()));
}

TEST_F(Proxies, AProxyCopiesItsGroups) {
  std::unique_ptr<AcDbDatabase> db = readText(foreignDrawing());
  ASSERT_TRUE(db);
  AcDbProxyEntity* proxy = nullptr;
  ASSERT_EQ(acdbOpenObject(proxy, at(db.get(), 0), AcDb::kForRead), Acad::eOk);
  std::unique_ptr<AcDbProxyEntity> copy(AcDbProxyEntity::cast(proxy->clone()));
  ASSERT_TRUE(copy);
  EXPECT_EQ(std::wstring(copy->originalDxfName()), L"ZZCUSTOM");
  EXPECT_EQ(acutRbLength(copy->groups()), acutRbLength(proxy->groups()));
  EXPECT_GT(acutRbLength(copy->groups()), 5);
  proxy->close();
}
