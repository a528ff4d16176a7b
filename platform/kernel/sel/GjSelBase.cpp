/*
 * Runs an interactive selection whose answers are limited by operation, component type and group.
 * The setters store the rules; Run hands them to the selection dialogue as callbacks that ask
 * CanPick and GroupTaken about an entity, and then expands picked groups into m_ids. The two
 * getters read m_ids, so they reflect the last run and find nothing after a cancelled one. The
 * group reader is shared by the instances and matters to GetObjInGroupOnly, not to the picking.
 */
#include "kernel/sel/GjSelBase.h"

#include <algorithm>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbGroup.h"
#include "arx/ed/Selection.h"
#include "entities/KwAcEntity.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"

namespace {
CGjSelBase::GroupReader& groupReader() {
  static CGjSelBase::GroupReader reader;
  return reader;
}

// The component type an entity's component has (0 for none).
int comTypeOf(const AcDbObjectId& id) {
  CKwAcEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
  // An entity with a negative component id counts as having no type.
  int type = ent->GetComId() >= 0 ? ent->GetComtype() : 0;
  ent->close();
  return type;
}
}  // namespace

CGjSelBase::CGjSelBase() = default;
CGjSelBase::~CGjSelBase() = default;

void CGjSelBase::SetGroupReader(GroupReader reader) { groupReader() = std::move(reader); }

void CGjSelBase::SetGjOp(const std::vector<CGjOp*>& ops) {
  m_ops.clear();
  for (CGjOp* op : ops)
    if (op) m_ops.push_back(op);
  m_byComType = false;
}

void CGjSelBase::SetGjOp(int comtype) {
  // The operations registered for the type, in registration order.
  m_ops.clear();
  // Taken at the time of the call: operations registered later are not in m_ops. One registered
  // under two ids is listed once.
  for (const auto& entry : CRegistOpSingle::GetAll())
    if (entry.second && entry.second->IsOwnComType(comtype) &&
        std::find(m_ops.begin(), m_ops.end(), entry.second) == m_ops.end())
      m_ops.push_back(entry.second);
  m_comType = comtype;
  m_byComType = true;
}

void CGjSelBase::SetFilterComTypeArr(const AcArray<int>& comtypes) {
  m_comTypes.clear();
  for (int t : comtypes) m_comTypes.push_back(t);
}

CGjOp* CGjSelBase::OwnerOf(const AcDbObjectId& id) const {
  for (CGjOp* op : m_ops)
    if (op->IsOwnEnt(id)) return op;
  return nullptr;
}

bool CGjSelBase::CanPick(const AcDbObjectId& id) const {
  CGjOp* owner = OwnerOf(id);
  // -1 stands for not read yet, because 0 is a possible answer of comTypeOf.
  int type = -1;  // read once, when asked
  if (!owner) {
    if (!m_byComType) return false;
    type = comTypeOf(id);
    if (type != m_comType) return false;
  }
  if (!m_comTypes.empty()) {
    if (type < 0) type = comTypeOf(id);
    if (std::find(m_comTypes.begin(), m_comTypes.end(), type) == m_comTypes.end()) return false;
  }
  if (m_onlyOne && m_chosen && !m_chosen->isEmpty()) {
    // All of one kind: the kind of the first entity chosen.
    CGjOp* first = OwnerOf((*m_chosen)[0]);
    // Two entities without an owner, picked by type, compare null with null and so count as one
    // kind.
    if (first != owner) return false;
  }
  return true;
}

int CGjSelBase::Run(bool single, bool onlyFirst) {
  m_ids.setLogicalLength(0);
  tarvel::ed::SelectionDialogue dialogue;
  dialogue.prompt = static_cast<LPCTSTR>(m_prompt);
  dialogue.single = single;
  tarvel::ed::SelectionRules rules;
  AcDbObjectIdArray chosen;
  rules.accept = [this](const AcDbObjectId& id) { return CanPick(id) || !GroupTaken(id).isNull(); };
  rules.changed = [&chosen](const AcDbObjectIdArray& now) { chosen = now; };
  // CanPick reads the running choice through this pointer to a local, so it has to be cleared
  // again before Run returns.
  m_chosen = &chosen;
  AcDbObjectIdArray ids;
  int st = tarvel::ed::selectInteractively(dialogue, rules, ids);
  m_chosen = nullptr;
  if (st != RTNORM) return st;
  // Cut before the groups are expanded, so a single pick of a group member still brings the whole
  // group.
  if (onlyFirst && ids.length() > 1) ids.setLogicalLength(1);
  // A member of a group taken whole brings the group's members, in the
  // group's order; each entity is listed once.
  for (const AcDbObjectId& id : ids) {
    AcDbObjectIdArray members;
    const AcDbObjectId group = GroupTaken(id);
    AcDbGroup* g = nullptr;
    if (!group.isNull() && acdbOpenObject(g, group, AcDb::kForRead) == Acad::eOk) {
      g->allEntityIds(members);
      g->close();
    } else {
      members.append(id);
    }
    for (const AcDbObjectId& m : members)
      if (m_ids.find(m) < 0) m_ids.append(m);
  }
  return RTNORM;
}

AcDbObjectId CGjSelBase::GroupTaken(const AcDbObjectId& id) const {
  if (!m_group || id.isNull()) return AcDbObjectId();
  AcDbObjectIdArray groups;
  tarvel::db::groupsOf(id.database(), id, groups, true);
  for (const AcDbObjectId& g : groups)
    if (CanPick(g)) return g;
  return AcDbObjectId();
}

int CGjSelBase::DoUserMultiSel() { return Run(false, false); }

int CGjSelBase::DoUserSingleSel(int onlyFirst) { return Run(true, onlyFirst != 0); }

int CGjSelBase::GetSelIdArr(AcDbObjectIdArray& ids) const {
  // With nothing selected the caller's array is left as it was.
  if (m_ids.isEmpty()) return 0;
  ids = m_ids;
  return 1;
}

int CGjSelBase::GetObjInGroupOnly(AcDbObjectIdArray& ids) const {
  ids.setLogicalLength(0);
  for (const AcDbObjectId& id : m_ids) {
    AcDbObjectIdArray members;
    // An empty std::function tests false, so without a reader the ids pass through one by one.
    if (m_group && groupReader() && groupReader()(id, members)) {
      for (const AcDbObjectId& m : members)
        if (ids.find(m) < 0) ids.append(m);
    } else if (ids.find(id) < 0) {
      ids.append(id);
    }
  }
  return ids.isEmpty() ? 0 : 1;
}
