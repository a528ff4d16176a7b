// Tips, size texts and names of the operation classes.
#include <gtest/gtest.h>

#include <functional>

#include "ops/OpsTestSupport.h"
#include "operations/TarvelEntBG.h"
#include "project/ComponentsContainer.h"

namespace {

class OpTexts : public opstest::OpsTest {
 protected:
  // A component of the kind with its elevation set to 1234.5 (a projecting
  // component also with area coefficient 0.8).
  AcDbObjectId makeAt1234(AcRxClass* (*desc)(), short comType) {
    AcDbObjectId id = make(desc, comType);
    EXPECT_EQ(SetEntBG(id, 1234.5), 1);
    CKwAcOuterCom* outer = nullptr;
    // The open is tried for every kind and succeeds only for a projecting component. A failure is
    // therefore the normal case for the others and is not reported.
    if (acdbOpenObject(outer, id, AcDb::kForWrite) == Acad::eOk) {
      EXPECT_TRUE(outer->SetQuotiety(0.8));
      // The entity must be closed again before the operation under test opens it.
      outer->close();
    }
    return id;
  }
};

// The displayed elevation adds the offset of the component's mode, except for
// mode 0, which shows the stored elevation as it is.
TEST(ShownElevation, TheOffsetCountsOnlyForAModeOtherThanZero) {
  struct Case {
    double elevation;
    int mode;
    double offset;
    double shown;
  };
  // In mode 2 the sum is 1000 + (-300) = 700, while mode 0 shows 1000 although an offset of 250 is
  // given. The last row shows that a negative elevation passes through unchanged.
  const Case cases[] = {{1000, 0, 250, 1000}, {1000, 1, 250, 1250}, {1000, 2, -300, 700}, {-450, 0, 0, -450}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ShownBG(c.elevation, c.mode, c.offset), c.shown) << c.mode;
}

// --- Tips ------------------------------------------------------------------------------------

struct TipCase {
  const char* name;
  std::function<CGjOp*()> op;
  AcRxClass* (*desc)();
  short comType;
  // The text is compared whole, so the order of the lines, the units in the keys and the line
  // breaks between entries are all fixed by it.
  const wchar_t* tip;  // with the entity's elevation at 1234.5
};

// The elevation comes last in each tip, but its key depends on the kind: 底标高, 标高 or 顶标高. A kind
// that used another's key would fail on the text alone.
const TipCase kTipCases[] = {
    {"projecting component", [] { return COpBaseOuterCom::Instance(); }, &CKwAcOuterCom::desc, 801,
     L"栏板厚度(mm):100\n底标高(mm):1234.5"},
    {"ramp", [] { return COpBasePD::Instance(); }, &CKwAcPD::desc, 807, L"宽度(mm):3000\n长度(mm):4000\n底标高(mm):1234.5"},
    {"free-outline ramp", [] { return COpBasePDEx::Instance(); }, &CKwAcPDEx::desc, 817, L"底标高(mm):1234.5"},
    {"steps", [] { return COpBaseStep::Instance(); }, &CKwAcStep::desc, 806,
     L"宽度(mm):2400\n踏步数:3\n踏步宽度(mm):300\n踏步高度(mm):150\n底标高(mm):1234.5"},
    {"free-outline steps", [] { return COpBaseStepEx::Instance(); }, &CKwAcStepEx::desc, 816,
     L"踏步数:3\n踏步高度(mm):150\n底标高(mm):1234.5"},
    {"drain", [] { return COpBasePSG::Instance(); }, &CKwAcPSG::desc, 808, L"宽度(mm):300\n深度(mm):300\n标高(mm):1234.5"},
    {"apron", [] { return COpBaseSS::Instance(); }, &CKwAcSS::desc, 804, L"宽度(mm):800\n厚度(mm):60\n标高(mm):1234.5"},
    {"eaves", [] { return COpBaseTY::Instance(); }, &CKwAcTY::desc, 805, L"宽度(mm):600\n厚度(mm):100\n标高(mm):1234.5"},
    {"outer-wall node", [] { return COpBaseOWN::Instance(); }, &CKwAcOuterWallNode::desc, 811,
     L"宽度(mm):200\n厚度(mm):100\n顶标高(mm):1234.5"},
    {"railing", [] { return COpBaseRailing::Instance(); }, &CKwAcRailing::desc, 803, L"高度(mm):1100\n底标高(mm):1234.5"},
    // The strip's tip is its display parameters alone: the elevation stays the attribute's.
    {"post-cast strip", [] { return COpBaseHJD::Instance(); }, &CKwAcHJD::desc, 809, L"宽度(mm):800\n顶标高(mm):0"},
};

TEST_F(OpTexts, TipsShowTheEntitysElevationUnderEachKindsKeyInTheSecondString) {
  for (const TipCase& c : kTipCases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = makeAt1234(c.desc, c.comType);
    // Four different starting texts reveal a write to the wrong string as well as swapped
    // arguments.
    CString s1 = L"one", s2 = L"two", s3 = L"three", s4 = L"four";
    ASSERT_EQ(c.op()->GetTipInfoImp(id, s1, s2, s3, s4), 1);
    EXPECT_EQ(s2, CString(c.tip));
    EXPECT_EQ(s1, CString(L"one"));
    EXPECT_EQ(s3, CString(L"three"));
    EXPECT_EQ(s4, CString(L"four"));
  }
}

TEST_F(OpTexts, TipsOfOtherEntitiesOrUnknownComponentsAreNotWritten) {
  AcDbObjectId point = make(&CKwAcPointCom::desc, 901);
  AcDbObjectId line = makeLine();
  for (const TipCase& c : kTipCases) {
    SCOPED_TRACE(c.name);
    CString s1, s2 = L"kept", s3, s4;
    EXPECT_EQ(c.op()->GetTipInfoImp(point, s1, s2, s3, s4), 0);
    EXPECT_EQ(c.op()->GetTipInfoImp(line, s1, s2, s3, s4), 0);
    // An entity of the kind without a component: no mode, no parameters.
    AcDbObjectId orphan = makeWithCom(c.desc, -1);
    // The strip is the exception: it answers 1 even without a component, whereas the other kinds
    // refuse and leave the text alone.
    EXPECT_EQ(c.op()->GetTipInfoImp(orphan, s1, s2, s3, s4), c.desc == &CKwAcHJD::desc ? 1 : 0);
    if (c.desc != &CKwAcHJD::desc) {
      EXPECT_EQ(s2, CString(L"kept"));
    }
  }
}

TEST_F(OpTexts, KindsWithoutATipAnswerZero) {
  using Case = opstest::OpKindCase;
  // Together with the tip table this separates the kinds that have a tip from those that answer 0.
  // A kind that gains a tip has to move from here to that table.
  const Case cases[] = {
      {"building area", [] { return COpBaseBuildArea::Instance(); }, &CKwAcBuildArea::desc, 812},
      {"segment", [] { return COpBaseSGD::Instance(); }, &CKwAcSGD::desc, 818},
      {"light well", [] { return COpBaseWell::Instance(); }, &CKwAcWell::desc, 810},
      {"point", [] { return COpBasePointCom::Instance(); }, &CKwAcPointCom::desc, 901},
      {"line", [] { return COpBaseLineCom::Instance(); }, &CKwAcLineCom::desc, 902},
      {"area", [] { return COpBaseAreaCom::Instance(); }, &CKwAcAreaCom::desc, 903},
      {"cube", [] { return COpBaseCubeCom::Instance(); }, &CKwAcCubeCom::desc, 904},
      {"pit", [] { return COpBasePitOfWell::Instance(); }, &CKwAcPitOfWell::desc, 510},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = make(c.desc, c.comType);
    CString s1, s2 = L"kept", s3, s4;
    EXPECT_EQ(c.op()->GetTipInfoImp(id, s1, s2, s3, s4), 0);
    // A kind without a tip must leave the caller's text as it is, not empty it.
    EXPECT_EQ(s2, CString(L"kept"));
  }
}

// --- Size texts -------------------------------------------------------------------------------

struct SizeCase {
  const char* name;
  std::function<CGjOp*()> op;
  AcRxClass* (*desc)();
  short comType;
  // The answer is 1 exactly where a size text is given, and 0 goes with a null size.
  int answer;
  const wchar_t* size;  // with the entity's elevation at 1234.5; null: nothing written
  const wchar_t* displayName;  // GetGjNameByComId with nameOnly 0
};

// Most kinds show the elevation alone. Exceptions are the projecting component, which puts its
// coefficient first and a space after the semicolon, and the decoration, which joins its two
// values without a space. The strip and the pit show attributes and no elevation.
const SizeCase kSizeCases[] = {
    {"projecting component", [] { return COpBaseOuterCom::Instance(); }, &CKwAcOuterCom::desc, 801, 1, L"0.8; 1234.5", L"YT1(0.8)"},
    {"ramp", [] { return COpBasePD::Instance(); }, &CKwAcPD::desc, 807, 1, L"1234.5", L"PD1"},
    {"free-outline ramp", [] { return COpBasePDEx::Instance(); }, &CKwAcPDEx::desc, 817, 1, L"1234.5", L"ZYPD1"},
    {"steps", [] { return COpBaseStep::Instance(); }, &CKwAcStep::desc, 806, 1, L"1234.5", L"TAIJ1"},
    {"free-outline steps", [] { return COpBaseStepEx::Instance(); }, &CKwAcStepEx::desc, 816, 1, L"1234.5", L"ZYTAIJ1"},
    {"drain", [] { return COpBasePSG::Instance(); }, &CKwAcPSG::desc, 808, 1, L"1234.5", L"PSG1"},
    {"apron", [] { return COpBaseSS::Instance(); }, &CKwAcSS::desc, 804, 1, L"1234.5", L"SS1"},
    {"eaves", [] { return COpBaseTY::Instance(); }, &CKwAcTY::desc, 805, 1, L"1234.5", L"TY1"},
    {"outer-wall node", [] { return COpBaseOWN::Instance(); }, &CKwAcOuterWallNode::desc, 811, 1, L"1234.5", L"WQJD1"},
    {"railing", [] { return COpBaseRailing::Instance(); }, &CKwAcRailing::desc, 803, 1, L"1234.5", L"LG1"},
    {"coping", [] { return COpBaseYaDing::Instance(); }, &CKwAcYaDing::desc, 813, 1, L"1234.5", L"YD1"},
    {"parapet board", [] { return COpBaseRailingBoard::Instance(); }, &CKwAcRailingBoard::desc, 814, 1, L"1234.5", L"LB1"},
    {"decoration", [] { return COpBaseYtypzs::Instance(); }, &CKwAcYtypzs::desc, 815, 1, L"120;1234.5", L"YTYPZS1"},
    {"post-cast strip", [] { return COpBaseHJD::Instance(); }, &CKwAcHJD::desc, 809, 1, L"800", L"HJD1"},
    {"pit", [] { return COpBasePitOfWell::Instance(); }, &CKwAcPitOfWell::desc, 510, 1, L"1500*1500", L"JK1"},
    {"building area", [] { return COpBaseBuildArea::Instance(); }, &CKwAcBuildArea::desc, 812, 0, nullptr, L"JZMJ1"},
    {"segment", [] { return COpBaseSGD::Instance(); }, &CKwAcSGD::desc, 818, 0, nullptr, L"SGD1"},
    {"light well", [] { return COpBaseWell::Instance(); }, &CKwAcWell::desc, 810, 0, nullptr, L"TJ"},
    {"point", [] { return COpBasePointCom::Instance(); }, &CKwAcPointCom::desc, 901, 0, nullptr, L"DGJ1"},
    {"line", [] { return COpBaseLineCom::Instance(); }, &CKwAcLineCom::desc, 902, 0, nullptr, L"XGJ1"},
    {"area", [] { return COpBaseAreaCom::Instance(); }, &CKwAcAreaCom::desc, 903, 0, nullptr, L"MGJ1"},
    {"cube", [] { return COpBaseCubeCom::Instance(); }, &CKwAcCubeCom::desc, 904, 0, nullptr, L"TGJ1"},
};

TEST_F(OpTexts, SizeTextsAndNamesInTheirFormatsPerKind) {
  for (const SizeCase& c : kSizeCases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = makeAt1234(c.desc, c.comType);
    CString text = L"kept";
    EXPECT_EQ(c.op()->GetSizeInfoImp(id, text), c.answer);
    // For a null size the expected text is the starting one, so the same line also proves that a
    // refusing kind wrote nothing.
    EXPECT_EQ(text, CString(c.size ? c.size : L"kept"));
    int comId = testsupport::comOfType(c.comType);
    CString name;
    // The name comes from the component id and the coefficient from the entity: YT1(0.8) joins the
    // component's YT1 with the 0.8 that makeAt1234 set.
    EXPECT_EQ(c.op()->GetGjNameByComId(id, comId, 0, name), 1);
    EXPECT_EQ(name, CString(c.displayName));
  }
}

// Attribute values come as the project stores them; numbers the module turns
// into text are written without trailing zeros.
TEST_F(OpTexts, SizeTextsFollowTheAttributesAndTheElevation) {
  int comId = -1;
  AcDbObjectId strip = make(&CKwAcHJD::desc, 809, &comId);
  // The trailing zero is deliberate. The strip passes the stored text on as it is, so 1200.50 must
  // not turn into 1200.5.
  ASSERT_TRUE(CComponentsContainer::SetComAttribute(comId, L"kd", L"1200.50"));
  CString text;
  EXPECT_EQ(COpBaseHJD::Instance()->GetSizeInfoImp(strip, text), 1);
  EXPECT_EQ(text, CString(L"1200.50"));

  AcDbObjectId pit = make(&CKwAcPitOfWell::desc, 510, &comId);
  // The pit, in contrast, rewrites its attribute: spaces and the needless decimals go, and 1500.0
  // * 1200 becomes 1500*1200.
  ASSERT_TRUE(CComponentsContainer::SetComAttribute(comId, L"KS", L"1500.0 * 1200"));
  EXPECT_EQ(COpBasePitOfWell::Instance()->GetSizeInfoImp(pit, text), 1);
  EXPECT_EQ(text, CString(L"1500*1200"));

  AcDbObjectId deco = make(&CKwAcYtypzs::desc, 815, &comId);
  ASSERT_TRUE(CComponentsContainer::SetComAttribute(comId, L"hd", L"90"));
  // A negative fraction checks that the sign and the zero before the point survive the conversion
  // to text.
  ASSERT_EQ(SetAreaEntBG(deco, -0.25), 1);
  EXPECT_EQ(COpBaseYtypzs::Instance()->GetSizeInfoImp(deco, text), 1);
  EXPECT_EQ(text, CString(L"90;-0.25"));

  // Untouched, the ramp shows its component's default elevation.
  AcDbObjectId ramp = make(&CKwAcPD::desc, 807);
  EXPECT_EQ(COpBasePD::Instance()->GetSizeInfoImp(ramp, text), 1);
  // The text still holds the decoration's value from the step before, so the ramp must replace it,
  // not add to it.
  EXPECT_EQ(text, CString(L"-450"));
}

// Without a component behind the entity there is nothing to show: no kind
// reads the attributes of another component in its place.
TEST_F(OpTexts, SizeTextsOfEntitiesWithoutAComponentAreNotWritten) {
  for (const SizeCase& c : kSizeCases) {
    // The kinds without a size text answer 0 in any case and would prove nothing here.
    if (!c.size) continue;
    SCOPED_TRACE(c.name);
    // The component id -1 gives an entity of the right class with nothing behind it, so the class
    // check passes and the refusal must come from the missing component.
    AcDbObjectId orphan = makeWithCom(c.desc, -1);
    CString text = L"kept";
    EXPECT_EQ(c.op()->GetSizeInfoImp(orphan, text), 0);
    EXPECT_EQ(text, CString(L"kept"));
  }
  CString text = L"kept";
  EXPECT_EQ(COpBaseOuterCom::Instance()->GetSizeInfoImp(makeLine(), text), 0);
  EXPECT_EQ(text, CString(L"kept"));
}

// --- Names -------------------------------------------------------------------------------------

TEST_F(OpTexts, ProjectingComponentNamesCarryTheAreaCoefficient) {
  COpBaseOuterCom* op = COpBaseOuterCom::Instance();
  // Both component types are served by one entity class, and the name must be built in the same
  // way for each.
  for (short comType : {801, 802}) {
    SCOPED_TRACE(comType);
    int comId = -1;
    AcDbObjectId id = make(&CKwAcOuterCom::desc, comType, &comId);
    CKwAcOuterCom* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_TRUE(ent->SetQuotiety(0.75));
    // The write access has to end before the operation reads the coefficient from the entity.
    ent->close();
    CString componentName = CVxComponentManager::Instance()->GetComName(comId);
    // An empty component name would make the comparisons below pass on the suffix alone, or on
    // nothing at all.
    ASSERT_FALSE(componentName.IsEmpty());

    CString name;
    ASSERT_EQ(op->GetGjNameByComId(id, comId, 0, name), 1);
    EXPECT_EQ(name, componentName + L"(0.75)");
    // With nameOnly 1 the name is written over the longer one from the call before, so a leftover
    // (0.75) would be seen.
    ASSERT_EQ(op->GetGjNameByComId(id, comId, 1, name), 1);
    EXPECT_EQ(name, componentName);
  }
}

TEST_F(OpTexts, ProjectingComponentNamesNeedARowAndForTheCoefficientTheEntity) {
  COpBaseOuterCom* op = COpBaseOuterCom::Instance();
  int comId = -1;
  AcDbObjectId id = make(&CKwAcOuterCom::desc, 801, &comId);
  for (int nameOnly : {0, 1}) {
    CString name = L"kept";
    // The entity itself is valid here. An id without a row fails for both values of nameOnly,
    // since the component's name is needed either way.
    EXPECT_EQ(op->GetGjNameByComId(id, 987654, nameOnly, name), 0);
    EXPECT_EQ(op->GetGjNameByComId(id, -1, nameOnly, name), 0);
    EXPECT_EQ(name, CString(L"kept"));
  }
  CString name = L"kept";
  // The component id is good, but a line has no coefficient to read. The call fails as a whole and
  // does not fall back to the bare name.
  EXPECT_EQ(op->GetGjNameByComId(makeLine(), comId, 0, name), 0);
  EXPECT_EQ(name, CString(L"kept"));
  // With nameOnly 1 the entity does not matter: the same line now gets the component's name, taken
  // from the id alone.
  EXPECT_EQ(op->GetGjNameByComId(makeLine(), comId, 1, name), 1);
  EXPECT_EQ(name, CVxComponentManager::Instance()->GetComName(comId));
}

}  // namespace
