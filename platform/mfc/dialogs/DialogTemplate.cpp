#include "mfc/dialogs/DialogTemplate.h"

#include <filesystem>
#include <set>

namespace tarvel::ui {

namespace {

struct Entry {
  int token;
  HINSTANCE instance;  // null until bound, for bundles registered by path
  std::wstring path;   // canonical; empty for bundles registered by instance
  std::shared_ptr<const ResourceBundle> bundle;
};

struct Registry {
  std::vector<Entry> entries;
  int next = 1;
};

Registry& registry() {
  static auto* r = new Registry;
  return *r;
}

std::wstring canonicalPath(const std::wstring& p) {
  if (p.empty()) return p;
  std::error_code ec;
  auto c = std::filesystem::weakly_canonical(std::filesystem::path(p), ec);
  return ec ? p : c.wstring();
}

// A bundle registered for a library serves only while the host has a handle
// for that library: after an unload its templates are gone even when the
// library stays mapped.
bool libraryLoaded(const Entry& e) {
  if (e.path.empty()) return true;
  if (HMODULE h = GetModuleHandleW(e.path.c_str()); h && canonicalPath(tarvel::modulePath(h)) == e.path) return true;
  std::wstring file = std::filesystem::path(e.path).filename().wstring();
  HMODULE h = GetModuleHandleW(file.c_str());
  return h && canonicalPath(tarvel::modulePath(h)) == e.path;
}

bool entryServes(const Entry& e, HINSTANCE h) {
  if (!h) return false;
  if (e.instance == h) return true;
  if (e.path.empty()) return false;
  std::wstring mp = tarvel::modulePath(h);
  return !mp.empty() && canonicalPath(mp) == e.path;
}

template <class Pred>
FoundTemplate find(HINSTANCE first, Pred pick) {
  std::vector<HINSTANCE> order;
  if (first) order.push_back(first);
  order.push_back(AfxGetResourceHandle());
  for (CDynLinkLibrary* lib : tarvel::dynLinkLibraries()) order.push_back(lib->m_hResource ? lib->m_hResource : lib->m_hModule);
  order.push_back(tarvel::hostInstance());
  for (HINSTANCE h : order)
    for (const Entry& e : registry().entries)
      if (entryServes(e, h))
        if (const DlgTemplate* d = pick(*e.bundle)) return {d, h, e.bundle};
  for (const Entry& e : registry().entries)
    if (libraryLoaded(e))
      if (const DlgTemplate* d = pick(*e.bundle)) return {d, e.instance, e.bundle};
  return {};
}

DlgItemTemplate item(const std::wstring& cls, DWORD style, const std::wstring& text, int id, const std::wstring& symbol,
                     int x, int y, int cx, int cy, DWORD exStyle = 0) {
  DlgItemTemplate t;
  t.id = id;
  t.symbol = symbol;
  t.className = cls;
  t.style = style | WS_CHILD | WS_VISIBLE;
  t.exStyle = exStyle;
  t.text = text;
  t.x = x;
  t.y = y;
  t.cx = cx;
  t.cy = cy;
  return t;
}

}  // namespace

const DlgItemTemplate* DlgTemplate::item(int itemId) const {
  for (const auto& i : items)
    if (i.id == itemId) return &i;
  return nullptr;
}

const DlgItemTemplate* DlgTemplate::itemBySymbol(const std::wstring& s) const {
  if (s.empty()) return nullptr;
  for (const auto& i : items)
    if (i.symbol == s) return &i;
  return nullptr;
}

const DlgTemplate* ResourceBundle::dialog(UINT dialogId) const {
  for (const auto& d : dialogs)
    if (d.id == dialogId) return &d;
  return nullptr;
}

const DlgTemplate* ResourceBundle::dialogBySymbol(const std::wstring& s) const {
  if (s.empty()) return nullptr;
  for (const auto& d : dialogs)
    if (d.symbol == s) return &d;
  return nullptr;
}

std::vector<std::wstring> ResourceBundle::validate() const {
  std::vector<std::wstring> faults;
  std::set<UINT> ids;
  std::set<UINT> stringIds;
  for (const auto& d : dialogs) {
    std::wstring where = L"template " + std::to_wstring(d.id);
    if (!ids.insert(d.id).second) faults.push_back(where + L" is defined twice");
    std::set<int> ctrl;
    std::set<std::wstring> syms;
    for (const auto& i : d.items) {
      std::wstring at = where + L", control " + std::to_wstring(i.id);
      if (i.id != -1 && !ctrl.insert(i.id).second) faults.push_back(at + L" is defined twice");
      if (!i.symbol.empty() && !syms.insert(i.symbol).second) faults.push_back(at + L": symbol " + i.symbol + L" is used twice");
      if (i.className.empty()) faults.push_back(at + L" has no window class");
      if (!i.initialItems.empty() && i.className != L"ComboBox") faults.push_back(at + L" has a list but is no combo box");
      if (i.cx <= 0 || i.cy <= 0) faults.push_back(at + L" has no size");
    }
    if (d.cx <= 0 || d.cy <= 0) faults.push_back(where + L" has no size");
  }
  for (const auto& [id, text] : strings)
    if (!stringIds.insert(id).second) faults.push_back(L"string " + std::to_wstring(id) + L" is defined twice");
  return faults;
}

int registerResourceBundle(HINSTANCE instance, std::shared_ptr<const ResourceBundle> bundle) {
  if (!bundle) return 0;
  Registry& r = registry();
  int token = r.next++;
  r.entries.push_back({token, instance, L"", bundle});
  if (instance)
    for (const auto& [id, text] : bundle->strings) tarvel::registerString(instance, id, text);
  return token;
}

int registerResourceBundleForPath(const std::wstring& libraryPath, std::shared_ptr<const ResourceBundle> bundle) {
  if (!bundle || libraryPath.empty()) return 0;
  Registry& r = registry();
  int token = r.next++;
  r.entries.push_back({token, nullptr, canonicalPath(libraryPath), bundle});
  return token;
}

void unregisterResourceBundle(int token) {
  auto& es = registry().entries;
  for (auto it = es.begin(); it != es.end(); ++it)
    if (it->token == token) {
      HINSTANCE h = it->instance;
      es.erase(it);
      // The strings go with the last bundle bound to the instance.
      bool shared = false;
      for (const auto& e : es) shared = shared || (h && e.instance == h);
      if (h && !shared) tarvel::unregisterStrings(h);
      return;
    }
}

bool bindResourceBundle(int token, HINSTANCE instance) {
  for (auto& e : registry().entries)
    if (e.token == token) {
      e.instance = instance;
      if (instance)
        for (const auto& [id, text] : e.bundle->strings) tarvel::registerString(instance, id, text);
      return true;
    }
  return false;
}

FoundTemplate findDialogTemplate(UINT id, HINSTANCE first) {
  return find(first, [id](const ResourceBundle& b) { return b.dialog(id); });
}

FoundTemplate findDialogTemplateByName(const std::wstring& name, HINSTANCE first) {
  return find(first, [&name](const ResourceBundle& b) { return b.dialogBySymbol(name); });
}

std::vector<std::shared_ptr<const ResourceBundle>> registeredResourceBundles() {
  std::vector<std::shared_ptr<const ResourceBundle>> out;
  for (const auto& e : registry().entries) out.push_back(e.bundle);
  return out;
}

namespace rc {
DlgItemTemplate DefPushButton(const std::wstring& text, int id, const std::wstring& symbol, int x, int y, int cx, int cy,
                              DWORD style) {
  return item(L"Button", BS_DEFPUSHBUTTON | style, text, id, symbol, x, y, cx, cy);
}
DlgItemTemplate PushButton(const std::wstring& text, int id, const std::wstring& symbol, int x, int y, int cx, int cy,
                           DWORD style) {
  return item(L"Button", BS_PUSHBUTTON | style, text, id, symbol, x, y, cx, cy);
}
DlgItemTemplate AutoCheckBox(const std::wstring& text, int id, const std::wstring& symbol, int x, int y, int cx,
                             int cy, DWORD style) {
  return item(L"Button", BS_AUTOCHECKBOX | style, text, id, symbol, x, y, cx, cy);
}
DlgItemTemplate AutoRadioButton(const std::wstring& text, int id, const std::wstring& symbol, int x, int y, int cx,
                                int cy, DWORD style) {
  return item(L"Button", BS_AUTORADIOBUTTON | style, text, id, symbol, x, y, cx, cy);
}
DlgItemTemplate GroupBox(const std::wstring& text, int id, const std::wstring& symbol, int x, int y, int cx, int cy,
                         DWORD style) {
  return item(L"Button", BS_GROUPBOX | style, text, id, symbol, x, y, cx, cy);
}
DlgItemTemplate LText(const std::wstring& text, int id, const std::wstring& symbol, int x, int y, int cx, int cy,
                      DWORD style) {
  return item(L"Static", SS_LEFT | style, text, id, symbol, x, y, cx, cy);
}
DlgItemTemplate EditText(int id, const std::wstring& symbol, int x, int y, int cx, int cy, DWORD style) {
  return item(L"Edit", ES_LEFT | style, L"", id, symbol, x, y, cx, cy);
}
DlgItemTemplate ComboBox(int id, const std::wstring& symbol, int x, int y, int cx, int cy, DWORD style,
                         std::vector<std::wstring> initialItems) {
  DlgItemTemplate t = item(L"ComboBox", style, L"", id, symbol, x, y, cx, cy);
  t.initialItems = std::move(initialItems);
  return t;
}
DlgItemTemplate Control(const std::wstring& text, int id, const std::wstring& symbol, const std::wstring& className,
                        DWORD style, int x, int y, int cx, int cy, DWORD exStyle) {
  return item(className, style, text, id, symbol, x, y, cx, cy, exStyle);
}
}  // namespace rc

}  // namespace tarvel::ui
