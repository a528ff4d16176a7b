// A drawing saved as DXF and opened again is the same drawing: every entity
// class of the platform, the tables, extended data, extension dictionaries
// with xrecords, the named objects, handles, order, the current layer and the
// handle seed.
#include <array>
#include <cmath>
#include <cstring>
#include <set>

#include "DxfTestSupport.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/AcDbRegion.h"
#include "arx/dxf/AcDbProxy.h"
#include "entities/ComponentKinds.h"
#include "entities/KwEntities.h"
#include "project/AccessProject.h"
#include "project/VxComponentManager.h"

using namespace dxftest;

namespace {

// Builds a drawing that holds an entity of each concrete class in the class dictionary, writes it
// as DXF, reads it back and compares the two. The helpers supply distinctive geometry and one
// resbuf chain each for xdata and xrecords; build() joins them into db_ and has to run first in
// the tests that look at ids_ or erased_. Because handles survive the trip, an object of the
// original is found in the copy by its handle, while ids differ from database to database. One
// test hands the saved file to ezdxf as an independent reader.
AcDbPolyline poly(std::initializer_list<std::array<double, 3>> vs, bool closed) {
  AcDbPolyline p;
  unsigned i = 0;
  // Each triple is x, y and the bulge of the segment that starts at that vertex, the tangent of a
  // quarter of its arc angle: 0 is straight, 1 a half circle.
  for (const auto& v : vs) p.addVertexAt(i++, AcGePoint2d(v[0], v[1]), v[2]);
  p.setClosed(closed);
  return p;
}

int comOfType(int type) {
  // Stays -1 when the lookup stores nothing. The search covers the current floor only.
  int id = -1;
  CAccessProject_ComponentsTable().GetComIdFloorComType(CVxComponentManager::Instance()->GetCurFloorID(),
                                                        static_cast<short>(type), id);
  return id;
}

// Gives an entity of any class of the platform geometry and fields unlike its defaults.
void fill(AcDbEntity* e, int n) {
  // Spaces the entities 1000 units apart along x, so that two of one kind cannot be confused: the
  // first lies at 0, the fourth at 3000. An entity that matches no branch below, such as the
  // proxy, stays as it was created.
  double d = 1000.0 * n;
  if (auto* l = AcDbLine::cast(e)) {
    l->setStartPoint(AcGePoint3d(d, 0.1, 0));
    // One third has no finite decimal or binary form, so a writer that rounds its digits would be
    // caught here.
    l->setEndPoint(AcGePoint3d(d + 1234.5678, 1.0 / 3.0, 2.5));
  } else if (auto* a = AcDbArc::cast(e)) {
    a->setCenter(AcGePoint3d(d, 50, 0));
    a->setRadius(333.25);
    a->setStartAngle(0.3);
    a->setEndAngle(5.9);
  } else if (auto* c = AcDbCircle::cast(e)) {
    c->setCenter(AcGePoint3d(d, -50, 0));
    c->setRadius(M_PI);
  } else if (auto* el = AcDbEllipse::cast(e)) {
    el->set(AcGePoint3d(d, 7, 0), AcGeVector3d::kZAxis, AcGeVector3d(300, 400, 0), 0.35, 0.5, 4.0);
  } else if (auto* p = AcDbPolyline::cast(e)) {
    p->addVertexAt(0, AcGePoint2d(d, 0), 0.4, 10, 20);
    // A bulge of -1 is a half circle run clockwise. The last two numbers are the start and end
    // width of the segment, here different so that a swap would show.
    p->addVertexAt(1, AcGePoint2d(d + 500, 0), -1.0, 0, 5);
    p->addVertexAt(2, AcGePoint2d(d + 500, 700), 0, 3, 3);
    p->setClosed(true);
    p->setElevation(12.5);
  } else if (auto* r = AcDbRegion::cast(e)) {
    // The outline lives on the stack and the array only points to it, so it has to outlive the
    // createFromCurves call.
    AcDbPolyline outline = poly({{{d, 0, 0}}, {{d + 900, 0, 0.5}}, {{d + 900, 600, 0}}, {{d, 600, 0}}}, true);
    AcDbVoidPtrArray curves, regions;
    curves.append(&outline);
    ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
    ASSERT_EQ(regions.length(), 1);
    // The new region belongs to the caller, and the smart pointer frees it. Its content is copied
    // into the entity that the class made, since that is the object the drawing will hold.
    std::unique_ptr<AcDbRegion> made(static_cast<AcDbRegion*>(regions[0]));
    *r = *made;
  } else if (auto* k = CKwAcEntity::cast(e)) {
    // Only classes with a registered kind get a component; the first of the kind's types picks it.
    // An ASSERT that fails here leaves fill() alone, not the test.
    if (const auto* kind = tarvel::entities::findKindOfClass(k->isA())) {
      ASSERT_EQ(k->SetComId(comOfType(kind->comTypes.front())), 1);
    }
    // The line feed and the Chinese text make the name a test of escaping and encoding as well.
    k->SetName(L"构件\n第" + CString(std::to_wstring(n).c_str()) + L"号");
    k->SetFreedomDraw(0);
    if (auto* area = CKwAcAreaEnt::cast(e)) {
      if (!CKwAcAreaCom::cast(e))
        area->SetBound(poly({{{d, 0, 0.2}}, {{d + 800, 0, 0}}, {{d + 800, 650, -0.1}}}, true));
    } else if (auto* line = CKwAcLineEnt::cast(e)) {
      line->SetPolyCent(poly({{{d, 0, 0}}, {{d + 1000, 0, 0.4}}, {{d + 1500, 800, 0}}}, false));
      line->setWidth(120);
      line->SetLeftWidth(35);
    } else if (auto* dot = CKwAcDotEnt::cast(e)) {
      dot->SetInsertPt(AcGePoint3d(d, 20, 30));
      // A vector of unit length, since 0.36 + 0.64 = 1, and off both axes.
      dot->SetVctX(AcGeVector3d(0.6, 0.8, 0));
      if (auto* sec = CKwAcDotPolyEnt::cast(e))
        sec->SetJmOrigin(poly({{{0, 0, 0}}, {{900, 0, 0.3}}, {{900, 600, 0}}, {{0, 600, 0}}}, true));
    } else if (auto* wall = CKwAcOneLineEnt::cast(e)) {
      wall->SetBorder(AcGePoint3d(d, 0, 0), AcGePoint3d(d + 3000, 100, 0), 0.05);
    }
    if (!CKwAcMultiLineEnt::cast(e)) {
      k->SetBGMode(OdBGData::kDiBG);
      k->SetDiBG(-450.5);
    }
    k->InitTextPosition(100.0);
  }
}

// Every concrete entity class the class dictionary holds, made by name.
std::vector<AcRxClass*> entityClasses() {
  // The platform's own classes enter the dictionary when first named.
  for (AcRxClass* c : {AcDbLine::desc(), AcDbArc::desc(), AcDbCircle::desc(), AcDbEllipse::desc(),
                       AcDbPolyline::desc(), AcDbRegion::desc(), AcDbProxyEntity::desc()})
    (void)c;
  std::vector<AcRxClass*> out;
  AcRxDictionary* dict = acrxClassDictionary;
  for (const std::wstring& key : dict->keys()) {
    AcRxClass* cls = AcRxClass::cast(dict->at(key.c_str()));
    // The constructor test drops abstract classes and the name test drops classes without a DXF
    // name. The order of the dictionary's keys decides which entities become ids_[0], ids_[1] and
    // so on.
    if (cls && cls->constructor() && *cls->dxfName() && cls->isDerivedFrom(AcDbEntity::desc())) out.push_back(cls);
  }
  return out;
}

resbuf* everyXDataKind(AcDbObjectId other) {
  static const ads_real pt[3] = {1.5, -2.25, 1e-9};
  static char bytes[] = {0, 1, 2, static_cast<char>(0xFF)};
  ads_binary bin{4, bytes};
  // The 1005 group holds a handle as text. It can be compared literally after reading because the
  // objects keep their handles.
  std::wstring handle = other.handle().text();
  // The first string holds both a real line feed and the characters ^J, which must not become the
  // same thing in the file. Each 1001 opens the data of one application, the 1002 braces pair up,
  // and the 0 ends the list.
  return acutBuildList(1001, L"KWAPP", 1000, L"文本\n第二行 ^J", 1002, L"{", 1070, 7, 1071, 123456789, 1002, L"}",
                       1003, L"KW_零星", 1004, &bin, 1005, handle.c_str(), 1010, pt, 1011, pt, 1012, pt, 1013, pt,
                       1040, 0.1, 1041, 2500.0, 1042, 0.5, 1001, L"WELL", 1000, L"", 0);
}

resbuf* everyRecordKind(AcDbObjectId a, AcDbObjectId b) {
  static const ads_real pt[3] = {10.0, 20.0, 30.0};
  static char bytes[] = {'D', 'X', 'F'};
  ads_binary bin{3, bytes};
  ads_name na = {a.asOldId(), 0}, nb = {b.asOldId(), 0};
  // Fifteen items, the number checked after reading. The 20 follows a complete 3D point and must
  // stay a separate real; 70000 does not fit 16 bits and 1 << 40 does not fit 32. The cast comes
  // before the shift because an int cannot be shifted by 40, and because a variadic call passes
  // the argument in the type it has.
  return acutBuildList(1, L"COMMON", 300, L"说明", 40, -0.5, 10, pt, 20, 99.0, 70, -3, 90, 70000, 160,
                       static_cast<Adesk::Int64>(1) << 40, 290, 1, 310, &bin, 330, na, 340, nb, 350, na, 360, nb, 320,
                       L"ABC", 0);
}

class RoundTrip : public DrawingTest {
 protected:
  // A drawing with every entity class, tables, xdata, dictionaries and xrecords.
  void build() {
    layer_ = addLayer(L"KW_零星", 3);
    AcDbObjectId locked = addLayer(L"Locked", 5);
    AcDbLinetypeTable* lts = nullptr;
    ASSERT_EQ(db_->getLinetypeTable(lts, AcDb::kForWrite), Acad::eOk);
    // The linetype is added and closed before the layer below refers to it by name.
    auto* dashed = new AcDbLinetypeTableRecord;
    dashed->setName(L"DASHED");
    dashed->setComments(L"__ __ __");
    dashed->setPatternLength(12.5);
    ASSERT_EQ(lts->add(dashed), Acad::eOk);
    dashed->close();
    lts->close();
    AcDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, locked, AcDb::kForWrite), Acad::eOk);
    AcCmColor rgb;
    rgb.setRGB(10, 200, 30);
    rec->setColor(rgb);
    // Every setting of this layer is moved away from the usual one, so a field lost in the file
    // cannot be hidden by a default.
    rec->setIsFrozen(true);
    rec->setIsOff(true);
    rec->setIsPlottable(false);
    rec->setLineWeight(AcDb::kLnWt050);
    ASSERT_EQ(rec->setLinetypeName(L"DASHED"), Acad::eOk);
    rec->close();
    ASSERT_EQ(acdbRegApp(L"KWAPP"), RTNORM);
    ASSERT_EQ(acdbRegApp(L"WELL"), RTNORM);
    // Set before any entity exists, because setDatabaseDefaults() below puts entities on the
    // current layer.
    ASSERT_EQ(db_->setClayer(layer_), Acad::eOk);

