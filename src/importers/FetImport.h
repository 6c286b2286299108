#pragma once
// A school from a file of FET, the field's free timetable generator (plain XML): its days and
// hours, subjects, teachers, students (as grades and sections, see FetStudents.h), activities (as
// assignments, see FetLanes.h), teachers' and students' unavailable times, teachers' daily maximum, activities
// with a fixed starting time (placed and locked where they fit) and activities kept side by side on
// a day (one block). What has no counterpart here is counted by kind in the result, so that nothing
// is dropped without the person being told; rules that a rule or goal here already keeps are
// listed as kept (FetDayRules.cpp).
#include <filesystem>
#include <string>
#include <vector>

#include "importers/ImportProblem.h"
#include "importers/SchoolBook.h"

namespace vantorel {

// One kind of what was not taken over: how many, and the periods of activities among them.
struct TFetDropped {
  std::string english;
  std::string arabic;
  int count = 0;
  int periods = 0;
  std::string example;  // the first of them, as FET names it (an activity's Id, a teacher's name)
};

struct TFetBook {
  TSchoolBook book;
  std::vector<TFetDropped> dropped;
  // FET's rules that a rule or goal here keeps without a record of their own, by kind.
  std::vector<TFetDropped> kept;
  int activityPeriods = 0;  // the durations of the file's active activities, summed
  int parallelPeriods = 0;  // of those, taught side by side with another part of their class
  // What of the activities came in: the periods not among `dropped`.
  int TakenPeriods() const;
  // Under half of the activities' periods came in.
  bool MostlyLeftOut() const { return 2 * TakenPeriods() < activityPeriods; }
};

// Reads the XML text: false, with the problem naming the element, when the file cannot be used, or
// when nothing of it can be taken over (the problem then names what was left out).
bool ReadFetText(const std::string& xml, TFetBook& fet, TImportProblem& problem);
// The same, throwing TImportFailure: the reader's own step, under ReadFetText and ImportFetText.
TFetBook ReadFetBook(const std::string& xml);

struct TFetImportResult {
  bool imported = false;
  TImportProblem problem;  // when not imported
  std::vector<TFetDropped> dropped;
  std::vector<TFetDropped> kept;
  int activityPeriods = 0;
  int parallelPeriods = 0;
  int takenPeriods = 0;
  int lessonsLeftUnplaced = 0;  // of the fixed times (also among `dropped`)
};

// Replaces the data set by the school read; the data set is untouched when it fails.
TFetImportResult ApplyFetBook(TFetBook fet);
// Reads and applies.
TFetImportResult ImportFetText(const std::string& xml);
TFetImportResult ImportFetFile(const std::filesystem::path& file);

}  // namespace vantorel
