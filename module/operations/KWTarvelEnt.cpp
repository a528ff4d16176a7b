/*
 * Carries elevations between an xrecord in an entity's extension dictionary and the entity's own
 * elevation record, and reads and writes the line elevation data of drains. ReadFromExDict fills
 * m_flag and m_elevation; AddToExDict and UpdateExDict write them out and then call SyncNewBG to
 * bring the entity's record to the same elevation. GetLegacyBG and SetLegacyBG wrap these steps
 * for callers. Most opens sit in a block of their own, since a later step often opens the same
 * object again and would be refused while it is still open for write.
 */
#include "operations/KWTarvelEnt.h"

#include <cwchar>
#include <memory>

#include "arx/acutResbuf.h"
#include "arx/acutads.h"
#include "arx/db/AcDbDictionary.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwFunGeo.h"
#include "base/cls/ErrLog.h"
#include "common/GenCommandTarvel.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "entities/KwEntities.h"
#include "geometry/KwPoly.h"
#include "kernel/bg/BGOpr.h"
#include "project/ComponentsContainer.h"
#include "project/ParmNames.h"
#include "project/ProjectVar.h"

namespace {

const wchar_t* const kSourceFile = L"KWTarvelEnt";

// The two values of a record: a flag in an integer group, then an elevation in
// a real group. Anything else was not written as this record.
bool ReadRecordChain(const resbuf* chain, int& flag, double& elevation) {
  // Two items are required; whatever follows them in the chain is not looked at.
  if (!chain || !chain->rbnext) return false;
  const resbuf* flagItem = chain;
  const resbuf* valueItem = chain->rbnext;
  int value = 0;
  // The flag is accepted in any integer width, not only the 32-bit group 90 that NewRecordChain
  // writes; a 64-bit value is narrowed to int.
  switch (acutValueKindOf(flagItem->restype)) {
    case AcutValueKind::kShort:
      value = flagItem->resval.rint;
      break;
    case AcutValueKind::kLong:
      value = flagItem->resval.rlong;
      break;
    case AcutValueKind::kInt64:
      value = static_cast<int>(flagItem->resval.mnInt64);
      break;
    default:
      return false;
  }
  if (acutValueKindOf(valueItem->restype) != AcutValueKind::kReal) return false;
  // The outputs are set only after both items have passed, so a refused chain leaves them as they
  // were.
  flag = value;
  elevation = valueItem->resval.rreal;
  return true;
}

// The chain a record is written with.
resbuf* NewRecordChain(int flag, double elevation) { return acutBuildList(90, flag, 40, elevation, 0); }

// Writes [90 flag, 40 elevation] into the open record.
bool WriteRecordChain(AcDbXrecord* record, int flag, double elevation) {
  resbuf* chain = NewRecordChain(flag, elevation);
  bool written = chain && record->setFromRbChain(chain) == Acad::eOk;
  // setFromRbChain copies the chain, so it still belongs to this function and is released whether
  // or not the write worked.
  acutRelRb(chain);
  return written;
}

// The entity opened for write as a component entity, through the guard.
struct WriteOpenComponent {
  // `ent` is usable only while this struct lives, because the guard holds the entity open. The
  // caller passes its own line number so that a failed open is reported at the call site.
  TKwAcDbOpenAcTion<CKwAcEntity> guard;
  CKwAcEntity* ent = nullptr;
  bool Open(const AcDbObjectId& id, int line) {
    return guard.Open(ent, id, AcDb::kForWrite, false, kSourceFile, line) == 0;
  }
};

// Releases the extension dictionary of the entity when it is empty; the
// elevation record reset too when asked.
int ReleaseExDict(CKWTarvelEntOld& self, const AcDbObjectId& id, bool reset) {
  // Asked through the object, so a derived class can override IsValid2 and refuse the entity.
  if (!self.IsValid2(id)) return 0;
  {
    // This block must end before ResetBGMode below, which opens the same entity for write itself.
    CKwAcDbOpenAction action;
    AcDbObject* obj = nullptr;
    if (action.OpenObject(obj, id, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return 0;
    obj->releaseExtensionDictionary();
  }
  if (reset) CKWTarvelEntOld::ResetBGMode(id);
  return 1;
}

}  // namespace

// --- Kind test ----------------------------------------------------------------------

template <class T>
int IsEntKindOf(const AcDbObjectId& id) {
  if (!id.isValid()) return 0;
  try {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return 0;
    // The kind is read before close(), after which the pointer may no longer be used.
    int kind = ent->isKindOf(T::desc()) ? 1 : 0;
    ent->close();
    return kind;
  } catch (...) {
    acutPrintf(L"24/9/2007 15:17");
    return 0;
  }
}

// The template's body is visible only in this source file, so each further class T needs an
// instantiation here and an extern declaration in the header.
template int IsEntKindOf<CKwAcEntity>(const AcDbObjectId& id);

// --- The old record -----------------------------------------------------------------

CKWTarvelEntOld::~CKWTarvelEntOld() = default;

int CKWTarvelEntOld::IsValid1(const AcDbObjectId&) { return 1; }
int CKWTarvelEntOld::IsValid2(const AcDbObjectId&) { return 1; }

int CKWTarvelEntOld::ReadFromExDict(const AcDbObjectId& id) {
  if (!IsEntKindOf<CKwAcEntity>(id)) return 0;
  AcDbObjectId dictId;
  {
    CKwAcDbOpenAction action;
    AcDbObject* obj = nullptr;
    if (action.OpenObject(obj, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
    // Only the dictionary's id leaves the block; the entity is not kept open while the dictionary
    // is read.
    dictId = obj->extensionDictionary();
  }
  if (dictId.isNull()) return 0;

  AcDbObject* entry = nullptr;
  {
    TKwAcDbOpenAcTion<AcDbDictionary> guard;
    AcDbDictionary* dict = nullptr;
    if (guard.Open(dict, dictId, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
    // getAt opens the entry itself, separately from the dictionary's guard. From here on the entry
    // has to be closed by hand on each path.
    if (dict->getAt(kEntryName, entry, AcDb::kForRead) != Acad::eOk) return 0;
  }
  AcDbXrecord* record = AcDbXrecord::cast(entry);
  // The cast gives null for an entry of another class, which is then closed through the base
  // pointer.
  if (!record) {
    entry->close();
    return 0;
  }
  resbuf* chain = nullptr;
  // rbChain allocates a chain that the caller owns. The record can therefore be closed before the
  // chain is examined, and the chain must be released afterwards. If none was delivered, `chain`
  // stays null and ReadRecordChain refuses it.
  record->rbChain(&chain);
  record->close();
  int flag = 0;
  double elevation = 0.0;
  bool read = ReadRecordChain(chain, flag, elevation);
  acutRelRb(chain);
  if (!read) return 0;
  // The members are touched only here, after every check, so a failed read keeps the object's
  // earlier values.
  m_flag = flag;
  m_elevation = elevation;
  return 1;
}

int CKWTarvelEntOld::AddToExDict(const AcDbObjectId& id) {
  if (!IsEntKindOf<CKwAcEntity>(id)) return 0;
  AcDbObjectId dictId;
  {
    WriteOpenComponent open;
    if (!open.Open(id, __LINE__)) {
      CErrLog::Instance()->PrintErrorMsg(L"CKWTarvelEntOld::AddToExDict函数中 打开实体出错", 800);
      return 0;
    }
    // An entity that already has an extension dictionary keeps it, so the result is not looked at;
    // the id read next serves both cases.
    open.ent->createExtensionDictionary();
    dictId = open.ent->extensionDictionary();
  }
  {
    TKwAcDbOpenAcTion<AcDbDictionary> guard;
    AcDbDictionary* dict = nullptr;
    if (guard.Open(dict, dictId, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) {
      CErrLog::Instance()->PrintErrorMsg(L"CKWTarvelEntOld::AddToExDict函数中 打开扩展记录出错", 800);
      return 0;
    }
    auto* record = new AcDbXrecord;
    AcDbObjectId recordId;
    // Once setAt succeeds the record belongs to the database and is open, so it must be closed and
    // not deleted. If setAt fails, it still belongs to this function and is deleted.
    if (dict->setAt(kEntryName, record, recordId) != Acad::eOk) {
      delete record;
      return 0;
    }
    guard.Close();
    WriteRecordChain(record, m_flag, m_elevation);
    record->close();
  }
  // Comes after the blocks because SyncNewBG opens the entity again, for read and then for write.
  SyncNewBG(id, m_elevation);
  return 1;
}

int CKWTarvelEntOld::UpdateExDict(const AcDbObjectId& id) {
  AcDbObjectId dictId;
  {
    CKwAcDbOpenAction action;
    AcDbObject* obj = nullptr;
    // Opened for write although only an id is read, so an entity that cannot be changed stops the
    // update before its record is touched.
    if (action.OpenObject(obj, id, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return 0;
    dictId = obj->extensionDictionary();
  }
  if (dictId.isNull()) return 0;
  AcDbObject* entry = nullptr;
  {
    TKwAcDbOpenAcTion<AcDbDictionary> guard;
    AcDbDictionary* dict = nullptr;
    if (guard.Open(dict, dictId, AcDb::kForWrite, false, kSourceFile, __LINE__) != 0) return 0;
    if (dict->getAt(kEntryName, entry, AcDb::kForWrite) != Acad::eOk) return 0;
  }
  AcDbXrecord* record = AcDbXrecord::cast(entry);
  // For an entry that is no xrecord `record` is null and nothing is written; the entry is closed
  // either way.
  bool written = record && WriteRecordChain(record, m_flag, m_elevation);
  entry->close();
  if (!written) return 0;
  SyncNewBG(id, m_elevation);
  return 1;
}

int CKWTarvelEntOld::RemoveExDict(const AcDbObjectId& id) { return ReleaseExDict(*this, id, false); }

int CKWTarvelEntOld::RemoveExDictAndReset(const AcDbObjectId& id) { return ReleaseExDict(*this, id, true); }

void CKWTarvelEntOld::ResetBGMode(const AcDbObjectId& id) {
  WriteOpenComponent open;
  if (!open.Open(id, __LINE__)) return;
  if (OdBGData* record = open.ent->GetBGData()) record->Reset(OdBGData::kBothBG);
}

int CKWTarvelEntOld::GetComIdOf(const AcDbObjectId& id) {
  TKwAcDbOpenAcTion<CKwAcEntity> guard;
  CKwAcEntity* ent = nullptr;
  if (guard.Open(ent, id, AcDb::kForRead, false, kSourceFile, __LINE__) != 0) return 0;
  return ent->GetComId();
}

// Without a usable record the entity keeps the elevation it has now: an
// elevation set after the record was gone is the user's, not a leftover. An
// empty extension dictionary is still released.
int GetLegacyBG(const AcDbObjectId& id, double& elevation, int& isDefault) {
  CKWTarvelEntOld old;
  bool read = old.ReadFromExDict(id) != 0;
  // For example, a record [90 0, 40 0.45] gives 0.45 with isDefault 0. With [90 1, 40 0.45] the
  // stored 0.45 is ignored, the component's attribute is used and the record stays in place.
  if (read && old.m_flag == 0) {
    elevation = old.m_elevation;
    isDefault = 0;
    return 1;
  }
  if (!read) old.RemoveExDict(id);
  isDefault = 1;
  int comId = -1;
  CPubFunTarvel::Instance()->GetComId(id, comId);
  CString text;
  CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vx_ParmType, CComParmsSet_ParmName::Bottombg,
                                        text);
  // wcstod takes the leading number of the text: "0.45m" gives 0.45, and a text that does not
  // begin with a number gives 0.
  elevation = std::wcstod(text.GetString(), nullptr);
  return 1;
}

int SetLegacyBG(const AcDbObjectId& id, double elevation, int flag) {
  CKWTarvelEntOld old;
  // The read serves as the test that a record exists, since one is never created here; both values
  // read are replaced below.
  if (!old.ReadFromExDict(id)) return 0;
  {
    // The redraw request has its own block, so the entity is no longer open for write when
    // UpdateExDict opens it.
    WriteOpenComponent open;
    if (!open.Open(id, __LINE__)) return 0;
    open.ent->Invalidate();
  }
  old.m_flag = flag;
  old.m_elevation = elevation;
  old.UpdateExDict(id);
  return 1;
}

// The old records belong to ramps and steps, which are point and line
// entities, so the entity is opened as any component entity: its record takes
// the value whatever its shape.
void SyncNewBG(const AcDbObjectId& id, double elevation) {
  int comId = CKWTarvelEntOld::GetComIdOf(id);
  int flags = 0;
  CParm bottom, top;
  if (!CProjectGdtz::GetBg(comId, flags, bottom, top)) return;
  WriteOpenComponent open;
  if (!open.Open(id, __LINE__)) return;
  OdBGData* record = open.ent->GetBGData();
  if (!record) return;
  // The mode is set even when neither side bit is present, in which case no value is written.
  record->SetBGMode(static_cast<short>(flags));
  // Bottom is tested first, so flags with both bits set (3) write the bottom only, while 2 writes
  // the top.
  if (flags & OdBGData::kDiBG)
    record->SetDiBG(elevation);
  else if (flags & OdBGData::kDingBG)
    record->SetDingBG(elevation);
}

// --- Line data ----------------------------------------------------------------------

CTVOCGjLineData::~CTVOCGjLineData() = default;

int CTVOCGjLineData::GetBG(int&, AcArray<double>&) { return 0; }
int CTVOCGjLineData::SetBG(int, const AcArray<double>&) { return 0; }
int CTVOCGjLineData::UpdateBG() { return 0; }

int CTVOCGjLineData::GetEndPt(AcGePoint3d& start, AcGePoint3d& end) { return KwFun::geo::GetEndPt(m_id, start, end); }

int CTVOCGjLineData::GetPtsAndBulges(AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  return KwPoly::GetPlPtAndBugle(m_id, points, bulges) ? 1 : 0;
}

// --- Drain data ---------------------------------------------------------------------

CPsgData::~CPsgData() = default;

int CPsgData::GetBG(const AcDbObjectId& id) {
  try {
    if (!KwFun::ent::GetObjectValid(id)) return 0;
    // The data object is owned here, and the unique_ptr frees it on each early return and when
    // something throws.
    std::unique_ptr<CLineEntBG> data(BGOpr::GetLineEntBG(id));
    if (!data) return 0;
    int flag = 0;
    AcArray<double> values;
    // Reading into locals keeps m_flag and m_values unchanged when the data refuse. The data's own
    // mode selects the side.
    if (!data->GetBG(flag, values, data->GetBGMode(), 0)) return 0;
    m_flag = flag;
    m_values = values;
    return 1;
  } catch (...) {
    acutPrintf(L"\n FILE:Gj 15/4/2008 14:18");
    return 0;
  }
}

// Values the data refuse are not written back as if they had been taken.
int CPsgData::SetBG(const AcDbObjectId& id) {
  try {
    if (!KwFun::ent::GetObjectValid(id)) return 0;
    std::unique_ptr<CLineEntBG> data(BGOpr::GetLineEntBG(id));
    if (!data) return 0;
    // The data were fetched afresh, so the values go to the side the drain's record names now, not
    // the side it named when GetBG ran.
    if (!data->SetBG(m_flag, m_values, data->GetBGMode())) return 0;
    return data->SetData();
  } catch (...) {
    acutPrintf(L"\n FILE:Gj 15/4/2008 14:18");
    return 0;
  }
}

int GetPsgBGFlag(const AcDbObjectId& id) {
  CPsgData data;
  // -1 keeps a failed read apart from flag 0, which is a valid answer.
  if (!data.GetBG(id)) return -1;
  return data.m_flag;
}

int SetPsgBGValues(const AcDbObjectId& id, const AcArray<double>& values) {
  CPsgData data;
  // Reading first fills m_flag, so the new values are written with the sloped flag the drain
  // already has.
  if (!data.GetBG(id)) return 0;
  data.m_values = values;
  return data.SetBG(id);
}

int GetPsgBGValues(const AcDbObjectId& id, AcArray<double>& values) {
  CPsgData data;
  if (!data.GetBG(id)) return 0;
  // Values are added behind those already in the list; pass an empty list to get the drain's
  // alone.
  values.append(data.m_values);
  return 1;
}
