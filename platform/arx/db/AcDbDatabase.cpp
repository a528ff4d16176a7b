/*
 * Keeps a drawing's objects behind stubs: an id points to a stub, and the stub leads to the
 * object, its database and its handle. Adding binds an object to a stub, opening checks and counts
 * the opens, and peek reaches an object without opening it. Model-space entities also get an entry
 * numbered in append order, which feeds per-class lists and an rtree of boxes. Appends, erases and
 * refreshes only queue new boxes, and a box query loads the queue into the tree first. Stubs
 * outlive their database, so an id held elsewhere can still be asked about itself.
 */
#include "arx/db/AcDbDatabase.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <boost/iterator/function_output_iterator.hpp>
#include <cwchar>
#include <cwctype>
#include <unordered_set>

#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/detail/DbInternal.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabase, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbHostApplicationServices, AcRxObject)

// ---------------------------------------------------------------------------
// Names, handles and ids.

bool tarvelNamesEqual(const ACHAR* a, const ACHAR* b) {
  // A null name equals only another null, not an empty string.
  if (!a || !b) return a == b;
  for (; *a && *b; ++a, ++b)
    if (std::towupper(static_cast<wint_t>(*a)) != std::towupper(static_cast<wint_t>(*b))) return false;
  // At least one name has ended here, so they are equal only if both have: "ab" against "abc"
  // compares the terminator with 'c' and fails.
  return *a == *b;
}

// Digits gather in a local, and value_ is set only at the end, so text that fails halfway leaves
// the null handle. "0x2F" goes 0, 2, 2 * 16 + 15 = 47.
AcDbHandle::AcDbHandle(const ACHAR* hexText) {
  value_ = 0;
  if (!hexText) return;
  const ACHAR* p = hexText;
  if (p[0] == L'0' && (p[1] == L'x' || p[1] == L'X')) p += 2;
  // Empty text and a bare "0x" both give the null handle.
  if (!*p) return;
  Adesk::UInt64 v = 0;
  int digits = 0;
  for (; *p; ++p) {
    int d;
    if (*p >= L'0' && *p <= L'9')
      d = *p - L'0';
    else if (*p >= L'a' && *p <= L'f')
      d = *p - L'a' + 10;
    else if (*p >= L'A' && *p <= L'F')
      d = *p - L'A' + 10;
    else
      return;  // not hex: the null handle
    // Sixteen hex digits fill 64 bits; a seventeenth would shift the first one out. Leading zeros
    // count as digits too.
    if (++digits > 16) return;
    v = (v << 4) | static_cast<Adesk::UInt64>(d);
  }
  value_ = v;
}

// The buffer must hold the text and its terminator: "2F" needs a bufLen of 3. On failure nothing
// is written.
bool AcDbHandle::getIntoAsciiBuffer(ACHAR* buf, size_t bufLen) const {
  std::wstring t = text();
  if (!buf || bufLen < t.size() + 1) return false;
  std::wmemcpy(buf, t.c_str(), t.size() + 1);
  return true;
}

std::wstring AcDbHandle::text() const {
  static const wchar_t* digits = L"0123456789ABCDEF";
  // The loop below yields no digits for zero, so zero is answered here.
  if (value_ == 0) return L"0";
  std::wstring out;
  // Takes the lowest four bits first and puts each digit in front: 0x2F gives "F", then "2F".
  // There are no leading zeros.
  for (Adesk::UInt64 v = value_; v; v >>= 4) out.insert(out.begin(), digits[v & 0xF]);
  return out;
}

const AcDbObjectId AcDbObjectId::kNull;

// An erased object still counts as valid, since its stub keeps the object. A forward reference, a
// deleted object or a deleted database makes this false.
bool AcDbObjectId::isValid() const { return stub_ && stub_->db && stub_->obj; }

bool AcDbObjectId::isErased() const { return isValid() && stub_->obj->isErased(); }

AcDbDatabase* AcDbObjectId::database() const { return stub_ ? stub_->db : nullptr; }

// Read from the stub alone, so it still answers after the object or its database is gone.
AcDbHandle AcDbObjectId::handle() const { return stub_ ? AcDbHandle(stub_->handle) : AcDbHandle(); }

AcRxClass* AcDbObjectId::objectClass() const { return isValid() ? stub_->obj->isA() : nullptr; }

// Null ids come first, then ids go by database serial, then by handle. The serial is copied into
// the stub, so the order does not change when the database is deleted. The address decides only
// between distinct stubs that agree in both.
int AcDbObjectId::compare(const AcDbObjectId& o) const {
  if (stub_ == o.stub_) return 0;
  if (!stub_) return -1;
  if (!o.stub_) return 1;
  if (stub_->dbSerial != o.stub_->dbSerial) return stub_->dbSerial < o.stub_->dbSerial ? -1 : 1;
  if (stub_->handle != o.stub_->handle) return stub_->handle < o.stub_->handle ? -1 : 1;
  return stub_ < o.stub_ ? -1 : 1;
}

