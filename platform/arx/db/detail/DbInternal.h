#pragma once
// The database's record keeping (internal to platform/arx/db).
#include <algorithm>
#include <cstdint>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbObject.h"

class AcDbEntity;

// One per object id. Stubs outlive their database (detached: db and obj null).
struct AcDbStub {
  AcDbDatabase* db = nullptr;
  AcDbObject* obj = nullptr;
  Adesk::UInt64 handle = 0;
  Adesk::UInt64 dbSerial = 0;
};

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

struct AcDbDatabaseImpl {
  typedef bg::model::point<double, 3, bg::cs::cartesian> BPoint;
  typedef bg::model::box<BPoint> BBox;
  // The rtree holds the boxes in plan: drawings are mostly flat, and boxes
  // without height give a tree built by insertion nothing to tell them apart
  // by (every volume is zero). Queries test the heights afterwards.
  typedef bg::model::point<double, 2, bg::cs::cartesian> PlanPoint;
  typedef bg::model::box<PlanPoint> PlanBox;
  // What a query needs of an entity, kept in the tree so that a query reads
  // nothing else (every entity in the tree is live).
  struct Indexed {
    size_t seq = 0;  // model-space sequence number
    AcDbStub* stub = nullptr;
    AcRxClass* cls = nullptr;
    double zMin = 0.0, zMax = 0.0;
    bool operator==(const Indexed& o) const { return seq == o.seq; }
  };
  typedef std::pair<PlanBox, Indexed> RValue;

  explicit AcDbDatabaseImpl(AcDbDatabase* owner);
  ~AcDbDatabaseImpl();

  AcDbDatabase* self;
  Adesk::UInt64 serial;
  Adesk::UInt64 nextHandle = 1;
  bool destroying = false;
  std::vector<std::unique_ptr<AcDbStub>> stubs;
  std::unordered_map<Adesk::UInt64, AcDbStub*> byHandle;
  int openCount = 0;

  AcDbObjectId blockTable, layerTable, linetypeTable, regAppTable, nod;
  AcDbObjectId modelSpace, paperSpace, layer0, ltByBlock, ltByLayer, ltContinuous, clayer;

  // Model-space index, one entry per entity ever appended (by sequence number).
  struct MsEntry {
    AcDbStub* stub = nullptr;
    AcRxClass* cls = nullptr;
    bool live = false;     // appended, not erased, not deleted
    bool indexed = false;  // has a box (in the rtree, or waiting for it)
    bool inTree = false;   // its box is in the rtree
    bool queued = false;   // its sequence number is in `waiting`
    BBox box;              // the full box (the rtree has it in plan)
  };
  std::vector<MsEntry> ms;
  std::unordered_map<AcDbStub*, size_t> msSeq;
  // Boxes reach the rtree when a spatial query needs it: the waiting ones are
  // inserted one by one, or the tree is loaded in bulk anew with all boxes
  // once the waiting ones and those inserted since the last bulk load
  // together reach a sixteenth of all (and at least a few dozen: a drawing
  // just read, a batch of new entities). A box inserted on its own splits
  // full nodes of a packed tree, and a tree built wholly by inserts answers
  // small windows markedly slower than a packed one; reloaded this often, the
  // tree stays mostly packed, and each box is loaded again only after the
  // tree has grown by a sixteenth, so an insert costs amortised O(log n).
  bgi::rtree<RValue, bgi::rstar<16>> rtree;
  std::vector<size_t> waiting;  // sequence numbers, each at most once
  size_t insertedSinceLoad = 0;  // boxes inserted on their own since the last bulk load
  // Brings the rtree up to date (before a spatial query).
  void flushIndex();
  // The rtree's value for an entity with a box.
  RValue treeValue(size_t seq) const;
  // A spatial query's findings, in the order the rtree visits them; a query
  // returns them in model-space order (by sequence number). Kept between
  // queries to reuse the memory.
  class Findings {
   public:
    void clear();
    void add(size_t seq, AcDbStub* stub);
    size_t size() const { return seqs.size(); }
    // Writes the stubs' ids to out[0, size()) by ascending sequence number.
    void putInOrder(AcDbObjectId* out);

   private:
    // Up to this many are ranked by counting rather than sorted.
    static constexpr size_t kRankAtMost = 64;
    std::vector<size_t> seqs;
    std::vector<AcDbStub*> stubs;
    std::vector<uint32_t> narrow;
    std::vector<std::pair<size_t, AcDbStub*>> order;
  };
  Findings queryFound;

