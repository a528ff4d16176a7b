/*
 * Prompts for a single entity in a loop until the operation of the requested type claims the pick
 * or the user gives up.
 */
#include "arx/acutads.h"
#include "arx/ed/acedads.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"
#include "kernel/vxpub/VxPubFun.h"

namespace VxPubFun {
namespace Sel {

int SingleSelGj(AcDbObjectId& id, int opType, const CString& prompt) {
  CGjOp* op = nullptr;
  if (!CRegistOpSingle::GetMe(opType, op) || op == nullptr) return 0;
  for (;;) {
    ads_name ent = {0, 0};
    ads_point pt = {0, 0, 0};
    int rc = acedEntSel(prompt.GetString(), ent, pt);
    // RTERROR counts as a click that hit nothing and prompts again; other codes besides RTNORM end
    // the loop with `id` untouched.
    if (rc == RTERROR) {
      acutPrintf(L"\n未选中对象。");
      continue;
    }
    if (rc != RTNORM) return 0;
    AcDbObjectId picked;
    if (acdbGetObjectId(picked, ent) == Acad::eOk && op->IsOwnEnt(picked)) {
      id = picked;
      return 1;
    }
    acutPrintf(L"\n所选对象不是要求的构件。");
  }
}

}  // namespace Sel
}  // namespace VxPubFun