// ---------------------------------------------------------------------------
// The database's record keeping.

namespace {
// Atomic, so databases made on different threads still draw different serials.
std::atomic<Adesk::UInt64> g_serial{1};
}

// Takes over the stubs of deleted databases. Freeing them instead would leave the ids that point
// to them dangling.
std::vector<std::unique_ptr<AcDbStub>>& AcDbDatabaseImpl::graveyard() {
  static std::vector<std::unique_ptr<AcDbStub>> g;
  return g;
}

namespace {
// The addresses of the stubs made by newStub. None is taken out again, which fits the stubs being
// moved to the graveyard rather than freed.
std::unordered_set<const AcDbStub*>& knownStubs() {
  static std::unordered_set<const AcDbStub*> s;
  return s;
}
}  // namespace

// Compares the address only and does not read through it, so it can be asked about an arbitrary
// number cast to a pointer.
bool AcDbDatabaseImpl::isKnownStub(const AcDbStub* stub) { return knownStubs().count(stub) != 0; }

AcDbDatabaseImpl::AcDbDatabaseImpl(AcDbDatabase* owner) : self(owner), serial(g_serial++) {}

AcDbDatabaseImpl::~AcDbDatabaseImpl() = default;

// The caller must have checked that the handle has no stub yet, because the map entry is
// overwritten.
AcDbStub* AcDbDatabaseImpl::newStub(Adesk::UInt64 handle) {
  auto s = std::make_unique<AcDbStub>();
  s->db = self;
  s->handle = handle;
  s->dbSerial = serial;
  AcDbStub* raw = s.get();
  knownStubs().insert(raw);
  stubs.push_back(std::move(s));
  byHandle[handle] = raw;
  // Keeps nextHandle above every handle in use: if it is 0x20 and a reader brings 0x100, it
  // becomes 0x101. A lower handle leaves it alone.
  if (handle >= nextHandle) nextHandle = handle + 1;
  return raw;
}

// Null for an object that is not resident, so callers can use the result as a residence test.
AcDbDatabaseImpl* AcDbDatabaseImpl::of(const AcDbObject* obj) {
  if (!obj || !obj->stub_ || !obj->stub_->db) return nullptr;
  return obj->stub_->db->impl();
}

// A handle of 0 means "take the next one". The checks come before any change to the object, and id
// is written only on success.
Acad::ErrorStatus AcDbDatabaseImpl::add(AcDbObjectId& id, AcDbObject* obj, Adesk::UInt64 handle) {
  if (!obj) return Acad::eNullObjectPointer;
  if (obj->stub_) return Acad::eAlreadyInDb;
  AcDbStub* stub = nullptr;
  if (handle == 0) {
    stub = newStub(nextHandle);
  } else {
    auto it = byHandle.find(handle);
    if (it != byHandle.end()) {
      // An erased object still holds its handle, because its stub still points to it.
      if (it->second->obj) return Acad::eHandleInUse;
      // Filling the empty stub, rather than making another, turns the ids handed out earlier for
      // this handle valid.
      stub = it->second;
    } else {
      stub = newStub(handle);
    }
  }
  stub->obj = obj;
  obj->stub_ = stub;
  // The object starts out open for write, and opened() counts that, so the caller owes it a close.
  obj->writer_ = true;
  obj->readers_ = 0;
  obj->erased_ = false;
  opened();
  id = AcDbObjectId(stub);
  return Acad::eOk;
}

// Reaches the object without touching its open state or the open count. Erased objects are
// returned too, so callers that mind must check.
AcDbObject* AcDbDatabaseImpl::peek(AcDbObjectId id) {
  return id.isValid() ? id.stub()->obj : nullptr;
}

bool AcDbDatabaseImpl::layerLocked(AcDbObjectId layerId) const {
  // An entity with no layer id is judged by layer "0".
  if (layerId.isNull()) layerId = layer0;
  AcDbLayerTableRecord* rec = AcDbLayerTableRecord::cast(peek(layerId));
  return rec && rec->isLocked();
}

bool AcDbDatabaseImpl::appRegistered(const ACHAR* name) const {
  AcDbRegAppTable* t = AcDbRegAppTable::cast(peek(regAppTable));
  return t && t->has(name);
}

