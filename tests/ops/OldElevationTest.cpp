// Elevations kept by earlier versions: the old record in the extension
// dictionary, its import by the operation classes, and the line and drain
// data.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "arx/acutResbuf.h"
#include "arx/db/AcDbDictionary.h"
#include "base/cls/ErrLog.h"
#include "ops/OpsTestSupport.h"
#include "operations/KWTarvelEnt.h"
#include "operations/TarvelEntBG.h"
#include "project/ComponentsContainer.h"
#include "siblings/KwPole.h"

namespace {

// The helpers build the extension dictionary, put a record in and read it back raw, so the tests
// can check the operation classes without relying on their own reader.
class OldElevation : public opstest::OpsTest {
 protected:
  // Puts `chain` (released here) into the entity's extension dictionary under
  // `key`, making the dictionary when there is none.
  void putRecord(const AcDbObjectId& id, resbuf* chain, const wchar_t* key = CKWTarvelEntOld::kEntryName) {
    // ASSERT_* compiles here because the function returns void, and it leaves only this helper,
    // not the calling test. The helpers that return a value use EXPECT_* with explicit checks
    // instead.
    ASSERT_NE(chain, nullptr);
    AcDbObjectId dictId = makeExDict(id);
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord;
    AcDbObjectId recordId;
    // setAt makes the new record part of the database and leaves it open, so it is closed below
    // and not deleted. Using a key that is already there replaces the entry, which the reader test
    // relies on.
    EXPECT_EQ(dict->setAt(key, record, recordId), Acad::eOk);
    dict->close();
    EXPECT_EQ(record->setFromRbChain(chain), Acad::eOk);
    record->close();
    acutRelRb(chain);
  }
  AcDbObjectId makeExDict(const AcDbObjectId& id) {
    AcDbObject* obj = nullptr;
    EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
    if (!obj) return AcDbObjectId();
    // The status is ignored on purpose of reuse: on an entity that already has a dictionary, the
    // id fetched next is that of the existing one, so a second putRecord works too.
    obj->createExtensionDictionary();
    AcDbObjectId dictId = obj->extensionDictionary();
    obj->close();
    return dictId;
  }
  AcDbObjectId exDictOf(const AcDbObjectId& id) {
    AcDbObject* obj = nullptr;
    EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
    if (!obj) return AcDbObjectId();
    AcDbObjectId dictId = obj->extensionDictionary();
    obj->close();
    return dictId;
  }
  // The record's chain as (group code, value) pairs; empty when there is none.
  std::vector<std::pair<int, double>> recordItems(const AcDbObjectId& id) {
    std::vector<std::pair<int, double>> items;
    AcDbObjectId dictId = exDictOf(id);
    if (dictId.isNull()) return items;
    AcDbDictionary* dict = nullptr;
    EXPECT_EQ(acdbOpenObject(dict, dictId, AcDb::kForRead), Acad::eOk);
    AcDbObject* entry = nullptr;
    Acad::ErrorStatus es = dict->getAt(CKWTarvelEntOld::kEntryName, entry, AcDb::kForRead);
    // Closed before the status is looked at, so the early return does not leave the dictionary
    // open.
    dict->close();
    if (es != Acad::eOk) return items;
    resbuf* chain = nullptr;
    // rbChain allocates a new chain for the caller, which is why the record can be closed at once
    // and the chain is released after the loop.
    AcDbXrecord::cast(entry)->rbChain(&chain);
    entry->close();
    // Only group 90 is read as an integer, the rest as reals. The helper therefore suits chains of
    // 90 and 40, not ones with text or group 70.
    for (resbuf* rb = chain; rb; rb = rb->rbnext)
      items.push_back({rb->restype, rb->restype == 90 ? rb->resval.rlong : rb->resval.rreal});
    acutRelRb(chain);
    return items;
  }
  // Sets the attribute and passes on the container's answer. GetLegacyBG falls back on this text
  // when the old record gives no elevation of its own.
  int bottomAttrOf(int comId, const wchar_t* value) {
    return CComponentsContainer::SetComAttribute(comId, CComParmsSet_ParmName::Bottombg, value);
  }
};

struct ImportCase {
  const char* name;
  // A callable, so Instance() runs inside the test and not while the table is initialised; it also
  // turns the concrete classes into their common base pointer.
  std::function<CDotTypeOpBase*()> op;
  AcRxClass* (*desc)();
  short comType;
};

const ImportCase kRecordKinds[] = {
    {"ramp", [] { return COpBasePD::Instance(); }, &CKwAcPD::desc, 807},
    {"free-outline ramp", [] { return COpBasePDEx::Instance(); }, &CKwAcPDEx::desc, 817},
    {"steps", [] { return COpBaseStep::Instance(); }, &CKwAcStep::desc, 806},
    {"free-outline steps", [] { return COpBaseStepEx::Instance(); }, &CKwAcStepEx::desc, 816},
};

// --- Import by the operation classes ------------------------------------------------------

TEST_F(OldElevation, AnOwnElevationOfTheOldRecordBecomesTheEntitysElevation) {
  for (const ImportCase& c : kRecordKinds) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = make(c.desc, c.comType);
    // Group 90 holds the flag, 0 for an own elevation and 1 for the default, group 40 holds the
    // elevation, and the last 0 ends the list. acutBuildList takes variable arguments, so the real
    // has to be written 300.0; a plain 300 would be passed as an int and misread.
    putRecord(id, acutBuildList(90, 0, 40, 300.0, 0));
    EXPECT_EQ(c.op()->UpdateXDataToEnt(id), 1);
    EXPECT_EQ(IsEntBGDefault(id), 0);
    double value = 0;
    ASSERT_EQ(c.op()->GetBG(id, value), 1);
    EXPECT_DOUBLE_EQ(value, 300.0);
    EXPECT_EQ(recordItems(id).size(), 2u) << "the record stays";
  }
}

