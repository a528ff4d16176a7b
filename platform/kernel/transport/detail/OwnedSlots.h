#pragma once
// The framework managers' ownership rule: what is registered under a key is
// owned by the manager; registering another object under the key deletes the
// old one, registering null (unregistering) deletes it, registering the same
// object again changes nothing.
#include <map>

namespace tarvel_kernel {

template <class Key, class T>
void replaceOwned(std::map<Key, T*>& slots, const Key& key, T* object) {
  auto it = slots.find(key);
  if (it != slots.end()) {
    if (it->second == object) return;
    delete it->second;
    slots.erase(it);
  }
  if (object) slots[key] = object;
}

template <class Key, class T>
T* ownedAt(const std::map<Key, T*>& slots, const Key& key) {
  auto it = slots.find(key);
  return it == slots.end() ? nullptr : it->second;
}

}  // namespace tarvel_kernel
