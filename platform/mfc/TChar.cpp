#include "mfc/TChar.h"

#include <algorithm>
#include <cstring>

#include "mfc/CString.h"

namespace {
template <class C>
C lowerAscii(C c) {
  return (c >= C('A') && c <= C('Z')) ? C(c - C('A') + C('a')) : c;
}
template <class C>
int compareNoCase(const C* a, const C* b, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    auto x = static_cast<std::make_unsigned_t<C>>(lowerAscii(a[i]));
    auto y = static_cast<std::make_unsigned_t<C>>(lowerAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
  return 0;
}
const wchar_t* orEmpty(const wchar_t* s) { return s ? s : L""; }

// Copies at most `count` characters of src after the first `offset` of dest.
errno_t boundedCopy(wchar_t* dest, size_t destSize, size_t offset, const wchar_t* src, size_t count) {
  if (dest == nullptr || destSize == 0) return EINVAL;
  if (src == nullptr) {
    dest[0] = 0;
    return EINVAL;
  }
  size_t n = 0;
  while (n < count && src[n] != 0) ++n;
  if (offset + n + 1 > destSize) {
    dest[0] = 0;
    return ERANGE;
  }
  std::copy_n(src, n, dest + offset);
  dest[offset + n] = 0;
  return 0;
}
}  // namespace

int _wcsicmp(const wchar_t* a, const wchar_t* b) { return compareNoCase(orEmpty(a), orEmpty(b), SIZE_MAX); }
int _wcsnicmp(const wchar_t* a, const wchar_t* b, size_t n) { return compareNoCase(orEmpty(a), orEmpty(b), n); }
int _stricmp(const char* a, const char* b) { return compareNoCase(a ? a : "", b ? b : "", SIZE_MAX); }
int _strnicmp(const char* a, const char* b, size_t n) { return compareNoCase(a ? a : "", b ? b : "", n); }

int _wtoi(const wchar_t* s) { return s ? static_cast<int>(std::wcstol(s, nullptr, 10)) : 0; }
long _wtol(const wchar_t* s) { return s ? std::wcstol(s, nullptr, 10) : 0; }
long long _wtoi64(const wchar_t* s) { return s ? std::wcstoll(s, nullptr, 10) : 0; }
double _wtof(const wchar_t* s) { return s ? std::wcstod(s, nullptr) : 0.0; }

errno_t wcscpy_s(wchar_t* dest, size_t destSize, const wchar_t* src) {
  return boundedCopy(dest, destSize, 0, src, SIZE_MAX);
}

errno_t wcsncpy_s(wchar_t* dest, size_t destSize, const wchar_t* src, size_t count) {
  return boundedCopy(dest, destSize, 0, src, count);
}

errno_t wcscat_s(wchar_t* dest, size_t destSize, const wchar_t* src) {
  if (dest == nullptr || destSize == 0) return EINVAL;
  size_t len = 0;
  while (len < destSize && dest[len] != 0) ++len;
  if (len == destSize) {  // dest was not terminated inside its buffer
    dest[0] = 0;
    return EINVAL;
  }
  return boundedCopy(dest, destSize, len, src, SIZE_MAX);
}

int vswprintf_s(wchar_t* buffer, size_t sizeOfBuffer, const wchar_t* format, va_list args) {
  if (buffer == nullptr || sizeOfBuffer == 0 || format == nullptr) return -1;
  CString text = tarvel::formatV(format, args);
  if (static_cast<size_t>(text.GetLength()) + 1 > sizeOfBuffer) {
    buffer[0] = 0;
    return -1;
  }
  std::copy_n(text.GetString(), text.GetLength() + 1, buffer);
  return text.GetLength();
}

int swprintf_s(wchar_t* buffer, size_t sizeOfBuffer, const wchar_t* format, ...) {
  va_list ap;
  va_start(ap, format);
  int n = vswprintf_s(buffer, sizeOfBuffer, format, ap);
  va_end(ap);
  return n;
}

// Writes at most `count` characters (or as many as fit, for _TRUNCATE); answers
// -1 when the text was cut.
int _snwprintf_s(wchar_t* buffer, size_t sizeOfBuffer, size_t count, const wchar_t* format, ...) {
  if (buffer == nullptr || sizeOfBuffer == 0 || format == nullptr) return -1;
  va_list ap;
  va_start(ap, format);
  CString text = tarvel::formatV(format, ap);
  va_end(ap);
  size_t len = static_cast<size_t>(text.GetLength());
  size_t room = std::min(count, sizeOfBuffer - 1);
  if (len <= room) {
    std::copy_n(text.GetString(), len + 1, buffer);
    return static_cast<int>(len);
  }
  if (count == static_cast<size_t>(-1) || count < sizeOfBuffer) {  // truncation asked for, or fits the count
    std::copy_n(text.GetString(), room, buffer);
    buffer[room] = 0;
    return -1;
  }
  buffer[0] = 0;
  return -1;
}

int lstrlenW(LPCWSTR s) { return s ? static_cast<int>(std::wcslen(s)) : 0; }
int lstrcmpW(LPCWSTR a, LPCWSTR b) { return CString(orEmpty(a)).Compare(orEmpty(b)); }
int lstrcmpiW(LPCWSTR a, LPCWSTR b) { return CString(orEmpty(a)).CompareNoCase(orEmpty(b)); }
