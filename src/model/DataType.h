#pragma once
// One-byte record type codes; the first byte of every record in a data file.
#include <cstdint>

namespace vantorel {

enum class tDataType : uint8_t {
  dtNone = 2,  // marks the end of the records in a data file
  dtSubject = 4,
  dtGrade = 6,
  dtTimeTable = 7,  // replaced by the subclass's code
  dtSection = 8,
  dtTeacher = 9,
  dtSpecial = 10,
  dtElement = 11,
  dtHour = 12,
  dtSchool = 15,
  dtDBase = 16,  // a marker byte that carries no record
  dtGradeSubject = 21,
  dtBackupHour = 24,
  dtTiming = 26,
  // Data beyond the original design, in files of the rooms version only.
  dtRoom = 28,
  // The list of sections without pupils, one record, in files of the version after rooms only.
  dtSectionsWithoutPupils = 29,
};

// Written once after the file header; carries no record.
inline constexpr uint8_t kHeaderMarkerByte = 20;
// The original enumeration has 28 values (0..27); only the codes above are ever written. Records
// added later take codes past it, so that no older reader mistakes them for one it knows.
inline constexpr uint8_t kDataTypeValueCount = 28;

}  // namespace vantorel
