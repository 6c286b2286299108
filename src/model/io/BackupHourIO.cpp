// A substitute duty slot in the data file.
#include "model/BackupHour.h"
#include "model/SchoolData.h"
#include "model/Teacher.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {

void TBackupHour::save2(TByteWriter& stream) const {
  tSerialNo::save2(stream);
  stream.WriteInt32(fDayNo);
  stream.WriteInt32(fPeriodNo);
  stream.WriteInt32(RefIndex(fTeacher));
}

void TBackupHour::Load2(TByteReader& stream) {
  tSerialNo::Load2(stream);
  fDayNo = CheckRange(stream.ReadInt32(), 1, kMaxDays, "a substitute duty day of");
  fPeriodNo = CheckRange(stream.ReadInt32(), 1, kMaxPeriods, "a substitute duty period of");
  const int32_t teacher = stream.ReadInt32();
  // A negative index is a duty nobody covers yet.
  if (teacher >= SchoolData().TeacherCount()) RaiseBadReference("teacher", teacher, SchoolData().TeacherCount());
  fTeacher = teacher < 0 ? nullptr : SchoolData().GetTeacher(teacher);
}

}  // namespace vantorel
