#pragma once
// CString (wide, wchar_t) and CStringA (narrow, UTF-8): one template over the
// character type, as the two string classes share every operation.
//
// Conversions between the two are UTF-8 <-> wide; a narrow C string given to a
// CString is taken as UTF-8. Invalid UTF-8 bytes become U+FFFD.
//
// Formatting follows the Windows runtime's rules, not glibc's:
//   in a wide format %s and %c are a WIDE string and char, %S and %C narrow
//   (in a narrow format the other way round); %hs/%hc are always narrow and
//   %ls/%lc/%ws/%wc always wide; %ld/%lu/%lx are 32-bit (LONG, DWORD);
//   %I64d/%I64u/%I64x and %lld are 64-bit, %I32d 32-bit, %Id/%Iu/%zd/%zu
//   pointer-sized; %Lf is a double; %p, %e, %g, %a, %o, %x, %X, flags, widths,
//   precisions and '*' as usual. A null string argument prints "(null)". %n is
//   refused (it prints nothing and its argument is skipped); an unknown
//   conversion is copied as it stands. There is no length limit.
// The variadic members take CString, CStringA and std::basic_string arguments
// directly (they are passed as their C strings), as the Windows CString can be.
//
// Index arguments out of range are clamped the way the Windows class clamps
// them (Left(-1) is empty, Mid(100) of a short string is empty, ...); GetAt and
// SetAt outside the string answer '\0' and change nothing.
//
// Whitespace for Trim is ' ', '\t', '\n', '\v', '\f', '\r' and, in CString, the
// ideographic space U+3000. Case mapping (MakeUpper, CompareNoCase) maps ASCII
// letters only.
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <type_traits>

#include "mfc/Win32.h"

template <class CharT>
class CStringT;

namespace tarvel::detail {
template <class T>
struct IsStringClass : std::false_type {};
template <class C>
struct IsStringClass<CStringT<C>> : std::true_type {};
template <class C, class Tr, class A>
struct IsStringClass<std::basic_string<C, Tr, A>> : std::true_type {};

// What a variadic formatting member passes on through '...' for one argument.
template <class T>
auto vaArg(const T& v) {
  if constexpr (IsStringClass<T>::value)
    return v.c_str();
  else if constexpr (std::is_array_v<T>)
    return static_cast<const std::remove_extent_t<T>*>(v);
  else
    return v;
}
}  // namespace tarvel::detail

template <class CharT>
class CStringT {
 public:
  static_assert(std::is_same_v<CharT, wchar_t> || std::is_same_v<CharT, char>);
  typedef CharT XCHAR;
  typedef CharT* PXSTR;
  typedef const CharT* PCXSTR;
  // The other character type (char for CString, wchar_t for CStringA).
  typedef std::conditional_t<std::is_same_v<CharT, wchar_t>, char, wchar_t> YCHAR;
  typedef YCHAR* PYSTR;
  typedef const YCHAR* PCYSTR;
  typedef std::basic_string<CharT> StdString;

  CStringT() = default;
  CStringT(const CStringT&) = default;
  CStringT(CStringT&&) noexcept = default;
  CStringT& operator=(const CStringT&) = default;
  CStringT& operator=(CStringT&&) noexcept = default;
  ~CStringT() = default;

  // A null pointer is empty. For CString, an integer resource id made with
  // MAKEINTRESOURCE loads that string (empty when it does not exist).
  CStringT(PCXSTR psz);
  CStringT(PCYSTR psz);  // converted (UTF-8 <-> wide)
  CStringT(PCXSTR pch, int nLength);
  CStringT(PCYSTR pch, int nLength);
  explicit CStringT(CharT ch, int nRepeat = 1);
  CStringT(const StdString& s) : s_(s) {}
  CStringT(StdString&& s) noexcept : s_(std::move(s)) {}
  CStringT(const CStringT<YCHAR>& other);  // converted
  CStringT(std::nullptr_t) {}

  CStringT& operator=(PCXSTR psz);
  CStringT& operator=(PCYSTR psz);
  CStringT& operator=(CharT ch);
  CStringT& operator=(const StdString& s);
  CStringT& operator=(const CStringT<YCHAR>& other);

  // ---- access
  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  CharT GetAt(int i) const;
  void SetAt(int i, CharT ch);
  template <class I>
    requires std::is_integral_v<I>
  CharT operator[](I i) const { return GetAt(static_cast<int>(i)); }
  PCXSTR GetString() const { return s_.c_str(); }
  PCXSTR c_str() const { return s_.c_str(); }
  operator PCXSTR() const { return s_.c_str(); }
  const StdString& str() const { return s_; }

