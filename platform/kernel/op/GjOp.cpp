#include "kernel/op/GjOp.h"

IMPLEMENT_DYNAMIC(CGjOp, CObject)
IMPLEMENT_DYNAMIC(CDotTypeOpBase, CGjOp)
IMPLEMENT_DYNAMIC(CLineTypeOpBase, CGjOp)
IMPLEMENT_DYNAMIC(CAreaTypeOpBase, CGjOp)
IMPLEMENT_DYNAMIC(CCusDotTypeOpBase, CDotTypeOpBase)
IMPLEMENT_DYNAMIC(CCusLinetypeOpBase, CLineTypeOpBase)
IMPLEMENT_DYNAMIC(CCusAreatypeOpBase, CAreaTypeOpBase)

CGjOp::~CGjOp() = default;
