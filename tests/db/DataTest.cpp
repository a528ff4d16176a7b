// Result buffers, extended data, xrecords, dictionaries, layers and colours.
#include <array>
#include <cstring>

#include "db/DbTestUtil.h"

namespace {

struct RbDeleter {
  void operator()(resbuf* rb) const { acutRelRb(rb); }
};
using RbPtr = std::unique_ptr<resbuf, RbDeleter>;

std::vector<short> codesOf(const resbuf* rb) {
  std::vector<short> out;
  for (; rb; rb = rb->rbnext) out.push_back(rb->restype);
  return out;
}

// ---------------------------------------------------------------------------
// Result buffers.

TEST(Resbuf, ValueKindsFollowTheTypeCode) {
  struct KindCase {
    int code;
    AcutValueKind kind;
  };
  const KindCase cases[] = {
      {RTSTR, AcutValueKind::kString},   {RTREAL, AcutValueKind::kReal},   {RTSHORT, AcutValueKind::kShort},
      {RTLONG, AcutValueKind::kLong},    {RT3DPOINT, AcutValueKind::kPoint}, {RTENAME, AcutValueKind::kName},
      {RTLB, AcutValueKind::kNone},      {RTDXF0, AcutValueKind::kString}, {0, AcutValueKind::kString},
      {8, AcutValueKind::kString},       {10, AcutValueKind::kPoint},      {40, AcutValueKind::kReal},
      {62, AcutValueKind::kShort},       {90, AcutValueKind::kLong},       {160, AcutValueKind::kInt64},
      {290, AcutValueKind::kBool},       {310, AcutValueKind::kBinary},    {330, AcutValueKind::kName},
      {360, AcutValueKind::kName},       {1000, AcutValueKind::kString},   {1001, AcutValueKind::kString},
      {1004, AcutValueKind::kBinary},    {1005, AcutValueKind::kString},   {1010, AcutValueKind::kPoint},
      {1040, AcutValueKind::kReal},      {1070, AcutValueKind::kShort},    {1071, AcutValueKind::kLong},
      {1099, AcutValueKind::kNone},      {-1, AcutValueKind::kName},       {20, AcutValueKind::kReal},
      {38, AcutValueKind::kReal},        {1020, AcutValueKind::kReal},
  };
  for (const KindCase& c : cases) EXPECT_EQ(acutValueKindOf(c.code), c.kind) << c.code;
}

TEST(Resbuf, BuildListCopiesValuesAndOwnsStrings) {
  ads_point pt = {1, 2, 3};
  std::wstring text = L"零星";
  RbPtr rb(acutBuildList(RTSTR, text.c_str(), RTREAL, 2.5, RTSHORT, 7, RTLONG, 123456, RT3DPOINT, pt, 1001, L"APP",
                         1040, -1.5, 1070, 3, 1071, 99, 90, 5, 40, 300.0, 0));
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(codesOf(rb.get()), (std::vector<short>{RTSTR, RTREAL, RTSHORT, RTLONG, RT3DPOINT, 1001, 1040, 1070,
                                                    1071, 90, 40}));
  text = L"changed";
  const resbuf* r = rb.get();
  EXPECT_STREQ(r->resval.rstring, L"零星") << "the chain owns a copy";
  r = r->rbnext;
  EXPECT_EQ(r->resval.rreal, 2.5);
  r = r->rbnext;
  EXPECT_EQ(r->resval.rint, 7);
  r = r->rbnext;
  EXPECT_EQ(r->resval.rlong, 123456);
  r = r->rbnext;
  EXPECT_EQ(r->resval.rpoint[2], 3);
  r = r->rbnext;
  EXPECT_STREQ(r->resval.rstring, L"APP");
  EXPECT_EQ(acutRbLength(rb.get()), 11);
  RbPtr copy(acutCopyRb(rb.get()));
  EXPECT_NE(copy->resval.rstring, rb->resval.rstring) << "copies are deep";
  EXPECT_STREQ(copy->resval.rstring, rb->resval.rstring);
  EXPECT_EQ(acutBuildList(12345, 1.0, 0), nullptr) << "a code without a rule gives no chain";
  EXPECT_EQ(acutRelRb(nullptr), RTNORM);
  RbPtr nullText(acutBuildList(RTSTR, static_cast<const ACHAR*>(nullptr), 0));
  EXPECT_STREQ(nullText->resval.rstring, L"");
}

// ---------------------------------------------------------------------------
// Extended data.

class XData : public DbTest {
 protected:
  AcDbObjectId line() { return append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))); }

  Acad::ErrorStatus set(AcDbObjectId id, resbuf* chain) {
    RbPtr owned(chain);
    AcDbObject* obj = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    es = obj->setXData(owned.get());
    obj->close();
    return es;
  }

  RbPtr get(AcDbObjectId id, const ACHAR* app) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    RbPtr out(obj->xData(app));
    obj->close();
    return out;
  }
};

