#pragma once
// Dialog templates as data, and the resources of modules.
//
// A template holds what a resource script's DIALOGEX statement holds: the id,
// caption, style, size in dialog units, font, and the controls, each with its
// id, window class, style, text and place, plus the initial list of a combo box
// (the resource's combo data). The builder functions below mirror the resource
// statements (DEFPUSHBUTTON, PUSHBUTTON, LTEXT, EDITTEXT, COMBOBOX, CONTROL...)
// with their default styles; the style given replaces the default.
// Controls may carry their symbolic name (IDC_...) so directives can name them.
//
// Resources of a module: a module registers its templates and its string
// table as a ResourceBundle, either under its instance handle or under the path
// of its library file (a module can register itself while it is being loaded,
// before the host has given it a handle; the handle's path then finds it).
// Binding a bundle to an instance (bindResourceBundle) also enters its strings
// in the instance's string table.
//
// Lookup of a template by id: the instance the caller names (if any), the
// current resource handle, then the extension-module chain, then the host's
// instance, then every registered bundle in registration order; the first
// bundle of those instances holding the id answers. A bundle registered for a
// library path serves only while the host has a module handle for that
// library, so an unloaded module's templates are not found even when its
// library stays mapped.
#include <memory>
#include <string>
#include <vector>

#include "mfc/dialogs/WinUser.h"

namespace tarvel::ui {

struct DlgItemTemplate {
  int id = -1;
  std::wstring symbol;     // symbolic id name, may be empty
  std::wstring className;  // "Button", "Edit", "Static", "ComboBox", "SysListView32", "SysTreeView32", custom
  DWORD style = 0;         // as made (WS_CHILD is added); the builders include WS_VISIBLE
  DWORD exStyle = 0;
  std::wstring text;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::vector<std::wstring> initialItems;  // combo boxes: added by CDialog::OnInitDialog
};

struct DlgTemplate {
  UINT id = 0;
  std::wstring symbol;
  std::wstring caption;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  int pointSize = 8;
  std::wstring faceName;
  std::vector<DlgItemTemplate> items;

  const DlgItemTemplate* item(int id) const;
  const DlgItemTemplate* itemBySymbol(const std::wstring& symbol) const;
};

struct ResourceBundle {
  std::wstring name;  // for messages, e.g. the module's name
  std::vector<DlgTemplate> dialogs;
  std::vector<std::pair<UINT, std::wstring>> strings;

  const DlgTemplate* dialog(UINT id) const;
  const DlgTemplate* dialogBySymbol(const std::wstring& symbol) const;
  // Empty when every template is sound; otherwise one message per fault
  // (duplicate template ids, duplicate control ids other than -1 in a
  // template, a control without a class, an initial list on a non-combo).
  std::vector<std::wstring> validate() const;
};

// Registration answers a token for unregistering (never 0).
int registerResourceBundle(HINSTANCE instance, std::shared_ptr<const ResourceBundle> bundle);
int registerResourceBundleForPath(const std::wstring& libraryPath, std::shared_ptr<const ResourceBundle> bundle);
void unregisterResourceBundle(int token);
// Binds a bundle registered by path to an instance and enters its strings in
// the instance's string table. Answers false for an unknown token.
bool bindResourceBundle(int token, HINSTANCE instance);

struct FoundTemplate {
  const DlgTemplate* dlg = nullptr;
  HINSTANCE instance = nullptr;  // where it was found (null: a bundle with no bound instance)
  std::shared_ptr<const ResourceBundle> bundle;
};
// `first`, when given, is searched before everything else (a dialog class
// that names the instance holding its template).
FoundTemplate findDialogTemplate(UINT id, HINSTANCE first = nullptr);
FoundTemplate findDialogTemplateByName(const std::wstring& name, HINSTANCE first = nullptr);
// Every registered bundle, in registration order.
std::vector<std::shared_ptr<const ResourceBundle>> registeredResourceBundles();

// ---------------------------------------------------------------- builders
namespace rc {
DlgItemTemplate DefPushButton(const std::wstring& text, int id, const std::wstring& symbol, int x, int y, int cx,
                              int cy, DWORD style = WS_TABSTOP);
DlgItemTemplate PushButton(const std::wstring& text, int id, const std::wstring& symbol, int x, int y, int cx,
                           int cy, DWORD style = WS_TABSTOP);
DlgItemTemplate AutoCheckBox(const std::wstring& text, int id, const std::wstring& symbol, int x, int y, int cx,
                             int cy, DWORD style = WS_TABSTOP);
DlgItemTemplate AutoRadioButton(const std::wstring& text, int id, const std::wstring& symbol, int x, int y,
                                int cx, int cy, DWORD style = WS_TABSTOP);
DlgItemTemplate GroupBox(const std::wstring& text, int id, const std::wstring& symbol, int x, int y, int cx,
                         int cy, DWORD style = 0);
DlgItemTemplate LText(const std::wstring& text, int id, const std::wstring& symbol, int x, int y, int cx, int cy,
                      DWORD style = WS_GROUP);
DlgItemTemplate EditText(int id, const std::wstring& symbol, int x, int y, int cx, int cy,
                         DWORD style = WS_BORDER | WS_TABSTOP);
DlgItemTemplate ComboBox(int id, const std::wstring& symbol, int x, int y, int cx, int cy, DWORD style,
                         std::vector<std::wstring> initialItems = {});
DlgItemTemplate Control(const std::wstring& text, int id, const std::wstring& symbol,
                        const std::wstring& className, DWORD style, int x, int y, int cx, int cy,
                        DWORD exStyle = 0);
}  // namespace rc

}  // namespace tarvel::ui
