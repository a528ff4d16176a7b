#pragma once
// The operation objects of the product's other modules, registered with the
// framework's registries (CRegistOpSingle and CRegisterForCmd) when this
// library is loaded, so that picks, listings and queries by operation type
// reach walls, columns, footings, rafts, beams and groups:
//
//   type  0 wall (CKwAcWall)              line kind
//   type  1 column (CKwAcPole)            point kind
//   type  2 pile cap or footing (CKwAcDuJi)  area kind
//   type  4 raft foundation (CKwAcMtjc)   area kind
//   type 27 beam with spans (CKwAcLiangZZ)  line kind
//   type -5 group                          (objects of DXF type "GROUP")
//
// Each takes exactly the entities of its class (IsOwnEnt, GetEntFilter); the
// other modules' component-type numbers are theirs, so IsOwnComType answers 0.
// Every other slot keeps the framework's default of its shape base; the
// raft's GetBG thus gives three points of its top. The group operation owns
// the drawing groups (AcDbGroup, arx/db/AcDbGroup.h; MODEL_GROUP makes them),
// which a selection with group selection on picks whole.
class CGjOp;

namespace tarvel::siblings {

// Registers the six operations (again after UnregisterSiblingOperations);
// registering twice changes nothing.
void RegisterSiblingOperations();
// Takes them out of both registries (they stay alive for a later registration).
void UnregisterSiblingOperations();
// The operation object of one of the six types, registered or not; null for
// another type.
CGjOp* SiblingOperation(int opType);

}  // namespace tarvel::siblings