namespace {
// The entity's extents as an index box; false when it has none.
bool boxOf(const AcDbStub* stub, AcDbDatabaseImpl::BBox& box) {
  AcDbEntity* ent = AcDbEntity::cast(stub->obj);
  AcDbExtents ext;
  // box is written only on success, so a failing call leaves the caller's old box as it was.
  if (!ent || ent->getGeomExtents(ext) != Acad::eOk || ext.isEmpty()) return false;
  AcGePoint3d lo = ext.minPoint(), hi = ext.maxPoint();
  box = AcDbDatabaseImpl::BBox(AcDbDatabaseImpl::BPoint(lo.x, lo.y, lo.z), AcDbDatabaseImpl::BPoint(hi.x, hi.y, hi.z));
  return true;
}

bool sameBox(const AcDbDatabaseImpl::BBox& a, const AcDbDatabaseImpl::BBox& b) {
  // Exact comparison, without tolerance: even the smallest move must reach the index.
  return bg::get<bg::min_corner, 0>(a) == bg::get<bg::min_corner, 0>(b) &&
         bg::get<bg::min_corner, 1>(a) == bg::get<bg::min_corner, 1>(b) &&
         bg::get<bg::min_corner, 2>(a) == bg::get<bg::min_corner, 2>(b) &&
         bg::get<bg::max_corner, 0>(a) == bg::get<bg::max_corner, 0>(b) &&
         bg::get<bg::max_corner, 1>(a) == bg::get<bg::max_corner, 1>(b) &&
         bg::get<bg::max_corner, 2>(a) == bg::get<bg::max_corner, 2>(b);
}

// The rtree is loaded in bulk anew when its waiting boxes and those inserted
// on their own since its last bulk load reach this many and this share of
// all its boxes.
constexpr size_t kBulkLoadAtLeast = 64;
constexpr size_t kReloadShare = 16;  // a sixteenth
}  // namespace

// Computes the box now but leaves the tree for flushIndex. An entity without extents stays out of
// the index until a later refresh finds some.
void AcDbDatabaseImpl::index(MsEntry& e, size_t seq) {
  if (e.indexed) return;
  if (!boxOf(e.stub, e.box)) return;
  e.indexed = true;
  // An entry that was unindexed and indexed again before a flush is still in the queue; a second
  // place there is not needed.
  if (!e.queued) {
    waiting.push_back(seq);
    e.queued = true;
  }
}

// Must run before e.box changes, because the tree finds the value to remove by rebuilding it from
// the entry. The queue place is kept; flushIndex skips entries that are no longer indexed.
void AcDbDatabaseImpl::unindex(MsEntry& e, size_t seq) {
  if (!e.indexed) return;
  if (e.inTree) rtree.remove(treeValue(seq));
  e.indexed = false;
  e.inTree = false;
}

// Builds the same value from the same entry each time, which is what lets unindex remove what
// flushIndex inserted. The tree holds only x and y as its box; the z range travels in the item and
// is tested by the query.
AcDbDatabaseImpl::RValue AcDbDatabaseImpl::treeValue(size_t seq) const {
  const MsEntry& e = ms[seq];
  const BBox& b = e.box;
  Indexed item;
  item.seq = seq;
  item.stub = e.stub;
  item.cls = e.cls;
  item.zMin = bg::get<bg::min_corner, 2>(b);
  item.zMax = bg::get<bg::max_corner, 2>(b);
  return RValue(PlanBox(PlanPoint(bg::get<bg::min_corner, 0>(b), bg::get<bg::min_corner, 1>(b)),
                        PlanPoint(bg::get<bg::max_corner, 0>(b), bg::get<bg::max_corner, 1>(b))),
                item);
}

// Brings the tree up to date with the queue, either by rebuilding it in bulk or by single inserts.
// It must run before the tree is queried.
void AcDbDatabaseImpl::flushIndex() {
  if (waiting.empty()) return;
  const size_t unloaded = waiting.size() + insertedSinceLoad;
  // With 2000 boxes in the tree and 100 waiting, 100 * 16 = 1600 is below 2100, so they are
  // inserted singly. If 40 more wait later, 140 * 16 = 2240 reaches 2100 + 40 and the tree is
  // rebuilt.
  if (unloaded >= kBulkLoadAtLeast && unloaded * kReloadShare >= rtree.size() + waiting.size()) {
    insertedSinceLoad = 0;
    // The tree's own values and the waiting ones: the entries of entities
    // erased long ago (model space keeps one per entity ever appended) are
    // not walked again.
    std::vector<RValue> all(rtree.begin(), rtree.end());
    all.reserve(rtree.size() + waiting.size());
    for (size_t seq : waiting) {
      MsEntry& e = ms[seq];
      // Cleared even for entries that are skipped, so that a later index() can queue them again.
      e.queued = false;
      // Passes over entries erased or stripped of their extents since they were queued.
      if (!e.indexed || e.inTree) continue;
      all.push_back(treeValue(seq));
      e.inTree = true;
    }
    rtree = bgi::rtree<RValue, bgi::rstar<16>>(all.begin(), all.end());
  } else {
    for (size_t seq : waiting) {
      MsEntry& e = ms[seq];
      e.queued = false;
      if (!e.indexed || e.inTree) continue;
      rtree.insert(treeValue(seq));
      e.inTree = true;
      ++insertedSinceLoad;
    }
  }
  waiting.clear();
}

