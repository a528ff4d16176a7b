// Drawing groups: what a group takes as a member, what it gives back once a
// member is erased, and the group dictionary through a save and an open.
#include "DxfTestSupport.h"
#include "arx/db/AcDbGroup.h"
#include "arx/db/AcDbLine.h"

using namespace dxftest;

namespace {

// Checks drawing groups through the tarvel::db calls and AcDbGroup, on lines appended to the
// fixture's drawing. A test builds a member list from ids, makes a group with addGroup, then reads
// it back with membersOf, allGroups or groupsOf. Two tests also save the drawing as text and open
// it as a second database. Ids belong to one database while handles survive the save, so member
// lists are compared as handle texts, order included.
class Groups : public DrawingTest {
 protected:
  AcDbObjectId line(double x) { return append(new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 100, 0))); }

  static std::vector<std::wstring> handlesOf(const AcDbObjectIdArray& ids) {
    std::vector<std::wstring> out;
    for (const AcDbObjectId& id : ids) out.push_back(id.handle().text());
    return out;
  }
  // EXPECT is used because ASSERT returns without a value and so compiles only in void functions.
  // A failed open therefore marks the test as failed and yields an empty list.
  static AcDbObjectIdArray membersOf(const AcDbObjectId& group) {
    AcDbObjectIdArray ids;
    AcDbGroup* g = nullptr;
    EXPECT_EQ(acdbOpenObject(g, group, AcDb::kForRead), Acad::eOk);
    if (g) {
      g->allEntityIds(ids);
      g->close();
    }
    return ids;
  }
  template <class... Ids>
  static AcDbObjectIdArray ids(Ids... list) {
    // The comma fold appends from left to right, so the array keeps the order and the repeats of
    // the arguments, which the row with a listed twice needs.
    AcDbObjectIdArray out;
    (out.append(list), ...);
    return out;
  }
  void erase(const AcDbObjectId& id, bool erasing = true) {
    AcDbObject* o = nullptr;
    // The last argument opens erased objects too; without it erase(b, false) could not reach the
    // line it is to bring back. A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(acdbOpenObject(o, id, AcDb::kForWrite, true), Acad::eOk);
    o->erase(erasing);
    o->close();
  }
};

TEST_F(Groups, RefusedMembersLeaveNoGroupBehind) {
  const AcDbObjectId a = line(0), b = line(10), gone = line(20);
  erase(gone);
  AcDbDatabase other(true);
  AcDbObjectId foreign;
  {
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, other.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    // Once appended, the line belongs to the database, so it is closed and not deleted.
    auto* l = new AcDbLine;
    ASSERT_EQ(ms->appendAcDbEntity(foreign, l), Acad::eOk);
    l->close();
    ms->close();
  }
  struct Row {
    const char* name;
    AcDbObjectIdArray members;
    Acad::ErrorStatus refusal;
  };
  // Each list but the empty one starts with the valid line a, so the refusal can only come from
  // what follows it.
  const Row rows[] = {
      {"no members", AcDbObjectIdArray(), Acad::eInvalidInput},
      {"a null id", ids(a, AcDbObjectId()), Acad::eInvalidInput},
      {"an erased entity", ids(a, gone), Acad::eInvalidInput},
      {"an entity listed twice", ids(a, b, a), Acad::eDuplicateKey},
      {"an object that is no entity", ids(a, db_->layerTableId()), Acad::eNotAnEntity},
      {"an entity of another drawing", ids(a, foreign), Acad::eWrongDatabase},
  };
  for (const Row& row : rows) {
    AcDbObjectId group;
    EXPECT_EQ(tarvel::db::addGroup(db_, L"", row.members, group), row.refusal) << row.name;
    EXPECT_TRUE(group.isNull()) << row.name;
  }
  AcDbObjectIdArray groups;
  std::vector<std::wstring> names;
  tarvel::db::allGroups(db_, groups, names);
  // No refused call may leave an entry in the group dictionary, not even an empty group.
  EXPECT_TRUE(names.empty());
  // A name already taken is refused too.
  AcDbObjectId first, second;
  ASSERT_EQ(tarvel::db::addGroup(db_, L"梁组", ids(a), first), Acad::eOk);
  // Line b is a valid member, so the taken name is the only ground for refusal.
  EXPECT_EQ(tarvel::db::addGroup(db_, L"梁组", ids(b), second), Acad::eDuplicateKey);
  tarvel::db::allGroups(db_, groups, names);
  EXPECT_EQ(names, std::vector<std::wstring>{L"梁组"});
}

