#include "operations/TarvelOpBase.h"

#define TARVEL_OP_IMPL(NAME, BASE) \
  IMPLEMENT_DYNAMIC(NAME, BASE)    \
  NAME::~NAME() = default;

TARVEL_OP_IMPL(COpBaseBuildArea, CCusAreatypeOpBase)
TARVEL_OP_IMPL(COpBaseSGD, CCusAreatypeOpBase)
TARVEL_OP_IMPL(COpBaseHJD, CCusLinetypeOpBase)
TARVEL_OP_IMPL(COpBaseOuterCom, CCusDotTypeOpBase)
TARVEL_OP_IMPL(COpBasePD, CDotTypeOpBase)
TARVEL_OP_IMPL(COpBasePSG, CCusLinetypeOpBase)
TARVEL_OP_IMPL(COpBaseSS, CCusLinetypeOpBase)
TARVEL_OP_IMPL(COpBaseStep, CDotTypeOpBase)
TARVEL_OP_IMPL(COpBaseTY, CCusLinetypeOpBase)
TARVEL_OP_IMPL(COpBaseWell, CCusAreatypeOpBase)
TARVEL_OP_IMPL(COpBasePointCom, CCusDotTypeOpBase)
TARVEL_OP_IMPL(COpBaseLineCom, CCusLinetypeOpBase)
TARVEL_OP_IMPL(COpBaseAreaCom, CCusAreatypeOpBase)
TARVEL_OP_IMPL(COpBaseCubeCom, CDotTypeOpBase)
TARVEL_OP_IMPL(COpBaseOWN, CCusLinetypeOpBase)
TARVEL_OP_IMPL(COpBaseRailing, CCusLinetypeOpBase)
TARVEL_OP_IMPL(COpBasePitOfWell, CCusAreatypeOpBase)
TARVEL_OP_IMPL(COpBaseYtypzs, CCusAreatypeOpBase)
TARVEL_OP_IMPL(COpBaseYaDing, CCusLinetypeOpBase)
TARVEL_OP_IMPL(COpBaseRailingBoard, CCusLinetypeOpBase)
TARVEL_OP_IMPL(COpBaseStepEx, CDotTypeOpBase)
TARVEL_OP_IMPL(COpBasePDEx, CDotTypeOpBase)

#undef TARVEL_OP_IMPL

namespace {
template <class... Ops>
void createAll() {
  (Ops::Instance(), ...);
}
template <class... Ops>
void releaseAll() {
  (Ops::ReleaseInstance(), ...);
}
// Registration order: 33, 91, 34, 35, 36, 37, 38, 39, 40, 41, 49, 50, 51, 52,
// 47, 48, 74, 42, 44, 43, 45, 46.
#define TARVEL_OPS_IN_ORDER                                                                             \
  COpBaseBuildArea, COpBaseSGD, COpBaseHJD, COpBaseOuterCom, COpBasePD, COpBasePSG, COpBaseSS,         \
      COpBaseStep, COpBaseTY, COpBaseWell, COpBasePointCom, COpBaseLineCom, COpBaseAreaCom,            \
      COpBaseCubeCom, COpBaseOWN, COpBaseRailing, COpBasePitOfWell, COpBaseYtypzs, COpBaseYaDing,      \
      COpBaseRailingBoard, COpBaseStepEx, COpBasePDEx
}  // namespace

void CreateTarvelOperations() { createAll<TARVEL_OPS_IN_ORDER>(); }
void ReleaseTarvelOperations() { releaseAll<TARVEL_OPS_IN_ORDER>(); }