void AcDbDatabaseImpl::Findings::clear() {
  seqs.clear();
  stubs.clear();
}

void AcDbDatabaseImpl::Findings::add(size_t seq, AcDbStub* stub) {
  seqs.push_back(seq);
  stubs.push_back(stub);
}

// Writes the findings to out by ascending sequence number, which is model-space order. out must
// already have room for size() ids.
void AcDbDatabaseImpl::Findings::putInOrder(AcDbObjectId* out) {
  const size_t n = seqs.size();
  // The n == 0 test keeps the maximum of an empty range from being read. The limit of UINT32_MAX -
  // 1 leaves the largest value free for the padding.
  if (n <= kRankAtMost && (n == 0 || *std::max_element(seqs.begin(), seqs.end()) <= UINT32_MAX - 1)) {
    // A small window finds a few dozen at most. Sorting them costs a branch
    // mispredicted on every other comparison; counting, for each finding,
    // the findings before it costs n * n comparisons without branches, on
    // 32-bit keys four at a time. Sequence numbers are distinct, so every
    // rank is taken once. The keys are padded to whole groups of four with
    // the largest key, which comes before none.
    typedef uint32_t Four __attribute__((vector_size(16)));
    const size_t groups = (n + 3) / 4;
    narrow.assign(groups * 4, UINT32_MAX);
    for (size_t i = 0; i < n; ++i) narrow[i] = static_cast<uint32_t>(seqs[i]);
    // With sequence numbers 7, 3 and 9 the keys are 7, 3, 9 and one padding key. Only 3 is below
    // 7, so 7 goes to out[1]; 3 goes to out[0] and 9 to out[2].
    for (size_t i = 0; i < n; ++i) {
      const uint32_t mine = narrow[i];
      Four before = {0, 0, 0, 0};
      for (size_t g = 0; g < groups; ++g) {
        Four keys;
        // Copied with memcpy because the vector type asks for an alignment that the key array need
        // not have.
        std::memcpy(&keys, &narrow[g * 4], sizeof keys);
        before -= keys < mine;  // true is all ones, -1
      }
      // Each lane counted the smaller keys in its own column, so their sum is the rank.
      out[before[0] + before[1] + before[2] + before[3]] = AcDbObjectId(stubs[i]);
    }
    return;
  }
  // Many findings or large sequence numbers take the ordinary sort, where each stub travels with
  // its number.
  order.resize(n);
  for (size_t i = 0; i < n; ++i) order[i] = {seqs[i], stubs[i]};
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < n; ++i) out[i] = AcDbObjectId(order[i].second);
}

// Keeps the list sorted by sequence number. A new entity goes at the end; an unerased one is
// either still in the list, and is only no longer counted as dead, or was compacted away and goes
// back to its old place.
void AcDbDatabaseImpl::ClassList::add(size_t seq, AcDbStub* stub) {
  if (seqs.empty() || seqs.back() < seq) {
    seqs.push_back(seq);
    stubs.push_back(stub);
    return;
  }
  auto at = std::lower_bound(seqs.begin(), seqs.end(), seq);
  if (at != seqs.end() && *at == seq) {
    --dead;  // erased and back again before a compaction
    return;
  }
  // The stub goes in first, because inserting into seqs would invalidate `at`, from which the
  // position is worked out.
  stubs.insert(stubs.begin() + (at - seqs.begin()), stub);
  seqs.insert(at, seq);
}

// The caller must have cleared the entry's live flag already, since compact keeps what is live.
// Compaction waits until more than half are dead: of 5 entries, 2 dead stay (4 > 5 fails) and the
// third triggers it (6 > 5).
void AcDbDatabaseImpl::ClassList::drop(const std::vector<MsEntry>& ms) {
  ++dead;
  if (dead * 2 > seqs.size()) compact(ms);
}

// Moves the live entries forward in place, so both arrays stay parallel and in order.
void AcDbDatabaseImpl::ClassList::compact(const std::vector<MsEntry>& ms) {
  size_t kept = 0;
  for (size_t k = 0; k < seqs.size(); ++k) {
    if (!ms[seqs[k]].live) continue;
    seqs[kept] = seqs[k];
    stubs[kept] = stubs[k];
    ++kept;
  }
  seqs.resize(kept);
  stubs.resize(kept);
  dead = 0;
}

void AcDbDatabaseImpl::msAppend(AcDbStub* stub) {
  // The position in ms is the sequence number, so entries must stay where they are: the queue, the
  // class lists and the tree all refer to them by it.
  size_t seq = ms.size();
  MsEntry e;
  e.stub = stub;
  // The class is kept in the entry so that a later erase finds the same list without asking the
  // object.
  e.cls = stub->obj->isA();
  e.live = true;
  ms.push_back(e);
  msSeq[stub] = seq;
  byClass[e.cls].add(seq, stub);
  index(ms[seq], seq);
}

