/*
 * Keeps selection sets in a table and hands callers a two-part name for each, made of a running
 * number and a fixed tag. acedSSGet reads its mode, gathers object ids by query, by dialogue or
 * from a remembered set, and finish() stores them under a new name. The other acedSS calls look
 * the name up again through setOf(), so a set lives until acedSSFree removes it. The pick-first
 * set is kept elsewhere and is copied in and out here. A static object at the end registers the
 * directives that change that set and the pick aperture.
 */
#include <cwctype>
#include <map>
#include <string>

#include "arx/db/AcDbDatabase.h"
#include "arx/ed/PromptAsking.h"
#include "arx/ed/Selection.h"
#include "arx/ed/SelectionFilter.h"
#include "arx/ed/acedads.h"

using tarvel::PromptAsking;
using tarvel::ed::SelectionFilter;
using tarvel::ed::SelectionQuery;
using tarvel::ed::SelectionRules;

namespace {

// A set name: the set's number, and this tag so an entity name is never taken for one.
constexpr Adesk::Int64 kSetTag = 0x53534554;  // "SSET"

// Numbers start at 1 and only go up, so the name of a freed set finds nothing instead of a newer
// set.
struct Sets {
  std::map<Adesk::Int64, AcDbObjectIdArray> byNumber;
  Adesk::Int64 next = 1;
};
Sets& sets() {
  static Sets s;
  return s;
}

// Answers null for a null name, a wrong tag or a freed set, which lets callers test one pointer.
// The pointer stays good while other sets are added, but not after this one is freed.
AcDbObjectIdArray* setOf(const ads_name name) {
  if (!name || name[1] != kSetTag) return nullptr;
  auto it = sets().byNumber.find(name[0]);
  return it == sets().byNumber.end() ? nullptr : &it->second;
}

void newSet(const AcDbObjectIdArray& ids, ads_name name) {
  Adesk::Int64 n = sets().next++;
  sets().byNumber[n] = ids;
  name[0] = n;
  name[1] = kSetTag;
}

// ads_name parameters arrive as pointers; the host's call takes the array.
Acad::ErrorStatus nameOf(ads_namep out, AcDbObjectId id) { return acdbGetAdsName(*reinterpret_cast<ads_name*>(out), id); }

bool idOfName(const ads_name ename, AcDbObjectId& id) {
  return ename && acdbGetObjectId(id, ename) == Acad::eOk && id.isValid();
}

// A null string gives an empty one, which acedSSGet takes as the interactive mode.
std::wstring upper(const ACHAR* s) {
  std::wstring out;
  for (; s && *s; ++s) out.push_back(static_cast<wchar_t>(std::towupper(*s)));
  return out;
}

// The pointer must lead to three reals; callers check it for null first.
AcGePoint3d pointArg(const void* p) {
  const ads_real* v = static_cast<const ads_real*>(p);
  return AcGePoint3d(v[0], v[1], v[2]);
}

// An empty result makes no set: the caller's name stays untouched, and so does the previous
// selection.
int finish(const AcDbObjectIdArray& ids, ads_name ss) {
  if (ids.isEmpty()) return RTERROR;
  newSet(ids, ss);
  tarvel::ed::setPreviousSelection(ids);
  return RTNORM;
}

// RTREJ marks a request that could not be carried out, as opposed to the RTERROR finish() gives
// when nothing was found.
int refuse(const std::wstring& why) {
  PromptAsking::complain(L"acedSSGet: " + why + L"; nothing was selected.");
  return RTREJ;
}

}  // namespace

