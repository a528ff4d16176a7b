#pragma once
// The parameter library: one parameter object per component kind, the values
// of one entity that the logic kernel computes quantities from. The property
// transport's builders create them, fill them from the entity and hand them to
// the kernel, which owns and deletes them through the virtual destructor.
//
// Contract:
// - CKwEntParm carries the component id (-1 until set), the comtype (0) and the
//   entity handle (null); GetKind() is the component kind (the entity
//   library's TVOCType code) of the class.
// - The members after the base are public, in the order the builders fill
//   them; a member a builder does not fill keeps its constructed value:
//   numbers 0 (a quotiety 1.0), flags 0, points at the origin, vectors zero,
//   polylines and arrays empty, texts empty.
// - Kinds that carry the same values share a base (the line kinds with node
//   elevations, ramp and steps at a point, the free-outline kinds); the classes
//   themselves are siblings.
// - ListMembers appends the members after the base, in their order, as named
//   texts (ParmText.h) for views that print a parameter object; a class with
//   no members of its own appends nothing.
#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "geometry/GeBorder.h"
#include "mfc/afx.h"
#include "project/Parms.h"

class CKwEntParm : public CObject {
  DECLARE_DYNAMIC(CKwEntParm)

 public:
  ~CKwEntParm() override = default;

  void SetComId(long comId) { m_lComId = comId; }
  long GetComId() const { return m_lComId; }
  void SetComtype(short comtype) { m_sComtype = comtype; }
  short GetComtype() const { return m_sComtype; }
  void SetHandle(const AcDbHandle& handle) { m_handle = handle; }
  const AcDbHandle& GetHandle() const { return m_handle; }

  virtual int GetKind() const = 0;
  virtual void ListMembers(CParms& members) const {}

 protected:
  CKwEntParm() = default;

 private:
  long m_lComId = -1;
  short m_sComtype = 0;
  AcDbHandle m_handle;
};

// Declares a parameter class of kind `kind`.
#define TARVEL_DECLARE_PARM(name, kind) \
  DECLARE_DYNCREATE(name)                     \
                                              \
 public:                                      \
  name() = default;                           \
  int GetKind() const override { return kind; }  \
  void ListMembers(CParms& members) const override;

// --- shared layouts -----------------------------------------------------------

// Ramp and steps placed at a point.
class CPointDirParm : public CKwEntParm {
  DECLARE_DYNAMIC(CPointDirParm)

 public:
  AcGePoint3d m_ptBase;  // base point of a ramp, insertion point of steps
  AcGeVector3d m_vecDir;
  double m_dBG = 0.0;

 protected:
  CPointDirParm() = default;
  void ListSharedMembers(CParms& members) const;
};

// Line kinds with one elevation per node: outer-wall node, eaves, coping,
// parapet board.
class CLineNodeParm : public CKwEntParm {
  DECLARE_DYNAMIC(CLineNodeParm)

 public:
  AcDbPolyline m_plCent;
  int m_nMirror = 0;
  AcGeVector3d m_vecDir;
  AcArray<double> m_arrNodeBG;  // top for the outer-wall node and the coping, bottom for the others
  double m_dBG = 0.0;

 protected:
  CLineNodeParm() = default;
  void ListSharedMembers(CParms& members) const;
};

// Steps and ramps drawn as free outlines.
class CFreeOutlineParm : public CKwEntParm {
  DECLARE_DYNAMIC(CFreeOutlineParm)

 public:
  AcDbPolyline m_plOutline;
  AcDbPolyline m_plBound;
  AcDbPolyline m_plMinOutline;
  int m_nMirror = 0;
  AcGeVector3d m_vecDir;
  AcArray<double> m_arrDiBG;

 protected:
  CFreeOutlineParm() = default;
  void ListSharedMembers(CParms& members) const;
};

// --- the parameter classes, by kind ----------------------------------------------

class CBuildAreaParm : public CKwEntParm {
  TARVEL_DECLARE_PARM(CBuildAreaParm, 1)
  AcDbPolyline m_plBound;
  double m_dArea = 0.0;
};

