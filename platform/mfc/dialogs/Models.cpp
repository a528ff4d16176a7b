// Models of buttons, statics, edits and combo boxes, and the shared helpers.
#include <algorithm>
#include <cwctype>

#include "mfc/dialogs/detail/Internal.h"
#include "mfc/dialogs/detail/Models.h"

namespace tarvel::ui {

int textWidth(const std::wstring& s) {
  int w = 4;
  for (wchar_t c : s) w += c < 0x80 ? 7 : 12;
  return w;
}

std::wstring quoted(const std::wstring& s) {
  std::wstring out = L"\"";
  for (wchar_t c : s) {
    if (c == L'\n') out += L"\\n";
    else if (c == L'\r') out += L"\\r";
    else if (c == L'\t') out += L"\\t";
    else if (c == L'"') out += L"\\\"";
    else out.push_back(c);
  }
  return out + L"\"";
}

bool parseIntArg(const std::wstring& s, int& value) {
  if (s.empty()) return false;
  size_t i = 0;
  bool neg = false;
  if (s[0] == L'-' || s[0] == L'+') {
    neg = s[0] == L'-';
    i = 1;
  }
  if (i >= s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < L'0' || s[i] > L'9') return false;
    v = v * 10 + (s[i] - L'0');
    if (v > 0x7FFFFFFFLL + 1) return false;
  }
  v = neg ? -v : v;
  if (v > 0x7FFFFFFFLL || v < -0x80000000LL) return false;
  value = static_cast<int>(v);
  return true;
}

namespace {
bool sameNoCase(wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); }

