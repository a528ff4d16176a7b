#include "base/arxbase/KwFunCad.h"

#include "arx/ed/acedads.h"

namespace KwFun {
namespace cad {

int KwAcedGetPoint(AcGePoint3d& result, const CString& prompt, const AcGePoint3d* base) {
  ads_point basePt = {0, 0, 0};
  ads_point picked = {0, 0, 0};
  if (base) {
    basePt[0] = base->x;
    basePt[1] = base->y;
    basePt[2] = base->z;
  }
  int status = acedGetPoint(base ? basePt : nullptr, static_cast<LPCTSTR>(prompt), picked);
  if (status == RTNORM) result.set(picked[0], picked[1], picked[2]);
  return status;
}

int KwAcedGetCorner(AcGePoint3d& result, const AcGePoint3d& base, const CString& prompt) {
  ads_point basePt = {base.x, base.y, base.z};
  ads_point picked = {0, 0, 0};
  int status = acedGetCorner(basePt, static_cast<LPCTSTR>(prompt), picked);
  if (status == RTNORM) result.set(picked[0], picked[1], picked[2]);
  return status;
}

}  // namespace cad
}  // namespace KwFun
