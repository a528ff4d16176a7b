#include "mfc/CString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <ostream>
#include <string>

#include "mfc/ExtensionModule.h"
#include "mfc/io/HostIO.h"

namespace {

// ------------------------------------------------------------ character helpers
template <class C>
size_t cLength(const C* p) {
  if (p == nullptr) return 0;
  if constexpr (std::is_same_v<C, wchar_t>)
    return std::wcslen(p);
  else
    return std::strlen(p);
}

template <class C>
bool isTrimSpace(C c) {
  if (c == C(' ') || c == C('\t') || c == C('\n') || c == C('\v') || c == C('\f') || c == C('\r')) return true;
  if constexpr (std::is_same_v<C, wchar_t>) return c == 0x3000;
  return false;
}

template <class C>
C asciiUpper(C c) {
  return (c >= C('a') && c <= C('z')) ? C(c - C('a') + C('A')) : c;
}
template <class C>
C asciiLower(C c) {
  return (c >= C('A') && c <= C('Z')) ? C(c - C('A') + C('a')) : c;
}

template <class C>
bool inSet(C c, const C* set) {
  if (set == nullptr) return false;
  for (; *set; ++set)
    if (*set == c) return true;
  return false;
}

int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// Text of the other character type, converted.
std::wstring widen(const char* p, size_t n) { return tarvel::fromUtf8(std::string(p, n)); }
std::string narrow(const wchar_t* p, size_t n) { return tarvel::toUtf8(std::wstring(p, n)); }

template <class C, class Y>
std::basic_string<C> convertFrom(const Y* p, size_t n) {
  if constexpr (std::is_same_v<C, wchar_t>)
    return widen(p, n);
  else
    return narrow(p, n);
}

// ------------------------------------------------------------ formatting
// One pass over a wide format with the Windows runtime's rules. `narrowDefault`
// is true for a narrow format, where %s and %c are narrow and %S and %C wide.
std::string cFormat(const std::string& conversion, ...) {
  va_list ap;
  va_start(ap, conversion);
  va_list ap2;
  va_copy(ap2, ap);
  char small[128];
  int n = std::vsnprintf(small, sizeof small, conversion.c_str(), ap);
  std::string out;
  if (n >= 0 && static_cast<size_t>(n) < sizeof small) {
    out.assign(small, static_cast<size_t>(n));
  } else if (n >= 0) {
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), conversion.c_str(), ap2);
    out.resize(static_cast<size_t>(n));
  }
  va_end(ap2);
  va_end(ap);
  return out;
}

void appendAscii(std::wstring& out, const std::string& s) {
  for (char c : s) out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
}

void appendPadded(std::wstring& out, const std::wstring& text, bool left, int width) {
  size_t pad = width > 0 && static_cast<size_t>(width) > text.size() ? static_cast<size_t>(width) - text.size() : 0;
  if (!left) out.append(pad, L' ');
  out += text;
  if (left) out.append(pad, L' ');
}

enum class Size { Default, Char, Short, Long32, Int64, Ptr, Int32 };

