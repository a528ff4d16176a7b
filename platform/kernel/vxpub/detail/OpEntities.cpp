/*
 * Turns an operation's entity filter into a class list, layer patterns and a flag for asking the
 * operation itself, then lists the model-space entities that fit. selectionOf reads the filter
 * once; the listings use its classes to fetch a narrow set of candidates, and takes() then decides
 * on each one. The tests run from cheap to costly: class, then layer, which needs the entity
 * opened, then IsOwnEnt.
 */
#include "kernel/vxpub/detail/OpEntities.h"

#include <algorithm>
#include <cwctype>

#include "arx/acutResbuf.h"
#include "arx/db/AcDbOrderedQueries.h"
#include "arx/db/AcDbEntity.h"
#include "kernel/op/GjOp.h"

namespace tarvel_kernel {
namespace {

// Both ranges are half-open, so a pattern can be matched inside a longer list without copying it.
bool wildMatch(const wchar_t* p, const wchar_t* pEnd, const wchar_t* t, const wchar_t* tEnd) {
  // Iterative glob match with back-tracking to the last star.
  const wchar_t* star = nullptr;
  const wchar_t* resume = nullptr;
  while (t != tEnd) {
    if (p != pEnd && (*p == L'?' || std::towupper(*p) == std::towupper(*t))) {
      ++p;
      ++t;
    } else if (p != pEnd && *p == L'*') {
      // The star first stands for nothing, and each later mismatch makes it swallow one more
      // character. With "*LINE" against "LWLINE", the first "L" matches, "I" fails on "W", and the
      // retries move on until "LINE" fits at the third character.
      star = p++;
      resume = t;
    } else if (star) {
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p != pEnd && *p == L'*') ++p;
  return p == pEnd;
}

bool isTypeCode(short code) { return code == 0 || code == RTDXF0; }

}  // namespace

bool matchesPatterns(const std::wstring& text, const std::wstring& patterns) {
  size_t start = 0;
  // The pieces between commas are alternatives, trimmed of blanks, and one match is enough. An
  // empty piece matches nothing, so an empty pattern list answers false.
  while (start <= patterns.size()) {
    size_t comma = patterns.find(L',', start);
    size_t end = comma == std::wstring::npos ? patterns.size() : comma;
    const wchar_t* b = patterns.data() + start;
    const wchar_t* e = patterns.data() + end;
    while (b < e && std::iswspace(*b)) ++b;
    while (e > b && std::iswspace(e[-1])) --e;
    if (b < e && wildMatch(b, e, text.data(), text.data() + text.size())) return true;
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  return false;
}

OpSelection selectionOf(CGjOp* op) {
  OpSelection sel;
  if (op == nullptr) {
    sel.anyClass = false;
    return sel;
  }
  resbuf* filter = nullptr;
  if (!op->GetEntFilter(filter) || filter == nullptr) {
    // A filter handed out together with a failing answer is still released here.
    if (filter) acutRelRb(filter);
    sel.confirmByOp = true;
    return sel;
  }
  std::vector<std::wstring> typePatterns;
  for (const resbuf* rb = filter; rb; rb = rb->rbnext) {
    if (isTypeCode(rb->restype) && rb->resval.rstring) {
      typePatterns.emplace_back(rb->resval.rstring);
    } else if (rb->restype == 8 && rb->resval.rstring) {
      sel.layers.emplace_back(rb->resval.rstring);
    } else {
      // Reached by codes this reader does not evaluate, and also by a type or layer item without a
      // string.
      sel.confirmByOp = true;
    }
  }
  // The chain can be released now because its strings were copied into the vectors.
  acutRelRb(filter);
  if (!typePatterns.empty()) {
    // Set even when no class turns out to match: an empty class list then selects nothing, not
    // everything.
    sel.anyClass = false;
    AcRxDictionary* dict = acrxClassDictionary;
    for (const std::wstring& key : dict->keys()) {
      AcRxClass* cls = AcRxClass::cast(dict->at(key.c_str()));
      if (cls == nullptr || !cls->isDerivedFrom(AcDbEntity::desc())) continue;
      std::wstring dxf = cls->dxfName();
      if (dxf.empty()) continue;
      // Separate type items must all match, while commas inside one item are alternatives. Items
      // "L*" and "*LINE" together keep LINE and LWPOLYLINE but drop CIRCLE.
      bool all = std::all_of(typePatterns.begin(), typePatterns.end(),
                             [&](const std::wstring& p) { return matchesPatterns(dxf, p); });
      if (all) sel.classes.push_back(cls);
    }
  }
  return sel;
}

bool takes(const OpSelection& sel, CGjOp* op, const AcDbObjectId& id) {
  if (id.isNull() || !id.isValid() || id.isErased()) return false;
  if (!sel.anyClass) {
    const AcRxClass* cls = id.objectClass();
    // Compares the exact class, so a class derived from a listed one is taken only if its own DXF
    // name put it in the list.
    if (std::find(sel.classes.begin(), sel.classes.end(), cls) == sel.classes.end()) return false;
  }
  if (!sel.layers.empty()) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return false;
    std::wstring layer = ent->layer();
    ent->close();
    bool all = std::all_of(sel.layers.begin(), sel.layers.end(),
                           [&](const std::wstring& p) { return matchesPatterns(layer, p); });
    if (!all) return false;
  }
  // Asked last, and after the entity opened for the layer test has been closed again.
  if (sel.confirmByOp) return op != nullptr && op->IsOwnEnt(id) != 0;
  return true;
}

namespace {
// Model-space ids from the candidates, kept when the selection takes them.
void keepTaken(const OpSelection& sel, CGjOp* op, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& ids) {
  for (int i = 0; i < candidates.length(); ++i)
    if (takes(sel, op, candidates[i])) ids.append(candidates[i]);
}

}  // namespace

void entitiesOfOp(AcDbDatabase* db, CGjOp* op, AcDbObjectIdArray& ids) {
  ids.removeAll();
  if (db == nullptr || op == nullptr) return;
  OpSelection sel = selectionOf(op);
  AcDbObjectIdArray candidates;
  if (sel.anyClass) {
    db->modelSpaceIds(candidates);
  } else {
    // No class fits the filter, so the list stays empty without a search.
    if (sel.classes.empty()) return;
    tarvel_db::idsOfClasses(db, sel.classes, false, candidates);
  }
  keepTaken(sel, op, candidates, ids);
}

void entitiesOfOpNear(AcDbDatabase* db, CGjOp* op, const AcDbExtents& box, double tol, AcDbObjectIdArray& ids) {
  ids.removeAll();
  if (db == nullptr || op == nullptr) return;
  entitiesOfOpNear(db, selectionOf(op), op, box, tol, ids);
}

void entitiesOfOpNear(AcDbDatabase* db, const OpSelection& sel, CGjOp* op, const AcDbExtents& box, double tol,
                      AcDbObjectIdArray& ids) {
  ids.removeAll();
  if (db == nullptr || op == nullptr) return;
  if (!sel.anyClass && sel.classes.empty()) return;
  AcDbObjectIdArray candidates;
  // The spatial query accepts one class, so only a single-class selection is narrowed there. With
  // several classes it returns entities of every class near the box, and keepTaken sorts them out.
  if (!sel.anyClass && sel.classes.size() == 1) {
    db->idsInExtents(box, candidates, sel.classes.front(), false, tol);
  } else {
    db->idsInExtents(box, candidates, nullptr, true, tol);
  }
  keepTaken(sel, op, candidates, ids);
}

}  // namespace tarvel_kernel
