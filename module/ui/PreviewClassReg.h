#pragma once
// Registration of the module's transient preview entity classes with the
// host's class dictionary, shared by both previews.
//
// RegisterPreviewClass: when the module already holds a descriptor for the
// name, the name is looked up in the class dictionary; the same descriptor
// there leaves everything as it is, another class under the name stops with
// acrx_abort("Class mismatch"). Otherwise the class is made under
// "AcDbEntity" (proxy flags 1, application "ModelTarvel") and kept in `slot`.
//
// LookUpPreviewClass: the descriptor in `slot`; while that is empty, the
// dictionary's class of the name is kept, and when the dictionary has none
// the class is registered, so a preview made before the load sequence still
// answers its own class.
//
// UnregisterPreviewClass: removes the module's descriptor (the module is being
// unloaded, its pseudo-constructor goes with it).
#include "arx/rx/AcRx.h"

namespace tarvel_ui {

void RegisterPreviewClass(AcRxClass*& slot, const ACHAR* name, const ACHAR* dxfName, AcRxPseudoConstructor ctor);
AcRxClass* LookUpPreviewClass(AcRxClass*& slot, const ACHAR* name, const ACHAR* dxfName, AcRxPseudoConstructor ctor);
void UnregisterPreviewClass(AcRxClass*& slot);

}  // namespace tarvel_ui
