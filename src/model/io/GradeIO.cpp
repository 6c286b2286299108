// A grade in the data file.
#include "model/Grade.h"
#include "model/SchoolData.h"
#include "model/TimeTable.h"
#include "model/Timing.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {

void TGrade::save2(TByteWriter& stream) const {
  tSerialNo::save2(stream);
  stream.WriteText(fCode);
  stream.WriteText(fName);
  stream.WriteInt32(fTotalHours);
  WriteBlock(stream, fMaxFreq);
  stream.WriteInt32(fGradeDayLen);
  WriteBlock(stream, x_fBreaks);
  if (WrittenAbove(kLimitsAfter)) {
    stream.WriteInt32(fStartTime);
    stream.WriteInt32(FPeriodLen);
    stream.WriteInt32(FBreakLen);
  }
  if (WrittenAbove(kBellSchedulesAfter)) stream.WriteInt32(RefIndex(fTiming));
}

void TGrade::Load2(TByteReader& stream) {
  tSerialNo::Load2(stream);
  fCode = stream.ReadText();
  fName = stream.ReadText();
  fTotalHours = CheckRange(stream.ReadInt32(), 0, kMaxCount, "a grade's weekly periods of");
  ReadBlock(stream, fMaxFreq);
  fGradeDayLen = CheckRange(stream.ReadInt32(), 0, kMaxPeriods, "a grade's day length of");
  ReadBlock(stream, x_fBreaks);
  if (ReadAbove(kLimitsAfter)) {
    fStartTime = CheckRange(stream.ReadInt32(), 0, kMinutesPerDay, "a grade's start time of");
    FPeriodLen = CheckRange(stream.ReadInt32(), 0, kMinutesPerDay, "a grade's period length of");
    FBreakLen = CheckRange(stream.ReadInt32(), 0, kMinutesPerDay, "a grade's break length of");
  }
  // An index outside the schedules resolves to the first one. Older files hold no schedules: the
  // new grade already refers to the default schedule its creation made.
  if (ReadAbove(kBellSchedulesAfter)) fTiming = SchoolData().GetTiming(stream.ReadInt32());
}

}  // namespace vantorel
