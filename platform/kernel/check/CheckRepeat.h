#pragma once
// CCheckRepeat: finds new components that repeat components already in the
// drawing, and erases them on request. Made on the stack for one check: set
// the bound style first, then ask once (asking again starts afresh).
//
// What "repeat" means. A new entity N repeats an existing entity E when N
// adds nothing E does not already occupy, by the rule the bound style names:
// - outline rule (line style 0, area style 0): N's outline lies within E's
//   outline, within kRepeatTol. A copy shifted by more than kRepeatTol pokes
//   out and is kept; an exact copy or a smaller one inside E repeats.
// - same-outline rule (area style 1): N's outline lies within E's and E's
//   within N's: the two cover the same area, within kRepeatTol.
// - centre-line rule (line style 1): N's centre line runs along E's centre
//   line everywhere, within kRepeatTol, whatever the widths. An entity without
//   a centre line (not a line component) falls back to the outline rule.
// With the elevation flag set the two must also stand at the same heights:
// the same lowest bottom and highest top within kSameBGTol (ElevationRange.h),
// so a copy at another elevation is kept; with the flag 0 heights are not
// compared. Outlines are the kind's (GetBoundary of the registered operation)
// when the check is by operation type, else the entity's (VxPubFun::GetBound).
//
// Who is compared. By operation type: each new id of the type (registered
// operation's IsOwnEnt / filter) against the entities of that type in the
// same drawing that are not in the new list. The list form: each new id
// against the given existing ids. New ids that are null, erased or (by type)
// of another kind are skipped; new ids are never compared with each other.
// Candidates come from the drawing's spatial index around N, so a check
// costs what lies near the new entities, not the size of the drawing.
//
// Erase style 1 erases every new entity that repeats; 0 only reports. The
// result is the number of new entities that repeat (0: none); GetRepeatIds
// lists them in the order of the new list, GetRepeatedIds the existing entity
// each one repeats (the first found in model-space order).
#include "arx/db/AcDbObjectId.h"

class CGjOp;

class CCheckRepeat {
 public:
  // Outlines closer than this are the same (millimetres).
  static constexpr double kRepeatTol = 1.0;

  CCheckRepeat() = default;

  // 0 outline rule, 1 centre-line rule (any other value is taken as 0).
  void SetLineBoundStyle(int style) { m_lineStyle = style == 1 ? 1 : 0; }
  // 0 outline rule, 1 same-outline rule (any other value is taken as 0).
  void SetAreaBoundStyle(int style) { m_areaStyle = style == 1 ? 1 : 0; }
  int GetLineBoundStyle() const { return m_lineStyle; }
  int GetAreaBoundStyle() const { return m_areaStyle; }

  // Line components by operation type, with the line bound style.
  int CheckMLineRepeat(int opType, const AcDbObjectIdArray& newIds, int checkBG, int eraseStyle);
  // Area and point components by operation type, with the area bound style.
  int CheckAreaRepeat(int opType, const AcDbObjectIdArray& newIds, int checkBG, int eraseStyle);
  // The list forms: new ids against the given existing ids.
  int CheckMLineRepeat(const AcDbObjectIdArray& newIds, const AcDbObjectIdArray& existing, int checkBG,
                       int eraseStyle);
  int CheckAreaRepeat(const AcDbObjectIdArray& newIds, const AcDbObjectIdArray& existing, int checkBG,
                      int eraseStyle);

  const AcDbObjectIdArray& GetRepeatIds() const { return m_repeats; }
  const AcDbObjectIdArray& GetRepeatedIds() const { return m_repeated; }

 private:
  enum class Rule { kOutline, kSameOutline, kCentreLine };
  Rule lineRule() const { return m_lineStyle == 1 ? Rule::kCentreLine : Rule::kOutline; }
  Rule areaRule() const { return m_areaStyle == 1 ? Rule::kSameOutline : Rule::kOutline; }
  int byType(int opType, const AcDbObjectIdArray& newIds, Rule rule, int checkBG, int eraseStyle);
  int byList(const AcDbObjectIdArray& newIds, const AcDbObjectIdArray& existing, Rule rule, int checkBG,
             int eraseStyle);
  // Compares one new entity with the candidates near it (in model-space
  // order); true when it repeats one.
  bool checkOne(CGjOp* op, const AcDbObjectId& n, const AcDbObjectIdArray& near, Rule rule, int checkBG,
                int eraseStyle);
  void found(const AcDbObjectId& n, const AcDbObjectId& e, int eraseStyle);
  void reset();

  int m_lineStyle = 0;
  int m_areaStyle = 0;
  AcDbObjectIdArray m_repeats;
  AcDbObjectIdArray m_repeated;
};
