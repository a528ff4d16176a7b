#pragma once
// Layer visibility for the length of a routine: a manager on the stack turns
// layers off (or all but some off) while the user picks, and its destruction
// gives every layer it changed its earlier state back, on every path out of
// the routine.
//
// Contract:
// - The drawing is the one given, else the working drawing at construction.
// - ShowLayersOnly(numbers): the layers numbered in the list (layer numbers as
//   KwLayer::GetLayerNameOfNumber gives them; numbers without a layer in the
//   drawing are passed over) are turned on, every other layer off. The names
//   form does the same with layer names. 1 when done, 0 when the layer table
//   cannot be read (nothing changed).
// - HideLayerOnly(name): that one layer off, the others as they are; 1, or 0
//   when the layer is missing or cannot be written.
// - Restore (and the destructor): every layer the manager changed gets the
//   on/off state it had before the manager first changed it. Layers erased or
//   a drawing deleted meanwhile are passed over. Calls may be repeated and
//   mixed; the first state seen is the one restored. A layer that cannot be
//   opened for write then keeps its changed state and the error log says so.
#include <vector>

#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"
#include "mfc/afx.h"

class AcDbDatabase;

class CKwLayerManager {
 public:
  explicit CKwLayerManager(AcDbDatabase* db = nullptr);
  ~CKwLayerManager();
  CKwLayerManager(const CKwLayerManager&) = delete;
  CKwLayerManager& operator=(const CKwLayerManager&) = delete;

  int ShowLayersOnly(const AcArray<int>& numbers);
  int ShowLayersOnly(const CStringArray& names);
  int HideLayerOnly(const CString& name);
  void Restore();

  // How many layers the manager has changed and not yet restored.
  int ChangedCount() const { return static_cast<int>(m_saved.size()); }

 private:
  struct Saved {
    AcDbObjectId layer;
    bool off;
  };
  // Sets the layer's state, remembering its first state; false when it cannot be written.
  bool setOff(const AcDbObjectId& layer, bool off);

  AcDbDatabase* m_db;
  std::vector<Saved> m_saved;
};
