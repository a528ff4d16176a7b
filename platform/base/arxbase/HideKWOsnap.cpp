#include "base/arxbase/HideKWOsnap.h"

namespace {
bool& shown() {
  static bool s = true;
  return s;
}
}  // namespace

CHideKWOsnap::CHideKWOsnap() : m_wasShown(shown()) { shown() = false; }
CHideKWOsnap::~CHideKWOsnap() { shown() = m_wasShown; }
bool CHideKWOsnap::IsOsnapShown() { return shown(); }
void CHideKWOsnap::ShowOsnap(bool show) { shown() = show; }