// With no usable record the import writes nothing: an elevation the user set
// stays, whatever became of the record.
TEST_F(OldElevation, WithoutAUsableRecordTheElevationIsLeftAsItIs) {
  struct Record {
    const char* name;
    // A factory and not a ready chain: putRecord releases what it is given, and each row is used
    // once for each of the four kinds.
    std::function<resbuf*()> chain;  // null: no record at all
  };
  // The usable form is an integer flag 0 followed by a real. The rows after the first each break
  // it in one way: flag 1, flag as text, integer elevation, reversed order, no elevation.
  const Record records[] = {
      {"no extension dictionary", nullptr},
      {"a default record", [] { return acutBuildList(90, 1, 40, 300.0, 0); }},
      {"flag as text", [] { return acutBuildList(1, L"0", 40, 300.0, 0); }},
      {"elevation as integer", [] { return acutBuildList(90, 0, 70, 300, 0); }},
      {"values swapped", [] { return acutBuildList(40, 300.0, 90, 0, 0); }},
      {"flag only", [] { return acutBuildList(90, 0, 0); }},
  };
  for (const ImportCase& c : kRecordKinds) {
    for (const Record& r : records) {
      SCOPED_TRACE(std::string(c.name) + ", " + r.name);
      AcDbObjectId id = make(c.desc, c.comType);
      if (r.chain) putRecord(id, r.chain());
      // 777 is set before the import and differs from the 300 in the records, so a stray import
      // would show as 300 and a stray reset in the default flag.
      ASSERT_EQ(c.op()->SetBG(id, 777.0), 1);
      EXPECT_EQ(c.op()->UpdateXDataToEnt(id), 1);
      double value = 0;
      ASSERT_EQ(c.op()->GetBG(id, value), 1);
      EXPECT_DOUBLE_EQ(value, 777.0);
      EXPECT_EQ(IsEntBGDefault(id), 0);
      // A dictionary that holds the record is not empty and stays.
      EXPECT_EQ(exDictOf(id).isNull(), r.chain == nullptr);
    }
  }
}

