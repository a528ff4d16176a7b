/*
 * Serves system data to the dialogs and the logic: rule lists, grid layouts, numeric attributes
 * and the project folder. Rule text goes through a small scanner for the one expected form, not a
 * general XML parser: parseRules cuts out each tag, tagAttribute finds a quoted value in it and
 * unescapeXml decodes that value. A shared ok flag carries malformed input back up to LoadXML,
 * which fills its data set only once the whole list has been read.
 */
#include "project/SystemData.h"

#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <string>
#include <vector>

#include "project/ProjectDatabase.h"
#include "project/detail/Catalog.h"
#include "project/detail/Guard.h"

using namespace tarvel::project;

double VxPubFun::Data::GetDataFromDataServe(int comId, LPCTSTR parmName) {
  return guarded(0.0, [&](ProjectStore& s) {
    auto v = s.attribute(comId, catalog::kParmTypeVx, parmName ? parmName : L"");
    return v ? std::wcstod(v->c_str(), nullptr) : 0.0;
  });
}

namespace {

// Decodes in a single pass, so "&amp;lt;" becomes the text "&lt;" and is not decoded again. ok is
// only ever cleared here, so the caller must set it to true beforehand.
std::wstring unescapeXml(const std::wstring& s, bool& ok) {
  std::wstring out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != L'&') {
      out += s[i];
      continue;
    }
    size_t semi = s.find(L';', i);
    if (semi == std::wstring::npos) {
      ok = false;
      return out;
    }
    std::wstring ent = s.substr(i + 1, semi - i - 1);
    if (ent == L"amp") out += L'&';
    else if (ent == L"lt") out += L'<';
    else if (ent == L"gt") out += L'>';
    else if (ent == L"quot") out += L'"';
    else if (ent == L"apos") out += L'\'';
    else {
      ok = false;
      return out;
    }
    // The loop's own ++i then steps past the semicolon.
    i = semi;
  }
  return out;
}

// The value of attribute `name` inside one tag's text; false when missing.
bool tagAttribute(const std::wstring& tag, const std::wstring& name, std::wstring& value, bool& ok) {
  size_t pos = 0;
  while ((pos = tag.find(name + L"=", pos)) != std::wstring::npos) {
    // A hit counts only at the start of the tag text or after white space. In `myid="1"
    // id="80401"` the first "id=" follows a "y" and is skipped, so the second one is used.
    bool boundary = pos == 0 || std::iswspace(tag[pos - 1]);
    size_t q = pos + name.size() + 1;
    if (!boundary || q >= tag.size() || (tag[q] != L'"' && tag[q] != L'\'')) {
      pos += name.size();
      continue;
    }
    // The value ends at the same kind of quote that opened it, so the other kind may appear
    // inside.
    size_t end = tag.find(tag[q], q + 1);
    if (end == std::wstring::npos) {
      ok = false;
      return false;
    }
    value = unescapeXml(tag.substr(q + 1, end - q - 1), ok);
    return ok;
  }
  return false;
}

struct ParsedRule {
  int id;
  std::wstring name;
};

// Answers false at the first malformed rule; rules may then already hold earlier entries, so the
// caller must drop it.
bool parseRules(const std::wstring& xml, std::vector<ParsedRule>& rules) {
  if (xml.find(L"<Rules") == std::wstring::npos) return false;
  size_t pos = 0;
  while ((pos = xml.find(L"<Rule", pos)) != std::wstring::npos) {
    size_t end = xml.find(L'>', pos);
    if (end == std::wstring::npos) return false;
    std::wstring tag = xml.substr(pos + 5, end - pos - 5);
    pos = end + 1;
    // Searching for "<Rule" also hits "<Rules", which leaves a text starting with "s". The closing
    // "</Rules>" is not hit because of its slash.
    if (!tag.empty() && tag[0] == L's') continue;  // the <Rules> element itself
    bool ok = true;
    std::wstring idText, name;
    if (!tagAttribute(tag, L"id", idText, ok) || !tagAttribute(tag, L"name", name, ok) || !ok) return false;
    wchar_t* stop = nullptr;
    long id = std::wcstol(idText.c_str(), &stop, 10);
    // wcstol stops at the first character it cannot use, so "804x" is refused here. An empty text
    // would leave stop on the terminator and needs its own test.
    if (idText.empty() || *stop != L'\0') return false;
    rules.push_back({static_cast<int>(id), name});
  }
  return true;
}

}  // namespace

CQDDE_JSGZManager::CQDDE_JSGZManager() {
  m_dataSet.AddField(L"id", NDM_FT_INTEGER);
  m_dataSet.AddField(L"name", NDM_FT_STRING);
}

BOOL CQDDE_JSGZManager::LoadXML(LPCTSTR ruleSetName, LPCTSTR xmlText) {
  // Old rows go first and new ones come only after a full parse, so every FALSE leaves the set
  // empty.
  m_dataSet.DeleteAllRows();
  std::vector<ParsedRule> rules;
  if (xmlText && *xmlText) {
    if (!parseRules(xmlText, rules)) return FALSE;
  } else {
    if (!ruleSetName || std::wstring(ruleSetName) != L"SysDefRule") return FALSE;
    for (const auto& r : catalog::systemRules()) rules.push_back({r.id, r.name});
  }
  for (const auto& r : rules) {
    int row = m_dataSet.AppendRow();
    m_dataSet.SetAsInteger(row, L"id", r.id);
    m_dataSet.SetAsString(row, L"name", r.name.c_str());
  }
  return TRUE;
}

BOOL CGridFaceManager::GetGridFace(LPCTSTR name, CString& faceXml) {
  const wchar_t* face = catalog::gridFace(name ? name : L"");
  if (!face) return FALSE;
  faceXml = face;
  return TRUE;
}

CString CConnectManager::GetFileDir(int database) {
  if (database != 0) return CString();
  std::wstring path = CProjectDatabase::GetPath();
  if (path.empty()) return CString();
  std::filesystem::path p(tarvel::toUtf8(path));
  std::string dir = std::filesystem::absolute(p).parent_path().string();
  // A project directly under the root already has "/" as its folder, so the slash is added only
  // when absent.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return CString(tarvel::fromUtf8(dir).c_str());
}
