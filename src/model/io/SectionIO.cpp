// A section in the data file: its grid, its grade and its stored code.
#include "model/Grade.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {

void tSection::save2(TByteWriter& stream) const {
  tTimeTable::save2(stream);
  stream.WriteInt32(RefIndex(fGrade));
  stream.WriteText(fCode);
  WriteBlock(stream, fMaxFreq);
}

void tSection::Load2(TByteReader& stream) {
  tTimeTable::Load2(stream);
  // Through the setter, so that the section's weekly periods equal its grade's.
  SetGrade(ReadRef(stream, SchoolData().Grades(), "grade"));
  fCode = stream.ReadText();
  ReadBlock(stream, fMaxFreq);
}

}  // namespace vantorel
