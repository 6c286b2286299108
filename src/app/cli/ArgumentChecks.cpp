// What every command checks before it runs: the options and arguments it takes, and outputs that
// would destroy the input or each other.
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "app/cli/Commands.h"
#include "base/AppFolders.h"

namespace vantorel::cli {

namespace fs = std::filesystem;

namespace {

// Taken by every command: the answers to questions, and the help.
const std::set<std::string> kEveryCommand = {"--answer", "--yes", "--no", "--help", "-h"};
// The options that name a file the command writes.
const char* const kOutputOptions[] = {"-o", "--xlsx"};

// Two names of one file: the same path once resolved (through symbolic links, "..", and the
// working folder), or the same existing file under another name, such as a hard link.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code errorA;
  std::error_code errorB;
  // Made absolute first: a relative path none of whose folders exist stays relative otherwise.
  const fs::path resolvedA = fs::weakly_canonical(fs::absolute(a, errorA), errorA);
  const fs::path resolvedB = fs::weakly_canonical(fs::absolute(b, errorB), errorB);
  if (!errorA && !errorB && resolvedA == resolvedB) return true;
  std::error_code error;
  return fs::equivalent(a, b, error) && !error;
}

}  // namespace

void CheckArguments(const Command& command, const CliArgs& args) {
  std::set<std::string> options = command.options;
  options.insert(kEveryCommand.begin(), kEveryCommand.end());
  args.Accept(options, command.positionals);

  std::vector<std::pair<std::string, fs::path>> outputs;
  for (const char* option : kOutputOptions) {
    if (const auto value = args.Value(option)) outputs.emplace_back(option, *value);
  }
  for (size_t i = 0; i < outputs.size(); ++i) {
    for (size_t j = i + 1; j < outputs.size(); ++j) {
      if (SameFile(outputs[i].second, outputs[j].second)) {
        throw CliUsageError(outputs[i].first + " and " + outputs[j].first + " name the same file " +
                            PathText(outputs[i].second) + "; give each output its own name");
      }
    }
  }
  if (command.overInput == OutputOverInput::Allowed) return;
  for (const std::string& input : args.Positional()) {
    for (const auto& [option, output] : outputs) {
      if (SameFile(input, output)) {
        throw CliUsageError(option + " " + PathText(output) + " is the input file of " + command.name +
                            ", which it would replace with another kind of file; give the output another name");
      }
    }
  }
}

}  // namespace vantorel::cli
