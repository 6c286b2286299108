#pragma once
// The questions asked of the substitute duties held by the data set: how many are filled at a cell
// or held by a teacher. The data set's own duty operations and the assignment in cover/ share them.
#include <string>

namespace vantorel {

class TBackupHour;
class tTeacher;

// ---- Counts (each rescans the duty list) ----

// Duties at the cell that have a teacher.
int AssignedBackupsAt(int day, int period);
// Duties held by the teacher in the whole week.
int TeacherBackupCount(const tTeacher* teacher);
int TeacherDailyBackupCount(const tTeacher* teacher, int day);
// MaxBackups minus the duties held; negative after a manual placement over the limit.
int TeacherRemainingBackups(const tTeacher* teacher);
bool IsBackupAt(const tTeacher* teacher, int day, int period);
// The no-th duty (1-based, list order) at the cell, or nullptr.
TBackupHour* BackupAt(int day, int period, int no);

// A filled count against its limit: "3", or "3+1" when the count exceeds the limit by one.
std::string BackupCountText(int count, int limit);

}  // namespace vantorel
