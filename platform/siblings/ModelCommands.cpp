/*
 * Adds modal commands that ask for sizes, levels and points and build walls, grids, beams,
 * foundations, slabs, columns, insulation and groups from them, plus one that lists what the
 * drawing holds. Most building commands run in the same order: the ask helpers collect the input,
 * the entities are made in memory, and addAll puts them on their layer in the model space. Nothing
 * reaches the drawing before that last step, so a cancel or a refused value can simply return. The
 * commands share one table, which registration walks, and one group name, by which they are
 * removed.
 */
#include "siblings/ModelCommands.h"

#include <cmath>
#include <cwchar>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arx/acutads.h"
#include "arx/db/AcDbGroup.h"
#include "arx/db/AcDbLine.h"
#include "arx/ed/Selection.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/acedads.h"
#include "entities/KwEntities.h"
#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/VxComponentManager.h"
#include "siblings/AxisExport.h"
#include "siblings/WallExport.h"
#include "siblings/detail/DbUtil.h"

namespace {

// Registration and removal both use this name; were they to differ, the commands would outlive the
// removal.
const ACHAR* const kGroup = L"TARVEL_MODEL";

AcDbDatabase* drawing() { return acdbHostApplicationServices()->workingDatabase(); }

bool askReal(const ACHAR* prompt, double& value, int flags) {
  // acedInitGet governs only the next input call, so it has to stand directly before it. The flags
  // make the prompt itself refuse Enter, zero or negatives as asked, and `value` is set only on
  // success.
  acedInitGet(flags, nullptr);
  ads_real v = 0.0;
  if (acedGetReal(prompt, &v) != RTNORM) return false;
  value = v;
  return true;
}

// A real with a default taken on Enter.
bool askRealOr(const ACHAR* prompt, double& value) {
  ads_real v = 0.0;
  // No flags are set here, so Enter comes back as RTNONE and leaves the caller's default in
  // `value`. Zero and negative numbers pass; the range has to be checked afterwards.
  int rc = acedGetReal(prompt, &v);
  if (rc == RTNONE) return true;
  if (rc != RTNORM) return false;
  value = v;
  return true;
}

bool askText(const ACHAR* prompt, std::wstring& value) {
  ACHAR buffer[2048];
  // The 1 lets the text contain spaces, so only Enter ends it. Enter alone gives an empty text and
  // still returns true, which cmdSlab takes as a level slab.
  if (acedGetString(1, prompt, buffer, sizeof(buffer) / sizeof(buffer[0])) != RTNORM) return false;
  value = buffer;
  return true;
}

// Points until Enter (at least `least`). With `closable` the keyword "Close"
// ends the list too and sets `closed`. False when cancelled or too few.
bool askPoints(int least, bool closable, AcGePoint3dArray& pts, bool* closed = nullptr) {
  pts.removeAll();
  if (closed) *closed = false;
  for (;;) {
    ads_point base, pt;
    const bool first = pts.isEmpty();
    if (!first) {
      base[0] = pts.last().x;
      base[1] = pts.last().y;
      base[2] = pts.last().z;
    }
    const bool offerClose = closable && pts.length() >= 2;
    // The keyword holds for one input call, so it is offered anew on each round once two points
    // exist.
    if (offerClose) acedInitGet(0, L"Close");
    int rc = acedGetPoint(first ? nullptr : base,
                          first ? L"\nFirst point: " : (offerClose ? L"\nNext point or [Close]: " : L"\nNext point: "),
                          pt);
    if (rc == RTKWORD) {
      if (closed) *closed = true;
      break;
    }
    if (rc == RTNONE) break;
    if (rc != RTNORM) return false;
    AcGePoint3d p(pt[0], pt[1], pt[2]);
    // A repeated point would give a segment of no length. Only the point just before is compared,
    // so the list may return to an earlier one.
    if (!first && p.distanceTo(pts.last()) < 1e-6) {
      acutPrintf(L"\nThe point repeats the one before; it is left out.");
      continue;
    }
    pts.append(p);
  }
  if (pts.length() < least) {
    acutPrintf(L"\nAt least %d points are needed; nothing was made.", least);
    return false;
  }
  return true;
}

// Keeps only X and Y of each point and takes the height of the first for the whole polyline; the Z
// of later points is dropped.
AcDbPolyline polyOf(const AcGePoint3dArray& pts, bool closed) {
  AcDbPolyline p;
  for (int i = 0; i < pts.length(); ++i) p.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(pts[i].x, pts[i].y));
  p.setClosed(closed);
  if (!pts.isEmpty()) p.setElevation(pts[0].z);
  return p;
}

