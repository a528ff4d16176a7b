#include "arx/ed/PromptAsking.h"

#include <cmath>
#include <cwctype>
#include <optional>

#include "arx/ed/AcEdCommandStack.h"

namespace tarvel {

namespace {
void say(TranscriptKind kind, const std::wstring& text) { transcript().add(kind, text); }

std::wstring trimmed(const std::wstring& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::iswspace(s[b])) ++b;
  while (e > b && std::iswspace(s[e - 1])) --e;
  return s.substr(b, e - b);
}
}  // namespace

PromptAsking::PromptAsking(const ACHAR* prompt, bool transparentAllowed)
    : prompt_(prompt ? prompt : L""), transparent_(transparentAllowed) {
  show();
}

void PromptAsking::takeDirective(const std::wstring& name) {
  std::wstring n;
  for (wchar_t c : name) n.push_back(static_cast<wchar_t>(std::towlower(c)));
  taken_.push_back(n);
}

void PromptAsking::show() const {
  if (!prompt_.empty()) say(TranscriptKind::Prompt, prompt_);
}

void PromptAsking::complain(const std::wstring& text) { say(TranscriptKind::Host, text); }

PromptAsking::Got PromptAsking::next(InputEvent& ev) {
  for (;;) {
    std::optional<InputEvent> e = inputQueue().pop();
    if (!e) {
      say(TranscriptKind::Input, L"*Cancel*");
      return Cancel;
    }
    ev = std::move(*e);
    switch (ev.kind) {
      case InputEvent::Cancel:
        say(TranscriptKind::Input, L"*Cancel*");
        return Cancel;
      case InputEvent::Enter:
        say(TranscriptKind::Input, L"");
        return Enter;
      case InputEvent::Point:
        say(TranscriptKind::Input, ev.describe());
        return Point;
      case InputEvent::Directive: {
        say(TranscriptKind::Input, ev.describe());
        std::wstring name = ev.text;
        for (auto& c : name) c = static_cast<wchar_t>(std::towlower(c));
        for (const auto& taken : taken_)
          if (taken == name) return Directive;
        if (!dispatchDirective(ev))
          complain(L"The directive " + ev.describe() + L" does not answer this prompt; it was ignored" +
                   (ev.origin.empty() ? L"." : L" (" + ev.origin + L")."));
        show();
        continue;
      }
      case InputEvent::Text: {
        say(TranscriptKind::Input, ev.text);
        std::wstring t = trimmed(ev.text);
        if (transparent_ && t.size() > 1 && t[0] == L'\'') {
          executeCommand(t);
          show();
          continue;
        }
        return Text;
      }
    }
  }
}

bool PromptAsking::pointOf(Got got, const InputEvent& ev, ads_point out) {
  double x, y, z = 0;
  bool hasZ = false;
  if (got == Point) {
    x = ev.x;
    y = ev.y;
    z = ev.hasZ ? ev.z : 0;
  } else if (got != Text || !parsePointText(ev.text, x, y, z, hasZ)) {
    return false;
  }
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return false;
  out[0] = x;
  out[1] = y;
  out[2] = hasZ || got == Point ? z : 0;
  return true;
}

bool PromptAsking::pointOfText(const std::wstring& text, ads_point out) {
  InputEvent ev = InputEvent::text_(text);
  return pointOf(Text, ev, out);
}

}  // namespace tarvel
