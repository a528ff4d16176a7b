// Model-space order, iteration, per-class listing and the spatial query.
#include <array>

#include "db/DbTestUtil.h"

namespace {

// SetUp appends five entities before each test and keeps their ids in append order; the walk, the
// class listings and the box query are compared with that order. A test changes an entity by
// opening it through its id and closing it, then asks the database again.
class ModelSpace : public DbTest {
 protected:
  // Three lines, a circle and a polyline, spread along x.
  void SetUp() override {
    DbTest::SetUp();
    ids.push_back(append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))));
    ids.push_back(append(new AcDbCircle(AcGePoint3d(100, 0, 0), AcGeVector3d::kZAxis, 5)));
    ids.push_back(append(new AcDbLine(AcGePoint3d(200, 0, 0), AcGePoint3d(210, 0, 0))));
    // Bulge 1 at (310, 0) makes a semicircle to (310, 10) with centre (310, 5) and radius 5, so
    // the extents reach x = 315 although no vertex lies beyond 310.
    auto* pl = new AcDbPolyline(makePolyline({{300, 0, 0}, {310, 0, 1}, {310, 10, 0}}, false));
    ids.push_back(append(pl));
    ids.push_back(append(new AcDbLine(AcGePoint3d(400, 0, 0), AcGePoint3d(410, 0, 0))));
  }

  // Opening with openErased true lets the same helper undo an erase; without it an erased id would
  // answer eWasErased. The ASSERT macros need a void function, and a failure here ends the helper
  // but not the calling test.
  void setErased(AcDbObjectId id, bool erased) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite, true), Acad::eOk);
    ASSERT_EQ(ent->erase(erased), Acad::eOk);
    ent->close();
  }

  std::vector<AcDbObjectId> iterate(bool skipDeleted = true) {
    std::vector<AcDbObjectId> out;
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    ms->newIterator(it, true, skipDeleted);
    // skipDeleted goes to both newIterator and step, because the first call picks the starting
    // entity and the second each later one.
    for (; !it->done(); it->step(true, skipDeleted)) {
      AcDbObjectId id;
      it->getEntityId(id);
      out.push_back(id);
    }
    // newIterator hands the iterator to the caller, who deletes it before the block record is
    // closed.
    delete it;
    ms->close();
    return out;
  }

  static std::vector<AcDbObjectId> asVector(const AcDbObjectIdArray& a) { return {a.begin(), a.end()}; }

  // SetUp fixes the indexes: 0, 2 and 4 are lines, 1 is the circle and 3 the polyline.
  std::vector<AcDbObjectId> ids;
};

TEST_F(ModelSpace, IteratorKeepsInsertionOrderAndSkipsErased) {
  EXPECT_EQ(iterate(), ids);
  setErased(ids[1], true);
  std::vector<AcDbObjectId> expect = {ids[0], ids[2], ids[3], ids[4]};
  EXPECT_EQ(iterate(), expect);
  EXPECT_EQ(iterate(false), ids) << "erased entities when asked for";
  setErased(ids[1], false);
  EXPECT_EQ(iterate(), ids) << "an unerased entity is back in its place";
}

TEST_F(ModelSpace, IteratorOpensEntitiesAndSurvivesAppendsDuringTheWalk) {
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbBlockTableRecordIterator* it = nullptr;
  ms->newIterator(it);
  int seen = 0;
  for (; !it->done(); it->step()) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(it->getEntity(ent, AcDb::kForRead), Acad::eOk);
    ent->close();
    // The append happens in the first round only and needs ms open for write. The sixth entity
    // must not lengthen the walk, yet numEntities counts it afterwards.
    if (seen++ == 0) {
      auto* extra = new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(1, 5, 0));
      ASSERT_EQ(ms->appendAcDbEntity(extra), Acad::eOk);
      extra->close();
    }
  }
  EXPECT_EQ(seen, 5) << "the walk covers the entities there when it began";
  EXPECT_EQ(it->seek(ids[3]), Acad::eOk);
  AcDbObjectId at;
  it->getEntityId(at);
  EXPECT_EQ(at, ids[3]);
  delete it;
  EXPECT_EQ(ms->numEntities(), 6);
  ms->close();
}

TEST_F(ModelSpace, PerClassListingInOrderWithAndWithoutDerivedClasses) {
  AcDbObjectIdArray out;
  db->idsOfClass(AcDbLine::desc(), false, out);
  EXPECT_EQ(asVector(out), (std::vector<AcDbObjectId>{ids[0], ids[2], ids[4]}));
  // out is reused without being emptied, so each comparison also requires that idsOfClass replaces
  // what the array held.
  db->idsOfClass(AcDbCurve::desc(), false, out);
  EXPECT_TRUE(out.isEmpty()) << "no entity is exactly an AcDbCurve";
  db->idsOfClass(AcDbCurve::desc(), true, out);
  EXPECT_EQ(asVector(out), ids);
  db->idsOfClass(AcDbEntity::desc(), true, out);
  EXPECT_EQ(asVector(out), ids);
  setErased(ids[2], true);
  db->idsOfClass(AcDbLine::desc(), true, out);
  EXPECT_EQ(asVector(out), (std::vector<AcDbObjectId>{ids[0], ids[4]}));
  // The line returns between its neighbours, not at the end of the listing.
  setErased(ids[2], false);
  db->idsOfClass(AcDbLine::desc(), true, out);
  EXPECT_EQ(asVector(out), (std::vector<AcDbObjectId>{ids[0], ids[2], ids[4]}));
  db->idsOfClass(nullptr, true, out);
  EXPECT_TRUE(out.isEmpty());
}

