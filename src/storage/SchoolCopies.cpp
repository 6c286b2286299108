/*
 * Keeps dated copies of the working file's bytes in a "copies" folder beside it and finds them
 * again by the stamp at the start of each file name. Keep reads the working file, picks a free
 * name from the time and the school's name, writes through fWriter, then trims the folder with
 * RemoveOldest. List parses and sorts the names; KeptOn and RemoveOldest both rely on its
 * newest-first order. KeepBefore and KeepDailyBeforeSave wrap Keep and tell the person when it
 * fails.
 */
#include "storage/SchoolCopies.h"

#include <algorithm>

#include "base/AppFolders.h"
#include "base/AtomicFile.h"
#include "base/FileBytes.h"
#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "model/Globals.h"
#include "storage/DataFile.h"

namespace vantorel {

namespace fs = std::filesystem;

namespace {

// "2026-12-14 06-40-12": sorts as the time does; a second copy within one second gets "-02".
constexpr size_t kStampLength = 19;
constexpr size_t kLongestNamePart = 60;
constexpr const char* kCopyFailedText = "تعذر حفظ نسخة من ملف العمل قبل %s، فلم يُفعل شيء وبقي ملف العمل كما هو.";

std::string Stamp(const std::tm& now) { return TimeText(now, "%Y-%m-%d %H-%M-%S"); }

// A school's name as part of a file name on every system: no separators or reserved signs, no
// control characters, not too long (cut between characters), no dot or space at its end.
std::string NamePart(const std::string& name) {
  // Each reserved byte becomes a space rather than being dropped, so words around it stay apart.
  std::string part;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    const bool reserved = byte < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
    part += reserved ? ' ' : c;
  }
  if (part.size() > kLongestNamePart) {
    size_t cut = kLongestNamePart;
    while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80) --cut;
    part.resize(cut);
  }
  while (!part.empty() && (part.back() == ' ' || part.back() == '.')) part.pop_back();
  while (!part.empty() && part.front() == ' ') part.erase(part.begin());
  return part;
}

// The stamp of a copy's file name, or empty for a file that is none of ours.
std::string StampOf(const fs::path& file) {
  const std::string name = file.filename().string();
  // The shortest name of ours is the bare stamp plus ".vtr", 19 + 4 = 23 characters, as in
  // "2026-12-14 06-40-12.vtr".
  if (file.extension() != ".vtr" || name.size() < kStampLength + 4) return {};
  const std::string stamp = name.substr(0, kStampLength);
  for (size_t i = 0; i < kStampLength; ++i) {
    const bool digit = stamp[i] >= '0' && stamp[i] <= '9';
    // Positions 4, 7, 13 and 16 must be '-', position 10 a space, and every other position a
    // digit.
    const char expected = i == 4 || i == 7 || i == 13 || i == 16 ? '-' : i == 10 ? ' ' : '0';
    if (expected == '0' ? !digit : stamp[i] != expected) return {};
  }
  return stamp;
}

std::string WhenText(const std::string& stamp) {
  std::string when = stamp;
  // Turns the file-name separators back into clock colons: "06-40-12" becomes "06:40:12".
  when[13] = ':';
  when[16] = ':';
  return when;
}

}  // namespace

TSchoolCopies::TSchoolCopies(fs::path workingFile, TCopyWriter writer)
    : fWorkingFile(std::move(workingFile)), fWriter(std::move(writer)) {
  // Without a writer from the caller, copies go through the atomic file writer.
  if (!fWriter) fWriter = [](const fs::path& file, std::string_view bytes, std::string* error) {
    return WriteFileAtomically(file, bytes, error);
  };
}

TSchoolCopies TSchoolCopies::OfWorkingFile() { return TSchoolCopies(TDataFile::DataPath(DefaultFileName)); }

fs::path TSchoolCopies::Folder() const { return fWorkingFile.parent_path() / kCopiesFolderName; }

