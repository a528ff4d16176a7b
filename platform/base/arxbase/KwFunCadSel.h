#pragma once
// Selections of the product's ARX base library over the host's selection sets.
//
// ArxDbgSelSet wraps one host selection set (acedSSGet and friends, see
// arx/ed/acedSS.h and arx/ed/Selection.h for the script answers) and frees it
// when it is cleared, replaced or destroyed. Every selection reports one of
// the statuses below; the filter given is applied to whatever the user
// answers, so what it refuses is never selected.
//
// SingleSel, OneSel and sendCmdLine are the library's single picks and its
// command-line sender.
#include <vector>

#include "arx/acutResbuf.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGe.h"
#include "mfc/afx.h"

namespace KwFun {
namespace cad {

class ArxDbgSelSet {
 public:
  enum SelSetStatus {
    kSelected = 0,  // at least one entity selected
    kNone = 1,      // the selection ended with nothing selected
    kCanceled = 2,  // the user cancelled
    kRejected = 3,  // the host refused the request (a filter it cannot read)
  };

  ArxDbgSelSet();
  ~ArxDbgSelSet();
  ArxDbgSelSet(const ArxDbgSelSet&) = delete;
  ArxDbgSelSet& operator=(const ArxDbgSelSet&) = delete;

  // The user's selection with the host's own prompt ("Select objects: ").
  SelSetStatus userSelect(const resbuf* filter = nullptr);
  // With the given selection and removal prompts (null or empty: the host's).
  SelSetStatus userSelect(const ACHAR* selectPrompt, const ACHAR* removePrompt, const resbuf* filter = nullptr);
  // Every entity of the drawing that the filter takes (hidden ones too).
  SelSetStatus allSelect(const resbuf* filter = nullptr);
  SelSetStatus impliedSelect(const resbuf* filter = nullptr);
  SelSetStatus lastSelect(const resbuf* filter = nullptr);
  SelSetStatus previousSelect(const resbuf* filter = nullptr);
  SelSetStatus pointSelect(const AcGePoint3d& pt, const resbuf* filter = nullptr);
  SelSetStatus windowSelect(const AcGePoint3d& pt1, const AcGePoint3d& pt2, const resbuf* filter = nullptr);
  SelSetStatus crossingSelect(const AcGePoint3d& pt1, const AcGePoint3d& pt2, const resbuf* filter = nullptr);

  // userSelect: `single` ends the selection after the first answer that
  // selects something. `allowLast` is kept for the library's callers; "L" is
  // always an answer here.
  void setAllowSingleOnly(bool single, bool allowLast);
  bool allowSingleOnly() const { return single_; }

  SelSetStatus lastStatus() const { return status_; }
  long length() const;
  AcDbObjectId at(long i) const;
  bool member(const AcDbObjectId& id) const;
  // Adds (once) or removes an entity; false for a null id or one not held.
  bool add(const AcDbObjectId& id);
  bool remove(const AcDbObjectId& id);
  void clear();
  // The ids, in the order they were selected.
  void asArray(AcDbObjectIdArray& ids) const;
  // The host's name of the set (valid while this object holds it); false when there is none.
  bool asAdsName(ads_name name) const;

 private:
  SelSetStatus take(int status, const ads_name ss);
  SelSetStatus run(const ACHAR* mode, const void* pt1, const void* pt2, const resbuf* filter);

  Adesk::Int64 ss_[2] = {0, 0};
  bool has_ = false;
  bool single_ = false;
  bool allowLast_ = true;
  SelSetStatus status_ = kNone;
};

// One click on one entity: RTNORM with its id and the point clicked. A click
// that hits nothing is asked again; Enter gives RTNONE, Esc RTCAN, and the
// out arguments stay as they were unless RTNORM.
int SingleSel(AcDbObjectId& id, AcGePoint3d& pickPt, const CString& prompt);

// One answer that is a click or a window: a point ("x,y") gives the entity
// under it and both points equal to it; "W x1,y1 x2,y2" or "C x1,y1 x2,y2"
// (or W / C alone, then the corners) gives what the window selects and its
// corners. RTNORM whatever it selected (the ids may be empty: callers that
// hit-test the points themselves get them all the same); RTNONE for Enter;
// RTCAN for Esc. `ids` is emptied first.
int OneSel(AcDbObjectIdArray& ids, AcGePoint3d& pt1, AcGePoint3d& pt2, const CString& prompt);

// Sends a text to the host's command line, as typed: the host has no view,
// so what it can do with view commands ("zoom w 0,0,0 10,10,0") is to record
// them. The text is written to the transcript as a Host entry
// ("Command line: <text>") and kept (SentCommandLines); 1 for a text sent, 0
// for an empty one. `flag` 1 asks the host to activate the drawing first,
// which it always is.
int sendCmdLine(const CString& text, int flag);
// What was sent so far, oldest first.
const std::vector<CString>& SentCommandLines();

}  // namespace cad
}  // namespace KwFun
