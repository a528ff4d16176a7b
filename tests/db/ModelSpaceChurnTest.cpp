// The per-class lists and the spatial index through long runs of appends
// (one by one and in batches), erases, unerases, moves and changes that keep the extents: every
// listing matches a walk over the whole model space.
#include <algorithm>
#include <random>
#include <vector>

#include "db/DbTestUtil.h"

namespace {

class ModelSpaceChurn : public DbTest {
 protected:
  AcDbEntity* randomEntity() {
    std::uniform_real_distribution<double> c(0, 1000), r(1, 20);
    double x = c(rng), y = c(rng);
    switch (rng() % 3) {
      case 0:
        return new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + r(rng), y + r(rng), 0));
      case 1:
        return new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, r(rng));
      default:
        return new AcDbPolyline(makePolyline({{x, y, 0}, {x + r(rng), y, 0.5}, {x, y + r(rng), 0}}, true));
    }
  }

  // What the listings must say, from a walk over the model space.
  std::vector<AcDbObjectId> walked(const AcRxClass* cls, bool derived, const AcDbExtents* box) {
    AcDbObjectIdArray all;
    db->modelSpaceIds(all);
    std::vector<AcDbObjectId> out;
    for (const AcDbObjectId& id : all) {
      AcDbEntity* ent = nullptr;
      if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) continue;
      bool ofClass = cls == nullptr || ent->isA() == cls || (derived && ent->isKindOf(cls));
      AcDbExtents ext;
      bool inBox = box == nullptr || (ent->getGeomExtents(ext) == Acad::eOk && ext.intersects(*box));
      ent->close();
      if (ofClass && inBox) out.push_back(id);
    }
    return out;
  }

  void check() {
    for (const AcRxClass* cls : {AcDbLine::desc(), AcDbCircle::desc(), AcDbPolyline::desc(), AcDbCurve::desc()}) {
      AcDbObjectIdArray got;
      db->idsOfClass(cls, true, got);
      ASSERT_EQ(std::vector<AcDbObjectId>(got.begin(), got.end()), walked(cls, true, nullptr)) << cls->name();
    }
    std::uniform_real_distribution<double> c(0, 1000), w(5, 200);
    for (int q = 0; q < 5; ++q) {
      double x = c(rng), y = c(rng), s = w(rng);
      AcDbExtents box(AcGePoint3d(x, y, -1), AcGePoint3d(x + s, y + s, 1));
      AcDbObjectIdArray got;
      db->idsInExtents(box, got);
      ASSERT_EQ(std::vector<AcDbObjectId>(got.begin(), got.end()), walked(nullptr, true, &box));
      db->idsInExtents(box, got, AcDbLine::desc(), false);
      ASSERT_EQ(std::vector<AcDbObjectId>(got.begin(), got.end()), walked(AcDbLine::desc(), false, &box));
    }
  }

  std::mt19937 rng{77};
};

}  // namespace

TEST_F(ModelSpaceChurn, ListingsMatchAWalkOverTheModelSpace) {
  std::vector<AcDbObjectId> ids;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // A batch now and then (a drawing read in, a copy of many), else a few.
    int adds = round % 10 == 0 ? 400 : static_cast<int>(rng() % 6);
    for (int i = 0; i < adds; ++i) ids.push_back(append(randomEntity()));
    for (int k = 0; k < 25 && !ids.empty(); ++k) {
      AcDbObjectId id = ids[rng() % ids.size()];
      AcDbEntity* ent = nullptr;
      ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite, true), Acad::eOk);
      switch (rng() % 4) {
        case 0:
        case 1:
          ent->erase(!ent->isErased());  // erase, or bring back
          break;
        case 2:
          ent->transformBy(AcGeMatrix3d::translation(AcGeVector3d(double(rng() % 200) - 100, 0, 0)));
          break;
        default:
          ent->setColorIndex(static_cast<Adesk::UInt16>(1 + rng() % 7));  // the extents stay
      }
      ent->close();
    }
    check();
  }
}

