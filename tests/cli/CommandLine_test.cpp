// The command-line program run as a careless or hostile person would: what it does not understand
// is refused with the usage (exit 1), an output that would destroy the input is refused, and a path
// the system refuses ends with the reason (exit 2), never with an abort.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// exit stays -1 until Run fills it in.
struct Outcome {
  int exit = -1;
  std::string out;
  std::string err;
};

class CommandLineTest : public ::testing::Test {
 protected:
  // Each test starts from an empty folder holding a school file made by the program itself. Its
  // bytes are kept so that later checks can show a refused command left the file unchanged.
  void SetUp() override {
    fs::remove_all(fDir);
    fs::create_directories(fDir);
    ASSERT_EQ(Run({"generate", "--sections", "2", "-o", School()}).exit, 0);
    fSchoolBytes = ReadFileBytes(School());
  }
  // The "closed" folder may have lost all its permissions. They are given back first, otherwise
  // remove_all could not enter it. The error is ignored because most tests never create that
  // folder.
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(fDir / "closed", fs::perms::owner_all, ignored);
    fs::remove_all(fDir);
  }

  // Wraps a word in single quotes for the shell, turning each ' into '\'' (close the quote, an
  // escaped quote, reopen). For example, it's becomes 'it'\''s'. Every argument, even "--json" or
  // an empty string, therefore reaches the program as exactly one word.
  static std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
  }
  // Runs the program in the test's folder.
  Outcome Run(const std::vector<std::string>& args) const {
    // The program runs inside the test folder, with its data and config folders pointed into it,
    // so it never reads or writes the files of the person running the tests.
    std::string command = "cd " + Quoted(fDir.string()) + " && VANTOREL_DATA_DIR=" + Quoted((fDir / "home").string()) +
                          " VANTOREL_CONFIG_DIR=" + Quoted((fDir / "home").string()) + " " + Quoted(VANTOREL_CLI);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    // Output and errors go to files that are read back once the command ends.
    command += " >" + Quoted((fDir / "out.txt").string()) + " 2>" + Quoted((fDir / "err.txt").string());
    const int status = std::system(command.c_str());
    Outcome outcome;
    // A death by signal is reported as 128 plus the signal number, as a shell reports it. An abort
    // therefore can never pass for exit 1 or 2.
    outcome.exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.out = ReadFileBytes(fDir / "out.txt");
    outcome.err = ReadFileBytes(fDir / "err.txt");
    return outcome;
  }
  std::string School() const { return (fDir / "s.vtr").string(); }

  // Each fixture instance gets its own folder, so tests do not see each other's files.
  const fs::path fDir = UniqueTestFolder();
  std::string fSchoolBytes;
};

TEST_F(CommandLineTest, WhatTheCommandDoesNotUnderstandIsRefusedWithTheUsage) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* error;
  };
  const std::string s = School();
  // Every case must end with exit 1, name its reason and the usage on stderr, and print nothing on
  // stdout.
  const Case cases[] = {
      {"a misspelt option with a value", {"run", s, "--techer", "2", "-o", "r.vtr"}, "does not take --techer"},
      {"a misspelt flag", {"info", s, "--jsn"}, "--jsn"},
      {"a misspelt flag before another", {"info", s, "--jsn", "--json"}, "--jsn"},
      {"an option of another command", {"save", s, "--improve", "-o", "r.vtr"}, "does not take --improve"},
      {"a stray argument", {"info", s, "extra"}, "does not take the argument 'extra'"},
      {"a stray argument after the output", {"save", s, "-o", "r.vtr", "r2.vtr"}, "does not take the argument"},
      {"an argument to generate", {"generate", "x.vtr", "--sections", "2", "-o", "r.vtr"}, "does not take"},
      {"an option as the output", {"save", s, "-o", "--json"}, "option -o needs a value, not '--json'"},
      {"a flag as a number", {"run", s, "--teacher", "--improve"}, "option --teacher needs a value"},
      {"the output twice", {"save", s, "-o", "a.vtr", "-o", "b.vtr"}, "option -o is given twice"},
      {"'-' as the input", {"info", "-"}, "'-' is no file name"},
      {"'-' as the output", {"save", s, "-o", "-"}, "option -o needs a file name, not '-'"},
      {"an empty output", {"save", s, "-o", ""}, "option -o needs a value"},
      {"two parts to run", {"run", s, "--teacher", "1", "--section", "1"}, "one part at a time"},
      {"a day without an element", {"run", s, "--day", "1"}, "--day goes with --element"},
      {"an unknown command", {"sav", s}, "unknown command 'sav'"},
      {"seconds that are no number", {"compact", s, "--seconds", "soon", "-o", "r.vtr"}, "--seconds takes"},
      {"no seconds at all", {"compact", s, "--seconds", "0", "-o", "r.vtr"}, "--seconds takes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.exit, 1) << outcome.err;
    EXPECT_NE(outcome.err.find(c.error), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("usage: vantorel-cli"), std::string::npos);
    EXPECT_EQ(outcome.out, "");
  }
  // Nothing was written: no file named "--json", no output of a refused run.
  EXPECT_FALSE(fs::exists(fDir / "--json"));
  // r.vtr is the output named by several refused cases, so its absence shows that none of them
  // wrote anything.
  EXPECT_FALSE(fs::exists(fDir / "r.vtr"));
  EXPECT_EQ(ReadFileBytes(School()), fSchoolBytes);
  // Help, asked for in any of these forms, is not an error: it exits 0 and prints the usage on
  // stdout.
  for (const std::vector<std::string>& help :
       std::vector<std::vector<std::string>>{{"--help"}, {"help"}, {"run", "--help"}, {"save", s, "-h"}}) {
    const Outcome outcome = Run(help);
    EXPECT_EQ(outcome.exit, 0) << help[0];
    EXPECT_NE(outcome.out.find("usage: vantorel-cli"), std::string::npos);
  }
}

