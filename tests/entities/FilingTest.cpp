// Every entity class writes and reads its own fields exactly, through both
// filers; elevation records go with them; a damaged stream changes nothing.
#include <functional>
#include <memory>
#include <sstream>

#include "EntityTestSupport.h"
#include "arx/db/AcDbFiler.h"

using namespace enttest;

namespace {

// The entity's fields as the tagged filer writes them, one item a line.
std::string fieldsText(const CKwAcEntity& e) {
  // The text serves as a fingerprint: two entities count as equal when their codes, values and
  // order of items agree.
  AcDbDxfMemoryFiler f;
  EXPECT_EQ(e.dxfOutFields(&f), Acad::eOk);
  resbuf* chain = f.items();
  std::ostringstream os;
  for (resbuf* rb = chain; rb; rb = rb->rbnext) {
    os << rb->restype << ":";
    // The group code decides which member of the value union is filled, so only that member may be
    // read.
    switch (acutValueKindOf(rb->restype)) {
      case AcutValueKind::kReal:
        os << rb->resval.rreal;
        break;
      case AcutValueKind::kPoint:
        os << rb->resval.rpoint[0] << "," << rb->resval.rpoint[1] << "," << rb->resval.rpoint[2];
        break;
      case AcutValueKind::kShort:
      case AcutValueKind::kBool:
        os << rb->resval.rint;
        break;
      case AcutValueKind::kLong:
        os << rb->resval.rlong;
        break;
      case AcutValueKind::kString: {
        std::wstring w = rb->resval.rstring ? rb->resval.rstring : L"";
        // Characters go out as numbers, \"A\" as 65, because the narrow stream cannot hold the
        // Chinese names and a line break in a string would split the item.
        for (wchar_t c : w) os << static_cast<long>(c) << ".";
        break;
      }
      case AcutValueKind::kName:
        os << rb->resval.rlname[0];
        break;
      default:
        break;
    }
    os << "\n";
  }
  // The chain from items() belongs to the caller, so it is released once the text is built.
  acutRelRb(chain);
  return os.str();
}

// Fills every stored field the shapes have, with values unlike the defaults.
void populate(CKwAcEntity* e, int comId) {
  // A negative id means the class is tested without a component. A failed ASSERT leaves only this
  // function, which is why it has to return void.
  if (comId >= 0) {
    ASSERT_EQ(e->SetComId(comId), 1);
  }
  e->SetName(L"构件 \"A\";1");
  e->SetFreedomDraw(0);
  if (auto* a = CKwAcAreaEnt::cast(e)) {
    // CKwAcAreaCom keeps the outline from its constructor. Setting a boundary here would undo the
    // difference between the plain, ring and ellipse rows.
    if (!CKwAcAreaCom::cast(e)) {
      ASSERT_EQ(a->SetBound(poly({{0, 0, 0.2}, {1000, 0, 0}, {1000, 700, -0.1}}, true)), 1);
    }
  } else if (auto* l = CKwAcLineEnt::cast(e)) {
    ASSERT_EQ(l->SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0.4}, {1500, 800, 0}})), 1);
    ASSERT_EQ(l->setWidth(120), 1);
    ASSERT_EQ(l->SetLeftWidth(35), 1);
    if (auto* m = CKwAcMultiLineEnt::cast(e)) {
      ASSERT_EQ(m->SetMirror(1), 1);
      // One top per vertex of the centre line set above, three in all, and unequal so that a
      // swapped or lost node shows.
      AcGeDoubleArray nodes;
      nodes.append(10);
      nodes.append(20);
      nodes.append(30);
      ASSERT_EQ(m->SetNodeDingBGArr(nodes), 1);
    }
  } else if (auto* d = CKwAcDotEnt::cast(e)) {
    ASSERT_EQ(d->SetInsertPt(AcGePoint3d(10, 20, 30)), 1);
    // Already of unit length, 0.36 + 0.64 = 1, so normalising it would not change the numbers.
    ASSERT_EQ(d->SetVctX(AcGeVector3d(0.6, 0.8, 0)), 1);
    ASSERT_EQ(d->MirrorSelf(), 1);
    if (auto* s = CKwAcDotPolyEnt::cast(e)) {
      AcDbPolyline sec = poly({{0, 0, 0}, {900, 0, 0.3}, {900, 600, 0}, {0, 600, 0}}, true);
      ASSERT_EQ(s->SetJmOrigin(sec), 1);
      // The widths are added after the section is stored, so SetPolyWidth gets the same vertices
      // and differs from the section only in its widths.
      sec.setWidthsAt(2, 40, 45);
      if (auto* oc = CKwAcOuterCom::cast(e)) {
        ASSERT_EQ(oc->SetPolyWidth(sec), 1);
        ASSERT_EQ(oc->SetQuotiety(0.75), 1);
        ASSERT_EQ(oc->SetOCVectorY(AcGeVector3d(0, -1, 0)), 1);
        oc->SetOCGjName(L"阳台", 1);
      }
      if (auto* pc = CKwAcPointCom::cast(e)) pc->SetFillType(L"NET 45 5");
    }
  }
  if (auto* ss = CKwAcSS::cast(e)) ss->SetAutoBuild(1);
  if (auto* sgd = CKwAcSGD::cast(e)) sgd->SetOrder_SGD(7);
  if (auto* y = CKwAcYtypzs::cast(e)) y->SetTypeModify(3);
  // The early return also skips the text position, so slabs are filed with the one they were built
  // with.
  if (auto* slab = CKwAcBan::cast(e)) {
    ASSERT_EQ(slab->SetTopPlane(AcGePlane(AcGePoint3d(0, 0, 3000), AcGeVector3d(-0.05, 0.02, 1))), 1);
    return;  // its record keeps the sloped top
  }
  // Multi-line kinds already hold their node tops of 10, 20 and 30, and a bottom mode would take
  // those out of use.
  if (!CKwAcMultiLineEnt::cast(e)) {
    e->SetBGMode(OdBGData::kDiBG);
    e->SetDiBG(-450.5);
  }
  e->InitTextPosition(100.0);
}

