#pragma once
// CMapA2BArray<K, V>: an ordered list of key-value pairs with unique keys.
//
// Pairs keep the order in which their keys were first inserted: SetAt on a
// key that is already there replaces its value in place, so a grouping built
// by "append to the list of this key" lists its groups in order of first
// occurrence. Look-ups by key go through a hash index (as CMap hashes: std::hash,
// else HashKey), so building a map of n keys costs O(n), not O(n²).
//
// Indexes run from 0 to GetSize() - 1; an index out of range throws the class
// library's invalid-argument exception, as CArray does. Removing a key keeps
// the order of the others.
#include <unordered_map>
#include <utility>
#include <vector>

#include "mfc/afx.h"


template <class K, class V>
class CMapA2BArray {
 public:
  using Pair = std::pair<K, V>;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(pairs_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return pairs_.empty(); }

  // Sets the value of `key`: a new key goes to the end, a known one keeps its
  // place. The index of the pair.
  INT_PTR SetAt(const K& key, const V& value) {
    INT_PTR i = Find(key);
    if (i >= 0) {
      pairs_[static_cast<size_t>(i)].second = value;
      return i;
    }
    pairs_.emplace_back(key, value);
    index_.emplace(key, pairs_.size() - 1);
    return GetSize() - 1;
  }
  // The value of `key`, a default-made value appended first when the key is new.
  V& operator[](const K& key) {
    INT_PTR i = Find(key);
    if (i < 0) i = SetAt(key, V());
    return pairs_[static_cast<size_t>(i)].second;
  }
  // TRUE with the value of `key`; FALSE leaves `value` unchanged.
  BOOL Lookup(const K& key, V& value) const {
    INT_PTR i = Find(key);
    if (i < 0) return FALSE;
    value = pairs_[static_cast<size_t>(i)].second;
    return TRUE;
  }
  // The index of `key`, -1 when it is not there.
  INT_PTR Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? -1 : static_cast<INT_PTR>(it->second);
  }
  BOOL HasKey(const K& key) const { return Find(key) >= 0; }

  const K& GetKeyAt(INT_PTR i) const { return pairs_[check(i)].first; }
  V& GetValueAt(INT_PTR i) { return pairs_[check(i)].second; }
  const V& GetValueAt(INT_PTR i) const { return pairs_[check(i)].second; }
  void SetValueAt(INT_PTR i, const V& value) { pairs_[check(i)].second = value; }
  const Pair& GetAt(INT_PTR i) const { return pairs_[check(i)]; }

  // TRUE when the key was there.
  BOOL RemoveKey(const K& key) {
    INT_PTR i = Find(key);
    if (i < 0) return FALSE;
    RemoveAt(i);
    return TRUE;
  }
  void RemoveAt(INT_PTR i) {
    size_t at = check(i);
    pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(at));
    reindex();
  }
  void RemoveAll() {
    pairs_.clear();
    index_.clear();
  }

  typename std::vector<Pair>::const_iterator begin() const { return pairs_.begin(); }
  typename std::vector<Pair>::const_iterator end() const { return pairs_.end(); }

 private:
  size_t check(INT_PTR i) const {
    if (i < 0 || i >= GetSize()) AfxThrowInvalidArgException();
    return static_cast<size_t>(i);
  }
  void reindex() {
    index_.clear();
    for (size_t i = 0; i < pairs_.size(); ++i) index_.emplace(pairs_[i].first, i);
  }

  std::vector<Pair> pairs_;
  std::unordered_map<K, size_t, CMapKeyHash<K, const K&>> index_;
};