TEST_F(Groups, AnErasedMemberIsNeitherGivenNorSavedAndComesBackWithAnUnerase) {
  const AcDbObjectId a = line(0), b = line(10), c = line(20);
  AcDbObjectIdArray members;
  members.append(a);
  members.append(b);
  members.append(c);
  AcDbObjectId group;
  std::wstring name;
  ASSERT_EQ(tarvel::db::addGroup(db_, L"", members, group, &name), Acad::eOk);
  // An empty name asks for an anonymous group, and the name it was given comes back through the
  // last argument.
  EXPECT_EQ(name, L"*A1");
  erase(b);
  // The group itself was not edited: erasing the line is enough to drop it from the members given.
  EXPECT_EQ(handlesOf(membersOf(group)), handlesOf(ids(a, c)));
  AcDbObjectIdArray holding;
  tarvel::db::groupsOf(db_, b, holding, false);
  EXPECT_TRUE(holding.isEmpty()) << "an erased entity is in no group";

  // Saved and opened again: the group under its name with the live members.
  std::unique_ptr<AcDbDatabase> back = readText(dxfText(db_));
  ASSERT_TRUE(back);
  AcDbObjectIdArray groups;
  std::vector<std::wstring> names;
  tarvel::db::allGroups(back.get(), groups, names);
  ASSERT_EQ(names, std::vector<std::wstring>{L"*A1"});
  AcDbGroup* g = nullptr;
  ASSERT_EQ(acdbOpenObject(g, groups[0], AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(g->isAnonymous());
  EXPECT_TRUE(g->isSelectable());
  g->close();
  EXPECT_EQ(handlesOf(membersOf(groups[0])), handlesOf(ids(a, c)));
  AcDbObjectId backC;
  // The id of c is of no use in the reopened drawing, so its counterpart is looked up by handle;
  // false means that no id is made for an unknown handle.
  ASSERT_EQ(back->getAcDbObjectId(backC, false, c.handle()), Acad::eOk);
  tarvel::db::groupsOf(back.get(), backC, holding, true);
  EXPECT_EQ(holding.length(), 1);
  EXPECT_EQ(back->numOpenObjects(), 0);

  erase(b, false);
  // The line returns to its old place between a and c, so the group kept its entry while it was
  // erased.
  EXPECT_EQ(handlesOf(membersOf(group)), handlesOf(ids(a, b, c)));
  // The next anonymous group takes the next free name.
  ASSERT_EQ(tarvel::db::addGroup(db_, L"", ids(b), group, &name), Acad::eOk);
  EXPECT_EQ(name, L"*A2");
  tarvel::db::groupsOf(db_, b, holding, false);
  // Line b is now in *A1 and in *A2, hence two.
  EXPECT_EQ(holding.length(), 2);
}

TEST_F(Groups, HandlesOfObjectsThatAreNoEntitiesInAFileAreNoMembers) {
  const AcDbObjectId a = line(0), b = line(10);
  AcDbObjectId group;
  ASSERT_EQ(tarvel::db::addGroup(db_, L"", ids(a, b), group), Acad::eOk);
  // The file lists, besides the two lines, the layer table, the group's own
  // dictionary and the group itself.
  const std::string text = dxfText(db_);
  const std::string listed = "340\n" + narrow(b.handle().text()) + "\n";
  const size_t at = text.find(listed);
  // Without this check, adding to npos would wrap around and the text would be cut at a
  // meaningless offset.
  ASSERT_NE(at, std::string::npos) << text;
  std::string extra;
  for (const AcDbObjectId& id : {db_->layerTableId(), tarvel::db::groupDictionaryId(db_, false), group})
    extra += "340\n" + narrow(id.handle().text()) + "\n";
  // Line b is the last member, so the extra entries go right after its own and continue the
  // group's member list.
  const std::string edited = text.substr(0, at + listed.size()) + extra + text.substr(at + listed.size());

  std::unique_ptr<AcDbDatabase> back = readText(edited);
  ASSERT_TRUE(back);
  AcDbObjectIdArray groups;
  std::vector<std::wstring> names;
  tarvel::db::allGroups(back.get(), groups, names);
  ASSERT_EQ(groups.length(), 1);
  EXPECT_EQ(handlesOf(membersOf(groups[0])), handlesOf(ids(a, b)));
  AcDbGroup* g = nullptr;
  ASSERT_EQ(acdbOpenObject(g, groups[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(g->numEntities(), 2u);
  EXPECT_FALSE(g->has(back->layerTableId()));
  EXPECT_FALSE(g->has(groups[0]));
  g->close();
  AcDbObjectIdArray holding;
  tarvel::db::groupsOf(back.get(), back->layerTableId(), holding, false);
  EXPECT_TRUE(holding.isEmpty());
  // Saved again, the group lists the lines alone.
  EXPECT_EQ(objectText(groups[0]), objectText(group));
  // Equal texts alone would also pass if both had lost their members, so one known entry is looked
  // for.
  EXPECT_NE(objectText(groups[0]).find(listed), std::string::npos);
}

}  // namespace