std::wstring formatCore(const wchar_t* fmt, bool narrowDefault, va_list args) {
  std::wstring out;
  if (fmt == nullptr) return out;
  va_list ap;
  va_copy(ap, args);
  const wchar_t* p = fmt;
  while (*p) {
    if (*p != L'%') {
      out.push_back(*p++);
      continue;
    }
    const wchar_t* specStart = p++;
    if (*p == L'%') {
      out.push_back(L'%');
      ++p;
      continue;
    }
    std::string flags;
    while (*p == L'-' || *p == L'+' || *p == L' ' || *p == L'#' || *p == L'0') flags.push_back(static_cast<char>(*p++));
    int width = -1;
    if (*p == L'*') {
      width = va_arg(ap, int);
      if (width < 0) {
        flags.push_back('-');
        width = -width;
      }
      ++p;
    } else if (*p >= L'0' && *p <= L'9') {
      width = 0;
      while (*p >= L'0' && *p <= L'9') width = width * 10 + (*p++ - L'0');
    }
    int precision = -1;
    if (*p == L'.') {
      ++p;
      precision = 0;
      if (*p == L'*') {
        precision = va_arg(ap, int);
        ++p;
      } else {
        while (*p >= L'0' && *p <= L'9') precision = precision * 10 + (*p++ - L'0');
      }
    }
    Size size = Size::Default;
    int strWidth = 0;  // -1 narrow, 1 wide, 0 the format's default
    if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') { size = Size::Int64; p += 3; }
    else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') { size = Size::Int32; p += 3; }
    else if (p[0] == L'I') { size = Size::Ptr; p += 1; }
    else if (p[0] == L'h' && p[1] == L'h') { size = Size::Char; p += 2; strWidth = -1; }
    else if (p[0] == L'h') { size = Size::Short; p += 1; strWidth = -1; }
    else if (p[0] == L'l' && p[1] == L'l') { size = Size::Int64; p += 2; }
    else if (p[0] == L'l') { size = Size::Long32; p += 1; strWidth = 1; }
    else if (p[0] == L'w') { p += 1; strWidth = 1; }
    else if (p[0] == L'L') { p += 1; }
    else if (p[0] == L'z' || p[0] == L't') { size = Size::Ptr; p += 1; }
    else if (p[0] == L'j') { size = Size::Int64; p += 1; }

    const wchar_t conv = *p;
    if (conv == 0) {  // an unfinished conversion is copied as it stands
      out.append(specStart, p);
      break;
    }
    ++p;
    std::string head = "%" + flags;
    if (width >= 0) head += std::to_string(width);
    if (precision >= 0) head += "." + std::to_string(precision);
    const bool left = flags.find('-') != std::string::npos;

    switch (conv) {
      case L'd':
      case L'i': {
        long long v;
        switch (size) {
          case Size::Int64: v = va_arg(ap, long long); break;
          case Size::Ptr: v = va_arg(ap, intptr_t); break;
          case Size::Char: v = static_cast<signed char>(va_arg(ap, int)); break;
          case Size::Short: v = static_cast<short>(va_arg(ap, int)); break;
          default: v = va_arg(ap, int); break;  // int, LONG (32-bit) and I32
        }
        appendAscii(out, cFormat(head + "lld", v));
        break;
      }
      case L'u':
      case L'o':
      case L'x':
      case L'X': {
        unsigned long long v;
        switch (size) {
          case Size::Int64: v = va_arg(ap, unsigned long long); break;
          case Size::Ptr: v = va_arg(ap, uintptr_t); break;
          case Size::Char: v = static_cast<unsigned char>(va_arg(ap, unsigned int)); break;
          case Size::Short: v = static_cast<unsigned short>(va_arg(ap, unsigned int)); break;
          default: v = va_arg(ap, unsigned int); break;
        }
        appendAscii(out, cFormat(head + "ll" + static_cast<char>(conv), v));
        break;
      }
      case L'e': case L'E': case L'f': case L'F': case L'g': case L'G': case L'a': case L'A': {
        double v = va_arg(ap, double);
        appendAscii(out, cFormat(head + static_cast<char>(conv), v));
        break;
      }
      case L'p': {
        void* v = va_arg(ap, void*);
        std::wstring text;
        appendAscii(text, cFormat("%016llX", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(v))));
        appendPadded(out, text, left, width);
        break;
      }
      case L'c':
      case L'C': {
        int v = va_arg(ap, int);
        bool wide = strWidth != 0 ? strWidth > 0 : ((conv == L'c') != narrowDefault);
        wchar_t ch = wide ? static_cast<wchar_t>(v) : static_cast<wchar_t>(static_cast<unsigned char>(v));
        appendPadded(out, std::wstring(1, ch), left, width);
        break;
      }
      case L's':
      case L'S': {
        bool wide = strWidth != 0 ? strWidth > 0 : ((conv == L's') != narrowDefault);
        std::wstring text;
        if (wide) {
          const wchar_t* s = va_arg(ap, const wchar_t*);
          if (s == nullptr)
            text = L"(null)";
          else if (precision >= 0)
            text.assign(s, std::find(s, s + precision, L'\0'));
          else
            text = s;
        } else {
          const char* s = va_arg(ap, const char*);
          if (s == nullptr) {
            text = L"(null)";
          } else {
            size_t n = precision >= 0 ? static_cast<size_t>(std::find(s, s + precision, '\0') - s) : std::strlen(s);
            text = widen(s, n);
          }
        }
        if (precision >= 0 && text.size() > static_cast<size_t>(precision)) text.resize(static_cast<size_t>(precision));
        appendPadded(out, text, left, width);
        break;
      }
      case L'n':
        (void)va_arg(ap, void*);  // writing through an argument pointer is refused
        break;
      default:
        out.append(specStart, p);  // unknown conversion: copied as it stands
        break;
    }
  }
  va_end(ap);
  return out;
}

}  // namespace