int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss) {
  if (!ss) return RTERROR;
  SelectionFilter parsed;
  std::wstring error;
  if (!SelectionFilter::parse(filter, parsed, error)) return refuse(L"the filter cannot be read (" + error + L")");
  SelectionRules rules;
  // The rules hold only a pointer, so the parsed filter must outlive every use of them in this
  // call.
  rules.filter = &parsed;
  SelectionQuery query(rules);
  AcDbObjectIdArray ids;

  std::wstring mode = upper(str);
  // One leading underscore is dropped, so "_X" and "X" select alike.
  if (!mode.empty() && mode[0] == L'_') mode.erase(0, 1);

  if (mode.empty() || mode[0] == L':') {
    tarvel::ed::SelectionDialogue dialogue;
    // Modes are read two characters at a time and can be combined: ":S:$" sets single at 0, takes
    // the prompts at 2 and stops at 4.
    for (size_t i = 0; i < mode.size();) {
      if (mode.compare(i, 2, L":S") == 0) {
        dialogue.single = true;
      } else if (mode.compare(i, 2, L":$") == 0) {
        // In this mode pt1 is no point but an array of two strings. A null entry keeps the
        // dialogue's own prompt.
        const ACHAR* const* prompts = static_cast<const ACHAR* const*>(pt1);
        if (!prompts) return refuse(L"the mode \":$\" needs its two prompts");
        if (prompts[0]) dialogue.prompt = prompts[0];
        if (prompts[1]) dialogue.removePrompt = prompts[1];
      } else {
        return refuse(L"the mode \"" + mode + L"\" is not one this host knows");
      }
      i += 2;
    }
    int st = tarvel::ed::selectInteractively(dialogue, rules, ids);
    if (st == RTCAN) return RTCAN;
    return finish(ids, ss);
  }
  if (mode == L"X") {
    query.all(false, ids);
  } else if (mode == L"A" || mode == L"ALL") {
    query.all(true, ids);
  } else if (mode == L"W" || mode == L"C") {
    if (!pt1 || !pt2) return refuse(L"a window needs two corners");
    query.inWindow(pointArg(pt1), pointArg(pt2), mode == L"C", ids);
  } else if (mode == L".") {
    if (!pt1) return refuse(L"a point selection needs its point");
    AcDbObjectId id = query.at(pointArg(pt1));
    if (!id.isNull()) ids.append(id);
  } else if (mode == L"L") {
    AcDbObjectId id = query.last();
    if (!id.isNull()) ids.append(id);
  } else if (mode == L"P") {
    // Objects may have been erased since that selection was made, so each one is checked again,
    // along with the filter.
    for (const AcDbObjectId& id : tarvel::ed::previousSelection())
      if (id.isValid() && !id.isErased() && rules.passes(id)) ids.append(id);
  } else if (mode == L"I") {
    // The ids are copied before the set is cleared. The pick-first set is used up even when the
    // filter then lets nothing through and the call ends with RTERROR.
    AcDbObjectIdArray first = tarvel::ed::pickFirstSet();
    tarvel::ed::clearPickFirstSet();
    for (const AcDbObjectId& id : first)
      if (id.isValid() && !id.isErased() && rules.passes(id)) ids.append(id);
  } else {
    return refuse(L"the mode \"" + mode + L"\" is not one this host knows");
  }
  return finish(ids, ss);
}

// Freeing the same name twice answers RTERROR the second time, because nothing is left to erase.
int acedSSFree(const ads_name sname) {
  if (!sname || sname[1] != kSetTag) return RTERROR;
  return sets().byNumber.erase(sname[0]) ? RTNORM : RTERROR;
}

int acedSSLength(const ads_name sname, Adesk::Int32* len) {
  AcDbObjectIdArray* s = setOf(sname);
  if (!s || !len) return RTERROR;
  *len = s->length();
  return RTNORM;
}

// Counts from zero: a set of three takes 0 to 2.
int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres) {
  AcDbObjectIdArray* s = setOf(ss);
  if (!s || !entres || i < 0 || i >= s->length()) return RTERROR;
  return nameOf(entres, (*s)[i]) == Acad::eOk ? RTNORM : RTERROR;
}

// Without a set name this makes a new set, holding the entity or, with no entity either, empty.
// With one, the set is changed in place and the result is the same name. An entity already in the
// set is not added twice, yet the call still succeeds.
int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result) {
  if (!result) return RTERROR;
  AcDbObjectId id;
  if (ename && !idOfName(ename, id)) return RTERROR;
  if (!sname) {
    AcDbObjectIdArray ids;
    if (ename) ids.append(id);
    newSet(ids, result);
    return RTNORM;
  }
  AcDbObjectIdArray* s = setOf(sname);
  if (!s) return RTERROR;
  if (ename && s->find(id) < 0) s->append(id);
  result[0] = sname[0];
  result[1] = sname[1];
  return RTNORM;
}

int acedSSDel(const ads_name ename, const ads_name ss) {
  AcDbObjectIdArray* s = setOf(ss);
  AcDbObjectId id;
  if (!s || !idOfName(ename, id)) return RTERROR;
  int at = s->find(id);
  if (at < 0) return RTERROR;
  // Later members move down by one, so a caller stepping through acedSSName by index must not
  // advance after a removal.
  s->removeAt(at);
  return RTNORM;
}

