#pragma once
// The collection templates of the class library and their typed forms.
//
// Contracts:
// - An index or POSITION that does not name an element (out of range, null)
//   throws CInvalidArgException*, as the Windows library's checked builds do;
//   nothing is changed by a call that throws.
// - CMap iterates in insertion order (the Windows class leaves the order open;
//   ours is deterministic so whole-drawing results are reproducible). Setting
//   an existing key keeps its place; removing a key and adding it again puts it
//   last. Removing the element just returned by GetNextAssoc during iteration is
//   safe.
// - CList and CMap POSITIONs stay valid until their element is removed.
// - The collections can be copied (a deep copy), unlike the Windows ones.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "mfc/CObject.h"
#include "mfc/CString.h"
#include "mfc/Exceptions.h"

struct __POSITION {};
typedef __POSITION* POSITION;

#ifndef BEFORE_START_POSITION
#define BEFORE_START_POSITION ((POSITION)-1L)
#endif

// ============================================================== CArray
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  CArray(const CArray& other) : CObject(), data_(other.data_) {}
  CArray& operator=(const CArray& other) { data_ = other.data_; return *this; }
  CArray(CArray&& other) noexcept : data_(std::move(other.data_)) {}
  CArray& operator=(CArray&& other) noexcept { data_ = std::move(other.data_); return *this; }

  INT_PTR GetSize() const { return static_cast<INT_PTR>(data_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return data_.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // New elements are value-initialised; a negative size throws.
  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1) {
    if (nNewSize < 0) AfxThrowInvalidArgException();
    data_.resize(static_cast<size_t>(nNewSize));
  }
  void FreeExtra() { data_.shrink_to_fit(); }
  void RemoveAll() { data_.clear(); }

  const TYPE& GetAt(INT_PTR i) const { return data_[check(i)]; }
  TYPE& GetAt(INT_PTR i) { return data_[check(i)]; }
  void SetAt(INT_PTR i, ARG_TYPE e) { data_[check(i)] = e; }
  TYPE& ElementAt(INT_PTR i) { return data_[check(i)]; }
  const TYPE& ElementAt(INT_PTR i) const { return data_[check(i)]; }
  const TYPE* GetData() const { return data_.empty() ? nullptr : data_.data(); }
  TYPE* GetData() { return data_.empty() ? nullptr : data_.data(); }
  const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
  TYPE& operator[](INT_PTR i) { return ElementAt(i); }

  // Grows the array (value-initialising the gap) when i is past the end.
  void SetAtGrow(INT_PTR i, ARG_TYPE e) {
    if (i < 0) AfxThrowInvalidArgException();
    TYPE copy(e);  // e may refer into the array
    if (static_cast<size_t>(i) >= data_.size()) data_.resize(static_cast<size_t>(i) + 1);
    data_[static_cast<size_t>(i)] = std::move(copy);
  }
  INT_PTR Add(ARG_TYPE e) {
    data_.push_back(TYPE(e));
    return GetSize() - 1;
  }
  // Answers the index of the first appended element (the old size).
  INT_PTR Append(const CArray& src) {
    INT_PTR old = GetSize();
    if (&src == this) {
      std::vector<TYPE> copy(data_);
      data_.insert(data_.end(), copy.begin(), copy.end());
    } else {
      data_.insert(data_.end(), src.data_.begin(), src.data_.end());
    }
    return old;
  }
  void Copy(const CArray& src) {
    if (&src != this) data_ = src.data_;
  }
  // nCount copies of e at i; an index past the end grows the array first.
  void InsertAt(INT_PTR i, ARG_TYPE e, INT_PTR nCount = 1) {
    if (i < 0 || nCount < 0) AfxThrowInvalidArgException();
    TYPE copy(e);
    if (static_cast<size_t>(i) > data_.size()) data_.resize(static_cast<size_t>(i));
    data_.insert(data_.begin() + i, static_cast<size_t>(nCount), copy);
  }
  void InsertAt(INT_PTR iStart, const CArray* pNewArray) {
    if (pNewArray == nullptr || iStart < 0) AfxThrowInvalidArgException();
    std::vector<TYPE> copy(pNewArray->data_);
    if (static_cast<size_t>(iStart) > data_.size()) data_.resize(static_cast<size_t>(iStart));
    data_.insert(data_.begin() + iStart, copy.begin(), copy.end());
  }
  // Throws when [i, i + nCount) is not inside the array.
  void RemoveAt(INT_PTR i, INT_PTR nCount = 1) {
    if (i < 0 || nCount < 0 || i + nCount > GetSize()) AfxThrowInvalidArgException();
    data_.erase(data_.begin() + i, data_.begin() + i + nCount);
  }

  // For range-for loops.
  TYPE* begin() { return data_.data(); }
  TYPE* end() { return data_.data() + data_.size(); }
  const TYPE* begin() const { return data_.data(); }
  const TYPE* end() const { return data_.data() + data_.size(); }

 private:
  size_t check(INT_PTR i) const {
    if (i < 0 || i >= GetSize()) AfxThrowInvalidArgException();
    return static_cast<size_t>(i);
  }
  std::vector<TYPE> data_;
};

