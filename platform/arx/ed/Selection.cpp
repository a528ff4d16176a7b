#include "arx/ed/Selection.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <sstream>
#include <vector>

#include "arx/db/AcDbOrderedQueries.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/ed/EntityHit.h"
#include "arx/ed/PromptAsking.h"

namespace tarvel::ed {

using tarvel_planar::Box;
using tarvel_planar::Pt;

namespace {

double g_aperture = 10.0;
AcDbObjectIdArray g_previous;
AcDbObjectIdArray g_pickFirst;

AcDbDatabase* workingDb() { return acdbHostApplicationServices()->workingDatabase(); }

Pt plan(const AcGePoint3d& p) { return Pt(p.x, p.y); }

Box boxOf(const AcGePoint3d& a, const AcGePoint3d& b) {
  Box box;
  box.add(plan(a));
  box.add(plan(b));
  return box;
}

AcDbExtents extentsOf(const Box& b) {
  return AcDbExtents(AcGePoint3d(b.minX, b.minY, -1e300), AcGePoint3d(b.maxX, b.maxY, 1e300));
}

// The shape of a shown entity, or an empty shape.
HitShape shownShape(const AcDbObjectId& id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return HitShape();
  HitShape shape = isShown(ent) ? HitShape::of(ent) : HitShape();
  ent->close();
  return shape;
}

}  // namespace

double pickAperture() { return g_aperture; }

bool setPickAperture(double aperture) {
  if (!std::isfinite(aperture) || aperture <= 0.0) return false;
  g_aperture = aperture;
  return true;
}

bool SelectionRules::passes(const AcDbObjectId& id) const {
  if (filter && !filter->acceptsAll()) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return false;
    bool ok = filter->accepts(ent);
    ent->close();
    if (!ok) return false;
  }
  return !accept || accept(id);
}

bool isShown(const AcDbEntity* entity) {
  if (!entity || entity->visibility() == AcDb::kInvisible) return false;
  AcDbObjectId layerId = entity->layerId();
  if (layerId.isNull()) return true;
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return true;
  bool shown = !layer->isOff() && !layer->isFrozen();
  layer->close();
  return shown;
}

AcDbObjectId SelectionQuery::at(const AcGePoint3d& p, int* refused) const {
  const double ap = pickAperture();
  Box box;
  box.add(plan(p));
  box.grow(ap);
  AcDbObjectIdArray candidates;
  workingDb()->idsInExtents(extentsOf(box), candidates);
  AcDbObjectId best;
  double bestDist = 0.0;
  for (const AcDbObjectId& id : candidates) {
    HitShape shape = shownShape(id);
    if (shape.empty()) continue;
    double d = shape.distance(plan(p));
    if (d > ap) continue;
    if (!rules_.passes(id)) {
      if (refused) ++*refused;
      continue;
    }
    // Equally near: the one drawn later lies on top.
    if (best.isNull() || d <= bestDist + 1e-12) {
      best = id;
      bestDist = d;
    }
  }
  return best;
}

void SelectionQuery::inWindow(const AcGePoint3d& c1, const AcGePoint3d& c2, bool crossing, AcDbObjectIdArray& ids,
                              int* refused) const {
  Box box = boxOf(c1, c2);
  AcDbObjectIdArray candidates;
  workingDb()->idsInExtents(extentsOf(box), candidates);
  for (const AcDbObjectId& id : candidates) {
    HitShape shape = shownShape(id);
    if (shape.empty()) continue;
    if (!(crossing ? shape.crosses(box) : shape.insideOf(box))) continue;
    if (!rules_.passes(id)) {
      if (refused) ++*refused;
      continue;
    }
    ids.append(id);
  }
}

AcDbObjectId SelectionQuery::last(int* refused) const {
  AcDbObjectIdArray ms;
  workingDb()->modelSpaceIds(ms);
  for (int i = ms.length() - 1; i >= 0; --i) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, ms[i], AcDb::kForRead) != Acad::eOk) continue;
    bool shown = isShown(ent);
    ent->close();
    if (!shown) continue;
    if (rules_.passes(ms[i])) return ms[i];
    if (refused) ++*refused;
    return AcDbObjectId();
  }
  return AcDbObjectId();
}

