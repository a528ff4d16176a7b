#pragma once
// The module's operation classes: one stateless singleton per component kind,
// registered with the framework's operation registries while the module is
// loaded. The framework calls their slots for everything kind-specific.
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"

// Creation, registration and release, the same for every class: the first
// Instance() creates the object and registers it under the class's operation
// id; ReleaseInstance() unregisters the current pointer (also when it is null)
// and deletes the object.
template <class Derived, int OpId>
class TTarvelOpSingleton {
 public:
  static constexpr int kOpId = OpId;

  static Derived* Instance() {
    if (s_instance) return s_instance;
    s_instance = new Derived();
    CRegistOpSingle::RegistMe(OpId, s_instance);
    CRegisterForCmd::RegistForDeletCmd(s_instance);
    return s_instance;
  }

  static void ReleaseInstance() {
    CRegisterForCmd::UnRegistForDeleteCmd(s_instance);
    CRegistOpSingle::UnRegistMe(OpId, s_instance);
    if (s_instance) {
      delete s_instance;
      s_instance = nullptr;
    }
  }

  static bool Exists() { return s_instance != nullptr; }

 private:
  static inline Derived* s_instance = nullptr;
};

// Declares one operation class over its framework base, with the component-type
// numbers it serves (a second number only for projecting components).
#define TARVEL_OP_CLASS(NAME, BASE, OPID, COMTYPE, COMTYPE2)                                  \
  class NAME : public BASE, public TTarvelOpSingleton<NAME, OPID> {                          \
    DECLARE_DYNAMIC(NAME)                                                                    \
   public:                                                                                   \
    ~NAME() override;                                                                        \
    int IsOwnComType(int comtype) override { return comtype == COMTYPE || comtype == COMTYPE2; } \
  };

TARVEL_OP_CLASS(COpBaseBuildArea, CCusAreatypeOpBase, 33, 812, 812)
TARVEL_OP_CLASS(COpBaseSGD, CCusAreatypeOpBase, 91, 818, 818)
TARVEL_OP_CLASS(COpBaseHJD, CCusLinetypeOpBase, 34, 809, 809)
TARVEL_OP_CLASS(COpBaseOuterCom, CCusDotTypeOpBase, 35, 801, 802)
TARVEL_OP_CLASS(COpBasePD, CDotTypeOpBase, 36, 807, 807)
TARVEL_OP_CLASS(COpBasePSG, CCusLinetypeOpBase, 37, 808, 808)
TARVEL_OP_CLASS(COpBaseSS, CCusLinetypeOpBase, 38, 804, 804)
TARVEL_OP_CLASS(COpBaseStep, CDotTypeOpBase, 39, 806, 806)
TARVEL_OP_CLASS(COpBaseTY, CCusLinetypeOpBase, 40, 805, 805)
TARVEL_OP_CLASS(COpBaseWell, CCusAreatypeOpBase, 41, 810, 810)
TARVEL_OP_CLASS(COpBasePointCom, CCusDotTypeOpBase, 49, 901, 901)
TARVEL_OP_CLASS(COpBaseLineCom, CCusLinetypeOpBase, 50, 902, 902)
TARVEL_OP_CLASS(COpBaseAreaCom, CCusAreatypeOpBase, 51, 903, 903)
TARVEL_OP_CLASS(COpBaseCubeCom, CDotTypeOpBase, 52, 904, 904)
TARVEL_OP_CLASS(COpBaseOWN, CCusLinetypeOpBase, 47, 811, 811)
TARVEL_OP_CLASS(COpBaseRailing, CCusLinetypeOpBase, 48, 803, 803)
TARVEL_OP_CLASS(COpBasePitOfWell, CCusAreatypeOpBase, 74, 510, 510)
TARVEL_OP_CLASS(COpBaseYtypzs, CCusAreatypeOpBase, 42, 815, 815)
TARVEL_OP_CLASS(COpBaseYaDing, CCusLinetypeOpBase, 44, 813, 813)
TARVEL_OP_CLASS(COpBaseRailingBoard, CCusLinetypeOpBase, 43, 814, 814)
TARVEL_OP_CLASS(COpBaseStepEx, CDotTypeOpBase, 45, 816, 816)
TARVEL_OP_CLASS(COpBasePDEx, CDotTypeOpBase, 46, 817, 817)

#undef TARVEL_OP_CLASS

// The 22 singletons in the module's registration order (which is also the order
// of their release at unload).
void CreateTarvelOperations();
void ReleaseTarvelOperations();
