#include "storage/SchoolSummary.h"

#include "base/FileBytes.h"
#include "base/PersonPort.h"
#include "base/SilentPort.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/ScratchDataSet.h"
#include "storage/DataFile.h"

namespace vantorel {

TSchoolSummary SummaryOf(const TDataManipulation& data) {
  return {true, data.SchoolRec().name(), data.TeacherCount(), data.SectionCount(), data.DonePeriodCount()};
}

TSchoolSummary SummarizeDataBytes(const std::string& bytes) {
  // Reading a file aside to describe it tells the person nothing: what the reader would say (a
  // newer file, repaired bookings) belongs to opening the file, not to listing it.
  const ScopedPersonPort installed(SilentPersonPort());
  TScratchDataSet aside;
  TDataFile& data = SchoolDataAs<TDataFile>();
  if (data.LoadFromBytes(bytes) != TLoadResult::Loaded) return {};
  return SummaryOf(data);
}

TSchoolSummary SummarizeDataFile(const std::filesystem::path& file) {
  const TFileBytes read = ReadWholeFile(file, kLargestDataFile);
  if (!read.ok()) return {};
  return SummarizeDataBytes(read.bytes);
}

std::string SummaryText(const TSchoolSummary& school) {
  if (!school.readable) return "(ملف لا يمكن قراءته)";
  return "«" + (school.name.empty() ? std::string("بلا اسم") : school.name) +
         "» (المعلمون: " + std::to_string(school.teachers) + "، الشعب: " + std::to_string(school.sections) +
         "، الحصص الموضوعة: " + std::to_string(school.placedLessons) + ")";
}

}  // namespace vantorel
