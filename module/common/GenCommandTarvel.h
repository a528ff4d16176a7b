#pragma once
// The entity utility singleton: component kinds of entities, component ids,
// selections, curve conversions, floor values and line-component outlines.
// One instance, created on first use and deleted when the module unloads.
//
// Conventions: a failed open or an entity of another class answers 0 (kind
// code 0) and leaves every out argument unchanged; nothing is printed.
#include "arx/acutResbuf.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGe.h"
#include "entities/TVOC.h"
#include "kernel/op/RegistOpSingle.h"
#include "mfc/afx.h"

class CKwAcEntity;
class CGeoOprator;
class AcDbPolyline;

class CPubFunTarvel {
 public:
  CPubFunTarvel();
  static CPubFunTarvel* Instance();
  ~CPubFunTarvel();
  CPubFunTarvel(const CPubFunTarvel&) = delete;
  CPubFunTarvel& operator=(const CPubFunTarvel&) = delete;

  // --- Polyline offsets (the engine this singleton owns) ------------------------
  CGeoOprator* GetGeoOprator() const { return m_pGeoOprator; }
  // `src` moved sideways by `dist` into `out` (CGeoOprator::OffsetPoly); 1 when
  // made, 0 with `out` unchanged.
  int OffsetPoly(const AcDbPolyline& src, const double& dist, AcDbPolyline& out);
  // The largest region the segments of `src` enclose, from the union of what
  // they enclose (Large) or from the smallest faces (Fast); 1 with `out`
  // replaced by its outline, 0 with `out` unchanged.
  int GetMaxAreaPolyLarge(const AcDbPolyline& src, AcDbPolyline& out);
  int GetMaxAreaPolyFast(const AcDbPolyline& src, AcDbPolyline& out);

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

  // --- Curves, wall borders and floor values ----------------------------------

  // 1 when the entity is of class T or one derived from it; 0 for an invalid
  // id, one that does not open for read, or another class. Defined for
  // AcDbPolyline, AcDbCircle, AcDbEllipse, CKwAcWall and CKwAcLineEnt.
  template <class T>
  int IsEntKindOf(const AcDbObjectId& id);

  // Curve conversions. A converted entity gives one polyline: the user's own
  // polyline (`temporary` 0), or a new polyline appended to the working
  // drawing (`temporary` 1) for a circle (closed, two half arcs), an ellipse
  // (closed, one arc per tenth of it), a line, an arc, a wall (its centre
  // border) and a line component (its centre line). Anything else gives a null
  // id and 0. Whatever the conversion appended on the way (a copy of the
  // circle, the pieces of the ellipse) is gone again when it returns.
  void ConvertEntToPolyline(const AcDbObjectId& id, AcDbObjectId& polyId, int& temporary);
  // Both lists are replaced: one polyline id per id (null ids kept in place),
  // and the new polylines, which the caller erases when done.
  void ConvertToPolylines(const AcDbObjectIdArray& ids, AcDbObjectIdArray& polylines,
                          AcDbObjectIdArray& temporaries);
  // The same, then open polylines whose ends meet are joined one curve at a
  // time into new open polylines (arcs keep their shape, the shared point comes
  // once); the joined ones leave the polyline list, and open polylines of at
  // most two vertices that joined nothing are dropped from it. Every polyline
  // made (joined chains included) is in the temporaries.
  void ConvertToPolylinesAndJoin(const AcDbObjectIdArray& ids, AcDbObjectIdArray& polylines,
                                 AcDbObjectIdArray& temporaries);

  // Wall borders. PickWall: the user picks one entity ("\n 请选择对象"); the
  // input status when it is not 5100; 5100 with the wall and the pick point
  // for a wall; -5001 for anything else (out arguments then unchanged).
  int PickWall(AcDbObjectId& wallId, AcGePoint3d& pickPt);
  // The index of the non-null border nearest to the point, when it lies
  // within 10000 of it (the earlier of two equally near); -1 for none.
  int FindNearestBorder(const CArray<class CGeBorder>& borders, const AcGePoint3d& pt);
  // The left border, right border or centre line of a picked wall, whichever
  // is nearest to the pick, carrying the wall's id; 1, or 0 (border unchanged).
  int PickWallBorder(class CGeBorder& border);

  // Floor values. Writes the main-body area, projecting-component area and
  // formula texts into the current floor's row of the floor table ("ztjzmj",
  // "ytjzmj", "jss") and saves it: 1 when the row was written and saved; 0
  // when there is no floor table, no row of the current floor, a text holds a
  // number that is not finite ("inf", "nan"), or the write or save is refused
  // (nothing stored then).
  int SaveBuildAreaValues(CString mainArea, CString projectingArea, CString formula);

  // The outline of a line component as points with the bulge of the segment
  // that starts at each (both arrays replaced). The width w is the
  // component's width, less its left width l when `withoutLeft` is set. A
  // closed component gives one loop, its centre line moved by -w (to the
  // right) when it runs counter-clockwise and by l (to the left) otherwise.
  // An open one gives its centre line moved by -w, then, back from its end,
  // its centre line moved by l (with `withoutLeft`) or the centre line itself
  // (without), a reversed vertex carrying the negated bulge of the segment
  // before it. 1; 0 with both arrays unchanged when the id is no line
  // component that opens for read or the centre line does not move.
  int GetLineEntOutline(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges, int withoutLeft);

 private:
  CGeoOprator* m_pGeoOprator = nullptr;  // owned: made with this object, deleted with it
};

void DeletePubFunTarvel();

// A scope over raft foundations (CKwAcMtjc): it turns their fill off while it
// lives and on again when it ends. Ids that do not open for write, or are no
// raft foundation, are passed over.
class CMtjcFillGuard {
 public:
  explicit CMtjcFillGuard(const AcDbObjectIdArray& rafts);
  ~CMtjcFillGuard();
  CMtjcFillGuard(const CMtjcFillGuard&) = delete;
  CMtjcFillGuard& operator=(const CMtjcFillGuard&) = delete;
  // Sets the fill flag of each raft and has it drawn again.
  void SetFill(int fill);

 private:
  AcDbObjectIdArray m_rafts;
};