void SelectionQuery::all(bool shownOnly, AcDbObjectIdArray& ids) const {
  AcDbObjectIdArray ms;
  if (rules_.filter && rules_.filter->requiresEntityType()) {
    // Only entities of the classes the entity type takes can pass: the
    // database's class lists give them, in model-space order, unopened.
    std::vector<const AcRxClass*> classes;
    AcRxDictionary* dict = acrxClassDictionary;
    for (const std::wstring& key : dict->keys()) {
      const AcRxClass* cls = AcRxClass::cast(dict->at(key.c_str()));
      if (cls && cls->isDerivedFrom(AcDbEntity::desc()) && rules_.filter->mayAcceptClass(cls)) classes.push_back(cls);
    }
    tarvel_db::idsOfClasses(workingDb(), classes, false, ms);
  } else {
    workingDb()->modelSpaceIds(ms);
  }
  for (const AcDbObjectId& id : ms) {
    if (shownOnly) {
      AcDbEntity* ent = nullptr;
      if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) continue;
      bool shown = isShown(ent);
      ent->close();
      if (!shown) continue;
    }
    if (rules_.passes(id)) ids.append(id);
  }
}

const AcDbObjectIdArray& previousSelection() { return g_previous; }
void setPreviousSelection(const AcDbObjectIdArray& ids) { g_previous = ids; }
const AcDbObjectIdArray& pickFirstSet() { return g_pickFirst; }
void setPickFirstSet(const AcDbObjectIdArray& ids) { g_pickFirst = ids; }
void clearPickFirstSet() { g_pickFirst.setLogicalLength(0); }

namespace {

std::wstring upper(std::wstring s) {
  for (auto& c : s) c = static_cast<wchar_t>(std::towupper(c));
  return s;
}

std::vector<std::wstring> words(const std::wstring& text) {
  std::vector<std::wstring> out;
  std::wistringstream in(text);
  std::wstring w;
  while (in >> w) out.push_back(w);
  return out;
}

bool isWord(const std::wstring& w, const wchar_t* shortForm, const wchar_t* longForm) {
  return w == shortForm || w == longForm;
}

enum class Answer { Done, Cancelled, Found, Nothing };

// Asks for one corner; Cancelled ends the selection, Nothing abandons the window.
Answer askCorner(const wchar_t* prompt, AcGePoint3d& out) {
  PromptAsking ask(prompt, true);
  for (;;) {
    InputEvent ev;
    PromptAsking::Got got = ask.next(ev);
    if (got == PromptAsking::Cancel) return Answer::Cancelled;
    if (got == PromptAsking::Enter) return Answer::Nothing;
    ads_point p;
    if (PromptAsking::pointOf(got, ev, p)) {
      out.set(p[0], p[1], p[2]);
      return Answer::Found;
    }
    PromptAsking::complain(L"Point required.");
    ask.show();
  }
}

class Dialogue {
 public:
  Dialogue(const SelectionDialogue& d, const SelectionRules& rules) : d_(d), rules_(rules), query_(rules) {}

  int run(AcDbObjectIdArray& ids) {
    takePendingInitGet();  // a selection takes no keywords; what was set for it ends here
    const std::wstring addPrompt = d_.prompt.empty() ? L"\nSelect objects: " : d_.prompt;
    const std::wstring removePrompt = d_.removePrompt.empty() ? L"\nRemove objects: " : d_.removePrompt;
    PromptAsking ask(addPrompt, true);
    for (;;) {
      InputEvent ev;
      PromptAsking::Got got = ask.next(ev);
      if (got == PromptAsking::Cancel) return RTCAN;
      if (got == PromptAsking::Enter) break;
      AcDbObjectIdArray found;
      int refused = 0;
      Answer a = answer(got, ev, found, refused);
      if (a == Answer::Cancelled) return RTCAN;
      if (a == Answer::Found) {
        int added = apply(found, refused);
        if (d_.single && !removing_ && added > 0) break;
      }
      ask.setPrompt(removing_ ? removePrompt : addPrompt);
      ask.show();
    }
    ids = chosen_;
    if (!chosen_.isEmpty()) setPreviousSelection(chosen_);
    return chosen_.isEmpty() ? RTNONE : RTNORM;
  }

