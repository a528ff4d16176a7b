#include "project/NDataModelDataSet.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <cerrno>

namespace {

std::wstring trimmed(const std::wstring& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::iswspace(s[b])) ++b;
  while (e > b && std::iswspace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool parseInteger(const std::wstring& text, int64_t& out) {
  std::wstring t = trimmed(text);
  if (t.empty()) return false;
  wchar_t* end = nullptr;
  errno = 0;
  long long v = std::wcstoll(t.c_str(), &end, 10);
  if (errno != 0 || end != t.c_str() + t.size()) return false;
  out = v;
  return true;
}

bool parseReal(const std::wstring& text, double& out) {
  std::wstring t = trimmed(text);
  if (t.empty()) return false;
  wchar_t* end = nullptr;
  double v = std::wcstod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

std::wstring formatReal(double v) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.15g", v);
  return buf;
}

std::wstring asText(const NDataModelBaseDataSet::Value& v) {
  if (auto p = std::get_if<int64_t>(&v)) return std::to_wstring(*p);
  if (auto d = std::get_if<double>(&v)) return formatReal(*d);
  return std::get<std::wstring>(v);
}

int compareValues(const NDataModelBaseDataSet::Value& a, const NDataModelBaseDataSet::Value& b) {
  if (a.index() == 2 || b.index() == 2) {
    int c = asText(a).compare(asText(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  double x = std::holds_alternative<int64_t>(a) ? static_cast<double>(std::get<int64_t>(a)) : std::get<double>(a);
  double y = std::holds_alternative<int64_t>(b) ? static_cast<double>(std::get<int64_t>(b)) : std::get<double>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

NDataModelBaseDataSet::Value NDataModelBaseDataSet::defaultOf(int type) {
  if (type == NDM_FT_INTEGER) return int64_t{0};
  if (type == NDM_FT_DOUBLE) return 0.0;
  return std::wstring();
}

BOOL NDataModelBaseDataSet::refuse(const std::wstring& why) const {
  lastError_ = why.c_str();
  return FALSE;
}

int NDataModelBaseDataSet::fieldOf(LPCTSTR name) const {
  if (!name) return -1;
  for (size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].name == name) return static_cast<int>(i);
  return -1;
}

int NDataModelBaseDataSet::AddField(LPCTSTR name, int fieldType) {
  lastError_.Empty();
  if (!name || !*name) return refuse(L"a field needs a name");
  if (fieldType != NDM_FT_INTEGER && fieldType != NDM_FT_DOUBLE && fieldType != NDM_FT_STRING)
    return refuse(L"unknown field type " + std::to_wstring(fieldType));
  if (fieldOf(name) >= 0) return refuse(std::wstring(L"the field ") + name + L" exists");
  fields_.push_back({name, fieldType, false});
  for (auto& r : rows_) r.push_back(defaultOf(fieldType));
  return static_cast<int>(fields_.size());
}

bool NDataModelBaseDataSet::hasKey() const {
  return std::any_of(fields_.begin(), fields_.end(), [](const Field& f) { return f.key; });
}

bool NDataModelBaseDataSet::keyClashes(const std::vector<Value>& candidate, int skipRow) const {
  if (!hasKey()) return false;
  for (size_t r = 0; r < rows_.size(); ++r) {
    if (static_cast<int>(r) + 1 == skipRow) continue;
    bool same = true;
    for (size_t f = 0; f < fields_.size() && same; ++f)
      if (fields_[f].key && compareValues(rows_[r][f], candidate[f]) != 0) same = false;
    if (same) return true;
  }
  return false;
}

BOOL NDataModelBaseDataSet::SetFieldPK(LPCTSTR name, BOOL isKey) {
  lastError_.Empty();
  int f = fieldOf(name);
  if (f < 0) return refuse(std::wstring(L"no field ") + (name ? name : L""));
  fields_[static_cast<size_t>(f)].key = isKey != FALSE;
  return TRUE;
}

int NDataModelBaseDataSet::FindKeyClash() const {
  if (!hasKey()) return 0;
  for (size_t r = 1; r < rows_.size(); ++r) {
    for (size_t e = 0; e < r; ++e) {
      bool same = true;
      for (size_t f = 0; f < fields_.size() && same; ++f)
        if (fields_[f].key && compareValues(rows_[r][f], rows_[e][f]) != 0) same = false;
      if (same) return static_cast<int>(r) + 1;
    }
  }
  return 0;
}

BOOL NDataModelBaseDataSet::IsFieldPK(LPCTSTR name) const {
  int f = fieldOf(name);
  return f >= 0 && fields_[static_cast<size_t>(f)].key;
}

int NDataModelBaseDataSet::GetFieldIndex(LPCTSTR name) const { return fieldOf(name) + 1; }

CString NDataModelBaseDataSet::GetFieldName(int field) const {
  if (field < 1 || field > GetFieldCount()) return CString();
  return fields_[static_cast<size_t>(field - 1)].name.c_str();
}

int NDataModelBaseDataSet::GetFieldType(int field) const {
  if (field < 1 || field > GetFieldCount()) return 0;
  return fields_[static_cast<size_t>(field - 1)].type;
}

int NDataModelBaseDataSet::AppendRow() { return InsertRow(GetRowCount() + 1); }

int NDataModelBaseDataSet::InsertRow(int before) {
  lastError_.Empty();
  if (before < 1 || before > GetRowCount() + 1) {
    refuse(L"no row position " + std::to_wstring(before));
    return 0;
  }
  std::vector<Value> row;
  for (const auto& f : fields_) row.push_back(defaultOf(f.type));
  if (keyClashes(row, 0)) {
    refuse(L"a new row would have the key of an existing row; set the key of the last new row first");
    return 0;
  }
  rows_.insert(rows_.begin() + (before - 1), std::move(row));
  return before;
}

BOOL NDataModelBaseDataSet::DeleteRow(int row) {
  lastError_.Empty();
  if (!validRow(row)) return refuse(L"no row " + std::to_wstring(row));
  rows_.erase(rows_.begin() + (row - 1));
  return TRUE;
}

void NDataModelBaseDataSet::DeleteAllRows() { rows_.clear(); }

void NDataModelBaseDataSet::Clear() {
  rows_.clear();
  fields_.clear();
  sortKeys_.clear();
}

const NDataModelBaseDataSet::Value* NDataModelBaseDataSet::CellAt(int row, int field) const {
  if (!validRow(row) || field < 1 || field > GetFieldCount()) return nullptr;
  return &rows_[static_cast<size_t>(row - 1)][static_cast<size_t>(field - 1)];
}

CString NDataModelBaseDataSet::GetAsString(int row, int field) const {
  const Value* v = CellAt(row, field);
  return v ? CString(asText(*v).c_str()) : CString();
}

int NDataModelBaseDataSet::GetAsInteger(int row, int field) const {
  const Value* v = CellAt(row, field);
  if (!v) return 0;
  if (auto p = std::get_if<int64_t>(v)) return static_cast<int>(*p);
  if (auto d = std::get_if<double>(v)) return static_cast<int>(*d);
  int64_t i = 0;
  if (parseInteger(std::get<std::wstring>(*v), i)) return static_cast<int>(i);
  double d = 0;
  return parseReal(std::get<std::wstring>(*v), d) ? static_cast<int>(d) : 0;
}

double NDataModelBaseDataSet::GetAsDouble(int row, int field) const {
  const Value* v = CellAt(row, field);
  if (!v) return 0.0;
  if (auto p = std::get_if<int64_t>(v)) return static_cast<double>(*p);
  if (auto d = std::get_if<double>(v)) return *d;
  double d = 0;
  return parseReal(std::get<std::wstring>(*v), d) ? d : 0.0;
}

BOOL NDataModelBaseDataSet::setCell(int row, int field0, Value v) {
  if (!validRow(row)) return refuse(L"no row " + std::to_wstring(row));
  if (field0 < 0 || field0 >= GetFieldCount()) return refuse(L"no such field");
  const Field& f = fields_[static_cast<size_t>(field0)];
  // Bring the value to the field's type.
  if (f.type == NDM_FT_INTEGER) {
    if (auto s = std::get_if<std::wstring>(&v)) {
      int64_t i = 0;
      if (!parseInteger(*s, i)) return refuse(L"\"" + *s + L"\" is not an integer (field " + f.name + L")");
      v = i;
    } else if (auto d = std::get_if<double>(&v)) {
      v = static_cast<int64_t>(std::llround(*d));
    }
  } else if (f.type == NDM_FT_DOUBLE) {
    if (auto s = std::get_if<std::wstring>(&v)) {
      double d = 0;
      if (!parseReal(*s, d)) return refuse(L"\"" + *s + L"\" is not a number (field " + f.name + L")");
      v = d;
    } else if (auto p = std::get_if<int64_t>(&v)) {
      v = static_cast<double>(*p);
    }
  } else if (!std::holds_alternative<std::wstring>(v)) {
    v = asText(v);
  }
  auto& cells = rows_[static_cast<size_t>(row - 1)];
  if (f.key) {
    std::vector<Value> candidate = cells;
    candidate[static_cast<size_t>(field0)] = v;
    if (keyClashes(candidate, row))
      return refuse(L"row " + std::to_wstring(row) + L" would get the key of another row");
  }
  cells[static_cast<size_t>(field0)] = std::move(v);
  return TRUE;
}

BOOL NDataModelBaseDataSet::SetAsString(int row, int field, LPCTSTR value) {
  lastError_.Empty();
  return setCell(row, field - 1, std::wstring(value ? value : L""));
}
BOOL NDataModelBaseDataSet::SetAsInteger(int row, int field, int value) {
  lastError_.Empty();
  return setCell(row, field - 1, static_cast<int64_t>(value));
}
BOOL NDataModelBaseDataSet::SetAsDouble(int row, int field, double value) {
  lastError_.Empty();
  return setCell(row, field - 1, value);
}

CString NDataModelBaseDataSet::GetAsString(int row, LPCTSTR field) const { return GetAsString(row, fieldOf(field) + 1); }
int NDataModelBaseDataSet::GetAsInteger(int row, LPCTSTR field) const { return GetAsInteger(row, fieldOf(field) + 1); }
double NDataModelBaseDataSet::GetAsDouble(int row, LPCTSTR field) const { return GetAsDouble(row, fieldOf(field) + 1); }

BOOL NDataModelBaseDataSet::SetAsString(int row, LPCTSTR field, LPCTSTR value) {
  if (fieldOf(field) < 0) return refuse(std::wstring(L"no field ") + (field ? field : L""));
  return SetAsString(row, fieldOf(field) + 1, value);
}
BOOL NDataModelBaseDataSet::SetAsInteger(int row, LPCTSTR field, int value) {
  if (fieldOf(field) < 0) return refuse(std::wstring(L"no field ") + (field ? field : L""));
  return SetAsInteger(row, fieldOf(field) + 1, value);
}
BOOL NDataModelBaseDataSet::SetAsDouble(int row, LPCTSTR field, double value) {
  if (fieldOf(field) < 0) return refuse(std::wstring(L"no field ") + (field ? field : L""));
  return SetAsDouble(row, fieldOf(field) + 1, value);
}

int NDataModelBaseDataSet::FindRow(LPCTSTR field, LPCTSTR value, int fromRow) const {
  int f = fieldOf(field);
  if (f < 0 || !value) return 0;
  Value probe = std::wstring(value);
  const Field& def = fields_[static_cast<size_t>(f)];
  if (def.type == NDM_FT_INTEGER) {
    int64_t i = 0;
    if (!parseInteger(value, i)) return 0;
    probe = i;
  } else if (def.type == NDM_FT_DOUBLE) {
    double d = 0;
    if (!parseReal(value, d)) return 0;
    probe = d;
  }
  for (int r = std::max(fromRow, 1); r <= GetRowCount(); ++r)
    if (compareValues(rows_[static_cast<size_t>(r - 1)][static_cast<size_t>(f)], probe) == 0) return r;
  return 0;
}

BOOL NDataModelBaseDataSet::AddSortField(LPCTSTR name, int ascending) {
  lastError_.Empty();
  int f = fieldOf(name);
  if (f < 0) return refuse(std::wstring(L"no field ") + (name ? name : L""));
  sortKeys_.push_back({static_cast<size_t>(f), ascending != 0});
  Sort();
  return TRUE;
}

void NDataModelBaseDataSet::Sort() {
  if (sortKeys_.empty()) return;
  std::stable_sort(rows_.begin(), rows_.end(), [this](const std::vector<Value>& a, const std::vector<Value>& b) {
    for (const SortKey& k : sortKeys_) {
      int c = compareValues(a[k.field], b[k.field]);
      if (c != 0) return k.ascending ? c < 0 : c > 0;
    }
    return false;
  });
}