    int n = 0;
    for (AcRxClass* cls : entityClasses()) {
      auto* e = AcDbEntity::cast(cls->create());
      ASSERT_NE(e, nullptr) << narrow(cls->name());
      fill(e, n++);
      // A failed ASSERT inside fill() returns only from fill(), so the loop has to look for it
      // here.
      if (::testing::Test::HasFatalFailure()) return;
      e->setDatabaseDefaults(db_);
      // The counter has already moved on: the third entity sees n = 3 and gets colour 4. The + 1
      // keeps the index within 1 to 255 and away from 0, which means by block.
      if (n % 3 == 0) e->setColorIndex(static_cast<Adesk::UInt16>(n % 255 + 1));
      ids_.append(append(e));
    }
    // A block of its own with an entity in it.
    AcDbBlockTable* bt = nullptr;
    ASSERT_EQ(db_->getBlockTable(bt, AcDb::kForWrite), Acad::eOk);
    auto* blk = new AcDbBlockTableRecord;
    blk->setName(L"BLK_1");
    blk->setOrigin(AcGePoint3d(5, 6, 7));
    AcDbObjectId blkId;
    ASSERT_EQ(bt->add(blkId, blk), Acad::eOk);
    blk->close();
    bt->close();
    // Goes into the block instead of the model space, so it is not in ids_ and the order check
    // does not see it.
    append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), blkId);

    // Extended data, an extension dictionary with an xrecord, named objects.
    AcDbEntity* first = nullptr;
    ASSERT_EQ(acdbOpenObject(first, ids_[0], AcDb::kForWrite), Acad::eOk);
    // The data refers to the second entity, so ids_ has to be complete before this point.
    resbuf* xd = everyXDataKind(ids_[1]);
    ASSERT_EQ(first->setXData(xd), Acad::eOk);
    acutRelRb(xd);
    ASSERT_EQ(first->createExtensionDictionary(), Acad::eOk);
    // The id is kept because the entity is closed before its dictionary is opened for writing.
    AcDbObjectId dictId = first->extensionDictionary();
    first->close();
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
    auto* xrec = new AcDbXrecord;
    resbuf* items = everyRecordKind(ids_[2], ids_.last());
    ASSERT_EQ(xrec->setFromRbChain(items), Acad::eOk);
    acutRelRb(items);
    AcDbObjectId xrecId;
    ASSERT_EQ(dict->setAt(L"COMMON", xrec, xrecId), Acad::eOk);
    xrec->close();
    dict->close();

    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db_->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* mine = new AcDbDictionary;
    AcDbObjectId mineId;
    ASSERT_EQ(nod->setAt(L"KW_DATA", mine, mineId), Acad::eOk);
    auto* note = new AcDbXrecord;
    resbuf* text = acutBuildList(1, L"项目", 0);
    note->setFromRbChain(text);
    acutRelRb(text);
    AcDbObjectId noteId;
    mine->setAt(L"NOTE", note, noteId);
    note->close();
    mine->close();
    nod->close();

    // An entity erased before the save, last in handle order.
    erased_ = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 9, 0)));
    AcDbEntity* gone = nullptr;
    ASSERT_EQ(acdbOpenObject(gone, erased_, AcDb::kForWrite), Acad::eOk);
    // The id stays in erased_ so that its handle can be asked for later. sameObjects() passes over
    // erased objects, which is why the original still equals a copy that lacks this one.
    gone->erase();
    gone->close();
  }

  AcDbObjectId layer_, erased_;
  AcDbObjectIdArray ids_;
};

