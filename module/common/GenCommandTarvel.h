#pragma once
// The entity utility singleton: component kinds of entities, component ids,
// selections, curve conversions and floor values. One instance, created on
// first use and deleted when the module unloads.
//
// Conventions: a failed open or an entity of another class answers 0 (kind
// code 0) and leaves every out argument unchanged; nothing is printed.
#include "arx/acutResbuf.h"
#include "arx/db/AcDbObjectId.h"
#include "entities/TVOC.h"
#include "kernel/op/RegistOpSingle.h"
#include "mfc/afx.h"

class CKwAcEntity;

class CPubFunTarvel {
 public:
  CPubFunTarvel() = default;
  static CPubFunTarvel* Instance();
  ~CPubFunTarvel();

  // --- Kinds ---------------------------------------------------------------
  // The kind code (TVOC::TVOCType) of the entity's class; 0 for none.
  int GetEntType(const AcDbObjectId& id);
  // 1 when the entity is of the class of `kind`; kinds 0, 20 and 23 (the
  // construction segment) and unknown codes give 0.
  int IsEntOfType(int kind, AcDbObjectId id);
  // 1 for an entity of any kind IsEntOfType accepts.
  int IsOwnEnt(const AcDbObjectId& id);
  // 1 when both give the same kind code (two non-components count as the same).
  int IsSameEntType(const AcDbObjectId& a, const AcDbObjectId& b);
  // 1 when the component's type number belongs to `kind`.
  int IsComTypeOfEntType(int kind, int comId);

  // --- Component ids ---------------------------------------------------------
  int GetComId(const AcDbObjectId& id, int& comId);
  // The same on an entity the caller holds open.
  int GetComIdOfEnt(const CKwAcEntity* entity, int& comId);
  int GetComIdText(const AcDbObjectId& id, CString& text);
  int IsSameComId(const AcDbObjectId& a, const AcDbObjectId& b);
  int SetEntComId(const AcDbObjectId& id, const int& comId);
  int UpdateEntFromDb(const AcDbObjectId& id);

  // --- User selections ---------------------------------------------------------
  // The user selects entities at the host's selection prompt. `dxfFilter` is a
  // comma-separated list of DXF type names ("line,arc"); with it the prompt is
  // `prompt` ("选择对象" when empty), without it the host's own prompt shows and
  // `prompt` is not used. `single` ends the selection after the first answer
  // that selects something. `ids` is emptied first. 5100 with the ids; 5000
  // when the selection ended with nothing selected; -5001 otherwise (cancelled,
  // a filter that cannot be built or read).
  int SelectComFromUser(AcDbObjectIdArray& ids, CString prompt, CString dxfFilter, int single);
  // The user picks entities of one operation type (one component only); the
  // picked ids are appended to `ids`. A cancelled or failed pick, or a type no
  // operation is registered for, leaves `ids` as it was.
  void SelectComsOfOp(CRegistOpSingle::EOpSingle_T opType, AcDbObjectIdArray& ids, const CString& prompt);
  // The user selects lines, arcs, circles, ellipses and polylines; `ids` holds
  // them, or nothing when the selection was cancelled or ended empty.
  void SelectCurves(AcDbObjectIdArray& ids);

  // --- Whole-drawing selections ------------------------------------------------
  // Every entity of the drawing that the filter takes. 1 with `ids` replaced by
  // them; 0 when nothing matches or the filter is null, with `ids` unchanged.
  // The filter list is taken over: it is released and `filter` set to null.
  int SelectAllByFilter(AcDbObjectIdArray& ids, resbuf*& filter);
  // Every entity of a component kind (TVOC::GetComFilter), as SelectAllByFilter;
  // 0 for a kind without a filter.
  int SelectAllOfTVOCType(AcDbObjectIdArray& ids, TVOC::TVOCType kind);
  // Every entity of the DXF type names (comma-separated), as SelectAllByFilter.
  int SelectAllByDxfName(AcDbObjectIdArray& ids, const CString& dxfNames);
};

void DeletePubFunTarvel();
