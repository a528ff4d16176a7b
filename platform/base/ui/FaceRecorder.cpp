#include "base/ui/FaceRecorder.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <utility>

#include "base/cls/ErrLog.h"
#include "mfc/io/HostIO.h"

namespace {

using Store = std::map<std::wstring, std::map<std::wstring, std::wstring>>;

Store& store() {
  static Store s;
  return s;
}
std::wstring& storeFile() {
  static std::wstring f;
  return f;
}

// One line a value: name, key and value separated by tabs; backslash, tab,
// line feed and carriage return written as \\ \t \n \r.
std::wstring escape(const std::wstring& s) {
  std::wstring out;
  for (wchar_t c : s) {
    switch (c) {
      case L'\\': out += L"\\\\"; break;
      case L'\t': out += L"\\t"; break;
      case L'\n': out += L"\\n"; break;
      case L'\r': out += L"\\r"; break;
      default: out += c;
    }
  }
  return out;
}

bool unescape(const std::wstring& s, std::wstring& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != L'\\') {
      out += s[i];
      continue;
    }
    if (++i >= s.size()) return false;
    switch (s[i]) {
      case L'\\': out += L'\\'; break;
      case L't': out += L'\t'; break;
      case L'n': out += L'\n'; break;
      case L'r': out += L'\r'; break;
      default: return false;
    }
  }
  return true;
}

void writeStore() {
  const std::wstring& path = storeFile();
  if (path.empty()) return;
  std::string narrow = tarvel::toUtf8(path);
  std::string temp = narrow + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    for (const auto& [name, values] : store())
      for (const auto& [key, value] : values)
        out << tarvel::toUtf8(escape(name) + L"\t" + escape(key) + L"\t" + escape(value)) << "\n";
    out.flush();
    if (!out) {
      out.close();
      std::remove(temp.c_str());
      CErrLog::Instance()->PrintErrorMsg(CString(L"CFaceRecorder 写入界面记录出错：") + path.c_str(), 800);
      return;
    }
  }
  if (std::rename(temp.c_str(), narrow.c_str()) != 0) {
    std::remove(temp.c_str());
    CErrLog::Instance()->PrintErrorMsg(CString(L"CFaceRecorder 写入界面记录出错：") + path.c_str(), 800);
  }
}

}  // namespace

CFaceRecorder::CFaceRecorder(const CString& name) : m_name(name) {}

BOOL CFaceRecorder::SetValue(const CString& key, const CString& value) {
  if (m_name.IsEmpty() || key.IsEmpty()) return FALSE;
  std::wstring& slot = store()[m_name.str()][key.str()];
  if (slot != value.str()) {
    slot = value.str();
    writeStore();
  }
  return TRUE;
}

BOOL CFaceRecorder::SetValue(const CString& key, int value) {
  return SetValue(key, CString(std::to_wstring(value).c_str()));
}

BOOL CFaceRecorder::GetValue(const CString& key, CString& value) const {
  auto group = store().find(m_name.str());
  if (group == store().end()) return FALSE;
  auto it = group->second.find(key.str());
  if (it == group->second.end()) return FALSE;
  value = it->second.c_str();
  return TRUE;
}

BOOL CFaceRecorder::GetValue(const CString& key, int& value) const {
  CString text;
  if (!GetValue(key, text)) return FALSE;
  const wchar_t* begin = text.GetString();
  wchar_t* end = nullptr;
  errno = 0;
  long v = std::wcstol(begin, &end, 10);
  if (end == begin || *end != L'\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return FALSE;
  value = static_cast<int>(v);
  return TRUE;
}

BOOL CFaceRecorder::RemoveValue(const CString& key) {
  auto group = store().find(m_name.str());
  if (group == store().end() || group->second.erase(key.str()) == 0) return FALSE;
  if (group->second.empty()) store().erase(group);
  writeStore();
  return TRUE;
}

void CFaceRecorder::RemoveAll() {
  if (store().erase(m_name.str()) > 0) writeStore();
}

void CFaceRecorder::GetKeys(CStringArray& keys) const {
  keys.RemoveAll();
  auto group = store().find(m_name.str());
  if (group == store().end()) return;
  for (const auto& kv : group->second) keys.Add(CString(kv.first.c_str()));
}

BOOL CFaceRecorder::SetStoreFile(const CString& path, CString* error) {
  if (path.IsEmpty()) {
    storeFile().clear();
    return TRUE;
  }
  std::ifstream in(tarvel::toUtf8(path.str()), std::ios::binary);
  Store loaded;
  std::wstring problems;
  if (in) {
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
      ++lineNo;
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      if (raw.empty()) continue;
      std::wstring line = tarvel::fromUtf8(raw);
      size_t t1 = line.find(L'\t');
      size_t t2 = t1 == std::wstring::npos ? t1 : line.find(L'\t', t1 + 1);
      std::wstring name, key, value;
      if (t2 == std::wstring::npos || line.find(L'\t', t2 + 1) != std::wstring::npos ||
          !unescape(line.substr(0, t1), name) || !unescape(line.substr(t1 + 1, t2 - t1 - 1), key) ||
          !unescape(line.substr(t2 + 1), value) || name.empty() || key.empty()) {
        problems += (problems.empty() ? L"" : L", ") + std::to_wstring(lineNo);
        continue;
      }
      loaded[name][key] = value;
    }
    if (in.bad()) {
      if (error) *error = CString(L"界面记录文件读取出错：") + path;
      return FALSE;
    }
  } else {
    std::error_code ec;
    // A file that exists but does not open is an error; a missing one is an empty store.
    if (std::filesystem::exists(std::filesystem::path(tarvel::toUtf8(path.str())), ec) || ec) {
      if (error) *error = CString(L"界面记录文件无法打开：") + path;
      return FALSE;
    }
  }
  if (!problems.empty()) {
    if (error) *error = CString(L"界面记录文件中以下行无法读取：") + problems.c_str();
    return FALSE;
  }
  store() = std::move(loaded);
  storeFile() = path.str();
  return TRUE;
}

CString CFaceRecorder::GetStoreFile() { return CString(storeFile().c_str()); }

void CFaceRecorder::ClearAll() { store().clear(); }
