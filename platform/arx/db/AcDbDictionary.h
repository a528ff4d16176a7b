#pragma once
// Dictionaries (the named objects dictionary, extension dictionaries) and
// xrecords.
//
// AcDbDictionary maps names (compared without regard to case, kept with the
// case first given, iterated in the order of setting) to objects it owns.
// - getAt(key, obj, mode) opens the entry (eKeyNotFound when missing; the
//   entry's own open status otherwise). getAt(key, id) only looks it up.
// - setAt(key, obj, id) needs the dictionary open for write. A non-resident
//   object is added to the dictionary's database, owned by it, and left open
//   for write (close it); a resident one is taken over as it is. An entry that
//   was already under the key is erased and replaced. eInvalidKey for a null
//   or empty key.
// - remove(key) takes the entry out without erasing it; the object then has no
//   owner and the caller decides (erase it or set it elsewhere).
// - Erasing a dictionary erases its entries; unerasing unerases them.
//
// AcDbXrecord holds a chain of DXF-coded items: setFromRbChain copies the
// chain in (open for write; codes are checked: eInvalidResBuf for a code with
// no value rule, and nothing changes), rbChain answers a new copy that the
// caller releases with acutRelRb.
#include <string>
#include <vector>

#include "arx/acutResbuf.h"
#include "arx/db/AcDbObject.h"

class AcDbDictionaryIterator;

class AcDbDictionary : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDictionary)
  AcDbDictionary() = default;

  Acad::ErrorStatus getAt(const ACHAR* key, AcDbObject*& obj, AcDb::OpenMode mode, bool openErased = false) const;
  Acad::ErrorStatus getAt(const ACHAR* key, AcDbObjectId& id) const;
  Acad::ErrorStatus nameAt(AcDbObjectId id, std::wstring& key) const;
  bool has(const ACHAR* key) const;
  bool has(AcDbObjectId id) const;
  Adesk::UInt32 numEntries() const;

  Acad::ErrorStatus setAt(const ACHAR* key, AcDbObject* newValue, AcDbObjectId& newId);
  Acad::ErrorStatus remove(const ACHAR* key);
  Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& returnId);
  Acad::ErrorStatus remove(AcDbObjectId objId);
  // eKeyNotFound for a missing old key, eDuplicateKey when the new one is taken.
  Acad::ErrorStatus setName(const ACHAR* oldName, const ACHAR* newName);

  AcDbDictionaryIterator* newIterator() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 protected:
  void eraseOwned(bool erasing) override;

 private:
  struct Entry {
    std::wstring key;
    AcDbObjectId id;
  };
  int indexOf(const ACHAR* key) const;
  int indexOf(AcDbObjectId id) const;
  std::vector<Entry> entries_;
  friend class AcDbDictionaryIterator;
};

// Walks a snapshot of the entries taken when it was made.
class AcDbDictionaryIterator {
 public:
  ~AcDbDictionaryIterator() = default;
  const ACHAR* name() const;
  AcDbObjectId objectId() const;
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDb::OpenMode mode = AcDb::kForRead);
  bool done() const { return pos_ >= entries_.size(); }
  bool next() {
    if (pos_ < entries_.size()) ++pos_;
    return !done();
  }
  bool setPosition(AcDbObjectId id);

 private:
  friend class AcDbDictionary;
  explicit AcDbDictionaryIterator(const std::vector<std::pair<std::wstring, AcDbObjectId>>& entries)
      : entries_(entries) {}
  std::vector<std::pair<std::wstring, AcDbObjectId>> entries_;
  size_t pos_ = 0;
};

class AcDbXrecord : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbXrecord)
  AcDbXrecord() = default;
  AcDbXrecord(const AcDbXrecord& other);
  AcDbXrecord& operator=(const AcDbXrecord& other);
  ~AcDbXrecord() override;

  Acad::ErrorStatus rbChain(resbuf** ppRb, AcDbDatabase* auxDb = nullptr) const;
  Acad::ErrorStatus setFromRbChain(const resbuf& pRb, AcDbDatabase* auxDb = nullptr);
  Acad::ErrorStatus setFromRbChain(const resbuf* pRb, AcDbDatabase* auxDb = nullptr);
  bool isXlateReferences() const { return xlate_; }
  void setXlateReferences(bool translate) { xlate_ = translate; }
  int numItems() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 private:
  resbuf* chain_ = nullptr;  // owned
  bool xlate_ = true;
};
