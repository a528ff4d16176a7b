/*
 * Keeps two process-wide lists of operation pointers, one of id and object pairs and one of plain
 * pointers without duplicates. Both live in function-local statics built on first call, so static
 * initialisers elsewhere can register before main runs. Lookups scan from the front, and the lists
 * hold bare pointers, so an operation has to be unregistered before it is deleted.
 */
#include "kernel/op/RegistOpSingle.h"

#include <algorithm>

namespace {
std::vector<std::pair<int, CGjOp*>>& opRegistry() {
  static std::vector<std::pair<int, CGjOp*>> reg;
  return reg;
}
std::vector<CGjOp*>& cmdRegistry() {
  static std::vector<CGjOp*> reg;
  return reg;
}
}  // namespace

void CRegistOpSingle::RegistMe(int opId, CGjOp* op) {
  if (!op) return;
  auto& reg = opRegistry();
  for (auto& entry : reg) {
    if (entry.first == opId) {
      // Replaced in place: the id keeps its position and gets no second entry.
      entry.second = op;
      return;
    }
  }
  reg.emplace_back(opId, op);
}

void CRegistOpSingle::UnRegistMe(int opId, CGjOp* op) {
  if (!op) return;
  auto& reg = opRegistry();
  reg.erase(std::remove_if(reg.begin(), reg.end(),
                           [&](const auto& e) { return e.first == opId && e.second == op; }),
            reg.end());
}

int CRegistOpSingle::GetMe(int opId, CGjOp*& op) {
  for (auto& entry : opRegistry()) {
    if (entry.first == opId) {
      op = entry.second;
      return 1;
    }
  }
  return 0;
}

int CRegistOpSingle::GetOpType(const CGjOp* op, int& opId) {
  if (!op) return 0;
  for (auto& entry : opRegistry()) {
    // An object may stand under several ids; the first one in list order is given.
    if (entry.second == op) {
      opId = entry.first;
      return 1;
    }
  }
  return 0;
}

std::vector<std::pair<int, CGjOp*>> CRegistOpSingle::GetAll() { return opRegistry(); }

void CRegisterForCmd::RegistForDeletCmd(CGjOp* op) {
  if (!op) return;
  auto& reg = cmdRegistry();
  if (std::find(reg.begin(), reg.end(), op) == reg.end()) reg.push_back(op);
}

void CRegisterForCmd::UnRegistForDeleteCmd(CGjOp* op) {
  if (!op) return;
  auto& reg = cmdRegistry();
  reg.erase(std::remove(reg.begin(), reg.end(), op), reg.end());
}

void CRegisterForCmd::GetAllSingleForCmd(std::vector<CGjOp*>& ops) {
  // Appends after what the caller's vector already holds.
  ops.insert(ops.end(), cmdRegistry().begin(), cmdRegistry().end());
}
