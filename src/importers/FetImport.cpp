/*
 * Reads FET's XML into a TFetBook and applies its school as a new data set. ImportFetFile reads
 * the whole file under a size bound and hands the bytes to ImportFetText, which reads the book and
 * passes it to ApplyFetBook. A TImportFailure thrown while reading becomes the result's problem
 * rather than escaping.
 */
#include "importers/FetImport.h"

#include <fmt/format.h>

#include "base/FileBytes.h"
#include "importers/SchoolBookApply.h"

namespace vantorel {

namespace {

// The largest of FET's own examples is a few megabytes.
constexpr std::uintmax_t kLargestFetFile = 64u << 20;

}  // namespace

bool ReadFetText(const std::string& xml, TFetBook& fet, TImportProblem& problem) {
  try {
    // fet is assigned only when ReadFetBook returns, so on a failure it keeps what it held before.
    fet = ReadFetBook(xml);
    return true;
  } catch (const TImportFailure& failure) {
    problem = failure.problem();
    return false;
  }
}

TFetImportResult ImportFetText(const std::string& xml) {
  try {
    return ApplyFetBook(ReadFetBook(xml));
  } catch (const TImportFailure& failure) {
    TFetImportResult result;
    result.problem = failure.problem();
    return result;
  }
}

TFetImportResult ApplyFetBook(TFetBook fet) {
  TFetImportResult result;
  const TBookApplyResult applied = ApplySchoolBook(fet.book, TBookTarget::NewDataSet);
  if (!applied.applied) {
    result.problem = applied.problem;
    return result;
  }
  result.imported = true;
  // Read before the moves below take fet's lists away.
  result.takenPeriods = fet.TakenPeriods();
  result.dropped = std::move(fet.dropped);
  result.kept = std::move(fet.kept);
  // Unplaced fixed-time lessons become one more dropped kind, with zero periods and no example, on
  // top of their own count in lessonsLeftUnplaced.
  if (applied.lessonsLeftUnplaced > 0)
    result.dropped.push_back({"fixed times where the lesson does not fit (left unplaced)",
                              "أوقات ثابتة لا تتسع للحصة (بقيت غير موضوعة)",
                              applied.lessonsLeftUnplaced,
                              0,
                              {}});
  result.activityPeriods = fet.activityPeriods;
  result.parallelPeriods = fet.parallelPeriods;
  result.lessonsLeftUnplaced = applied.lessonsLeftUnplaced;
  return result;
}

TFetImportResult ImportFetFile(const std::filesystem::path& file) {
  const TFileBytes read = ReadWholeFile(file, kLargestFetFile);
  if (!read.ok()) {
    TFetImportResult result;
    // Only the English message carries the read error; the Arabic one names just the file.
    result.problem = {fmt::format("\"{}\" cannot be read: {}", file.string(), read.error),
                      fmt::format("لا يمكن قراءة الملف «{}»", file.string())};
    return result;
  }
  return ImportFetText(read.bytes);
}

}  // namespace vantorel