bool TSchoolCopies::Keep(std::string* error, const std::tm& now) {
  const auto fail = [error](std::string why) {
    if (error != nullptr) *error = std::move(why);
    return false;
  };
  const TFileBytes read = ReadWholeFile(fWorkingFile, kLargestDataFile);
  // A working file that does not exist yet leaves nothing to keep, which counts as success.
  if (read.failure == TFileReadFailure::Missing) return true;
  if (!read.ok()) return fail("The working file cannot be read: " + read.error + ".");

  std::error_code made;
  fs::create_directories(Folder(), made);
  if (made) return fail("The folder of copies cannot be made: " + made.message() + ".");

  // Named by what the file holds, not by what the program shows.
  const std::string school = NamePart(SummarizeDataBytes(read.bytes).name);
  const std::string stamp = Stamp(now);
  fs::path target;
  // The first try has no suffix; the second adds "-02", the tenth "-10".
  for (int second = 1;; ++second) {
    std::string name = stamp + (second > 1 ? "-" + std::string(second < 10 ? "0" : "") + std::to_string(second) : "");
    if (!school.empty()) name += " " + school;
    target = Folder() / fs::path(std::u8string(name.begin(), name.end()) + u8".vtr");
    std::error_code ignored;
    // symlink_status makes a name taken even by a dangling link, so nothing is ever written over.
    if (!fs::exists(fs::symlink_status(target, ignored))) break;
  }
  std::string why;
  // The bytes copied are the file on disk, not the data set in memory.
  if (!fWriter(target, read.bytes, &why)) return fail("The copy cannot be written: " + why);
  RemoveOldest();
  return true;
}

bool TSchoolCopies::KeptOn(const std::tm& now) const {
  // The first 10 characters are the date, and rfind at 0 tests it as a prefix of each copy's time.
  const std::string day = Stamp(now).substr(0, 10);
  const std::vector<TKeptCopy> copies = List();
  return std::any_of(copies.begin(), copies.end(), [&day](const TKeptCopy& copy) { return copy.when.rfind(day, 0) == 0; });
}

std::vector<TKeptCopy> TSchoolCopies::List() const {
  std::vector<std::pair<std::string, fs::path>> found;
  std::error_code failure;
  for (fs::directory_iterator it(Folder(), failure), end; !failure && it != end; it.increment(failure)) {
    std::error_code ignored;
    if (!it->is_regular_file(ignored)) continue;
    if (const std::string stamp = StampOf(it->path()); !stamp.empty()) {
      // A second copy of one second ("-02") follows the first.
      const std::string name = it->path().filename().string();
      // A name with the school right after the stamp has a space at position 19, so it sorts as
      // "01", before any "-02" copy of the same second.
      const std::string second = name.size() > kStampLength + 3 && name[kStampLength] == '-'
                                     ? name.substr(kStampLength + 1, 2) : "01";
      found.emplace_back(stamp + second, it->path());
    }
  }
  // Stamps sort as the time does, so descending order puts the newest first.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<TKeptCopy> copies;
  for (const auto& [name, file] : found) copies.push_back({file, WhenText(StampOf(file))});
  return copies;
}

void TSchoolCopies::RemoveOldest() const {
  const std::vector<TKeptCopy> copies = List();
  // Since List is newest first, every index from kCopiesKept on is an older copy: of 31 copies,
  // only index 30 goes.
  for (size_t i = kCopiesKept; i < copies.size(); ++i) {
    if (!fSpared.empty() && copies[i].file == fSpared) continue;
    std::error_code ignored;
    fs::remove(copies[i].file, ignored);
  }
}

bool TSchoolCopies::KeepBefore(std::string_view what) {
  std::string error;
  if (Keep(&error)) return true;
  ShowInfo(Format(kCopyFailedText, std::string(what)) + "\r\n" + error + "\r\n" + IsolatedPathText(Folder()), kErrorCaption);
  return false;
}

bool TSchoolCopies::KeepDailyBeforeSave() {
  const std::tm now = LocalNow();
  // Only the first save of a local day writes a copy; later saves that day find it and go on.
  if (KeptOn(now)) return true;
  return KeepBefore("أول حفظ في اليوم");
}

}  // namespace vantorel
