#pragma once
// The text form of DXF: a file is a list of groups, each a line with an
// integer group code and a line with its value. What kind of value a code
// carries is acutValueKindOf's rule (arx/acutResbuf.h), the same rule every
// resbuf of the platform follows.
//
// Reading (tokenizeDxf) checks every group before anything is built from it:
// the code must be an integer with a value rule, the value must parse as that
// kind (numbers, hex handles, hex binary data), and a point is its x group
// followed by its y group (code + 10) and, when present, its z group
// (code + 20), kept as one group. Comments (999) are dropped. Strings stay as
// the bytes of the file until the drawing's encoding is known (DxfTextDecoder).
//
// Writing (DxfTextOut) formats groups the same way: the code right-aligned in
// three columns, reals in the shortest form that reads back to the same
// double, strings in UTF-8 with control characters in caret notation ("^J" for
// a line feed, "^ " for a caret), so every value fits on its one line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arx/acutResbuf.h"

namespace tarvel::dxf {

struct DxfGroup {
  int code = 0;
  int line = 0;  // line number of the code line, from 1
  AcutValueKind kind = AcutValueKind::kNone;
  double v[3] = {0.0, 0.0, 0.0};  // kReal: v[0]; kPoint: x, y, z
  int dims = 0;                   // kPoint: 2 or 3 coordinates were given
  int64_t i = 0;                  // kShort, kLong, kInt64, kBool; kName: the handle
  std::string raw;                // kString: the bytes as written; kBinary: the data
};

// Splits DXF text into checked groups. False with `error` ("line N: ...") for
// text that is not a list of valid groups; `groups` is then unspecified.
bool tokenizeDxf(std::string_view text, std::vector<DxfGroup>& groups, std::wstring& error);

// Hex text of 1 to 16 digits as a number; false for anything else.
bool parseHexHandle(std::string_view text, uint64_t& handle);

// Turns the strings of a file into wide text: UTF-8 for drawings of AC1021 and
// later; before that the drawing's code page ($DWGCODEPAGE, "ANSI_1252" when
// not given) with \U+XXXX escapes for other characters. Caret notation is
// undone in both.
class DxfTextDecoder {
 public:
  DxfTextDecoder() = default;
  ~DxfTextDecoder();
  DxfTextDecoder(const DxfTextDecoder&) = delete;
  DxfTextDecoder& operator=(const DxfTextDecoder&) = delete;

  // False with `error` for a code page this platform cannot convert.
  bool configure(const std::string& acadVersion, const std::string& codePage, std::wstring& error);
  // False (and `out` unspecified) for bytes that are not text of the encoding.
  bool decode(std::string_view raw, std::wstring& out) const;

 private:
  bool utf8_ = true;
  bool unicodeEscapes_ = false;
  void* iconv_ = nullptr;  // iconv_t for a code page, null for UTF-8
};

// UTF-8 to wide text, refusing malformed sequences.
bool decodeUtf8Strict(std::string_view raw, std::wstring& out);

class DxfTextOut {
 public:
  // A group whose value is already text of the file.
  void group(int code, std::string_view value);
  void text(int code, const std::wstring& value);
  void integer(int code, int64_t value);
  // False (nothing written) for a value that is not finite.
  bool real(int code, double value);
  void handle(int code, uint64_t handle);
  void binary(int code, const void* data, size_t length);

  const std::string& str() const { return out_; }
  std::string take() { return std::move(out_); }
  size_t size() const { return out_.size(); }

 private:
  std::string out_;
};

// The shortest decimal text that reads back to the same double, always with a
// decimal point or an exponent ("1.0", "0.1", "1e+20").
std::string formatReal(double value);

}  // namespace tarvel::dxf