  // The entities of one class: their sequence numbers, ascending, with their
  // stubs beside them, so a listing copies contiguous memory. Erased entries
  // stay in place until a listing needs the list, or until they outnumber
  // the live ones; then the list is compacted.
  struct ClassList {
    std::vector<size_t> seqs;
    std::vector<AcDbStub*> stubs;
    size_t dead = 0;
    void add(size_t seq, AcDbStub* stub);       // a new or unerased entity
    void drop(const std::vector<MsEntry>& ms);  // one of them is no longer live
    void compact(const std::vector<MsEntry>& ms);
  };
  std::map<AcRxClass*, ClassList> byClass;
  // Sets `ids` to the live entities of the classes `want` accepts, in
  // model-space order.
  template <class Want>
  void listClasses(Want want, AcDbObjectIdArray& ids);

  AcDbStub* newStub(Adesk::UInt64 handle);
  Acad::ErrorStatus add(AcDbObjectId& id, AcDbObject* obj, Adesk::UInt64 handle);
  static AcDbDatabaseImpl* of(const AcDbObject* obj);

  static Acad::ErrorStatus open(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                const AcRxClass* cls);
  // Open-state transitions.
  void opened() { ++openCount; }
  void closed() { --openCount; }

  // Model-space bookkeeping.
  void msAppend(AcDbStub* stub);
  void msRefresh(AcDbStub* stub);  // after a write open ends
  void msErased(AcDbStub* stub, bool erasing);
  void msForget(AcDbStub* stub);
  void unindex(MsEntry& e, size_t seq);
  void index(MsEntry& e, size_t seq);

  // Object hooks.
  void objectDeleted(AcDbObject* obj);
  // Sets the erased flag of an object and of what it owns, keeping the index in step.
  static void setErased(AcDbObject* obj, bool erasing);

  // Symbol-table lookup without opening.
  static AcDbObject* peek(AcDbObjectId id);
  bool layerLocked(AcDbObjectId layerId) const;
  bool appRegistered(const ACHAR* name) const;

  static std::vector<std::unique_ptr<AcDbStub>>& graveyard();
  // Every stub ever made (they are never freed), to check ads names.
  static bool isKnownStub(const AcDbStub* stub);
};

template <class Want>
void AcDbDatabaseImpl::listClasses(Want want, AcDbObjectIdArray& ids) {
  std::vector<ClassList*> lists;
  size_t total = 0;
  for (auto& [c, list] : byClass) {
    if (!want(c)) continue;
    if (list.dead > 0) list.compact(ms);
    lists.push_back(&list);
    total += list.stubs.size();
  }
  ids.setLogicalLength(static_cast<int>(total));
  if (total == 0) return;
  AcDbObjectId* out = ids.asArrayPtr();
  if (lists.size() == 1) {
    for (AcDbStub* stub : lists[0]->stubs) *out++ = AcDbObjectId(stub);
    return;
  }
  // Several lists, each in model-space order: merged pairwise, neighbours
  // first, until one run is left.
  std::vector<std::pair<size_t, AcDbStub*>> all;
  all.reserve(total);
  std::vector<size_t> runs{0};  // where each run starts; the last entry is the end
  for (const ClassList* list : lists) {
    for (size_t k = 0; k < list->seqs.size(); ++k) all.emplace_back(list->seqs[k], list->stubs[k]);
    runs.push_back(all.size());
  }
  while (runs.size() > 2) {
    std::vector<size_t> merged{0};
    for (size_t r = 0; r + 1 < runs.size(); r += 2) {
      if (r + 2 < runs.size()) {
        std::inplace_merge(all.begin() + static_cast<long>(runs[r]), all.begin() + static_cast<long>(runs[r + 1]),
                           all.begin() + static_cast<long>(runs[r + 2]));
        merged.push_back(runs[r + 2]);
      } else {
        merged.push_back(runs[r + 1]);  // an odd run out waits for the next round
      }
    }
    runs.swap(merged);
  }
  for (const auto& e : all) *out++ = AcDbObjectId(e.second);
}

// Case-insensitive comparison of names (symbol tables, dictionaries).
bool tarvelNamesEqual(const ACHAR* a, const ACHAR* b);
