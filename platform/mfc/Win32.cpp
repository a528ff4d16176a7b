#include "mfc/Win32.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <list>
#include <map>
#include <memory>
#include <thread>

#include "mfc/ExtensionModule.h"
#include "mfc/io/HostIO.h"

namespace {

// Registries are made once and never destroyed, so static objects of other
// libraries may still use them while the process ends.
template <class T>
T& forever() {
  static T* p = new T();
  return *p;
}

thread_local DWORD g_lastError = ERROR_SUCCESS;

wchar_t asciiLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? wchar_t(c - L'A' + L'a') : c; }

bool sameNameNoCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

// ------------------------------------------------------------ modules
struct Modules {
  HINSTANCE__ host{};
  std::map<HINSTANCE, std::wstring> paths;
  // Every handle ever made, released or not, so that none is ever reused.
  std::vector<std::unique_ptr<HINSTANCE__>> made;
  Modules() { paths[&host] = executablePath(); }
  static std::wstring executablePath() {
    std::string buf(PATH_MAX, '\0');
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n <= 0) return L"tarvel";
    buf.resize(static_cast<size_t>(n));
    return tarvel::fromUtf8(buf);
  }
  HINSTANCE normal(HMODULE h) { return h == nullptr ? &host : h; }
};
Modules& modules() { return forever<Modules>(); }

std::wstring fileNameOf(const std::wstring& path) {
  size_t slash = path.find_last_of(L"/\\");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// ------------------------------------------------------------ window classes
struct ClassRegistry {
  std::list<tarvel::WindowClassRecord> records;
  ATOM nextAtom = 0xC000;

  std::list<tarvel::WindowClassRecord>::iterator find(HINSTANCE inst, const std::wstring& name, bool allowGlobal) {
    auto global = records.end();
    for (auto it = records.begin(); it != records.end(); ++it) {
      if (!sameNameNoCase(it->name, name)) continue;
      if (it->instance == inst) return it;
      if (allowGlobal && (it->cls.style & CS_GLOBALCLASS) && global == records.end()) global = it;
    }
    return global;
  }
};
ClassRegistry& classes() { return forever<ClassRegistry>(); }

bool validName(LPCWSTR name) { return name != nullptr && !IS_INTRESOURCE(name) && *name != 0; }

// ------------------------------------------------------------ resources
struct Resources {
  std::map<std::pair<HINSTANCE, UINT>, std::wstring> strings;
  std::map<std::pair<HINSTANCE, UINT>, std::unique_ptr<HICON__>> cursors;
  std::map<UINT, std::unique_ptr<HICON__>> systemCursors;
  // The host executable's table is kept under null.
  static HINSTANCE key(HINSTANCE h) { return h == tarvel::hostInstance() ? nullptr : h; }
};
Resources& resources() { return forever<Resources>(); }

bool isSystemCursorId(UINT id) {
  static const UINT ids[] = {32512, 32513, 32514, 32515, 32516, 32642, 32643,
                             32644, 32645, 32646, 32648, 32649, 32650, 32651};
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

const auto g_processStart = std::chrono::steady_clock::now();

}  // namespace

// ============================================================== CRect
bool CRect::IntersectRect(LPCRECT a, LPCRECT b) {
  CRect r(std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
          std::min(a->bottom, b->bottom));
  if (r.IsRectEmpty()) {
    SetRectEmpty();
    return false;
  }
  *this = r;
  return true;
}

bool CRect::UnionRect(LPCRECT a, LPCRECT b) {
  CRect ra(a), rb(b);
  if (ra.IsRectEmpty() && rb.IsRectEmpty()) {
    SetRectEmpty();
    return false;
  }
  if (ra.IsRectEmpty()) { *this = rb; return true; }
  if (rb.IsRectEmpty()) { *this = ra; return true; }
  SetRect(std::min(ra.left, rb.left), std::min(ra.top, rb.top), std::max(ra.right, rb.right),
          std::max(ra.bottom, rb.bottom));
  return true;
}

// ============================================================== window classes
BOOL GetClassInfoW(HINSTANCE hInstance, LPCWSTR lpClassName, LPWNDCLASSW lpWndClass) {
  if (!validName(lpClassName) || lpWndClass == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto& reg = classes();
  auto it = reg.find(hInstance, lpClassName, true);
  if (it == reg.records.end()) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  *lpWndClass = it->cls;
  lpWndClass->lpszClassName = lpClassName;  // the system hands back the caller's name
  return TRUE;
}

ATOM RegisterClassW(const WNDCLASSW* lpWndClass) {
  if (lpWndClass == nullptr || !validName(lpWndClass->lpszClassName)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto& reg = classes();
  if (reg.find(lpWndClass->hInstance, lpWndClass->lpszClassName, false) != reg.records.end()) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  tarvel::WindowClassRecord& rec = reg.records.emplace_back();
  rec.instance = lpWndClass->hInstance;
  rec.name = lpWndClass->lpszClassName;
  bool menuByName = lpWndClass->lpszMenuName != nullptr && !IS_INTRESOURCE(lpWndClass->lpszMenuName);
  if (menuByName) rec.menuName = lpWndClass->lpszMenuName;
  rec.cls = *lpWndClass;
  rec.cls.lpszClassName = rec.name.c_str();
  if (menuByName) rec.cls.lpszMenuName = rec.menuName.c_str();
  rec.atom = reg.nextAtom++;
  SetLastError(ERROR_SUCCESS);
  return rec.atom;
}

BOOL UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance) {
  if (!validName(lpClassName)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto& reg = classes();
  auto it = reg.find(hInstance, lpClassName, false);
  if (it == reg.records.end()) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  reg.records.erase(it);
  return TRUE;
}

HCURSOR LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName) {
  if (lpCursorName == nullptr || !IS_INTRESOURCE(lpCursorName)) {
    // Cursors are known by integer id only.
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  UINT id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpCursorName));
  auto& res = resources();
  if (hInstance == nullptr) {
    if (!isSystemCursorId(id)) {
      SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
      return nullptr;
    }
    auto& slot = res.systemCursors[id];
    if (!slot) slot = std::make_unique<HICON__>();
    return slot.get();
  }
  auto it = res.cursors.find({Resources::key(hInstance), id});
  if (it == res.cursors.end()) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return it->second.get();
}

LRESULT CALLBACK DefWindowProcW(HWND, UINT, WPARAM, LPARAM) { return 0; }

DWORD GetSysColor(int nIndex) {
  // The system's default light scheme.
  static const COLORREF colours[] = {
      RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
      RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),
      RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255),
      RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
      RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
      RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234), RGB(215, 228, 242), RGB(51, 153, 255),
      RGB(240, 240, 240)};
  if (nIndex < 0 || nIndex >= static_cast<int>(std::size(colours))) return 0;
  return colours[nIndex];
}

