#pragma once
// Command-line output and the small point utilities of the host API.
//
// acutPrintf formats as the host does on its own platform: in the wide format
// `%s` and `%c` take wide strings and characters, `%S` a narrow string,
// `%I64d` a 64-bit integer. The text goes to the transcript as a Print entry;
// a leading "\n" starts a new command-line line, as it does on the host.
#include "arx/acadstd.h"
#include "arx/acutResbuf.h"

// Returns the number of characters written.
int acutPrintf(const ACHAR* format, ...);

// Distance between two points (3D).
ads_real acutDistance(const ads_point pt1, const ads_point pt2);
// Angle of the line pt1 -> pt2 in the XY plane, in radians from the X axis, in [0, 2 pi).
ads_real acutAngle(const ads_point pt1, const ads_point pt2);
// The point at `dist` from `pt` in direction `angle` (XY plane; z is kept).
void acutPolar(const ads_point pt, ads_real angle, ads_real dist, ads_point result);
