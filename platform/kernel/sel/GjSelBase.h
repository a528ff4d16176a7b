#pragma once
// CGjSelBase: the kernel's selection of components by operation.
//
// It is configured, then run:
//   SetSelPromp           the selection prompt (empty: the host's "Select objects: ")
//   SetGjOp(list)         what may be picked: entities that one of the
//                         operations owns (CGjOp::IsOwnEnt);
//   SetGjOp(comtype)      or: entities of one component-type number: those an
//                         operation registered for the type owns
//                         (CGjOp::IsOwnComType), and any component entity that
//                         carries a component of that type;
//   SetFilterComTypeArr   and, when not empty, only entities whose component is
//                         of one of these type numbers;
//   SetOnlyForOneGj(1)    and all of one kind: once an entity is chosen, only
//                         entities of its operation can join it;
//   SetGroupSel(1)        groups are selected whole: an entity that a
//                         selectable drawing group (AcDbGroup) lists, of a
//                         group the rules take (the group operation, type -5,
//                         in the list), may be picked, and brings every member
//                         of that group into the selection (the first such
//                         group when several list it), as the host's group
//                         picking does; see also GetObjInGroupOnly.
// With neither list nor type nothing can be picked. The rules hold for every
// answer of the selection (clicks, windows, "L", "ALL", "P"): what may not be
// picked cannot be picked.
//
// DoUserMultiSel runs the selection dialogue of the host (arx/ed/Selection.h);
// DoUserSingleSel ends it after the first answer that selects something, and
// with a non-zero argument keeps only the first entity that answer selected.
// Both answer RTNORM (5100) with at least one entity, RTNONE (5000) when the
// user ended with nothing, RTCAN (-5002) when cancelled.
//
// GetSelIdArr gives the ids (non-zero when there are any). GetObjInGroupOnly
// gives the selection with every group in it replaced by its members (a group
// is an entity the group reader recognises: SetGroupReader; without one there
// are no groups and the selection is given as it is).
#include <functional>
#include <vector>

#include "arx/db/AcDbObjectId.h"
#include "mfc/afx.h"

class CGjOp;

class CGjSelBase {
 public:
  // Whether an entity is a group, and its members.
  typedef std::function<bool(const AcDbObjectId& group, AcDbObjectIdArray& members)> GroupReader;

  CGjSelBase();
  virtual ~CGjSelBase();

  void SetSelPromp(const CString& prompt) { m_prompt = prompt; }
  void SetGjOp(const std::vector<CGjOp*>& ops);
  void SetGjOp(int comtype);
  void SetFilterComTypeArr(const std::vector<int>& comtypes) { m_comTypes = comtypes; }
  void SetFilterComTypeArr(const AcArray<int>& comtypes);
  void SetOnlyForOneGj(int only) { m_onlyOne = only != 0; }
  void SetGroupSel(int group) { m_group = group != 0; }

  int DoUserMultiSel();
  int DoUserSingleSel(int onlyFirst);

  int GetSelIdArr(AcDbObjectIdArray& ids) const;
  int GetObjInGroupOnly(AcDbObjectIdArray& ids) const;

  // Whether the entity may be picked as things stand (the entities chosen so
  // far count for SetOnlyForOneGj). Opens the entity for read.
  virtual bool CanPick(const AcDbObjectId& id) const;

  static void SetGroupReader(GroupReader reader);

 private:
  int Run(bool single, bool onlyFirst);
  // With group selection: the first selectable group listing the entity that
  // the rules take; null when none.
  AcDbObjectId GroupTaken(const AcDbObjectId& id) const;
  // The operation of the list that owns the entity, or null.
  CGjOp* OwnerOf(const AcDbObjectId& id) const;

  CString m_prompt;
  std::vector<CGjOp*> m_ops;
  int m_comType = 0;
  bool m_byComType = false;
  std::vector<int> m_comTypes;
  bool m_onlyOne = false;
  bool m_group = false;
  AcDbObjectIdArray m_ids;
  // While a selection runs: what was chosen so far.
  const AcDbObjectIdArray* m_chosen = nullptr;
};
