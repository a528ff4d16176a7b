/*
 * Turns DXF text into typed groups and typed values back into DXF text. On the way in, tokenizeDxf
 * takes lines in pairs from Lines, has parseValue check each value against the kind of its code,
 * and folds point coordinates into one group. Strings stay raw bytes at that stage; DxfTextDecoder
 * converts them later, once configure has been given the version and code page. On the way out,
 * the typed methods of DxfTextOut format a value and pass it to group, which appends to one
 * growing buffer. The caret notation written by text is what undoCarets reverses.
 */
#include "arx/dxf/DxfText.h"

#include <iconv.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tarvel::dxf {

namespace {

// Returns a view into the same bytes, so the result lives only as long as the input. Text of
// blanks alone gives an empty view.
std::string_view trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// What an error message shows of a value: at most 40 bytes, quoted.
std::wstring shown(std::string_view s) {
  std::wstring out = L"\"";
  size_t n = 0;
  for (unsigned char c : s) {
    if (++n > 40) {
      out += L"...";
      break;
    }
    // The encoding is not known while groups are being checked, so bytes outside printable ASCII
    // show as question marks.
    out += c < 0x20 || c >= 0x7F ? L'?' : static_cast<wchar_t>(c);
  }
  return out + L"\"";
}

std::wstring at(int line) { return L"line " + std::to_wstring(line) + L": "; }

bool parseInt(std::string_view s, int64_t& v) {
  s = trim(s);
  // std::from_chars takes a minus sign but no plus sign, so a leading plus is removed first.
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up: "12a" stops at the letter and fails, and a number too large
  // for 64 bits fails through ec.
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseReal(std::string_view s, double& v) {
  s = trim(s);
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // std::from_chars also accepts "inf" and "nan", which the finite test turns away.
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Two digits make one byte, high digit first: "0aFF" gives 0x0A and 0xFF. Empty text is valid and
// gives empty data.
bool parseBinary(std::string_view s, std::string& out) {
  s = trim(s);
  // A chunk holds at most what a resbuf can (32767 bytes).
  if (s.size() % 2 != 0 || s.size() / 2 > 32767) return false;
  out.clear();
  out.reserve(s.size() / 2);
  for (size_t k = 0; k < s.size(); k += 2) {
    int hi = hexDigit(s[k]), lo = hexDigit(s[k + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return true;
}

const wchar_t* kindName(AcutValueKind k) {
  switch (k) {
    case AcutValueKind::kReal:
    case AcutValueKind::kPoint:
      return L"a real number";
    case AcutValueKind::kShort:
      return L"a 16-bit integer";
    case AcutValueKind::kLong:
      return L"a 32-bit integer";
    case AcutValueKind::kInt64:
      return L"a 64-bit integer";
    case AcutValueKind::kBool:
      return L"0 or 1";
    case AcutValueKind::kName:
      return L"a hex handle";
    case AcutValueKind::kBinary:
      return L"hex data";
    default:
      return L"a value";
  }
}

// Parses one value of `kind` into `g`; false when it does not parse.
bool parseValue(std::string_view value, DxfGroup& g) {
  // The caller sets g.kind beforehand; it decides both the check made and the field that is
  // filled.
  switch (g.kind) {
    case AcutValueKind::kString:
      g.raw.assign(value.data(), value.size());
      return true;
    case AcutValueKind::kReal:
    case AcutValueKind::kPoint:
      // Only x is known here. tokenizeDxf raises dims to 2 or 3 as the following groups join.
      g.dims = 1;
      return parseReal(value, g.v[0]);
    case AcutValueKind::kShort:
      // The range covers signed and unsigned 16-bit spellings alike. The number is kept as
      // written, so 65535 stays 65535 and does not become -1.
      return parseInt(value, g.i) && g.i >= -32768 && g.i <= 65535;
    case AcutValueKind::kBool:
      return parseInt(value, g.i) && g.i >= -32768 && g.i <= 32767;
    case AcutValueKind::kLong:
      return parseInt(value, g.i) && g.i >= -2147483648LL && g.i <= 4294967295LL;
    case AcutValueKind::kInt64:
      return parseInt(value, g.i);
    case AcutValueKind::kName: {
      uint64_t h = 0;
      if (!parseHexHandle(trim(value), h)) return false;
      // A handle with its top bit set turns negative here; casting back to uint64_t restores it.
      g.i = static_cast<int64_t>(h);
      return true;
    }
    case AcutValueKind::kBinary:
      return parseBinary(value, g.raw);
    case AcutValueKind::kNone:
      break;
  }
  return false;
}

// Walks the text without copying, so the views it hands out need the original text to stay alive.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {
    // A UTF-8 byte order mark would otherwise become part of the first group code and make it
    // unparsable.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
  }
  bool next(std::string_view& out) {
    // A final line feed adds no empty line: "0\nEOF\n" yields two lines and then false.
    if (pos_ >= text_.size()) return false;
    size_t nl = text_.find('\n', pos_);
    size_t end = nl == std::string_view::npos ? text_.size() : nl;
    out = text_.substr(pos_, end - pos_);
    if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
    pos_ = nl == std::string_view::npos ? text_.size() : nl + 1;
    ++line_;
    return true;
  }
  int line() const { return line_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 0;
};

// Surrogates and values above 0x10FFFF have no UTF-8 form and become U+FFFD. As an example of two
// bytes, U+00E9 gives C3 A9.
void appendUtf8(std::string& out, uint32_t c) {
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

// Undoes caret notation: "^ " is a caret, '^' and a character from '@' to '_'
// the control character 64 below it; any other caret stays as it is.
void undoCarets(std::wstring& s) {
  if (s.find(L'^') == std::wstring::npos) return;
  std::wstring out;
  out.reserve(s.size());
  for (size_t k = 0; k < s.size(); ++k) {
    wchar_t c = s[k];
    if (c == L'^' && k + 1 < s.size()) {
      wchar_t n = s[k + 1];
      if (n == L' ') {
        out.push_back(L'^');
        ++k;
        continue;
      }
      // "^J" is 0x4A less 0x40, which is 0x0A, a line feed.
      if (n >= L'@' && n <= L'_') {
        out.push_back(static_cast<wchar_t>(n - 0x40));
        ++k;
        continue;
      }
    }
    out.push_back(c);
  }
  s.swap(out);
}

// Undoes \U+XXXX escapes of drawings written in a code page.
void undoUnicodeEscapes(std::wstring& s) {
  if (s.find(L"\\U+") == std::wstring::npos) return;
  std::wstring out;
  out.reserve(s.size());
  for (size_t k = 0; k < s.size(); ++k) {
    // An escape is seven characters long, so fewer remaining characters are copied as they stand.
    // After a match k moves by six and the loop adds the seventh.
    if (k + 7 <= s.size() && s.compare(k, 3, L"\\U+") == 0) {
      uint32_t c = 0;
      bool ok = true;
      for (size_t d = 3; d < 7; ++d) {
        wchar_t w = s[k + d];
        // The test against 128 must precede the narrowing cast, or a wide character such as U+0141
        // could pass for the digit 'A'.
        int h = w < 128 ? hexDigit(static_cast<char>(w)) : -1;
        if (h < 0) {
          ok = false;
          break;
        }
        c = c * 16 + static_cast<uint32_t>(h);
      }
      if (ok) {
        out.push_back(static_cast<wchar_t>(c));
        k += 6;
        continue;
      }
    }
    out.push_back(s[k]);
  }
  s.swap(out);
}

}  // namespace

bool parseHexHandle(std::string_view text, uint64_t& handle) {
  // Sixteen digits are exactly 64 bits, so the shifts below cannot lose any. Blanks are not
  // accepted, which is why parseValue trims first.
  if (text.empty() || text.size() > 16) return false;
  uint64_t v = 0;
  for (char c : text) {
    int d = hexDigit(c);
    if (d < 0) return false;
    v = (v << 4) | static_cast<uint64_t>(d);
  }
  handle = v;
  return true;
}

// Each round consumes a code line and its value line; the first bad pair ends the run with a
// message.
bool tokenizeDxf(std::string_view text, std::vector<DxfGroup>& groups, std::wstring& error) {
  groups.clear();
  if (text.substr(0, 18) == "AutoCAD Binary DXF") {
    error = L"line 1: this is a binary DXF file; only DXF text files are read";
    return false;
  }
  // Only a guess at the capacity, to save reallocations; the vector still grows when groups are
  // shorter than eight bytes on average.
  groups.reserve(text.size() / 8);
  Lines lines(text);
  std::string_view codeLine, valueLine;
  while (lines.next(codeLine)) {
    int line = lines.line();
    int64_t code = 0;
    if (!parseInt(codeLine, code) || code < -32768 || code > 32767) {
      if (line == 1)
        error = at(line) + L"this is not a DXF drawing: " + shown(trim(codeLine)) + L" is no group code";
      else
        error = at(line) + L"bad group code " + shown(trim(codeLine));
      return false;
    }
    AcutValueKind kind = acutValueKindOf(static_cast<int>(code));
    // Negative codes are refused even if acutValueKindOf has a kind for them.
    if (kind == AcutValueKind::kNone || code < 0) {
      error = at(line) + L"bad group code " + shown(trim(codeLine)) + L": no DXF group has that code";
      return false;
    }
    if (!lines.next(valueLine)) {
      error = at(line) + L"the file ends after group code " + std::to_wstring(code) +
              L", before its value: it is truncated";
      return false;
    }
    // Skipped only after its value line has been read, so the pairs stay aligned. Nothing is
    // stored, so a comment between x and y does not split a point.
    if (code == 999) continue;  // a comment
    DxfGroup g;
    g.code = static_cast<int>(code);
    g.line = line;
    g.kind = kind;
    if (!parseValue(valueLine, g)) {
      // The value stands on the line after its code, hence one more than the line kept in the
      // group.
      error = at(line + 1) + L"bad value " + shown(valueLine) + L" for group code " + std::to_wstring(code) + L" (" +
              kindName(kind) + L" was expected)";
      return false;
    }
    // The y and z groups of a point join their x group.
    if (!groups.empty()) {
      DxfGroup& last = groups.back();
      // With x in group 10, dims is 1 and code 20 joins as y; dims is then 2 and code 30 joins as
      // z. A group with another code starts an entry of its own.
      if (last.kind == AcutValueKind::kPoint && last.dims < 3 && g.kind == AcutValueKind::kReal &&
          g.code == last.code + 10 * last.dims) {
        last.v[last.dims++] = g.v[0];
        continue;
      }
      // A point may stop after y, but another group arriving while only x is known is an error.
      if (last.kind == AcutValueKind::kPoint && last.dims == 1) {
        error = at(last.line) + L"the point of group code " + std::to_wstring(last.code) +
                L" has no y coordinate (group code " + std::to_wstring(last.code + 10) + L")";
        return false;
      }
    }
    groups.push_back(std::move(g));
  }
  // The check in the loop runs when a further group arrives, so a point that ends the file needs
  // this one.
  if (!groups.empty() && groups.back().kind == AcutValueKind::kPoint && groups.back().dims == 1) {
    error = at(groups.back().line) + L"the point of group code " + std::to_wstring(groups.back().code) +
            L" has no y coordinate: the file is truncated";
    return false;
  }
  // No line was read, so the text was empty or held just a byte order mark. A file of comments
  // alone passes with no groups.
  if (lines.line() == 0) {
    error = L"line 1: the file is empty";
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Decoding.

DxfTextDecoder::~DxfTextDecoder() {
  if (iconv_) iconv_close(static_cast<iconv_t>(iconv_));
}

bool DxfTextDecoder::configure(const std::string& acadVersion, const std::string& codePage, std::wstring& error) {
  // Calling configure again must release the earlier descriptor, and clearing the pointer keeps
  // the destructor from closing it twice.
  if (iconv_) {
    iconv_close(static_cast<iconv_t>(iconv_));
    iconv_ = nullptr;
  }
  // Comparing as text orders versions correctly because they share one fixed width: "AC1015" sorts
  // before "AC1021".
  utf8_ = acadVersion >= "AC1021";
  unicodeEscapes_ = !utf8_;
  if (utf8_) return true;
  std::string cp = codePage;
  for (char& c : cp) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // An older drawing may name UTF-8 as its code page; its \U+ escapes are still undone, since
  // unicodeEscapes_ is already set.
  if (cp == "UTF-8" || cp == "UTF8") {
    utf8_ = true;
    return true;
  }
  std::string name = "CP1252";
  // "ansi_1251" has been upper-cased by now and becomes "CP1251". An empty name, "DOS" and "ASCII"
  // keep the CP1252 default, and other names go to iconv unchanged.
  if (cp.rfind("ANSI_", 0) == 0 && cp.size() > 5) name = "CP" + cp.substr(5);
  else if (!cp.empty() && cp != "DOS" && cp != "ASCII") name = cp;
  iconv_t cd = iconv_open("WCHAR_T", name.c_str());
  // iconv_open reports failure as -1, not null, so the result is tested before it is stored and
  // the destructor never closes it.
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    error = L"the drawing's code page " + std::wstring(codePage.begin(), codePage.end()) + L" is not supported";
    return false;
  }
  iconv_ = cd;
  return true;
}

bool decodeUtf8Strict(std::string_view s, std::wstring& out) {
  out.clear();
  out.reserve(s.size());
  size_t k = 0;
  while (k < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[k]);
    if (c < 0x80) {
      out.push_back(static_cast<wchar_t>(c));
      ++k;
      continue;
    }
    // n counts the continuation bytes. Stray continuation bytes, the overlong leads C0 and C1, and
    // leads above F4 all give -1.
    int n = c >= 0xF0 && c <= 0xF4 ? 3 : c >= 0xE0 ? (c <= 0xEF ? 2 : -1) : c >= 0xC2 ? 1 : -1;
    // The last continuation byte, at k + n, must lie inside the text; a sequence cut short at the
    // end fails here.
    if (n < 0 || k + static_cast<size_t>(n) >= s.size()) return false;
    uint32_t cp = c & (n == 1 ? 0x1F : n == 2 ? 0x0F : 0x07);
    for (int d = 1; d <= n; ++d) {
      unsigned char cc = static_cast<unsigned char>(s[k + d]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Refuses longer spellings of small values, such as E0 80 80 for zero, along with surrogates.
    // Two-byte forms need no test, since the lead must be C2 or higher.
    if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    out.push_back(static_cast<wchar_t>(cp));
    k += static_cast<size_t>(n) + 1;
  }
  return true;
}

// Pure ASCII is widened directly, whatever the encoding. Other text goes through strict UTF-8 or
// iconv, and all of it then has its notations undone.
bool DxfTextDecoder::decode(std::string_view raw, std::wstring& out) const {
  bool ascii = true;
  for (unsigned char c : raw)
    if (c >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii) {
    out.assign(raw.begin(), raw.end());
  } else if (utf8_ || !iconv_) {
    if (!decodeUtf8Strict(raw, out)) return false;
  } else {
    iconv_t cd = static_cast<iconv_t>(iconv_);
    // The descriptor keeps conversion state between calls; this resets it so a string that failed
    // earlier cannot affect the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string in(raw);
    // One wide character for each input byte, plus one spare.
    std::wstring buf(raw.size() + 1, L'\0');
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = reinterpret_cast<char*>(buf.data());
    size_t outLeft = buf.size() * sizeof(wchar_t);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return false;
    // outLeft counts bytes, so it is divided back into characters: with six slots and three
    // unused, three remain.
    buf.resize(buf.size() - outLeft / sizeof(wchar_t));
    out.swap(buf);
  }
  // Carets go first, so a caret produced by \U+005E is plain text and does not join the character
  // after it.
  undoCarets(out);
  if (unicodeEscapes_) undoUnicodeEscapes(out);
  return true;
}

// ---------------------------------------------------------------------------
// Writing.

std::string formatReal(double value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  std::string s(buf, r.ptr);
  // A whole number such as "1" gets ".0" to read as a real. Searching for 'n' leaves "inf" and
  // "nan" alone.
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
  return s;
}

void DxfTextOut::group(int code, std::string_view value) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, code);
  size_t len = static_cast<size_t>(r.ptr - buf);
  // Code 0 is written as two blanks and "0"; codes of three digits or more get no padding. The
  // value must hold no line feed, as it would break the pairing of lines.
  if (len < 3) out_.append(3 - len, ' ');
  out_.append(buf, len);
  out_.push_back('\n');
  out_.append(value);
  out_.push_back('\n');
}

void DxfTextOut::text(int code, const std::wstring& value) {
  std::string s;
  s.reserve(value.size());
  for (wchar_t w : value) {
    uint32_t c = static_cast<uint32_t>(w);
    if (c < 0x20) {
      s.push_back('^');
      s.push_back(static_cast<char>(c + 0x40));
    } else if (c == '^') {
      // The added blank keeps a literal "^J" apart from a line feed: it is written as "^ J" and
      // undoCarets restores both characters.
      s += "^ ";
    } else {
      appendUtf8(s, c);
    }
  }
  group(code, s);
}

void DxfTextOut::integer(int code, int64_t value) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  group(code, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

bool DxfTextOut::real(int code, double value) {
  // The reader refuses infinities and NaN, so they must not reach the file; the caller has to act
  // on the false result.
  if (!std::isfinite(value)) return false;
  group(code, formatReal(value));
  return true;
}

void DxfTextOut::handle(int code, uint64_t handle) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, handle, 16);
  // std::to_chars gives lower-case hex, so 255 comes out as "ff" and is raised to "FF".
  for (char* p = buf; p < r.ptr; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  group(code, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

// Writes the data as one group without splitting it. parseBinary refuses more than 32767 bytes in
// a group, so longer data must be divided by the caller.
void DxfTextOut::binary(int code, const void* data, size_t length) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  s.reserve(length * 2);
  const unsigned char* p = static_cast<const unsigned char*>(data);
  for (size_t k = 0; k < length; ++k) {
    s.push_back(digits[p[k] >> 4]);
    s.push_back(digits[p[k] & 15]);
  }
  group(code, s);
}

}  // namespace tarvel::dxf