// Pairs class name and handle in model space order. sameObjects() looks objects up by handle and
// would not notice entities that changed places.
std::vector<std::wstring> classNamesInOrder(AcDbDatabase* db) {
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  std::vector<std::wstring> out;
  for (const AcDbObjectId& id : ids) out.push_back(id.objectClass()->name() + std::wstring(L"@") + id.handle().text());
  return out;
}

}  // namespace

TEST_F(RoundTrip, EveryClassTableAndObjectComesBackUnderItsHandle) {
  build();
  ASSERT_FALSE(HasFatalFailure());
  // The test covers the platform's classes and the entity library's.
  std::set<std::wstring> classes;
  for (AcRxClass* c : entityClasses()) classes.insert(c->name());
  for (const wchar_t* must : {L"AcDbLine", L"AcDbArc", L"AcDbCircle", L"AcDbEllipse", L"AcDbPolyline", L"AcDbRegion",
                              L"AcDbProxyEntity", L"CKwAcSS", L"CKwAcAreaCom", L"CKwAcWall", L"CKwAcLiangZZ"})
    EXPECT_TRUE(classes.count(must)) << narrow(must);
  // A lower bound, so that new classes need no change here while a dictionary that was not filled
  // still fails.
  EXPECT_GE(classes.size(), 35u);

  std::string text = dxfText(db_);
  std::unique_ptr<AcDbDatabase> back = readText(text);
  ASSERT_TRUE(back);
  EXPECT_TRUE(sameObjects(db_, back.get()));
  EXPECT_EQ(classNamesInOrder(db_), classNamesInOrder(back.get())) << "the model space keeps its order";
  // An object the reader left open would block later access for writing.
  EXPECT_EQ(back->numOpenObjects(), 0);

  AcDbLayerTableRecord* clayer = nullptr;
  ASSERT_EQ(acdbOpenObject(clayer, back->clayer(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(std::wstring(clayer->name()), L"KW_零星");
  clayer->close();

  // Saved again, the drawing gives the same text: nothing drifts from save to save.
  std::string again = dxfText(back.get());
  std::unique_ptr<AcDbDatabase> third = readText(again);
  ASSERT_TRUE(third);
  // Compared with the first drawing rather than with its copy, so a small loss in either of the
  // two trips is found.
  EXPECT_TRUE(sameObjects(db_, third.get()));
  EXPECT_EQ(dxfText(db_), text) << "writing is deterministic";
}

TEST_F(RoundTrip, ValuesComeBackExactly) {
  build();
  ASSERT_FALSE(HasFatalFailure());
  std::unique_ptr<AcDbDatabase> back = readText(dxfText(db_));
  ASSERT_TRUE(back);
  AcDbObjectId id;
  // The first entity: its xdata and its xrecord item for item.
  ASSERT_EQ(back->getAcDbObjectId(id, false, ids_[0].handle()), Acad::eOk);
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
  // A null name asks for the data of all applications in one chain, which is released below.
  resbuf* got = e->xData(nullptr);
  AcDbObjectId dictId = e->extensionDictionary();
  e->close();
  resbuf* expect = everyXDataKind(ids_[1]);
  const resbuf* g = got;
  // Both chains advance together. The ASSERT on g comes first in the body, so a chain that is too
  // short ends the test before g is followed.
  for (const resbuf* x = expect; x; x = x->rbnext, g = g->rbnext) {
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->restype, x->restype);
    switch (acutValueKindOf(x->restype)) {
      case AcutValueKind::kString:
        EXPECT_EQ(std::wstring(g->resval.rstring), std::wstring(x->resval.rstring)) << x->restype;
        break;
      case AcutValueKind::kReal:
        // Exact equality is meant, without a tolerance: the text has to restore the same double.
        EXPECT_EQ(g->resval.rreal, x->resval.rreal) << x->restype;
        break;
      case AcutValueKind::kPoint:
        for (int k = 0; k < 3; ++k) EXPECT_EQ(g->resval.rpoint[k], x->resval.rpoint[k]) << x->restype;
        break;
      case AcutValueKind::kShort:
        EXPECT_EQ(g->resval.rint, x->resval.rint);
        break;
      case AcutValueKind::kLong:
        EXPECT_EQ(g->resval.rlong, x->resval.rlong);
        break;
      case AcutValueKind::kBinary:
        ASSERT_EQ(g->resval.rbinary.clen, x->resval.rbinary.clen);
        // Compared as raw memory over the stated length, because the data begins with a zero byte
        // that would end a string.
        EXPECT_EQ(std::memcmp(g->resval.rbinary.buf, x->resval.rbinary.buf, x->resval.rbinary.clen), 0);
        break;
      default:
        break;
    }
  }
  // Anything left here is an item the reader added.
  EXPECT_EQ(g, nullptr);
  acutRelRb(got);
  acutRelRb(expect);

  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(dict->ownerId().handle(), ids_[0].handle()) << "the dictionary belongs to its entity";
  AcDbXrecord* xrec = nullptr;
  AcDbObject* obj = nullptr;
  ASSERT_EQ(dict->getAt(L"COMMON", obj, AcDb::kForRead), Acad::eOk);
  xrec = AcDbXrecord::cast(obj);
  ASSERT_NE(xrec, nullptr);
  resbuf* items = nullptr;
  xrec->rbChain(&items);
  int n = 0;
  for (const resbuf* rb = items; rb; rb = rb->rbnext, ++n) {
    if (rb->restype == 330 || rb->restype == 340) {
      AcDbObjectId ref;
      // The name is turned back into an id to see which database it leads to. Group 330 has to
      // reach the third entity's handle and 340 the last one's.
      ASSERT_EQ(acdbGetObjectId(ref, rb->resval.rlname), Acad::eOk);
      EXPECT_EQ(ref.database(), back.get()) << "ids point into the drawing read";
      EXPECT_EQ(ref.handle(), (rb->restype == 330 ? ids_[2] : ids_.last()).handle());
      EXPECT_TRUE(ref.isValid());
    }
    if (rb->restype == 10) {
      EXPECT_EQ(rb->resval.rpoint[2], 30.0);
    } else if (rb->restype == 20) {
      EXPECT_EQ(rb->resval.rreal, 99.0) << "a real after a point stays a real";
    } else if (rb->restype == 160) {
      EXPECT_EQ(rb->resval.mnInt64, static_cast<Adesk::Int64>(1) << 40);
    }
  }
  // Guards the loop above, whose checks by group code would pass silently if the item were
  // missing.
  EXPECT_EQ(n, 15);
  acutRelRb(items);
  xrec->close();
  dict->close();
}

TEST_F(RoundTrip, ErasedObjectsAreLeftOutAndTheirHandlesNotGivenAgain) {
  build();
  ASSERT_FALSE(HasFatalFailure());
  std::unique_ptr<AcDbDatabase> back = readText(dxfText(db_));
  ASSERT_TRUE(back);
  AcDbObjectId id;
  // Two outcomes are accepted: the handle is unknown, or it gives an id without an object.
  EXPECT_FALSE(back->getAcDbObjectId(id, false, erased_.handle()) == Acad::eOk && id.isValid())
      << "an erased entity is not in the file";
  // The erased entity was the last one created. A seed taken from the highest handle still in the
  // file could hand out its handle again, so the seed itself has to be saved.
  EXPECT_GE(back->handseed().value(), db_->handseed().value());
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, back->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId fresh;
  auto* line = new AcDbLine;
  ASSERT_EQ(ms->appendAcDbEntity(fresh, line), Acad::eOk);
  line->close();
  ms->close();
  EXPECT_GT(fresh.handle().value(), erased_.handle().value()) << "a new object never takes the erased one's handle";
}

TEST_F(RoundTrip, AnEmptyDrawingRoundTrips) {
  std::unique_ptr<AcDbDatabase> back = readText(dxfText(db_));
  ASSERT_TRUE(back);
  EXPECT_TRUE(sameObjects(db_, back.get()));
  EXPECT_EQ(back->numObjects(), db_->numObjects());
}

TEST_F(RoundTrip, AnotherProgramReadsTheDrawingWithoutErrors) {
  std::string python = ezdxfPython();
  // Checked before build(), so a machine without ezdxf does no needless work and reports a skip,
  // not a pass.
  if (python.empty()) GTEST_SKIP() << "no Python with ezdxf";
  build();
  ASSERT_FALSE(HasFatalFailure());
  // The blank in the name also tries the quoting of the command line.
  fs::path file = dir_ / "every class.dxf";
  std::wstring error;
  ASSERT_TRUE(tarvel::dxf::saveDxfFile(db_, tarvel::fromUtf8(file.string()), error)) << narrow(error);
  std::string audit = ezdxfAudit(python, file);
  // If the script stops early, this line is never printed, so a file ezdxf cannot load fails here
  // too.
  EXPECT_NE(audit.find("errors 0\n"), std::string::npos) << audit;
  // The types are joined by blanks, and the leading blank keeps LINE from being found inside
  // LWPOLYLINE.
  for (const char* type : {"LINE", "ARC", "CIRCLE", "ELLIPSE", "LWPOLYLINE", "KWACSS", "KWACWALL"})
    EXPECT_NE(audit.find(std::string(" ") + type), std::string::npos) << type << "\n" << audit;
  EXPECT_NE(audit.find("KW_零星"), std::string::npos) << audit;
}
