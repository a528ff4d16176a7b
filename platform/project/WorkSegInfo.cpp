/*
 * Passes segment membership calls on to the project store inside guarded(), turning null handles
 * into empty texts and store rows into CWorkSegMember values.
 */
#include "project/WorkSegInfo.h"

#include "project/detail/Guard.h"

using namespace tarvel::project;

BOOL CWorkSegInfo::SetWorkSegComId(int comId, LPCTSTR handle, int parmId, int segComId, int flag) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    s.setWorkSeg(comId, handle ? handle : L"", parmId, segComId, flag);
    return TRUE;
  });
}

BOOL CWorkSegInfo::GetWorkSegMembers(int segComId, std::vector<CWorkSegMember>& members) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    members.clear();
    // -1 becomes "no filter"; any other id, 0 included, selects just that segment.
    for (const auto& r : s.workSegs(segComId == -1 ? std::nullopt : std::optional<int>(segComId)))
      members.push_back({r.comId, CString(r.handle.c_str()), r.parmId, r.segComId, r.flag});
    return TRUE;
  });
}

BOOL CWorkSegInfo::GetWorkSegComId(int comId, LPCTSTR handle, int parmId, int& segComId) {
  return guarded(FALSE, [&](ProjectStore& s) -> BOOL {
    auto seg = s.workSegOf(comId, handle ? handle : L"", parmId);
    // An item without a segment is a plain FALSE, with no error message set.
    if (!seg) return FALSE;
    segComId = *seg;
    return TRUE;
  });
}
