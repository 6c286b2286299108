/*
 * Answers counting questions about the substitute duties by walking SchoolData's duty list afresh
 * on every call, so each answer follows the list as it stands and costs one pass over it.
 */
#include "model/BackupCounts.h"

#include "base/TextUtil.h"
#include "model/BackupHour.h"
#include "model/DataManipulation.h"
#include "model/SchoolData.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

const TList<TBackupHour>& Duties() { return SchoolData().Backups(); }

}  // namespace

int AssignedBackupsAt(int day, int period) {
  int count = 0;
  for (const TBackupHour* duty : Duties()) {
    if (duty->Done() && duty->IsAt(day, period)) ++count;
  }
  return count;
}

int TeacherBackupCount(const tTeacher* teacher) {
  int count = 0;
  for (const TBackupHour* duty : Duties()) {
    if (teacher != nullptr && duty->Teacher() == teacher) ++count;
  }
  return count;
}

int TeacherDailyBackupCount(const tTeacher* teacher, int day) {
  int count = 0;
  for (const TBackupHour* duty : Duties()) {
    if (teacher != nullptr && duty->Teacher() == teacher && duty->DayNo() == day) ++count;
  }
  return count;
}

// The teacher must not be null, since it is dereferenced before the count.
int TeacherRemainingBackups(const tTeacher* teacher) { return teacher->MaxBackups() - TeacherBackupCount(teacher); }

bool IsBackupAt(const tTeacher* teacher, int day, int period) {
  return SchoolData().TeacherIsBackup(teacher, day, period);
}

TBackupHour* BackupAt(int day, int period, int no) {
  int seen = 0;
  for (TBackupHour* duty : Duties()) {
    // seen grows only at matching cells, so no = 1 returns the first duty there; a no below 1 or
    // past the count gives nullptr.
    if (duty->IsAt(day, period) && ++seen == no) return duty;
  }
  return nullptr;
}

std::string BackupCountText(int count, int limit) {
  // With count 5 and limit 3 this gives "3+2".
  if (count > limit) return Format("%d+%d", limit, count - limit);
  return std::to_string(count);
}

}  // namespace vantorel