  // A writable buffer of at least nMinBufferLength characters plus the
  // terminator; the length is unchanged until ReleaseBuffer.
  PXSTR GetBuffer();
  PXSTR GetBuffer(int nMinBufferLength);
  // The length becomes nLength (the new characters are '\0').
  PXSTR GetBufferSetLength(int nLength);
  // nNewLength -1: the length up to the first '\0' in the buffer.
  void ReleaseBuffer(int nNewLength = -1);
  void ReleaseBufferSetLength(int nNewLength) { ReleaseBuffer(nNewLength); }
  PXSTR LockBuffer() { return GetBuffer(); }
  void UnlockBuffer() {}
  void Preallocate(int nLength);
  void FreeExtra() { s_.shrink_to_fit(); }
  int GetAllocLength() const { return static_cast<int>(s_.capacity()); }
  void Truncate(int nNewLength);
  void SetString(PCXSTR psz) { *this = psz; }
  void SetString(PCXSTR psz, int nLength) { *this = CStringT(psz, nLength); }
  void Append(PCXSTR psz) { *this += psz; }
  void Append(PCXSTR psz, int nLength) { *this += CStringT(psz, nLength); }
  void Append(const CStringT& s) { *this += s; }
  void AppendChar(CharT ch) { s_.push_back(ch); }

  // ---- formatting
  template <class... Args>
  void Format(PCXSTR pszFormat, const Args&... args) {
    FormatRaw(pszFormat, tarvel::detail::vaArg(args)...);
  }
  // The format is the string resource nFormatID.
  template <class... Args>
  void Format(UINT nFormatID, const Args&... args) {
    CStringT fmt;
    fmt.LoadString(nFormatID);
    FormatRaw(fmt.GetString(), tarvel::detail::vaArg(args)...);
  }
  template <class... Args>
  void AppendFormat(PCXSTR pszFormat, const Args&... args) {
    AppendFormatRaw(pszFormat, tarvel::detail::vaArg(args)...);
  }
  void FormatV(PCXSTR pszFormat, va_list args);
  void AppendFormatV(PCXSTR pszFormat, va_list args);
  void FormatRaw(PCXSTR pszFormat, ...);
  void AppendFormatRaw(PCXSTR pszFormat, ...);

  // ---- searching (answers -1 when not found or when iStart is past the end)
  int Find(CharT ch, int iStart = 0) const;
  int Find(PCXSTR pszSub, int iStart = 0) const;
  int ReverseFind(CharT ch) const;
  int FindOneOf(PCXSTR pszCharSet) const;

  // ---- extraction
  CStringT Left(int nCount) const;
  CStringT Right(int nCount) const;
  CStringT Mid(int iFirst) const;
  CStringT Mid(int iFirst, int nCount) const;
  CStringT SpanIncluding(PCXSTR pszCharSet) const;
  CStringT SpanExcluding(PCXSTR pszCharSet) const;
  // The next token after iStart, skipping leading delimiters, and iStart moved
  // past it; when no token is left, an empty string and iStart = -1. With no
  // delimiters the rest of the string is the one token.
  CStringT Tokenize(PCXSTR pszTokens, int& iStart) const;

  // ---- changing
  CStringT& Trim();
  CStringT& Trim(CharT chTarget);
  CStringT& Trim(PCXSTR pszTargets);
  CStringT& TrimLeft();
  CStringT& TrimLeft(CharT chTarget);
  CStringT& TrimLeft(PCXSTR pszTargets);
  CStringT& TrimRight();
  CStringT& TrimRight(CharT chTarget);
  CStringT& TrimRight(PCXSTR pszTargets);
  CStringT& MakeUpper();
  CStringT& MakeLower();
  CStringT& MakeReverse();
  // Answer the number of replacements / removals; an empty or null pszOld replaces nothing.
  int Replace(CharT chOld, CharT chNew);
  int Replace(PCXSTR pszOld, PCXSTR pszNew);
  int Remove(CharT chRemove);
  // Answer the new length; iIndex is clamped to [0, length].
  int Insert(int iIndex, CharT ch);
  int Insert(int iIndex, PCXSTR psz);
  int Delete(int iIndex, int nCount = 1);

  // ---- comparing (answers -1, 0 or 1)
  int Compare(PCXSTR psz) const;
  int CompareNoCase(PCXSTR psz) const;
  int Collate(PCXSTR psz) const;
  int CollateNoCase(PCXSTR psz) const;

  // ---- resources: the string `nID` looked up in the current resource handle,
  // then along the extension-module chain, then in the process-wide table.
  // False (and the string unchanged) when it is nowhere.
  BOOL LoadString(UINT nID);
  BOOL LoadString(HINSTANCE hInstance, UINT nID);

