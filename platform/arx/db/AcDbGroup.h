#pragma once
// Groups: named sets of entities of a drawing (DXF "GROUP"), owned by the
// group dictionary "ACAD_GROUP" of the named objects dictionary.
//
// - A group lists entity ids in the order they were appended; a null or
//   erased id (eInvalidInput), an id of another database than the group's
//   (eWrongDatabase), one that is no entity (eNotAnEntity) and one already
//   listed (eDuplicateKey) are refused and nothing changes. Setters need the
//   group open for write.
// - allEntityIds gives the members that are not erased, in order; an erased
//   member stays listed (it comes back with an unerase) but is neither given
//   nor filed. A handle of an object that is no entity (a layer, a
//   dictionary, the group itself), which a drawing file may list, is no
//   member: neither given, nor picked, nor filed.
// - A selectable group is picked whole where a selection takes groups (the
//   logic kernel's group selection, CGjSelBase::SetGroupSel); one that is not
//   selectable leaves its members to be picked one by one.
// - Filed in DXF as the host files it: description (300), unnamed flag (70),
//   selectable flag (71), one hard pointer (340) per member.
#include <string>
#include <vector>

#include "arx/db/AcDbObject.h"

class AcDbGroup : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbGroup)
  explicit AcDbGroup(const ACHAR* description = L"", bool selectable = true);

  const ACHAR* description() const { return description_.c_str(); }
  Acad::ErrorStatus setDescription(const ACHAR* description);
  bool isSelectable() const { return selectable_; }
  Acad::ErrorStatus setSelectable(bool selectable);
  // Anonymous groups are named "*A1", "*A2", ... by tarvel::db::addGroup.
  bool isAnonymous() const { return anonymous_; }
  Acad::ErrorStatus setAnonymous();

  Acad::ErrorStatus append(AcDbObjectId id);
  Acad::ErrorStatus append(const AcDbObjectIdArray& ids);  // all or nothing
  Acad::ErrorStatus remove(AcDbObjectId id);
  bool has(const AcDbObjectId& id) const;
  Adesk::UInt32 numEntities() const;
  Adesk::UInt32 allEntityIds(AcDbObjectIdArray& ids) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  // Whether `ids` may join a group of database `db` (null: any) that lists
  // `listed`: eOk or the refusal append would give.
  static Acad::ErrorStatus checkMembers(AcDbDatabase* db, const AcDbObjectIdArray& listed, const AcDbObjectIdArray& ids);

 private:

  std::wstring description_;
  bool selectable_ = true;
  bool anonymous_ = false;
  AcDbObjectIdArray members_;
};

namespace tarvel::db {

// The group dictionary of a drawing; with `create` it is made when missing.
// Null when there is none (or it cannot be made).
AcDbObjectId groupDictionaryId(AcDbDatabase* db, bool create);

// A new group of the entities under `name` (empty: the next free "*An", and
// the group is anonymous). eDuplicateKey for a name the dictionary holds,
// eInvalidInput for no members, and the group's own refusals for a member; on
// any refusal nothing is added. `usedName` (when given) gets the name.
Acad::ErrorStatus addGroup(AcDbDatabase* db, const std::wstring& name, const AcDbObjectIdArray& members,
                           AcDbObjectId& groupId, std::wstring* usedName = nullptr);

// The groups of the drawing that list the entity (not erased), in dictionary
// order; with `selectableOnly` only the selectable ones.
void groupsOf(AcDbDatabase* db, const AcDbObjectId& entity, AcDbObjectIdArray& groups, bool selectableOnly);

// Every group of the drawing with its name, in dictionary order.
void allGroups(AcDbDatabase* db, AcDbObjectIdArray& groups, std::vector<std::wstring>& names);

}  // namespace tarvel::db