// Recomputes the box of a live model-space entity; stubs that are not in the model space or are
// erased are ignored.
void AcDbDatabaseImpl::msRefresh(AcDbStub* stub) {
  auto it = msSeq.find(stub);
  if (it == msSeq.end()) return;
  MsEntry& e = ms[it->second];
  if (!e.live) return;
  // Most write opens change no extents (a property, a name); the box stays.
  BBox now;
  if (e.indexed && boxOf(stub, now) && sameBox(now, e.box)) return;
  // The old box leaves the tree before index() overwrites it. If the entity has no extents any
  // more, it stays out.
  unindex(e, it->second);
  index(e, it->second);
}

void AcDbDatabaseImpl::msErased(AcDbStub* stub, bool erasing) {
  auto it = msSeq.find(stub);
  if (it == msSeq.end()) return;
  size_t seq = it->second;
  MsEntry& e = ms[seq];
  if (erasing) {
    if (!e.live) return;
    // Must come before drop(), which may compact by this flag.
    e.live = false;
    unindex(e, seq);
    byClass[e.cls].drop(ms);
  } else {
    // Erasing or unerasing twice is ignored, which keeps the dead count right. An entry whose
    // object is gone cannot come back.
    if (e.live || !stub->obj) return;
    e.live = true;
    byClass[e.cls].add(seq, stub);
    index(e, seq);
  }
}

// The entry itself stays in ms as a dead one, since removing it would renumber those behind it.
void AcDbDatabaseImpl::msForget(AcDbStub* stub) {
  msErased(stub, true);
  msSeq.erase(stub);
}

// Called for a resident object only, since the stub is used unchecked. An object deleted while
// open is taken off the open count here. The stub stays, so ids of the object report that they are
// not valid.
void AcDbDatabaseImpl::objectDeleted(AcDbObject* obj) {
  AcDbStub* stub = obj->stub_;
  if (obj->writer_ || obj->readers_ > 0) closed();
  msForget(stub);
  stub->obj = nullptr;
}

void AcDbDatabaseImpl::setErased(AcDbObject* obj, bool erasing) {
  // Stops at an object already in the wanted state; as the flag is set before the calls below,
  // this also ends a recursion that comes back to the same object.
  if (!obj || obj->erased_ == erasing) return;
  obj->erased_ = erasing;
  if (AcDbDatabaseImpl* impl = of(obj)) impl->msErased(obj->stub_, erasing);
  // The extension dictionary and the owned objects follow their owner in both directions, erase
  // and unerase.
  if (AcDbObject* dict = peek(obj->extDict_)) setErased(dict, erasing);
  obj->eraseOwned(erasing);
}

// ---------------------------------------------------------------------------
// AcDbDatabase.

namespace {
// Leaves the object open for write, as add does; the constructor closes the roots once their
// records are in.
template <class T>
AcDbObjectId addRoot(AcDbDatabaseImpl* impl, T* obj, AcDbObjectId owner) {
  AcDbObjectId id;
  impl->add(id, obj, 0);
  obj->setOwnerId(owner);
  return id;
}

template <class RecT, class TableT>
AcDbObjectId addRecord(TableT* table, const ACHAR* name) {
  RecT* rec = new RecT;
  rec->setName(name);
  AcDbObjectId id;
  table->add(id, rec);
  rec->close();
  return id;
}
}  // namespace

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool noDocument) : impl_(std::make_unique<AcDbDatabaseImpl>(this)) {
  AcDbDatabaseImpl* d = impl_.get();
  // Fixed order, so that these objects have the same handles in every database.
  auto* bt = new AcDbBlockTable;
  auto* lt = new AcDbLayerTable;
  auto* ltt = new AcDbLinetypeTable;
  auto* rat = new AcDbRegAppTable;
  auto* nod = new AcDbDictionary;
  d->blockTable = addRoot(d, bt, AcDbObjectId());
  d->layerTable = addRoot(d, lt, AcDbObjectId());
  d->linetypeTable = addRoot(d, ltt, AcDbObjectId());
  d->regAppTable = addRoot(d, rat, AcDbObjectId());
  d->nod = addRoot(d, nod, AcDbObjectId());
  d->modelSpace = addRecord<AcDbBlockTableRecord>(bt, ACDB_MODEL_SPACE);
  d->paperSpace = addRecord<AcDbBlockTableRecord>(bt, ACDB_PAPER_SPACE);
  d->layer0 = addRecord<AcDbLayerTableRecord>(lt, L"0");
  d->ltByBlock = addRecord<AcDbLinetypeTableRecord>(ltt, L"ByBlock");
  d->ltByLayer = addRecord<AcDbLinetypeTableRecord>(ltt, L"ByLayer");
  d->ltContinuous = addRecord<AcDbLinetypeTableRecord>(ltt, L"Continuous");
  addRecord<AcDbRegAppTableRecord>(rat, L"ACAD");
  // Layer "0" was made and closed before "Continuous" existed, so it is opened again to receive
  // its line type.
  AcDbLayerTableRecord* l0 = nullptr;
  if (acdbOpenObject(l0, d->layer0, AcDb::kForWrite) == Acad::eOk) {
    l0->setLinetypeObjectId(d->ltContinuous);
    l0->close();
  }
  d->clayer = d->layer0;
  bt->close();
  lt->close();
  ltt->close();
  rat->close();
  nod->close();
  (void)buildDefaultDrawing;
  (void)noDocument;
}