TEST_F(ModelSpaceChurn, MostErasedThenSomeBroughtBack) {
  // Erased entries outnumbering the live ones are dropped from the lists; an
  // entity brought back after that takes its old place again.
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < 900; ++i) ids.push_back(append(randomEntity()));
  auto setErased = [](AcDbObjectId id, bool erased) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite, true), Acad::eOk);
    ent->erase(erased);
    ent->close();
  };
  for (size_t i = 0; i < ids.size(); ++i)
    if (i % 5 != 0) setErased(ids[i], true);
  check();
  for (size_t i = 0; i < ids.size(); ++i)
    if (i % 5 != 0 && i % 3 == 0) setErased(ids[i], false);
  check();
  for (size_t i = 0; i < ids.size(); ++i) setErased(ids[i], false);
  check();
  AcDbObjectIdArray all;
  db->idsOfClass(AcDbEntity::desc(), true, all);
  EXPECT_EQ(std::vector<AcDbObjectId>(all.begin(), all.end()), ids);
}

TEST_F(ModelSpaceChurn, SpatialQueriesTellHeightsApart) {
  // Boxes over one another in plan: the query's own height decides, touching
  // (or within tol) counts; after a move up the old height finds nothing.
  AcDbObjectId low = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0)));
  AcDbObjectId high = append(new AcDbLine(AcGePoint3d(0, 0, 50), AcGePoint3d(10, 10, 60)));
  auto query = [&](double z0, double z1, double tol) {
    AcDbObjectIdArray got;
    db->idsInExtents(AcDbExtents(AcGePoint3d(2, 2, z0), AcGePoint3d(3, 3, z1)), got, nullptr, true, tol);
    return std::vector<AcDbObjectId>(got.begin(), got.end());
  };
  EXPECT_EQ(query(0, 0, 0), (std::vector<AcDbObjectId>{low}));
  EXPECT_EQ(query(55, 70, 0), (std::vector<AcDbObjectId>{high}));
  EXPECT_EQ(query(60, 70, 0), (std::vector<AcDbObjectId>{high}));  // touching its top
  EXPECT_EQ(query(20, 40, 0), (std::vector<AcDbObjectId>{}));
  EXPECT_EQ(query(20, 40, 10), (std::vector<AcDbObjectId>{high}));
  EXPECT_EQ(query(-100, 100, 0), (std::vector<AcDbObjectId>{low, high}));
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(ent, low, AcDb::kForWrite), Acad::eOk);
  ent->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 100)));
  ent->close();
  EXPECT_EQ(query(0, 0, 0), (std::vector<AcDbObjectId>{}));
  EXPECT_EQ(query(95, 105, 0), (std::vector<AcDbObjectId>{low}));
}

namespace {

// One change at a time with a spatial query after each, so that the index
// takes its boxes one by one, is loaded in bulk anew now and then, and
// answers between the two; every answer is checked, ids and order, against
// a scan over the test's own record of the entities.
class SpatialIndexOneByOne : public DbTest {
 protected:
  struct Kept {
    AcDbObjectId id;
    const AcRxClass* cls = nullptr;
    AcDbExtents ext;
    bool live = true;
  };
  std::vector<Kept> kept;  // in append order, which is model-space order
  std::mt19937 rng{2024};

  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

  AcDbEntity* randomEntity() {
    const double x = uniform(0, 1000), y = uniform(0, 1000), z = rng() % 4 == 0 ? uniform(-20, 20) : 0.0;
    const double r = uniform(0.5, 25);
    switch (rng() % 3) {
      case 0:
        return new AcDbLine(AcGePoint3d(x, y, z), AcGePoint3d(x + r, y + uniform(-r, r), z + (rng() % 2) * r));
      case 1:
        return new AcDbCircle(AcGePoint3d(x, y, z), AcGeVector3d::kZAxis, r);
      default:
        return new AcDbPolyline(makePolyline({{x, y, 0}, {x + r, y, 0.3}, {x, y + r, 0}}, rng() % 2 == 0));
    }
  }