// The typed arrays are classes (not aliases) so that they can be forward-declared.
#define TARVEL_TYPED_ARRAY(name, TYPE, ARG_TYPE)      \
  class name : public CArray<TYPE, ARG_TYPE> {        \
   public:                                            \
    using CArray<TYPE, ARG_TYPE>::CArray;             \
  };

TARVEL_TYPED_ARRAY(CStringArray, CString, const CString&)
TARVEL_TYPED_ARRAY(CUIntArray, UINT, UINT)
TARVEL_TYPED_ARRAY(CDWordArray, DWORD, DWORD)
TARVEL_TYPED_ARRAY(CWordArray, WORD, WORD)
TARVEL_TYPED_ARRAY(CByteArray, BYTE, BYTE)
TARVEL_TYPED_ARRAY(CPtrArray, void*, void*)
TARVEL_TYPED_ARRAY(CObArray, CObject*, CObject*)
#undef TARVEL_TYPED_ARRAY

// ============================================================== CList
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
  struct Node : __POSITION {
    Node* prev = nullptr;
    Node* next = nullptr;
    TYPE data;
    explicit Node(ARG_TYPE v) : data(v) {}
  };

 public:
  explicit CList(INT_PTR nBlockSize = 10) {}
  CList(const CList& other) : CObject() { AddTail(&other); }
  CList& operator=(const CList& other) {
    if (&other != this) {
      CList copy(other);
      swap(copy);
    }
    return *this;
  }
  ~CList() override { RemoveAll(); }

  INT_PTR GetCount() const { return count_; }
  INT_PTR GetSize() const { return count_; }
  BOOL IsEmpty() const { return count_ == 0; }

  TYPE& GetHead() { return node(head_)->data; }
  const TYPE& GetHead() const { return node(head_)->data; }
  TYPE& GetTail() { return node(tail_)->data; }
  const TYPE& GetTail() const { return node(tail_)->data; }
  TYPE RemoveHead() {
    Node* n = node(head_);
    TYPE v(std::move(n->data));
    unlink(n);
    return v;
  }
  TYPE RemoveTail() {
    Node* n = node(tail_);
    TYPE v(std::move(n->data));
    unlink(n);
    return v;
  }

  POSITION AddHead(ARG_TYPE e) { return InsertBefore(head_, e, true); }
  POSITION AddTail(ARG_TYPE e) { return InsertAfter(tail_, e, true); }
  void AddHead(const CList* pNewList) {
    if (pNewList == nullptr) AfxThrowInvalidArgException();
    CList copy(*pNewList);
    for (Node* n = copy.tail_; n; n = n->prev) AddHead(n->data);
  }
  void AddTail(const CList* pNewList) {
    if (pNewList == nullptr) AfxThrowInvalidArgException();
    CList copy;
    for (Node* n = pNewList->head_; n; n = n->next) copy.AddTail(n->data);
    for (Node* n = copy.head_; n; n = n->next) AddTail(n->data);
  }
  void RemoveAll() {
    Node* n = head_;
    while (n) {
      Node* next = n->next;
      delete n;
      n = next;
    }
    head_ = tail_ = nullptr;
    count_ = 0;
  }

  POSITION GetHeadPosition() const { return head_; }
  POSITION GetTailPosition() const { return tail_; }
  // The element at pos; pos moves to the next one (null after the last).
  TYPE& GetNext(POSITION& pos) {
    Node* n = node(pos);
    pos = n->next;
    return n->data;
  }
  const TYPE& GetNext(POSITION& pos) const {
    Node* n = node(pos);
    pos = n->next;
    return n->data;
  }
  TYPE& GetPrev(POSITION& pos) {
    Node* n = node(pos);
    pos = n->prev;
    return n->data;
  }
  const TYPE& GetPrev(POSITION& pos) const {
    Node* n = node(pos);
    pos = n->prev;
    return n->data;
  }
  TYPE& GetAt(POSITION pos) { return node(pos)->data; }
  const TYPE& GetAt(POSITION pos) const { return node(pos)->data; }
  void SetAt(POSITION pos, ARG_TYPE e) { node(pos)->data = e; }
  void RemoveAt(POSITION pos) { unlink(node(pos)); }
  POSITION InsertBefore(POSITION pos, ARG_TYPE e) { return InsertBefore(pos, e, false); }
  POSITION InsertAfter(POSITION pos, ARG_TYPE e) { return InsertAfter(pos, e, false); }

  // The first element equal to value after startAfter (null: from the head).
  POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
    Node* n = startAfter ? node(startAfter)->next : head_;
    for (; n; n = n->next)
      if (n->data == value) return n;
    return nullptr;
  }
  // The position of the element at a zero-based index, or null.
  POSITION FindIndex(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= count_) return nullptr;
    Node* n = head_;
    while (nIndex-- > 0) n = n->next;
    return n;
  }

  void swap(CList& o) noexcept {
    std::swap(head_, o.head_);
    std::swap(tail_, o.tail_);
    std::swap(count_, o.count_);
  }

 private:
  // A null position is refused. A position of another list is the caller's
  // fault, as in the Windows class; it is not searched for (that would make
  // every step linear).
  static Node* node(POSITION pos) {
    if (pos == nullptr || pos == BEFORE_START_POSITION) AfxThrowInvalidArgException();
    return static_cast<Node*>(pos);
  }
  POSITION InsertBefore(POSITION pos, ARG_TYPE e, bool allowNull) {
    if (pos == nullptr && !allowNull) AfxThrowInvalidArgException();
    Node* at = pos ? node(pos) : nullptr;
    Node* n = new Node(e);
    if (at == nullptr) {  // empty list
      head_ = tail_ = n;
    } else {
      n->next = at;
      n->prev = at->prev;
      if (at->prev) at->prev->next = n; else head_ = n;
      at->prev = n;
    }
    ++count_;
    return n;
  }
  POSITION InsertAfter(POSITION pos, ARG_TYPE e, bool allowNull) {
    if (pos == nullptr && !allowNull) AfxThrowInvalidArgException();
    Node* at = pos ? node(pos) : nullptr;
    Node* n = new Node(e);
    if (at == nullptr) {
      head_ = tail_ = n;
    } else {
      n->prev = at;
      n->next = at->next;
      if (at->next) at->next->prev = n; else tail_ = n;
      at->next = n;
    }
    ++count_;
    return n;
  }
  void unlink(Node* n) {
    if (n->prev) n->prev->next = n->next; else head_ = n->next;
    if (n->next) n->next->prev = n->prev; else tail_ = n->prev;
    delete n;
    --count_;
  }

  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  INT_PTR count_ = 0;
};

