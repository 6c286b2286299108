/*
 * Tests CliArgs, which splits the words after the program name into a command, positional
 * arguments, options that take a value, and flags. The flags are named once for all commands and,
 * optionally, per command. The constructor rejects an option that has no value after it. The
 * accessors reject a value that is not a number and a required argument that is absent. Each such
 * refusal throws CliUsageError.
 */
#include "app/cli/CliArgs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantorel::cli {
namespace {

// argv[0] is the program name, as main receives it. The tests leave it out and this helper puts it
// back, so the first word given becomes the command.
CliArgs Parse(std::vector<const char*> words) {
  words.insert(words.begin(), "vantorel-cli");
  // Only --json and --yes are flags here. Any other option takes the next word as its value.
  return CliArgs(static_cast<int>(words.size()), words.data(), {"--json", "--yes"});
}

TEST(CliArgsTest, SeparatesCommandPositionalsFlagsAndValues) {
  const CliArgs args = Parse({"place", "school.vtr", "--element", "3", "--day", "2", "--yes", "-o", "out.vtr"});
  EXPECT_EQ(args.Command(), "place");
  EXPECT_EQ(args.Required(0, "FILE"), "school.vtr");
  EXPECT_EQ(args.RequiredNumber("--element"), 3);
  EXPECT_EQ(args.Number("--day"), 2);
  EXPECT_EQ(args.Number("--period"), std::nullopt);
  EXPECT_TRUE(args.Flag("--yes"));
  EXPECT_FALSE(args.Flag("--json"));
  EXPECT_EQ(args.Value("-o"), "out.vtr");
}

TEST(CliArgsTest, ReportsMissingAndMalformedArgumentsAsUsageErrors) {
  // --teacher is the last word and has nothing after it, so building CliArgs already throws.
  EXPECT_THROW(Parse({"run", "--teacher"}), CliUsageError);
  const CliArgs args = Parse({"run", "--teacher", "x2"});
  // The value "x2" is present but is not a number. Number therefore throws rather than returning
  // nullopt, which it returns only for an option that was not given.
  EXPECT_THROW(args.Number("--teacher"), CliUsageError);
  EXPECT_THROW(args.Required(0, "FILE"), CliUsageError);
  EXPECT_THROW(args.RequiredValue("-o"), CliUsageError);
}

TEST(CliArgsTest, NegativeNumbersAreValuesNotOptions) {
  // "-5" is taken as the value of --seed even though it starts with a dash.
  const CliArgs args = Parse({"generate", "--seed", "-5"});
  EXPECT_EQ(args.Number("--seed"), -5);
}

TEST(CliArgsTest, AnOptionCanBeAFlagOfOneCommandOnly) {
  const CliArgs::CommandFlags printFlags = {{"print", {"--sections"}}};
  const struct {
    std::vector<const char*> words;
    bool flag;
    std::optional<int> number;
  } cases[] = {
      {{"vantorel-cli", "print", "s.vtr", "--sections", "-o", "out.pdf"}, true, std::nullopt},
      {{"vantorel-cli", "generate", "--sections", "4", "-o", "out.vtr"}, false, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words[1]);
    // The per-command map makes --sections a flag only for print. Under generate the same option
    // takes "4" as its value.
    const CliArgs args(static_cast<int>(c.words.size()), c.words.data(), {"--yes"}, printFlags);
    EXPECT_EQ(args.Flag("--sections"), c.flag);
    EXPECT_EQ(args.Number("--sections"), c.number);
    EXPECT_EQ(args.Value("-o").has_value(), true);
  }
}

}  // namespace
}  // namespace vantorel::cli
