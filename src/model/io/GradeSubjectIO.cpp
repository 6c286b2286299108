// A grade subject in the data file.
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/SchoolData.h"
#include "model/Subject.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {

void tGradeSubject::save2(TByteWriter& stream) const {
  tSerialNo::save2(stream);
  stream.WriteInt32(RefIndex(fGrade));
  stream.WriteInt32(RefIndex(fSubject));
  stream.WriteInt32(fPeriodCount);
  WriteCounters(stream, fMaxDays);
}

void tGradeSubject::Load2(TByteReader& stream) {
  tSerialNo::Load2(stream);
  fGrade = ReadRef(stream, SchoolData().Grades(), "grade");
  fSubject = ReadRef(stream, SchoolData().subjects(), "subject");
  // The elements take this count and get that many periods of sessions, so a damaged count must
  // not make millions of them.
  fPeriodCount = CheckRange(stream.ReadInt32(), 0, kMaxCount, "a weekly period count of");
  ReadCounters(stream, fMaxDays);
}

}  // namespace vantorel
