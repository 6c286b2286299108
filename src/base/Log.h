#pragma once
// A diagnostic text log for developers. Its switch is off in the delivered program and no
// command turns it on; tests do, to check it.
#include <filesystem>
#include <string>
#include <string_view>

namespace vantorel {

inline constexpr const char* kLogFileName = "log_vtr.txt";

// While false, the log neither collects nor writes anything.
extern bool LogEnabled;

class TLog {
 public:
  TLog() = delete;

  // Appends `line` and a carriage return. A log that is empty first gets a line with the
  // local date and time, as "05-Mar-2024 14:07".
  static void WriteLine(std::string_view line);

  // Writes the collected text, if any, to "log_vtr.txt" in the current folder, replacing
  // that file, and empties the log. Tells the person when writing fails.
  static void Save();

  // The text collected since the last Save.
  static const std::string& Text();
};

}  // namespace vantorel
