#include "mfc/dialogs/MessageBox.h"

#include <algorithm>
#include <cwctype>

#include "mfc/dialogs/Wnd.h"

namespace tarvel::ui {

namespace {
std::vector<MessageBoxRecord>& log() {
  static auto* l = new std::vector<MessageBoxRecord>;
  return *l;
}

struct AnswerName {
  int id;
  const wchar_t* name;
};
constexpr AnswerName kAnswers[] = {{IDOK, L"IDOK"},         {IDCANCEL, L"IDCANCEL"},     {IDABORT, L"IDABORT"},
                                   {IDRETRY, L"IDRETRY"},   {IDIGNORE, L"IDIGNORE"},     {IDYES, L"IDYES"},
                                   {IDNO, L"IDNO"},         {IDCLOSE, L"IDCLOSE"},       {IDHELP, L"IDHELP"},
                                   {IDTRYAGAIN, L"IDTRYAGAIN"}, {IDCONTINUE, L"IDCONTINUE"}};

std::wstring upper(std::wstring s) {
  for (auto& c : s) c = static_cast<wchar_t>(std::towupper(c));
  return s;
}
}  // namespace

std::wstring answerName(int answer) {
  for (auto& a : kAnswers)
    if (a.id == answer) return a.name;
  return std::to_wstring(answer);
}

bool parseAnswer(const std::wstring& text, int& answer) {
  std::wstring t = upper(text);
  for (auto& a : kAnswers) {
    std::wstring n = a.name;
    if (t == n || t == n.substr(2) || t == std::to_wstring(a.id)) {
      answer = a.id;
      return true;
    }
  }
  return false;
}

std::vector<int> messageBoxButtons(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default: return {IDOK};
  }
}

std::wstring describeMessageBoxStyle(UINT style) {
  static const wchar_t* kTypes[] = {L"MB_OK",    L"MB_OKCANCEL",   L"MB_ABORTRETRYIGNORE", L"MB_YESNOCANCEL",
                                    L"MB_YESNO", L"MB_RETRYCANCEL", L"MB_CANCELTRYCONTINUE"};
  UINT type = style & MB_TYPEMASK;
  std::wstring s = type < 7 ? kTypes[type] : L"MB_TYPE(" + std::to_wstring(type) + L")";
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND: s += L"|MB_ICONERROR"; break;
    case MB_ICONQUESTION: s += L"|MB_ICONQUESTION"; break;
    case MB_ICONEXCLAMATION: s += L"|MB_ICONWARNING"; break;
    case MB_ICONASTERISK: s += L"|MB_ICONINFORMATION"; break;
    case 0: break;
    default: s += L"|MB_ICON(" + std::to_wstring(style & MB_ICONMASK) + L")"; break;
  }
  UINT def = (style & MB_DEFMASK) >> 8;
  if (def) s += L"|MB_DEFBUTTON" + std::to_wstring(def + 1);
  if (style & MB_SYSTEMMODAL) s += L"|MB_SYSTEMMODAL";
  if (style & MB_TASKMODAL) s += L"|MB_TASKMODAL";
  if (style & MB_HELP) s += L"|MB_HELP";
  if (style & MB_TOPMOST) s += L"|MB_TOPMOST";
  return s;
}

int showMessageBox(HWND, const std::wstring& text, const std::wstring& caption, UINT style) {
  std::vector<int> buttons = messageBoxButtons(style);
  size_t def = (style & MB_DEFMASK) >> 8;
  int answer = def < buttons.size() ? buttons[def] : buttons.front();
  bool fromQueue = false;
  std::wstring complaint;
  InputQueue& q = inputQueue();
  // Only what is queued already: a box never waits for the terminal.
  const InputEvent* next = q.size() > 0 ? q.peek() : nullptr;
  if (next && next->kind == InputEvent::Directive && next->text == L"msgbox") {
    InputEvent e = *q.pop();
    transcript().add(TranscriptKind::Input, e.describe());
    int a = 0;
    if (e.args.size() != 1 || !parseAnswer(e.args[0], a)) {
      complaint = L"\"" + e.describe() + L"\" names no answer (IDOK, IDCANCEL, IDYES, IDNO, ...)";
    } else if (std::find(buttons.begin(), buttons.end(), a) == buttons.end()) {
      complaint = L"the box has no " + answerName(a) + L" button";
    } else {
      answer = a;
      fromQueue = true;
    }
  }
  transcript().add(TranscriptKind::MessageBox, L"MessageBox " + std::wstring(L"\"") + caption + L"\" [" +
                                                    describeMessageBoxStyle(style) + L"]: " + text + L" -> " +
                                                    answerName(answer));
  if (!complaint.empty())
    transcript().add(TranscriptKind::Dialog, complaint + L"; the box answered " + answerName(answer) + L".");
  log().push_back({text, caption, style, answer, fromQueue});
  return answer;
}

const std::vector<MessageBoxRecord>& messageBoxLog() { return log(); }
void clearMessageBoxLog() { log().clear(); }

}  // namespace tarvel::ui

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
  return tarvel::ui::showMessageBox(nullptr, lpszText ? lpszText : L"", AfxGetAppName(), nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT) {
  CString s;
  s.LoadString(nIDPrompt);
  return tarvel::ui::showMessageBox(nullptr, s.str(), AfxGetAppName(), nType);
}

int MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
  return tarvel::ui::showMessageBox(hWnd, lpText ? lpText : L"", lpCaption ? lpCaption : L"Error", uType);
}

int MessageBox(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
  return MessageBoxW(hWnd, lpText, lpCaption, uType);
}
