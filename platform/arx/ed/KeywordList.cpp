#include "arx/ed/KeywordList.h"

#include <cwctype>

namespace tarvel {

namespace {
std::wstring upperText(const std::wstring& s) {
  std::wstring out = s;
  for (auto& c : out) c = static_cast<wchar_t>(std::towupper(c));
  return out;
}
bool isCapital(wchar_t c) { return std::iswupper(c) != 0; }
bool isPrefixNoCase(const std::wstring& prefix, const std::wstring& word) {
  return prefix.size() <= word.size() && upperText(word.substr(0, prefix.size())) == upperText(prefix);
}
// Step 2: the capital letters, or a prefix that reaches the last capital.
bool abbreviates(const std::wstring& answer, const std::wstring& word) {
  std::wstring capitals;
  int lastCapital = -1;
  for (size_t i = 0; i < word.size(); ++i)
    if (isCapital(word[i])) {
      capitals.push_back(word[i]);
      lastCapital = static_cast<int>(i);
    }
  if (!capitals.empty() && upperText(answer) == capitals) return true;
  return isPrefixNoCase(answer, word) && static_cast<int>(answer.size()) > lastCapital;
}
}  // namespace

KeywordList::KeywordList(const std::wstring& keywords) {
  std::vector<std::wstring> words;
  std::wstring cur;
  for (wchar_t c : keywords) {
    if (std::iswspace(c)) {
      if (!cur.empty()) words.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) words.push_back(cur);
  size_t split = words.size();
  for (size_t i = 0; i < words.size(); ++i)
    if (words[i][0] == L'_') {
      split = i;
      break;
    }
  local_.assign(words.begin(), words.begin() + split);
  std::vector<std::wstring> globals;
  for (size_t i = split; i < words.size(); ++i) {
    std::wstring w = i == split ? words[i].substr(1) : words[i];
    if (!w.empty()) globals.push_back(w);
  }
  global_ = globals.size() == local_.size() ? globals : local_;
}

int KeywordList::matchIn(const std::vector<std::wstring>& words, const std::wstring& answer) {
  if (answer.empty()) return -1;
  std::wstring up = upperText(answer);
  for (size_t i = 0; i < words.size(); ++i)
    if (upperText(words[i]) == up) return static_cast<int>(i);
  int found = -1;
  for (int step = 2; step <= 3; ++step) {
    int count = 0;
    for (size_t i = 0; i < words.size(); ++i) {
      bool fits = step == 2 ? abbreviates(answer, words[i]) : isPrefixNoCase(answer, words[i]);
      if (fits) {
        found = static_cast<int>(i);
        ++count;
      }
    }
    if (count == 1) return found;
    if (count > 1) return -1;
  }
  return -1;
}

int KeywordList::match(const std::wstring& answer) const {
  size_t b = 0, e = answer.size();
  while (b < e && std::iswspace(answer[b])) ++b;
  while (e > b && std::iswspace(answer[e - 1])) --e;
  std::wstring a = answer.substr(b, e - b);
  if (!a.empty() && a[0] == L'_') return matchIn(global_, a.substr(1));
  return matchIn(local_, a);
}

}  // namespace tarvel