TEST_F(XData, NeedsARegisteredApplication) {
  AcDbObjectId id = line();
  EXPECT_EQ(set(id, acutBuildList(1001, L"WELL", 1000, L"1F", 0)), Acad::eAppNotRegistered);
  EXPECT_EQ(get(id, L"WELL"), nullptr) << "nothing was stored";
  EXPECT_EQ(acdbRegApp(L"WELL"), RTNORM);
  EXPECT_EQ(acdbRegApp(L"WELL"), RTNORM) << "registering again is fine";
  EXPECT_EQ(acdbRegApp(L""), RTERROR);
  EXPECT_EQ(acdbRegApp(nullptr), RTERROR);
  EXPECT_EQ(set(id, acutBuildList(1001, L"WELL", 1000, L"1F", 0)), Acad::eOk);
  RbPtr back = get(id, L"WELL");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(codesOf(back.get()), (std::vector<short>{1001, 1000}));
  EXPECT_STREQ(back->rbnext->resval.rstring, L"1F");
  EXPECT_NE(get(id, L"well"), nullptr) << "application names ignore case";
}

TEST_F(XData, RoundTripsEveryKindAndReplacesPerApplication) {
  acdbRegApp(L"A");
  acdbRegApp(L"B");
  AcDbObjectId id = line();
  ads_point p = {1.5, -2, 3};
  ASSERT_EQ(set(id, acutBuildList(1001, L"A", 1000, L"text", 1002, L"{", 1040, 2.25, 1070, 12, 1002, L"}", 1071,
                                  70000, 1010, p, 1001, L"B", 1005, L"2A", 0)),
            Acad::eOk);
  RbPtr all = get(id, nullptr);
  EXPECT_EQ(codesOf(all.get()), (std::vector<short>{1001, 1000, 1002, 1040, 1070, 1002, 1071, 1010, 1001, 1005}));
  RbPtr a = get(id, L"A");
  EXPECT_EQ(codesOf(a.get()), (std::vector<short>{1001, 1000, 1002, 1040, 1070, 1002, 1071, 1010}));
  const resbuf* r = a.get();
  for (int i = 0; i < 3; ++i) r = r->rbnext;
  EXPECT_EQ(r->resval.rreal, 2.25);
  r = r->rbnext;
  EXPECT_EQ(r->resval.rint, 12);
  r = r->rbnext->rbnext;
  EXPECT_EQ(r->resval.rlong, 70000);
  r = r->rbnext;
  EXPECT_EQ(r->resval.rpoint[0], 1.5);
  // Replacing A leaves B alone; an application with no items loses its data.
  ASSERT_EQ(set(id, acutBuildList(1001, L"A", 1040, 9.0, 0)), Acad::eOk);
  EXPECT_EQ(codesOf(get(id, L"A").get()), (std::vector<short>{1001, 1040}));
  EXPECT_EQ(codesOf(get(id, L"B").get()), (std::vector<short>{1001, 1005}));
  ASSERT_EQ(set(id, acutBuildList(1001, L"B", 0)), Acad::eOk);
  EXPECT_EQ(get(id, L"B"), nullptr);
  EXPECT_EQ(codesOf(get(id, nullptr).get()), (std::vector<short>{1001, 1040}));
}

