#pragma once
// The operation framework: one registered operation object per component kind,
// called back whenever the framework needs something kind-specific.
//
// Every slot answers an int: 1 for done or true, 0 for not done or false. The
// defaults here answer 0 (nothing known about the kind) so that an operation
// class that does not override a slot is recognisably "not handled".
#include "mfc/afx.h"

class CGjOp : public CObject {
  DECLARE_DYNAMIC(CGjOp)
 public:
  CGjOp() = default;
  ~CGjOp() override;
  // The component-type number this operation serves.
  virtual int IsOwnComType(int comtype) { return 0; }
};

// Shapes of component: point, line and area kinds, and the variants for the
// product's custom components. The second base of the custom variants carries
// nothing.
class CDotTypeOpBase : public CGjOp {
  DECLARE_DYNAMIC(CDotTypeOpBase)
};
class CLineTypeOpBase : public CGjOp {
  DECLARE_DYNAMIC(CLineTypeOpBase)
};
class CAreaTypeOpBase : public CGjOp {
  DECLARE_DYNAMIC(CAreaTypeOpBase)
};

class CGjPlOPBase {
 public:
  virtual ~CGjPlOPBase() = default;
};

class CCusDotTypeOpBase : public CDotTypeOpBase, public CGjPlOPBase {
  DECLARE_DYNAMIC(CCusDotTypeOpBase)
};
class CCusLinetypeOpBase : public CLineTypeOpBase, public CGjPlOPBase {
  DECLARE_DYNAMIC(CCusLinetypeOpBase)
};
class CCusAreatypeOpBase : public CAreaTypeOpBase, public CGjPlOPBase {
  DECLARE_DYNAMIC(CCusAreatypeOpBase)
};
