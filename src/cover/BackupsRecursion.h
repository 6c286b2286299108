#pragma once
// Substitute duties of the current data set: the slots derived from the school's settings, the
// automatic assignment of free teachers (a greedy pass, then chains of moves), manual placement with
// its messages, and the counts the windows show.
#include <string>

#include "model/BackupCounts.h"

namespace vantorel {

class TBackupHour;
class tSection;
class tTeacher;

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
