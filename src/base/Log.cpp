/*
 * Collects log lines in one process-wide string whose first line holds the date and time. Save
 * writes the whole text at once through WriteFileAtomically and then starts over.
 */
#include "base/Log.h"

#include <fmt/format.h>

#include <array>

#include "base/AtomicFile.h"
#include "base/Clock.h"
#include "base/PersonPort.h"

namespace vantorel {
namespace {

std::string& CollectedText() {
  static std::string text;
  return text;
}

// The month names are fixed in English so that the log reads the same on every machine.
std::string DateTimeLine() {
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::tm local = LocalNow();
  // tm_mon counts from 0 and tm_year from 1900, hence the table lookup and the added 1900.
  return fmt::format("{:02}-{}-{:04} {:02}:{:02}", local.tm_mday, kMonths.at(local.tm_mon), local.tm_year + 1900,
                     local.tm_hour, local.tm_min);
}

void AppendLine(std::string_view line) {
  CollectedText().append(line);
  CollectedText() += '\r';
}

}  // namespace

bool LogEnabled = false;

void TLog::WriteLine(std::string_view line) {
  if (!LogEnabled) return;
  if (CollectedText().empty()) AppendLine(DateTimeLine());
  AppendLine(line);
}

void TLog::Save() {
  if (!LogEnabled || CollectedText().empty()) return;
  if (!WriteFileAtomically(kLogFileName, CollectedText())) ShowInfo("ss saved error");
  // The text is cleared even when writing failed, so those lines are dropped and the next line
  // starts a new dated log.
  CollectedText().clear();
}

const std::string& TLog::Text() { return CollectedText(); }

}  // namespace vantorel