// Puts the entities on a layer and appends them; all or nothing.
bool addAll(std::vector<std::unique_ptr<CKwAcEntity>>& ents, const wchar_t* layer, AcDbObjectIdArray* ids = nullptr) {
  AcDbDatabase* db = drawing();
  if (!tarvel::siblings::ensureLayer(layer, 7, db)) {
    acutPrintf(L"\nThe layer %s cannot be made; nothing was added.", layer);
    return false;
  }
  AcDbObjectIdArray made;
  for (auto& e : ents) {
    // Defaults first: they set the current layer, which setLayer then replaces.
    e->setDatabaseDefaults(db);
    e->setLayer(layer);
    AcDbObjectId id;
    // On a refusal the entities already added belong to the drawing and are erased there; the
    // refused one and the rest are still held by `ents` and freed with it.
    if (!tarvel::siblings::appendToModelSpace(e.get(), id, db)) {
      for (int i = 0; i < made.length(); ++i) {
        AcDbObject* o = nullptr;
        if (acdbOpenObject(o, made[i], AcDb::kForWrite) == Acad::eOk) {
          o->erase();
          o->close();
        }
      }
      acutPrintf(L"\nThe drawing refused an entity; nothing was added.");
      return false;
    }
    // The drawing owns the entity now. After a success the caller's vector holds null pointers, so
    // anything wanted from an entity must be read before the call.
    e.release();
    made.append(id);
  }
  if (ids) ids->append(made);
  return true;
}

// Splits at commas: in "6000,4500" the first part ends at index 4, pos becomes 5, and the second
// part runs to the end, giving 6000 and 4500. One bad part stops the parse with `ok` false and the
// earlier numbers still in the result, so callers must look at `ok` first.
std::vector<double> parseList(const std::wstring& text, bool& ok) {
  std::vector<double> out;
  ok = true;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t comma = text.find(L',', pos);
    std::wstring part = text.substr(pos, comma == std::wstring::npos ? std::wstring::npos : comma - pos);
    double v = 0.0;
    if (!tarvel::parseNumberText(part, v)) {
      ok = false;
      return out;
    }
    out.push_back(v);
    if (comma == std::wstring::npos) break;
    pos = comma + 1;
  }
  return out;
}

// The top a listing gives. A sloped area top is given where it meets the
// outline's first vertex, on the entity: the record's own top value is the
// plane's height over the drawing origin, which may lie far off the entity.
double listedTop(const OdBGData& rec, const AcDbPolyline* bound) {
  const OdBGArea* area = dynamic_cast<const OdBGArea*>(&rec);
  AcGePoint2d first;
  if (area && area->IsLean() && bound && bound->numVerts() > 0 && bound->getPointAt(0, first) == Acad::eOk) {
    const double top = area->GetDingBGAt(first.x, first.y);
    if (std::isfinite(top)) return top;
  }
  return rec.GetDingBG();
}

// --- Commands -------------------------------------------------------------------

