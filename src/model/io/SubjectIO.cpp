// A subject in the data file.
#include "model/Subject.h"
#include "model/TimeTable.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {

void tSubject::save2(TByteWriter& stream) const {
  tSerialNo::save2(stream);
  stream.WriteText(fName);
  stream.WriteInt32(fSessionLen);
  stream.WriteInt32(fMaxHalls);
  stream.WriteInt32(fGroupNo);
  stream.WriteInt32(fFlags);
  WriteCounters(stream, fMaxCounter);
}

void tSubject::Load2(TByteReader& stream) {
  tSerialNo::Load2(stream);
  fName = stream.ReadText();
  // A lesson block lies within one day. Older files may hold 0, which the data check makes 1 before
  // any run; until then the subject's assignments simply have no sessions.
  const int32_t sessionLen = CheckRange(stream.ReadInt32(), 0, kMaxPeriods, "a session length of");
  // Files before 269 held the length in an old field; it is applied after reading (UpdateToVer269).
  if (ReadBelow(kSessionLenVersion)) {
    fOldSessionLen = sessionLen;
  } else {
    fSessionLen = sessionLen;
  }
  fMaxHalls = CheckRange(stream.ReadInt32(), 0, kMaxRooms, "a subject's number of rooms of");
  fGroupNo = CheckRange(stream.ReadInt32(), 0, kMaxGroupNo, "a subject group number of");
  if (ReadAbove(kFlagsAfter)) fFlags = stream.ReadInt32();
  ReadCounters(stream, fMaxCounter);
}

}  // namespace vantorel
