#pragma once
// Substitute duties of the current data set: the slots derived from the school's settings, the
// automatic assignment of free teachers (a greedy pass, then chains of moves), manual placement with
// its messages, and the counts the windows show.
#include <string>

namespace vantorel {

class TBackupHour;
class tSection;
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

// ---- Slots ----

// Creates or removes duties so that every cell of the week has exactly RequiredBackups of them,
// numbered by BackupOrder from the end of the list. Duties outside the week are left alone.
void BuildBackupSlots();
void ResetBackupDepths();

// ---- Assignment ----

// Fills the empty duty: first with a free teacher who has weekly room, else by moving a free
// teacher off another duty that a deeper call can fill again. True on success.
bool AssignBackup(TBackupHour* duty, int depth);
// Builds the slots and fills every empty one it can. Unfilled duties stay empty; the message is
// always empty.
void AssignAllBackups(std::string& message);
// Gives the teacher the first empty duty at the cell; false when there is none.
bool FillFreeBackupAt(tTeacher* teacher, int day, int period);
// The person's placement of a teacher into a cell; message receives the refusal or the warning,
// empty when the placement stands without remark.
void PlaceBackup(tTeacher* teacher, int day, int period, std::string& message);

// ---- Report ----

// Tells the person how many teachers of the section carry a busy mark at the cell.
void showBusyTeacherCount(const tSection* section, int day, int period);

}  // namespace vantorel
