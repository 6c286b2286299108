// Pictures of the subjects, periods-per-subject, teachers and assignment windows in the states
// worth a look, saved under the build tree's "screens" folder for review.
#include <QTableView>

#include "EntrySchool.h"
#include "UiTestSupport.h"
#include "support/ScriptedPort.h"
#include "ui/data/AssignmentModel.h"
#include "ui/data/GradeSubjectForm.h"
#include "ui/data/JoinTeacherSectionForm.h"
#include "ui/data/SubjectForm.h"
#include "ui/data/TeacherForm.h"
#include "ui/shell/GridLook.h"

namespace vantorel {
namespace {

TEST_F(EntrySchoolTest, PicturesOfTheSecondHalfOfTheDataEntryWindows) {
  // السابع goes above its week (khaki), الثامن stays below (red).
  School().CreateGradeSubject(GradeNamed("السابع"), SubjectNamed("فنون"), 2);
  AsLoaded();
  ScriptedPort port;
  auto& subjects = OpenWindow<TSubjectForm>(WindowId::Subject);
  subjects.FillForm(SubjectNamed("علوم")->ndx());
  ExpectPicture(subjects, "data-subject");

  auto& periods = OpenWindow<TGradeSubjectForm>(WindowId::GradeSubject);
  periods.SelectCell(GradeNamed("الثامن")->ndx(), SubjectNamed("رياضيات")->ndx());
  EXPECT_EQ(periods.Grid()->model()->index(1, 1).data(kCompareDataRole).toInt(), 1);
  EXPECT_EQ(periods.Grid()->model()->index(1, 2).data(kCompareDataRole).toInt(), -1);
  ExpectPicture(periods, "data-grade-subject");

  auto& teachers = OpenWindow<TTeacherForm>(WindowId::Teacher);
  teachers.FillForm(TeacherNamed("زيد")->ndx());
  ExpectPicture(teachers, "data-teacher");

  auto& assignment = OpenWindow<TJoinTeacherSectionForm>(WindowId::JoinTeacherSection);
  assignment.SelectCell(Link("أمل", "نشاط")->ndx(), SectionOf("السابع", 2)->ndx());
  EXPECT_EQ(assignment.Grid()->currentIndex().data().toString(), QStringLiteral("م2"));
  ExpectPicture(assignment, "data-assignment");

  LoadSample();
  auto& sample = OpenWindow<TJoinTeacherSectionForm>(WindowId::JoinTeacherSection);
  sample.SelectCell(22, 9);  // scrolled: the headings stay
  ExpectPicture(sample, "data-assignment-sample");
  auto& samplePeriods = OpenWindow<TGradeSubjectForm>(WindowId::GradeSubject);
  ExpectPicture(samplePeriods, "data-grade-subject-sample");
  EXPECT_TRUE(port.Messages().empty());
}

}  // namespace
}  // namespace vantorel