#define TARVEL_TYPED_LIST(name, TYPE, ARG_TYPE) \
  class name : public CList<TYPE, ARG_TYPE> {   \
   public:                                      \
    using CList<TYPE, ARG_TYPE>::CList;         \
  };

TARVEL_TYPED_LIST(CStringList, CString, const CString&)
TARVEL_TYPED_LIST(CPtrList, void*, void*)
TARVEL_TYPED_LIST(CObList, CObject*, CObject*)
#undef TARVEL_TYPED_LIST

// ============================================================== CMap
// The hash of a key, in the library's manner: integers and pointers hash as
// they are; specialise HashKey<ARG_KEY> for another key type (which also needs
// operator==), or give it a std::hash, which CMap prefers when there is one.
template <class ARG_KEY>
inline UINT AFXAPI HashKey(ARG_KEY key) {
  return static_cast<UINT>(((DWORD_PTR)key) >> 4);
}

template <class KEY, class ARG_KEY>
struct CMapKeyHash {
  size_t operator()(const KEY& k) const {
    if constexpr (std::is_default_constructible_v<std::hash<KEY>>)
      return std::hash<KEY>()(k);
    else
      return HashKey<ARG_KEY>(k);
  }
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
 public:
  // One association; PLookup and the PGet*Assoc members hand these out.
  struct CPair : __POSITION {
    const KEY key;
    VALUE value;
    CPair(const KEY& k) : key(k), value() {}

   private:
    friend class CMap;
    CPair* prev = nullptr;
    CPair* next = nullptr;
  };

  explicit CMap(INT_PTR nBlockSize = 10) {}
  CMap(const CMap& other) : CObject() { copyFrom(other); }
  CMap& operator=(const CMap& other) {
    if (&other != this) {
      CMap copy(other);
      swap(copy);
    }
    return *this;
  }
  ~CMap() override { RemoveAll(); }