void cmdWall() {
  double width = 0.0;
  if (!askReal(L"\nWall thickness: ", width, RSG_NONULL | RSG_NOZERO | RSG_NONEG)) return;
  double bottom = 0.0, top = 3000.0;
  if (!askRealOr(L"\nBottom elevation <0>: ", bottom)) return;
  if (!askRealOr(L"\nTop elevation <3000>: ", top)) return;
  if (!(bottom < top)) {
    acutPrintf(L"\nThe top must lie above the bottom; nothing was made.");
    return;
  }
  AcGePoint3dArray pts;
  bool closed = false;
  if (!askPoints(2, true, pts, &closed)) return;
  std::vector<std::unique_ptr<CKwAcEntity>> walls;
  const int n = pts.length();
  // Four points make four walls when closed, the last from point 3 back to point 0 through the
  // modulo, and three when open.
  const int segs = closed ? n : n - 1;
  for (int i = 0; i < segs; ++i) {
    auto w = std::make_unique<CKwAcWall>(pts[i], pts[(i + 1) % n], width);
    w->SetBG(bottom, top);
    walls.push_back(std::move(w));
  }
  // The concrete outer-wall layer (type 302), one of the wall layers that the
  // wall picks show.
  if (!addAll(walls, L"KW_砼外墙")) return;
  // JoinWalls gets the drawing, not the list, so the new walls must be in it first.
  WallExport::JoinWalls(drawing());
  acutPrintf(L"\n%d walls added.", segs);
}

void cmdAxis() {
  ads_point o;
  if (acedGetPoint(nullptr, L"\nGrid origin: ", o) != RTNORM) return;
  std::wstring xText, yText;
  if (!askText(L"\nSpacings along X (comma-separated): ", xText)) return;
  if (!askText(L"\nSpacings along Y (comma-separated): ", yText)) return;
  double overhang = 1000.0;
  if (!askRealOr(L"\nOverhang <1000>: ", overhang)) return;
  bool okX = true, okY = true;
  std::vector<double> xs = parseList(xText, okX), ys = parseList(yText, okY);
  AcDbObjectIdArray ids;
  // The short circuit draws the grid only if both lists parsed. Spacings of 6000,4500 along X and
  // 5000 along Y give 3 + 2 = 5 lines.
  if (!okX || !okY ||
      !CAxisExport::CreateAxisGrid(AcGePoint3d(o[0], o[1], o[2]), xs, ys, overhang, ids, drawing())) {
    acutPrintf(L"\nSpacings must be positive numbers and the overhang not negative; nothing was made.");
    return;
  }
  acutPrintf(L"\n%d axis lines added.", ids.length());
}

// A line and width whose strip is too large for its area to be a number.
const wchar_t* const kStripRefused = L"\nThat width along that line cannot be stored; nothing was made.";

void cmdBeam() {
  double width = 0.0;
  if (!askReal(L"\nBeam width: ", width, RSG_NONULL | RSG_NOZERO | RSG_NONEG)) return;
  AcGePoint3dArray pts;
  if (!askPoints(2, false, pts)) return;
  auto beam = std::make_unique<CKwAcLiangZZ>();
  // The tests run left to right, so the line is set before the widths. A left width of half the
  // total puts the line in the middle: 150 of 300.
  if (!beam->SetPolyCent(polyOf(pts, false)) || !beam->setWidth(width) || !beam->SetLeftWidth(width / 2.0)) {
    acutPrintf(L"%s", kStripRefused);
    return;
  }
  const int spans = beam->GetKuaCount();
  std::vector<std::unique_ptr<CKwAcEntity>> ents;
  ents.push_back(std::move(beam));
  if (!addAll(ents, L"KW_梁")) return;
  acutPrintf(L"\nBeam added with %d spans.", spans);
}

// Corners far apart enough that the outline's area overflows.
const wchar_t* const kOutlineRefused = L"\nThat outline cannot be stored; nothing was made.";

// Shared by the commands whose entity is an outline with a top elevation; T must derive from
// CKwAcEntity and offer SetBound, SetBGMode and SetDingBG. The top may be zero or negative, as
// only Enter is barred.
template <class T>
void areaWithTop(const wchar_t* what, const wchar_t* layer) {
  double top = 0.0;
  if (!askReal(L"\nTop elevation: ", top, RSG_NONULL)) return;
  AcGePoint3dArray pts;
  if (!askPoints(3, false, pts)) return;
  auto e = std::make_unique<T>();
  if (!e->SetBound(polyOf(pts, true))) {
    acutPrintf(L"%s", kOutlineRefused);
    return;
  }
  // The mode says which elevations the record gives; cmdList tests the same mode bits before it
  // prints a bottom or a top.
  e->SetBGMode(OdBGData::kDingBG);
  e->SetDingBG(top);
  std::vector<std::unique_ptr<CKwAcEntity>> ents;
  ents.push_back(std::move(e));
  if (!addAll(ents, layer)) return;
  acutPrintf(L"\n%s added.", what);
}

