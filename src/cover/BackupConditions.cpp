/*
 * Puts stored substitute conditions into the global school data in a fixed order: teachers' weekly
 * limits, then the per-period requirement, then a rebuild of the duty slots to match it.
 */
#include "cover/BackupConditions.h"

#include <algorithm>

#include "cover/BackupsRecursion.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"

namespace vantorel {

void ApplyBackupConditions(int requiredBackups, std::span<const std::optional<int>> maxBackups) {
  TDataManipulation& school = SchoolData();
  // Entries past the school's teacher count are ignored.
  const size_t teachers = std::min(maxBackups.size(), static_cast<size_t>(school.TeacherCount()));
  for (size_t i = 0; i < teachers; ++i)
    if (maxBackups[i]) school.GetTeacher(static_cast<int>(i))->SetMaxBackups(*maxBackups[i]);
  school.SchoolRec().SetRequiredBackups(requiredBackups);
  BuildBackupSlots();
}

}  // namespace vantorel
