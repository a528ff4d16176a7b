#pragma once
// The product's message box, as the logic data library (UIFunction) and the
// common UI library (Globel_Function) offer it: text, caption and a message
// box style (MB_OK, MB_ICONINFORMATION, ...; 0 is an OK box without icon).
//
// Both are the one message box of the process (mfc/dialogs/MessageBox.h): the
// box is recorded with its text, the caption exactly as given (an empty
// caption stays empty) and its style, and its answer comes from the input
// queue (`@msgbox ANSWER`), else the box's default button. The answer
// (IDOK, IDYES, ...) is returned.
#include "mfc/afx.h"

namespace UIFunction {
int KWMessageBox(const CString& text, const CString& caption = CString(), UINT type = 0);
}  // namespace UIFunction

namespace Globel_Function {
int KWMessageBox(const CString& text, const CString& caption = CString(), UINT type = 0);
}  // namespace Globel_Function
