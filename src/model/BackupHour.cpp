/*
 * Setting a teacher marks the duty modified, even when the value is unchanged.
 */
#include "model/BackupHour.h"

namespace vantorel {

void TBackupHour::SetTeacher(tTeacher* value) {
  fTeacher = value;
  SetModified(true);
}

}  // namespace vantorel
