#pragma once
// User input of the host: points, distances, angles, numbers, keywords and
// text, answered from the input queue (mfc/io/HostIO.h).
//
// Every call writes its prompt to the transcript as a Prompt entry and the
// answer it took as an Input entry. What every call shares:
//   - an exhausted queue and "*Cancel*" answer RTCAN;
//   - an empty line (Enter) answers RTNONE, unless RSG_NONULL forbids it: then
//     the prompt is shown again (acedGetString takes Enter as an empty text);
//   - an answer of the wrong kind is reported with the host's complaint
//     ("Point or option keyword required.", "Requires numeric value.",
//     "Requires an integer value.", ...) and the next event is taken;
//   - a typed keyword of the list given to the acedInitGet just before the call
//     answers RTKWORD (RTNORM for acedGetKword); acedGetInput then gives the
//     keyword's global name. With RSG_OTHER any other text answers RTKWORD too
//     and acedGetInput gives that text. See KeywordList.h for how keywords
//     are abbreviated;
//   - a line "'NAME" runs the transparent command NAME and asks again;
//   - an '@' directive is offered to the directive handlers (a modeless dialog
//     between two answers) and the prompt is asked again; one that nobody
//     takes is reported and dropped.
// acedInitGet applies to the next input call only, and a command's leftover
// acedInitGet ends with the command.
//
// Coordinates: UCS and WCS are the same here (no UCS is ever set up), so
// acdbUcs2Wcs and acdbWcs2Ucs copy. Typed angles are degrees, counter-clockwise
// from the X axis; results are radians. A typed point without z has z = 0.
#include <cstddef>

#include "arx/acadstd.h"
#include "arx/acutResbuf.h"

// acedInitGet flags.
#define RSG_NONULL 0x0001
#define RSG_NONEG 0x0002
#define RSG_NOZERO 0x0004
#define RSG_NOLIM 0x0008
#define RSG_GETZ 0x0010
#define RSG_DASH 0x0020
#define RSG_2D 0x0040
#define RSG_OTHER 0x0080
#define RSG_DDISTFIRST 0x0100
#define RSG_TRACKUCS 0x0200
#define RSG_NOORTHOZ 0x0400
#define RSG_NOOSNAP 0x0800
#define RSG_NODDIST 0x1000

int acedInitGet(int val, const ACHAR* kwl);

// A point; `pt` (may be null) is the base point of the rubber band.
int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result);
// The other corner of a rectangle from `pt` (required: RTERROR without it).
int acedGetCorner(const ads_point pt, const ACHAR* prompt, ads_point result);
// A typed distance, or a point: its distance from `pt`, or, without `pt`, the
// distance from it to a second point asked for next. RSG_2D measures in XY.
int acedGetDist(const ads_point pt, const ACHAR* prompt, ads_real* result);
// A typed angle (degrees), or a point: the angle from `pt` to it, or, without
// `pt`, from it to a second point asked for next. The result is in [0, 2 pi).
int acedGetAngle(const ads_point pt, const ACHAR* prompt, ads_real* result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
// A whole number in -32768..32767.
int acedGetInt(const ACHAR* prompt, int* result);
// A line of text; the whole line is the answer whatever `cronly` says (a
// script line is one answer). RTINPUTTRUNCATED when it does not fit `bufsize`
// characters with the terminating null (what fits is kept); RTERROR for no buffer.
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufsize);
template <size_t N>
int acedGetString(int cronly, const ACHAR* prompt, ACHAR (&result)[N]) {
  return acedGetString(cronly, prompt, result, N);
}
// One of the keywords given to acedInitGet (its global name goes to `result`);
// RTERROR at once when no keywords and no RSG_OTHER were given.
int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufsize);
template <size_t N>
int acedGetKword(const ACHAR* prompt, ACHAR (&result)[N]) {
  return acedGetKword(prompt, result, N);
}
// The keyword (or RSG_OTHER text) of the last input call that answered one;
// RTERROR when there is none.
int acedGetInput(ACHAR* str, size_t bufsize);
template <size_t N>
int acedGetInput(ACHAR (&str)[N]) {
  return acedGetInput(str, N);
}

// An OK message box with the text, captioned "tarvel" (recorded as every
// message box is; a queued @msgbox IDOK answers it); RTNORM.
int acedAlert(const ACHAR* string);
// Text on the command line (a Print entry); RTNORM.
int acedPrompt(const ACHAR* str);
// Redraws the screen: nothing to draw here; each call is counted.
void acedUpdateDisplay();
// Whether the user pressed Esc: input is read from the queue only, so never.
int acedUsrBrk();

Adesk::Boolean acdbUcs2Wcs(ads_point p, ads_point q, Adesk::Boolean vec);
Adesk::Boolean acdbWcs2Ucs(ads_point p, ads_point q, Adesk::Boolean vec);

namespace tarvel {
// How often acedUpdateDisplay was called.
int updateDisplayCount();
}  // namespace tarvel

// Entity picks and selection sets.
#include "arx/ed/acedSS.h"
