// Open, close, upgrade and erase rules of database objects.
#include <array>
#include <functional>
#include <map>

#include "db/DbTestUtil.h"

namespace {

// State the line is put into before the open under test. The locked layer is prepared around the
// append, the readers, writer and erase in the switch, and kNone needs no step.
enum class Prior { kNone, kOneReader, kTwoReaders, kWriter, kErased, kOnLockedLayer };

// One row per rule: from state prior, an open with mode and openErased must answer expected. The
// name also becomes the test's name, so it must stay unique after spaces and punctuation turn into
// underscores.
struct OpenCase {
  const char* name;
  Prior prior;
  AcDb::OpenMode mode;
  bool openErased;
  Acad::ErrorStatus expected;
};

// Readers share an object, a writer excludes readers and other writers, and the refusal names the
// kind of open already held. An erased object opens only with openErased, and a locked layer
// blocks writing but not reading.
const OpenCase kOpenCases[] = {
    {"read free object", Prior::kNone, AcDb::kForRead, false, Acad::eOk},
    {"write free object", Prior::kNone, AcDb::kForWrite, false, Acad::eOk},
    {"notify free object", Prior::kNone, AcDb::kForNotify, false, Acad::eOk},
    {"second reader", Prior::kOneReader, AcDb::kForRead, false, Acad::eOk},
    {"third reader", Prior::kTwoReaders, AcDb::kForRead, false, Acad::eOk},
    {"writer while read", Prior::kOneReader, AcDb::kForWrite, false, Acad::eWasOpenForRead},
    {"reader while written", Prior::kWriter, AcDb::kForRead, false, Acad::eWasOpenForWrite},
    {"second writer", Prior::kWriter, AcDb::kForWrite, false, Acad::eWasOpenForWrite},
    {"erased without openErased", Prior::kErased, AcDb::kForRead, false, Acad::eWasErased},
    {"erased for write without openErased", Prior::kErased, AcDb::kForWrite, false, Acad::eWasErased},
    {"erased with openErased", Prior::kErased, AcDb::kForRead, true, Acad::eOk},
    {"read on locked layer", Prior::kOnLockedLayer, AcDb::kForRead, false, Acad::eOk},
    {"write on locked layer", Prior::kOnLockedLayer, AcDb::kForWrite, false, Acad::eOnLockedLayer},
};

class OpenRules : public DbTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenRules, StatusAndCountsFollowTheRules) {
  const OpenCase& c = GetParam();
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  // The layer is made and set on the line before the append and locked afterwards, so the line is
  // already in the database when the lock takes hold.
  if (c.prior == Prior::kOnLockedLayer) {
    addLayer(L"Locked", false);
    line->setLayer(L"Locked");
  }
  AcDbObjectId id = append(line);
  ASSERT_FALSE(id.isNull());
  if (c.prior == Prior::kOnLockedLayer) {
    AcDbLayerTableRecord* rec = nullptr;
    AcDbLayerTable* lt = nullptr;
    ASSERT_EQ(db->getLayerTable(lt, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(lt->getAt(L"Locked", rec, AcDb::kForWrite), Acad::eOk);
    lt->close();
    rec->setIsLocked(true);
    rec->close();
  }
  std::vector<AcDbObject*> held;
  // Keeps an object open across the tested call so that the prior state lasts; the loop at the end
  // of the test gives each of these opens its close.
  auto hold = [&](AcDb::OpenMode m) {
    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenObject(o, id, m), Acad::eOk);
    held.push_back(o);
  };
  switch (c.prior) {
    case Prior::kOneReader: hold(AcDb::kForRead); break;
    case Prior::kTwoReaders: hold(AcDb::kForRead); hold(AcDb::kForRead); break;
    case Prior::kWriter: hold(AcDb::kForWrite); break;
    case Prior::kErased: {
      AcDbObject* o = nullptr;
      ASSERT_EQ(acdbOpenObject(o, id, AcDb::kForWrite), Acad::eOk);
      ASSERT_EQ(o->erase(), Acad::eOk);
      o->close();
      break;
    }
    default: break;
  }
  int openBefore = db->numOpenObjects();
  // The non-null start value shows that a failed open writes null into the pointer and does not
  // just leave it alone. It is not dereferenced unless the open succeeded.
  AcDbObject* obj = reinterpret_cast<AcDbObject*>(0x1);
  Acad::ErrorStatus es = acdbOpenObject(obj, id, c.mode, c.openErased);
  EXPECT_EQ(es, c.expected);
  if (es == Acad::eOk) {
    ASSERT_NE(obj, nullptr);
    // kForNotify gives an object that can be read but not written, so write access is expected for
    // kForWrite alone.
    EXPECT_EQ(obj->isWriteEnabled(), c.mode == AcDb::kForWrite);
    EXPECT_TRUE(obj->isReadEnabled());
    // The count is of open objects, not of opens: with two readers held and a third just added it
    // is still 1.
    EXPECT_EQ(db->numOpenObjects(), 1);
    EXPECT_EQ(obj->close(), Acad::eOk);
  } else {
    EXPECT_EQ(obj, nullptr) << "a failed open hands out no pointer";
    EXPECT_EQ(db->numOpenObjects(), openBefore) << "a failed open leaves nothing open";
  }
  for (AcDbObject* o : held) EXPECT_EQ(o->close(), Acad::eOk);
}

INSTANTIATE_TEST_SUITE_P(Db, OpenRules, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores here, so "read
                           // free object" becomes read_free_object. The cast keeps isalnum from
                           // getting a negative value, which would be undefined.
                           std::string s = info.param.name;
                           for (char& ch : s)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return s;
                         });

