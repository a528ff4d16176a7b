#include <cmath>
#include <cwchar>
#include <cwctype>
#include <optional>
#include <string>

#include "arx/acutads.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/KeywordList.h"
#include "arx/ed/PromptAsking.h"
#include "arx/ed/acedads.h"
#include "mfc/dialogs/WinUser.h"
#include "mfc/io/HostIO.h"

namespace {

using tarvel::InputEvent;
using tarvel::TranscriptKind;

using InitGet = tarvel::PendingInitGet;
InitGet g_initGet;
// What acedGetInput answers; set by the last call that took a keyword or other text.
std::optional<std::wstring> g_lastKeyword;
int g_updateDisplayCount = 0;

InitGet takeInitGet() {
  InitGet ig = std::move(g_initGet);
  g_initGet = InitGet();
  return ig;
}

void say(TranscriptKind kind, const std::wstring& text) { tarvel::transcript().add(kind, text); }
void complain(const std::wstring& text) { say(TranscriptKind::Host, text); }

std::wstring trimmed(const std::wstring& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::iswspace(s[b])) ++b;
  while (e > b && std::iswspace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// The answer loop every input call shares (PromptAsking.h).
using Asking = tarvel::PromptAsking;

bool pointOf(Asking::Got got, const InputEvent& ev, ads_point out) { return Asking::pointOf(got, ev, out); }

bool numberOf(Asking::Got got, const InputEvent& ev, double& v) {
  return got == Asking::Text && tarvel::parseNumberText(ev.text, v) && std::isfinite(v);
}

// A keyword of the list, or (with RSG_OTHER) any text: the value for acedGetInput.
std::optional<std::wstring> keywordOf(const InitGet& ig, Asking::Got got, const InputEvent& ev) {
  if (got != Asking::Text) return std::nullopt;
  int k = ig.keywords.match(ev.text);
  if (k >= 0) return ig.keywords.global(static_cast<size_t>(k));
  if (ig.flags & RSG_OTHER) return trimmed(ev.text);
  return std::nullopt;
}

// The RSG_NONEG / RSG_NOZERO checks; reports and answers false when refused.
bool valueAllowed(int flags, double v) {
  bool neg = (flags & RSG_NONEG) && v < 0;
  bool zero = (flags & RSG_NOZERO) && v == 0;
  if (!neg && !zero) return true;
  if ((flags & RSG_NONEG) && (flags & RSG_NOZERO))
    complain(L"Value must be positive and nonzero.");
  else if (neg)
    complain(L"Value must be positive.");
  else
    complain(L"Value must be nonzero.");
  return false;
}

int copyOut(const std::wstring& text, ACHAR* buf, size_t size) {
  if (!buf || size == 0) return RTERROR;
  size_t n = text.size() < size ? text.size() : size - 1;
  wmemcpy(buf, text.c_str(), n);
  buf[n] = 0;
  return n < text.size() ? RTINPUTTRUNCATED : RTNORM;
}

void copyPoint(const ads_point from, ads_point to) {
  to[0] = from[0];
  to[1] = from[1];
  to[2] = from[2];
}

// Enter: RTNONE, or (RSG_NONULL) ask again. Returns true when the call ends.
bool enterEnds(const InitGet& ig, Asking& ask) {
  if (ig.flags & RSG_NONULL) {
    ask.show();
    return false;
  }
  return true;
}

// What a value prompt's reader makes of one answer besides the result codes it ends with.
constexpr int kNotAValue = 1 << 20;  // not its kind of value: an option keyword, or refused
constexpr int kAskAgain = kNotAValue + 1;  // refused, and the reader has said why

// The loop of the value prompts: Esc cancels; Enter ends with RTNONE (with
// RSG_NONULL it asks again); `read` ends the call with the code it answers for
// a value it takes; an answer that is no value ends with RTKWORD when it is an
// option keyword, and is refused with `refusal` otherwise.
template <class Read>
int askValue(const InitGet& ig, const ACHAR* prompt, const wchar_t* refusal, Read read) {
  Asking ask(prompt, true);
  InputEvent ev;
  for (;;) {
    Asking::Got got = ask.next(ev);
    if (got == Asking::Cancel) return RTCAN;
    if (got == Asking::Enter) {
      if (enterEnds(ig, ask)) return RTNONE;
      continue;
    }
    int rc = read(got, ev);
    if (rc == kAskAgain) {
      ask.show();
      continue;
    }
    if (rc != kNotAValue) return rc;
    if (auto kw = keywordOf(ig, got, ev)) {
      g_lastKeyword = *kw;
      return RTKWORD;
    }
    complain(refusal);
    ask.show();
  }
}

// acedGetPoint and acedGetCorner: the base point only draws the rubber band.
int getPointLike(const ACHAR* prompt, ads_point result) {
  InitGet ig = takeInitGet();
  return askValue(ig, prompt, L"Point or option keyword required.", [&](Asking::Got got, const InputEvent& ev) {
    ads_point p;
    if (!pointOf(got, ev, p)) return kNotAValue;
    copyPoint(p, result);
    return RTNORM;
  });
}

// A second point for a distance or an angle given by two points.
int secondPoint(ads_point out) {
  Asking ask(L"\nSpecify second point: ", true);
  InputEvent ev;
  for (;;) {
    Asking::Got got = ask.next(ev);
    if (got == Asking::Cancel) return RTCAN;
    if (got != Asking::Enter && pointOf(got, ev, out)) return RTNORM;
    complain(L"Point or option keyword required.");
    ask.show();
  }
}

enum class Measure { Distance, Angle };

int getMeasure(Measure what, const ads_point base, const ACHAR* prompt, ads_real* result) {
  InitGet ig = takeInitGet();
  if (!result) return RTERROR;
  const wchar_t* refusal = what == Measure::Angle ? L"Requires valid numeric angle or second point."
                                                  : L"Requires numeric distance or second point.";
  return askValue(ig, prompt, refusal, [&](Asking::Got got, const InputEvent& ev) {
    double v;
    ads_point p;
    if (numberOf(got, ev, v)) {
      if (what == Measure::Angle) {
        v = std::fmod(v * M_PI / 180.0, 2 * M_PI);
        if (v < 0) v += 2 * M_PI;
      }
    } else if (pointOf(got, ev, p)) {
      ads_point from, to;
      if (base) {
        copyPoint(base, from);
        copyPoint(p, to);
      } else {
        copyPoint(p, from);
        int st = secondPoint(to);
        if (st != RTNORM) return st;
      }
      if (what == Measure::Angle) {
        v = acutAngle(from, to);
      } else {
        double dz = (ig.flags & RSG_2D) ? 0 : to[2] - from[2];
        v = std::sqrt((to[0] - from[0]) * (to[0] - from[0]) + (to[1] - from[1]) * (to[1] - from[1]) + dz * dz);
      }
    } else {
      return kNotAValue;
    }
    if (!valueAllowed(what == Measure::Angle ? (ig.flags & RSG_NOZERO) : ig.flags, v)) return kAskAgain;
    *result = v;
    return RTNORM;
  });
}

bool integerOf(const std::wstring& text, long long& v) {
  std::wstring t = trimmed(text);
  size_t i = (!t.empty() && (t[0] == L'-' || t[0] == L'+')) ? 1 : 0;
  if (i >= t.size()) return false;
  for (size_t k = i; k < t.size(); ++k)
    if (t[k] < L'0' || t[k] > L'9') return false;
  if (t.size() - i > 12) {  // far out of range; keep the sign only
    v = t[0] == L'-' ? -1000000000000LL : 1000000000000LL;
    return true;
  }
  v = std::wcstoll(t.c_str(), nullptr, 10);
  return true;
}

}  // namespace

int acedInitGet(int val, const ACHAR* kwl) {
  g_initGet.flags = val;
  g_initGet.keywords = tarvel::KeywordList(kwl ? kwl : L"");
  return RTNORM;
}

int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result) {
  if (!result) {
    takeInitGet();
    return RTERROR;
  }
  return getPointLike(prompt, result);
}

