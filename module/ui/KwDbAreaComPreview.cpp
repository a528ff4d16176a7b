#include "ui/KwDbAreaComPreview.h"

ACRX_DXF_DEFINE_MEMBERS(CKwDbAreaComPreview, AcDbEntity, 0, 0, 0, KWDBAREACOMPREVIEW, ModelTarvel)

void CKwDbAreaComPreview::rxUninit() {
  if (gpDesc) {
    deleteAcRxClass(gpDesc);
    gpDesc = nullptr;
  }
}
