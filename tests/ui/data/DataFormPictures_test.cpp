// Pictures of the data-entry windows in the states worth a look, saved under the build tree's
// "screens" folder for review.
#include <QCheckBox>
#include <QListWidget>

#include "DataFormFixture.h"
#include "UiTestSupport.h"
#include "support/ScriptedPort.h"
#include "ui/data/GradeForm.h"
#include "ui/data/SchoolInfoForm.h"
#include "ui/data/SectionCodeForm.h"
#include "ui/data/TimingDlg.h"
#include "ui/data/TimingForm.h"

namespace vantorel {
namespace {

// Each state is set through the window's own controls before its picture; no message may appear
// along the way.
TEST_F(DataFormTest, PicturesOfTheDataEntryWindows) {
  LoadSample();
  ScriptedPort port;
  ExpectPicture(OpenWindow<TSchoolInfoForm>(WindowId::SchoolInfo), "data-school-info");
  auto& timing = OpenWindow<TTimingForm>(WindowId::Timing);
  ExpectPicture(timing, "data-timing");

  // The timing window's editor is prepared and shown by hand, since it has to be visible for its
  // picture, and it is hidden again after.
  TTimingDlg& editor = timing.Editor();
  editor.Prepare(0);
  editor.show();
  editor.IntervalList()->setCurrentRow(1);
  ExpectPicture(editor, "data-timing-dlg-period");
  // The break is found by the text of its row rather than a fixed row; if no row matched, the
  // selection would stay on row 1 and the break picture would repeat the period's.
  for (int row = 0; row < editor.IntervalList()->count(); ++row) {
    if (editor.IntervalList()->item(row)->text().startsWith(QStringLiteral("الفسحة"))) {
      editor.IntervalList()->setCurrentRow(row);
      break;
    }
  }
  ExpectPicture(editor, "data-timing-dlg-break");
  editor.hide();

  auto& grades = OpenWindow<TGradeForm>(WindowId::Grade);
  grades.FillForm(0);
  ExpectPicture(grades, "data-grade-row");
  // Filling with the record count, one past the last record, gives the empty form of a new grade.
  grades.FillForm(grades.RecordCount());
  ExpectPicture(grades, "data-grade-new");

  auto& codes = OpenWindow<TSectionCodeForm>(WindowId::SectionCode);
  ExpectPicture(codes, "data-section-code-fixed");
  codes.KindList()->setCurrentIndex(TSectionCodeForm::kCustomKind);
  ExpectPicture(codes, "data-section-code-custom");
  // The last record is chosen before the box is clicked, so the picture shows that section without
  // pupils.
  codes.FillForm(codes.RecordCount() - 1);
  codes.WithoutPupilsBox()->click();
  ExpectPicture(codes, "data-section-without-pupils");
  EXPECT_TRUE(port.Messages().empty());
}

}  // namespace
}  // namespace vantorel
