#pragma once
// Which entities an operation stands for, read from its entity filter, and
// the listings built on it (internal to the kernel).
//
// A filter item of type 0 / RTDXF0 names entity types by DXF name
// (comma-separated, `*` and `?` as wildcards, case ignored); an item 8 names
// layers the same way. Types name exact classes, as a selection filter
// matches an entity's own DXF name. Items of other codes cannot be read from
// the class and layer alone: the operation's IsOwnEnt then confirms every
// candidate. An operation without a filter is asked IsOwnEnt for every
// candidate.
#include <string>
#include <vector>

#include "arx/db/AcDbDatabase.h"

class CGjOp;

namespace tarvel_kernel {

struct OpSelection {
  bool anyClass = true;                   // no type item: every class
  std::vector<const AcRxClass*> classes;  // the classes the type items name
  std::vector<std::wstring> layers;       // layer patterns; empty: every layer
  bool confirmByOp = false;               // ask IsOwnEnt of every candidate
};

// What the operation's filter selects (null op: nothing; see above).
OpSelection selectionOf(CGjOp* op);
// Whether the entity is one the selection (and, where it must, the operation) takes.
bool takes(const OpSelection& sel, CGjOp* op, const AcDbObjectId& id);
// The operation's entities of the database's model space, in model-space order.
void entitiesOfOp(AcDbDatabase* db, CGjOp* op, AcDbObjectIdArray& ids);
// The same, only those whose extents touch `box` grown by `tol`.
void entitiesOfOpNear(AcDbDatabase* db, CGjOp* op, const AcDbExtents& box, double tol, AcDbObjectIdArray& ids);
// The same with the operation's selection read once by the caller.
void entitiesOfOpNear(AcDbDatabase* db, const OpSelection& sel, CGjOp* op, const AcDbExtents& box, double tol,
                      AcDbObjectIdArray& ids);

// Case-insensitive match of `text` against comma-separated patterns with `*`
// and `?`.
bool matchesPatterns(const std::wstring& text, const std::wstring& patterns);

}  // namespace tarvel_kernel
