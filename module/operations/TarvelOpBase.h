#pragma once
// The module's operation classes: one stateless singleton per component kind,
// registered with the framework's operation registries while the module is
// loaded. The framework calls their slots for everything kind-specific.
//
// The family is one table (TARVEL_OP_FAMILY below): each row names the class,
// its framework base, its operation id, the kind code its ownership test hands
// to CPubFunTarvel::IsEntOfType, the component-type numbers it serves, its
// entity class, the entity filter builder and the groups of further slots the
// class overrides. The class declarations and the common slots are generated
// from it; each group of further slots is defined once in TarvelOpBase.cpp for
// the classes that list it.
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

// --- Groups of further slots -----------------------------------------------------
// Each expands to the declarations of the slots of its group; a row of the
// table lists the groups its class overrides (TarvelOpBase.cpp defines them).

// The component id, read and written through the entity class of the kind.
#define TARVEL_SLOTS_COMID                                         \
  int GetComId(const AcDbObjectId& id, int& comId) override; \
  int SetComId(const AcDbObjectId& id, int comId) override;

// The outline as vertices and bulges.
#define TARVEL_SLOTS_BOUNDARY \
  int GetBoundary(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) override;

// The update of one entity from the project database (the list form stays the
// framework's, which calls this one for every id).
#define TARVEL_SLOTS_UPDATEDB           \
  using CGjOp::UpDateFromDbImp; \
  int UpDateFromDbImp(const AcDbObjectId& id, int recompute) override;

// Which of the given ids the kind's operations may work on.
#define TARVEL_SLOTS_VALIDATE \
  int ValideOperateImp(const AcDbObjectIdArray& in, AcDbObjectIdArray& valid) override;

// Copying the source's format to targets.
#define TARVEL_SLOTS_COPYFORMAT \
  int CopyFormatImp(const AcDbObjectIdArray& targets, AcDbObjectId source) override;

// The elevation of a point component: one value.
#define TARVEL_SLOTS_DOT_BG                                  \
  int GetBG(const AcDbObjectId& id, double& value) override; \
  int SetBG(const AcDbObjectId& id, double value) override;

// The elevation of a line component: one value per node of its centre line,
// and the mode 0 when they are all equal, 1 when they differ.
#define TARVEL_SLOTS_LINE_BG                                                        \
  int GetBG(const AcDbObjectId& id, int& mode, AcGeDoubleArray& values) override; \
  int SetBG(const AcDbObjectId& id, int mode, const AcGeDoubleArray& values) override;

// The elevation of an area component as the framework's three points, their z
// the elevation.
#define TARVEL_SLOTS_AREA_BG                                                         \
  int GetBG(const AcDbObjectId& id, int& mode, AcGePoint3dArray& points) override; \
  int SetBG(const AcDbObjectId& id, int mode, const AcGePoint3dArray& points) override;

// The return to the component's default elevation.
#define TARVEL_SLOTS_DEFAULT_BG int SetUseDefaultBG(const AcDbObjectId& id) override;

// The carrying of an elevation kept by earlier versions into the entity's
// elevation record.
#define TARVEL_SLOTS_IMPORT_BG int UpdateXDataToEntImp(const AcDbObjectId& id) override;

// The tip text of an entity (written into the second string only).
#define TARVEL_SLOTS_TIP \
  int GetTipInfoImp(const AcDbObjectId& id, CString& s1, CString& s2, CString& s3, CString& s4) override;

// The short size text of an entity.
#define TARVEL_SLOTS_SIZE int GetSizeInfoImp(const AcDbObjectId& id, CString& text) override;

// The display name of a component.
#define TARVEL_SLOTS_NAME \
  int GetGjNameByComId(const AcDbObjectId& id, int comId, int nameOnly, CString& name) override;

// The extended-data application under which a pit keeps its host's handle.
inline constexpr const wchar_t* kPitHostAppName = L"WELL";
// The host that a pit's extended data names, in the pit's drawing; a null id
// when it names none (no data, or a handle the drawing never gave out).
AcDbObjectId PitHostOf(const AcDbObjectId& pitId);

// Brings the links between pits and the rafts that hold them up to date.
#define TARVEL_SLOTS_ATTACH \
  void UpdateAttachImp(const AcDbObjectIdArray& pits, const AcDbObjectIdArray& hosts) override;

// Free-outline steps: a new component id and, once the entity took it, its
// attributes re-read (a member of its own, not a framework slot).
#define TARVEL_MEMBERS_STEPEX_RECOM int SetComIdAndUpdate(const AcDbObjectId& id, int comId);

