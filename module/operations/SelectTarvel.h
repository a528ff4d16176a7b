#pragma once
// The module's selection class for the framework's data transport: it lists the
// module's own entities with their component ids. The framework builds every
// selection of the property tree on that list.
#include "kernel/transport/DataTransport.h"

class CSelectTarvel : public CSelect {
  DECLARE_DYNCREATE(CSelectTarvel)
 public:
  ~CSelectTarvel() override;

  // Appends, in model-space order, every entity of the working drawing that is
  // a component of the module (every kind but the construction segment) with
  // its component id at the same position. Erased entities and entities that
  // do not open are left out. 1 when model space was walked; 0 (nothing
  // appended) when the drawing has no model space to walk.
  int GetAllEntImp(AcDbObjectIdArray& ids, AcArray<int>& comIds) override;
};