int compareNoCase(const std::wstring& a, const std::wstring& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    wchar_t x = static_cast<wchar_t>(std::towlower(a[i])), y = static_cast<wchar_t>(std::towlower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool startsWithNoCase(const std::wstring& s, const std::wstring& prefix) {
  if (prefix.size() > s.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (!sameNoCase(s[i], prefix[i])) return false;
  return true;
}

bool equalsNoCase(const std::wstring& a, const std::wstring& b) { return a.size() == b.size() && compareNoCase(a, b) == 0; }
}  // namespace

// ------------------------------------------------------------------ buttons
ButtonModel::Kind ButtonModel::kind() const {
  switch (window_->style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return Check;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return Radio;
    case BS_GROUPBOX:
      return Group;
    default:
      return Push;
  }
}

bool ButtonModel::isAuto() const {
  DWORD t = window_->style & BS_TYPEMASK;
  return t == BS_AUTOCHECKBOX || t == BS_AUTO3STATE || t == BS_AUTORADIOBUTTON;
}

void ButtonModel::click() {
  Window& w = *window_;
  DWORD t = w.style & BS_TYPEMASK;
  if (t == BS_AUTOCHECKBOX) {
    check = check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
  } else if (t == BS_AUTO3STATE) {
    check = (check + 1) % 3;
  } else if (t == BS_AUTORADIOBUTTON && w.parent) {
    // The group: from the nearest control with WS_GROUP at or before this one
    // up to the next control with WS_GROUP.
    auto& sib = w.parent->children;
    auto it = std::find(sib.begin(), sib.end(), &w);
    size_t me = static_cast<size_t>(it - sib.begin());
    size_t first = me;
    while (first > 0 && !(sib[first]->style & WS_GROUP)) --first;
    size_t last = me + 1;
    while (last < sib.size() && !(sib[last]->style & WS_GROUP)) ++last;
    for (size_t i = first; i < last; ++i)
      if (auto* b = dynamic_cast<ButtonModel*>(sib[i]->model.get()))
        if (b->kind() == Radio && (sib[i]->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) b->check = BST_UNCHECKED;
    check = BST_CHECKED;
  }
  notifyParentCommand(w, BN_CLICKED);
}

bool ButtonModel::performUserAction(Window& w, const UserAction& a, std::wstring& error) {
  if (kind() == Group) {
    error = L"a group box takes no clicks";
    return false;
  }
  if (a.verb == L"click") {
    click();
    return true;
  }
  if (a.verb == L"check") {
    int want = 0;
    if (a.args.size() != 1 || !parseIntArg(a.args[0], want) || want < 0 || want > 2) {
      error = L"usage: @check CTRL 0|1|2";
      return false;
    }
    if (kind() == Push) {
      error = L"a push button has no check state";
      return false;
    }
    HWND h = w.hwnd;
    for (int i = 0; i < 3 && check != want; ++i) {
      click();
      if (!findWindow(h)) return true;
    }
    if (check != want) {
      error = L"the button stays at state " + std::to_wstring(check);
      return false;
    }
    return true;
  }
  error = L"a button takes @click or @check";
  return false;
}

std::wstring ButtonModel::describeHeader(const Window& w) const {
  switch (kind()) {
    case Check:
      return L"check " + quoted(w.text) + (check == BST_CHECKED ? L" [x]" : check == BST_INDETERMINATE ? L" [-]" : L" [ ]");
    case Radio:
      return L"radio " + quoted(w.text) + (check == BST_CHECKED ? L" (o)" : L" ( )");
    case Group:
      return L"group " + quoted(w.text);
    default:
      return L"button " + quoted(w.text) + ((w.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? L" default" : L"");
  }
}

// ------------------------------------------------------------------ statics
bool StaticModel::performUserAction(Window& w, const UserAction& a, std::wstring& error) {
  if (a.verb == L"click" && (w.style & SS_NOTIFY)) {
    notifyParentCommand(w, STN_CLICKED);
    return true;
  }
  if (a.verb == L"dblclick" && (w.style & SS_NOTIFY)) {
    notifyParentCommand(w, STN_DBLCLK);
    return true;
  }
  error = L"a static text takes no input";
  return false;
}

std::wstring StaticModel::describeHeader(const Window& w) const { return L"static " + quoted(w.text); }

// ------------------------------------------------------------------ edits
bool EditModel::type(const std::wstring& text, std::wstring& error) {
  Window& w = *window_;
  if (w.style & ES_READONLY) {
    error = L"the edit is read-only";
    return false;
  }
  std::wstring t = text;
  if (w.style & ES_NUMBER)
    for (wchar_t c : t)
      if (c < L'0' || c > L'9') {
        error = L"the edit takes digits only";
        return false;
      }
  if (!(w.style & ES_MULTILINE) && t.find_first_of(L"\r\n") != std::wstring::npos) {
    error = L"a single-line edit takes no line breaks";
    return false;
  }
  if (w.style & ES_UPPERCASE)
    for (auto& c : t) c = static_cast<wchar_t>(std::towupper(c));
  if (w.style & ES_LOWERCASE)
    for (auto& c : t) c = static_cast<wchar_t>(std::towlower(c));
  if (limit > 0 && static_cast<int>(t.size()) > limit) t.resize(static_cast<size_t>(limit));
  w.text = t;
  selStart = selEnd = static_cast<int>(t.size());
  HWND h = w.hwnd;
  notifyParentCommand(w, EN_UPDATE);
  if (Window* again = findWindow(h)) notifyParentCommand(*again, EN_CHANGE);
  return true;
}

bool EditModel::performUserAction(Window& w, const UserAction& a, std::wstring& error) {
  if (a.verb == L"text") {
    if (a.args.size() != 1) {
      error = L"usage: @text CTRL value";
      return false;
    }
    return type(a.args[0], error);
  }
  if (a.verb == L"click") return true;  // the caret goes into the edit; nothing else happens
  error = L"an edit takes @text";
  return false;
}

std::wstring EditModel::describeHeader(const Window& w) const {
  std::wstring shown = (w.style & ES_PASSWORD) ? std::wstring(w.text.size(), L'*') : w.text;
  return L"edit " + quoted(shown) + ((w.style & ES_READONLY) ? L" read-only" : L"");
}

// ------------------------------------------------------------------ combo boxes
bool ComboModel::isDropList() const { return (window_->style & 0x3) == CBS_DROPDOWNLIST; }

int ComboModel::add(const std::wstring& text) {
  if (!(window_->style & CBS_SORT)) {
    items.push_back({text, 0});
    return static_cast<int>(items.size()) - 1;
  }
  size_t pos = 0;
  while (pos < items.size() && compareNoCase(items[pos].text, text) <= 0) ++pos;
  items.insert(items.begin() + static_cast<long>(pos), Item{text, 0});
  if (cur >= static_cast<int>(pos)) ++cur;
  return static_cast<int>(pos);
}

int ComboModel::insert(int index, const std::wstring& text) {
  if (index < -1 || index > static_cast<int>(items.size())) return CB_ERR;
  size_t pos = index == -1 ? items.size() : static_cast<size_t>(index);
  items.insert(items.begin() + static_cast<long>(pos), Item{text, 0});
  if (cur >= static_cast<int>(pos)) ++cur;
  return static_cast<int>(pos);
}

int ComboModel::remove(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return CB_ERR;
  items.erase(items.begin() + index);
  if (cur == index) cur = CB_ERR;
  else if (cur > index) --cur;
  return static_cast<int>(items.size());
}

void ComboModel::reset() {
  items.clear();
  cur = CB_ERR;
  window_->text.clear();
}

int ComboModel::setCurSel(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) {
    cur = CB_ERR;
    if (isEditable()) window_->text.clear();
    return CB_ERR;
  }
  cur = index;
  if (isEditable()) window_->text = items[static_cast<size_t>(index)].text;
  return index;
}

int ComboModel::find(int start, const std::wstring& text, bool exact) const {
  int n = static_cast<int>(items.size());
  if (n == 0 || text.empty()) return CB_ERR;
  int from = (start < -1 || start >= n) ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    int i = (from + k) % n;
    const std::wstring& s = items[static_cast<size_t>(i)].text;
    if (exact ? equalsNoCase(s, text) : startsWithNoCase(s, text)) return i;
  }
  return CB_ERR;
}

int ComboModel::selectString(int start, const std::wstring& text) {
  int i = find(start, text, false);
  if (i == CB_ERR) return CB_ERR;
  return setCurSel(i);
}

std::wstring ComboModel::text() const {
  if (isDropList()) return (cur >= 0 && cur < static_cast<int>(items.size())) ? items[static_cast<size_t>(cur)].text : L"";
  return window_->text;
}

LRESULT ComboModel::setText(const std::wstring& text) {
  if (isDropList()) {
    int i = find(-1, text, true);
    if (i == CB_ERR) return CB_ERR;
    cur = i;
    return TRUE;
  }
  window_->text = text;
  return TRUE;
}

bool ComboModel::performUserAction(Window& w, const UserAction& a, std::wstring& error) {
  HWND h = w.hwnd;
  if (a.verb == L"choose") {
    if (a.args.size() != 1) {
      error = L"usage: @choose CTRL item";
      return false;
    }
    const std::wstring& arg = a.args[0];
    int index = CB_ERR;
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].text == arg) {
        index = static_cast<int>(i);
        break;
      }
    int n = 0;
    if (index == CB_ERR && arg.size() > 1 && arg[0] == L'#' && parseIntArg(arg.substr(1), n) && n >= 0 &&
        n < static_cast<int>(items.size()))
      index = n;
    if (index == CB_ERR) {
      error = L"the combo box has no item " + quoted(arg);
      return false;
    }
    // The list drops down, the item is chosen (CBN_SELCHANGE sees the old edit
    // text, as the system's does), the list closes with the choice.
    notifyParentCommand(w, CBN_DROPDOWN);
    if (!findWindow(h)) return true;
    if (index >= static_cast<int>(items.size())) {
      error = L"the item went away while the list was open";
      return false;
    }
    cur = index;
    std::wstring chosen = items[static_cast<size_t>(index)].text;
    notifyParentCommand(w, CBN_SELCHANGE);
    Window* again = findWindow(h);
    if (!again) return true;
    if (isEditable() && cur == index) again->text = chosen;
    notifyParentCommand(*again, CBN_CLOSEUP);
    if ((again = findWindow(h))) notifyParentCommand(*again, CBN_SELENDOK);
    return true;
  }
  if (a.verb == L"text") {
    if (a.args.size() != 1) {
      error = L"usage: @text CTRL value";
      return false;
    }
    if (isDropList()) {
      error = L"a drop-down list takes no typing; use @choose";
      return false;
    }
    w.text = a.args[0];
    cur = CB_ERR;
    notifyParentCommand(w, CBN_EDITUPDATE);
    if (Window* again = findWindow(h)) notifyParentCommand(*again, CBN_EDITCHANGE);
    return true;
  }
  error = L"a combo box takes @choose or @text";
  return false;
}

std::wstring ComboModel::describeHeader(const Window& w) const {
  std::wstring s = isDropList() ? L"combo-list " : L"combo ";
  s += quoted(text()) + L" [";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) s += L" | ";
    s += items[i].text;
    if (static_cast<int>(i) == cur) s += L"*";
  }
  return s + L"]";
}

// ------------------------------------------------------------------ factory
std::unique_ptr<ControlModel> makeModel(Window* w) {
  const std::wstring& c = w->className;
  if (c == L"Button") return std::make_unique<ButtonModel>(w);
  if (c == L"Static") return std::make_unique<StaticModel>(w);
  if (c == L"Edit") return std::make_unique<EditModel>(w);
  if (c == L"ComboBox") return std::make_unique<ComboModel>(w);
  if (c == L"SysListView32") return std::make_unique<ListModel>(w);
  if (c == L"SysTreeView32") return std::make_unique<TreeModel>(w);
  return nullptr;
}

}  // namespace tarvel::ui
