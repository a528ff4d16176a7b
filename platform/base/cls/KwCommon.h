#pragma once
// Text and number utilities of the base class library.
//
// Contract:
// - CStr(number): an integer in decimal; a double with at most 8 decimals,
//   trailing zeros and a trailing point removed ("2100", "0.5", "-3.25"), and
//   never "-0". Deterministic, so texts written and read back compare equal.
// - IsNumeric(text): a plain decimal number, blanks allowed around it: an
//   optional sign, digits with an optional decimal point (".5" and "5." too),
//   and an optional exponent ("1e3", "2.5E-2"). Empty text, a lone sign or
//   point, hex, "inf", "nan", two numbers, trailing letters and a number
//   beyond the range of a double ("1e400", which would read as infinite) are
//   not numbers.
// - Split(text, sep, parts): the pieces between the separators, empty pieces
//   included, so n separators give n + 1 pieces ("1||2" gives "1", "", "2");
//   an empty text gives none. An empty separator gives the whole text.
// - Split(text, sep, inner, first, second): the entries between the `sep`
//   separators, empty entries skipped (so a closing separator adds nothing);
//   each entry is cut at its first `inner` separator into `first` and
//   `second`. An entry without `inner` goes to `first` whole with an empty
//   `second`, so the two lists always have the same length. For the
//   component list text "YT1\12;YT2\15;" first is YT1, YT2 and second 12, 15.
// - LookUpStringArray(list, text): the index of the first entry equal to the
//   text (case counts), -1 when there is none.
// - RemoveSame(list): later repetitions removed, first occurrences kept in
//   their order; answers how many were removed.
// - GetNear(value): the nearest integer, halves away from zero (2.5 -> 3,
//   -2.5 -> -3), clamped to the int range (NaN gives 0).
#include <concepts>
#include <type_traits>

#include "mfc/afx.h"

namespace kwcommon {

CString CStr(double value);
CString CStrSigned(long long value);
CString CStrUnsigned(unsigned long long value);
template <std::integral T>
CString CStr(T value) {
  if constexpr (std::is_signed_v<T>)
    return CStrSigned(static_cast<long long>(value));
  else
    return CStrUnsigned(static_cast<unsigned long long>(value));
}

BOOL IsNumeric(const CString& text);

void Split(const CString& text, const CString& sep, CStringArray& parts);
void Split(const CString& text, const CString& sep, const CString& inner, CStringArray& first, CStringArray& second);

int LookUpStringArray(const CStringArray& list, const CString& text);

int RemoveSame(CStringArray& list);
template <class T, class A>
int RemoveSame(CArray<T, A>& list) {
  int removed = 0;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    for (INT_PTR j = list.GetSize() - 1; j > i; --j) {
      if (list[j] == list[i]) {
        list.RemoveAt(j);
        ++removed;
      }
    }
  }
  return removed;
}

int GetNear(double value);

}  // namespace kwcommon