TEST_F(DbTest, WrongClassAnswers46AndLeavesNothingOpen) {
  AcDbObjectId circle = append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5));
  AcDbLine* line = reinterpret_cast<AcDbLine*>(0x1);
  EXPECT_EQ(acdbOpenObject(line, circle, AcDb::kForRead), Acad::eNotThatKindOfClass);
  EXPECT_EQ(static_cast<int>(Acad::eNotThatKindOfClass), 46);
  EXPECT_EQ(line, nullptr);
  EXPECT_EQ(db->numOpenObjects(), 0);
  // The class filter form and the smart pointer say the same.
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenAcDbObject(obj, circle, AcDb::kForWrite, false, AcDbLine::desc()), Acad::eNotThatKindOfClass);
  {
    // The smart pointer opens in its constructor and closes in its destructor; the inner braces
    // end its life before the open count is checked below.
    AcDbObjectPointer<AcDbLine> p(circle, AcDb::kForRead);
    EXPECT_EQ(p.openStatus(), Acad::eNotThatKindOfClass);
    EXPECT_EQ(p.object(), nullptr);
  }
  {
    // A circle is a kind of AcDbCurve, so asking for the base class succeeds where AcDbLine
    // failed.
    AcDbObjectPointer<AcDbCurve> p(circle, AcDb::kForWrite);
    ASSERT_EQ(p.openStatus(), Acad::eOk);
    EXPECT_TRUE(p->isWriteEnabled());
  }
  // A non-entity through the entity form.
  AcDbEntity* ent = nullptr;
  EXPECT_EQ(acdbOpenAcDbEntity(ent, db->namedObjectsDictionaryId(), AcDb::kForRead), Acad::eNotAnEntity);
  EXPECT_EQ(db->numOpenObjects(), 0);
}

