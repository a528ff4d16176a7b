#include "siblings/SiblingOps.h"

#include <memory>
#include <vector>

#include "base/arxbase/KwFunEnt.h"
#include "entities/KwEntities.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"

namespace tarvel::siblings {
namespace {

// The operation of a kind that is one entity class, over its shape base.
template <class Base>
class CClassOp : public Base {
 public:
  explicit CClassOp(AcRxClass* (*desc)()) : desc_(desc) {}
  int IsOwnEnt(const AcDbObjectId& id) override { return KwFun::ent::IsKindOf(id, desc_()) ? 1 : 0; }
  int GetEntFilter(resbuf*& filter) override { return CKwAcEntity::GetFilterForClass(desc_(), filter); }

 private:
  AcRxClass* (*desc_)();
};

// Groups: objects whose class has the DXF name "GROUP".
class CGroupOp : public CGjOp {
 public:
  int IsOwnEnt(const AcDbObjectId& id) override {
    if (id.isNull() || !id.isValid() || id.isErased()) return 0;
    const AcRxClass* cls = id.objectClass();
    return cls != nullptr && std::wstring(cls->dxfName()) == kGroupDxf ? 1 : 0;
  }
  int GetEntFilter(resbuf*& filter) override {
    filter = acutBuildList(RTDXF0, kGroupDxf, 0);
    return filter != nullptr ? 1 : 0;
  }

 private:
  static constexpr const ACHAR* kGroupDxf = L"GROUP";
};

struct Entry {
  int opType;
  std::unique_ptr<CGjOp> op;
};

std::vector<Entry>& table() {
  static std::vector<Entry> t = [] {
    std::vector<Entry> v;
    v.push_back({CRegistOpSingle::OP_WALL, std::make_unique<CClassOp<CLineTypeOpBase>>(&CKwAcWall::desc)});
    v.push_back({CRegistOpSingle::OP_COLUMN, std::make_unique<CClassOp<CDotTypeOpBase>>(&CKwAcPole::desc)});
    v.push_back({CRegistOpSingle::OP_FOOTING, std::make_unique<CClassOp<CAreaTypeOpBase>>(&CKwAcDuJi::desc)});
    v.push_back({CRegistOpSingle::OP_RAFT, std::make_unique<CClassOp<CAreaTypeOpBase>>(&CKwAcMtjc::desc)});
    v.push_back({CRegistOpSingle::OP_BEAM, std::make_unique<CClassOp<CLineTypeOpBase>>(&CKwAcLiangZZ::desc)});
    v.push_back({CRegistOpSingle::OP_GROUP, std::make_unique<CGroupOp>()});
    return v;
  }();
  return t;
}

// Registration when the library is loaded.
struct AtLoad {
  AtLoad() { RegisterSiblingOperations(); }
} atLoad;

}  // namespace

void RegisterSiblingOperations() {
  for (Entry& e : table()) {
    CRegistOpSingle::RegistMe(e.opType, e.op.get());
    CRegisterForCmd::RegistForDeletCmd(e.op.get());
  }
}

void UnregisterSiblingOperations() {
  for (Entry& e : table()) {
    CRegisterForCmd::UnRegistForDeleteCmd(e.op.get());
    CRegistOpSingle::UnRegistMe(e.opType, e.op.get());
  }
}

CGjOp* SiblingOperation(int opType) {
  for (Entry& e : table())
    if (e.opType == opType) return e.op.get();
  return nullptr;
}

}  // namespace tarvel::siblings