TEST_F(CommandLineTest, AnOutputThatWouldDestroyTheInputIsRefused) {
  const std::string s = School();
  // This document is the input of the import and build cases below.
  ASSERT_EQ(Run({"export", s, "-o", "doc.json"}).exit, 0);
  const std::string document = ReadFileBytes(fDir / "doc.json");
  // A symbolic link and a hard link to the school give names that differ from the input but reach
  // the same file.
  fs::create_symlink(s, fDir / "link.vtr");
  fs::create_hard_link(s, fDir / "hard.vtr");
  struct Case {
    const char* name;
    std::vector<std::string> args;
  };
  // The input is reached through other spellings (./s.vtr, sub/../doc.json), through both links,
  // and through a command's two outputs meeting in one file. Each case must be refused.
  const Case cases[] = {
      {"workbook over its input", {"workbook", s, "-o", s}},
      {"workbook's xlsx over its input", {"workbook", s, "-o", "book.xml", "--xlsx", "s.vtr"}},
      {"workbook's two outputs in one", {"workbook", s, "-o", "book.xml", "--xlsx", "./book.xml"}},
      {"export over its input", {"export", s, "-o", "./s.vtr"}},
      {"export through a link", {"export", s, "-o", "link.vtr"}},
      {"export over a hard link", {"export", s, "-o", "hard.vtr"}},
      {"save-old over its input", {"save-old", s, "-o", s}},
      {"import over its document", {"import", "doc.json", "-o", "doc.json"}},
      {"build over its source", {"build", "doc.json", "-o", "sub/../doc.json"}},
  };
  // sub must exist for sub/../doc.json to resolve to doc.json.
  fs::create_directories(fDir / "sub");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.exit, 1) << outcome.err;
    // Each refusal must contain the word "give", and both inputs must keep their bytes.
    EXPECT_NE(outcome.err.find("give"), std::string::npos) << outcome.err;
    EXPECT_EQ(ReadFileBytes(School()), fSchoolBytes);
    EXPECT_EQ(ReadFileBytes(fDir / "doc.json"), document);
  }
  // book.xml is the other output of the workbook cases. Its absence shows they were refused before
  // anything was written.
  EXPECT_FALSE(fs::exists(fDir / "book.xml"));
  // The same data written back in the same format, as a run or a save does, is allowed.
  EXPECT_EQ(Run({"save", s, "-o", s}).exit, 0);
  EXPECT_EQ(Run({"lock", "s.vtr", "--all", "-o", "s.vtr"}).exit, 0);
  EXPECT_EQ(Run({"info", s}).exit, 0);
}