  // ---- concatenation
  CStringT& operator+=(const CStringT& s) { s_ += s.s_; return *this; }
  CStringT& operator+=(PCXSTR psz);
  CStringT& operator+=(PCYSTR psz);
  CStringT& operator+=(CharT ch) { s_.push_back(ch); return *this; }

  friend CStringT operator+(const CStringT& a, const CStringT& b) { CStringT r(a); r += b; return r; }
  friend CStringT operator+(const CStringT& a, PCXSTR b) { CStringT r(a); r += b; return r; }
  friend CStringT operator+(PCXSTR a, const CStringT& b) { CStringT r(a); r += b; return r; }
  friend CStringT operator+(const CStringT& a, CharT b) { CStringT r(a); r += b; return r; }
  friend CStringT operator+(CharT a, const CStringT& b) { CStringT r(a); r += b; return r; }

  friend bool operator==(const CStringT& a, const CStringT& b) { return a.s_ == b.s_; }
  friend bool operator==(const CStringT& a, PCXSTR b) { return a.Compare(b) == 0; }
  friend bool operator==(PCXSTR a, const CStringT& b) { return b.Compare(a) == 0; }
  friend bool operator!=(const CStringT& a, const CStringT& b) { return a.s_ != b.s_; }
  friend bool operator!=(const CStringT& a, PCXSTR b) { return a.Compare(b) != 0; }
  friend bool operator!=(PCXSTR a, const CStringT& b) { return b.Compare(a) != 0; }
  friend bool operator<(const CStringT& a, const CStringT& b) { return a.s_ < b.s_; }
  friend bool operator<(const CStringT& a, PCXSTR b) { return a.Compare(b) < 0; }
  friend bool operator<(PCXSTR a, const CStringT& b) { return b.Compare(a) > 0; }
  friend bool operator>(const CStringT& a, const CStringT& b) { return a.s_ > b.s_; }
  friend bool operator>(const CStringT& a, PCXSTR b) { return a.Compare(b) > 0; }
  friend bool operator>(PCXSTR a, const CStringT& b) { return b.Compare(a) < 0; }
  friend bool operator<=(const CStringT& a, const CStringT& b) { return a.s_ <= b.s_; }
  friend bool operator<=(const CStringT& a, PCXSTR b) { return a.Compare(b) <= 0; }
  friend bool operator<=(PCXSTR a, const CStringT& b) { return b.Compare(a) >= 0; }
  friend bool operator>=(const CStringT& a, const CStringT& b) { return a.s_ >= b.s_; }
  friend bool operator>=(const CStringT& a, PCXSTR b) { return a.Compare(b) >= 0; }
  friend bool operator>=(PCXSTR a, const CStringT& b) { return b.Compare(a) <= 0; }

 private:
  StdString s_;
};

extern template class CStringT<wchar_t>;
extern template class CStringT<char>;

typedef CStringT<wchar_t> CStringW;
typedef CStringT<char> CStringA;
typedef CStringW CString;

namespace std {
template <class C>
struct hash<CStringT<C>> {
  size_t operator()(const CStringT<C>& s) const noexcept { return hash<basic_string<C>>()(s.str()); }
};
}  // namespace std

// Printing writes UTF-8, so test failures show readable text.
std::ostream& operator<<(std::ostream& os, const CStringW& s);
std::ostream& operator<<(std::ostream& os, const CStringA& s);
std::wostream& operator<<(std::wostream& os, const CStringW& s);
void PrintTo(const CStringW& s, std::ostream* os);
void PrintTo(const CStringA& s, std::ostream* os);

// Conversion helpers in the manner of the Windows ones: a converted copy that
// lives as long as the helper object.
class CW2A {
 public:
  explicit CW2A(LPCWSTR psz) : s_(psz) {}
  operator LPSTR() const { return const_cast<LPSTR>(s_.GetString()); }
 private:
  CStringA s_;
};
class CA2W {
 public:
  explicit CA2W(LPCSTR psz) : s_(psz) {}
  operator LPWSTR() const { return const_cast<LPWSTR>(s_.GetString()); }
 private:
  CStringW s_;
};
typedef CW2A CT2A;
typedef CW2A CW2CT_A;
typedef CA2W CA2T;
typedef CA2W CA2CT;
typedef CW2A CT2CA;

namespace tarvel {
// Formatting with the Windows runtime's rules (see the top of this header).
CString formatV(LPCTSTR format, va_list args);
CStringA formatVA(LPCSTR format, va_list args);
// Takes string objects as the Format members do.
template <class... Args>
CString format(LPCTSTR fmt, const Args&... args) {
  CString s;
  s.Format(fmt, args...);
  return s;
}
}  // namespace tarvel
