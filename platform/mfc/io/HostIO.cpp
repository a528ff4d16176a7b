#include "mfc/io/HostIO.h"

#include <cmath>
#include <cwctype>
#include <cstdint>
#include <cstdlib>

namespace tarvel {

namespace {
std::wstring trim(const std::wstring& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::iswspace(s[b])) ++b;
  while (e > b && std::iswspace(s[e - 1])) --e;
  return s.substr(b, e - b);
}
std::wstring lower(std::wstring s) {
  for (auto& c : s) c = static_cast<wchar_t>(std::towlower(c));
  return s;
}
std::wstring numText(double v) {
  wchar_t buf[64];
  swprintf(buf, 64, L"%.10g", v);
  return buf;
}
}  // namespace

std::wstring InputEvent::describe() const {
  switch (kind) {
    case Text: return text;
    case Point: return numText(x) + L"," + numText(y) + (hasZ ? L"," + numText(z) : L"");
    case Enter: return L"";
    case Cancel: return L"*Cancel*";
    case Directive: {
      std::wstring s = L"@" + text;
      for (auto& a : args) s += (a.find(L' ') != std::wstring::npos ? L" \"" + a + L"\"" : L" " + a);
      return s;
    }
  }
  return L"";
}

void InputQueue::push(InputEvent e) {
  if (head_ > 0 && head_ == events_.size()) {
    events_.clear();
    head_ = 0;
  }
  events_.push_back(std::move(e));
}

bool InputQueue::refill() {
  if (!refill_) return false;
  size_t before = events_.size() - head_;
  // The source may push several events; it returns false when exhausted.
  while (events_.size() - head_ == before) {
    if (!refill_()) return events_.size() - head_ > before;
  }
  return true;
}

bool InputQueue::empty() {
  if (head_ < events_.size()) return false;
  return !refill();
}

const InputEvent* InputQueue::peek() {
  if (head_ >= events_.size() && !refill()) return nullptr;
  return &events_[head_];
}

std::optional<InputEvent> InputQueue::pop() {
  if (head_ >= events_.size() && !refill()) return std::nullopt;
  InputEvent e = std::move(events_[head_++]);
  if (head_ == events_.size()) {
    events_.clear();
    head_ = 0;
  }
  return e;
}

bool parseScriptLine(const std::wstring& raw, InputEvent& out, bool& skip, std::wstring& error) {
  skip = false;
  // Strip a comment: ';' outside double quotes.
  std::wstring line;
  bool inQuote = false;
  bool hadComment = false;
  for (wchar_t c : raw) {
    if (c == L'"') inQuote = !inQuote;
    if (c == L';' && !inQuote) { hadComment = true; break; }
    if (c == L'\r' || c == L'\n') continue;
    line.push_back(c);
  }
  std::wstring t = trim(line);
  if (t.empty()) {
    if (hadComment) { skip = true; return true; }
    out = InputEvent::enter();
    return true;
  }
  if (t == L"*Cancel*" || lower(t) == L"*cancel*") {
    out = InputEvent::cancel();
    return true;
  }
  if (t[0] == L'@') {
    std::vector<std::wstring> parts;
    std::wstring cur;
    bool q = false, any = false;
    for (size_t i = 1; i < t.size(); ++i) {
      wchar_t c = t[i];
      if (c == L'"') { q = !q; any = true; continue; }
      if (!q && std::iswspace(c)) {
        if (any || !cur.empty()) parts.push_back(cur);
        cur.clear();
        any = false;
        continue;
      }
      cur.push_back(c);
    }
    if (q) { error = L"unterminated quote in directive"; return false; }
    if (any || !cur.empty()) parts.push_back(cur);
    if (parts.empty() || parts[0].empty()) { error = L"directive without a name"; return false; }
    out = InputEvent::directive(lower(parts[0]), std::vector<std::wstring>(parts.begin() + 1, parts.end()));
    return true;
  }
  out = InputEvent::text_(t);
  return true;
}

void InputQueue::pushScript(const std::wstring& text, const std::wstring& sourceName,
                            std::vector<std::wstring>* errors) {
  size_t pos = 0;
  int lineNo = 0;
  while (pos <= text.size()) {
    size_t nl = text.find(L'\n', pos);
    std::wstring line = text.substr(pos, nl == std::wstring::npos ? std::wstring::npos : nl - pos);
    ++lineNo;
    bool last = nl == std::wstring::npos;
    // A final line without a newline that is empty is not an Enter.
    if (!(last && trim(line).empty())) {
      InputEvent e;
      bool skip = false;
      std::wstring err;
      std::wstring origin = sourceName + L":" + std::to_wstring(lineNo);
      if (!parseScriptLine(line, e, skip, err)) {
        if (errors) errors->push_back(origin + L": " + err);
      } else if (!skip) {
        e.origin = origin;
        push(std::move(e));
      }
    }
    if (last) break;
    pos = nl + 1;
  }
}

