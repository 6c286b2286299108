// The copies kept beside a data file: listed, and one brought back in place of the file.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/cli/Commands.h"
#include "base/AppFolders.h"
#include "base/AtomicFile.h"
#include "base/FileBytes.h"
#include "storage/SchoolCopies.h"

namespace vantorel::cli {

namespace fs = std::filesystem;

namespace {

// Brings back the copy at `number` (1 the newest) in place of the file, after keeping a copy of the
// file as it is: bringing one back never costs the school it replaces.
int BringBack(TSchoolCopies& copies, const std::vector<TKeptCopy>& kept, int number) {
  // number is one-based; 0, a negative value or one past the count is a usage error that says how
  // many copies exist.
  if (number < 1 || static_cast<size_t>(number) > kept.size())
    throw CliUsageError("--restore: no copy number " + std::to_string(number) + " (there are " +
                        std::to_string(kept.size()) + ")");
  const TKeptCopy& chosen = kept[static_cast<size_t>(number - 1)];
  // The chosen copy is read whole before anything changes, so an unreadable copy leaves the
  // working file untouched.
  const TFileBytes read = ReadWholeFile(chosen.file, kLargestDataFile);
  if (!read.ok()) {
    std::fprintf(stderr, "vantorel-cli: %s: %s\n", PathText(chosen.file).c_str(), read.error.c_str());
    return kExitFile;
  }
  std::string error;
  // The current working file is kept as a copy first; if that fails, nothing is written.
  if (!copies.Keep(&error)) {
    std::fprintf(stderr, "vantorel-cli: %s: nothing was changed: %s\n", PathText(copies.WorkingFile()).c_str(),
                 error.c_str());
    return kExitFile;
  }
  // The copy's bytes replace the working file atomically, so a failed write leaves the old file in
  // place.
  if (!WriteFileAtomically(copies.WorkingFile(), read.bytes, &error)) {
    std::fprintf(stderr, "vantorel-cli: %s: %s\n", PathText(copies.WorkingFile()).c_str(), error.c_str());
    return kExitFile;
  }
  std::printf("%s: brought back the copy of %s\n", PathText(copies.WorkingFile()).c_str(), chosen.when.c_str());
  return kExitDone;
}

}  // namespace

int RunCopies(const CliArgs& args) {
  TSchoolCopies copies(fs::path(args.Required(0, "FILE")));
  const std::vector<TKeptCopy> kept = copies.List();
  // With --restore, the command brings a copy back and prints no list.
  if (const std::optional<int> number = args.Number("--restore")) return BringBack(copies, kept, *number);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const TKeptCopy& copy : kept) {
    // Each copy is summarized from its own file; unreadable copies stay in the list, marked by
    // readable.
    const TSchoolSummary school = SummarizeDataFile(copy.file);
    list.push_back({{"when", copy.when},
                    {"file", PathText(copy.file)},
                    {"readable", school.readable},
                    {"school", school.name},
                    {"teachers", school.teachers},
                    {"sections", school.sections},
                    {"placed", school.placedLessons}});
  }
  if (args.Flag("--json")) {
    std::cout << list.dump(2) << "\n";
    return kExitDone;
  }
  // The printed numbers follow the order of List, the same numbering that --restore takes.
  int number = 0;
  for (const auto& copy : list) {
    std::cout << ++number << "  " << copy["when"].get<std::string>() << "  ";
    if (!copy["readable"].get<bool>()) {
      std::cout << "(unreadable)\n";
      continue;
    }
    std::cout << copy["school"].get<std::string>() << "  teachers: " << copy["teachers"] << "  sections: "
              << copy["sections"] << "  placed: " << copy["placed"] << "\n";
  }
  return kExitDone;
}

}  // namespace vantorel::cli
