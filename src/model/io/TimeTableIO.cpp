// The grid part shared by sections and teachers: 66 state bytes and the per-period limits. Booked
// sessions are not stored here; the sessions book themselves again when they are read.
#include <algorithm>

#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/TimeTable.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {
namespace {

// States the older generation does not know; within the used week they are written as spc.
constexpr tStateValueSet kStatesUnknownBefore289{tStateValue::noTeacherAtPeriod, tStateValue::noTeacherOnDay,
                                                 tStateValue::noSubjectAtPeriod, tStateValue::noSection,
                                                 tStateValue::AllLocked};

// The grid as the written version knows it; the grid in memory is never changed.
tStateTable StatesToWrite(const tStateTable& states) {
  if (WrittenAbove(kLimitsAfter)) return states;
  tStateTable copy = states;
  const TSchoolRec& school = SchoolData().SchoolRec();
  const int days = std::min(school.DayCount(), kMaxDays);
  const int periods = std::min(school.DayLen(), kMaxPeriods);
  for (int d = 0; d < days; ++d) {
    for (int p = 0; p < periods; ++p) {
      if (kStatesUnknownBefore289.ContainsByte(copy[d][p])) copy[d][p] = StateByte(tStateValue::spc);
    }
  }
  return copy;
}

}  // namespace

void tTimeTable::save2(TByteWriter& stream) const {
  tSerialNo::save2(stream);
  for (const auto& day : StatesToWrite(fStateTbl)) WriteBlock(stream, day);
  WriteCounters(stream, fMaxCounter);
}

void tTimeTable::Load2(TByteReader& stream) {
  tSerialNo::Load2(stream);
  for (auto& day : fStateTbl) {
    ReadBlock(stream, day);
    for (uint8_t state : day) CheckRange(state, 0, kStateValueCount - 1, "a timetable state code of");
  }
  ReadCounters(stream, fMaxCounter);
}

}  // namespace vantorel
