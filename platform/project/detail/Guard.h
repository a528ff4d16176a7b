#pragma once
// The one place where the project library turns its internal errors into
// result codes: every public call runs its body through guarded().
#include <exception>
#include <string>

#include "mfc/io/HostIO.h"
#include "project/detail/ProjectStore.h"

namespace tarvel::project {

ProjectStore* currentStore();
void setLastError(const std::wstring& message);
void clearLastError();

template <class R, class F>
R guarded(R fallback, F&& body) {
  clearLastError();
  try {
    ProjectStore* s = currentStore();
    if (!s) {
      setLastError(L"no project is open");
      return fallback;
    }
    return body(*s);
  } catch (const StoreError& e) {
    setLastError(e.message());
  } catch (const SqlError& e) {
    setLastError(L"project database error: " + fromUtf8(e.what()));
  } catch (const std::exception& e) {
    setLastError(L"project database error: " + fromUtf8(e.what()));
  } catch (...) {
    setLastError(L"project database error");
  }
  return fallback;
}

}  // namespace tarvel::project