TEST_F(XData, BadChainsChangeNothing) {
  acdbRegApp(L"A");
  AcDbObjectId id = line();
  ASSERT_EQ(set(id, acutBuildList(1001, L"A", 1000, L"keep", 0)), Acad::eOk);
  struct BadCase {
    const char* name;
    resbuf* chain;
    Acad::ErrorStatus expected;
  };
  BadCase cases[] = {
      {"no application first", acutBuildList(1000, L"x", 0), Acad::eInvalidResBuf},
      {"a DXF code that is no xdata code", acutBuildList(1001, L"A", 40, 1.0, 0), Acad::eInvalidResBuf},
      {"unbalanced braces", acutBuildList(1001, L"A", 1002, L"{", 1000, L"x", 0), Acad::eInvalidResBuf},
      {"closing brace first", acutBuildList(1001, L"A", 1002, L"}", 0), Acad::eInvalidResBuf},
      {"one unregistered application among good ones",
       acutBuildList(1001, L"A", 1000, L"new", 1001, L"NOPE", 1000, L"x", 0), Acad::eAppNotRegistered},
  };
  for (BadCase& c : cases) {
    EXPECT_EQ(set(id, c.chain), c.expected) << c.name;
    RbPtr back = get(id, L"A");
    ASSERT_NE(back, nullptr) << c.name;
    EXPECT_STREQ(back->rbnext->resval.rstring, L"keep") << c.name;
  }
  AcDbObject* obj = nullptr;
  acdbOpenObject(obj, id, AcDb::kForRead);
  RbPtr chain(acutBuildList(1001, L"A", 1000, L"x", 0));
  EXPECT_EQ(obj->setXData(chain.get()), Acad::eNotOpenForWrite);
  obj->close();
}

