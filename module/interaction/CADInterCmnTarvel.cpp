#include "interaction/CADInterCmnTarvel.h"

#include "arx/acadstd.h"
#include "base/arxbase/KwFunCad.h"
#include "common/ModuleSingleton.h"

CCADInterCmnTarvel* CCADInterCmnTarvel::Instance() { return GetOrCreateModuleSingleton<CCADInterCmnTarvel>(); }

CCADInterCmnTarvel::~CCADInterCmnTarvel() = default;

void DeleteCADInterCmnTarvel() { DeleteModuleSingleton<CCADInterCmnTarvel>(); }

int CCADInterCmnTarvel::GetRectCorners2(AcGePoint3dArray& corners) {
  AcGePoint3d first, second;
  int rc = KwFun::cad::KwAcedGetPoint(first, CString(L"\n请输入第一点:"));
  if (rc != RTNORM) return rc;
  rc = KwFun::cad::KwAcedGetCorner(second, first, CString(L"\n请输入第二点:"));
  if (rc != RTNORM) return rc;
  // The list holds one rectangle: a caller asking again in a loop must not
  // get the corners of the last one in front.
  corners.setLogicalLength(0);
  corners.append(first);
  corners.append(AcGePoint3d(second.x, first.y, first.z));
  corners.append(second);
  corners.append(AcGePoint3d(first.x, second.y, second.z));
  return RTNORM;
}