// One row for each shape to be filed. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct ClassCase {
  const char* name;
  std::function<CKwAcEntity*()> make;
  short comType;  // 0: no component
};

// Serves the classes that can be built without arguments. The caller owns the new entity.
template <class T>
std::function<CKwAcEntity*()> maker() {
  return [] { return new T(); };
}

std::vector<ClassCase> classCases() {
  return {
      {"BuildArea", maker<CKwAcBuildArea>(), 812},
      {"HJD", maker<CKwAcHJD>(), 809},
      {"OuterCom", maker<CKwAcOuterCom>(), 801},
      {"PD", maker<CKwAcPD>(), 807},
      {"PSG", maker<CKwAcPSG>(), 808},
      {"SS", maker<CKwAcSS>(), 804},
      {"Step", maker<CKwAcStep>(), 806},
      {"TY", maker<CKwAcTY>(), 805},
      {"Well", maker<CKwAcWell>(), 810},
      {"PointCom", maker<CKwAcPointCom>(), 901},
      {"LineCom", maker<CKwAcLineCom>(), 902},
      {"AreaComPlain", maker<CKwAcAreaCom>(), 903},
      {"AreaComRing", [] { return new CKwAcAreaCom(AcGePoint3d(5, 6, 0), 500, 80); }, 903},
      {"AreaComEllipse",
       [] { return new CKwAcAreaCom(AcGePoint3d(5, 6, 0), AcGeVector3d(1, 1, 0), 900, 400, 50); }, 903},
      {"CubeCom", maker<CKwAcCubeCom>(), 904},
      {"OuterWallNode", maker<CKwAcOuterWallNode>(), 811},
      {"Railing", maker<CKwAcRailing>(), 803},
      {"RailingBoard", maker<CKwAcRailingBoard>(), 814},
      {"PitOfWell", maker<CKwAcPitOfWell>(), 510},
      {"Ytypzs", maker<CKwAcYtypzs>(), 815},
      {"YaDing", maker<CKwAcYaDing>(), 813},
      {"StepEx", maker<CKwAcStepEx>(), 816},
      {"PDEx", maker<CKwAcPDEx>(), 817},
      {"SGD", maker<CKwAcSGD>(), 818},
      {"Wall", [] { return new CKwAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 240, 0.1); }, 0},
      {"Beam", maker<CKwAcLiangZZ>(), 0},
      {"Raft", maker<CKwAcMtjc>(), 0},
      {"Footing", maker<CKwAcDuJi>(), 0},
      {"Slab", maker<CKwAcBan>(), 0},
      {"Column", [] { return new CKwAcPole(AcGePoint3d(1, 2, 0), 400, 600); }, 0},
      {"Insulation", maker<CKwAcBwc>(), 0},
  };
}

// GoogleTest finds this by its name and prints the row's name in messages instead of the raw bytes
// of the struct.
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

class Filing : public EntityTest, public ::testing::WithParamInterface<ClassCase> {};

}  // namespace

TEST_P(Filing, CopyAndTaggedRoundTripAreExact) {
  const ClassCase& c = GetParam();
  std::unique_ptr<CKwAcEntity> e(c.make());
  populate(e.get(), c.comType ? comOfType(c.comType) : -1);
  // Taken once after filling; both the copy and the entity read back are held against this text.
  const std::string before = fieldsText(*e);

  // A copy goes through the binary filer.
  std::unique_ptr<AcRxObject> copyObj(e->clone());
  CKwAcEntity* copy = CKwAcEntity::cast(copyObj.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->isA(), e->isA());
  EXPECT_EQ(fieldsText(*copy), before);
  EXPECT_EQ(copy->GetComId(), e->GetComId());
  EXPECT_EQ(copy->GetName(), e->GetName());
  AcDbPolyline b1, b2;
  // Both results are compared, so a class that has no outline must fail in the copy in the same
  // way.
  EXPECT_EQ(copy->GetBound(b1), e->GetBound(b2));
  EXPECT_TRUE(samePoly(b1, verts(b2), b2.isClosed()));
  ASSERT_NE(copy->GetBGData(), nullptr);
  EXPECT_EQ(copy->GetBGData()->GetRuntimeClass(), e->GetBGData()->GetRuntimeClass());
  EXPECT_EQ(copy->GetBGData()->IsDefault(), e->GetBGData()->IsDefault());
  EXPECT_EQ(copy->GetBGData()->IsLean(), e->GetBGData()->IsLean());
  EXPECT_DOUBLE_EQ(copy->GetBGData()->GetRefBG(), e->GetBGData()->GetRefBG());

  // The tagged filer, as drawing files use it.
  AcDbDxfMemoryFiler f;
  ASSERT_EQ(e->dxfOutFields(&f), Acad::eOk);
  // Writing leaves the filer at its end, so it goes back to the first item before reading.
  f.rewind();
  // A default object of the same class, so the populated values can only have come from the
  // stream.
  std::unique_ptr<AcRxObject> readObj(e->isA()->create());
  CKwAcEntity* read = CKwAcEntity::cast(readObj.get());
  ASSERT_EQ(read->dxfInFields(&f), Acad::eOk);
  EXPECT_EQ(fieldsText(*read), before);
}

