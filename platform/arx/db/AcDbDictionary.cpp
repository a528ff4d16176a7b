/*
 * Implements a named, owning collection of database objects and a record that stores a chain of
 * DXF-coded items. Dictionary lookups go through indexOf, which skips erased entries, so getAt,
 * has, setAt, remove and setName agree on what exists, while binary filing and eraseOwned walk the
 * raw list. Adding or removing an entry also updates the object's owner id, so list and owner have
 * to change together. Iterators work on their own copy of the visible entries. The record keeps
 * sole ownership of its chain by copying whatever goes in or out.
 */
#include "arx/db/AcDbDictionary.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/detail/Chain.h"
#include "arx/db/detail/DbInternal.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, 0, 0, 0, DICTIONARY, AcDb)
ACRX_DXF_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, 0, 0, 0, XRECORD, AcDb)

namespace {
// Entries whose object is erased (or gone) are hidden, as the host hides them.
bool visible(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }
}  // namespace

// Returns a position in entries_, hidden entries counted, or -1. With an erased X at 0 and a live
// Y at 1, indexOf of Y gives 1 although numEntries gives 1. The position holds only until entries_
// is next changed. A null key matches nothing.
int AcDbDictionary::indexOf(const ACHAR* key) const {
  if (!key) return -1;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (visible(entries_[i].id) && tarvelNamesEqual(entries_[i].key.c_str(), key)) return static_cast<int>(i);
  return -1;
}

// An erased object is not found by its id either, so has(id), nameAt and remove(id) treat it as
// absent.
int AcDbDictionary::indexOf(AcDbObjectId id) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].id == id && visible(id)) return static_cast<int>(i);
  return -1;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObject*& obj, AcDb::OpenMode mode,
                                        bool openErased) const {
  // Cleared first so that a missing key leaves the caller with null and not a stale pointer.
  obj = nullptr;
  int i = indexOf(key);
  if (i < 0) return Acad::eKeyNotFound;
  return acdbOpenObject(obj, entries_[static_cast<size_t>(i)].id, mode, openErased);
}

// On eKeyNotFound the caller's id keeps its earlier value.
Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObjectId& id) const {
  int i = indexOf(key);
  if (i < 0) return Acad::eKeyNotFound;
  id = entries_[static_cast<size_t>(i)].id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, std::wstring& key) const {
  int i = indexOf(id);
  if (i < 0) return Acad::eKeyNotFound;
  key = entries_[static_cast<size_t>(i)].key;
  return Acad::eOk;
}

bool AcDbDictionary::has(const ACHAR* key) const { return indexOf(key) >= 0; }
bool AcDbDictionary::has(AcDbObjectId id) const { return indexOf(id) >= 0; }

// Counts visible entries by a full walk; the result can be smaller than entries_.size(), so it is
// no bound for indexing entries_.
Adesk::UInt32 AcDbDictionary::numEntries() const {
  Adesk::UInt32 n = 0;
  for (const Entry& e : entries_)
    if (visible(e.id)) ++n;
  return n;
}

// Checks everything before changing anything, then settles the object's residency and owner, and
// last updates the list. newId is set on success alone.
Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* key, AcDbObject* newValue, AcDbObjectId& newId) {
  if (!key || !*key) return Acad::eInvalidKey;
  if (!newValue) return Acad::eNullObjectPointer;
  AcDbDatabaseImpl* impl = AcDbDatabaseImpl::of(this);
  if (!impl) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (newValue == this) return Acad::eSelfReference;
  if (newValue->isDatabaseResident() && newValue->database() != database()) return Acad::eWrongDatabase;
  int existing = indexOf(key);
  // The object already sits under this key. Returning here keeps the entry's place and spelling;
  // going on would take the entry out and append it again at the end.
  if (existing >= 0 && entries_[static_cast<size_t>(existing)].id == newValue->objectId()) {
    newId = newValue->objectId();
    return Acad::eOk;
  }
  AcDbObjectId id = newValue->objectId();
  if (!newValue->isDatabaseResident()) {
    // The object joins the database before the list is touched, so a failed add leaves the entries
    // unchanged. The call also supplies the id that the entry will store.
    Acad::ErrorStatus es = impl->add(id, newValue, 0);
    if (es != Acad::eOk) return es;
    newValue->setOwnerId(objectId());
  } else {
    // Taken over as it is; its owner becomes this dictionary.
    newValue->ownerId_ = objectId();
    // An object already listed here under another key is moved, not listed twice. Erasing that
    // entry can shift the target, hence the second indexOf. With A at 0 and B at 1, setting A's
    // object under B removes position 0, and B is then found at 0 instead of 1.
    int at = indexOf(id);
    if (at >= 0) entries_.erase(entries_.begin() + at);
    existing = indexOf(key);
  }
  if (existing >= 0) {
    Entry& e = entries_[static_cast<size_t>(existing)];
    // The displaced object must be erased while e.id still names it. The entry is then reused, so
    // it keeps its position and its original key spelling.
    AcDbDatabaseImpl::setErased(AcDbDatabaseImpl::peek(e.id), true);
    e.id = id;
  } else {
    // Drop hidden entries of the same key so the key is not kept twice.
    for (size_t i = 0; i < entries_.size();) {
      if (tarvelNamesEqual(entries_[i].key.c_str(), key))
        entries_.erase(entries_.begin() + static_cast<long>(i));
      else
        ++i;
    }
    entries_.push_back({key, id});
  }
  newId = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key) {
  AcDbObjectId id;
  return remove(key, id);
}

