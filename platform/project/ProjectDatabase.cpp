#include "project/ProjectDatabase.h"

#include <memory>

#include "project/VxComponentManager.h"
#include "project/detail/Guard.h"

namespace tarvel::project {

namespace {
std::unique_ptr<ProjectStore>& storeSlot() {
  static std::unique_ptr<ProjectStore> store;
  return store;
}
std::wstring& lastError() {
  static std::wstring e;
  return e;
}

// Opens through `open`; the previous project is closed first in every case.
template <class F>
bool openWith(F&& open, std::wstring& error) {
  CProjectDatabase::Close();
  error.clear();
  clearLastError();
  try {
    storeSlot() = open();
  } catch (const StoreError& e) {
    error = e.message();
  } catch (const std::exception& e) {
    error = fromUtf8(e.what());
  } catch (...) {
    error = L"cannot open the project";
  }
  if (!storeSlot()) {
    if (error.empty()) error = L"cannot open the project";
    setLastError(error);
    return false;
  }
  CVxComponentManager::Instance()->ResetForProject();
  return true;
}
}  // namespace

ProjectStore* currentStore() { return storeSlot().get(); }
void setLastError(const std::wstring& message) { lastError() = message; }
void clearLastError() { lastError().clear(); }

}  // namespace tarvel::project

using namespace tarvel::project;

bool CProjectDatabase::OpenFile(const std::wstring& path, std::wstring& error) {
  return openWith([&] { return ProjectStore::openFile(path); }, error);
}

bool CProjectDatabase::OpenInMemory(std::wstring& error) {
  return openWith([] { return ProjectStore::openInMemory(); }, error);
}

void CProjectDatabase::Close() {
  storeSlot().reset();
  CVxComponentManager::Instance()->ResetForProject();
}

bool CProjectDatabase::IsOpen() { return currentStore() != nullptr; }

std::wstring CProjectDatabase::GetPath() { return currentStore() ? currentStore()->path() : std::wstring(); }

int CProjectDatabase::GetSchemaVersion() {
  ProjectStore* s = currentStore();
  if (!s) return 0;
  try {
    return s->schemaVersion();
  } catch (...) {
    return 0;
  }
}

int CProjectDatabase::GetCurrentSchemaVersion() { return sql::kSchemaVersion; }

std::wstring CProjectDatabase::GetLastError() { return lastError(); }

bool CProjectDatabase::CreateFileAtVersionForTest(const std::wstring& path, int version, std::wstring& error) {
  error.clear();
  try {
    ProjectStore::createFileAtVersion(path, version);
    return true;
  } catch (const StoreError& e) {
    error = e.message();
  } catch (const std::exception& e) {
    error = tarvel::fromUtf8(e.what());
  }
  return false;
}
