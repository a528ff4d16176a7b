#pragma once
// The component attributes that give a new line component its width, read as
// numbers. The project database takes any text as an attribute, and the
// entity library passes over a width it cannot read, keeping the width it had
// (0 for a new strip) or taking the next attribute of its section (a
// thickness). A width typed as text that is no number, or a negative one,
// would so make a component of a width nobody gave; the creators refuse it
// instead and say so.
#include "mfc/afx.h"

namespace ComWidthAttr {

// What an attribute read as a number gives.
enum class Read { kMissing, kNoNumber, kNumber };

// Attribute `name` (parameter type "Vx") of component `comId` as a finite
// decimal number: kNumber with `value`; kNoNumber when the component has it
// but as text that is no number ("abc", "12abc", empty, "1e999", hex);
// kMissing when it has none. `value` changes only with kNumber.
Read ReadNumber(int comId, LPCTSTR name, double& value);

// The width attribute a new line component of this component's type takes
// its width from, read as ReadNumber does: "Width" for aprons, "kd" for
// post-cast strips, for drains, eaves, outer-wall nodes, copings, parapet
// boards and user line components the first of "Width", "hd", "kd" the
// component has; kMissing for the types of fixed widths (railings, free steps
// and ramps) and for types that are no line component.
Read ReadLineWidth(int comId, double& width);

// Whether the line width of the component can make a strip: true when its
// width attribute is missing (the kind's own default applies) or a number not
// below 0; otherwise false, with Refuse said.
bool LineWidthAccepted(int comId);

// Says on the command line that the component's width makes no component:
// "\n散水宽度无效，不能生成散水！" for an apron, with its type's name for any
// other type.
void Refuse(int comId);

}  // namespace ComWidthAttr
