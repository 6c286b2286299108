/*
 * Writes and reads the one record that lists the sections marked without pupils. The writer
 * collects the marked sections in list order and writes the type byte, a size field, index 0 and
 * their references. The reader is called after the type byte: it skips the size, requires index 0
 * and marks each section listed. HasSectionsWithoutPupils tells a caller whether the record is
 * needed at all.
 */
#include "model/io/SectionsWithoutPupilsIO.h"

#include <string>
#include <vector>

#include "model/DataList.h"
#include "model/Section.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {
namespace {

std::vector<tSection*> Marked(const TDataList& data) {
  std::vector<tSection*> marked;
  for (tSection* section : data.Sections())
    if (section->WithoutPupils()) marked.push_back(section);
  return marked;
}

}  // namespace

bool HasSectionsWithoutPupils(const TDataList& data) {
  for (const tSection* section : data.Sections())
    if (section->WithoutPupils()) return true;
  return false;
}

void WriteSectionsWithoutPupils(TByteWriter& out, const TDataList& data) {
  const std::vector<tSection*> marked = Marked(data);
  out.WriteByte(static_cast<uint8_t>(tDataType::dtSectionsWithoutPupils));
  // The size field: readers ignore it, so the record's own size serves.
  out.WriteInt32(static_cast<int32_t>(8 + 4 * marked.size()));
  out.WriteInt32(0);
  WriteRefs(out, marked);
}

void ReadSectionsWithoutPupils(TByteReader& in, const TDataList& data) {
  in.ReadInt32();  // size field
  const size_t at = in.Position();
  // Any index other than 0 means these bytes are not this record, and the error names the byte
  // where the index starts.
  if (const int32_t index = in.ReadInt32(); index != 0) {
    throw TFileFormatError("The data file is damaged: at byte " + std::to_string(at) +
                           " the list of sections without pupils is numbered " + std::to_string(index) + ".");
  }
  std::vector<tSection*> sections;
  ReadRefs(in, data.Sections(), "section", sections);
  // Reading only sets marks, so a section that is not listed keeps the mark it already had.
  for (tSection* section : sections) section->SetWithoutPupils(true);
}

}  // namespace vantorel
