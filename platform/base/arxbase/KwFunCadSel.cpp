#include "base/arxbase/KwFunCadSel.h"

#include <cwctype>
#include <sstream>

#include "arx/db/AcDbDatabase.h"
#include "arx/ed/PromptAsking.h"
#include "arx/ed/Selection.h"
#include "arx/ed/acedads.h"

namespace KwFun {
namespace cad {

using tarvel::PromptAsking;

ArxDbgSelSet::ArxDbgSelSet() = default;

ArxDbgSelSet::~ArxDbgSelSet() { clear(); }

void ArxDbgSelSet::clear() {
  if (has_) acedSSFree(ss_);
  has_ = false;
  ss_[0] = ss_[1] = 0;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::take(int status, const ads_name ss) {
  clear();
  if (status == RTNORM) {
    ss_[0] = ss[0];
    ss_[1] = ss[1];
    has_ = true;
    status_ = kSelected;
  } else if (status == RTCAN) {
    status_ = kCanceled;
  } else if (status == RTREJ) {
    status_ = kRejected;
  } else {
    status_ = kNone;
  }
  return status_;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::run(const ACHAR* mode, const void* pt1, const void* pt2, const resbuf* filter) {
  ads_name ss = {0, 0};
  int st = acedSSGet(mode, pt1, pt2, filter, ss);
  return take(st, ss);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::userSelect(const resbuf* filter) {
  return userSelect(nullptr, nullptr, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::userSelect(const ACHAR* selectPrompt, const ACHAR* removePrompt,
                                                    const resbuf* filter) {
  bool prompts = (selectPrompt && *selectPrompt) || (removePrompt && *removePrompt);
  const ACHAR* texts[2] = {selectPrompt && *selectPrompt ? selectPrompt : nullptr,
                           removePrompt && *removePrompt ? removePrompt : nullptr};
  std::wstring mode;
  if (single_) mode += L":S";
  if (prompts) mode += L":$";
  return run(mode.empty() ? nullptr : mode.c_str(), prompts ? texts : nullptr, nullptr, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::allSelect(const resbuf* filter) { return run(L"X", nullptr, nullptr, filter); }
ArxDbgSelSet::SelSetStatus ArxDbgSelSet::impliedSelect(const resbuf* filter) {
  return run(L"I", nullptr, nullptr, filter);
}
ArxDbgSelSet::SelSetStatus ArxDbgSelSet::lastSelect(const resbuf* filter) { return run(L"L", nullptr, nullptr, filter); }
ArxDbgSelSet::SelSetStatus ArxDbgSelSet::previousSelect(const resbuf* filter) {
  return run(L"P", nullptr, nullptr, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::pointSelect(const AcGePoint3d& pt, const resbuf* filter) {
  ads_point p = {pt.x, pt.y, pt.z};
  return run(L".", p, nullptr, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::windowSelect(const AcGePoint3d& pt1, const AcGePoint3d& pt2,
                                                      const resbuf* filter) {
  ads_point a = {pt1.x, pt1.y, pt1.z}, b = {pt2.x, pt2.y, pt2.z};
  return run(L"W", a, b, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::crossingSelect(const AcGePoint3d& pt1, const AcGePoint3d& pt2,
                                                        const resbuf* filter) {
  ads_point a = {pt1.x, pt1.y, pt1.z}, b = {pt2.x, pt2.y, pt2.z};
  return run(L"C", a, b, filter);
}

void ArxDbgSelSet::setAllowSingleOnly(bool single, bool allowLast) {
  single_ = single;
  allowLast_ = allowLast;
}

long ArxDbgSelSet::length() const {
  if (!has_) return 0;
  Adesk::Int32 n = 0;
  return acedSSLength(ss_, &n) == RTNORM ? n : 0;
}

AcDbObjectId ArxDbgSelSet::at(long i) const {
  AcDbObjectId id;
  ads_name ent;
  if (has_ && acedSSName(ss_, static_cast<Adesk::Int32>(i), ent) == RTNORM) acdbGetObjectId(id, ent);
  return id;
}

bool ArxDbgSelSet::member(const AcDbObjectId& id) const {
  ads_name ent;
  return has_ && !id.isNull() && acdbGetAdsName(ent, id) == Acad::eOk && acedSSMemb(ent, ss_) == RTNORM;
}

bool ArxDbgSelSet::add(const AcDbObjectId& id) {
  ads_name ent;
  if (id.isNull() || acdbGetAdsName(ent, id) != Acad::eOk) return false;
  ads_name result;
  if (!has_) {
    if (acedSSAdd(ent, nullptr, result) != RTNORM) return false;
    ss_[0] = result[0];
    ss_[1] = result[1];
    has_ = true;
    status_ = kSelected;
    return true;
  }
  return acedSSAdd(ent, ss_, result) == RTNORM;
}

bool ArxDbgSelSet::remove(const AcDbObjectId& id) {
  ads_name ent;
  return has_ && !id.isNull() && acdbGetAdsName(ent, id) == Acad::eOk && acedSSDel(ent, ss_) == RTNORM;
}

void ArxDbgSelSet::asArray(AcDbObjectIdArray& ids) const {
  ids.setLogicalLength(0);
  long n = length();
  for (long i = 0; i < n; ++i) {
    AcDbObjectId id = at(i);
    if (!id.isNull()) ids.append(id);
  }
}

bool ArxDbgSelSet::asAdsName(ads_name name) const {
  if (!has_ || !name) return false;
  name[0] = ss_[0];
  name[1] = ss_[1];
  return true;
}

int SingleSel(AcDbObjectId& id, AcGePoint3d& pickPt, const CString& prompt) {
  for (;;) {
    ads_name ent;
    ads_point pt;
    int st = acedEntSel(static_cast<LPCTSTR>(prompt), ent, pt);
    if (st == RTERROR) continue;  // the click hit nothing: ask again
    if (st != RTNORM) return st;
    AcDbObjectId picked;
    if (acdbGetObjectId(picked, ent) != Acad::eOk) return RTERROR;
    id = picked;
    pickPt.set(pt[0], pt[1], pt[2]);
    return RTNORM;
  }
}

namespace {

bool cornerAnswer(const wchar_t* prompt, AcGePoint3d& out, int& status) {
  PromptAsking ask(prompt, true);
  for (;;) {
    tarvel::InputEvent ev;
    PromptAsking::Got got = ask.next(ev);
    if (got == PromptAsking::Cancel) {
      status = RTCAN;
      return false;
    }
    if (got == PromptAsking::Enter) {
      status = RTNONE;
      return false;
    }
    ads_point p;
    if (PromptAsking::pointOf(got, ev, p)) {
      out.set(p[0], p[1], p[2]);
      return true;
    }
    PromptAsking::complain(L"Point required.");
    ask.show();
  }
}

}  // namespace

int OneSel(AcDbObjectIdArray& ids, AcGePoint3d& pt1, AcGePoint3d& pt2, const CString& prompt) {
  ids.setLogicalLength(0);
  tarvel::takePendingInitGet();
  tarvel::ed::SelectionRules rules;
  tarvel::ed::SelectionQuery query(rules);
  PromptAsking ask(static_cast<LPCTSTR>(prompt), true);
  for (;;) {
    tarvel::InputEvent ev;
    PromptAsking::Got got = ask.next(ev);
    if (got == PromptAsking::Cancel) return RTCAN;
    if (got == PromptAsking::Enter) return RTNONE;
    ads_point p;
    if (PromptAsking::pointOf(got, ev, p)) {
      AcGePoint3d pt(p[0], p[1], p[2]);
      AcDbObjectId id = query.at(pt);
      if (!id.isNull()) ids.append(id);
      pt1 = pt2 = pt;
      return RTNORM;
    }
    if (got == PromptAsking::Text) {
      std::wistringstream in(std::wstring(ev.text));
      std::wstring key, a, b, extra;
      in >> key >> a >> b >> extra;
      for (auto& c : key) c = static_cast<wchar_t>(std::towupper(c));
      bool crossing = key == L"C" || key == L"CROSSING";
      if ((key == L"W" || key == L"WINDOW" || crossing) && extra.empty()) {
        AcGePoint3d c1, c2;
        bool ok = false;
        if (!a.empty() && !b.empty()) {
          ads_point q1, q2;
          ok = PromptAsking::pointOfText(a, q1) && PromptAsking::pointOfText(b, q2);
          if (ok) {
            c1.set(q1[0], q1[1], q1[2]);
            c2.set(q2[0], q2[1], q2[2]);
          }
        } else if (a.empty()) {
          int st = RTNORM;
          if (!cornerAnswer(L"\nSpecify first corner: ", c1, st)) return st;
          if (!cornerAnswer(L"\nSpecify opposite corner: ", c2, st)) return st;
          ok = true;
        }
        if (ok) {
          query.inWindow(c1, c2, crossing, ids);
          pt1 = c1;
          pt2 = c2;
          return RTNORM;
        }
      }
    }
    PromptAsking::complain(L"*Invalid selection*");
    PromptAsking::complain(L"Expects a point or Window/Crossing");
    ask.show();
  }
}

namespace {
std::vector<CString>& sent() {
  static std::vector<CString> s;
  return s;
}
}  // namespace

int sendCmdLine(const CString& text, int) {
  if (text.IsEmpty()) return 0;
  sent().push_back(text);
  tarvel::transcript().add(tarvel::TranscriptKind::Host, L"Command line: " + std::wstring(static_cast<LPCTSTR>(text)));
  return 1;
}

const std::vector<CString>& SentCommandLines() { return sent(); }

}  // namespace cad
}  // namespace KwFun