TEST_F(DbTest, IdsWithoutObjectsDoNotOpen) {
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenObject(obj, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
  // A forward reference has no object yet.
  AcDbObjectId fwd;
  // With true as the second argument an unknown handle yields an id that waits for its object,
  // instead of eUnknownHandle.
  ASSERT_EQ(db->getAcDbObjectId(fwd, true, AcDbHandle(0x7777)), Acad::eOk);
  EXPECT_FALSE(fwd.isValid());
  EXPECT_EQ(acdbOpenObject(obj, fwd, AcDb::kForRead), Acad::ePermanentlyErased);
  // Ids of a deleted database stay safe to ask.
  AcDbDatabase* other = new AcDbDatabase(true);
  // The id is taken while the database lives and then outlives it. Afterwards it is neither valid
  // nor erased, has no database, and opens with the same status as the unbound forward reference.
  AcDbObjectId stale = other->modelSpaceId();
  EXPECT_TRUE(stale.isValid());
  delete other;
  EXPECT_FALSE(stale.isValid());
  EXPECT_FALSE(stale.isErased());
  EXPECT_EQ(stale.database(), nullptr);
  EXPECT_EQ(acdbOpenObject(obj, stale, AcDb::kForRead), Acad::ePermanentlyErased);
}

TEST_F(DbTest, UpgradeAndDowngrade) {
  AcDbObjectId id = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbLine* a = nullptr;
  AcDbLine* b = nullptr;
  ASSERT_EQ(acdbOpenObject(a, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(a->setStartPoint(AcGePoint3d(5, 5, 5)), Acad::eNotOpenForWrite);
  EXPECT_EQ(a->startPoint(), AcGePoint3d(0, 0, 0)) << "a refused change changes nothing";
  EXPECT_EQ(a->assertWriteEnabled(), Acad::eNotOpenForWrite);
  ASSERT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eOk);
  // An upgrade needs a sole reader. Both a and b hold the same line, so it is refused until b
  // closes.
  EXPECT_EQ(a->upgradeOpen(), Acad::eHadMultipleReaders);
  EXPECT_EQ(b->close(), Acad::eOk);
  ASSERT_EQ(a->upgradeOpen(), Acad::eOk);
  EXPECT_TRUE(a->isWriteEnabled());
  EXPECT_EQ(a->upgradeOpen(), Acad::eWasOpenForWrite);
  EXPECT_EQ(a->setEndPoint(AcGePoint3d(2, 0, 0)), Acad::eOk);
  AcDbObject* other = nullptr;
  EXPECT_EQ(acdbOpenObject(other, id, AcDb::kForRead), Acad::eWasOpenForWrite);
  // After the downgrade a is still open, now as a reader, so the open refused a moment ago
  // succeeds beside it.
  ASSERT_EQ(a->downgradeOpen(), Acad::eOk);
  EXPECT_FALSE(a->isWriteEnabled());
  EXPECT_EQ(a->downgradeOpen(), Acad::eNotOpenForWrite);
  ASSERT_EQ(acdbOpenObject(other, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(other->close(), Acad::eOk);
  EXPECT_EQ(a->close(), Acad::eOk);
  // The line itself still exists, since closing does not delete a resident object; only its number
  // of opens has reached zero.
  EXPECT_EQ(a->close(), Acad::eNotOpenForRead) << "a second close of one open is refused";
  EXPECT_EQ(db->numOpenObjects(), 0);
}

TEST_F(DbTest, UpgradeOnLockedLayerIsRefused) {
  addLayer(L"L1");
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  ASSERT_EQ(line->setLayer(L"L1"), Acad::eOk);
  AcDbObjectId id = append(line);
  {
    AcDbLayerTable* lt = nullptr;
    db->getLayerTable(lt, AcDb::kForRead);
    AcDbLayerTableRecord* rec = nullptr;
    lt->getAt(L"l1", rec, AcDb::kForWrite);  // names ignore case
    lt->close();
    ASSERT_NE(rec, nullptr);
    rec->setIsLocked(true);
    rec->close();
  }
  AcDbEntity* ent = nullptr;
  // Reading is allowed on the locked layer, so the lock is met only at the upgrade. The refusal
  // leaves the read open in place, and it still needs its close.
  ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ent->upgradeOpen(), Acad::eOnLockedLayer);
  EXPECT_FALSE(ent->isWriteEnabled());
  ent->close();
}

TEST_F(DbTest, NonResidentObjectsBelongToTheirOwner) {
  // This object on the stack is never added to a database: it is writable without an open, has a
  // null id, and answers eNotInDatabase to close and erase. It ends with the test's scope.
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  EXPECT_FALSE(line.isDatabaseResident());
  EXPECT_TRUE(line.isWriteEnabled());
  EXPECT_EQ(line.close(), Acad::eNotInDatabase);
  EXPECT_EQ(line.erase(), Acad::eNotInDatabase);
  EXPECT_TRUE(line.objectId().isNull());
  EXPECT_EQ(line.setEndPoint(AcGePoint3d(3, 0, 0)), Acad::eOk);
}

TEST_F(DbTest, AppendNeedsAWritableBlockAndLeavesTheEntityOpenForWrite) {
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbObjectId id;
  // A refused append does not take the line over, so the same pointer can be offered again after
  // the upgrade.
  EXPECT_EQ(ms->appendAcDbEntity(id, line), Acad::eNotOpenForWrite);
  EXPECT_FALSE(line->isDatabaseResident());
  ASSERT_EQ(ms->upgradeOpen(), Acad::eOk);
  ASSERT_EQ(ms->appendAcDbEntity(id, line), Acad::eOk);
  EXPECT_EQ(ms->appendAcDbEntity(id, line), Acad::eAlreadyInDb);
  EXPECT_EQ(ms->appendAcDbEntity(id, nullptr), Acad::eNullEntityPointer);
  ms->close();
  EXPECT_TRUE(line->isWriteEnabled());
  // With ms closed the one open object is the line: the append left it open for write, and it
  // needs a close of its own.
  EXPECT_EQ(db->numOpenObjects(), 1);
  EXPECT_EQ(line->database(), db);
  EXPECT_EQ(line->ownerId(), db->modelSpaceId());
  EXPECT_STREQ(line->layer(), L"0") << "an entity without a layer takes the current layer";
  EXPECT_EQ(line->close(), Acad::eOk);
}

TEST_F(DbTest, ReadersAreCountedPerObjectNotPerOpen) {
  AcDbObjectId a = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbObjectId b = append(new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0)));
  AcDbObject *a1 = nullptr, *a2 = nullptr, *b1 = nullptr;
  acdbOpenObject(a1, a, AcDb::kForRead);
  acdbOpenObject(a2, a, AcDb::kForRead);
  acdbOpenObject(b1, b, AcDb::kForWrite);
  // Three opens, two objects: a has two readers and counts once. It leaves the count with its last
  // close, which is why the figure is still 2 after a1 closes.
  EXPECT_EQ(db->numOpenObjects(), 2);
  AcDbObjectIdArray open;
  db->openObjectIds(open);
  ASSERT_EQ(open.length(), 2);
  EXPECT_EQ(open[0], a);
  EXPECT_EQ(open[1], b);
  a1->close();
  EXPECT_EQ(db->numOpenObjects(), 2);
  a2->close();
  b1->close();
  EXPECT_EQ(db->numOpenObjects(), 0);
}

// ---------------------------------------------------------------------------
// Erasing and handles.

TEST_F(DbTest, ErasedIdsStayValidAndUnerase) {
  AcDbObjectId id = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ent->erase(), Acad::eNotOpenForWrite);
  ent->close();
  ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(ent->erase(), Acad::eOk);
  EXPECT_EQ(ent->erase(), Acad::eWasErased);
  ent->close();
  // Valid and erased are separate answers: the erased line keeps its id, and openErased is the way
  // back in to undo the erase.
  EXPECT_TRUE(id.isValid());
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eWasErased);
  ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite, true), Acad::eOk);
  EXPECT_EQ(ent->erase(false), Acad::eOk);
  ent->close();
  EXPECT_FALSE(id.isErased());
  ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
  ent->close();
}

