#pragma once
// The component logic: builds every kind of component from the user's input and
// the model, and computes the area quantities. Stateless; one instance, created
// on first use and deleted when the module unloads.
//
// Conventions every member follows (a member that departs from them says so):
// - Result codes: 5100 (RTNORM) success; -5001 (RTERROR) failure, also when
//   no component id is available (GetComIdOfType gives -1): a placing member
//   then creates nothing. A code that a called step returned (-5002 when the
//   user cancelled a pick, ...) is passed on unchanged.
// - A drawing object that cannot be opened: one line in the error log
//   (KwCls::oth::CErrLog, code 800) that names the class and member, the object
//   and the open status ("CCompLogicTarvel::<member>函数中，打开<object>出错，
//   错误码：%d"), and -5001.
// - A new entity that the drawing refuses: "\n创建零星构件实体失败！" on the
//   command line, and -5001.
// - A routine reads a picked curve or entity while it is open and closes it
//   before it creates or changes anything; it then opens the new component by
//   id (TKwAcDbOpenAcTion) to set names, widths and flags.
// - Nothing is thrown by the members themselves.
#include "arx/db/AcDbObjectId.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"
#include "mfc/afx.h"
#include "project/ComsService.h"

class CCompLogicTarvel {
 public:
  CCompLogicTarvel() = default;
  static CCompLogicTarvel* Instance();
  virtual ~CCompLogicTarvel();

  // --- Shared members ------------------------------------------------------

  // The component id a placing member draws with, for a kind number
  // (TVOC::TVOCType): the current component, or -1 when none is chosen. Light
  // wells (kind 9) use the first light-well definition (type 810) of the
  // current floor instead, created on demand under the name "TJ"; -1 when
  // there is no current floor or it cannot be created.
  int GetComIdOfType(int kind);

  // Fills `layer` for the component's type from the components service (an
  // empty layer name becomes "0") and makes sure the drawing has that layer,
  // creating it with the record's colour and line type. 1 when the layer is in
  // the working drawing afterwards, 0 when it is not (no drawing, a name the
  // drawing refuses); the record is filled either way.
  int GetComLayer(int comId, VxPubCls::GjLayerParam_T& layer);

  // The component's name (empty for an id without a component).
  CString GetComName(int comId);

  // Breaks a newly drawn line component at the begin and end points of its
  // arcs. Without arcs (or when it is not broken) the component stays whole;
  // otherwise it is erased and replaced by its pieces. Every id that now makes
  // up the component goes through CGeLineOpr::AdjustClose. `ids` is replaced
  // by those ids, the whole component's id or its pieces in order. Answers 1.
  static int Comp_BreakAtArc(const AcDbObjectId& id, AcDbObjectIdArray& ids);

  // --- Entity creation -----------------------------------------------------
  //
  // A new entity of class T for the component, on the component's layer with
  // colour by layer, reading its attributes from the project database, appended
  // to the working drawing and closed. 5100 with `newId` set; -5001 on any
  // failure, and then nothing is left behind: no entity, and no layer that the
  // call would have created.
  //
  // CreateComEnt: `outline` is what the class is shaped by: the centre line of
  // the line kinds (drain, apron, eaves, outer-wall node, line component,
  // free-outline steps and ramp, post-cast strip, railing, parapet board,
  // coping), the section outline of point-section kinds (projecting component:
  // with the outline's vertex widths as its projecting edges; point component:
  // the outline only), the boundary of the area kinds (light well, Ytypzs
  // component, area component, building area, pit). An outline whose points all
  // lie within 1.0 of one point is refused before anything is made, as is an
  // outline the class does not take.
  //
  // CreateComEntAtPoint: the point kinds (steps, ramp, cube component), whose
  // shape the class builds from the insertion point.
  //
  // Both are defined for exactly these classes: CreateComEnt for CKwAcOuterCom,
  // CKwAcPSG, CKwAcSS, CKwAcTY, CKwAcOuterWallNode, CKwAcLineCom, CKwAcStepEx,
  // CKwAcPDEx, CKwAcHJD, CKwAcWell, CKwAcRailing, CKwAcRailingBoard,
  // CKwAcYaDing, CKwAcYtypzs, CKwAcAreaCom, CKwAcPointCom, CKwAcBuildArea,
  // CKwAcPitOfWell; CreateComEntAtPoint for CKwAcStep, CKwAcPD, CKwAcCubeCom.
  template <class T>
  int CreateComEnt(AcDbObjectId& newId, const int& comId, const AcDbPolyline& outline);
  template <class T>
  int CreateComEntAtPoint(AcDbObjectId& newId, const int& comId, const AcGePoint3d& insertPt);

  // ==== Building-area outlines and area quantities ==========================
  // (members added by the building-area work; declarations only in this block)

  // ==== End of building-area outlines and area quantities ===================
};

void DeleteCompLogicTarvel();
