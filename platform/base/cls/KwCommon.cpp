#include "base/cls/KwCommon.h"

#include <cmath>
#include <climits>
#include <cstdlib>
#include <cwctype>
#include <string>

namespace kwcommon {

CString CStr(double value) {
  CString text;
  text.Format(L"%.8f", value);
  if (text.Find(L'.') >= 0) {
    text.TrimRight(L'0');
    text.TrimRight(L'.');
  }
  if (text == L"-0") text = L"0";
  return text;
}

CString CStrSigned(long long value) { return CString(std::to_wstring(value).c_str()); }
CString CStrUnsigned(unsigned long long value) { return CString(std::to_wstring(value).c_str()); }

BOOL IsNumeric(const CString& text) {
  const std::wstring& s = text.str();
  size_t i = 0, n = s.size();
  auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == 0x3000; };
  auto digit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
  while (i < n && blank(s[i])) ++i;
  if (i < n && (s[i] == L'+' || s[i] == L'-')) ++i;
  size_t digits = 0;
  while (i < n && digit(s[i])) ++i, ++digits;
  if (i < n && s[i] == L'.') {
    ++i;
    while (i < n && digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return FALSE;
  if (i < n && (s[i] == L'e' || s[i] == L'E')) {
    ++i;
    if (i < n && (s[i] == L'+' || s[i] == L'-')) ++i;
    size_t expDigits = 0;
    while (i < n && digit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return FALSE;
  }
  const size_t end = i;
  while (i < n && blank(s[i])) ++i;
  if (i != n) return FALSE;
  // A number beyond the range of a double would read as infinite.
  std::string narrow;
  for (size_t k = 0; k < end; ++k)
    if (!blank(s[k])) narrow.push_back(static_cast<char>(s[k]));
  return std::isfinite(std::strtod(narrow.c_str(), nullptr)) ? TRUE : FALSE;
}

void Split(const CString& text, const CString& sep, CStringArray& parts) {
  parts.RemoveAll();
  if (text.IsEmpty()) return;
  if (sep.IsEmpty()) {
    parts.Add(text);
    return;
  }
  int start = 0;
  for (;;) {
    int at = text.Find(sep.GetString(), start);
    if (at < 0) {
      parts.Add(text.Mid(start));
      return;
    }
    parts.Add(text.Mid(start, at - start));
    start = at + sep.GetLength();
  }
}

void Split(const CString& text, const CString& sep, const CString& inner, CStringArray& first, CStringArray& second) {
  first.RemoveAll();
  second.RemoveAll();
  CStringArray entries;
  Split(text, sep, entries);
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
    const CString& entry = entries[i];
    if (entry.IsEmpty()) continue;
    int at = inner.IsEmpty() ? -1 : entry.Find(inner.GetString());
    if (at < 0) {
      first.Add(entry);
      second.Add(CString());
    } else {
      first.Add(entry.Left(at));
      second.Add(entry.Mid(at + inner.GetLength()));
    }
  }
}

int LookUpStringArray(const CStringArray& list, const CString& text) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == text) return static_cast<int>(i);
  return -1;
}

int RemoveSame(CStringArray& list) { return RemoveSame<CString, const CString&>(list); }

int GetNear(double value) {
  if (std::isnan(value)) return 0;
  double r = std::round(value);  // halves away from zero
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

}  // namespace kwcommon