TEST_F(OldElevation, AShortIntegerFlagIsAnIntegerGroupToo) {
  AcDbObjectId id = make(&CKwAcPD::desc, 807);
  // Group 70 passes as the flag, though the table above refuses it in the elevation's place, where
  // a real is needed.
  putRecord(id, acutBuildList(70, 0, 40, 250.5, 0));
  EXPECT_EQ(COpBasePD::Instance()->UpdateXDataToEnt(id), 1);
  EXPECT_DOUBLE_EQ(GetEntBG(id), 250.5);
}

TEST_F(OldElevation, AnImportThatCannotBeWrittenSaysSo) {
  AcDbObjectId id = make(&CKwAcStep::desc, 806);
  putRecord(id, acutBuildList(90, 0, 40, 300.0, 0));
  // Locked only once the record is in, since putRecord opens the entity for write.
  lockEntity(id);
  EXPECT_EQ(COpBaseStep::Instance()->UpdateXDataToEnt(id), 0);
  EXPECT_EQ(IsEntBGDefault(id), 1);
}

TEST_F(OldElevation, ProjectingComponentsImportTheColumnModulesOldBottom) {
  COpBaseOuterCom* op = COpBaseOuterCom::Instance();
  AcDbObjectId kept = make(&CKwAcOuterCom::desc, 801);
  // The old value of this kind is stored through the column module and not with putRecord. The 650
  // kept there is taken over; the entity without one keeps its 120.
  ASSERT_EQ(KwPole::SetDibgForPoleOld(kept, 650.0), 1);
  EXPECT_EQ(op->UpdateXDataToEnt(kept), 1);
  EXPECT_DOUBLE_EQ(GetEntBG(kept), 650.0);

  AcDbObjectId none = make(&CKwAcOuterCom::desc, 802);
  ASSERT_EQ(op->SetBG(none, 120.0), 1);
  EXPECT_EQ(op->UpdateXDataToEnt(none), 1);
  EXPECT_DOUBLE_EQ(GetEntBG(none), 120.0);
}

// Line kinds and the decoration component kept nothing: they answer 1 and
// change nothing, an old record in the dictionary notwithstanding.
TEST_F(OldElevation, KindsWithoutOldElevationsImportNothing) {
  using Case = opstest::OpKindCase;
  const Case cases[] = {
      {"apron", [] { return COpBaseSS::Instance(); }, &CKwAcSS::desc, 804},
      {"eaves", [] { return COpBaseTY::Instance(); }, &CKwAcTY::desc, 805},
      {"outer-wall node", [] { return COpBaseOWN::Instance(); }, &CKwAcOuterWallNode::desc, 811},
      {"railing", [] { return COpBaseRailing::Instance(); }, &CKwAcRailing::desc, 803},
      {"decoration", [] { return COpBaseYtypzs::Instance(); }, &CKwAcYtypzs::desc, 815},
      {"coping", [] { return COpBaseYaDing::Instance(); }, &CKwAcYaDing::desc, 813},
      {"parapet board", [] { return COpBaseRailingBoard::Instance(); }, &CKwAcRailingBoard::desc, 814},
      {"drain (the framework's import)", [] { return COpBasePSG::Instance(); }, &CKwAcPSG::desc, 808},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = make(c.desc, c.comType);
    // The same chain gives a ramp 300, so the unchanged default comes from the kind and not from
    // an unusable record.
    putRecord(id, acutBuildList(90, 0, 40, 300.0, 0));
    EXPECT_EQ(c.op()->UpdateXDataToEnt(id), 1);
    EXPECT_EQ(IsEntBGDefault(id), 1);
    EXPECT_EQ(recordItems(id).size(), 2u);
  }
}

// --- The reader -------------------------------------------------------------------------------

