// The data set's own operations on substitute duties: clean-up after timetable changes and the
// per-cell questions the windows ask.
#include "model/BackupCounts.h"
#include "model/BackupHour.h"
#include "model/DataManipulation.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {

void TDataManipulation::ClearBackups() {
  for (TBackupHour* duty : fBackups) {
    if (duty->Done()) duty->SetTeacher(nullptr);
  }
}

void TDataManipulation::ClearBackupsOfTeacher(const tTeacher* teacher) {
  for (int i = fBackups.Count() - 1; i >= 0; --i) {
    TBackupHour* duty = fBackups[i];
    if (teacher != nullptr && duty->Teacher() == teacher) duty->SetTeacher(nullptr);
  }
}

// A duty whose teacher now teaches at its cell is given up; a closed or busy cell keeps the duty.
void TDataManipulation::CleanBackups() {
  for (int i = fBackups.Count() - 1; i >= 0; --i) {
    TBackupHour* duty = fBackups[i];
    const tTeacher* teacher = duty->Teacher();
    if (teacher == nullptr) continue;
    const int day = duty->DayNo();
    const int period = duty->PeriodNo();
    // A duty outside the grid can hold no lesson of its teacher.
    if (day < 1 || day > kMaxDays || period < 1 || period > kMaxPeriods) continue;
    if (IsBooked(teacher->GetState(day, period))) duty->SetTeacher(nullptr);
  }
}

void TDataManipulation::DropBackupsOutside(int dayCount, int dayLen) {
  for (int i = fBackups.Count() - 1; i >= 0; --i) {
    const TBackupHour* duty = fBackups[i];
    const int day = duty->DayNo();
    const int period = duty->PeriodNo();
    if (day < 1 || day > dayCount || period < 1 || period > dayLen) delete duty;
  }
}

bool TDataManipulation::TeacherIsBackup(const tTeacher* teacher, int day, int period) const {
  if (teacher == nullptr) return false;
  for (const TBackupHour* duty : fBackups) {
    if (duty->Teacher() == teacher && duty->IsAt(day, period)) return true;
  }
  return false;
}

int TDataManipulation::RemainBackupsAt(int day, int period) const {
  return SchoolRec().RequiredBackups() - AssignedBackupsAt(day, period);
}

int TDataManipulation::countBusy(const tSection* section, int day, int period) const {
  int count = 0;
  for (const tTeacher* teacher : fTeachers) {
    if (TeachesSection(teacher, section) && teacher->GetState(day, period) == tStateValue::TeacherBusy) ++count;
  }
  return count;
}

}  // namespace vantorel