TEST_F(XData, CopiesAndClonesCarryIt) {
  acdbRegApp(L"WELL");
  AcDbLine original(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  RbPtr chain(acutBuildList(1001, L"WELL", 1000, L"A1", 0));
  ASSERT_EQ(original.setXData(chain.get()), Acad::eOk) << "a non-resident object checks the working database";
  AcDbLine copy = original;
  RbPtr fromCopy(copy.xData(L"WELL"));
  ASSERT_NE(fromCopy, nullptr);
  EXPECT_STREQ(fromCopy->rbnext->resval.rstring, L"A1");
  std::unique_ptr<AcDbLine> cloned(AcDbLine::cast(original.clone()));
  ASSERT_NE(cloned, nullptr);
  RbPtr fromClone(cloned->xData(L"WELL"));
  ASSERT_NE(fromClone, nullptr);
  EXPECT_STREQ(fromClone->rbnext->resval.rstring, L"A1");
}

// ---------------------------------------------------------------------------
// Extension dictionaries and xrecords.

class ExtDict : public DbTest {
 protected:
  AcDbObjectId entityWithDict(AcDbObjectId& dictId) {
    AcDbObjectId id = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    AcDbEntity* ent = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(ent->createExtensionDictionary(), Acad::eOk);
    EXPECT_EQ(ent->createExtensionDictionary(), Acad::eAlreadyInDb);
    dictId = ent->extensionDictionary();
    ent->close();
    return id;
  }

  void putRecord(AcDbObjectId dictId, const ACHAR* key, resbuf* chain) {
    RbPtr owned(chain);
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
    auto* xr = new AcDbXrecord;
    AcDbObjectId xid;
    ASSERT_EQ(dict->setAt(key, xr, xid), Acad::eOk);
    dict->close();
    ASSERT_EQ(xr->setFromRbChain(*owned), Acad::eOk);
    xr->close();
  }

  Acad::ErrorStatus release(AcDbObjectId id) {
    AcDbEntity* ent = nullptr;
    Acad::ErrorStatus es = acdbOpenAcDbEntity(ent, id, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    es = ent->releaseExtensionDictionary();
    ent->close();
    return es;
  }
};

TEST_F(ExtDict, XrecordRoundTripThroughTheDictionary) {
  AcDbObjectId dictId;
  AcDbObjectId id = entityWithDict(dictId);
  ASSERT_TRUE(dictId.isValid());
  putRecord(dictId, L"COMMON", acutBuildList(90, 0, 40, 300.0, 0));
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(dict->numEntries(), 1u);
  EXPECT_TRUE(dict->has(L"common")) << "keys ignore case";
  AcDbObject* obj = nullptr;
  ASSERT_EQ(dict->getAt(L"COMMON", obj, AcDb::kForRead), Acad::eOk);
  dict->close();
  AcDbXrecord* xr = AcDbXrecord::cast(obj);
  ASSERT_NE(xr, nullptr);
  resbuf* chain = nullptr;
  ASSERT_EQ(xr->rbChain(&chain), Acad::eOk);
  RbPtr owned(chain);
  xr->close();
  ASSERT_EQ(codesOf(chain), (std::vector<short>{90, 40}));
  EXPECT_EQ(chain->resval.rlong, 0);
  EXPECT_EQ(chain->rbnext->resval.rreal, 300.0);
  EXPECT_EQ(xr->ownerId(), dictId);
  AcDbEntity* ent = nullptr;
  acdbOpenAcDbEntity(ent, id, AcDb::kForRead);
  EXPECT_EQ(ent->extensionDictionary(), dictId);
  ent->close();
}

TEST_F(ExtDict, ReleaseOnlyWhenEmpty) {
  AcDbObjectId dictId;
  AcDbObjectId id = entityWithDict(dictId);
  putRecord(dictId, L"OTHER", acutBuildList(1, L"x", 0));
  EXPECT_EQ(release(id), Acad::eContainerNotEmpty);
  EXPECT_FALSE(dictId.isErased()) << "a refused release keeps the dictionary";
  // Empty it: remove the entry and erase the record.
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId xid;
  ASSERT_EQ(dict->remove(L"OTHER", xid), Acad::eOk);
  EXPECT_EQ(dict->remove(L"OTHER"), Acad::eKeyNotFound);
  dict->close();
  AcDbObject* xr = nullptr;
  ASSERT_EQ(acdbOpenObject(xr, xid, AcDb::kForWrite), Acad::eOk);
  EXPECT_TRUE(xr->ownerId().isNull()) << "a removed entry has no owner";
  xr->erase();
  xr->close();
  ASSERT_EQ(release(id), Acad::eOk);
  EXPECT_TRUE(dictId.isErased());
  AcDbEntity* ent = nullptr;
  acdbOpenAcDbEntity(ent, id, AcDb::kForRead);
  EXPECT_TRUE(ent->extensionDictionary().isNull());
  ent->close();
  EXPECT_EQ(release(id), Acad::eOk) << "nothing to release is fine";
}

TEST_F(ExtDict, AnOpenDictionaryIsNotReleased) {
  AcDbObjectId dictId;
  AcDbObjectId id = entityWithDict(dictId);
  AcDbObject* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(release(id), Acad::eWasOpenForRead);
  dict->close();
  EXPECT_EQ(release(id), Acad::eOk);
}

TEST_F(ExtDict, ErasingTheOwnerErasesItsDictionaryAndEntries) {
  AcDbObjectId dictId;
  AcDbObjectId id = entityWithDict(dictId);
  putRecord(dictId, L"COMMON", acutBuildList(90, 1, 40, 0.0, 0));
  AcDbObjectId xid;
  {
    AcDbDictionary* d = nullptr;
    acdbOpenObject(d, dictId, AcDb::kForRead);
    d->getAt(L"COMMON", xid);
    d->close();
  }
  AcDbEntity* ent = nullptr;
  acdbOpenAcDbEntity(ent, id, AcDb::kForWrite);
  ent->erase();
  ent->close();
  EXPECT_TRUE(dictId.isErased());
  EXPECT_TRUE(xid.isErased());
  acdbOpenAcDbEntity(ent, id, AcDb::kForWrite, true);
  ent->erase(false);
  ent->close();
  EXPECT_FALSE(dictId.isErased());
  EXPECT_FALSE(xid.isErased());
}

TEST_F(ExtDict, ExtensionDictionariesNeedAResidentWritableObject) {
  AcDbLine free;
  EXPECT_EQ(free.createExtensionDictionary(), Acad::eNotInDatabase);
  AcDbObjectId id = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbEntity* ent = nullptr;
  acdbOpenAcDbEntity(ent, id, AcDb::kForRead);
  EXPECT_EQ(ent->createExtensionDictionary(), Acad::eNotOpenForWrite);
  EXPECT_TRUE(ent->extensionDictionary().isNull());
  ent->close();
}

TEST_F(DbTest, DictionarySetAtReplacesAndIterates) {
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* a = new AcDbXrecord;
  auto* b = new AcDbXrecord;
  auto* c = new AcDbXrecord;
  AcDbObjectId ida, idb, idc;
  ASSERT_EQ(nod->setAt(L"K1", a, ida), Acad::eOk);
  ASSERT_EQ(nod->setAt(L"K2", b, idb), Acad::eOk);
  a->close();
  b->close();
  ASSERT_EQ(nod->setAt(L"k1", c, idc), Acad::eOk) << "the same key in another case";
  c->close();
  EXPECT_TRUE(ida.isErased()) << "the replaced entry is erased";
  EXPECT_EQ(nod->numEntries(), 2u);
  AcDbObjectId found;
  ASSERT_EQ(nod->getAt(L"K1", found), Acad::eOk);
  EXPECT_EQ(found, idc);
  AcDbXrecord refused;
  EXPECT_EQ(nod->setAt(L"", &refused, found), Acad::eInvalidKey);
  EXPECT_FALSE(refused.isDatabaseResident());
  EXPECT_EQ(nod->setName(L"K2", L"K1"), Acad::eDuplicateKey);
  EXPECT_EQ(nod->setName(L"K2", L"K3"), Acad::eOk);
  std::vector<std::wstring> keys;
  std::unique_ptr<AcDbDictionaryIterator> it(nod->newIterator());
  for (; !it->done(); it->next()) keys.push_back(it->name());
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"K1", L"K3"}));
  nod->close();
  AcDbDictionary* ro = nullptr;
  db->getNamedObjectsDictionary(ro, AcDb::kForRead);
  EXPECT_EQ(ro->setAt(L"K9", &refused, found), Acad::eNotOpenForWrite);
  EXPECT_EQ(ro->remove(L"K1"), Acad::eNotOpenForWrite);
  ro->close();
}