TEST_F(OldElevation, TheLegacyReaderFallsBackToTheBottomAttribute) {
  int comId = -1;
  AcDbObjectId id = make(&CKwAcPD::desc, 807, &comId);
  ASSERT_TRUE(bottomAttrOf(comId, L"-320.5"));

  putRecord(id, acutBuildList(90, 0, 40, 300.0, 0));
  double value = 0;
  int isDefault = 7;
  EXPECT_EQ(GetLegacyBG(id, value, isDefault), 1);
  EXPECT_DOUBLE_EQ(value, 300.0);
  EXPECT_EQ(isDefault, 0);

  // Replaces the first record. With flag 1 its 300 is ignored, and the attribute text "-320.5" is
  // read as a number instead.
  putRecord(id, acutBuildList(90, 1, 40, 300.0, 0));
  EXPECT_EQ(GetLegacyBG(id, value, isDefault), 1);
  EXPECT_DOUBLE_EQ(value, -320.5);
  EXPECT_EQ(isDefault, 1);
  EXPECT_FALSE(exDictOf(id).isNull());

  ASSERT_TRUE(bottomAttrOf(comId, L"not a number"));
  AcDbObjectId bare = make(&CKwAcPD::desc, 807);
  EXPECT_EQ(GetLegacyBG(bare, value, isDefault), 1);
  EXPECT_DOUBLE_EQ(value, 0.0);
  EXPECT_EQ(isDefault, 1);
}

TEST_F(OldElevation, AnEmptyDictionaryIsReleasedAndOneWithOtherEntriesKept) {
  AcDbObjectId empty = make(&CKwAcPD::desc, 807);
  makeExDict(empty);
  ASSERT_EQ(SetDotEntBG(empty, 900.0), 1);
  double value = 0;
  int isDefault = 0;
  // Reading has a side effect: a dictionary found empty is removed. isDefault speaks of the old
  // record only, so it is 1 here although the entity has 900 of its own, which the clean-up leaves
  // alone.
  EXPECT_EQ(GetLegacyBG(empty, value, isDefault), 1);
  EXPECT_EQ(isDefault, 1);
  EXPECT_TRUE(exDictOf(empty).isNull());
  EXPECT_DOUBLE_EQ(GetEntBG(empty), 900.0);

  AcDbObjectId other = make(&CKwAcPD::desc, 807);
  // Under a foreign key there is no old record to read, but removing the dictionary would lose the
  // other entry.
  putRecord(other, acutBuildList(90, 0, 40, 300.0, 0), L"OTHER");
  EXPECT_EQ(GetLegacyBG(other, value, isDefault), 1);
  EXPECT_EQ(isDefault, 1);
  EXPECT_FALSE(exDictOf(other).isNull());

  CKWTarvelEntOld old;
  EXPECT_EQ(old.ReadFromExDict(makeLine()), 0);
  EXPECT_EQ(old.ReadFromExDict(AcDbObjectId()), 0);
  // After failed reads the object still holds its starting values, flag 1 and elevation 0.0, which
  // together mean the default.
  EXPECT_EQ(old.m_flag, 1);
  EXPECT_DOUBLE_EQ(old.m_elevation, 0.0);
}

TEST_F(OldElevation, RemovingTheDictionaryWithTheResetReturnsToTheDefault) {
  AcDbObjectId id = make(&CKwAcStep::desc, 806);
  makeExDict(id);
  ASSERT_EQ(SetDotEntBG(id, 900.0), 1);
  CKWTarvelEntOld old;
  // Unlike the reader's clean-up, this call also drops the entity's own 900. The plain removal
  // afterwards finds no dictionary and still answers 1, while a null id answers 0.
  EXPECT_EQ(old.RemoveExDictAndReset(id), 1);
  EXPECT_TRUE(exDictOf(id).isNull());
  EXPECT_EQ(IsEntBGDefault(id), 1);
  EXPECT_EQ(old.RemoveExDict(id), 1);
  EXPECT_EQ(old.RemoveExDictAndReset(AcDbObjectId()), 0);
}

// --- The writing side ------------------------------------------------------------------------

