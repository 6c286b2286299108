/*
 * Parses argv once, in the constructor, into a command, positional arguments, flags and valued
 * options. Each command then refuses what it does not take through Accept. The first word that
 * does not look like an option becomes the command and later ones are positionals. Option order is
 * kept only so Accept can name the first option it refuses. The getters read the parsed maps and
 * throw CliUsageError for missing or malformed values.
 */
#include "app/cli/CliArgs.h"

#include <charconv>

namespace vantorel::cli {

namespace {

// "-5" is a number, "-" and "-x" and "--x" are not.
bool LooksLikeOption(const std::string& arg) {
  // A lone "-" is not an option, so it becomes a positional, which Accept then refuses.
  return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

}  // namespace

CliArgs::CliArgs(int argc, const char* const* argv, const std::set<std::string>& flagOptions) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!LooksLikeOption(arg)) {
      if (fCommand.empty())
        fCommand = arg;
      else
        fPositional.push_back(arg);
      continue;
    }
    fOrder.push_back(arg);
    if (flagOptions.count(arg) != 0) {
      fFlags.insert(arg);
      continue;
    }
    if (i + 1 >= argc) throw CliUsageError("option " + arg + " needs a value");
    const std::string value = argv[++i];
    // The value must be non-empty and must not look like an option. A repeated option is refused
    // rather than overwritten.
    if (LooksLikeOption(value) || value.empty()) {
      throw CliUsageError("option " + arg + " needs a value, not '" + value + "'");
    }
    if (fValues.count(arg) != 0) throw CliUsageError("option " + arg + " is given twice");
    fValues[arg] = value;
  }
}

void CliArgs::Accept(const std::set<std::string>& options, size_t positionalCount) const {
  for (const std::string& option : fOrder) {
    if (options.count(option) == 0) throw CliUsageError("the command " + fCommand + " does not take " + option);
  }
  // Extra positionals are reported by the first one past positionalCount: with a count of 1 and
  // the arguments a and b, the message names 'b'.
  if (fPositional.size() > positionalCount) {
    throw CliUsageError("the command " + fCommand + " does not take the argument '" + fPositional[positionalCount] +
                        "'");
  }
  for (const std::string& positional : fPositional) {
    if (positional == "-" || positional.empty()) {
      throw CliUsageError("'" + positional + "' is no file name (standard input and output are not read or written)");
    }
  }
  for (const auto& [name, value] : fValues) {
    if (value == "-") throw CliUsageError("option " + name + " needs a file name, not '-'");
  }
}

const std::string& CliArgs::Required(size_t index, const std::string& what) const {
  if (index >= fPositional.size()) throw CliUsageError("missing " + what);
  return fPositional[index];
}

std::optional<std::string> CliArgs::Value(const std::string& name) const {
  const auto found = fValues.find(name);
  if (found == fValues.end()) return std::nullopt;
  return found->second;
}

std::optional<int> CliArgs::Number(const std::string& name) const {
  const auto text = Value(name);
  if (!text) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // from_chars must consume the whole text. So "12x", "" and numbers outside the range of int all
  // fail.
  if (ec != std::errc() || end != text->data() + text->size()) {
    throw CliUsageError("option " + name + " needs a whole number, not '" + *text + "'");
  }
  return value;
}

int CliArgs::RequiredNumber(const std::string& name) const {
  const auto value = Number(name);
  if (!value) throw CliUsageError("missing option " + name);
  return *value;
}

std::string CliArgs::RequiredValue(const std::string& name) const {
  const auto value = Value(name);
  if (!value) throw CliUsageError("missing option " + name);
  return *value;
}

}  // namespace vantorel::cli