int acedGetCorner(const ads_point pt, const ACHAR* prompt, ads_point result) {
  if (!pt || !result) {
    takeInitGet();
    return RTERROR;
  }
  return getPointLike(prompt, result);
}

int acedGetDist(const ads_point pt, const ACHAR* prompt, ads_real* result) {
  return getMeasure(Measure::Distance, pt, prompt, result);
}

int acedGetAngle(const ads_point pt, const ACHAR* prompt, ads_real* result) {
  return getMeasure(Measure::Angle, pt, prompt, result);
}

int acedGetReal(const ACHAR* prompt, ads_real* result) {
  InitGet ig = takeInitGet();
  if (!result) return RTERROR;
  return askValue(ig, prompt, L"Requires numeric value.", [&](Asking::Got got, const InputEvent& ev) {
    double v;
    if (!numberOf(got, ev, v)) return kNotAValue;
    if (!valueAllowed(ig.flags, v)) return kAskAgain;
    *result = v;
    return RTNORM;
  });
}

int acedGetInt(const ACHAR* prompt, int* result) {
  InitGet ig = takeInitGet();
  if (!result) return RTERROR;
  return askValue(ig, prompt, L"Requires an integer value.", [&](Asking::Got got, const InputEvent& ev) {
    long long v;
    if (got != Asking::Text || !integerOf(ev.text, v)) return kNotAValue;
    if (v < -32768 || v > 32767) {
      complain(L"Requires an integer between -32768 and 32767.");
      return kAskAgain;
    }
    if (!valueAllowed(ig.flags, static_cast<double>(v))) return kAskAgain;
    *result = static_cast<int>(v);
    return RTNORM;
  });
}