TEST_F(CommandLineTest, PathsTheSystemRefusesEndWithTheReason) {
  // Two links pointing at each other, so any path through them never resolves.
  fs::create_symlink(fDir / "loop2", fDir / "loop1");
  fs::create_symlink(fDir / "loop1", fDir / "loop2");
  // 300 bytes is longer than the 255-byte limit on one name in common Linux file systems.
  const std::string longName(300, 'n');
  fs::create_directories(fDir / "closed");
  fs::permissions(fDir / "closed", fs::perms::none);
  // Root enters a folder without permissions, so cases marked skipForRoot are skipped when the
  // tests run as root.
  const bool root = ::geteuid() == 0;  // root enters any folder
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* reason;
    bool skipForRoot = false;
  };
  const std::string s = School();
  // Every case must end with exit 2 and the given reason on stderr. /proc/self/mem opens but fails
  // once it is read. An empty reason is found in any stderr, so the last case checks only the exit
  // code.
  const Case cases[] = {
      {"reading a loop of links", {"info", "loop1"}, "loop of symbolic links"},
      {"reading a name too long", {"info", longName}, "name is too long"},
      {"reading inside a closed folder", {"info", "closed/s.vtr"}, "cannot be entered", true},
      {"reading a read error midway", {"info", "/proc/self/mem"}, "reading it failed midway"},
      {"reading a folder", {"dump", "."}, "it is a folder"},
      {"reading a device", {"stats", "/dev/null"}, "not a regular file"},
      {"a source in a loop", {"build", "loop1", "-o", "b.vtr"}, "loop of symbolic links"},
      {"a source that is a folder", {"build", ".", "-o", "b.vtr"}, "it is a folder"},
      {"a document read error", {"import", "/proc/self/mem", "-o", "b.vtr"}, "reading it failed midway"},
      {"a document of a name too long", {"import", longName, "-o", "b.vtr"}, "name is too long"},
      {"writing through a loop", {"save", s, "-o", "loop1/x.vtr"}, "x.vtr"},
      {"writing a name too long", {"save", s, "-o", longName}, "too long"},
      {"writing inside a closed folder", {"save", s, "-o", "closed/x.vtr"}, "Permission denied", true},
      {"a workbook through a loop", {"workbook", s, "-o", "loop1/x.xml"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.skipForRoot && root) continue;
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.exit, 2) << outcome.err;
    EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
  }
  // None of these failures may touch the school file.
  EXPECT_EQ(ReadFileBytes(School()), fSchoolBytes);
}

// The copies kept beside a file: listed newest first with their schools, and one brought back in the
// file's place, after a copy of the file as it was.
TEST_F(CommandLineTest, CopiesAreListedAndOneIsBroughtBackAfterACopyOfTheFile) {
  // Before any copies folder exists, the listing prints nothing.
  EXPECT_EQ(Run({"copies", School()}).out, "");
  fs::create_directories(fDir / "copies");
  // A copy is named by date, time and a label. notes.txt sits beside it to show that other files
  // in the folder are not taken for copies.
  fs::copy_file(School(), fDir / "copies" / "2026-12-01 08-00-00 first.vtr");
  WriteFileBytes(fDir / "copies" / "notes.txt", "not a copy");
  // The school is rebuilt with three sections so that the file now differs from the copy.
  ASSERT_EQ(Run({"generate", "--sections", "3", "-o", School()}).exit, 0);
  const std::string changed = ReadFileBytes(School());
  ASSERT_NE(changed, fSchoolBytes);

  const Outcome listed = Run({"copies", School(), "--json"});
  EXPECT_EQ(listed.exit, 0) << listed.err;
  // The time, written with dashes in the file name, is listed with colons.
  EXPECT_NE(listed.out.find("\"when\": \"2026-12-01 08:00:00\""), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("\"readable\": true"), std::string::npos) << listed.out;

  // With only one copy, asking for number 2 exits 1 and leaves the file as it is.
  EXPECT_EQ(Run({"copies", School(), "--restore", "2"}).exit, 1) << "there is one copy";
  EXPECT_EQ(ReadFileBytes(School()), changed);
  const Outcome back = Run({"copies", School(), "--restore", "1"});
  EXPECT_EQ(back.exit, 0) << back.err;
  EXPECT_EQ(ReadFileBytes(School()), fSchoolBytes);
  // The file as it was before is the newest copy now.
  const Outcome after = Run({"copies", School()});
  // Copies are numbered from the newest. The copy taken of the file just before the restore is now
  // number 1, and the older copy has moved to 2.
  EXPECT_EQ(after.out.rfind("1  ", 0), 0u) << after.out;
  EXPECT_NE(after.out.find("\n2  2026-12-01 08:00:00"), std::string::npos) << after.out;
  // The folder now holds the old copy, the new one and notes.txt, so notes.txt was left in place.
  EXPECT_EQ(std::distance(fs::directory_iterator(fDir / "copies"), fs::directory_iterator()), 3);
}

}  // namespace
}  // namespace vantorel
