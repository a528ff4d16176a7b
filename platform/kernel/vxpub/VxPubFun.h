#pragma once
// VxPubFun: the logic kernel's public functions on the drawing, entities and
// components. A namespace; the project library adds VxPubFun::Data.
//
// Contract, for every function here:
// - A null database means the working database (acdbHostApplicationServices).
// - Whole-drawing listings answer the non-erased entities of the model space
//   in model-space order (the order of appending), and replace their output
//   list. They use the drawing database's own per-class list and spatial
//   index, so their cost grows with what they find, not with the drawing.
// - Nothing throws; a function that cannot do its work answers 0 (or an empty
//   result) and leaves its out arguments as they were, unless its comment
//   says otherwise. Every object opened is closed before the function returns.
#include <boost/shared_ptr.hpp>
#include <vector>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "kernel/vxpub/MapA2BArray.h"
#include "mfc/afx.h"
#include "project/SystemData.h"

class CGjOp;
class CGeArea;

namespace VxPubFun {

// --- Appending ----------------------------------------------------------------

// Appends a new (non-resident) entity to the model space of `db` and closes
// it. Non-zero: the entity is in the drawing, `id` is its id and the caller
// must not touch the pointer again. Zero: nothing changed, `id` is left as it
// was and the caller still owns the entity (a null or already resident
// entity, a model space that does not open, or a refusal set up by a test).
int AppendToDb(AcDbEntity* ent, AcDbObjectId& id, AcDbDatabase* db = nullptr);

// While an object of this class lives, AppendToDb lets `allowed` more appends
// through and refuses every later one (so a test can make the n-th append
// fail). Guards do not nest: the newest one rules, and its end lifts the
// refusal.
class CAppendRefusal {
 public:
  explicit CAppendRefusal(int allowed = 0);
  ~CAppendRefusal();
  CAppendRefusal(const CAppendRefusal&) = delete;
  CAppendRefusal& operator=(const CAppendRefusal&) = delete;
  // How many appends were refused while this guard lived.
  int Refused() const;
};

// --- Listings --------------------------------------------------------------------

// Every entity of class `cls` or a class derived from it. The number found.
int GetObjsOfKey(AcDbDatabase* db, const AcRxClass* cls, AcDbObjectIdArray& ids);
// Every entity of the operation type (CRegistOpSingle::EOpSingle_T): those
// the registered operation's entity filter (GetEntFilter) picks. An operation
// without a filter is asked IsOwnEnt for every entity of the model space. An
// unregistered type finds nothing (0, list emptied).
int GetObjsOfKey(AcDbDatabase* db, int opType, AcDbObjectIdArray& ids);
// Every entity of one of the product's entity classes (CKwAcEntity and its
// classes).
int GetAllCustomEnt(AcDbDatabase* db, AcDbObjectIdArray& ids);
int GetAllCustomEnt(AcDbObjectIdArray& ids);
// The ids of `in` whose objects are of class `cls` (or derived) and not
// erased, in the order of `in` (repeats kept). `out` is replaced. The number.
int GetObjsOfClass(const AcDbObjectIdArray& in, const AcRxClass* cls, AcDbObjectIdArray& out);
// Removes from the list the entities on a layer that is off or frozen (and
// null, erased or stale ids); the others keep their order. The number removed.
int RemoveEntNotLevelShowed(AcDbObjectIdArray& ids);

// The registered operation object of the entity's kind: the first operation
// in registration order whose IsOwnEnt answers 1 (the group operation, type
// -5, is not asked). Null when none claims it.
CGjOp* GetGJOpSuitable(const AcDbObjectId& id);

// --- Outlines --------------------------------------------------------------------

// The outline of an entity as a closed polyline without widths, in the plan:
// a component entity's own outline (CKwAcEntity::GetBound), a closed
// polyline (copied), a circle (two arcs). Open curves and other entities
// have none. Non-zero with `outline` replaced.
int GetBound(const AcDbObjectId& id, AcDbPolyline& outline);
// The same outline as an area.
int GetBound(const AcDbObjectId& id, CGeArea& area);
// The same outline as vertex points and bulges (both arrays replaced).
int GetBound(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges);
// The outline the operation framework sees: the GetBoundary of the entity's
// operation (GetGJOpSuitable), else GetBound.
int GetActualBound(const AcDbObjectId& id, AcDbPolyline& outline);

// The candidates whose outline and the polygon intersect as closed sets
// within `tol`: touching counts. tol > 0 finds candidates up to tol away;
// tol < 0 shrinks the polygon by |tol| first (mitred), so neighbours that only
// touch or overlap it by less than |tol| stay out. A candidate with a closed
// outline (GetBound) counts as the area it bounds; an open curve (line, arc,
// open polyline) as the curve. Found ids are appended to `found` in the
// order of `candidates` (each once). 1 when one was found; 0 when none was,
// or the polygon does not bound an area (nothing appended).
int GetObjIn(const AcDbPolyline& polygon, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& found,
             double tol = 0.0);
// For every entity of `polygons` that has an outline, the candidates within
// it as above (the polygon entity itself is never its own candidate). Each
// such polygon gets a pair in `found` (a new or emptied list), in the order of
// `polygons`. 1 when any candidate was found.
using ObjInMap = CMapA2BArray<AcDbObjectId, boost::shared_ptr<AcDbObjectIdArray>>;
int GetObjIn(const AcDbObjectIdArray& polygons, const AcDbObjectIdArray& candidates, ObjInMap& found,
             double tol = 0.0);

// --- Components ------------------------------------------------------------------

// 1 with the component id of a product entity that has one; 0 for none (no
// component id, not a product entity, or it does not open).
int GetComIdFromObjId(const AcDbObjectId& id, int& comId);
// The component-type number of the entity's component, -1 when it has none.
int GetComTypeFromObjId(const AcDbObjectId& id);
// 1 with the component-type number; 0 (type unchanged) when it has none.
int GetComTypeFromObjId(const AcDbObjectId& id, int& comType);
// The name of the entity's component in the project database, empty when it
// has none.
CString GetComName(const AcDbObjectId& id);
// How the component's elevations are kept: `mode` is the side the project
// prescribes (1 bottom, 2 top, 0 none; the same number as
// CKwAcEntity::GetBGModeProject) and `offset` what turns a stored elevation
// into the one shown. Stored elevations are already the ones the component's
// elevation attribute names, relative to the floor, so the offset is 0. 1
// with both; 0 (both unchanged) for an unknown component.
int GetBGModeFromComId(int comId, int& mode, double& offset);
// Returns the entity's elevation record to the component's default (both
// sides forgotten) and redraws it. 1; 0 when it does not open for write or
// has no record.
int SetBGToDefault(const AcDbObjectId& id);

// The section text of a list of size texts: each item's numbers are written
// as TVOC::Double2CString writes them (precision 8) and the sizes are joined
// with "*" ("1500*1500"; items "1500.0" and " 1200 " give "1500*1200"). An
// item may hold several sizes separated by "*", "x", "X" or "×"; empty items
// are skipped and a size that is not a number is kept as written. 1 with the
// text; 0 (text unchanged) when no size is left.
int ChangeToCcxsFormat(const CStringArray& sizes, CString& text);

// Asks the user for the elevation of a point: the prompt, then the current
// value as the default (" <3000>: "). A typed number becomes the value;
// Enter keeps the value when `allowDefault` is non-zero and is asked again
// otherwise. `comType` and `pt` name the component type and the plan point
// the elevation is for; the headless host has no screen marker to put at the
// point, so the prompt must say which point it is. RTNORM with the value;
// RTCAN (value unchanged) when the user cancels.
int AskBG(int comType, const AcGePoint3d& pt, int allowDefault, double& value, const CString& prompt);

// --- Picks ------------------------------------------------------------------------

namespace Sel {
// Lets the user click one entity of the operation type (`prompt` shown at
// each click). A click on nothing or on an entity of another kind is
// reported and asked again. Non-zero with `id`; 0 (id unchanged) when the
// user ends with Enter or cancels, or the type has no registered operation.
int SingleSelGj(AcDbObjectId& id, int opType, const CString& prompt);
}  // namespace Sel

// --- Check reports -----------------------------------------------------------------

// One check report: a message and the entities involved.
struct ErrorInfo {
  CString m_strInfo;
  AcDbObjectIdArray m_ids;
  ErrorInfo() = default;
  ErrorInfo(const CString& info, const AcDbObjectIdArray& ids) : m_strInfo(info), m_ids(ids) {}
};
// Appends the source's reports behind the target's (the source unchanged;
// appending a list to itself doubles it).
void AppendErrorInfo(std::vector<ErrorInfo>& target, const std::vector<ErrorInfo>& source);

}  // namespace VxPubFun