AcDbDatabase::~AcDbDatabase() {
  AcDbDatabaseImpl* d = impl_.get();
  d->destroying = true;
  AcDbHostApplicationServices* svc = acdbHostApplicationServices();
  // The services must not keep a pointer to a database that is going away.
  if (svc->working_ == this) svc->working_ = nullptr;
  if (svc->owned_ == this) svc->owned_ = nullptr;
  for (auto& s : d->stubs) {
    if (AcDbObject* obj = s->obj) {
      // Both links are cut before the delete, so nothing reaches the half-destroyed object through
      // its stub.
      obj->stub_ = nullptr;  // its destructor must not call back
      s->obj = nullptr;
      delete obj;
    }
  }
  for (auto& s : d->stubs) {
    // Clearing db marks every id of this database as not valid, while the stub's memory lives on
    // in the graveyard.
    s->db = nullptr;
    AcDbDatabaseImpl::graveyard().push_back(std::move(s));
  }
  d->stubs.clear();
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* obj) { return impl_->add(id, obj, 0); }

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* obj) {
  AcDbObjectId id;
  return impl_->add(id, obj, 0);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* obj, const AcDbHandle& handle) {
  // Refused here because add would read 0 as "take the next handle".
  if (handle.isNull()) return Acad::eNullHandle;
  return impl_->add(id, obj, handle.value());
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& retId, bool createIfNotFound,
                                                const AcDbHandle& objHandle, Adesk::UInt32 xRefId) {
  (void)xRefId;
  if (objHandle.isNull()) return Acad::eNullHandle;
  auto it = impl_->byHandle.find(objHandle.value());
  if (it != impl_->byHandle.end()) {
    retId = AcDbObjectId(it->second);
    return Acad::eOk;
  }
  if (!createIfNotFound) return Acad::eUnknownHandle;
  // The empty stub also raises nextHandle past this handle, so an object added without a handle
  // cannot take it.
  retId = AcDbObjectId(impl_->newStub(objHandle.value()));
  return Acad::eOk;
}

// The handle the next object added without one will get.
AcDbHandle AcDbDatabase::handseed() const { return AcDbHandle(impl_->nextHandle); }

namespace {
template <class T>
Acad::ErrorStatus openRoot(AcDbObjectId id, T*& out, AcDb::OpenMode mode) {
  return acdbOpenObject(out, id, mode, false);
}
}  // namespace

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) {
  return openRoot(impl_->blockTable, table, mode);
}
Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) {
  return openRoot(impl_->layerTable, table, mode);
}
Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode) {
  return openRoot(impl_->linetypeTable, table, mode);
}
Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode) {
  return openRoot(impl_->regAppTable, table, mode);
}
Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode) {
  return openRoot(impl_->nod, dict, mode);
}

AcDbObjectId AcDbDatabase::blockTableId() const { return impl_->blockTable; }
AcDbObjectId AcDbDatabase::layerTableId() const { return impl_->layerTable; }
AcDbObjectId AcDbDatabase::linetypeTableId() const { return impl_->linetypeTable; }
AcDbObjectId AcDbDatabase::regAppTableId() const { return impl_->regAppTable; }
AcDbObjectId AcDbDatabase::namedObjectsDictionaryId() const { return impl_->nod; }
AcDbObjectId AcDbDatabase::modelSpaceId() const { return impl_->modelSpace; }
AcDbObjectId AcDbDatabase::paperSpaceId() const { return impl_->paperSpace; }
AcDbObjectId AcDbDatabase::clayer() const { return impl_->clayer; }
AcDbObjectId AcDbDatabase::layerZero() const { return impl_->layer0; }
AcDbObjectId AcDbDatabase::byLayerLinetype() const { return impl_->ltByLayer; }
AcDbObjectId AcDbDatabase::byBlockLinetype() const { return impl_->ltByBlock; }
AcDbObjectId AcDbDatabase::continuousLinetype() const { return impl_->ltContinuous; }

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layerId) {
  // peek answers null for a null or empty id, so the later checks run on a real object. The layer
  // need not be closed.
  AcDbObject* obj = AcDbDatabaseImpl::peek(layerId);
  if (!obj || layerId.database() != this || !AcDbLayerTableRecord::cast(obj)) return Acad::eInvalidInput;
  if (obj->isErased()) return Acad::eWasErased;
  impl_->clayer = layerId;
  return Acad::eOk;
}

