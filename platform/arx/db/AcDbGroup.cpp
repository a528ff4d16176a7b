/*
 * Keeps an ordered list of entity ids as a group, files it in binary and tagged form, and manages
 * the dictionary that holds a drawing's groups. Ids enter through append, which runs checkMembers,
 * or unfiltered through the two read methods. The stored list can therefore hold ids that are
 * erased or are no entities, and has, allEntityIds and both write methods filter them out on the
 * way out. The free functions at the end open dictionaries and groups by id, and close what they
 * opened before they return.
 */
#include "arx/db/AcDbGroup.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbEntity.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbGroup, AcDbObject, 0, 0, 0, GROUP, AcDb)

namespace {
const ACHAR* const kGroupDictionary = L"ACAD_GROUP";
bool live(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }
// A member counts while it is a live entity. A drawing file may list any
// handle under a group; one of an object that is no entity (a layer, a
// dictionary, the group itself) is no member, is given to nobody and is not
// saved again.
bool liveEntity(const AcDbObjectId& id) {
  // The class is looked at after the id has passed live, and an id without a class counts as no
  // entity.
  if (!live(id)) return false;
  const AcRxClass* cls = id.objectClass();
  return cls && cls->isDerivedFrom(AcDbEntity::desc());
}
}  // namespace

AcDbGroup::AcDbGroup(const ACHAR* description, bool selectable)
    : description_(description ? description : L""), selectable_(selectable) {}

Acad::ErrorStatus AcDbGroup::setDescription(const ACHAR* description) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  description_ = description ? description : L"";
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::setSelectable(bool selectable) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  selectable_ = selectable;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::setAnonymous() {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  anonymous_ = true;
  return Acad::eOk;
}

// Static and free of side effects, so addGroup can run it before a group exists. Ids are tested in
// order and the first bad one decides the answer.
Acad::ErrorStatus AcDbGroup::checkMembers(AcDbDatabase* db, const AcDbObjectIdArray& listed,
                                          const AcDbObjectIdArray& ids) {
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId& id = ids[i];
    if (!live(id)) return Acad::eInvalidInput;
    if (db && id.database() != db) return Acad::eWrongDatabase;
    const AcRxClass* cls = id.objectClass();
    if (!cls || !cls->isDerivedFrom(AcDbEntity::desc())) return Acad::eNotAnEntity;
    // Both duplicate tests are needed: this one compares with the members already held, the loop
    // below with earlier ids of the same call. For A, B, A the third id matches at j = 0 and the
    // whole call is refused.
    if (listed.find(id) >= 0) return Acad::eDuplicateKey;
    for (int j = 0; j < i; ++j)
      if (ids[j] == id) return Acad::eDuplicateKey;
  }
  return Acad::eOk;
}

// Goes through the array overload so that a single id meets the same checks.
Acad::ErrorStatus AcDbGroup::append(AcDbObjectId id) {
  AcDbObjectIdArray one;
  one.append(id);
  return append(one);
}

Acad::ErrorStatus AcDbGroup::append(const AcDbObjectIdArray& ids) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  // The check covers the whole batch before members_ is touched, which is what makes append all or
  // nothing.
  if ((es = checkMembers(database(), members_, ids)) != Acad::eOk) return es;
  members_.append(ids);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::remove(AcDbObjectId id) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  // Searches the stored list without the live-entity filter, so an erased member can be removed
  // although has answers false for it.
  const int at = members_.find(id);
  if (at < 0) return Acad::eNotInGroup;
  members_.removeAt(at);
  return Acad::eOk;
}

bool AcDbGroup::has(const AcDbObjectId& id) const { return liveEntity(id) && members_.find(id) >= 0; }

// Counts by building the filtered list, so the result agrees with allEntityIds, and each call
// costs a pass over the members.
Adesk::UInt32 AcDbGroup::numEntities() const {
  AcDbObjectIdArray ids;
  return allEntityIds(ids);
}

Adesk::UInt32 AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const {
  // Earlier contents of the caller's array are dropped, not appended to.
  ids.setLogicalLength(0);
  for (const AcDbObjectId& id : members_)
    if (liveEntity(id)) ids.append(id);
  return static_cast<Adesk::UInt32>(ids.length());
}

