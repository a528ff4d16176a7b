#pragma once
// The module's singletons are plain global pointers: null until the first call
// of the get-or-create accessor, deleted and cleared by the unload sequence.
template <class T>
T*& ModuleSingletonSlot() {
  static T* instance = nullptr;
  return instance;
}

template <class T>
T* GetOrCreateModuleSingleton() {
  T*& slot = ModuleSingletonSlot<T>();
  if (!slot) slot = new T();
  return slot;
}

template <class T>
void DeleteModuleSingleton() {
  T*& slot = ModuleSingletonSlot<T>();
  if (slot) {
    delete slot;
    slot = nullptr;
  }
}
