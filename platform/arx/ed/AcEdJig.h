#pragma once
// AcEdJig: an entity dragged with the cursor while the user answers a prompt.
//
// drag() shows the prompt (setDispPrompt) and, for every input event, calls
// sampler(), in which the jig asks for its value with acquirePoint,
// acquireDist, acquireAngle or acquireString. The events, from the input queue:
//   - a cursor sample, "@sample x,y[,z]": the acquire answers kNormal with
//     the sampled value; drag() then calls update() and draws entity() into a
//     recording context (AcGiRecordingWorldDraw, dragging), and goes on;
//   - a pick: a point ("x,y", a point event), or for distances and angles a
//     number too (degrees for angles): the acquire answers kNormal; the sample
//     is processed and drawn as above, and drag() ends with kNormal;
//   - a keyword of setKeywordList: kKW1 for the first ... kKW9 (drag ends);
//   - other text: kOther with kAcceptOtherInputString (acquiredText() holds
//     it), otherwise the host's complaint and the next event;
//   - Enter: kNull; Esc, or an exhausted queue: kCancel (drag ends).
// A sampler that answers kNoChange (nothing moved) skips update and drawing;
// after a pick the drawing is still made and drag() ends with kNormal.
// Whatever else the sampler answers ends the drag with that status. A sampler
// that takes no input at all would never end: drag() then ends with kCancel.
// Other directives go to the directive handlers (a modeless bar answers
// between two samples), as at every prompt; "'NAME" runs a transparent command.
//
// For tests: lastDrawing() is what the last draw recorded, drawCount() how
// many draws the drag made; a draw observer (setDrawObserver) sees every draw
// of every jig.
#include <functional>
#include <memory>
#include <string>

#include "arx/db/AcDbEntity.h"
#include "arx/ed/KeywordList.h"
#include "arx/ge/AcGe.h"

class AcGiRecordingWorldDraw;

namespace tarvel {
class PromptAsking;
}

class AcEdJig {
 public:
  enum DragStatus {
    kModeless = -17,
    kNoChange = -6,
    kCancel = -4,
    kOther = -3,
    kNull = -1,
    kNormal = 0,
    kKW1 = 1,
    kKW2,
    kKW3,
    kKW4,
    kKW5,
    kKW6,
    kKW7,
    kKW8,
    kKW9,
  };
  enum UserInputControls {
    kGovernedByOrthoMode = 0x0001,
    kNullResponseAccepted = 0x0002,
    kDontEchoCancelForCtrlC = 0x0004,
    kDontUpdateLastPoint = 0x0008,
    kNoDwgLimitsChecking = 0x0010,
    kNoZeroResponseAccepted = 0x0020,
    kNoNegativeResponseAccepted = 0x0040,
    kAccept3dCoordinates = 0x0080,
    kAcceptMouseUpAsPoint = 0x0100,
    kAnyBlankTerminatesInput = 0x0200,
    kInitialBlankTerminatesInput = 0x0400,
    kAcceptOtherInputString = 0x0800,
  };
  enum CursorType {
    kNoSpecialCursor = -1,
    kCrosshair = 0,
    kRectCursor,
    kRubberBand,
    kNotRotated,
    kTargetBox,
    kRotatedCrosshair,
    kCrosshairNoRotate,
    kInvisible,
    kEntitySelect,
  };

  AcEdJig();
  virtual ~AcEdJig();
  AcEdJig(const AcEdJig&) = delete;
  AcEdJig& operator=(const AcEdJig&) = delete;

  DragStatus drag();
  virtual DragStatus sampler();
  virtual Adesk::Boolean update();
  virtual AcDbEntity* entity() const;
  // Appends entity() to the model space of the working database and closes
  // it; the null id when it cannot (no entity, already in a database).
  AcDbObjectId append();

  // printf-style prompt.
  void setDispPrompt(const ACHAR* fmt, ...);
  const ACHAR* dispPrompt() const { return prompt_.c_str(); }
  void setKeywordList(const ACHAR* keywords);
  const ACHAR* keywordList() const { return keywordSpec_.c_str(); }
  UserInputControls userInputControls() const { return controls_; }
  void setUserInputControls(UserInputControls controls) { controls_ = controls; }
  CursorType specialCursorType() const { return cursor_; }
  void setSpecialCursorType(CursorType type) { cursor_ = type; }

  // Without a base point distances and angles are measured from the origin.
  DragStatus acquirePoint(AcGePoint3d& point);
  DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
  DragStatus acquireDist(double& distance);
  DragStatus acquireDist(double& distance, const AcGePoint3d& basePoint);
  // Radians, counter-clockwise from the X axis, in [0, 2 pi).
  DragStatus acquireAngle(double& angle);
  DragStatus acquireAngle(double& angle, const AcGePoint3d& basePoint);
  DragStatus acquireString(ACHAR* buffer, size_t size);

  // The text of the last answer that was a keyword or other text (the
  // keyword's global name for a keyword).
  const std::wstring& acquiredText() const { return acquiredText_; }
  // Whether the event the last acquire took was a pick (not a cursor sample).
  bool lastWasPick() const { return lastWasPick_; }

  int drawCount() const { return drawCount_; }
  const AcGiRecordingWorldDraw* lastDrawing() const { return lastDrawing_.get(); }
  typedef std::function<void(const AcEdJig&, const AcGiRecordingWorldDraw&)> DrawObserver;
  static void setDrawObserver(DrawObserver observer);

 private:
  enum class Want { Point, Dist, Angle, String };
  DragStatus acquire(Want want, const AcGePoint3d* base, AcGePoint3d* point, double* value, std::wstring* text);
  void draw();

  std::wstring prompt_;
  std::wstring keywordSpec_;
  tarvel::KeywordList keywords_;
  UserInputControls controls_ = static_cast<UserInputControls>(0);
  CursorType cursor_ = kNoSpecialCursor;
  tarvel::PromptAsking* asking_ = nullptr;  // while drag() runs
  bool tookInput_ = false;
  bool lastWasPick_ = false;
  bool exhausted_ = false;
  std::wstring acquiredText_;
  int drawCount_ = 0;
  std::unique_ptr<AcGiRecordingWorldDraw> lastDrawing_;
};