TEST_F(DbTest, HandlesAreHexAndRoundTripToIds) {
  AcDbObjectId a = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbObjectId b = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
  AcDbHandle ha = a.handle(), hb = b.handle();
  EXPECT_FALSE(ha.isNull());
  EXPECT_LT(ha, hb) << "handles grow in order of adding";
  // A 64-bit handle takes up to 16 hex digits, plus one place for the terminator. A buffer of 1
  // has room for the terminator alone and is refused.
  ACHAR buf[17];
  ASSERT_TRUE(hb.getIntoAsciiBuffer(buf, 17));
  EXPECT_EQ(AcDbHandle(buf), hb);
  ACHAR tiny[1];
  EXPECT_FALSE(hb.getIntoAsciiBuffer(tiny, 1));
  AcDbObjectId back;
  ASSERT_EQ(db->getAcDbObjectId(back, false, hb), Acad::eOk);
  EXPECT_EQ(back, b);
  EXPECT_EQ(db->getAcDbObjectId(back, false, AcDbHandle(0xFFFFFF)), Acad::eUnknownHandle);
  EXPECT_EQ(db->getAcDbObjectId(back, false, AcDbHandle()), Acad::eNullHandle);
  // Erasing keeps the handle; handles are never reused.
  AcDbEntity* ent = nullptr;
  acdbOpenAcDbEntity(ent, a, AcDb::kForWrite);
  ent->erase();
  ent->close();
  ASSERT_EQ(db->getAcDbObjectId(back, false, ha), Acad::eOk);
  EXPECT_EQ(back, a);
  AcDbObjectId c = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0)));
  // hb was the highest of the handles given to the lines so far, so a result above it shows that
  // the erased line's handle was not taken again.
  EXPECT_GT(c.handle(), hb);
  // The fixed objects of a new database have the same handles everywhere.
  AcDbDatabase other(true);
  EXPECT_EQ(other.modelSpaceId().handle(), db->modelSpaceId().handle());
  EXPECT_EQ(other.layerZero().handle(), db->layerZero().handle());
}

