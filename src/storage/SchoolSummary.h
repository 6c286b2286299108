#pragma once
// A data set in one line, as the person knows a school: its name and how many teachers, sections and
// placed lessons it has. The questions that replace one school by another name both this way, and
// the list of kept copies describes each copy so.
#include <cstdint>
#include <filesystem>
#include <string>

namespace vantorel {

// Far beyond any school's data file; a larger file is not read into memory.
inline constexpr std::uintmax_t kLargestDataFile = 64u * 1024u * 1024u;

class TDataManipulation;

struct TSchoolSummary {
  bool readable = false;  // false: the file could not be read, the counts mean nothing
  std::string name;
  int teachers = 0;
  int sections = 0;
  int placedLessons = 0;  // periods placed in the timetable

  // Anything at all: a name or a record a person entered.
  bool HoldsASchool() const { return readable && (!name.empty() || teachers > 0 || sections > 0); }
};

TSchoolSummary SummaryOf(const TDataManipulation& data);
// Reads the bytes of a data file aside (the school shown stays as it is) and sums them up.
TSchoolSummary SummarizeDataBytes(const std::string& bytes);
TSchoolSummary SummarizeDataFile(const std::filesystem::path& file);

// «مدرسة النور» (المعلمون: 12، الشعب: 8، الحصص الموضوعة: 240); a school without a name is
// «بلا اسم», a file that cannot be read says so.
std::string SummaryText(const TSchoolSummary& school);

}  // namespace vantorel
