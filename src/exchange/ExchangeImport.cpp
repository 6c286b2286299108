/*
 * Imports an exchange document into the global school in up to three stages: read the file, parse
 * the text and check it is a JSON object, then empty the school and rebuild it. Parsing comes
 * before both the unsaved-changes question and School().Empty(), so a refused text or a cancel
 * leaves the data set untouched. ImportDocument passes school_info and then the subjects, grades,
 * sections and teachers arrays to the record importers, which share one TImportIndex, and finishes
 * with FinishImport. ImportExchangeText skips the unsaved-changes question, while
 * ImportExchangeFile and ImportExchangeDocument ask it.
 */
#include "exchange/ExchangeImport.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/AppFolders.h"
#include "base/FileBytes.h"
#include "base/JsonDepth.h"
#include "base/Log.h"
#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "exchange/ExchangeImportRecords.h"
#include "model/Globals.h"
#include "school/School.h"

namespace vantorel {
namespace {

constexpr const char* kNotADocumentText =
    "الملف ليس مستند تبادل صالحاً (كائن JSON)، فلم يُستورد منه شيء وبقيت البيانات الحالية كما هي.";
constexpr const char* kStoppedText = "توقف الاستيراد بسبب خطأ في المستند، وبقي ما استورد قبله:";
constexpr const char* kSaveBeforeImportText = "هل أحفظ البيانات قبل استيراد ملف جديد؟";
constexpr const char* kFileErrorPrefix = "Load from Scholaria procedure: ";
constexpr const char* kNoticesText = "لم يُستورد من المستند ما يلي كما هو فيه:";
// A longer list is cut: the rest is in the log.
constexpr size_t kLongestNoticeList = 30;

// Parsing comes before anything is discarded, so a text that is no document costs nothing.
std::optional<TExchangeJson> ParseDocument(std::string_view text, std::string& error) {
  TLog::WriteLine("Parse Json String started.");
  try {
    // A non-empty reason is thrown so that it reaches the same catch, log lines and message as a
    // parse failure.
    if (const std::string reason = UnparsableJsonReason(text); !reason.empty()) throw std::runtime_error(reason);
    TExchangeJson document = TExchangeJson::parse(text);
    // Valid JSON that is not an object, such as an array or a number, falls through and is refused
    // as well.
    if (document.is_object()) return document;
    error = "The document is not a JSON object.";
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  TLog::WriteLine("Parse json string exception.");
  TLog::WriteLine("parse json string ends.");
  ShowInfo(kNotADocumentText, kErrorCaption);
  return std::nullopt;
}

// Imports the member's elements, or says that the member is missing.
template <class ImportElement>
void ImportArray(const TExchangeJson& document, const char* name, const char* missingText, const char* countText,
                 ImportElement importElement, TImportIndex& index) {
  const auto member = document.find(name);
  // A missing or null member only shows a message, and the import goes on with the next array. A
  // present member that is not an array makes RequireArray raise, which stops the import.
  if (member == document.end() || member->is_null()) {
    ShowInfo(missingText);
    return;
  }
  const TExchangeJson& elements = RequireArray(*member, name);
  TLog::WriteLine(Format(countText, static_cast<int>(elements.size())));
  for (const TExchangeJson& element : elements) importElement(element, index);
}

// The person learns in one message what of the document was not taken over as it stands.
void ShowNotices(const std::vector<std::string>& notices) {
  if (notices.empty()) return;
  std::string text = kNoticesText;
  // With 45 notices, the first 30 are shown, each on its own line, followed by "... (15 more)".
  const size_t shown = std::min(notices.size(), kLongestNoticeList);
  for (size_t i = 0; i < shown; ++i) text += "\r\n" + notices[i];
  if (shown < notices.size()) text += Format("\r\n... (%d more)", static_cast<int>(notices.size() - shown));
  ShowInfo(text, kWarningCaption);
}

TImportResult Stopped(const std::exception& failure) {
  TLog::WriteLine("Parse json string exception.");
  // The log is off in the delivered program: without this the person would not learn why the
  // data set is only partly there.
  ShowInfo(std::string(kStoppedText) + "\r\n" + failure.what(), kErrorCaption);
  // Notices are left empty here; ImportDocument fills them in afterwards.
  return {TImportOutcome::Stopped, failure.what(), {}};
}

TImportResult ImportDocument(const TExchangeJson& document) {
  TImportResult result;
  TImportIndex index;
  // Emptying happens outside the try, so the old data is gone even when the very first member
  // fails.
  School().Empty();
  try {
    const auto info = document.find("school_info");
    if (info == document.end() || info->is_null()) {
      ShowInfo("school info obj is nil");
    } else {
      ImportSchoolInfo(*info, index);
    }
    // The order matters: sections look up their grade's id, and teachers' quroums look up subjects
    // and sections, so those must already be in the index.
    ImportArray(document, "subjects", "subjects array is nil.", "parsing subjects. %d subjects found.", ImportSubject,
                index);
    ImportArray(document, "grades", "Grades Array is nil.", "parsing grades. %d grades found.", ImportGrade, index);
    ImportArray(document, "sections", "Sections Array is nil.", "parsing sections. %d sections found.", ImportSection,
                index);
    ImportArray(document, "teachers", "Teachers Array is nil.", "parsing teachers. %d teachers found.", ImportTeacher,
                index);
  } catch (const std::exception& failure) {
    result = Stopped(failure);
  }
  // FinishImport runs in its own try, so assignments read before an error are still made. If both
  // stages fail, the second Stopped result replaces the first, and the person sees two messages.
  try {
    FinishImport(index);
  } catch (const std::exception& failure) {
    result = Stopped(failure);
  }
  ShowNotices(index.notices);
  // Notices are shown and returned on a stopped import as well. The outcome stays Imported unless
  // a Stopped result replaced it.
  result.notices = std::move(index.notices);
  TLog::WriteLine("parse json string ends.");
  // The previous data set is gone; the new one is not saved anywhere yet.
  DataModified = true;
  return result;
}

// Far beyond any school's document.
constexpr std::uintmax_t kLargestDocument = 256u * 1024u * 1024u;

std::optional<std::string> ReadText(const std::filesystem::path& fileName, std::string& error) {
  // ReadWholeFile is given a 256 MiB cap. A missing file gets its own "Cannot open" message; any
  // other failure carries the reader's reason.
  TFileBytes read = ReadWholeFile(fileName, kLargestDocument);
  if (read.failure == TFileReadFailure::Missing) {
    error = "Cannot open file \"" + PathText(fileName) + "\".";
    return std::nullopt;
  }
  if (!read.ok()) {
    error = "Cannot read file \"" + PathText(fileName) + "\": " + read.error + ".";
    return std::nullopt;
  }
  return std::move(read.bytes);
}

}  // namespace

TSettled SettleUnsavedChangesBeforeImport() { return SettleChangesBefore(School(), kSaveBeforeImportText); }

TImportResult ImportExchangeText(std::string_view text) {
  std::string error;
  const std::optional<TExchangeJson> document = ParseDocument(text, error);
  if (!document) return {TImportOutcome::Refused, error, {}};
  return ImportDocument(*document);
}

TImportResult ImportExchangeFile(const std::filesystem::path& fileName) {
  std::string error;
  const std::optional<std::string> text = ReadText(fileName, error);
  if (!text) {
    // The person and the log get the prefixed message, while the result's error holds only the
    // reason.
    const std::string message = kFileErrorPrefix + error;
    ShowInfo(message, kErrorCaption);
    TLog::WriteLine(message);
    return {TImportOutcome::Refused, error, {}};
  }
  return ImportExchangeDocument(*text);
}

TImportResult ImportExchangeDocument(std::string_view text) {
  std::string error;
  const std::optional<TExchangeJson> document = ParseDocument(text, error);
  if (!document) return {TImportOutcome::Refused, error, {}};
  // Cancelled carries neither an error nor notices, and nothing has been emptied yet.
  if (SettleUnsavedChangesBeforeImport() == TSettled::Stop) return {TImportOutcome::Cancelled, {}, {}};
  return ImportDocument(*document);
}

}  // namespace vantorel