void cmdRaft() { areaWithTop<CKwAcMtjc>(L"Raft foundation", L"KW_满基"); }
void cmdFooting() { areaWithTop<CKwAcDuJi>(L"Footing", L"KW_独基"); }

// The slab component of the current floor, as the slab module gives its
// slabs one (type 401): the floor's first, made as "B1" when it has none.
// -1 when the project gives none.
int slabComponentOfFloor() {
  const short kSlabType = 401;
  const int floor = CVxComponentManager::Instance()->GetCurFloorID();
  CAccessProject_ComponentsTable table;
  int id = -1;
  if (table.GetComIdFloorComType(floor, kSlabType, id)) return id;
  if (table.InsertGJ(kSlabType, floor, L"B1", id)) return id;
  return -1;
}

void cmdSlab() {
  double top = 0.0;
  if (!askReal(L"\nTop elevation: ", top, RSG_NONULL)) return;
  AcGePoint3dArray pts;
  if (!askPoints(3, false, pts)) return;
  std::wstring slope;
  if (!askText(L"\nRise per metre along X and Y (x,y) <level>: ", slope)) return;
  auto slab = std::make_unique<CKwAcBan>();
  if (!slab->SetBound(polyOf(pts, true))) {
    acutPrintf(L"%s", kOutlineRefused);
    return;
  }
  if (slope.empty()) {
    slab->SetTopBG(top);
  } else {
    bool ok = true;
    // For "20,0" the normal below is (-0.02, 0, 1): 3000 mm along X from the first point the top
    // lies 60 mm higher. Dividing by 1000 turns a rise per metre into one per millimetre.
    std::vector<double> g = parseList(slope, ok);
    if (!ok || g.size() != 2) {
      acutPrintf(L"\nThe slope is two numbers, x,y; nothing was made.");
      return;
    }
    // Top = top + gx (x - x0) + gy (y - y0), the rises given per metre.
    const AcGePlane plane(AcGePoint3d(pts[0].x, pts[0].y, top), AcGeVector3d(-g[0] / 1000.0, -g[1] / 1000.0, 1.0));
    // A plane through a point far out may reach heights no number holds.
    if (!slab->SetTopPlane(plane)) {
      acutPrintf(L"\nThat top plane cannot be stored; nothing was made.");
      return;
    }
  }
  // Asked for last because it may insert a component into the project, which a slab refused above
  // should not cause.
  const int component = slabComponentOfFloor();
  if (component < 0 || !slab->SetComId(component)) {
    acutPrintf(L"\nThe project gives no slab component; nothing was made.");
    return;
  }
  std::vector<std::unique_ptr<CKwAcEntity>> ents;
  ents.push_back(std::move(slab));
  if (!addAll(ents, L"KW_板")) return;
  acutPrintf(L"\nSlab added.");
}

void cmdColumn() {
  double b = 0.0, h = 0.0;
  if (!askReal(L"\nColumn size along X: ", b, RSG_NONULL | RSG_NOZERO | RSG_NONEG)) return;
  if (!askReal(L"\nColumn size along Y: ", h, RSG_NONULL | RSG_NOZERO | RSG_NONEG)) return;
  std::vector<std::unique_ptr<CKwAcEntity>> ents;
  for (;;) {
    ads_point pt;
    int rc = acedGetPoint(nullptr, L"\nColumn position: ", pt);
    if (rc == RTNONE) break;
    // Any answer but a point or Enter drops the columns gathered so far; they are still only in
    // memory.
    if (rc != RTNORM) return;
    ents.push_back(std::make_unique<CKwAcPole>(AcGePoint3d(pt[0], pt[1], pt[2]), b, h));
  }
  if (ents.empty()) return;
  const size_t n = ents.size();
  if (!addAll(ents, L"KW_柱")) return;
  acutPrintf(L"\n%d columns added.", static_cast<int>(n));
}

