/*
 * Moves values between a window's controls and the program's variables, out of the controls when
 * m_bSaveAndValidate is set and into them otherwise. Each DDX_ function has the CDataExchange look
 * up its control, which also records the control's id, and then works on the window text or on the
 * model behind the window. A DDV_ check receives no id, so it must come straight after the DDX_
 * call for its value, or a refusal puts the focus on another control. The first failure sets
 * m_bFailed and the calls after it do nothing, but variables saved before it keep their new
 * values.
 */
#include "mfc/dialogs/DataExchange.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "mfc/dialogs/Controls.h"
#include "mfc/dialogs/Driver.h"
#include "mfc/dialogs/MessageBox.h"
#include "mfc/dialogs/detail/Internal.h"
#include "mfc/dialogs/detail/Models.h"

using namespace tarvel::ui;

namespace {

// The framework's prompts live in the process-wide string table, where a
// localised host may replace them.
struct FrameworkStrings {
  FrameworkStrings() {
    tarvel::registerString(nullptr, AFX_IDP_PARSE_INT, L"Enter an integer.");
    tarvel::registerString(nullptr, AFX_IDP_PARSE_REAL, L"Enter a number.");
    tarvel::registerString(nullptr, AFX_IDP_PARSE_INT_RANGE, L"Enter an integer between %1 and %2.");
    tarvel::registerString(nullptr, AFX_IDP_PARSE_REAL_RANGE, L"Enter a number between %1 and %2.");
    tarvel::registerString(nullptr, AFX_IDP_PARSE_STRING_SIZE, L"Enter no more than %1 characters.");
    tarvel::registerString(nullptr, AFX_IDP_PARSE_RADIO_BUTTON, L"Select a button.");
    tarvel::registerString(nullptr, AFX_IDP_PARSE_BYTE, L"Enter an integer between 0 and 255.");
    tarvel::registerString(nullptr, AFX_IDP_PARSE_UINT, L"Enter a positive integer.");
  }
};
// Constructing this object is what registers the prompts, during static initialisation, so nothing
// else has to refer to it.
const FrameworkStrings g_frameworkStrings;

// Loads a prompt and replaces the first %1 and the first %2 in it. With the limits 1 and 10 the
// integer range prompt reads "Enter an integer between 1 and 10." An id without a string gives an
// empty text.
std::wstring prompt(UINT id, const std::wstring& a1 = L"", const std::wstring& a2 = L"") {
  CString s;
  if (!s.LoadString(id)) return L"";
  std::wstring t = s.str();
  for (auto [key, val] : {std::pair<const wchar_t*, const std::wstring*>{L"%1", &a1}, {L"%2", &a2}}) {
    size_t p = t.find(key);
    if (p != std::wstring::npos) t.replace(p, 2, *val);
  }
  return t;
}

// Only space and tab count as blank, so a line break in a number field makes both parsers refuse
// the text.
bool isBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring textOf(HWND h) {
  CWnd* w = CWnd::FromHandle(h);
  CString s;
  if (w) w->GetWindowText(s);
  return s.str();
}

void setText(HWND h, const std::wstring& s) {
  // As the framework sets it: only when it differs, so no needless change.
  if (textOf(h) != s) SetWindowTextW(h, s.c_str());
}

// Drops trailing zeros and turns to an exponent for large values: 1234567 with 6 digits becomes
// 1.23457e+06, a form parseFrameworkDouble reads back.
std::wstring numberText(double v, int digits) {
  wchar_t buf[64];
  swprintf(buf, 64, L"%.*g", digits, v);
  return buf;
}

// A DDV check: while saving (and nothing has failed yet) a value outside its
// limits is reported with its prompt and fails the exchange.
void refuseOutside(CDataExchange* pDX, bool outside, UINT promptId, const std::wstring& a1,
                   const std::wstring& a2 = L"") {
  // After a failed DDX_ the variable still holds its old value, so testing it here would bring up
  // a second message about something the user did not type.
  if (!pDX->m_bSaveAndValidate || pDX->m_bFailed || !outside) return;
  AfxMessageBox(prompt(promptId, a1, a2).c_str(), MB_ICONEXCLAMATION, promptId);
  pDX->Fail();
}

// Does not look at the direction itself; callers use it only on their saving branch. The message
// comes first, then Fail moves the focus.
void failWith(CDataExchange* pDX, UINT promptId, UINT style = MB_OK) {
  AfxMessageBox(prompt(promptId).c_str(), style, promptId);
  pDX->Fail();
}

// The type of the variable sets the accepted range, and promptId only chooses the message. On a
// refusal the variable is left as it was.
template <class T>
void exchangeInteger(CDataExchange* pDX, int nIDC, T& value, UINT promptId) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareEditCtrl(nIDC);
  if (!h) return;
  if (pDX->m_bSaveAndValidate) {
    long long v = 0;
    // The lower limit is compared as signed and the upper one as unsigned, so that the limits of
    // each integer type fit. The v > 0 guard keeps a negative number from turning into a huge
    // unsigned one. For a BYTE, 255 passes, 256 fails the upper test and -1 the lower.
    if (!parseFrameworkInt(textOf(h), v) || v < static_cast<long long>(std::numeric_limits<T>::min()) ||
        (v > 0 && static_cast<unsigned long long>(v) > static_cast<unsigned long long>(std::numeric_limits<T>::max()))) {
      failWith(pDX, promptId);
      return;
    }
    value = static_cast<T>(v);
  } else {
    setText(h, std::is_signed_v<T> ? std::to_wstring(static_cast<long long>(value))
                                   : std::to_wstring(static_cast<unsigned long long>(value)));
  }
}

