/*
 * Collects enter and leave lines in one shared list, written by tracker constructors and
 * destructors, so nested trackers leave in reverse order.
 */
#include "base/cls/ModuleTracker.h"

namespace kwcommon {

namespace {
// Built on first use, so even a tracker constructed during static initialization finds a live
// list.
std::vector<std::wstring>& trackerLog() {
  static std::vector<std::wstring> log;
  return log;
}
}  // namespace

CModuleTracker::CModuleTracker(HINSTANCE instance, int code) : m_instance(instance), m_code(code) {
  trackerLog().push_back(L"enter " + std::to_wstring(code));
}

CModuleTracker::~CModuleTracker() { trackerLog().push_back(L"leave " + std::to_wstring(m_code)); }

const std::vector<std::wstring>& CModuleTracker::Log() { return trackerLog(); }
void CModuleTracker::ClearLog() { trackerLog().clear(); }

}  // namespace kwcommon
