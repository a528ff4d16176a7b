/*
 * Registers and removes entity class descriptors, with the caller's `slot` as the module's record
 * of each. Registration and lookup build a class from the same parent, flags and application name,
 * so either may come first.
 */
#include "ui/PreviewClassReg.h"

namespace tarvel_ui {

namespace {
constexpr int kPreviewProxyFlags = 1;
constexpr const ACHAR* kParentClass = L"AcDbEntity";
constexpr const ACHAR* kAppName = L"ModelTarvel";

// The class the host's "ClassDictionary" holds under the name.
AcRxClass* registeredUnder(const ACHAR* name) { return AcRxClass::cast(acrxClassDictionary->at(name)); }
}  // namespace

void RegisterPreviewClass(AcRxClass*& slot, const ACHAR* name, const ACHAR* dxfName, AcRxPseudoConstructor ctor) {
  // A filled slot whose name is absent from the dictionary passes through this block and receives
  // a new descriptor.
  if (slot) {
    AcRxClass* found = registeredUnder(name);
    if (found == slot) return;
    if (found) {
      acrx_abort(L"Class mismatch");
      return;
    }
  }
  slot = newAcRxClass(name, kParentClass, kPreviewProxyFlags, ctor, dxfName, kAppName);
}

AcRxClass* LookUpPreviewClass(AcRxClass*& slot, const ACHAR* name, const ACHAR* dxfName, AcRxPseudoConstructor ctor) {
  if (slot) return slot;
  slot = registeredUnder(name);
  if (!slot) slot = newAcRxClass(name, kParentClass, kPreviewProxyFlags, ctor, dxfName, kAppName);
  return slot;
}

void UnregisterPreviewClass(AcRxClass*& slot) {
  if (!slot) return;
  deleteAcRxClass(slot);
  // Cleared so that a later lookup does not return the deleted descriptor.
  slot = nullptr;
}

}  // namespace tarvel_ui