template <class T>
void exchangeFloat(CDataExchange* pDX, int nIDC, T& value, int digits) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareEditCtrl(nIDC);
  if (!h) return;
  if (pDX->m_bSaveAndValidate) {
    double v = 0;
    // A text such as 1e39 is a finite double but too large for a float, so it is refused before
    // the narrowing cast.
    if (!parseFrameworkDouble(textOf(h), v) ||
        (std::is_same_v<T, float> && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))) {
      failWith(pDX, AFX_IDP_PARSE_REAL);
      return;
    }
    value = static_cast<T>(v);
  } else {
    setText(h, numberText(static_cast<double>(value), digits));
  }
}

// Null when the handle has no window or the window's model is of another kind; callers must allow
// for both.
ComboModel* comboOf(HWND h) {
  Window* w = findWindow(h);
  return w ? dynamic_cast<ComboModel*>(w->model.get()) : nullptr;
}

ButtonModel* buttonOf(HWND h) {
  Window* w = findWindow(h);
  return w ? dynamic_cast<ButtonModel*>(w->model.get()) : nullptr;
}

}  // namespace

namespace tarvel::ui {

// Accepts blanks, a sign, digits with an optional point and an optional exponent, then blanks up
// to the end of the text. "5.", ".5" and "-1e3" pass; ".", "1e" and "1 2" do not. value is written
// only on success.
bool parseFrameworkDouble(const std::wstring& text, double& value) {
  size_t i = 0, n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  size_t start = i;
  if (i < n && (text[i] == L'+' || text[i] == L'-')) ++i;
  size_t digits = 0;
  while (i < n && text[i] >= L'0' && text[i] <= L'9') ++i, ++digits;
  if (i < n && text[i] == L'.') {
    ++i;
    while (i < n && text[i] >= L'0' && text[i] <= L'9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == L'e' || text[i] == L'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == L'+' || text[j] == L'-')) ++j;
    size_t ed = 0;
    while (j < n && text[j] >= L'0' && text[j] <= L'9') ++j, ++ed;
    // strtod alone would read "1e" as 1 and ignore the rest; here an exponent without digits
    // refuses the whole text.
    if (ed == 0) return false;
    i = j;
  }
  size_t end = i;
  while (i < n && isBlank(text[i])) ++i;
  if (i != n) return false;
  std::string narrow;
  // The scan has let only ASCII characters into this range, so the narrowing cast loses nothing.
  for (size_t k = start; k < end; ++k) narrow.push_back(static_cast<char>(text[k]));
  double v = std::strtod(narrow.c_str(), nullptr);
  // An exponent too large for a double, as in 1e999, comes back from strtod as infinity and is
  // refused.
  if (!std::isfinite(v)) return false;
  value = v;
  return true;
}