 private:
  Answer answer(PromptAsking::Got got, const InputEvent& ev, AcDbObjectIdArray& found, int& refused) {
    ads_point p;
    if (PromptAsking::pointOf(got, ev, p)) {
      AcDbObjectId id = query_.at(AcGePoint3d(p[0], p[1], p[2]), &refused);
      if (!id.isNull()) found.append(id);
      return Answer::Found;
    }
    if (got != PromptAsking::Text) return invalid();
    std::vector<std::wstring> w = words(ev.text);
    if (w.empty()) return invalid();
    const std::wstring key = upper(w[0]);
    if (isWord(key, L"W", L"WINDOW") || isWord(key, L"C", L"CROSSING")) {
      bool crossing = key[0] == L'C';
      AcGePoint3d c1, c2;
      if (w.size() == 3) {
        ads_point a, b;
        if (!PromptAsking::pointOfText(w[1], a) || !PromptAsking::pointOfText(w[2], b)) return invalid();
        c1.set(a[0], a[1], a[2]);
        c2.set(b[0], b[1], b[2]);
      } else if (w.size() == 1) {
        Answer first = askCorner(L"\nSpecify first corner: ", c1);
        if (first != Answer::Found) return first;
        Answer second = askCorner(L"\nSpecify opposite corner: ", c2);
        if (second != Answer::Found) return second;
      } else {
        return invalid();
      }
      query_.inWindow(c1, c2, crossing, found, &refused);
      return Answer::Found;
    }
    if (w.size() != 1) return invalid();
    if (isWord(key, L"L", L"LAST")) {
      AcDbObjectId id = query_.last(&refused);
      if (!id.isNull()) found.append(id);
      return Answer::Found;
    }
    if (key == L"ALL") {
      query_.all(true, found);
      return Answer::Found;
    }
    if (isWord(key, L"P", L"PREVIOUS")) {
      for (const AcDbObjectId& id : previousSelection()) {
        // The previous selection goes through the same rules as every answer.
        if (id.isValid() && !id.isErased() && rules_.passes(id)) found.append(id);
      }
      return Answer::Found;
    }
    if (isWord(key, L"R", L"REMOVE")) {
      removing_ = true;
      return Answer::Nothing;
    }
    if (isWord(key, L"A", L"ADD")) {
      removing_ = false;
      return Answer::Nothing;
    }
    return invalid();
  }

  Answer invalid() {
    PromptAsking::complain(L"*Invalid selection*");
    PromptAsking::complain(L"Expects a point or Window/Crossing/Last/ALL/Previous/Add/Remove");
    return Answer::Nothing;
  }

  // Adds or removes what an answer found; returns how many were added.
  int apply(const AcDbObjectIdArray& found, int refused) {
    int added = 0, dup = 0, removed = 0;
    for (const AcDbObjectId& id : found) {
      int at = chosen_.find(id);
      if (removing_) {
        if (at >= 0) {
          chosen_.removeAt(at);
          ++removed;
        }
      } else if (at >= 0) {
        ++dup;
      } else {
        chosen_.append(id);
        ++added;
      }
    }
    std::wstring msg = std::to_wstring(found.length()) + L" found";
    if (dup) msg += L" (" + std::to_wstring(dup) + L" duplicate)";
    if (removing_) msg += L", " + std::to_wstring(removed) + L" removed";
    if (refused) msg += L", " + std::to_wstring(refused) + L" filtered out";
    msg += L", " + std::to_wstring(chosen_.length()) + L" total";
    PromptAsking::complain(msg);
    if (rules_.changed) rules_.changed(chosen_);
    return added;
  }

  const SelectionDialogue& d_;
  const SelectionRules& rules_;
  SelectionQuery query_;
  AcDbObjectIdArray chosen_;
  bool removing_ = false;
};

}  // namespace

int selectInteractively(const SelectionDialogue& dialogue, const SelectionRules& rules, AcDbObjectIdArray& ids) {
  Dialogue d(dialogue, rules);
  return d.run(ids);
}

}  // namespace tarvel::ed
