/*
 * Prints the number with a fixed count of decimals, then trims the text.
 */
#include "geometry/KwFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

CString KwFormat::ToCStr(double value, int maxDecimals) {
  if (!std::isfinite(value)) return CString(L"0");
  int decimals = std::clamp(maxDecimals, 0, 15);
  // The largest double has 309 digits before the point, so sign, point and 15 decimals fit.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s(buf);
  // With 0 decimals there is no point, and trimming would turn "2000" into "2".
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return CString(s.c_str());
}
