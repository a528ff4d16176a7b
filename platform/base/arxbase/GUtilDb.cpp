#include "base/arxbase/GUtilDb.h"

#include "arx/acutads.h"

namespace {
CGUtilDb::Saver& saverSlot() {
  static CGUtilDb::Saver saver;
  return saver;
}
int g_saveRequests = 0;
}  // namespace

void CGUtilDb::SaveCurDb() {
  ++g_saveRequests;
  CString message;
  if (!saverSlot()) {
    acutPrintf(L"\n当前图形没有关联的图形文件，未保存。");
    return;
  }
  saverSlot()(message);
  if (!message.IsEmpty()) acutPrintf(L"\n%s", static_cast<LPCTSTR>(message));
}

void CGUtilDb::SetSaver(Saver saver) { saverSlot() = std::move(saver); }
bool CGUtilDb::HasSaver() { return static_cast<bool>(saverSlot()); }
int CGUtilDb::SaveRequests() { return g_saveRequests; }
