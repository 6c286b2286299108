/*
 * Gives the shell a factory for each window listed here, keyed by its WindowId. Each factory is a
 * lambda that takes a Shell and returns a newly allocated form built on that shell, and every id
 * used also has an entry in WindowTable. RegisterWindows therefore ties the window identities and
 * the concrete form classes together in one place.
 */
#include "ui/shell/Windows.h"

#include "ui/conditions/BackupConditionsForm.h"
#include "ui/conditions/RestrictionsForm.h"
#include "ui/cover/DailyCoverForm.h"
#include "ui/data/GeneralDataForm.h"
#include "ui/data/GradeForm.h"
#include "ui/data/GradeSubjectForm.h"
#include "ui/data/RoomForm.h"
#include "ui/data/JoinTeacherSectionForm.h"
#include "ui/data/SchoolInfoForm.h"
#include "ui/data/SectionCodeForm.h"
#include "ui/data/SubjectForm.h"
#include "ui/data/TeacherForm.h"
#include "ui/data/TimingForm.h"
#include "ui/run/RunForm.h"
#include "ui/shell/Shell.h"

namespace vantorel {

// The lambdas capture nothing and take the shell as their argument, so each factory builds its
// form on whatever Shell it is later called with, not on the one passed to RegisterWindows.
void RegisterWindows(Shell& shell) {
  // The main window registers itself; the others are added here as they are built.
  shell.RegisterWindow(WindowId::SchoolInfo, [](Shell& s) { return new TSchoolInfoForm(s); });
  shell.RegisterWindow(WindowId::Timing, [](Shell& s) { return new TTimingForm(s); });
  shell.RegisterWindow(WindowId::Grade, [](Shell& s) { return new TGradeForm(s); });
  shell.RegisterWindow(WindowId::SectionCode, [](Shell& s) { return new TSectionCodeForm(s); });
  shell.RegisterWindow(WindowId::Run, [](Shell& s) { return new TRunFrm(s); });
  shell.RegisterWindow(WindowId::Subject, [](Shell& s) { return new TSubjectForm(s); });
  shell.RegisterWindow(WindowId::GradeSubject, [](Shell& s) { return new TGradeSubjectForm(s); });
  shell.RegisterWindow(WindowId::Teacher, [](Shell& s) { return new TTeacherForm(s); });
  shell.RegisterWindow(WindowId::Room, [](Shell& s) { return new TRoomForm(s); });
  shell.RegisterWindow(WindowId::JoinTeacherSection, [](Shell& s) { return new TJoinTeacherSectionForm(s); });
  shell.RegisterWindow(WindowId::Restrictions, [](Shell& s) { return new TRestrictionsForm(s); });
  shell.RegisterWindow(WindowId::BackupConditions, [](Shell& s) { return new TBackupConditionsForm(s); });
  shell.RegisterWindow(WindowId::DailyCover, [](Shell& s) { return new TDailyCoverForm(s); });
}

}  // namespace vantorel