Acad::ErrorStatus AcDbGroup::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The filtered list is made first because its length is written ahead of the ids. Writing the
  // length of members_ instead would make the reader expect ids that never come. A copy made
  // through a filer therefore lacks members that were erased at the time.
  AcDbObjectIdArray ids;
  allEntityIds(ids);
  filer->writeString(description_);
  filer->writeBool(anonymous_);
  filer->writeBool(selectable_);
  filer->writeInt32(static_cast<Adesk::Int32>(ids.length()));
  for (const AcDbObjectId& id : ids) filer->writeHardPointerId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Everything is read into locals and assigned at the end, so a stream that breaks off leaves
  // this class's fields as they were. The order must match dwgOutFields: description, anonymous,
  // selectable, count, ids.
  std::wstring description;
  bool anonymous = false, selectable = true;
  Adesk::Int32 n = 0;
  if ((es = filer->readString(description)) != Acad::eOk) return es;
  if ((es = filer->readBool(&anonymous)) != Acad::eOk) return es;
  if ((es = filer->readBool(&selectable)) != Acad::eOk) return es;
  if ((es = filer->readInt32(&n)) != Acad::eOk) return es;
  // A count below zero cannot come from dwgOutFields and is treated as a broken stream. Zero is
  // valid and gives an empty group.
  if (n < 0) return Acad::eFilerError;
  AcDbObjectIdArray members;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    AcDbHardPointerId id;
    if ((es = filer->readHardPointerId(&id)) != Acad::eOk) return es;
    // Ids are taken as they come, without a test for entities or duplicates; the filter in has and
    // allEntityIds deals with non-entities later.
    members.append(id);
  }
  description_ = description;
  anonymous_ = anonymous;
  selectable_ = selectable;
  members_ = members;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeSubclassMarker(L"AcDbGroup");
  filer->writeString(static_cast<AcDb::DxfCode>(300), description_.c_str());
  filer->writeInt16(static_cast<AcDb::DxfCode>(70), anonymous_ ? 1 : 0);
  filer->writeInt16(static_cast<AcDb::DxfCode>(71), selectable_ ? 1 : 0);
  AcDbObjectIdArray ids;
  allEntityIds(ids);
  for (const AcDbObjectId& id : ids) filer->writeObjectId(static_cast<AcDb::DxfCode>(340), id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbGroup")) return Acad::eBadDxfSequence;
  std::wstring description;
  // These values stand when the file omits the codes: a group without code 71 is selectable, one
  // without code 70 is named.
  bool anonymous = false, selectable = true;
  AcDbObjectIdArray members;
  resbuf rb;
  rb.rbnext = nullptr;
  // Codes may come in any order, and a repeated 300, 70 or 71 overrides the earlier one. Member
  // order follows the order of the 340 items.
  while (!filer->atEOF()) {
    if ((es = filer->readItem(&rb)) != Acad::eOk) return es;
    if (rb.restype == 300) {
      description = rb.resval.rstring ? rb.resval.rstring : L"";
    } else if (rb.restype == 70) {
      anonymous = rb.resval.rint != 0;
    } else if (rb.restype == 71) {
      selectable = rb.resval.rint != 0;
    } else if (rb.restype == 340) {
      AcDbObjectId id;
      id.setFromOldId(rb.resval.rlname[0]);
      // A member the file does not hold (a handle of nothing) is left out.
      if (!id.isNull() && members.find(id) < 0) members.append(id);
    } else {
      // The first code that is not the group's own ends the loop and is handed back, so whoever
      // reads next still sees it.
      filer->pushBackItem();
      break;
    }
  }
  description_ = description;
  anonymous_ = anonymous;
  selectable_ = selectable;
  members_ = members;
  return Acad::eOk;
}

