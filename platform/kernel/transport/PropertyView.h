#pragma once
// The framework's property view of one entity, as a host command (group
// "TARVEL_KERNEL"; see the README, "Kernel commands").
//
// KW_PROPS asks for entities one click at a time ("Select object: ") until
// Enter or Esc. For each picked entity it finds the registered operation
// object whose kind owns it (the first in registration order) and prints what
// the property panel shows of it, each line from that object's slots:
//   <handle> <class>, operation type <id>, component <component id>
//     Name: GetGjNameByComId with the full name (nameOnly 0)
//     Tip: the second string of GetTipInfoImp, one line per parameter
//     Size: GetSizeInfoImp
//     Elevation: GetBG in the form of the object's shape: one value for
//       point kinds; "mode M: v1, v2, ..." for line kinds; "mode M:" and the
//       three points for area kinds
//     Properties: the property set of the transport registered for the
//       component's type (CDataTransportManager::GetComProp), one line per
//       entry "name: value" in the set's order; "(none)" when it gives none,
//       with the transport's error message when it failed
//     Parameters: the class, component id and comtype of the parameter
//       object the transport makes for the current floor, then one line per
//       member (CKwEntParm::ListMembers); "(none)" when it makes none
// Values are written as project/ParmText.h writes them. A slot that answers 0
// shows "(none)". A click on nothing, or on an entity
// that no registered kind owns, is reported and asked again.
void RegisterKernelHostCommands();
void UnregisterKernelHostCommands();