struct HexCase {
  const wchar_t* text;
  Adesk::UInt64 value;
};

// Sixteen F digits fill all 64 bits, while a 17th digit or a letter beyond F gives 0 and not a
// partial value. Zero therefore stands for the null handle and for unreadable text alike. Printing
// uses capitals without a prefix.
TEST(AcDbHandleText, ParsesAndPrints) {
  const HexCase cases[] = {{L"1F", 0x1F},          {L"1f", 0x1F},   {L"0x2A", 0x2A}, {L"0", 0},
                           {L"FFFFFFFFFFFFFFFF", ~0ull}, {L"G1", 0}, {L"", 0},      {L"12345678901234567", 0}};
  for (const HexCase& c : cases) EXPECT_EQ(AcDbHandle(c.text).value(), c.value) << c.text;
  EXPECT_EQ(AcDbHandle(0xABCull).text(), L"ABC");
  EXPECT_EQ(AcDbHandle().text(), L"0");
}

TEST_F(DbTest, ForwardReferencesBindWhenTheObjectArrives) {
  AcDbObjectId fwd;
  // fwd is handed out before the object exists. Adding the xrecord under the same handle binds
  // that very id, so it becomes valid without a new lookup.
  ASSERT_EQ(db->getAcDbObjectId(fwd, true, AcDbHandle(0x500)), Acad::eOk);
  auto* xr = new AcDbXrecord;
  AcDbObjectId id;
  ASSERT_EQ(db->addAcDbObject(id, xr, AcDbHandle(0x500)), Acad::eOk);
  EXPECT_EQ(id, fwd);
  EXPECT_TRUE(fwd.isValid());
  xr->close();
  auto* again = new AcDbXrecord;
  EXPECT_EQ(db->addAcDbObject(id, again, AcDbHandle(0x500)), Acad::eHandleInUse);
  EXPECT_FALSE(again->isDatabaseResident());
  // The refused add left this xrecord with the test, so it is deleted here; xr was accepted and is
  // only closed.
  delete again;
  EXPECT_GT(db->handseed().value(), 0x500u) << "later handles continue above a given one";
}

TEST_F(DbTest, IdsOrderDeterministicallyAsMapKeys) {
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < 5; ++i) ids.push_back(append(new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0))));
  std::map<AcDbObjectId, int> m;
  // Filled from 4 down to 0 yet read back as 0 to 4: the order comes from comparing ids, not from
  // insertion.
  for (int i = 4; i >= 0; --i) m[ids[static_cast<size_t>(i)]] = i;
  int expect = 0;
  for (const auto& [id, v] : m) EXPECT_EQ(v, expect++);
  std::unordered_map<AcDbObjectId, int> h;
  h[ids[2]] = 7;
  EXPECT_EQ(h.at(ids[2]), 7);
  EXPECT_LT(AcDbObjectId::kNull, ids[0]);
}

