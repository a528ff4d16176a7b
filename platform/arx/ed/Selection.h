#pragma once
// Entity picks and selections of the host, from the input queue.
//
// What can be selected: the non-erased entities of the working database's
// model space. Picks and windows see only entities that are shown (visible,
// on a layer that is neither off nor frozen); "all" selections (acedSSGet
// "X", SelectionQuery::all with hidden ones) see every entity. Every selection
// runs through the rules its caller gives (a filter list and, for the
// product's kernel, a test by id): what the rules refuse is never selected,
// whichever way the user answers.
//
// Geometry (EntityHit.h): a click hits an entity whose drawn geometry passes
// within the pick aperture of the point (pickAperture(), 10 drawing units
// unless set; the "@pickbox N" directive sets it); of several, the nearest
// wins, and of equally near ones the one drawn last. A window selects what
// lies wholly inside it, a crossing window what lies inside or crosses its
// border. Candidates come from the database's spatial query of extents, so a
// pick costs what lies near it, not the whole drawing.
//
// The interactive dialogue (selectInteractively), one answer a line:
//   x,y (or a point)       the entity under the point
//   W x1,y1 x2,y2          a window (W alone asks for the two corners)
//   C x1,y1 x2,y2          a crossing window (likewise)
//   L                      the last entity drawn (when the rules take it)
//   ALL                    every shown entity the rules take
//   P                      the previous selection
//   R / A                  go on removing / adding
//   an empty line          ends the selection
//   *Cancel*               cancels it (so does an exhausted queue)
// Each answer reports what it found ("1 found, 2 total"; refused entities
// are counted as filtered out). A single selection ends after the first
// answer that selects something. Long forms (Window, Crossing, Last,
// Previous, Remove, Add) and any letter case are accepted.
//
// The pick-first set: entities chosen before a command starts
// (acedSSSetFirst, or the "@pickfirst" directive, which runs the dialogue
// above at once and makes its result the set; "@pickfirst clear" empties it).
// A command takes it with acedSSGet("I") or acedSSGetFirst; once acedSSGet
// "I" has taken it, it is empty again, as a command that used it leaves it.
#include <functional>
#include <string>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/ed/SelectionFilter.h"

namespace tarvel::ed {

double pickAperture();
// Values not above 0 (or not finite) are refused: false, nothing changes.
bool setPickAperture(double aperture);

// What may be selected.
struct SelectionRules {
  const SelectionFilter* filter = nullptr;         // null: any entity
  std::function<bool(const AcDbObjectId&)> accept;  // null: any entity; called with nothing open
  // Told what is chosen after every answer of the dialogue (rules that depend
  // on what was chosen before, such as "all of one kind", read it).
  std::function<void(const AcDbObjectIdArray& chosen)> changed;
  // Opens the entity for read; false when it cannot be opened or is refused.
  bool passes(const AcDbObjectId& id) const;
};

// Queries on the working database, in model-space order.
class SelectionQuery {
 public:
  explicit SelectionQuery(const SelectionRules& rules) : rules_(rules) {}

  // The entity under a point. `refused` (when given) counts the shown
  // entities under the point that the rules refused.
  AcDbObjectId at(const AcGePoint3d& p, int* refused = nullptr) const;
  // Entities in a window (the corners in any order) or crossing it.
  void inWindow(const AcGePoint3d& c1, const AcGePoint3d& c2, bool crossing, AcDbObjectIdArray& ids,
                int* refused = nullptr) const;
  // The last shown entity of the model space, when the rules take it.
  AcDbObjectId last(int* refused = nullptr) const;
  // Every entity the rules take; with `shownOnly` only the shown ones.
  void all(bool shownOnly, AcDbObjectIdArray& ids) const;

 private:
  const SelectionRules& rules_;
};

// Whether an entity is shown (visible, its layer neither off nor frozen).
bool isShown(const AcDbEntity* entity);

struct SelectionDialogue {
  std::wstring prompt;        // empty: "\nSelect objects: "
  std::wstring removePrompt;  // empty: "\nRemove objects: "
  bool single = false;        // ends after the first answer that selects something
};

// RTNORM with at least one id, RTNONE when it ended with nothing selected,
// RTCAN when cancelled. `ids` holds the selection in the order it was made.
int selectInteractively(const SelectionDialogue& dialogue, const SelectionRules& rules, AcDbObjectIdArray& ids);

// The previous selection (what the last selection that selected something made).
const AcDbObjectIdArray& previousSelection();
void setPreviousSelection(const AcDbObjectIdArray& ids);

// The pick-first set.
const AcDbObjectIdArray& pickFirstSet();
void setPickFirstSet(const AcDbObjectIdArray& ids);
void clearPickFirstSet();

}  // namespace tarvel::ed