TEST_F(OldElevation, WrittenRecordsReadBackAndCarryTheirElevationIntoTheEntity) {
  for (const ImportCase& c : kRecordKinds) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = make(c.desc, c.comType);
    CKWTarvelEntOld old;
    old.m_flag = 0;
    old.m_elevation = 420.0;
    // No dictionary was made beforehand: AddToExDict creates it, stores the record and writes the
    // elevation into the entity as well.
    ASSERT_EQ(old.AddToExDict(id), 1);
    EXPECT_EQ(recordItems(id), (std::vector<std::pair<int, double>>{{90, 0}, {40, 420.0}}));
    EXPECT_DOUBLE_EQ(GetEntBG(id), 420.0);

    // Changes the record just made; on an entity without a dictionary the same call answers 0, as
    // the next test shows.
    EXPECT_EQ(SetLegacyBG(id, -60.0, 0), 1);
    CKWTarvelEntOld read;
    ASSERT_EQ(read.ReadFromExDict(id), 1);
    EXPECT_EQ(read.m_flag, 0);
    EXPECT_DOUBLE_EQ(read.m_elevation, -60.0);
    EXPECT_DOUBLE_EQ(GetEntBG(id), -60.0);
  }
}

TEST_F(OldElevation, TheWritingSideRefusesWhatItCannotWrite) {
  AcDbObjectId bare = make(&CKwAcPD::desc, 807);
  EXPECT_EQ(SetLegacyBG(bare, 10.0, 0), 0);
  CKWTarvelEntOld old;
  EXPECT_EQ(old.UpdateExDict(bare), 0);
  EXPECT_EQ(old.AddToExDict(makeLine()), 0);

  AcDbObjectId locked = make(&CKwAcPD::desc, 807);
  lockEntity(locked);
  CErrLog::Instance()->Clear();
  EXPECT_EQ(old.AddToExDict(locked), 0);
  EXPECT_EQ(CErrLog::Instance()->Last(), CString(L"CKWTarvelEntOld::AddToExDict函数中 打开实体出错"));
  // A refused write leaves no empty dictionary behind.
  EXPECT_TRUE(exDictOf(locked).isNull());
}

TEST_F(OldElevation, TheKindTestAcceptsComponentEntitiesOnly) {
  EXPECT_EQ(IsEntKindOf<CKwAcEntity>(make(&CKwAcPD::desc, 807)), 1);
  EXPECT_EQ(IsEntKindOf<CKwAcEntity>(make(&CKwAcSS::desc, 804)), 1);
  EXPECT_EQ(IsEntKindOf<CKwAcEntity>(makeLine()), 0);
  EXPECT_EQ(IsEntKindOf<CKwAcEntity>(AcDbObjectId()), 0);
}

// --- Line and drain data -----------------------------------------------------------------------