// --- The family ---------------------------------------------------------------------
// Columns: class, framework base, operation id, kind code (TVOC::TVOCType; the
// construction segment's 23 is tested by class, since IsEntOfType refuses it),
// component-type numbers (a second one only for projecting components; else
// the first again), entity class, filter builder, further slot groups.
// Rows are in the registration order of the load sequence, which is also the
// order of release at unload.
#define TARVEL_OP_FAMILY(X)                                                                                                    \
  X(COpBaseBuildArea, CCusAreatypeOpBase, 33, 1, 812, 812, CKwAcBuildArea, CKwAcBuildArea::GetFilterForBuildArea,              \
    TARVEL_SLOTS_TIP)                                                                                                          \
  X(COpBaseSGD, CCusAreatypeOpBase, 91, 23, 818, 818, CKwAcSGD, CKwAcSGD::GetFilterForSGD,                                     \
    TARVEL_SLOTS_TIP)                                                                                                          \
  X(COpBaseHJD, CCusLinetypeOpBase, 34, 2, 809, 809, CKwAcHJD, CKwAcHJD::GetFilterForHJD,                                      \
    TARVEL_SLOTS_COMID TARVEL_SLOTS_BOUNDARY TARVEL_SLOTS_UPDATEDB TARVEL_SLOTS_TIP TARVEL_SLOTS_SIZE)                         \
  X(COpBaseOuterCom, CCusDotTypeOpBase, 35, 3, 801, 802, CKwAcOuterCom, CKwAcOuterCom::GetFilterForOuterCom,                   \
    TARVEL_SLOTS_DOT_BG TARVEL_SLOTS_DEFAULT_BG TARVEL_SLOTS_TIP TARVEL_SLOTS_SIZE TARVEL_SLOTS_NAME                           \
    TARVEL_SLOTS_IMPORT_BG)                                                                                                    \
  X(COpBasePD, CDotTypeOpBase, 36, 4, 807, 807, CKwAcPD, CKwAcPD::GetFilterForPD,                                              \
    TARVEL_SLOTS_COMID TARVEL_SLOTS_BOUNDARY TARVEL_SLOTS_UPDATEDB TARVEL_SLOTS_DOT_BG TARVEL_SLOTS_DEFAULT_BG                 \
    TARVEL_SLOTS_TIP TARVEL_SLOTS_SIZE TARVEL_SLOTS_IMPORT_BG)                                                                 \
  X(COpBasePSG, CCusLinetypeOpBase, 37, 5, 808, 808, CKwAcPSG, CKwAcPSG::GetFilterForPSG,                                      \
    TARVEL_SLOTS_LINE_BG TARVEL_SLOTS_DEFAULT_BG TARVEL_SLOTS_TIP TARVEL_SLOTS_SIZE)                                           \
  X(COpBaseSS, CCusLinetypeOpBase, 38, 6, 804, 804, CKwAcSS, CKwAcSS::GetFilterForSS,                                          \
    TARVEL_SLOTS_LINE_BG TARVEL_SLOTS_DEFAULT_BG TARVEL_SLOTS_TIP TARVEL_SLOTS_SIZE TARVEL_SLOTS_IMPORT_BG)                    \
  X(COpBaseStep, CDotTypeOpBase, 39, 7, 806, 806, CKwAcStep, CKwAcStep::GetFilterForStep,                                      \
    TARVEL_SLOTS_COMID TARVEL_SLOTS_BOUNDARY TARVEL_SLOTS_UPDATEDB TARVEL_SLOTS_DOT_BG TARVEL_SLOTS_DEFAULT_BG                 \
    TARVEL_SLOTS_TIP TARVEL_SLOTS_SIZE TARVEL_SLOTS_IMPORT_BG)                                                                 \
  X(COpBaseTY, CCusLinetypeOpBase, 40, 8, 805, 805, CKwAcTY, CKwAcTY::GetFilterForTY,                                          \
    TARVEL_SLOTS_LINE_BG TARVEL_SLOTS_DEFAULT_BG TARVEL_SLOTS_TIP TARVEL_SLOTS_SIZE TARVEL_SLOTS_IMPORT_BG)                    \
  X(COpBaseWell, CCusAreatypeOpBase, 41, 9, 810, 810, CKwAcWell, CKwAcWell::GetFilterForWell,                                  \
    TARVEL_SLOTS_TIP)                                                                                                          \
  X(COpBasePointCom, CCusDotTypeOpBase, 49, 10, 901, 901, CKwAcPointCom, CKwAcPointCom::GetFilterForPointCom,                  \
    TARVEL_SLOTS_TIP)                                                                                                          \
  X(COpBaseLineCom, CCusLinetypeOpBase, 50, 11, 902, 902, CKwAcLineCom, CKwAcLineCom::GetFilterForLineCom,                     \
    TARVEL_SLOTS_TIP)                                                                                                          \
  X(COpBaseAreaCom, CCusAreatypeOpBase, 51, 12, 903, 903, CKwAcAreaCom, CKwAcAreaCom::GetFilterForAreaCom,                     \
    TARVEL_SLOTS_BOUNDARY TARVEL_SLOTS_VALIDATE TARVEL_SLOTS_TIP)                                                              \
  X(COpBaseCubeCom, CDotTypeOpBase, 52, 13, 904, 904, CKwAcCubeCom, CKwAcCubeCom::GetFilterForCubeCom,                         \
    TARVEL_SLOTS_COMID TARVEL_SLOTS_BOUNDARY TARVEL_SLOTS_UPDATEDB TARVEL_SLOTS_COPYFORMAT TARVEL_SLOTS_TIP)                   \
  X(COpBaseOWN, CCusLinetypeOpBase, 47, 14, 811, 811, CKwAcOuterWallNode, CKwAcOuterWallNode::GetFilterForOuterWallNode,       \
    TARVEL_SLOTS_LINE_BG TARVEL_SLOTS_DEFAULT_BG TARVEL_SLOTS_TIP TARVEL_SLOTS_SIZE TARVEL_SLOTS_IMPORT_BG)                    \
  X(COpBaseRailing, CCusLinetypeOpBase, 48, 15, 803, 803, CKwAcRailing, CKwAcRailing::GetFilterForRailing,                     \
    TARVEL_SLOTS_LINE_BG TARVEL_SLOTS_DEFAULT_BG TARVEL_SLOTS_TIP TARVEL_SLOTS_SIZE TARVEL_SLOTS_IMPORT_BG)                    \
  X(COpBasePitOfWell, CCusAreatypeOpBase, 74, 17, 510, 510, CKwAcPitOfWell, TarvelPitFilter,                                   \
    TARVEL_SLOTS_TIP TARVEL_SLOTS_SIZE TARVEL_SLOTS_ATTACH)                                                                    \
  X(COpBaseYtypzs, CCusAreatypeOpBase, 42, 18, 815, 815, CKwAcYtypzs, CKwAcYtypzs::GetFilterForYtypzs,                         \
    TARVEL_SLOTS_AREA_BG TARVEL_SLOTS_DEFAULT_BG TARVEL_SLOTS_SIZE TARVEL_SLOTS_IMPORT_BG)                                     \
  X(COpBaseYaDing, CCusLinetypeOpBase, 44, 19, 813, 813, CKwAcYaDing, CKwAcYaDing::GetFilterForYaDing,                         \
    TARVEL_SLOTS_LINE_BG TARVEL_SLOTS_DEFAULT_BG TARVEL_SLOTS_SIZE TARVEL_SLOTS_IMPORT_BG)                                     \
  X(COpBaseRailingBoard, CCusLinetypeOpBase, 43, 16, 814, 814, CKwAcRailingBoard, CKwAcRailingBoard::GetFilterForRailingBoard, \
    TARVEL_SLOTS_LINE_BG TARVEL_SLOTS_DEFAULT_BG TARVEL_SLOTS_SIZE TARVEL_SLOTS_IMPORT_BG)                                     \
  X(COpBaseStepEx, CDotTypeOpBase, 45, 21, 816, 816, CKwAcStepEx, CKwAcStepEx::GetFilterForStepEx,                             \
    TARVEL_SLOTS_COMID TARVEL_SLOTS_BOUNDARY TARVEL_SLOTS_UPDATEDB TARVEL_SLOTS_DOT_BG TARVEL_SLOTS_DEFAULT_BG                 \
    TARVEL_SLOTS_TIP TARVEL_SLOTS_SIZE TARVEL_SLOTS_IMPORT_BG TARVEL_MEMBERS_STEPEX_RECOM)                                     \
  X(COpBasePDEx, CDotTypeOpBase, 46, 22, 817, 817, CKwAcPDEx, CKwAcPDEx::GetFilterForPDEx,                                     \
    TARVEL_SLOTS_COMID TARVEL_SLOTS_BOUNDARY TARVEL_SLOTS_DOT_BG TARVEL_SLOTS_DEFAULT_BG TARVEL_SLOTS_TIP                      \
    TARVEL_SLOTS_SIZE TARVEL_SLOTS_IMPORT_BG)

