#pragma once
// Command-line arguments: one command, positional arguments, and options with or without a value.
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantorel::cli {

// Exit codes of every command.
enum ExitCode : int {
  kExitDone = 0,
  kExitUsage = 1,
  kExitFile = 2,         // a file could not be read or written
  kExitCheckFailed = 3,  // the data check failed
  kExitRefused = 4,      // a hand placement was refused
  kExitInternal = 70,    // a broken invariant or an unexpected failure; nothing was saved
};

class CliUsageError : public std::runtime_error {
 public:
  explicit CliUsageError(const std::string& text) : std::runtime_error(text) {}
};

class CliArgs {
 public:
  // flagOptions take no value; every other "--name" or "-o" takes the next argument as its value,
  // which may not look like an option itself ("-o --json" is a slip, not a file named "--json").
  CliArgs(int argc, const char* const* argv, const std::set<std::string>& flagOptions);

  // Refuses what a command does not understand: an option it does not take (also one followed by
  // a value, which would otherwise be ignored silently), more positional arguments than it takes,
  // and "-" as a file name (standard input and output are not supported).
  void Accept(const std::set<std::string>& options, size_t positionalCount) const;

  const std::string& Command() const { return fCommand; }
  const std::vector<std::string>& Positional() const { return fPositional; }
  // The positional argument at index, or a usage error naming what is missing.
  const std::string& Required(size_t index, const std::string& what) const;

  bool Flag(const std::string& name) const { return fFlags.count(name) != 0; }
  std::optional<std::string> Value(const std::string& name) const;
  // An option's whole-number value; a usage error when it is missing (required) or not a number.
  std::optional<int> Number(const std::string& name) const;
  int RequiredNumber(const std::string& name) const;
  std::string RequiredValue(const std::string& name) const;

 private:
  std::string fCommand;
  std::vector<std::string> fPositional;
  std::set<std::string> fFlags;
  std::map<std::string, std::string> fValues;
  std::vector<std::string> fOrder;  // the options as given, for naming the first one refused
};

}  // namespace vantorel::cli
