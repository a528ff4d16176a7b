#pragma once
// AcArray<T>: the host's growable array with int indexes.
//
// Logical length is the number of elements in use; physical length is the
// reserved capacity. An index outside [0, logicalLength) is a programming
// error in the host. operator[] stays unchecked (hot paths); the calls that
// take an index (insertAt, removeAt, setAt, swap) ignore an index out of range
// instead of corrupting memory, and at()/first()/last() out of range return a
// fresh default element instead of reading past the end.
// Equality compares the logical contents only. AcArray<bool> keeps real bools
// (no packed bits), so operator[] and asArrayPtr work for it as for any type.
#include <algorithm>
#include <utility>
#include <vector>

namespace tarvel_array {
struct BoolSlot {
  bool v = false;
  BoolSlot() = default;
  BoolSlot(bool b) : v(b) {}  // NOLINT: converts like the bool it holds
  operator bool&() { return v; }
  operator bool() const { return v; }
  bool operator==(const BoolSlot& o) const { return v == o.v; }
};
// How an element of T is stored; only bool needs a wrapper.
template <class T>
struct Slot {
  typedef T type;
  static T& get(T& s) { return s; }
  static const T& get(const T& s) { return s; }
  static T* data(T* p) { return p; }
  static const T* data(const T* p) { return p; }
};
template <>
struct Slot<bool> {
  typedef BoolSlot type;
  static bool& get(BoolSlot& s) { return s.v; }
  static const bool& get(const BoolSlot& s) { return s.v; }
  static bool* data(BoolSlot* p) { return reinterpret_cast<bool*>(p); }
  static const bool* data(const BoolSlot* p) { return reinterpret_cast<const bool*>(p); }
};
}  // namespace tarvel_array

template <class T>
class AcArray {
 public:
  AcArray() = default;
  explicit AcArray(int physicalLength, int growLength = 8) : growLength_(growLength > 0 ? growLength : 8) {
    if (physicalLength > 0) data_.reserve(static_cast<size_t>(physicalLength));
  }
  AcArray(const AcArray&) = default;
  AcArray(AcArray&&) noexcept = default;
  AcArray& operator=(const AcArray&) = default;
  AcArray& operator=(AcArray&&) noexcept = default;
  ~AcArray() = default;

  bool operator==(const AcArray& other) const { return data_ == other.data_; }
  bool operator!=(const AcArray& other) const { return !(*this == other); }

  // Element access. operator[] is unchecked as in the host.
  T& operator[](int i) { return S::get(data_[static_cast<size_t>(i)]); }
  const T& operator[](int i) const { return S::get(data_[static_cast<size_t>(i)]); }
  T& at(int i) { return inRange(i) ? (*this)[i] : fallback(); }
  const T& at(int i) const { return inRange(i) ? (*this)[i] : fallback(); }
  AcArray& setAt(int i, const T& value) {
    if (inRange(i)) (*this)[i] = value;
    return *this;
  }
  T& first() { return at(0); }
  const T& first() const { return at(0); }
  T& last() { return at(length() - 1); }
  const T& last() const { return at(length() - 1); }

  // Appending and inserting. append returns the index of the new element.
  int append(const T& value) {
    data_.push_back(value);
    return length() - 1;
  }
  AcArray& append(const AcArray& other) {
    if (&other == this) {
      std::vector<Stored> copy = data_;
      data_.insert(data_.end(), copy.begin(), copy.end());
    } else {
      data_.insert(data_.end(), other.data_.begin(), other.data_.end());
    }
    return *this;
  }
  // Inserts before index i; i == length() appends.
  AcArray& insertAt(int i, const T& value) {
    if (i >= 0 && i <= length()) data_.insert(data_.begin() + i, value);
    return *this;
  }

  // Removing.
  AcArray& removeAt(int i) {
    if (inRange(i)) data_.erase(data_.begin() + i);
    return *this;
  }
  AcArray& removeSubArray(int startIndex, int endIndex) {
    if (startIndex < 0) startIndex = 0;
    if (endIndex >= length()) endIndex = length() - 1;
    if (startIndex <= endIndex) data_.erase(data_.begin() + startIndex, data_.begin() + endIndex + 1);
    return *this;
  }
  AcArray& removeFirst() { return removeAt(0); }
  AcArray& removeLast() { return removeAt(length() - 1); }
  // Removes the first element equal to value, searching from start; true when one was removed.
  bool remove(const T& value, int start = 0) {
    int i = 0;
    if (!find(value, i, start)) return false;
    removeAt(i);
    return true;
  }
  AcArray& removeAll() {
    data_.clear();
    return *this;
  }
  AcArray& setLogicalLength(int n) {
    data_.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return *this;
  }
  // Reserves at least n elements; shrinking below the logical length drops the tail.
  AcArray& setPhysicalLength(int n) {
    if (n < 0) n = 0;
    if (n < length()) data_.resize(static_cast<size_t>(n));
    if (static_cast<size_t>(n) > data_.capacity()) {
      data_.reserve(static_cast<size_t>(n));
    } else {
      data_.shrink_to_fit();
      data_.reserve(static_cast<size_t>(n));
    }
    return *this;
  }
  int growLength() const { return growLength_; }
  AcArray& setGrowLength(int n) {
    if (n > 0) growLength_ = n;
    return *this;
  }

  // Searching.
  bool contains(const T& value, int start = 0) const {
    int i = 0;
    return find(value, i, start);
  }
  bool find(const T& value, int& foundAt, int start = 0) const {
    for (int i = std::max(start, 0); i < length(); ++i) {
      if ((*this)[i] == value) {
        foundAt = i;
        return true;
      }
    }
    return false;
  }
  // Index of the first element equal to value at or after start, or -1.
  int find(const T& value) const {
    int i = -1;
    return find(value, i, 0) ? i : -1;
  }
  int findFrom(const T& value, int start) const {
    int i = -1;
    return find(value, i, start) ? i : -1;
  }

  // Sizes.
  int length() const { return static_cast<int>(data_.size()); }
  int logicalLength() const { return length(); }
  int physicalLength() const { return static_cast<int>(data_.capacity()); }
  bool isEmpty() const { return data_.empty(); }

  // Order.
  AcArray& reverse() {
    std::reverse(data_.begin(), data_.end());
    return *this;
  }
  AcArray& swap(int i, int j) {
    if (inRange(i) && inRange(j)) std::swap((*this)[i], (*this)[j]);
    return *this;
  }

  // Raw storage; null for an empty array.
  T* asArrayPtr() { return data_.empty() ? nullptr : S::data(data_.data()); }
  const T* asArrayPtr() const { return data_.empty() ? nullptr : S::data(data_.data()); }

  // Iteration for range-for and the standard algorithms.
  T* begin() { return S::data(data_.data()); }
  T* end() { return S::data(data_.data()) + data_.size(); }
  const T* begin() const { return S::data(data_.data()); }
  const T* end() const { return S::data(data_.data()) + data_.size(); }

 private:
  typedef tarvel_array::Slot<T> S;
  typedef typename S::type Stored;

  bool inRange(int i) const { return i >= 0 && i < length(); }
  // What at() hands back for an index out of range: a fresh default element.
  static T& fallback() {
    static thread_local T value{};
    value = T();
    return value;
  }

  std::vector<Stored> data_;
  int growLength_ = 8;
};