InputQueue& inputQueue() {
  static InputQueue q;
  return q;
}

namespace {
struct DirectiveSlot {
  int token;
  std::wstring name;  // lower case; empty for every name
  DirectiveHandler handler;
};
std::vector<DirectiveSlot>& directiveSlots() {
  static std::vector<DirectiveSlot> slots;
  return slots;
}
int g_nextDirectiveToken = 1;
}  // namespace

int addDirectiveHandler(const std::wstring& name, DirectiveHandler handler) {
  if (!handler) return 0;
  int token = g_nextDirectiveToken++;
  directiveSlots().push_back({token, lower(name), std::move(handler)});
  return token;
}

void removeDirectiveHandler(int token) {
  auto& slots = directiveSlots();
  for (auto it = slots.begin(); it != slots.end(); ++it)
    if (it->token == token) {
      slots.erase(it);
      return;
    }
}

bool dispatchDirective(const InputEvent& e) {
  if (e.kind != InputEvent::Directive) return false;
  std::wstring name = lower(e.text);
  // Copies, so that a handler may add or remove handlers while it runs.
  std::vector<DirectiveSlot> named, general;
  for (auto it = directiveSlots().rbegin(); it != directiveSlots().rend(); ++it) {
    if (it->name == name) named.push_back(*it);
    else if (it->name.empty()) general.push_back(*it);
  }
  for (auto* list : {&named, &general})
    for (auto& slot : *list)
      if (slot.handler(e)) return true;
  return false;
}

bool hasDirectiveHandler(const std::wstring& name) {
  std::wstring n = lower(name);
  for (auto& slot : directiveSlots())
    if (slot.name == n || slot.name.empty()) return true;
  return false;
}

bool parseNumberText(const std::wstring& text, double& value) {
  std::wstring t = trim(text);
  if (t.empty()) return false;
  std::string s = toUtf8(t);
  // A finite decimal only: strtod would also take hex floats ("0x1p1023"),
  // "inf" and "nan", and a decimal too large for a double becomes infinite.
  if (s.find_first_not_of("+-.0123456789eE") != std::string::npos) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool parsePointText(const std::wstring& text, double& x, double& y, double& z, bool& hasZ) {
  std::vector<std::wstring> parts;
  size_t pos = 0;
  while (true) {
    size_t c = text.find(L',', pos);
    parts.push_back(text.substr(pos, c == std::wstring::npos ? std::wstring::npos : c - pos));
    if (c == std::wstring::npos) break;
    pos = c + 1;
  }
  if (parts.size() != 2 && parts.size() != 3) return false;
  double v[3] = {0, 0, 0};
  for (size_t i = 0; i < parts.size(); ++i)
    if (!parseNumberText(parts[i], v[i])) return false;
  x = v[0];
  y = v[1];
  z = v[2];
  hasZ = parts.size() == 3;
  return true;
}

void Transcript::add(TranscriptKind kind, const std::wstring& text) {
  entries_.push_back({kind, text});
  if (sink_) sink_(entries_.back());
}

std::vector<std::wstring> Transcript::textsOf(TranscriptKind kind) const {
  std::vector<std::wstring> out;
  for (auto& e : entries_)
    if (e.kind == kind) out.push_back(e.text);
  return out;
}

bool Transcript::contains(const std::wstring& part) const { return count(part) > 0; }

size_t Transcript::count(const std::wstring& part) const {
  size_t n = 0;
  for (auto& e : entries_)
    if (e.text.find(part) != std::wstring::npos) ++n;
  return n;
}

std::wstring Transcript::text() const {
  std::wstring s;
  for (auto& e : entries_) s += e.text;
  return s;
}

Transcript& transcript() {
  static Transcript t;
  return t;
}

std::string toUtf8(const std::wstring& w) {
  std::string out;
  out.reserve(w.size());
  for (wchar_t wc : w) {
    uint32_t c = static_cast<uint32_t>(wc);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::wstring fromUtf8(const std::string& s) {
  std::wstring out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp;
    int n;
    if (c < 0x80) { cp = c; n = 0; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; n = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; n = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; n = 3; }
    else { out.push_back(0xFFFD); ++i; continue; }
    int k = 1;
    for (; k <= n; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) break;
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    if (k <= n) {  // a broken sequence becomes one replacement character
      out.push_back(0xFFFD);
      i += k;
      continue;
    }
    out.push_back(static_cast<wchar_t>(cp));
    i += n + 1;
  }
  return out;
}

}  // namespace tarvel