struct BoxCase {
  const char* name;
  AcGePoint3d lo, hi;
  double tol;
  std::vector<int> expected;  // indexes into ids
};

TEST_F(ModelSpace, SpatialQueryFindsTouchingExtentsInOrder) {
  // The circle spans x 95 to 105. The first line ends at x = 10, so a box from 10.5 leaves a gap
  // of 0.5 that a tolerance of 0.5 just closes. The polyline reaches 315, so a box from 313 hits
  // and one from 316 misses.
  const BoxCase cases[] = {
      {"everything", {-1000, -1000, -10}, {1000, 1000, 10}, 0, {0, 1, 2, 3, 4}},
      {"one circle", {90, -10, 0}, {110, 10, 0}, 0, {1}},
      {"touching the line's end counts", {10, 0, 0}, {20, 5, 0}, 0, {0}},
      {"a gap is closed by the tolerance", {10.5, 0, 0}, {20, 5, 0}, 0.5, {0}},
      {"a gap without tolerance", {10.5, 0, 0}, {20, 5, 0}, 0, {}},
      {"the bulge of the polyline's arc", {313, -1, 0}, {316, 1, 0}, 0, {3}},
      {"beyond the arc's bulge", {316, -1, 0}, {320, 1, 0}, 0, {}},
      {"several, reported in model-space order", {5, -1, 0}, {205, 1, 0}, 0, {0, 1, 2}},
  };
  for (const BoxCase& c : cases) {
    AcDbObjectIdArray out;
    db->idsInExtents(AcDbExtents(c.lo, c.hi), out, nullptr, true, c.tol);
    std::vector<AcDbObjectId> expect;
    for (int i : c.expected) expect.push_back(ids[static_cast<size_t>(i)]);
    EXPECT_EQ(asVector(out), expect) << c.name;
  }
  AcDbObjectIdArray lines;
  db->idsInExtents(AcDbExtents(AcGePoint3d(-1000, -1000, -1), AcGePoint3d(1000, 1000, 1)), lines, AcDbLine::desc());
  EXPECT_EQ(asVector(lines), (std::vector<AcDbObjectId>{ids[0], ids[2], ids[4]}));
}

TEST_F(ModelSpace, SpatialQueryFollowsErasesAndChangesMadeThroughWriteOpens) {
  // The line spans x 0 to 10 at first and 1000 to 1010 after the move, so it lies in just one of
  // these boxes at a time.
  AcDbExtents nearOrigin(AcGePoint3d(-1, -1, -1), AcGePoint3d(11, 1, 1));
  AcDbExtents farAway(AcGePoint3d(995, -1, -1), AcGePoint3d(1011, 1, 1));
  AcDbObjectIdArray out;
  setErased(ids[0], true);
  db->idsInExtents(nearOrigin, out);
  EXPECT_TRUE(out.isEmpty());
  setErased(ids[0], false);
  db->idsInExtents(nearOrigin, out);
  EXPECT_EQ(asVector(out), (std::vector<AcDbObjectId>{ids[0]}));
  // Move the line; the index sees it after the close.
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, ids[0], AcDb::kForWrite), Acad::eOk);
  line->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1000, 0, 0)));
  line->close();
  db->idsInExtents(nearOrigin, out);
  EXPECT_TRUE(out.isEmpty());
  db->idsInExtents(farAway, out);
  EXPECT_EQ(asVector(out), (std::vector<AcDbObjectId>{ids[0]}));
  AcDbExtents indexed;
  ASSERT_TRUE(db->indexedExtents(ids[0], indexed));
  EXPECT_DOUBLE_EQ(indexed.minPoint().x, 1000);
  // The moved line keeps its place in model-space order.
  auto* extra = new AcDbLine(AcGePoint3d(1001, 0, 0), AcGePoint3d(1002, 0, 0));
  AcDbObjectId extraId = append(extra);
  db->idsInExtents(farAway, out);
  EXPECT_EQ(asVector(out), (std::vector<AcDbObjectId>{ids[0], extraId}));
}

TEST_F(ModelSpace, EntitiesOfOtherBlocksAreNotInTheModelSpaceQueries) {
  AcDbBlockTable* bt = nullptr;
  ASSERT_EQ(db->getBlockTable(bt, AcDb::kForWrite), Acad::eOk);
  auto* blk = new AcDbBlockTableRecord;
  blk->setName(L"B1");
  ASSERT_EQ(bt->add(blk), Acad::eOk);
  // Closing the table does not close blk: the new record stays open after add and takes the line
  // before its own close.
  bt->close();
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  ASSERT_EQ(blk->appendAcDbEntity(line), Acad::eOk);
  line->close();
  blk->close();
  AcDbObjectIdArray out;
  db->idsOfClass(AcDbLine::desc(), true, out);
  // Four lines now exist in the database, but the one in B1 is left out.
  EXPECT_EQ(out.length(), 3);
  db->modelSpaceIds(out);
  EXPECT_EQ(asVector(out), ids);
}

}  // namespace