void AcDbDatabase::idsOfClass(const AcRxClass* cls, bool derived, AcDbObjectIdArray& ids) const {
  ids.removeAll();
  if (!cls) return;
  impl_->listClasses([&](const AcRxClass* c) { return c == cls || (derived && c->isDerivedFrom(cls)); }, ids);
}

// The tree narrows the search by x and y; the z range and the class are tested on each hit.
void AcDbDatabase::idsInExtents(const AcDbExtents& box, AcDbObjectIdArray& ids, const AcRxClass* cls, bool derived,
                                double tol) const {
  ids.removeAll();
  if (box.isEmpty()) return;
  AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
  impl_->flushIndex();
  // This buffer belongs to the database and is reused by each query, so two queries on one
  // database must not overlap.
  AcDbDatabaseImpl::Findings& found = impl_->queryFound;
  found.clear();
  const double zMin = lo.z - tol, zMax = hi.z + tol;
  impl_->rtree.query(
      bgi::intersects(AcDbDatabaseImpl::PlanBox(AcDbDatabaseImpl::PlanPoint(lo.x - tol, lo.y - tol),
                                                AcDbDatabaseImpl::PlanPoint(hi.x + tol, hi.y + tol))),
      boost::make_function_output_iterator([&](const AcDbDatabaseImpl::RValue& v) {
        const AcDbDatabaseImpl::Indexed& e = v.second;
        // Strict comparisons, so touching counts: with zMax = 11 an entity starting at 11 is kept
        // and one starting at 11.5 is not.
        if (e.zMin > zMax || e.zMax < zMin) return;
        if (cls && !(e.cls == cls || (derived && e.cls->isDerivedFrom(cls)))) return;
        found.add(e.seq, e.stub);
      }));
  // The length is set first because putInOrder writes through a bare pointer and does not grow the
  // array.
  ids.setLogicalLength(static_cast<int>(found.size()));
  found.putInOrder(ids.asArrayPtr());
}

void AcDbDatabase::modelSpaceIds(AcDbObjectIdArray& ids, bool includeErased) const {
  ids.removeAll();
  if (AcDbBlockTableRecord* msr = AcDbBlockTableRecord::cast(AcDbDatabaseImpl::peek(impl_->modelSpace)))
    msr->entityIds(ids, includeErased);
}

// Reads the box from the entry rather than the tree, so it needs no flush even when the box is
// still waiting.
bool AcDbDatabase::indexedExtents(AcDbObjectId id, AcDbExtents& ext) const {
  auto it = impl_->msSeq.find(id.stub());
  if (it == impl_->msSeq.end()) return false;
  const AcDbDatabaseImpl::MsEntry& e = impl_->ms[it->second];
  if (!e.live || !e.indexed) return false;
  ext = AcDbExtents(AcGePoint3d(bg::get<bg::min_corner, 0>(e.box), bg::get<bg::min_corner, 1>(e.box),
                                bg::get<bg::min_corner, 2>(e.box)),
                    AcGePoint3d(bg::get<bg::max_corner, 0>(e.box), bg::get<bg::max_corner, 1>(e.box),
                                bg::get<bg::max_corner, 2>(e.box)));
  return true;
}

int AcDbDatabase::numOpenObjects() const { return impl_->openCount; }

int AcDbDatabase::numObjects() const {
  int n = 0;
  // Empty stubs, from forward references or deleted objects, are not counted.
  for (const auto& s : impl_->stubs)
    if (s->obj) ++n;
  return n;
}

void AcDbDatabase::openObjectIds(AcDbObjectIdArray& ids) const {
  ids.removeAll();
  std::vector<AcDbStub*> open;
  for (const auto& s : impl_->stubs)
    if (s->obj && (s->obj->isWriteEnabled() || s->obj->numReaders() > 0)) open.push_back(s.get());
  // Stubs lie in the order they were made, which differs from handle order when a reader supplies
  // the handles.
  std::sort(open.begin(), open.end(), [](AcDbStub* a, AcDbStub* b) { return a->handle < b->handle; });
  for (AcDbStub* s : open) ids.append(AcDbObjectId(s));
}

Adesk::UInt64 AcDbDatabase::serialNumber() const { return impl_->serial; }

// ---------------------------------------------------------------------------
// Host application services.

AcDbHostApplicationServices* acdbHostApplicationServices() {
  // Held by pointer and not deleted, so a database destroyed during program exit can still reach
  // it.
  static AcDbHostApplicationServices* svc = new AcDbHostApplicationServices;
  return svc;
}

