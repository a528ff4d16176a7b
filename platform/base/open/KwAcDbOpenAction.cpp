#include "base/open/KwAcDbOpenAction.h"

namespace {
CKwAcDbOpenAction::Failure& lastFailure() {
  static CKwAcDbOpenAction::Failure failure;
  return failure;
}
}  // namespace

CKwAcDbOpenAction::~CKwAcDbOpenAction() { CloseAction(); }

int CKwAcDbOpenAction::OpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                  const CString& file, int line) {
  CloseAction();
  AcDbObject* opened = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(opened, id, mode, openErased);
  if (es != Acad::eOk || !opened) {
    if (es == Acad::eOk) es = Acad::eNullObjectPointer;
    lastFailure() = {file, line, static_cast<int>(es)};
    return static_cast<int>(es);
  }
  m_object = opened;
  object = opened;
  return 0;
}

int CKwAcDbOpenAction::OpenEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                  const CString& file, int line) {
  AcDbObject* object = nullptr;
  int status = OpenObject(object, id, mode, openErased, file, line);
  if (status != 0) return status;
  AcDbEntity* asEntity = AcDbEntity::cast(object);
  if (!asEntity) {
    CloseAction();
    lastFailure() = {file, line, static_cast<int>(Acad::eNotAnEntity)};
    return Acad::eNotAnEntity;
  }
  entity = asEntity;
  return 0;
}

void CKwAcDbOpenAction::CloseAction() {
  if (m_object) {
    m_object->close();
    m_object = nullptr;
  }
}

const CKwAcDbOpenAction::Failure& CKwAcDbOpenAction::LastFailure() { return lastFailure(); }
