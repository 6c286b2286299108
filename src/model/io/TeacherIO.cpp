// A teacher in the data file: the grid, the load and the limits.
#include "model/Teacher.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {

void tTeacher::save2(TByteWriter& stream) const {
  tTimeTable::save2(stream);
  stream.WriteText(fName);
  for (int32_t value :
       {fTotalHours, x_fMaxDailyHours, fMaxBackups, fMaxDailyBackups, fGrouping, fStoredValue1, fStoredValue2}) {
    stream.WriteInt32(value);
  }
  if (WrittenAbove(kLimitsAfter)) WriteCounters(stream, fMaxOnDay);
}

void tTeacher::Load2(TByteReader& stream) {
  tTimeTable::Load2(stream);
  fName = stream.ReadText();
  fTotalHours = CheckRange(stream.ReadInt32(), 0, kMaxCount, "a teacher's load of");
  // The uniform daily limit goes to every day through its setter; files that store the daily
  // limits then overwrite them as stored.
  Setx_MaxDailyHours(CheckRange(stream.ReadInt32(), 0, kMaxCount, "a teacher's daily limit of"));
  fMaxBackups = CheckRange(stream.ReadInt32(), 0, kMaxCount, "a teacher's substitute limit of");
  fMaxDailyBackups = CheckRange(stream.ReadInt32(), 0, kMaxCount, "a teacher's daily substitute limit of");
  fGrouping = stream.ReadInt32();
  fStoredValue1 = stream.ReadInt32();
  fStoredValue2 = stream.ReadInt32();
  if (ReadAbove(kLimitsAfter)) ReadCounters(stream, fMaxOnDay);
}

}  // namespace vantorel
