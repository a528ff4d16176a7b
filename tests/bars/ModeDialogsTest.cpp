// The two mode dialogs that no command shows: the pit drawing mode (modeless,
// deleting itself when its window goes) and the apron placement mode (modal).
#include "BarsTestSupport.h"
#include "common/ResourceHandleGuard.h"
#include "resources/resource.h"
#include "ui/Dialog_DrawType.h"
#include "ui/Dialog_SS_BZSSFS.h"

using namespace barstest;

namespace {

class ModeDialogs : public BarsTest {};

TEST_F(ModeDialogs, TheDrawingModeFollowsTheRadiosAndTheDialogDeletesItselfWithItsWindow) {
  // Allocated with new and never deleted here, as the object frees itself when its window is
  // destroyed. A dialog on the stack or a delete at the end would free it twice.
  auto* dlg = new CDialog_DrawType;
  {
    // The guard lives only for the block around Create, which has to find the dialog template; the
    // clicks below run without it.
    CResourceHandleGuard resources;
    ASSERT_TRUE(dlg->Create(IDD_DIALOG_DRAWTYPE, nullptr));
  }
  dlg->ShowWindow(SW_SHOW);
  EXPECT_EQ(dlg->GetDrawMode(), 1);
  EXPECT_EQ(dlg->IsDlgButtonChecked(IDC_RADIO_JK_RECT), static_cast<UINT>(BST_CHECKED));
  run(L"@click IDC_RADIO_JK_POLY\n");
  // The modes seen in this test are 1 for the rectangle, 4 for the polygon and 2 for the circle.
  EXPECT_EQ(dlg->GetDrawMode(), 4);
  EXPECT_EQ(dlg->IsDlgButtonChecked(IDC_RADIO_JK_RECT), static_cast<UINT>(BST_UNCHECKED));
  EXPECT_EQ(dlg->IsDlgButtonChecked(IDC_RADIO_JK_POLY), static_cast<UINT>(BST_CHECKED));
  dlg->EnableModes(FALSE);
  run(L"@click IDC_RADIO_JK_CIRCLE\n");
  EXPECT_EQ(dlg->GetDrawMode(), 4) << "a disabled radio takes no click";
  dlg->EnableModes(TRUE);
  run(L"@click IDC_RADIO_JK_CIRCLE\n");
  EXPECT_EQ(dlg->GetDrawMode(), 2);
  // Nothing may touch dlg after this line.
  dlg->DestroyWindow();  // the object goes with its window; the fixture counts the windows
}

struct PlacementCase {
  const char* name;
  const wchar_t* lines;
  int mode;
};

TEST_F(ModeDialogs, ThePlacementModeAndTheReplacedTexts) {
  // The third case selects free drawing, which would give 0, and then cancels: the answer must
  // still be 1, so a choice counts only with OK.
  const PlacementCase cases[] = {{"auto by default", L"@click IDOK\n", 1},
                                 {"free drawing", L"@check IDC_RADIO_SS_FREE 1\n@click IDOK\n", 0},
                                 {"cancel keeps the start mode", L"@check IDC_RADIO_SS_FREE 1\n*Cancel*\n", 1}};
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared in each round, because front() below has to be the entry of this round's dialog and
    // not of an earlier one.
    tarvel::transcript().clear();
    CDialog_SS_BZSSFS dlg;
    dlg.SetTexts(L"选择布置方式", L"", L"手动");
    // The input is queued before DoModal, which returns only once the dialog has been closed by
    // it.
    script(c.lines);
    CResourceHandleGuard resources;
    dlg.DoModal();
    EXPECT_EQ(dlg.GetMode(), c.mode);
    const std::wstring opened = tarvel::transcript().textsOf(tarvel::TranscriptKind::Dialog).front();
    EXPECT_NE(opened.find(L"\"选择布置方式\" opened"), std::wstring::npos) << utf8(opened);
    EXPECT_NE(opened.find(L"\"自动生成(&1)\""), std::wstring::npos) << "an empty text keeps the template's";
    EXPECT_NE(opened.find(L"\"手动\""), std::wstring::npos) << utf8(opened);
  }
}

}  // namespace