  void record(Kept& k) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, k.id, AcDb::kForRead, true), Acad::eOk);
    k.cls = ent->isA();
    ASSERT_EQ(ent->getGeomExtents(k.ext), Acad::eOk);
    ent->close();
  }

  std::vector<AcDbObjectId> scanned(const AcDbExtents& box, const AcRxClass* cls, bool derived, double tol) const {
    const AcGeVector3d grow(tol, tol, tol);
    const AcDbExtents reach(box.minPoint() - grow, box.maxPoint() + grow);
    std::vector<AcDbObjectId> out;
    for (const Kept& k : kept) {
      if (!k.live || !k.ext.intersects(reach)) continue;
      if (cls && !(k.cls == cls || (derived && k.cls->isDerivedFrom(cls)))) continue;
      out.push_back(k.id);
    }
    return out;
  }

  // A small window (a few findings), now and then one over most of the
  // drawing (hundreds), with or without a class and a tolerance.
  void query(bool wide) {
    const double side = wide ? uniform(400, 1100) : uniform(1, 80);
    const double x = uniform(-50, 1000 - side / 2), y = uniform(-50, 1000 - side / 2);
    const double z0 = rng() % 3 == 0 ? uniform(-25, 5) : 0.0, z1 = z0 + (rng() % 2) * uniform(0, 10);
    const AcDbExtents box(AcGePoint3d(x, y, z0), AcGePoint3d(x + side, y + side, z1));
    const struct {
      const AcRxClass* cls;
      bool derived;
    } kinds[] = {{nullptr, true}, {AcDbLine::desc(), false}, {AcDbCurve::desc(), true}};
    const auto [cls, derived] = kinds[rng() % 3];
    const double tol = rng() % 2 ? 0.0 : uniform(0, 3);
    AcDbObjectIdArray got;
    db->idsInExtents(box, got, cls, derived, tol);
    ASSERT_EQ(std::vector<AcDbObjectId>(got.begin(), got.end()), scanned(box, cls, derived, tol))
        << "window " << x << "," << y << " side " << side << " z " << z0 << ".." << z1 << " tol " << tol;
  }

  Kept* pick(bool live) {
    std::vector<Kept*> some;
    for (Kept& k : kept)
      if (k.live == live) some.push_back(&k);
    return some.empty() ? nullptr : some[rng() % some.size()];
  }

  void change() {
    const unsigned what = rng() % 20;
    Kept* k = what < 10 ? nullptr : pick(what >= 13);  // 10..12 bring an erased one back
    if (!k) {
      Kept added;
      added.id = append(randomEntity());
      ASSERT_FALSE(added.id.isNull());
      record(added);
      kept.push_back(added);
      return;
    }
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, k->id, AcDb::kForWrite, true), Acad::eOk);
    if (what < 16) {
      ent->erase(!ent->isErased());
      k->live = !ent->isErased();
    } else if (what < 19) {
      ent->transformBy(AcGeMatrix3d::translation(AcGeVector3d(uniform(-60, 60), uniform(-60, 60), (rng() % 4 == 0) * 5.0)));
    } else {
      ent->setColorIndex(static_cast<Adesk::UInt16>(1 + rng() % 7));  // the extents stay
    }
    ent->close();
    record(*k);
  }
};

}  // namespace

TEST_F(SpatialIndexOneByOne, EveryAnswerMatchesAScanInModelSpaceOrder) {
  for (int step = 0; step < 4000; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    change();
    query(step % 25 == 0);
    if (HasFatalFailure()) return;
  }
  size_t live = 0;
  for (const Kept& k : kept) live += k.live;
  EXPECT_GT(live, 1000u);  // the index went through many reloads
}

TEST_F(SpatialIndexOneByOne, BatchesBetweenSingleChangesMatchAScan) {
  // A batch appended without a query between (a drawing read in, a copy of
  // many) meets boxes inserted on their own and boxes still waiting.
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int batch = round % 8 == 0 ? 300 : static_cast<int>(rng() % 90);
    for (int i = 0; i < batch; ++i) {
      Kept added;
      added.id = append(randomEntity());
      record(added);
      kept.push_back(added);
    }
    for (int k = 0; k < 30; ++k) {
      change();
      query(k == 0);
      if (HasFatalFailure()) return;
    }
  }
}