// One class of the family: the singleton, the ownership and component-type
// tests, the entity filter and the further slots of its row.
#define TARVEL_OP_DECLARE(NAME, BASE, OPID, KIND, COMTYPE, COMTYPE2, ENTCLASS, FILTER, SLOTS) \
  class NAME : public BASE, public TTarvelOpSingleton<NAME, OPID> {                           \
    DECLARE_DYNAMIC(NAME)                                                                     \
   public:                                                                                    \
    static constexpr int kKind = KIND;                                                        \
    ~NAME() override;                                                                         \
    int IsOwnEnt(const AcDbObjectId& id) override;                                            \
    int IsOwnComType(int comtype) override;                                                   \
    int GetEntFilter(resbuf*& filter) override;                                               \
    SLOTS                                                                                     \
  };

TARVEL_OP_FAMILY(TARVEL_OP_DECLARE)

#undef TARVEL_OP_DECLARE

// The 22 singletons in the module's registration order (which is also the order
// of their release at unload).
void CreateTarvelOperations();
void ReleaseTarvelOperations();

// A component id held apart from any entity, to be moved between entities.
struct CTarvelComIdHolder {
  int comId = -1;
};
// Gives the entity (a component entity opened for write) the holder's id: 1
// when the entity took it, 0 when it refused or does not open.
int SetEntComIdFromHolder(const AcDbObjectId& id, const CTarvelComIdHolder& holder);
// Reads the entity's component id into the holder: 1, or 0 (holder
// unchanged) when it does not open as a component entity.
int GetEntComIdToHolder(const AcDbObjectId& id, CTarvelComIdHolder& holder);
