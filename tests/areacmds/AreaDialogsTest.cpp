// The building-area dialogs: the figures and formula of the area dialog and
// what it records for the floor, the outward-extension dialog's exchange and
// the generation-height dialog's number check.
#include <memory>

#include "sgdlb/SgdlbTestSupport.h"
#include "ui/DlgJZMJBG.h"
#include "ui/Dialog_BuildArea.h"
#include "ui/Dlg_WKSet.h"

using namespace sgdlbtest;

namespace {

// All three texts start empty, so a floor row that was never found reads as three empty strings,
// not as the "0" the dialog writes for no area.
struct FloorRow {
  std::wstring main, projecting, formula;
};

// Reads the record back from the project's floor table instead of from the dialog. Rows are
// numbered from 1 and matched by id against the current floor. If no row matches, the texts stay
// empty.
FloorRow currentFloorRow() {
  FloorRow r;
  std::unique_ptr<NDataModelDataSet> ds(CAccessProject_FloorTable().GetDataSet());
  EXPECT_TRUE(ds);
  // EXPECT_TRUE only reports a missing data set and carries on, so this return keeps the loop from
  // dereferencing null.
  if (!ds) return r;
  const int floor = CVxComponentManager::Instance()->GetCurFloorID();
  for (int row = 1; row <= ds->GetRowCount(); ++row) {
    if (ds->GetAsInteger(row, L"id") != floor) continue;
    r.main = ds->GetAsString(row, L"ztjzmj").str();
    r.projecting = ds->GetAsString(row, L"ytjzmj").str();
    r.formula = ds->GetAsString(row, L"jss").str();
  }
  return r;
}

class AreaDialogs : public SgdlbTest {};

TEST_F(AreaDialogs, FiguresBecomeTwoDecimalTextsAndTheFormulaDeductsWellsFromTheShownTexts) {
  struct Case {
    double gross, mainBody, projecting;
    const wchar_t* mainText;
    const wchar_t* projectingText;
    const wchar_t* formula;
  };
  // Each row gives the three figures, then the three texts expected. For 123.454 and 100.0 the
  // texts are 123.45 and 100.00, and their difference 23.45 is the deduction. For 100.004 the
  // gross also shows as 100.00, so nothing is left to deduct. With a gross of 0 the formula is
  // empty even when the main body has an area.
  const Case cases[] = {
      {0, 0, 0, L"0", L"0", L""},
      {0.005, 0.005, 0.005, L"0", L"0", L""},  // exactly 0.005 counts as none
      {0, 2.345, 0.004, L"2.35", L"0", L""},
      {123.454, 100.0, 3.125, L"100.00", L"3.13", L"123.45(建筑面积) - 23.45(扣减天井面积)"},
      {100.004, 100.0, 0, L"100.00", L"0", L"100.00(建筑面积)"},
      {50.0, 0.003, 0, L"0", L"0", L"50.00(建筑面积) - 50.00(扣减天井面积)"},
      {10.0, 12.0, 0, L"12.00", L"0", L"10.00(建筑面积)"},  // a negative deduction is none
  };
  // The texts are read without opening the dialog, so they depend on SetAreas alone.
  for (const Case& c : cases) {
    CDialog_BuildArea dlg;
    dlg.SetAreas(c.gross, c.mainBody, c.projecting);
    EXPECT_EQ(dlg.GetMainBodyText().str(), c.mainText) << c.gross << " " << c.mainBody;
    EXPECT_EQ(dlg.GetProjectingText().str(), c.projectingText) << c.projecting;
    EXPECT_EQ(dlg.GetFormulaText().str(), c.formula) << c.gross << " " << c.mainBody;
  }
}

TEST_F(AreaDialogs, OpeningShowsAndRecordsTheFiguresWhicheverButtonCloses) {
  {
    CDialog_BuildArea dlg;
    dlg.SetAreas(123.454, 100.0, 2.5);
    // Cancel still leaves the figures in the floor row, because recording does not wait for OK.
    EXPECT_EQ(run(dlg, L"*Cancel*\n"), IDCANCEL);
  }
  FloorRow r = currentFloorRow();
  EXPECT_EQ(r.main, L"100.00");
  EXPECT_EQ(r.projecting, L"2.50");
  EXPECT_EQ(r.formula, L"123.45(建筑面积) - 23.45(扣减天井面积)");
  const std::wstring shown = tarvel::transcript().text();
  EXPECT_NE(shown.find(L"本层建筑面积"), std::wstring::npos);
  // The quotes belong to the search, so the figure must be the whole text of a control and not a
  // part of the formula.
  EXPECT_NE(shown.find(L"\"100.00\""), std::wstring::npos) << utf8(shown);
  EXPECT_NE(shown.find(L"\"2.50\""), std::wstring::npos) << utf8(shown);

  // Nothing at all: "0", "0" and an empty formula overwrite what was there.
  CDialog_BuildArea empty;
  empty.SetAreas(0, 0, 0);
  // This runs after the first dialog has filled the row, so the empty formula read below shows an
  // overwrite and not a field that was never written.
  EXPECT_EQ(run(empty, L"\n"), IDOK);
  r = currentFloorRow();
  EXPECT_EQ(r.main, L"0");
  EXPECT_EQ(r.projecting, L"0");
  EXPECT_EQ(r.formula, L"");
}

TEST_F(AreaDialogs, OutwardLengthRefusesANonNumberAndKeepsTheDialogOpen) {
  CDlg_WKSet dlg;
  // One script plays both attempts. The first OK meets "12abc", shows the message and leaves the
  // window open, so the later lines still reach it and the second OK gives the result.
  EXPECT_EQ(run(dlg, L"@text IDC_EDIT_WKLENGTH 12abc\n@click IDOK\n"
                     L"@text IDC_EDIT_WKLENGTH 350\n@check IDC_CHECK_INSULATION 1\n@click IDOK\n"),
            IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_dOutward, 350.0);
  EXPECT_EQ(dlg.m_nWithInsulation, 1);
  ASSERT_EQ(tarvel::ui::messageBoxLog().size(), 1u);
  EXPECT_EQ(tarvel::ui::messageBoxLog()[0].text, L"Enter a number.");

  CDlg_WKSet cancelled;
  EXPECT_EQ(run(cancelled, L"@text IDC_EDIT_WKLENGTH 500\n*Cancel*\n"), IDCANCEL);
  // The typed 500 never reaches the member when the dialog is cancelled.
  EXPECT_DOUBLE_EQ(cancelled.m_dOutward, 0.0);
  EXPECT_EQ(cancelled.m_nWithInsulation, 0);
}

TEST_F(AreaDialogs, GenerationHeightStartsAt2100TakesAListedOrTypedNumberAndIgnoresLetters) {
  struct Case {
    const wchar_t* name;
    const wchar_t* script;
    INT_PTR result;
    double height;
  };
  const Case cases[] = {
      {L"default", L"\n", IDOK, 2100.0},
      {L"listed", L"@choose IDC_COMBO_JZMJ_HEIGHT 1200\n@click IDOK\n", IDOK, 1200.0},
      {L"typed", L"@text IDC_COMBO_JZMJ_HEIGHT 1850.5\n@click IDOK\n", IDOK, 1850.5},
      // Letters: OK does nothing, so the Esc after it is what ends the dialog.
      {L"letters", L"@text IDC_COMBO_JZMJ_HEIGHT abc\n@click IDOK\n*Cancel*\n", IDCANCEL, 0.0},
      // A number too large for a double is refused the same way.
      {L"beyond a double", L"@text IDC_COMBO_JZMJ_HEIGHT 1e400\n@click IDOK\n*Cancel*\n", IDCANCEL, 0.0},
  };
  for (const Case& c : cases) {
    // The log carries over from one dialog to the next, so it is emptied for each case to tie a
    // message to the case that caused it.
    tarvel::ui::clearMessageBoxLog();
    CDlgJZMJBG dlg;
    EXPECT_EQ(run(dlg, c.script), c.result) << utf8(c.name);
    // After a cancel the height is not compared, so the 0.0 in those rows is only a filler.
    if (c.result == IDOK) {
      EXPECT_DOUBLE_EQ(dlg.GetHeight(), c.height) << utf8(c.name);
    }
    // Unlike the outward-length dialog, this one refuses bad input without a message.
    EXPECT_TRUE(tarvel::ui::messageBoxLog().empty()) << utf8(c.name);
  }
  CDlgJZMJBG set;
  set.SetHeight(1500.25);
  EXPECT_DOUBLE_EQ(set.GetHeight(), 1500.25);
}

}  // namespace
