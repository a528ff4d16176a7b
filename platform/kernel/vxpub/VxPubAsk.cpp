/*
 * Asks for a real number at the command line, showing the current value as the default in angle
 * brackets, and repeats while an empty answer is not allowed.
 */
#include "arx/ed/acedads.h"
#include "entities/TVOC.h"
#include "kernel/vxpub/VxPubFun.h"

namespace VxPubFun {

int AskBG(int comType, const AcGePoint3d& pt, int allowDefault, double& value, const CString& prompt) {
  CString shown;
  TVOC::Double2CString(value, shown, 8);
  CString question = prompt + L" <" + shown + L">: ";
  for (;;) {
    // acedInitGet holds for the next input call only, so it is repeated on every pass.
    if (!allowDefault) acedInitGet(RSG_NONULL, nullptr);
    ads_real answer = 0.0;
    int rc = acedGetReal(question.GetString(), &answer);
    if (rc == RTNORM) {
      value = answer;
      return RTNORM;
    }
    if (rc == RTNONE && allowDefault) return RTNORM;
    if (rc != RTNONE) return rc;
  }
}

}  // namespace VxPubFun