// ============================================================== construction
template <class C>
CStringT<C>::CStringT(PCXSTR psz) {
  if (psz != nullptr && IS_INTRESOURCE(psz))
    LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(psz)));
  else if (psz != nullptr)
    s_ = psz;
}

template <class C>
CStringT<C>::CStringT(PCYSTR psz) {
  if (psz != nullptr && IS_INTRESOURCE(psz))
    LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(psz)));
  else if (psz != nullptr)
    s_ = convertFrom<C>(psz, cLength(psz));
}

template <class C>
CStringT<C>::CStringT(PCXSTR pch, int nLength) {
  if (pch != nullptr && nLength > 0) s_.assign(pch, static_cast<size_t>(nLength));
}

template <class C>
CStringT<C>::CStringT(PCYSTR pch, int nLength) {
  if (pch != nullptr && nLength > 0) s_ = convertFrom<C>(pch, static_cast<size_t>(nLength));
}

template <class C>
CStringT<C>::CStringT(C ch, int nRepeat) {
  if (nRepeat > 0) s_.assign(static_cast<size_t>(nRepeat), ch);
}

template <class C>
CStringT<C>::CStringT(const CStringT<YCHAR>& other) : s_(convertFrom<C>(other.GetString(), other.GetLength())) {}

template <class C>
CStringT<C>& CStringT<C>::operator=(PCXSTR psz) {
  CStringT tmp(psz);  // psz may point into this string
  s_.swap(tmp.s_);
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::operator=(PCYSTR psz) {
  CStringT tmp(psz);
  s_.swap(tmp.s_);
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::operator=(C ch) {
  s_.assign(1, ch);
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::operator=(const StdString& s) {
  s_ = s;
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::operator=(const CStringT<YCHAR>& other) {
  s_ = convertFrom<C>(other.GetString(), other.GetLength());
  return *this;
}

// ============================================================== access and buffers
template <class C>
C CStringT<C>::GetAt(int i) const {
  return (i >= 0 && i < GetLength()) ? s_[static_cast<size_t>(i)] : C(0);
}

template <class C>
void CStringT<C>::SetAt(int i, C ch) {
  if (i >= 0 && i < GetLength()) s_[static_cast<size_t>(i)] = ch;
}

template <class C>
typename CStringT<C>::PXSTR CStringT<C>::GetBuffer() {
  return s_.data();
}

template <class C>
typename CStringT<C>::PXSTR CStringT<C>::GetBuffer(int nMinBufferLength) {
  // The string is grown with terminators so that ReleaseBuffer() finds the end
  // of whatever the caller writes; the terminator slot of std::basic_string
  // gives the extra character.
  if (nMinBufferLength > GetLength()) s_.resize(static_cast<size_t>(nMinBufferLength), C(0));
  return s_.data();
}

template <class C>
typename CStringT<C>::PXSTR CStringT<C>::GetBufferSetLength(int nLength) {
  s_.resize(static_cast<size_t>(std::max(nLength, 0)), C(0));
  return s_.data();
}

template <class C>
void CStringT<C>::ReleaseBuffer(int nNewLength) {
  if (nNewLength < 0) {
    size_t n = 0;
    while (n < s_.size() && s_[n] != C(0)) ++n;
    s_.resize(n);
  } else {
    s_.resize(static_cast<size_t>(nNewLength), C(0));
  }
}

template <class C>
void CStringT<C>::Preallocate(int nLength) {
  if (nLength > 0) s_.reserve(static_cast<size_t>(nLength));
}

template <class C>
void CStringT<C>::Truncate(int nNewLength) {
  if (nNewLength >= 0 && nNewLength < GetLength()) s_.resize(static_cast<size_t>(nNewLength));
}

// ============================================================== formatting
template <class C>
void CStringT<C>::FormatV(PCXSTR pszFormat, va_list args) {
  CStringT tmp;  // pszFormat may point into this string
  tmp.AppendFormatV(pszFormat, args);
  s_.swap(tmp.s_);
}

template <class C>
void CStringT<C>::AppendFormatV(PCXSTR pszFormat, va_list args) {
  if constexpr (std::is_same_v<C, wchar_t>) {
    s_ += formatCore(pszFormat, false, args);
  } else {
    std::wstring wfmt = widen(pszFormat ? pszFormat : "", cLength(pszFormat));
    s_ += tarvel::toUtf8(formatCore(wfmt.c_str(), true, args));
  }
}

template <class C>
void CStringT<C>::FormatRaw(PCXSTR pszFormat, ...) {
  va_list ap;
  va_start(ap, pszFormat);
  FormatV(pszFormat, ap);
  va_end(ap);
}

template <class C>
void CStringT<C>::AppendFormatRaw(PCXSTR pszFormat, ...) {
  va_list ap;
  va_start(ap, pszFormat);
  AppendFormatV(pszFormat, ap);
  va_end(ap);
}

// ============================================================== searching
template <class C>
int CStringT<C>::Find(C ch, int iStart) const {
  if (iStart < 0) iStart = 0;
  if (iStart >= GetLength()) return -1;
  size_t r = s_.find(ch, static_cast<size_t>(iStart));
  return r == StdString::npos ? -1 : static_cast<int>(r);
}

template <class C>
int CStringT<C>::Find(PCXSTR pszSub, int iStart) const {
  if (pszSub == nullptr) return -1;
  if (iStart < 0) iStart = 0;
  if (iStart > GetLength()) return -1;
  size_t r = s_.find(pszSub, static_cast<size_t>(iStart));
  return r == StdString::npos ? -1 : static_cast<int>(r);
}

template <class C>
int CStringT<C>::ReverseFind(C ch) const {
  size_t r = s_.rfind(ch);
  return r == StdString::npos ? -1 : static_cast<int>(r);
}

template <class C>
int CStringT<C>::FindOneOf(PCXSTR pszCharSet) const {
  if (pszCharSet == nullptr || *pszCharSet == 0) return -1;
  size_t r = s_.find_first_of(pszCharSet);
  return r == StdString::npos ? -1 : static_cast<int>(r);
}

// ============================================================== extraction
template <class C>
CStringT<C> CStringT<C>::Left(int nCount) const {
  if (nCount <= 0) return CStringT();
  return CStringT(s_.substr(0, static_cast<size_t>(nCount)));
}

template <class C>
CStringT<C> CStringT<C>::Right(int nCount) const {
  if (nCount <= 0) return CStringT();
  if (nCount >= GetLength()) return *this;
  return CStringT(s_.substr(s_.size() - static_cast<size_t>(nCount)));
}

template <class C>
CStringT<C> CStringT<C>::Mid(int iFirst) const {
  return Mid(iFirst, GetLength());
}

template <class C>
CStringT<C> CStringT<C>::Mid(int iFirst, int nCount) const {
  if (iFirst < 0) iFirst = 0;
  if (nCount <= 0 || iFirst >= GetLength()) return CStringT();
  return CStringT(s_.substr(static_cast<size_t>(iFirst), static_cast<size_t>(nCount)));
}

template <class C>
CStringT<C> CStringT<C>::SpanIncluding(PCXSTR pszCharSet) const {
  size_t n = 0;
  while (n < s_.size() && inSet(s_[n], pszCharSet)) ++n;
  return CStringT(s_.substr(0, n));
}

template <class C>
CStringT<C> CStringT<C>::SpanExcluding(PCXSTR pszCharSet) const {
  size_t n = 0;
  while (n < s_.size() && !inSet(s_[n], pszCharSet)) ++n;
  return CStringT(s_.substr(0, n));
}

template <class C>
CStringT<C> CStringT<C>::Tokenize(PCXSTR pszTokens, int& iStart) const {
  if (iStart >= 0 && iStart < GetLength()) {
    size_t from = static_cast<size_t>(iStart);
    if (pszTokens == nullptr || *pszTokens == 0) {
      // No delimiters: the rest is the one token, and the next call ends the loop.
      iStart = GetLength();
      return CStringT(s_.substr(from));
    }
    while (from < s_.size() && inSet(s_[from], pszTokens)) ++from;
    if (from < s_.size()) {
      size_t until = from;
      while (until < s_.size() && !inSet(s_[until], pszTokens)) ++until;
      iStart = static_cast<int>(until) + 1;
      return CStringT(s_.substr(from, until - from));
    }
  }
  iStart = -1;
  return CStringT();
}

// ============================================================== changing
namespace {
template <class S, class Pred>
void trimLeftIf(S& s, Pred pred) {
  size_t n = 0;
  while (n < s.size() && pred(s[n])) ++n;
  s.erase(0, n);
}
template <class S, class Pred>
void trimRightIf(S& s, Pred pred) {
  size_t n = s.size();
  while (n > 0 && pred(s[n - 1])) --n;
  s.resize(n);
}
}  // namespace

template <class C>
CStringT<C>& CStringT<C>::Trim() { return TrimRight().TrimLeft(); }
template <class C>
CStringT<C>& CStringT<C>::Trim(C chTarget) { return TrimRight(chTarget).TrimLeft(chTarget); }
template <class C>
CStringT<C>& CStringT<C>::Trim(PCXSTR pszTargets) { return TrimRight(pszTargets).TrimLeft(pszTargets); }

template <class C>
CStringT<C>& CStringT<C>::TrimLeft() {
  trimLeftIf(s_, [](C c) { return isTrimSpace(c); });
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::TrimLeft(C chTarget) {
  trimLeftIf(s_, [chTarget](C c) { return c == chTarget; });
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::TrimLeft(PCXSTR pszTargets) {
  trimLeftIf(s_, [pszTargets](C c) { return inSet(c, pszTargets); });
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::TrimRight() {
  trimRightIf(s_, [](C c) { return isTrimSpace(c); });
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::TrimRight(C chTarget) {
  trimRightIf(s_, [chTarget](C c) { return c == chTarget; });
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::TrimRight(PCXSTR pszTargets) {
  trimRightIf(s_, [pszTargets](C c) { return inSet(c, pszTargets); });
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::MakeUpper() {
  for (auto& c : s_) c = asciiUpper(c);
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::MakeLower() {
  for (auto& c : s_) c = asciiLower(c);
  return *this;
}
template <class C>
CStringT<C>& CStringT<C>::MakeReverse() {
  std::reverse(s_.begin(), s_.end());
  return *this;
}

template <class C>
int CStringT<C>::Replace(C chOld, C chNew) {
  int n = 0;
  if (chOld == chNew) return static_cast<int>(std::count(s_.begin(), s_.end(), chOld));
  for (auto& c : s_)
    if (c == chOld) {
      c = chNew;
      ++n;
    }
  return n;
}

template <class C>
int CStringT<C>::Replace(PCXSTR pszOld, PCXSTR pszNew) {
  size_t oldLen = cLength(pszOld);
  if (oldLen == 0) return 0;
  StdString oldText(pszOld, oldLen);
  StdString newText(pszNew ? pszNew : StdString());  // either may point into this string
  StdString out;
  int n = 0;
  size_t pos = 0;
  while (true) {
    size_t hit = s_.find(oldText, pos);
    if (hit == StdString::npos) break;
    out.append(s_, pos, hit - pos);
    out += newText;
    pos = hit + oldLen;
    ++n;
  }
  if (n == 0) return 0;
  out.append(s_, pos, StdString::npos);
  s_.swap(out);
  return n;
}

template <class C>
int CStringT<C>::Remove(C chRemove) {
  size_t before = s_.size();
  s_.erase(std::remove(s_.begin(), s_.end(), chRemove), s_.end());
  return static_cast<int>(before - s_.size());
}

template <class C>
int CStringT<C>::Insert(int iIndex, C ch) {
  iIndex = std::clamp(iIndex, 0, GetLength());
  s_.insert(static_cast<size_t>(iIndex), 1, ch);
  return GetLength();
}

template <class C>
int CStringT<C>::Insert(int iIndex, PCXSTR psz) {
  iIndex = std::clamp(iIndex, 0, GetLength());
  if (psz != nullptr) {
    StdString text(psz);  // psz may point into this string
    s_.insert(static_cast<size_t>(iIndex), text);
  }
  return GetLength();
}

template <class C>
int CStringT<C>::Delete(int iIndex, int nCount) {
  if (iIndex < 0) iIndex = 0;
  if (nCount > 0 && iIndex < GetLength()) s_.erase(static_cast<size_t>(iIndex), static_cast<size_t>(nCount));
  return GetLength();
}

// ============================================================== comparing
template <class C>
int CStringT<C>::Compare(PCXSTR psz) const {
  // Compared as unsigned code units, so every character sorts after ASCII.
  const C* b = psz ? psz : s_.c_str() + s_.size();
  size_t bl = cLength(b);
  size_t n = std::min(s_.size(), bl);
  for (size_t i = 0; i < n; ++i) {
    auto x = static_cast<std::make_unsigned_t<C>>(s_[i]);
    auto y = static_cast<std::make_unsigned_t<C>>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return s_.size() == bl ? 0 : (s_.size() < bl ? -1 : 1);
}

template <class C>
int CStringT<C>::CompareNoCase(PCXSTR psz) const {
  CStringT a(*this), b(psz);
  a.MakeLower();
  b.MakeLower();
  return a.Compare(b.GetString());
}

template <class C>
int CStringT<C>::Collate(PCXSTR psz) const {
  if (psz == nullptr) psz = s_.c_str() + s_.size();
  if constexpr (std::is_same_v<C, wchar_t>)
    return sign(std::wcscoll(s_.c_str(), psz));
  else
    return sign(std::strcoll(s_.c_str(), psz));
}

template <class C>
int CStringT<C>::CollateNoCase(PCXSTR psz) const {
  CStringT a(*this), b(psz);
  a.MakeLower();
  b.MakeLower();
  return a.Collate(b.GetString());
}

// ============================================================== resources
template <class C>
BOOL CStringT<C>::LoadString(UINT nID) {
  HINSTANCE h = AfxFindStringResourceHandle(nID);
  const std::wstring* text = tarvel::findString(h, nID);
  if (text == nullptr) return FALSE;
  *this = CStringW(*text);
  return TRUE;
}

template <class C>
BOOL CStringT<C>::LoadString(HINSTANCE hInstance, UINT nID) {
  const std::wstring* text = tarvel::findString(hInstance, nID);
  if (text == nullptr) return FALSE;
  *this = CStringW(*text);
  return TRUE;
}

// ============================================================== concatenation
template <class C>
CStringT<C>& CStringT<C>::operator+=(PCXSTR psz) {
  if (psz != nullptr) {
    StdString text(psz);  // psz may point into this string
    s_ += text;
  }
  return *this;
}

template <class C>
CStringT<C>& CStringT<C>::operator+=(PCYSTR psz) {
  if (psz != nullptr) s_ += convertFrom<C>(psz, cLength(psz));
  return *this;
}

template class CStringT<wchar_t>;
template class CStringT<char>;

// ============================================================== printing
std::ostream& operator<<(std::ostream& os, const CStringW& s) { return os << tarvel::toUtf8(s.str()); }
std::ostream& operator<<(std::ostream& os, const CStringA& s) { return os << s.str(); }
std::wostream& operator<<(std::wostream& os, const CStringW& s) { return os << s.str(); }
void PrintTo(const CStringW& s, std::ostream* os) { *os << "L\"" << tarvel::toUtf8(s.str()) << "\""; }
void PrintTo(const CStringA& s, std::ostream* os) { *os << "\"" << s.str() << "\""; }

namespace tarvel {
CString formatV(LPCTSTR format, va_list args) { return CString(formatCore(format, false, args)); }

CStringA formatVA(LPCSTR fmt, va_list args) {
  CStringA r;
  r.AppendFormatV(fmt, args);
  return r;
}
}  // namespace tarvel
