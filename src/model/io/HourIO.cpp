// A session in the data file. A placed session books itself into its grids again when read.
#include "base/InternalError.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/TimeTable.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {

void tHour::save2(TByteWriter& stream) const {
  tSerialNo::save2(stream);
  stream.WriteInt32(RefIndex(fElement));
  stream.WriteInt32(fDay);
  stream.WriteInt32(fLesson);
  stream.WriteBool(fLocked);
  stream.WriteBool(fDone);
  stream.WriteByte(_fSpecifiedDay);
  stream.WriteInt16(static_cast<int16_t>(fAvailLesson));
  if (WrittenAbove(kSessionLenStoredAfter)) stream.WriteInt32(fSessionLen);
  if (WrittenAbove(kRoomsAfter)) {
    stream.WriteInt32(RefIndex(fRoom));
    stream.WriteBool(fRoomByHand);
  }
}

void tHour::Load2(TByteReader& stream) {
  tSerialNo::Load2(stream);
  SetElement(ReadRef(stream, SchoolData().Elements(), "assignment"));
  // Also an unplaced session keeps its last place, which the grids' walks read: it must be a cell.
  fDay = CheckRange(stream.ReadInt32(), 0, kMaxDays, "a session day of");
  fLesson = CheckRange(stream.ReadInt32(), 0, kMaxPeriods, "a session period of");
  const bool locked = stream.ReadBool();
  const bool done = stream.ReadBool();
  stream.ReadByte();  // the specified days: a read session has none
  fAvailLesson = static_cast<TPeriodSet>(stream.ReadInt16());
  if (ReadAbove(kSessionLenStoredAfter))
    fSessionLen = CheckRange(stream.ReadInt32(), 0, kMaxPeriods, "a session length of");
  if (ReadAbove(kRoomsAfter)) {
    const int32_t room = stream.ReadInt32();
    const bool byHand = stream.ReadBool();
    if (room != -1) {
      if (room < 0 || room >= SchoolData().RoomsCount()) RaiseBadReference("room", room, SchoolData().RoomsCount());
      fRoom = SchoolData().GetRoom(room);
      fRoomByHand = byHand;
    }
  }

  // A session is placed only when every cell of its block lies in the school's week and is free
  // in every grid of its element; otherwise it is read as not placed (and so not locked).
  fDone = false;
  fLocked = false;
  if (!done) return;
  const TSchoolRec& school = SchoolData().SchoolRec();
  if (fSessionLen < 1 || fDay < 1 || fDay > school.DayCount() || fLesson < 1 || LastPeriod() > school.DayLen()) {
    return;
  }
  fDone = true;
  fLocked = locked;
  try {
    fElement->SetHour(this);  // all or nothing: a refused booking leaves no cell behind
  } catch (const TInternalError&) {
    fDone = false;
    fLocked = false;
  }
}

}  // namespace vantorel
