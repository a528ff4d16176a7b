#pragma once
// The registries of operation objects.
//
// CRegistOpSingle maps an operation-type id to the one operation object of that
// kind; CRegisterForCmd keeps the list of every registered operation object in
// registration order (the framework walks it for whole-drawing commands).
// Neither registry owns the objects: each operation class creates, registers,
// unregisters and deletes its own singleton.
#include <utility>
#include <vector>

class CGjOp;

class CRegistOpSingle {
 public:
  // Operation-type ids of the framework.
  enum EOpSingle_T {
    OP_GROUP = -5,
    OP_WALL = 0,
    OP_COLUMN = 1,
    OP_FOOTING = 2,
    OP_RAFT = 4,
    OP_BEAM = 27,
    OP_BUILDAREA = 33,
    OP_HJD = 34,
    OP_OUTERCOM = 35,
    OP_PD = 36,
    OP_PSG = 37,
    OP_SS = 38,
    OP_STEP = 39,
    OP_TY = 40,
    OP_WELL = 41,
    OP_YTYPZS = 42,
    OP_RAILINGBOARD = 43,
    OP_YADING = 44,
    OP_STEPEX = 45,
    OP_PDEX = 46,
    OP_OWN = 47,
    OP_RAILING = 48,
    OP_POINTCOM = 49,
    OP_LINECOM = 50,
    OP_AREACOM = 51,
    OP_CUBECOM = 52,
    OP_PITOFWELL = 74,
    OP_SGD = 91,
  };

  // Registers `op` under `opId`, replacing what was there. A null op is ignored.
  static void RegistMe(int opId, CGjOp* op);
  // Removes the registration of `opId` when it is `op`; a null op or another
  // object under the id changes nothing.
  static void UnRegistMe(int opId, CGjOp* op);
  // Non-zero with the object registered under `opId`; 0 leaves `op` unchanged.
  static int GetMe(int opId, CGjOp*& op);
  // Non-zero with the id under which `op` is registered; 0 leaves `opId` unchanged.
  static int GetOpType(const CGjOp* op, int& opId);
  // Every registration, in registration order (for tests and diagnostics).
  static std::vector<std::pair<int, CGjOp*>> GetAll();
};

class CRegisterForCmd {
 public:
  // Appends `op` unless it is null or already listed.
  static void RegistForDeletCmd(CGjOp* op);
  // Removes `op`; a null or unlisted op changes nothing.
  static void UnRegistForDeleteCmd(CGjOp* op);
  // Every listed operation object, in registration order.
  static void GetAllSingleForCmd(std::vector<CGjOp*>& ops);
};