TEST_F(DbTest, XrecordRefusesCodesWithoutARule) {
  AcDbXrecord xr;
  resbuf bad;
  std::memset(&bad, 0, sizeof(bad));
  bad.restype = 12345;
  RbPtr good(acutBuildList(1, L"a", 0));
  ASSERT_EQ(xr.setFromRbChain(*good), Acad::eOk);
  EXPECT_EQ(xr.setFromRbChain(bad), Acad::eInvalidResBuf);
  EXPECT_EQ(xr.numItems(), 1) << "the old contents stay";
}

// ---------------------------------------------------------------------------
// Layers and colours.

TEST_F(DbTest, LayerTableRules) {
  AcDbLayerTable* lt = nullptr;
  ASSERT_EQ(db->getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
  EXPECT_TRUE(lt->has(L"0"));
  struct NameCase {
    const wchar_t* name;
    Acad::ErrorStatus expected;
  };
  const NameCase cases[] = {{L"KW_零星", Acad::eOk},   {L"kw_零星", Acad::eDuplicateRecordName},
                            {L"", Acad::eInvalidSymbolTableName}, {L"a<b", Acad::eInvalidSymbolTableName},
                            {L"0", Acad::eDuplicateRecordName}, {L"KW_施工段", Acad::eOk}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const NameCase& c = cases[i];
    auto* rec = new AcDbLayerTableRecord;
    Acad::ErrorStatus es = rec->setName(c.name);
    if (es == Acad::eOk) es = lt->add(rec);
    EXPECT_EQ(es, c.expected) << "case " << i;
    if (es == Acad::eOk)
      rec->close();
    else
      delete rec;
  }
  AcDbObjectIdArray recs;
  lt->recordIds(recs);
  EXPECT_EQ(recs.length(), 3);
  lt->close();
  AcDbLayerTable* ro = nullptr;
  db->getLayerTable(ro, AcDb::kForRead);
  auto* late = new AcDbLayerTableRecord;
  late->setName(L"Late");
  EXPECT_EQ(ro->add(late), Acad::eNotOpenForWrite);
  delete late;
  AcDbLayerTableRecord* rec = nullptr;
  ASSERT_EQ(ro->getAt(L"KW_零星", rec, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(rec->color().colorIndex(), 7) << "new layers are white";
  EXPECT_EQ(rec->linetypeName(), L"Continuous");
  EXPECT_FALSE(rec->isOff());
  EXPECT_FALSE(rec->isLocked());
  EXPECT_FALSE(rec->isFrozen());
  rec->close();
  EXPECT_EQ(ro->getAt(L"missing", rec, AcDb::kForRead), Acad::eKeyNotFound);
  ro->close();
}

// A table's iterator is of the table's own iterator class however it is asked
// for, so the typed record reads work on it.
TEST_F(DbTest, LayerIteratorsAreLayerTableIterators) {
  AcDbLayerTable* lt = nullptr;
  ASSERT_EQ(db->getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
  auto* added = new AcDbLayerTableRecord;
  ASSERT_EQ(added->setName(L"KW_零星"), Acad::eOk);
  ASSERT_EQ(lt->add(added), Acad::eOk);
  added->close();

  AcDbSymbolTableIterator* plain = nullptr;
  ASSERT_EQ(static_cast<AcDbSymbolTable*>(lt)->newIterator(plain), Acad::eOk);
  EXPECT_NE(dynamic_cast<AcDbLayerTableIterator*>(plain), nullptr);
  delete plain;

  AcDbLayerTableIterator* it = nullptr;
  ASSERT_EQ(lt->newIterator(it), Acad::eOk);
  ASSERT_NE(dynamic_cast<AcDbLayerTableIterator*>(static_cast<AcDbSymbolTableIterator*>(it)), nullptr);
  std::vector<std::wstring> names;
  for (; !it->done(); it->step()) {
    AcDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(it->getRecord(rec, AcDb::kForRead), Acad::eOk);
    names.emplace_back(rec->name());
    rec->close();
  }
  delete it;
  lt->close();
  EXPECT_EQ(names, (std::vector<std::wstring>{L"0", L"KW_零星"}));
}

TEST_F(DbTest, EntityLayerAndColour) {
  AcDbObjectId layer = addLayer(L"KW_零星");
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  EXPECT_TRUE(line.color().isByLayer());
  EXPECT_EQ(line.color().colorMethod(), 192);
  EXPECT_EQ(line.colorIndex(), 256);
  EXPECT_EQ(line.setLayer(L"nope"), Acad::eKeyNotFound);
  EXPECT_TRUE(line.layerId().isNull()) << "a missing layer changes nothing";
  ASSERT_EQ(line.setLayer(L"kw_零星"), Acad::eOk);
  EXPECT_EQ(line.layerId(), layer);
  EXPECT_STREQ(line.layer(), L"KW_零星");
  ASSERT_EQ(line.setColorIndex(3), Acad::eOk);
  EXPECT_EQ(line.color().colorMethod(), AcCm::kByACI);
  EXPECT_EQ(line.setColorIndex(300), Acad::eOutOfRange);
  EXPECT_EQ(line.colorIndex(), 3);
  AcCmColor byLayer;
  byLayer.setColorMethod(AcCm::kByLayer);
  line.setColor(byLayer);
  EXPECT_EQ(line.effectiveColor().colorIndex(), 7) << "by layer shows the layer's colour";
  ASSERT_EQ(line.setLayer(db->layerZero()), Acad::eOk);
  EXPECT_EQ(line.setLayer(db->modelSpaceId()), Acad::eKeyNotFound) << "not a layer";
  EXPECT_STREQ(line.linetype(), L"ByLayer");
}

TEST(AcCmColorRules, IndexMethodAndEquality) {
  AcCmColor c;
  EXPECT_TRUE(c.isByLayer());
  EXPECT_EQ(c.setColorIndex(0), Acad::eOk);
  EXPECT_TRUE(c.isByBlock());
  EXPECT_EQ(c.colorMethod(), 193);
  EXPECT_EQ(c.setColorIndex(1), Acad::eOk);
  EXPECT_EQ(c.colorMethod(), 195);
  EXPECT_EQ(c.setColorIndex(257), Acad::eOutOfRange);
  EXPECT_EQ(c.colorIndex(), 1);
  AcCmColor d;
  d.setColorIndex(1);
  EXPECT_EQ(c, d);
  d.setRGB(10, 20, 30);
  EXPECT_NE(c, d);
  EXPECT_TRUE(d.isByColor());
  EXPECT_EQ(d.red(), 10);
  EXPECT_EQ(d.blue(), 30);
}

}  // namespace