void cmdInsulation() {
  double t = 0.0;
  if (!askReal(L"\nInsulation thickness: ", t, RSG_NONULL | RSG_NOZERO | RSG_NONEG)) return;
  AcGePoint3dArray pts;
  bool closed = false;
  if (!askPoints(2, true, pts, &closed)) return;
  auto e = std::make_unique<CKwAcBwc>();
  // The closed flag travels with the polyline, so Close gives a ring; cmdList subtracts the inner
  // loop from the area of such a strip.
  if (!e->SetPolyCent(polyOf(pts, closed)) || !e->setWidth(t)) {
    acutPrintf(L"%s", kStripRefused);
    return;
  }
  std::vector<std::unique_ptr<CKwAcEntity>> ents;
  ents.push_back(std::move(e));
  if (!addAll(ents, L"KW_保温层")) return;
  acutPrintf(L"\nInsulation added.");
}

// A drawing group of the entities selected, named "*A1", "*A2", ... as the
// host names the groups it makes without a name.
void cmdGroup() {
  tarvel::ed::SelectionDialogue dialogue;
  dialogue.prompt = L"\nSelect objects for the group: ";
  tarvel::ed::SelectionRules anyEntity;
  AcDbObjectIdArray ids;
  if (tarvel::ed::selectInteractively(dialogue, anyEntity, ids) != RTNORM) return;
  AcDbObjectId group;
  std::wstring name;
  if (tarvel::db::addGroup(drawing(), L"", ids, group, &name) != Acad::eOk) {
    acutPrintf(L"\nThe drawing refused the group; nothing was made.");
    return;
  }
  acutPrintf(L"\nGroup %s of %d entities made.", name.c_str(), ids.length());
}