AcDbDatabase* AcDbHostApplicationServices::workingDatabase() const {
  if (working_) return working_;
  // The default is made once and kept: after setWorkingDatabase(nullptr) the same one is handed
  // out again.
  if (!owned_) owned_ = new AcDbDatabase(true);
  working_ = owned_;
  return working_;
}

// Takes no ownership, and the database set before is not deleted.
void AcDbHostApplicationServices::setWorkingDatabase(AcDbDatabase* db) { working_ = db; }

void AcDbHostApplicationServices::resetDefaultDatabase() {
  AcDbDatabase* db = owned_;
  // A working database set by the caller stays; only the default one is dropped and deleted.
  if (working_ == owned_) working_ = nullptr;
  owned_ = nullptr;
  delete db;
}

// ---------------------------------------------------------------------------
// Opening.

Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                 const AcRxClass* cls) {
  return AcDbDatabaseImpl::open(obj, id, mode, openErased, cls);
}

Acad::ErrorStatus AcDbDatabaseImpl::open(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                         const AcRxClass* cls) {
  // Every refusal comes before the object's state changes, so a failed open leaves nothing to
  // close.
  obj = nullptr;
  if (id.isNull()) return Acad::eNullObjectId;
  AcDbStub* stub = id.stub();
  if (!stub->db || !stub->obj) return Acad::ePermanentlyErased;
  AcDbObject* o = stub->obj;
  if (o->isErased() && !openErased) return Acad::eWasErased;
  AcDbDatabaseImpl* impl = stub->db->impl();
  if (mode == AcDb::kForWrite) {
    // A writer excludes everyone, and readers exclude a writer. These tests precede the class
    // filter, so an object open for write reports that even when its class would not match.
    if (o->writer_) return Acad::eWasOpenForWrite;
    if (o->readers_ > 0) return Acad::eWasOpenForRead;
  } else {
    if (o->writer_) return Acad::eWasOpenForWrite;
    if (o->readers_ >= AcDbObject::kMaxReaders) return Acad::eAtMaxReaders;
  }
  if (cls && !o->isKindOf(cls)) return Acad::eNotThatKindOfClass;
  if (mode == AcDb::kForWrite) {
    // A locked layer bars entities from write opens only; reading them still works.
    if (AcDbEntity* ent = AcDbEntity::cast(o))
      if (impl->layerLocked(ent->layerId())) return Acad::eOnLockedLayer;
    o->writer_ = true;
    impl->opened();
  } else {
    // The open count is of objects, not of opens: three readers of one object raise readers_ to 3
    // but the count by 1.
    if (o->readers_ == 0) impl->opened();
    ++o->readers_;
    // An open for notify is also counted as a reader and falls under the same limits.
    if (mode == AcDb::kForNotify) o->notify_ = true;
  }
  obj = o;
  return Acad::eOk;
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  return acdbOpenObject(obj, id, mode, openErased, nullptr);
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  return acdbOpenObject(obj, id, mode, openErased, nullptr);
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                     const AcRxClass* cls) {
  return acdbOpenObject(obj, id, mode, openErased, cls);
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  ent = nullptr;
  AcDbObject* obj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(obj, id, mode, openErased, AcDbEntity::desc());
  if (es == Acad::eNotThatKindOfClass) return Acad::eNotAnEntity;
  if (es == Acad::eOk) ent = AcDbEntity::cast(obj);
  return es;
}

Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id) {
  if (id.isNull()) return Acad::eNullObjectId;
  name[0] = id.asOldId();
  name[1] = 0;
  return Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
  if (!name || name[0] == 0) return Acad::eNullObjectId;
  // The number may come from anywhere, so it is looked up before it is used as a stub. Stubs of
  // deleted databases pass as well; their ids then report that they are not valid.
  if (!AcDbDatabaseImpl::isKnownStub(reinterpret_cast<const AcDbStub*>(name[0]))) return Acad::eInvalidAdsName;
  id.setFromOldId(name[0]);
  return Acad::eOk;
}

int acdbRegApp(const ACHAR* appName) {
  if (!appName || !*appName) return RTERROR;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Asked without opening the table, so a name already registered succeeds even while the table is
  // open elsewhere. A new name needs the table for write and fails if anyone has it open.
  if (db->impl()->appRegistered(appName)) return RTNORM;
  AcDbRegAppTable* table = nullptr;
  if (db->getRegAppTable(table, AcDb::kForWrite) != Acad::eOk) return RTERROR;
  auto* rec = new AcDbRegAppTableRecord;
  Acad::ErrorStatus es = rec->setName(appName);
  if (es == Acad::eOk) es = table->add(rec);
  if (es == Acad::eOk)
    rec->close();
  else
    delete rec;
  table->close();
  return es == Acad::eOk ? RTNORM : RTERROR;
}