// ============================================================== modules
DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
  auto& mods = modules();
  auto it = mods.paths.find(mods.normal(hModule));
  if (it == mods.paths.end()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  if (lpFilename == nullptr || nSize == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const std::wstring& path = it->second;
  if (path.size() + 1 > nSize) {
    std::copy_n(path.begin(), nSize - 1, lpFilename);
    lpFilename[nSize - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return nSize;
  }
  std::copy(path.begin(), path.end(), lpFilename);
  lpFilename[path.size()] = 0;
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(path.size());
}

HMODULE GetModuleHandleW(LPCWSTR lpModuleName) {
  auto& mods = modules();
  if (lpModuleName == nullptr) return &mods.host;
  std::wstring wanted = lpModuleName;
  bool withFolder = wanted.find_first_of(L"/\\") != std::wstring::npos;
  for (auto& [h, path] : mods.paths)
    if (sameNameNoCase(withFolder ? path : fileNameOf(path), wanted)) return h;
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

// ============================================================== strings
int LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax) {
  const std::wstring* text = tarvel::findString(hInstance, uID);
  if (lpBuffer == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (cchBufferMax == 0) {
    *reinterpret_cast<LPCWSTR*>(lpBuffer) = text ? text->c_str() : nullptr;
    if (!text) SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return text ? static_cast<int>(text->size()) : 0;
  }
  if (cchBufferMax < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (text == nullptr) {
    lpBuffer[0] = 0;
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  size_t n = std::min(text->size(), static_cast<size_t>(cchBufferMax - 1));
  std::copy_n(text->begin(), n, lpBuffer);
  lpBuffer[n] = 0;
  return static_cast<int>(n);
}

// ============================================================== time and errors
void Sleep(DWORD dwMilliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds)); }

ULONGLONG GetTickCount64() {
  return static_cast<ULONGLONG>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_processStart)
          .count());
}

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }
DWORD GetLastError() { return g_lastError; }
void SetLastError(DWORD dwErrCode) { g_lastError = dwErrCode; }
DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }
DWORD GetCurrentThreadId() { return static_cast<DWORD>(std::hash<std::thread::id>()(std::this_thread::get_id())); }

// ============================================================== tarvel
namespace tarvel {

HINSTANCE hostInstance() { return &modules().host; }

HMODULE createModuleHandle(const std::wstring& path) {
  auto& mods = modules();
  HMODULE h = mods.made.emplace_back(std::make_unique<HINSTANCE__>()).get();
  mods.paths[h] = path;
  return h;
}

void releaseModuleHandle(HMODULE h) {
  if (h == nullptr || h == hostInstance()) return;
  modules().paths.erase(h);
  removeDynLinkLibrariesOf(h);
  unregisterStrings(h);
  auto& cursors = resources().cursors;
  for (auto it = cursors.begin(); it != cursors.end();) it = it->first.first == h ? cursors.erase(it) : std::next(it);
}

bool setModulePath(HMODULE h, const std::wstring& path) {
  auto& mods = modules();
  auto it = mods.paths.find(mods.normal(h));
  if (it == mods.paths.end()) return false;
  it->second = path;
  return true;
}

std::wstring modulePath(HMODULE h) {
  auto& mods = modules();
  auto it = mods.paths.find(mods.normal(h));
  return it == mods.paths.end() ? std::wstring() : it->second;
}

void registerString(HINSTANCE instance, UINT id, const std::wstring& text) {
  resources().strings[{Resources::key(instance), id}] = text;
}

void unregisterStrings(HINSTANCE instance) {
  auto& strings = resources().strings;
  HINSTANCE k = Resources::key(instance);
  for (auto it = strings.begin(); it != strings.end();) it = it->first.first == k ? strings.erase(it) : std::next(it);
}

const std::wstring* findString(HINSTANCE instance, UINT id) {
  auto& strings = resources().strings;
  auto it = strings.find({Resources::key(instance), id});
  return it == strings.end() ? nullptr : &it->second;
}

void registerCursor(HINSTANCE instance, UINT id) {
  auto& slot = resources().cursors[{Resources::key(instance), id}];
  if (!slot) slot = std::make_unique<HICON__>();
}

std::vector<WindowClassRecord> registeredWindowClasses() {
  const auto& recs = classes().records;
  return std::vector<WindowClassRecord>(recs.begin(), recs.end());
}

const WindowClassRecord* findWindowClass(HINSTANCE instance, const std::wstring& name) {
  auto& reg = classes();
  auto it = reg.find(instance, name, false);
  return it == reg.records.end() ? nullptr : &*it;
}

size_t windowClassCount() { return classes().records.size(); }

}  // namespace tarvel