class CHJDParm : public CKwEntParm {
  TARVEL_DECLARE_PARM(CHJDParm, 2)
  AcDbPolyline m_plCent;
  CArray<CGeBorder> m_arrBorder1;  // side at +width / 2
  CArray<CGeBorder> m_arrBorder2;  // side at -width / 2
  AcArray<AcGePoint3d> m_arrBoundPts;
  AcArray<double> m_arrBoundBulges;
};

class COuterComParm : public CKwEntParm {
  TARVEL_DECLARE_PARM(COuterComParm, 3)
  int m_nFreeDraw = 0;
  AcDbPolyline m_plOutline;
  CString m_strKBInfo;
  double m_dBG = 0.0;
  double m_dQuotiety = 1.0;
};

class CPDParm : public CPointDirParm {
  TARVEL_DECLARE_PARM(CPDParm, 4)
};

class CPSGParm : public CKwEntParm {
  TARVEL_DECLARE_PARM(CPSGParm, 5)
  AcDbPolyline m_plCent;
  int m_nMirror = 0;
  AcGeVector3d m_vecDir;
  AcArray<double> m_arrNodeDingBG;
  AcGePoint3d m_ptStart;
};

class CSSParm : public CKwEntParm {
  TARVEL_DECLARE_PARM(CSSParm, 6)
  int m_nMirror = 0;
  AcGePoint3d m_ptStart;
  AcDbPolyline m_plCent;
  AcGeVector3d m_vecDir;
  double m_dBG = 0.0;
};

class CStepParm : public CPointDirParm {
  TARVEL_DECLARE_PARM(CStepParm, 7)
};

class CTYParm : public CLineNodeParm {
  TARVEL_DECLARE_PARM(CTYParm, 8)
};

class CPointComParm : public CKwEntParm {
  TARVEL_DECLARE_PARM(CPointComParm, 10)
};

class CLineComParm : public CKwEntParm {
  TARVEL_DECLARE_PARM(CLineComParm, 11)
  AcDbPolyline m_plCent;
};

class CAreaComParm : public CKwEntParm {
  TARVEL_DECLARE_PARM(CAreaComParm, 12)
  double m_dArea = 0.0;
  double m_dLength = 0.0;
  BYTE m_byAcType = 0;  // the area component's ACTYPE
  double m_dRadius = 0.0;
  double m_dRingWid = 0.0;
};

class CCubeComParm : public CKwEntParm {
  TARVEL_DECLARE_PARM(CCubeComParm, 13)
  int m_nMirror = 0;
  AcGePoint3d m_ptInsert;
  AcGeVector3d m_vecX;
  // Not filled by the builder.
  AcGeVector3d m_vecY;
  double m_dLength = 0.0;
  double m_dWidth = 0.0;
  double m_dHeight = 0.0;
};

class COuterWallNodeParm : public CLineNodeParm {
  TARVEL_DECLARE_PARM(COuterWallNodeParm, 14)
};

class CRailingParm : public CKwEntParm {
  TARVEL_DECLARE_PARM(CRailingParm, 15)
  AcGeVector3d m_vecDir;
  AcDbPolyline m_plCent;
  AcArray<double> m_arrNodeDiBG;
};

class CRailingBoardParm : public CLineNodeParm {
  TARVEL_DECLARE_PARM(CRailingBoardParm, 16)
};

class CPitOfWellParm : public CKwEntParm {
  TARVEL_DECLARE_PARM(CPitOfWellParm, 17)
  AcDbPolyline m_plBound;
  CString m_strRaftHandle;
};

class CYtypzsParm : public CKwEntParm {
  TARVEL_DECLARE_PARM(CYtypzsParm, 18)
  AcDbPolyline m_plBound;
  double m_dTopBG = 0.0;
  double m_dThickness = 0.0;
};

class CYaDingParm : public CLineNodeParm {
  TARVEL_DECLARE_PARM(CYaDingParm, 19)
};

class CStepExParm : public CFreeOutlineParm {
  TARVEL_DECLARE_PARM(CStepExParm, 21)
  double m_dLength = 0.0;
};

class CPDExParm : public CFreeOutlineParm {
  TARVEL_DECLARE_PARM(CPDExParm, 22)
};

class CSGDParm : public CKwEntParm {
  TARVEL_DECLARE_PARM(CSGDParm, 23)
};

#undef TARVEL_DECLARE_PARM
