// A named room in the data file (rooms version only): its texts, its seats, the subjects it serves,
// the periods it cannot be used, and the sections whose home room it is. Home rooms are stored here
// rather than with the sections, so that a section's record keeps its older layout.
#include "model/Room.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/ValueRanges.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {

void tRoom::save2(TByteWriter& stream) const {
  tSerialNo::save2(stream);
  stream.WriteText(fName);
  stream.WriteText(fCode);
  stream.WriteInt32(fCapacity);
  WriteRefs(stream, fSubjects);
  WriteBlock(stream, fUnavailable);
  WriteRefs(stream, HomeSections());
}

void tRoom::Load2(TByteReader& stream) {
  tSerialNo::Load2(stream);
  const TDataManipulation& data = SchoolData();
  fName = stream.ReadText();
  fCode = stream.ReadText();
  fCapacity = CheckRange(stream.ReadInt32(), 0, kMaxRoomCapacity, "a room's seats of");
  std::vector<tSubject*> subjects;
  ReadRefs(stream, data.subjects(), "subject", subjects);
  for (tSubject* subject : subjects) AddSubject(subject);
  ReadBlock(stream, fUnavailable);
  for (uint8_t& cell : fUnavailable) cell = cell != 0 ? 1 : 0;
  std::vector<tSection*> sections;
  ReadRefs(stream, data.Sections(), "section", sections);
  for (tSection* section : sections) {
    if (section->HomeRoom() != nullptr) {
      throw TFileFormatError("The data file gives section number " + std::to_string(section->ndx()) +
                             " two home rooms.");
    }
    section->SetHomeRoom(this);
  }
}

}  // namespace vantorel