TEST_F(DbTest, AdsNamesRoundTripAndForeignNamesAreRefused) {
  AcDbObjectId id = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  ads_name name;
  ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
  AcDbObjectId back;
  ASSERT_EQ(acdbGetObjectId(back, name), Acad::eOk);
  EXPECT_EQ(back, id);
  int local = 0;
  ads_name bogus = {reinterpret_cast<Adesk::Int64>(&local), 0};
  EXPECT_EQ(acdbGetObjectId(back, bogus), Acad::eInvalidAdsName);
  EXPECT_EQ(back, id) << "a refused name leaves the id as it was";
}

TEST_F(DbTest, DeletingAResidentObjectDirectlyDoesNotLeaveADanglingId) {
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbBlockTableRecord* ms = nullptr;
  acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  ms->appendAcDbEntity(id, line);
  ms->close();
  delete line;  // the owner's mistake: it belongs to the database
  // The line was still open for write when it was deleted. The removal must reach the id, the open
  // count, the class listing and the model-space walk, which are checked in turn.
  EXPECT_FALSE(id.isValid());
  EXPECT_EQ(db->numOpenObjects(), 0);
  AcDbObjectIdArray ids;
  db->idsOfClass(AcDbLine::desc(), false, ids);
  EXPECT_EQ(ids.length(), 0);
  AcDbBlockTableRecordIterator* it = nullptr;
  acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead);
  ms->newIterator(it);
  EXPECT_TRUE(it->done());
  delete it;
  ms->close();
}

TEST_F(DbTest, WorkingDatabaseAndDefault) {
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), db);
  EXPECT_EQ(acdbCurDwg(), db);
  // With no working database set, the host services supply a default, and the second call returns
  // the same one. This setting lives outside the fixture, so db is put back before the test ends.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  AcDbDatabase* fallback = acdbHostApplicationServices()->workingDatabase();
  ASSERT_NE(fallback, nullptr);
  EXPECT_NE(fallback, db);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), fallback);
  acdbHostApplicationServices()->resetDefaultDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  // Deleting the working database clears it.
  auto* temp = new AcDbDatabase(true);
  acdbHostApplicationServices()->setWorkingDatabase(temp);
  delete temp;
  // Comparing the pointer with temp would prove nothing, since a new database may be allocated at
  // the freed address; a non-zero object count is asked for instead.
  EXPECT_GT(acdbHostApplicationServices()->workingDatabase()->numObjects(), 0) << "a live default, not the deleted one";
  acdbHostApplicationServices()->resetDefaultDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
}

}  // namespace

namespace {

// A class that refuses to be erased, as a derived class may through subErase.
class Keeper : public AcDbXrecord {
 protected:
  // erasing is false for an unerase, which is allowed. A status other than eOk comes back from
  // erase() and the object stays unerased, as the test below checks.
  Acad::ErrorStatus subErase(bool erasing) override { return erasing ? Acad::eNotApplicable : Acad::eOk; }
};

TEST_F(DbTest, SubEraseCanRefuseAnErase) {
  auto* k = new Keeper;
  AcDbObjectId id;
  ASSERT_EQ(db->addAcDbObject(id, k), Acad::eOk);
  EXPECT_EQ(k->erase(), Acad::eNotApplicable);
  EXPECT_FALSE(k->isErased());
  k->close();
}

TEST_F(DbTest, ReadersAreLimited) {
  AcDbObjectId id = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  std::vector<AcDbObject*> opens;
  // Fills the object to exactly kMaxReaders, so the next open is the first one too many.
  for (int i = 0; i < AcDbObject::kMaxReaders; ++i) {
    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenObject(o, id, AcDb::kForRead), Acad::eOk);
    opens.push_back(o);
  }
  AcDbObject* extra = nullptr;
  EXPECT_EQ(acdbOpenObject(extra, id, AcDb::kForRead), Acad::eAtMaxReaders);
  for (AcDbObject* o : opens) o->close();
  EXPECT_EQ(db->numOpenObjects(), 0);
}

}  // namespace
