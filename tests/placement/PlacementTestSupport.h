#pragma once
// Set-up of the placement tests: the module loaded as the host loads it (its
// dialog templates and commands are there), an in-memory project and a fresh
// drawing per test, no bars and no left distance at the start, and readers of
// what the drawing holds.
#include <string>
#include <vector>

#include "arx/acadstd.h"
#include "arx/ed/AcEdCommandStack.h"
#include "bars/BarsTestSupport.h"
#include "entities/KwEntities.h"
#include "interaction/CADInterCmnTarvel.h"
#include "mfc/io/HostIO.h"

namespace placementtest {

class PlacementTest : public barstest::BarsTest {
 protected:
  static CCADInterCmnTarvel& inter() { return *CCADInterCmnTarvel::Instance(); }

  // The seeded component of a type made current; its id.
  int makeCurrent(short comType) {
    int comId = testsupport::comOfType(comType);
    EXPECT_TRUE(CVxComponentManager::Instance()->SetCurComID(comId));
    return comId;
  }
  static void queue(const std::wstring& lines) { barstest::script(lines); }
  static bool said(const std::wstring& part) { return tarvel::transcript().contains(part); }
  static size_t leftInQueue() { return tarvel::inputQueue().size(); }

  // Runs one command with its answers queued.
  void runWith(const wchar_t* command, const std::wstring& lines) {
    queue(lines);
    EXPECT_EQ(tarvel::runCommand(command), tarvel::CommandRun::Done) << barstest::utf8(command);
  }

  AcDbObjectIdArray entitiesOf(AcRxClass* cls) const {
    AcDbObjectIdArray ids;
    db->idsOfClass(cls, true, ids);
    return ids;
  }
  int entityCount() const {
    AcDbObjectIdArray ids;
    db->modelSpaceIds(ids);
    return ids.length();
  }
  AcDbObjectId append(AcDbEntity* ent) { return testsupport::appendClosed(db, ent); }
  AcDbObjectId line(double x1, double y1, double x2, double y2) {
    return append(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)));
  }
  // The four sides of the square from (x, y) with side `size`, as lines.
  AcDbObjectIdArray room(double x, double y, double size) {
    AcDbObjectIdArray ids;
    ids.append(line(x, y, x + size, y));
    ids.append(line(x + size, y, x + size, y + size));
    ids.append(line(x + size, y + size, x, y + size));
    ids.append(line(x, y + size, x, y));
    return ids;
  }

  // Reads an entity of class T through `read`; false when it does not open as one.
  template <class T, class Read>
  static bool with(const AcDbObjectId& id, Read read) {
    T* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk || !ent) return false;
    read(*ent);
    ent->close();
    return true;
  }
  static std::wstring layerOf(const AcDbObjectId& id) {
    std::wstring name;
    with<AcDbEntity>(id, [&](AcDbEntity& e) { name = e.layer(); });
    return name;
  }
};

}  // namespace placementtest
