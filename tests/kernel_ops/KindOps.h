#pragma once
// Operation objects of single entity classes for the tests, registered under
// an operation type for the life of the object, as the module registers its
// own.
#include "base/arxbase/KwFunEnt.h"
#include "entities/KwAcEntity.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"

namespace opstest {

template <class Base>
class KindOp : public Base {
 public:
  KindOp(int opType, AcRxClass* cls) : type_(opType), cls_(cls) {
    CRegistOpSingle::RegistMe(type_, this);
  }
  ~KindOp() override { CRegistOpSingle::UnRegistMe(type_, this); }
  int IsOwnEnt(const AcDbObjectId& id) override { return KwFun::ent::IsKindOf(id, cls_) ? 1 : 0; }
  int GetEntFilter(resbuf*& filter) override { return CKwAcEntity::GetFilterForClass(cls_, filter); }
  int type() const { return type_; }

 private:
  int type_;
  AcRxClass* cls_;
};

}  // namespace opstest