// Prints a line per model-space entity, then totals per class, then the groups. An entity that
// cannot be opened is in the first number but gets no line and adds to no total.
void cmdList() {
  AcDbDatabase* db = drawing();
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  std::map<std::wstring, int> counts;
  acutPrintf(L"\n%d entities:", ids.length());
  for (int i = 0; i < ids.length(); ++i) {
    AcDbEntity* e = nullptr;
    if (acdbOpenAcDbEntity(e, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    const std::wstring cls = e->isA()->name();
    ++counts[cls];
    std::wstring detail;
    if (const CKwAcEntity* kw = CKwAcEntity::cast(e)) {
      AcDbPolyline bound;
      double a = 0.0;
      const bool hasBound = kw->GetBound(bound) != 0;
      if (hasBound && bound.getArea(a) == Acad::eOk) {
        // A closed strip (a ring apron) covers its outer loop less its inner
        // one; a closed line of no width (a free outline of steps or a ramp)
        // covers what it encloses.
        if (const CKwAcLineEnt* line = CKwAcLineEnt::cast(e)) {
          AcDbPolyline inner;
          double hole = 0.0;
          // An outer loop of 100 m2 with an inner one of 64 m2 is listed as 36. If the inner loop
          // or its area cannot be had, the outer area stands.
          if (line->isClosed() && line->GetWidth() > 0.0 && line->GetInnerBound(inner) &&
              inner.getArea(hole) == Acad::eOk)
            a -= hole;
        }
        CString text;
        TVOC::Double2CString(a / 1e6, text, 3);
        detail = L" area " + std::wstring(text.GetString()) + L" m2";
      }
      if (kw->GetComId() >= 0) detail += L" component " + std::to_wstring(kw->GetComId());
      if (const CKwAcLiangZZ* beam = CKwAcLiangZZ::cast(e)) detail += L" spans " + std::to_wstring(beam->GetKuaCount());
      if (const CKwAcSGD* segment = CKwAcSGD::cast(e)) {
        CString category;
        CComponentsContainer::GetComAttribute(segment->GetComId(), L"SGDLB", category);
        detail += L" category " + std::wstring(category.GetString()) + L" order " +
                  std::to_wstring(segment->GetOrder_SGD());
      }
      if (const CKwAcMtjc* raft = CKwAcMtjc::cast(e)) {
        AcDbObjectIdArray pits;
        raft->GetJK(pits);
        detail += L" pits " + std::to_wstring(pits.length());
      }
      if (const OdBGData* rec = kw->GetBGData())
        if (!rec->IsDefault()) {
          CString text;
          // The bottom is printed only if the mode asks for it and the record holds one. The top
          // is printed whenever the mode leaves the bottom out; otherwise only if the mode asks
          // for it and the record holds it.
          const short mode = rec->GetBGMode();
          if ((mode & OdBGData::kDiBG) && rec->HasDiBG()) {
            TVOC::Double2CString(rec->GetDiBG(), text, 3);
            detail += L" bottom " + std::wstring(text.GetString());
          }
          if (!(mode & OdBGData::kDiBG) || ((mode & OdBGData::kDingBG) && rec->HasDingBG())) {
            // Without an outline there is no first vertex to measure at, so null is passed and
            // listedTop gives the record's own top.
            TVOC::Double2CString(listedTop(*rec, hasBound ? &bound : nullptr), text, 3);
            detail += L" top " + std::wstring(text.GetString());
          }
          if (rec->IsLean()) detail += L" sloped";
        }
    } else if (const AcDbCurve* c = AcDbCurve::cast(e)) {
      double len = 0.0;
      if (c->getLength(len) == Acad::eOk) {
        CString text;
        TVOC::Double2CString(len, text, 3);
        detail = L" length " + std::wstring(text.GetString());
      }
    }
    // The layer name is read from the entity, so it must still be open here.
    acutPrintf(L"\n  %s %s on %s%s", ids[i].handle().text().c_str(), cls.c_str(), e->layer(), detail.c_str());
    e->close();
  }
  for (const auto& kv : counts) acutPrintf(L"\n%s: %d", kv.first.c_str(), kv.second);
  AcDbObjectIdArray groups;
  std::vector<std::wstring> names;
  tarvel::db::allGroups(db, groups, names);
  // `groups` and `names` run in parallel, so the same index serves both, and a skipped group does
  // not shift the names of the others.
  for (int i = 0; i < groups.length(); ++i) {
    AcDbGroup* g = nullptr;
    if (acdbOpenObject(g, groups[i], AcDb::kForRead) != Acad::eOk) continue;
    AcDbObjectIdArray members;
    g->allEntityIds(members);
    g->close();
    std::wstring handles;
    for (const AcDbObjectId& m : members) handles += L" " + m.handle().text();
    acutPrintf(L"\ngroup %s of %d:%s", names[static_cast<size_t>(i)].c_str(), members.length(), handles.c_str());
  }
}

struct CommandDef {
  const ACHAR* name;
  AcRxFunctionPtr fn;
};

// A new command needs only its function and a row here; registration and removal follow from the
// table and the group.
const CommandDef kCommands[] = {
    {L"MODEL_WALL", &cmdWall},       {L"MODEL_AXIS", &cmdAxis},       {L"MODEL_BEAM", &cmdBeam},
    {L"MODEL_RAFT", &cmdRaft},       {L"MODEL_FOOTING", &cmdFooting}, {L"MODEL_SLAB", &cmdSlab},
    {L"MODEL_COLUMN", &cmdColumn},   {L"MODEL_INSULATION", &cmdInsulation}, {L"MODEL_GROUP", &cmdGroup},
    {L"MODEL_LIST", &cmdList},
};

}  // namespace

void RegisterModelHostCommands() {
  for (const CommandDef& c : kCommands) acedRegCmds->addCommand(kGroup, c.name, c.name, ACRX_CMD_MODAL, c.fn);
}

void UnregisterModelHostCommands() { acedRegCmds->removeGroup(kGroup); }
