#include "ui/KwDbOuterComPreview.h"

ACRX_DXF_DEFINE_MEMBERS(CKwDbOuterComPreview, AcDbEntity, 0, 0, 0, KWDBOUTERCOMPREVIEW, ModelTarvel)

void CKwDbOuterComPreview::rxUninit() {
  if (gpDesc) {
    deleteAcRxClass(gpDesc);
    gpDesc = nullptr;
  }
}
