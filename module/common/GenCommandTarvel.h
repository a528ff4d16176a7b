#pragma once
// The entity utility singleton: component kinds of entities, component ids,
// selections, curve conversions and floor values. One instance, created on
// first use and deleted when the module unloads.
//
// Conventions: a failed open or an entity of another class answers 0 (kind
// code 0) and leaves every out argument unchanged; nothing is printed.
#include "arx/db/AcDbObjectId.h"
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
};

void DeletePubFunTarvel();