int acedSSMemb(const ads_name ename, const ads_name ss) {
  AcDbObjectIdArray* s = setOf(ss);
  AcDbObjectId id;
  if (!s || !idOfName(ename, id)) return RTERROR;
  return s->find(id) >= 0 ? RTNORM : RTERROR;
}

int acedEntSel(const ACHAR* str, ads_name entres, ads_point ptres) {
  // Taken before the arguments are checked, so that options meant for this call cannot reach the
  // next prompt when it fails.
  tarvel::PendingInitGet ig = tarvel::takePendingInitGet();
  if (!entres || !ptres) return RTERROR;
  SelectionRules rules;
  SelectionQuery query(rules);
  PromptAsking ask(str ? str : L"\nSelect object: ", true);
  for (;;) {
    tarvel::InputEvent ev;
    PromptAsking::Got got = ask.next(ev);
    if (got == PromptAsking::Cancel) return RTCAN;
    if (got == PromptAsking::Enter) return RTNONE;
    ads_point p;
    if (PromptAsking::pointOf(got, ev, p)) {
      AcDbObjectId id = query.at(AcGePoint3d(p[0], p[1], p[2]));
      // A pick that hits nothing ends the call with RTERROR; only input that is neither point nor
      // keyword is asked for again.
      if (id.isNull()) return RTERROR;
      nameOf(entres, id);
      acutPointSet(p, ptres);
      return RTNORM;
    }
    if (got == PromptAsking::Text) {
      int k = ig.keywords.match(ev.text);
      if (k >= 0) {
        // Stores the keyword's global name, which acedGetInput hands out after RTKWORD.
        tarvel::setLastInputKeyword(ig.keywords.global(static_cast<size_t>(k)));
        return RTKWORD;
      }
    }
    PromptAsking::complain(L"Point or option keyword required.");
    ask.show();
  }
}

int acedSSSetFirst(const ads_name pset, const ads_name) {
  if (!pset) {
    tarvel::ed::clearPickFirstSet();
    return RTNORM;
  }
  AcDbObjectIdArray* s = setOf(pset);
  if (!s) return RTERROR;
  tarvel::ed::setPickFirstSet(*s);
  return RTNORM;
}

// Each list asked for gets a new set of its own with the same ids, which stays in the table until
// acedSSFree. An empty pick-first set gives an empty set, not an error.
int acedSSGetFirst(resbuf** gset, resbuf** pset) {
  for (resbuf** out : {gset, pset}) {
    if (!out) continue;
    *out = acutNewRb(RTPICKS);
    if (!*out) return RTERROR;
    newSet(tarvel::ed::pickFirstSet(), (*out)->resval.rlname);
  }
  return RTNORM;
}

namespace tarvel::ed {

int openSelectionSetCount() { return static_cast<int>(sets().byNumber.size()); }

namespace {

// The pick-first and pick-box directives, taken wherever they are read.
struct Directives {
  Directives() {
    tarvel::addDirectiveHandler(L"pickfirst", [](const tarvel::InputEvent& e) {
      if (e.args.size() == 1 && upper(e.args[0].c_str()) == L"CLEAR") {
        clearPickFirstSet();
        PromptAsking::complain(L"The pick-first set is empty.");
        return true;
      }
      if (!e.args.empty()) {
        PromptAsking::complain(L"@pickfirst takes no arguments but \"clear\"; the selection follows on its own lines.");
        return true;
      }
      SelectionRules rules;
      AcDbObjectIdArray ids;
      int st = selectInteractively(SelectionDialogue(), rules, ids);
      if (st == RTCAN) return true;  // cancelled: the set stays as it was
      // Any ending but a cancel replaces the set, even with no ids; the message then reports 0.
      setPickFirstSet(ids);
      PromptAsking::complain(std::to_wstring(ids.length()) + L" in the pick-first set.");
      return true;
    });
    tarvel::addDirectiveHandler(L"pickbox", [](const tarvel::InputEvent& e) {
      double v = 0;
      // The tests run in order, so the aperture is set, or refused, only after exactly one
      // argument has been read as a number.
      if (e.args.size() != 1 || !tarvel::parseNumberText(e.args[0], v) || !setPickAperture(v)) {
        PromptAsking::complain(L"@pickbox needs one positive number (the pick aperture in drawing units).");
        return true;
      }
      return true;
    });
  }
};
// Nothing uses this by name; its constructor registers the handlers at program start, and without
// it both directives would be gone.
Directives g_directives;

}  // namespace
}  // namespace tarvel::ed