TEST_F(OldElevation, LineDataGiveTheCentreLineButNoElevation) {
  AcDbObjectId apron = make(&CKwAcSS::desc, 804);
  CTVOCGjLineData data(apron);
  int flag = 5;
  AcArray<double> values;
  EXPECT_EQ(data.GetBG(flag, values), 0);
  EXPECT_EQ(flag, 5);
  EXPECT_TRUE(values.isEmpty());
  EXPECT_EQ(data.SetBG(0, values), 0);

  AcGePoint3d start, end;
  ASSERT_EQ(data.GetEndPt(start, end), 1);
  EXPECT_EQ(start, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(end, AcGePoint3d(1000, 800, 0));
}

TEST_F(OldElevation, DrainDataReadAndWriteTheNodesOfTheDrainsSide) {
  auto array = [](std::initializer_list<double> vs) {
    AcArray<double> out;
    for (double v : vs) out.append(v);
    return out;
  };
  // Reads through the operation class and not through the functions under test, and copies into a
  // vector so that whole node lists can be compared.
  auto nodesOf = [](const AcDbObjectId& id) {
    int mode = -1;
    AcGeDoubleArray nodes;
    EXPECT_EQ(COpBasePSG::Instance()->GetBG(id, mode, nodes), 1);
    return std::vector<double>(nodes.asArrayPtr(), nodes.asArrayPtr() + nodes.length());
  };
  AcDbObjectId drain = make(&CKwAcPSG::desc, 808);
  // A level drain stays level: its data say one elevation, the first value.
  EXPECT_EQ(GetPsgBGFlag(drain), 0);
  EXPECT_EQ(SetPsgBGValues(drain, array({-300, -350, -400})), 1);
  EXPECT_EQ(nodesOf(drain), std::vector<double>({-300, -300, -300}));

  // A sloped drain takes the values node by node.
  ASSERT_EQ(COpBasePSG::Instance()->SetBG(drain, 1, array({-100, -150, -200})), 1);
  EXPECT_EQ(GetPsgBGFlag(drain), 1);
  EXPECT_EQ(SetPsgBGValues(drain, array({-300, -350, -400})), 1);
  EXPECT_EQ(nodesOf(drain), std::vector<double>({-300, -350, -400}));
  // The value put in first shows that the read appends: 1 entry plus 3 nodes gives 4, with the
  // last node at index 3. A caller reusing an array has to empty it first.
  AcArray<double> read = array({1.0});
  EXPECT_EQ(GetPsgBGValues(drain, read), 1);
  ASSERT_EQ(read.length(), 4);
  EXPECT_DOUBLE_EQ(read[0], 1.0);
  EXPECT_DOUBLE_EQ(read[3], -400);

  // Values the drain cannot take are not reported as written.
  EXPECT_EQ(SetPsgBGValues(drain, AcArray<double>()), 0);
  // The drain has three nodes, so two values are refused and the earlier three stay.
  EXPECT_EQ(SetPsgBGValues(drain, array({1, 2})), 0);
  EXPECT_EQ(nodesOf(drain), std::vector<double>({-300, -350, -400}));

  // -1 stands apart from 0 for level and 1 for sloped, so an entity that is no drain cannot pass
  // for a level one.
  EXPECT_EQ(GetPsgBGFlag(AcDbObjectId()), -1);
  EXPECT_EQ(GetPsgBGFlag(makeLine()), -1);
  read.removeAll();
  EXPECT_EQ(GetPsgBGValues(makeLine(), read), 0);
}

// --- Members without a slot -------------------------------------------------------------------

TEST_F(OldElevation, FreeStepsTakeANewComponentAndItsAttributes) {
  int comId = -1;
  AcDbObjectId id = make(&CKwAcStepEx::desc, 816, &comId);
  int other = newComponent(816, L"第二个");
  // Component and entity both have to fit: another 816 is taken, a 901 is refused with the id
  // kept, and a ramp is refused even with an 816 component.
  EXPECT_EQ(COpBaseStepEx::Instance()->SetComIdAndUpdate(id, other), 1);
  EXPECT_EQ(comIdOf(id), other);
  EXPECT_EQ(COpBaseStepEx::Instance()->SetComIdAndUpdate(id, testsupport::comOfType(901)), 0);
  EXPECT_EQ(comIdOf(id), other);
  EXPECT_EQ(COpBaseStepEx::Instance()->SetComIdAndUpdate(make(&CKwAcPD::desc, 807), other), 0);
}

TEST_F(OldElevation, ComponentIdsMoveThroughAHolder) {
  int comId = -1;
  AcDbObjectId from = make(&CKwAcCubeCom::desc, 904, &comId);
  // The target starts at -1, so a matching id afterwards can only have come through the holder.
  AcDbObjectId to = makeWithCom(&CKwAcCubeCom::desc, -1);
  CTarvelComIdHolder holder;
  EXPECT_EQ(GetEntComIdToHolder(from, holder), 1);
  EXPECT_EQ(holder.comId, comId);
  EXPECT_EQ(SetEntComIdFromHolder(to, holder), 1);
  EXPECT_EQ(comIdOf(to), comId);

  CTarvelComIdHolder untouched;
  // A failed read leaves the holder at its initial -1, so the return value has to be checked
  // before the id is passed on.
  EXPECT_EQ(GetEntComIdToHolder(makeLine(), untouched), 0);
  EXPECT_EQ(untouched.comId, -1);
  EXPECT_EQ(SetEntComIdFromHolder(makeLine(), holder), 0);
  lockEntity(to);
  EXPECT_EQ(SetEntComIdFromHolder(to, CTarvelComIdHolder{testsupport::comOfType(904)}), 0);
}

}  // namespace