namespace tarvel::db {

// Looks up with read access first and asks for write access only when the dictionary has to be
// made.
AcDbObjectId groupDictionaryId(AcDbDatabase* db, bool create) {
  if (!db) return AcDbObjectId();
  AcDbDictionary* named = nullptr;
  if (db->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
  AcDbObjectId id;
  const bool found = named->getAt(kGroupDictionary, id) == Acad::eOk;
  // Closed before the second request below, which wants the same dictionary for write.
  named->close();
  if (found || !create) return found ? id : AcDbObjectId();
  if (db->getNamedObjectsDictionary(named, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
  auto* dict = new AcDbDictionary;
  // When setAt fails the new dictionary still belongs to this function and is deleted. On success
  // it is in the drawing and must be closed instead, not deleted.
  if (named->setAt(kGroupDictionary, dict, id) != Acad::eOk) {
    delete dict;
    id = AcDbObjectId();
  } else {
    dict->close();
  }
  named->close();
  return id;
}

Acad::ErrorStatus addGroup(AcDbDatabase* db, const std::wstring& name, const AcDbObjectIdArray& members,
                           AcDbObjectId& groupId, std::wstring* usedName) {
  if (!db || members.isEmpty()) return Acad::eInvalidInput;
  // The members are checked before anything is made.
  Acad::ErrorStatus es = AcDbGroup::checkMembers(db, AcDbObjectIdArray(), members);
  if (es != Acad::eOk) return es;
  const AcDbObjectId dictId = groupDictionaryId(db, true);
  AcDbDictionary* dict = nullptr;
  // The null test comes first, so es is still eOk when the id is null; that is why the return
  // picks eNullObjectId for that case.
  if (dictId.isNull() || (es = acdbOpenObject(dict, dictId, AcDb::kForWrite)) != Acad::eOk)
    return dictId.isNull() ? Acad::eNullObjectId : es;
  std::wstring key = name;
  if (key.empty()) {
    // The empty key forces a first pass, then n rises until a name is free. With *A1 and *A3 taken
    // the result is *A2, so gaps are filled.
    for (int n = 1; key.empty() || dict->has(key.c_str()); ++n) key = L"*A" + std::to_wstring(n);
  } else if (dict->has(key.c_str())) {
    dict->close();
    return Acad::eDuplicateKey;
  }
  auto* group = new AcDbGroup;
  if (name.empty()) group->setAnonymous();
  group->append(members);
  AcDbObjectId id;
  // Ownership passes to the drawing when setAt succeeds. Until then the group is local and is
  // deleted on failure, and groupId and usedName are not written.
  if ((es = dict->setAt(key.c_str(), group, id)) != Acad::eOk) {
    delete group;
    dict->close();
    return es;
  }
  group->close();
  dict->close();
  groupId = id;
  if (usedName) *usedName = key;
  return Acad::eOk;
}

// The two outputs run in parallel: names[i] belongs to groups[i]. Both are emptied first, so a
// drawing without a group dictionary gives empty lists.
void allGroups(AcDbDatabase* db, AcDbObjectIdArray& groups, std::vector<std::wstring>& names) {
  groups.setLogicalLength(0);
  names.clear();
  const AcDbObjectId dictId = groupDictionaryId(db, false);
  AcDbDictionary* dict = nullptr;
  if (dictId.isNull() || acdbOpenObject(dict, dictId, AcDb::kForRead) != Acad::eOk) return;
  AcDbDictionaryIterator* it = dict->newIterator();
  dict->close();
  for (; !it->done(); it->next()) {
    // Entries of another class are passed over. The class is taken from the id, so no group is
    // opened here.
    const AcRxClass* cls = it->objectId().objectClass();
    if (!cls || !cls->isDerivedFrom(AcDbGroup::desc())) continue;
    groups.append(it->objectId());
    names.emplace_back(it->name());
  }
  // The iterator came from newIterator and is released by this function.
  delete it;
}

void groupsOf(AcDbDatabase* db, const AcDbObjectId& entity, AcDbObjectIdArray& groups, bool selectableOnly) {
  AcDbObjectIdArray all;
  std::vector<std::wstring> names;
  allGroups(db, all, names);
  groups.setLogicalLength(0);
  for (const AcDbObjectId& gid : all) {
    AcDbGroup* g = nullptr;
    // A group that cannot be opened for read at this moment is left out without an error.
    if (acdbOpenObject(g, gid, AcDb::kForRead) != Acad::eOk) continue;
    if (g->has(entity) && (!selectableOnly || g->isSelectable())) groups.append(gid);
    g->close();
  }
}

}  // namespace tarvel::db
