#pragma once
// Message boxes: AfxMessageBox, ::MessageBox and CWnd::MessageBox.
//
// None blocks. The answer:
//   - when the next event of the input queue is `@msgbox ANSWER`, that event is
//     taken; ANSWER is IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO,
//     IDTRYAGAIN or IDCONTINUE, with or without "ID", in any case, or its
//     number. An answer that is not one of the box's buttons is reported and
//     the default answer is used;
//   - otherwise the default button: IDOK for an MB_OK box, else the button
//     MB_DEFBUTTON1..4 names (the first when that button does not exist).
// Each box is recorded in the transcript (kind MessageBox) as
//   MessageBox "caption" [MB_YESNO|MB_ICONQUESTION]: text -> IDYES
// and in messageBoxLog() with its fields, for tests.
// AfxMessageBox's caption is the application's name (AfxGetAppName).
#include <string>
#include <vector>

#include "mfc/dialogs/WinUser.h"

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text is the string nIDPrompt (current resource handle, the chain, the
// process-wide table); a missing string shows an empty text.
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

namespace tarvel::ui {

struct MessageBoxRecord {
  std::wstring text;
  std::wstring caption;
  UINT style = 0;
  int answer = IDOK;
  bool answeredFromQueue = false;
};

// Shows a box: the common path of every message-box call.
int showMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT style);
const std::vector<MessageBoxRecord>& messageBoxLog();
void clearMessageBoxLog();

// "MB_OKCANCEL|MB_ICONQUESTION|MB_DEFBUTTON2" for a style.
std::wstring describeMessageBoxStyle(UINT style);
// "IDOK" for 1, and so on; the number for others.
std::wstring answerName(int answer);
// IDOK ... IDCONTINUE from a directive argument; false for anything else.
bool parseAnswer(const std::wstring& text, int& answer);
// The buttons of a style, in order.
std::vector<int> messageBoxButtons(UINT style);

}  // namespace tarvel::ui