int acedGetString(int /*cronly*/, const ACHAR* prompt, ACHAR* result, size_t bufsize) {
  takeInitGet();
  if (!result || bufsize == 0) return RTERROR;
  Asking ask(prompt, false);
  InputEvent ev;
  Asking::Got got = ask.next(ev);
  switch (got) {
    case Asking::Cancel:
      return RTCAN;
    case Asking::Enter:
      return copyOut(L"", result, bufsize);
    case Asking::Point:
      return copyOut(ev.describe(), result, bufsize);
    case Asking::Text:
      return copyOut(ev.text, result, bufsize);
    case Asking::Directive:  // acedGetString takes no directive itself
      break;
  }
  return RTERROR;
}

int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufsize) {
  InitGet ig = takeInitGet();
  if (!result || bufsize == 0) return RTERROR;
  if (ig.keywords.empty() && !(ig.flags & RSG_OTHER)) {
    complain(L"acedGetKword: no keywords were given with acedInitGet.");
    return RTERROR;
  }
  // The keyword is the value here: it is copied out rather than answered as RTKWORD.
  return askValue(ig, prompt, L"Invalid option keyword.", [&](Asking::Got got, const InputEvent& ev) {
    auto kw = keywordOf(ig, got, ev);
    if (!kw) return kNotAValue;
    g_lastKeyword = *kw;
    return copyOut(*kw, result, bufsize);
  });
}

int acedGetInput(ACHAR* str, size_t bufsize) {
  if (!g_lastKeyword) return RTERROR;
  return copyOut(*g_lastKeyword, str, bufsize);
}

int acedAlert(const ACHAR* string) {
  // The host's alert is a plain message box with an OK button; it is shown
  // (and recorded, and answered) like every other box of the process.
  MessageBoxW(nullptr, string ? string : L"", L"tarvel", MB_OK | MB_ICONEXCLAMATION);
  return RTNORM;
}

int acedPrompt(const ACHAR* str) {
  say(TranscriptKind::Print, str ? str : L"");
  return RTNORM;
}

void acedUpdateDisplay() { ++g_updateDisplayCount; }

int acedUsrBrk() { return 0; }

Adesk::Boolean acdbUcs2Wcs(ads_point p, ads_point q, Adesk::Boolean) {
  if (!p || !q) return false;
  copyPoint(p, q);
  return true;
}

Adesk::Boolean acdbWcs2Ucs(ads_point p, ads_point q, Adesk::Boolean) {
  if (!p || !q) return false;
  copyPoint(p, q);
  return true;
}

namespace tarvel {
int updateDisplayCount() { return g_updateDisplayCount; }
PendingInitGet takePendingInitGet() { return takeInitGet(); }
void setLastInputKeyword(const std::wstring& keyword) { g_lastKeyword = keyword; }
}  // namespace tarvel
