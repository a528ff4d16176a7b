/*
 * Formats command-line text into the transcript and does basic geometry on three-value points.
 */
#include "arx/acutads.h"

#include <cmath>
#include <cstdarg>

#include "mfc/CString.h"
#include "mfc/io/HostIO.h"

int acutPrintf(const ACHAR* format, ...) {
  if (!format) return 0;
  va_list ap;
  va_start(ap, format);
  CString text = tarvel::formatV(format, ap);
  va_end(ap);
  tarvel::transcript().add(tarvel::TranscriptKind::Print, std::wstring(text.GetString()));
  return text.GetLength();
}

ads_real acutDistance(const ads_point pt1, const ads_point pt2) {
  return std::sqrt((pt2[0] - pt1[0]) * (pt2[0] - pt1[0]) + (pt2[1] - pt1[1]) * (pt2[1] - pt1[1]) +
                   (pt2[2] - pt1[2]) * (pt2[2] - pt1[2]));
}

ads_real acutAngle(const ads_point pt1, const ads_point pt2) {
  double a = std::atan2(pt2[1] - pt1[1], pt2[0] - pt1[0]);
  // atan2 answers from -pi to pi; straight down gives -pi/2, which becomes 3 pi/2.
  if (a < 0) a += 2 * M_PI;
  return a;
}

void acutPolar(const ads_point pt, ads_real angle, ads_real dist, ads_point result) {
  // All three values are computed before result is written, so result may be the same array as pt.
  double x = pt[0] + dist * std::cos(angle), y = pt[1] + dist * std::sin(angle), z = pt[2];
  result[0] = x;
  result[1] = y;
  result[2] = z;
}