// The id is handed back because the object stays in the database with a null owner, and the caller
// needs it to reach the object again. On failure returnId is unchanged.
Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& returnId) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  int i = indexOf(key);
  if (i < 0) return Acad::eKeyNotFound;
  returnId = entries_[static_cast<size_t>(i)].id;
  if (AcDbObject* obj = AcDbDatabaseImpl::peek(returnId)) obj->ownerId_.setNull();
  entries_.erase(entries_.begin() + i);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId objId) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  int i = indexOf(objId);
  if (i < 0) return Acad::eKeyNotFound;
  if (AcDbObject* obj = AcDbDatabaseImpl::peek(objId)) obj->ownerId_.setNull();
  entries_.erase(entries_.begin() + i);
  return Acad::eOk;
}

// Renames in place, so the iteration order stays the same. A null oldName ends as eKeyNotFound
// through indexOf.
Acad::ErrorStatus AcDbDictionary::setName(const ACHAR* oldName, const ACHAR* newName) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!newName || !*newName) return Acad::eInvalidKey;
  int i = indexOf(oldName);
  if (i < 0) return Acad::eKeyNotFound;
  int j = indexOf(newName);
  // Finding the entry itself is allowed, which lets a rename change case alone: from "abc" to
  // "ABC", i and j are equal and the new spelling is stored.
  if (j >= 0 && j != i) return Acad::eDuplicateKey;
  entries_[static_cast<size_t>(i)].key = newName;
  return Acad::eOk;
}

// The caller owns the returned iterator and deletes it. Since it holds copies, entries may be set
// or removed during a walk without disturbing it.
AcDbDictionaryIterator* AcDbDictionary::newIterator() const {
  std::vector<std::pair<std::wstring, AcDbObjectId>> snapshot;
  for (const Entry& e : entries_)
    if (visible(e.id)) snapshot.emplace_back(e.key, e.id);
  return new AcDbDictionaryIterator(snapshot);
}