  INT_PTR GetCount() const { return static_cast<INT_PTR>(index_.size()); }
  INT_PTR GetSize() const { return GetCount(); }
  BOOL IsEmpty() const { return index_.empty(); }

  BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
    const CPair* p = PLookup(key);
    if (!p) return FALSE;
    rValue = p->value;
    return TRUE;
  }
  const CPair* PLookup(ARG_KEY key) const {
    auto it = index_.find(KEY(key));
    return it == index_.end() ? nullptr : it->second;
  }
  CPair* PLookup(ARG_KEY key) {
    auto it = index_.find(KEY(key));
    return it == index_.end() ? nullptr : it->second;
  }
  // The value of key, added (value-initialised) at the end when missing.
  VALUE& operator[](ARG_KEY key) { return findOrAdd(KEY(key))->value; }
  void SetAt(ARG_KEY key, ARG_VALUE newValue) {
    VALUE v(newValue);  // newValue may refer into the map
    findOrAdd(KEY(key))->value = std::move(v);
  }
  BOOL RemoveKey(ARG_KEY key) {
    auto it = index_.find(KEY(key));
    if (it == index_.end()) return FALSE;
    CPair* p = it->second;
    index_.erase(it);
    unlink(p);
    return TRUE;
  }
  void RemoveAll() {
    CPair* p = head_;
    while (p) {
      CPair* next = p->next;
      delete p;
      p = next;
    }
    head_ = tail_ = nullptr;
    index_.clear();
  }

  POSITION GetStartPosition() const { return head_; }
  // The association at pos; pos moves to the next (null after the last).
  void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
    if (rNextPosition == nullptr || rNextPosition == BEFORE_START_POSITION) AfxThrowInvalidArgException();
    CPair* p = static_cast<CPair*>(rNextPosition);
    rKey = p->key;
    rValue = p->value;
    rNextPosition = p->next;
  }
  const CPair* PGetFirstAssoc() const { return head_; }
  CPair* PGetFirstAssoc() { return head_; }
  const CPair* PGetNextAssoc(const CPair* p) const { return p ? p->next : nullptr; }
  CPair* PGetNextAssoc(const CPair* p) { return p ? p->next : nullptr; }

  void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE) { index_.reserve(hashSize); }
  UINT GetHashTableSize() const { return static_cast<UINT>(index_.bucket_count()); }

  void swap(CMap& o) noexcept {
    index_.swap(o.index_);
    std::swap(head_, o.head_);
    std::swap(tail_, o.tail_);
  }

 private:
  CPair* findOrAdd(const KEY& k) {
    auto it = index_.find(k);
    if (it != index_.end()) return it->second;
    CPair* p = new CPair(k);
    index_.emplace(k, p);
    p->prev = tail_;
    if (tail_) tail_->next = p; else head_ = p;
    tail_ = p;
    return p;
  }
  void unlink(CPair* p) {
    if (p->prev) p->prev->next = p->next; else head_ = p->next;
    if (p->next) p->next->prev = p->prev; else tail_ = p->prev;
    delete p;
  }
  void copyFrom(const CMap& other) {
    for (const CPair* p = other.head_; p; p = p->next) findOrAdd(p->key)->value = p->value;
  }

  std::unordered_map<KEY, CPair*, CMapKeyHash<KEY, ARG_KEY>> index_;
  CPair* head_ = nullptr;
  CPair* tail_ = nullptr;
};

#define TARVEL_TYPED_MAP(name, KEY, ARG_KEY, VALUE, ARG_VALUE) \
  class name : public CMap<KEY, ARG_KEY, VALUE, ARG_VALUE> {    \
   public:                                                      \
    using CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CMap;           \
  };

TARVEL_TYPED_MAP(CMapStringToPtr, CString, LPCTSTR, void*, void*)
TARVEL_TYPED_MAP(CMapStringToString, CString, LPCTSTR, CString, LPCTSTR)
TARVEL_TYPED_MAP(CMapStringToOb, CString, LPCTSTR, CObject*, CObject*)
TARVEL_TYPED_MAP(CMapPtrToPtr, void*, void*, void*, void*)
TARVEL_TYPED_MAP(CMapPtrToWord, void*, void*, WORD, WORD)
TARVEL_TYPED_MAP(CMapWordToPtr, WORD, WORD, void*, void*)
TARVEL_TYPED_MAP(CMapWordToOb, WORD, WORD, CObject*, CObject*)
#undef TARVEL_TYPED_MAP