// Reads a decimal integer with optional sign and surrounding blanks, from -4294967295 to
// 4294967295; exchangeInteger then narrows that to its type. " -12 " gives -12, while "", "-" and
// "12a" fail and leave value alone.
bool parseFrameworkInt(const std::wstring& text, long long& value) {
  size_t i = 0, n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  bool neg = false;
  if (i < n && (text[i] == L'+' || text[i] == L'-')) neg = text[i++] == L'-';
  size_t digits = 0;
  unsigned long long v = 0;
  while (i < n && text[i] >= L'0' && text[i] <= L'9') {
    v = v * 10 + static_cast<unsigned long long>(text[i] - L'0');
    // Tested after each digit, so v is at most 0xFFFFFFFF before the next multiplication and the
    // 64-bit sum cannot wrap, however long the text is.
    if (v > 0xFFFFFFFFull) return false;
    ++i, ++digits;
  }
  if (digits == 0) return false;
  while (i < n && isBlank(text[i])) ++i;
  if (i != n) return false;
  value = neg ? -static_cast<long long>(v) : static_cast<long long>(v);
  return true;
}

}  // namespace tarvel::ui

// ====================================================================== CDataExchange
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

// A missing control is reported and stops the rest of the exchange by setting m_bFailed directly,
// since there is no control for Fail to focus.
HWND CDataExchange::PrepareCtrl(int nIDC) {
  m_bEditLastControl = FALSE;
  m_idLastControl = nIDC;
  Window* c = findChild(m_pDlgWnd ? m_pDlgWnd->window() : nullptr, nIDC);
  if (!c) {
    Window* d = m_pDlgWnd ? m_pDlgWnd->window() : nullptr;
    reportDialog((d ? dialogName(*d) : std::wstring(L"A window")) + L" has no control " + std::to_wstring(nIDC) +
                 L" to exchange data with");
    m_bFailed = TRUE;
    return nullptr;
  }
  return c->hwnd;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  HWND h = PrepareCtrl(nIDC);
  // Must follow PrepareCtrl, which clears this flag.
  m_bEditLastControl = TRUE;
  return h;
}

// Returns normally, so a caller has to return by itself afterwards. The control prepared last gets
// the focus, and if it was prepared as an edit its whole text is selected, ready to be typed over.
void CDataExchange::Fail() {
  m_bFailed = TRUE;
  if (!m_pDlgWnd) return;
  Window* c = findChild(m_pDlgWnd->window(), m_idLastControl);
  if (!c) return;
  SetFocus(c->hwnd);
  if (m_bEditLastControl)
    if (auto* e = dynamic_cast<EditModel*>(c->model.get())) {
      e->selStart = 0;
      e->selEnd = static_cast<int>(c->text.size());
    }
}

// ====================================================================== DDX
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareEditCtrl(nIDC);
  if (!h) return;
  if (pDX->m_bSaveAndValidate) value = textOf(h);
  else setText(h, value.str());
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) { exchangeInteger(pDX, nIDC, value, AFX_IDP_PARSE_INT); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { exchangeInteger(pDX, nIDC, value, AFX_IDP_PARSE_UINT); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value) { exchangeInteger(pDX, nIDC, value, AFX_IDP_PARSE_INT); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, unsigned long& value) {
  exchangeInteger(pDX, nIDC, value, AFX_IDP_PARSE_UINT);
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value) { exchangeInteger(pDX, nIDC, value, AFX_IDP_PARSE_INT); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { exchangeInteger(pDX, nIDC, value, AFX_IDP_PARSE_BYTE); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value) { exchangeFloat(pDX, nIDC, value, 15); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value) { exchangeFloat(pDX, nIDC, value, 6); }

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!h) return;
  ButtonModel* b = buttonOf(h);
  if (pDX->m_bSaveAndValidate) {
    value = b ? b->check : BST_UNCHECKED;
  } else if (b) {
    // Values outside 0 to 2 load as unchecked.
    b->check = (value < 0 || value > 2) ? BST_UNCHECKED : value;
  }
}

