#include "storage/DataFileRecords.h"

#include "base/RestoreOnExit.h"

#include "model/BackupHour.h"
#include "model/DataList.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "model/io/SectionsWithoutPupilsIO.h"

namespace vantorel {
namespace {

template <class T>
void WriteAll(const TList<T>& list, TByteWriter& out) {
  for (const T* record : list) record->Save(out);
}

// The school record is read into the data set's own; every other record is created empty and
// appended to its list.
tSerialNo* CreateRecordOfType(TDataList& data, uint8_t type) {
  switch (static_cast<tDataType>(type)) {
    case tDataType::dtSubject: return data.CreateSubject();
    case tDataType::dtGrade: return data.CreateGrade();
    case tDataType::dtSection: return data.CreateSection();
    case tDataType::dtTeacher: return data.CreateTeacher();
    case tDataType::dtSpecial: return data.CreateSpecial();
    case tDataType::dtElement: return data.CreateElement();
    case tDataType::dtHour: return data.CreateHour();
    case tDataType::dtSchool: return &data.SchoolRec();
    case tDataType::dtGradeSubject: return data.CreateGradeSubject();
    case tDataType::dtBackupHour: return data.CreateBackupHour();
    case tDataType::dtTiming: return data.CreateTiming();
    case tDataType::dtRoom: return ReadAbove(kRoomsAfter) ? data.CreateRoom() : nullptr;
    default: return nullptr;
  }
}

}  // namespace

int32_t WrittenVersion(const TDataList& data) {
  if (DataVersion != kCurrentDataVersion) return DataVersion;
  if (HasSectionsWithoutPupils(data)) return kWithoutPupilsVersion;
  return data.HasRooms() ? kRoomsVersion : DataVersion;
}

std::string WriteDataFileBytes(const TDataList& data, TFileheader header) {
  // The records test DataVersion for what they write.
  TRestoreOnExit<int32_t> keepVersion(DataVersion);
  DataVersion = WrittenVersion(data);
  TByteWriter out;
  header.Prepare(DataVersion);
  out.WriteBytes(std::string_view(reinterpret_cast<const char*>(header.bytes.data()), header.bytes.size()));
  out.WriteByte(kHeaderMarkerByte);
  data.SchoolRec().Save(out);
  if (WrittenAbove(kBellSchedulesAfter)) WriteAll(data.Timings(), out);
  WriteAll(data.subjects(), out);
  WriteAll(data.Grades(), out);
  WriteAll(data.GradeSubjects(), out);
  WriteAll(data.Sections(), out);
  if (WrittenAbove(kWithoutPupilsAfter)) WriteSectionsWithoutPupils(out, data);
  WriteAll(data.Teachers(), out);
  if (WrittenAbove(kRoomsAfter)) WriteAll(data.Rooms(), out);
  WriteAll(data.Specials(), out);
  WriteAll(data.Elements(), out);
  WriteAll(data.Hours(), out);
  WriteAll(data.Backups(), out);
  out.WriteByte(kEndOfRecordsByte);
  return out.Bytes();
}

void ReadDataFileRecords(TDataList& data, TByteReader& in) {
  // The week shape bounds every grid and session read after it, so the school record may only
  // come first, as every writer puts it.
  bool schoolRecordAllowed = true;
  for (uint8_t type = in.ReadByte(); type != kEndOfRecordsByte; type = in.ReadByte()) {
    if (type == kHeaderMarkerByte || type == static_cast<uint8_t>(tDataType::dtDBase)) continue;
    if (type == static_cast<uint8_t>(tDataType::dtSchool) && !schoolRecordAllowed) {
      throw TFileFormatError("The data file holds the school record after other records.");
    }
    schoolRecordAllowed = false;
    if (type == static_cast<uint8_t>(tDataType::dtSectionsWithoutPupils) && ReadAbove(kWithoutPupilsAfter)) {
      ReadSectionsWithoutPupils(in, data);
      continue;
    }
    tSerialNo* record = CreateRecordOfType(data, type);
    if (record == nullptr) {
      throw TFileFormatError("The data file is damaged: at byte " + std::to_string(in.Position() - 1) + " it holds " +
                             std::to_string(type) + ", which is no kind of record.");
    }
    record->Load(in);
  }
  // Nothing any writer makes follows the end mark: bytes there are a sign of damage (a file written
  // over only in part, or two files joined), and reading on as if they were not there would hide it.
  if (!in.AtEnd()) {
    throw TFileFormatError("The data file is damaged: " + std::to_string(in.Remaining()) +
                           " bytes follow its end mark at byte " + std::to_string(in.Position() - 1) + ".");
  }
}

}  // namespace vantorel
