#pragma once
// Numbers as text for the command line.
//
// ToCStr(v): fixed-point with at most `maxDecimals` decimals (default 6),
// rounded, trailing zeros and a trailing point removed, "-0" written "0", so
// 1234.5 is "1234.5", 2000.0 is "2000" and -1e-9 is "0". Not a number and
// infinities are written "0" (a command-line coordinate must be a number).
// maxDecimals is clamped to 0..15.
#include "mfc/CString.h"

class KwFormat {
 public:
  static CString ToCStr(double value, int maxDecimals = 6);
};