TEST_P(Filing, DamagedStreamsChangeNothing) {
  const ClassCase& c = GetParam();
  std::unique_ptr<CKwAcEntity> e(c.make());
  populate(e.get(), c.comType ? comOfType(c.comType) : -1);
  AcDbDxfMemoryFiler full;
  ASSERT_EQ(e->dxfOutFields(&full), Acad::eOk);
  resbuf* chain = full.items();
  const int n = acutRbLength(chain);

  std::unique_ptr<AcRxObject> targetObj(e->isA()->create());
  // One target serves all the cuts, so a field that slips in from one of them also shows in the
  // later comparisons.
  CKwAcEntity* target = CKwAcEntity::cast(targetObj.get());
  const std::string pristine = fieldsText(*target);
  // Cut the stream at several places within our own fields.
  for (int keep : {n - 1, n - 3, n / 2 + 2}) {
    if (keep < 6) continue;
    // Each round cuts its own copy, since the full chain is needed again for the next one.
    resbuf* cut = acutCopyRb(chain);
    resbuf* rb = cut;
    // Starting at 1 stops rb on the last item to keep. The tail is released first and then
    // unlinked, or the release of cut would free it a second time.
    for (int i = 1; i < keep; ++i) rb = rb->rbnext;
    acutRelRb(rb->rbnext);
    rb->rbnext = nullptr;
    AcDbDxfMemoryFiler f;
    f.setItems(cut);
    // The read comes after this release, so the test relies on the filer holding its own items.
    acutRelRb(cut);
    EXPECT_NE(target->dxfInFields(&f), Acad::eOk) << "kept " << keep << " of " << n;
    // Entity-level properties (layer, colour) may have been read; our fields not.
    std::string now = fieldsText(*target);
    // The comparison starts at the first subclass marker, code 100, and leaves out whatever comes
    // before it.
    EXPECT_EQ(now.substr(now.find("100:")), pristine.substr(pristine.find("100:")));
  }
  acutRelRb(chain);
}

INSTANTIATE_TEST_SUITE_P(Classes, Filing, ::testing::ValuesIn(classCases()),
                         [](const ::testing::TestParamInfo<ClassCase>& i) { return std::string(i.param.name); });

TEST(FilingRecords, WrongVersionAndUnknownRecordAreRefused) {
  CKwAcSS e;
  ASSERT_EQ(e.SetPolyCent(poly({{0, 0, 0}, {10, 0, 0}})), 1);
  AcDbDxfMemoryFiler f;
  ASSERT_EQ(e.dxfOutFields(&f), Acad::eOk);
  resbuf* chain = f.items();
  // Find our version (code 70 after the "CKwAcEntity" marker) and the record kind (71).
  bool inOurs = false;
  resbuf* version = nullptr;
  resbuf* kind = nullptr;
  // Codes 70 and 71 may also occur in front of our marker, so they count only after it, and only
  // the first of each is kept.
  for (resbuf* rb = chain; rb; rb = rb->rbnext) {
    if (rb->restype == 100 && std::wstring(rb->resval.rstring) == L"CKwAcEntity") inOurs = true;
    if (inOurs && rb->restype == 70 && !version) version = rb;
    if (inOurs && rb->restype == 71 && !kind) kind = rb;
  }
  ASSERT_NE(version, nullptr);
  ASSERT_NE(kind, nullptr);
  version->resval.rint = 99;
  AcDbDxfMemoryFiler bad;
  bad.setItems(chain);
  CKwAcSS target;
  EXPECT_EQ(target.dxfInFields(&bad), Acad::eInvalidDwgVersion);
  // The version is made valid again, so the second read can fail only for the record kind, with a
  // different error.
  version->resval.rint = 1;
  kind->resval.rint = 42;
  AcDbDxfMemoryFiler bad2;
  bad2.setItems(chain);
  EXPECT_EQ(target.dxfInFields(&bad2), Acad::eInvalidInput);
  // The stream holds two vertices. Finding none shows that neither refused read stored the centre
  // line.
  EXPECT_EQ(target.numVerts(), 0u);
  acutRelRb(chain);
}