// Walks entries_ directly, since unerasing has to reach the very entries that indexOf hides.
void AcDbDictionary::eraseOwned(bool erasing) {
  for (const Entry& e : entries_) AcDbDatabaseImpl::setErased(AcDbDatabaseImpl::peek(e.id), erasing);
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // A copy does not own the originals' entries, so it carries none.
  if (filer->filerType() == AcDb::kCopyFiler) return filer->writeInt32(0);
  // The count covers hidden entries too and must match the loop below, which writes all of them;
  // dwgInFields reads exactly that many key and id pairs.
  filer->writeInt32(static_cast<Adesk::Int32>(entries_.size()));
  for (const Entry& e : entries_) {
    filer->writeString(e.key);
    filer->writeHardOwnershipId(e.id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::Int32 n = 0;
  if ((es = filer->readInt32(&n)) != Acad::eOk) return es;
  if (n < 0) return Acad::eFilerError;
  // Pairs are gathered in a local list and moved in at the end, so a read that fails midway leaves
  // entries_ as it was. A count of zero, as a copy filer receives, gives an empty dictionary.
  std::vector<Entry> entries;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    std::wstring key;
    AcDbHardOwnershipId id;
    if ((es = filer->readString(key)) != Acad::eOk) return es;
    if ((es = filer->readHardOwnershipId(&id)) != Acad::eOk) return es;
    entries.push_back({key, id});
  }
  entries_ = std::move(entries);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeSubclassMarker(L"AcDbDictionary");
  for (const Entry& e : entries_) {
    // Hidden entries are left out here, unlike in dwgOutFields, so an erased entry does not
    // survive a DXF round trip.
    if (!visible(e.id)) continue;
    filer->writeString(static_cast<AcDb::DxfCode>(3), e.key.c_str());
    filer->writeObjectId(AcDb::kDxfSoftOwnershipId, e.id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbDictionary")) return Acad::eBadDxfSequence;
  std::vector<Entry> entries;
  resbuf rb;
  rb.rbnext = nullptr;
  while (!filer->atEOF()) {
    if ((es = filer->readItem(&rb)) != Acad::eOk) return es;
    if (rb.restype == 3) {
      // The key is copied out before rb is reused for the next item, which must be the entry's id.
      // A 3 followed by another kind of code gives eBadDxfSequence.
      std::wstring key = rb.resval.rstring ? rb.resval.rstring : L"";
      if ((es = filer->readItem(&rb)) != Acad::eOk) return es;
      if (rb.restype != AcDb::kDxfSoftOwnershipId && rb.restype != AcDb::kDxfHardOwnershipId)
        return Acad::eBadDxfSequence;
      AcDbObjectId id;
      id.setFromOldId(rb.resval.rlname[0]);
      entries.push_back({key, id});
    } else if (rb.restype == 280 || rb.restype == 281) {
      continue;  // cloning flags
    } else {
      // The first foreign code ends the entries and goes back to the filer for whoever reads next.
      filer->pushBackItem();
      break;
    }
  }
  entries_ = std::move(entries);
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Dictionary iterator.

const ACHAR* AcDbDictionaryIterator::name() const { return done() ? L"" : entries_[pos_].first.c_str(); }

AcDbObjectId AcDbDictionaryIterator::objectId() const { return done() ? AcDbObjectId() : entries_[pos_].second; }

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& obj, AcDb::OpenMode mode) {
  obj = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenObject(obj, entries_[pos_].second, mode, false);
}

// Searches the whole snapshot, so it can move backwards as well. If the id is absent, the position
// stays put.
bool AcDbDictionaryIterator::setPosition(AcDbObjectId id) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].second == id) {
      pos_ = i;
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// Xrecords.

AcDbXrecord::AcDbXrecord(const AcDbXrecord& other) : AcDbObject(other), chain_(acutCopyRb(other.chain_)),
                                                     xlate_(other.xlate_) {}

AcDbXrecord& AcDbXrecord::operator=(const AcDbXrecord& other) {
  // Self-assignment has to be skipped: the chain would be released and then copied from freed
  // memory.
  if (this != &other) {
    AcDbObject::operator=(other);
    acutRelRb(chain_);
    chain_ = acutCopyRb(other.chain_);
    xlate_ = other.xlate_;
  }
  return *this;
}

AcDbXrecord::~AcDbXrecord() { acutRelRb(chain_); }

// ppRb is written only on success, and changing the copy has no effect on the record.
Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** ppRb, AcDbDatabase* auxDb) const {
  (void)auxDb;
  if (!ppRb) return Acad::eNullObjectPointer;
  Acad::ErrorStatus es = assertReadEnabled();
  if (es != Acad::eOk) return es;
  *ppRb = acutCopyRb(chain_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& pRb, AcDbDatabase* auxDb) {
  return setFromRbChain(&pRb, auxDb);
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf* pRb, AcDbDatabase* auxDb) {
  (void)auxDb;
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es != Acad::eOk) return es;
  if (!tarvel_db::chainCodesValid(pRb)) return Acad::eInvalidResBuf;
  // Copying before releasing keeps the source readable even if it belonged to the current chain.
  resbuf* copy = acutCopyRb(pRb);
  acutRelRb(chain_);
  chain_ = copy;
  return Acad::eOk;
}

int AcDbXrecord::numItems() const { return acutRbLength(chain_); }

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeBool(xlate_);
  return tarvel_db::writeChain(filer, chain_);
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  bool xlate = true;
  resbuf* chain = nullptr;
  if ((es = filer->readBool(&xlate)) != Acad::eOk) return es;
  if ((es = tarvel_db::readChain(filer, chain)) != Acad::eOk) return es;
  // The old chain is released only after both reads have succeeded, so a failed read keeps the
  // former data.
  acutRelRb(chain_);
  chain_ = chain;
  xlate_ = xlate;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeSubclassMarker(L"AcDbXrecord");
  // Written even at its default, because the reader takes a leading 280 as this flag. A data item
  // with code 280 at the head of the chain then comes second and is read back as data.
  filer->writeInt16(static_cast<AcDb::DxfCode>(280), xlate_ ? 1 : 0);
  for (const resbuf* rb = chain_; rb; rb = rb->rbnext) tarvel_db::writeDxfItem(filer, *rb);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbXrecord")) return Acad::eBadDxfSequence;
  resbuf* head = nullptr;
  // Points at the link to fill next, at first head itself, so items are appended in order without
  // walking the list.
  resbuf** tail = &head;
  bool xlate = true;
  resbuf rb;
  rb.rbnext = nullptr;
  bool first = true;
  // Everything up to the end of the object is the record's data.
  while (!filer->atEOF()) {
    if ((es = filer->readItem(&rb)) != Acad::eOk) break;
    if (first && rb.restype == 280) {
      xlate = rb.resval.rint != 0;
      first = false;
      continue;
    }
    first = false;
    // A new object or the start of extended data closes the record. The item is pushed back
    // because it belongs to the next reader.
    if (rb.restype == AcDb::kDxfStart || rb.restype == AcDb::kDxfXDataStart) {
      filer->pushBackItem();
      break;
    }
    // The link is cut so that acutCopyRb copies this one item and not a chain behind it.
    resbuf one = rb;
    one.rbnext = nullptr;
    *tail = acutCopyRb(&one);
    tail = &(*tail)->rbnext;
  }
  // Reaching the end of input is a normal end of the record. Other errors free the partly built
  // list and leave chain_ untouched.
  if (es != Acad::eOk && es != Acad::eEndOfFile) {
    acutRelRb(head);
    return es;
  }
  acutRelRb(chain_);
  chain_ = head;
  xlate_ = xlate;
  return Acad::eOk;
}