// The value is the position among the radio buttons of the group, counted from nIDC, which should
// be its first button. With three buttons, 1 checks the second and clears the other two. Saving
// gives -1 when none is checked, and loading -1 clears them all.
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!h) return;
  Window* first = findWindow(h);
  if (!first->parent) return;
  // The group: this button and the radio buttons after it up to the next WS_GROUP.
  auto& sib = first->parent->children;
  size_t start = 0;
  while (start < sib.size() && sib[start] != first) ++start;
  int index = 0, checked = -1;
  for (size_t i = start; i < sib.size(); ++i) {
    // The starting button usually carries WS_GROUP itself, so only a later one ends the group.
    if (i > start && (sib[i]->style & WS_GROUP)) break;
    auto* b = dynamic_cast<ButtonModel*>(sib[i]->model.get());
    // Other controls between the buttons are passed over without using up an index.
    if (!b || b->kind() != ButtonModel::Radio) continue;
    if (pDX->m_bSaveAndValidate) {
      if (b->check == BST_CHECKED && checked < 0) checked = index;
    } else {
      b->check = index == value ? BST_CHECKED : BST_UNCHECKED;
    }
    ++index;
  }
  if (pDX->m_bSaveAndValidate) value = checked;
}

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!h) return;
  ComboModel* c = comboOf(h);
  if (pDX->m_bSaveAndValidate) {
    value = c ? c->text() : textOf(h);
    return;
  }
  // Tries to select a matching item first; the text is set directly only if none matches. A
  // drop-down list without a match keeps its selection.
  if (c && c->selectString(-1, value.str()) != CB_ERR) return;
  if (c && c->isDropList()) return;  // a drop-down list shows only its items
  setText(h, value.str());
}

void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!h) return;
  ComboModel* c = comboOf(h);
  if (pDX->m_bSaveAndValidate) {
    value = c ? c->text() : textOf(h);
    return;
  }
  if (c) {
    // Unlike DDX_CBString, asks for an exact match before selecting anything.
    int i = c->find(-1, value.str(), true);
    if (i != CB_ERR) {
      c->setCurSel(i);
      return;
    }
    if (c->isDropList()) return;
  }
  setText(h, value.str());
}

void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!h) return;
  ComboModel* c = comboOf(h);
  // On a control that is not a combo box, the index stays unchanged in both directions and the
  // exchange goes on.
  if (!c) return;
  if (pDX->m_bSaveAndValidate) index = c->cur;
  else c->setCurSel(index);
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  // Comes before PrepareCtrl, so a repeated exchange leaves the recorded last control alone.
  // Attaching does not depend on the direction.
  if (rControl.m_hWnd) return;  // attached once, as the framework does
  if (pDX->m_bFailed) return;
  HWND h = pDX->PrepareCtrl(nIDC);
  if (!h) return;
  if (!rControl.SubclassWindow(h)) {
    reportDialog(L"Control " + std::to_wstring(nIDC) + L" is attached to another object already");
    pDX->m_bFailed = TRUE;
  }
}

// ====================================================================== DDV
void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
  // A text of exactly nChars characters passes.
  refuseOutside(pDX, value.GetLength() > nChars, AFX_IDP_PARSE_STRING_SIZE, std::to_wstring(nChars));
}

// Both limits are allowed values: with 1 and 10, 10 passes and 11 is refused.
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  refuseOutside(pDX, value < minVal || value > maxVal, AFX_IDP_PARSE_INT_RANGE, std::to_wstring(minVal),
                std::to_wstring(maxVal));
}

void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  refuseOutside(pDX, value < minVal || value > maxVal, AFX_IDP_PARSE_INT_RANGE, std::to_wstring(minVal),
                std::to_wstring(maxVal));
}

void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
  // The limits are written with the same 15 digits DDX_Text uses for a double, so the prompt shows
  // 0.5 and not 0.500000.
  refuseOutside(pDX, value < minVal || value > maxVal, AFX_IDP_PARSE_REAL_RANGE, numberText(minVal, 15),
                numberText(maxVal, 15));
}
