#pragma once
// What both ways of generating a school share: the seeded draws, the catalogue of subjects, the
// periods of a grade and the shifts of sections. Internal to the generator.
#include <array>
#include <cstdint>
#include <vector>

#include "base/SplitMix64.h"
#include "generator/SchoolGenerator.h"

namespace vantorel {

class TDataManipulation;
class TGrade;
class tSection;
class tSubject;

// The same seed gives the same school with every standard library.
class TSeededRandom {
 public:
  explicit TSeededRandom(uint64_t seed) : fMix(seed + 0x9E3779B97F4A7C15ull) {}
  // 0 .. n - 1.
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(fMix.Next() % static_cast<uint64_t>(n)); }

 private:
  TSplitMix64 fMix;
};

struct TCatalogueEntry {
  const char* name;
  int weight;  // periods in a week of 44
  int sessionLen;
  bool joint;  // taught by two teachers together
};

inline constexpr std::array<TCatalogueEntry, 11> kCatalogue{{
    {"رياضيات", 7, 1, false},
    {"لغة عربية", 7, 1, false},
    {"علوم", 4, 2, false},
    {"لغة إنجليزية", 5, 1, false},
    {"تربية إسلامية", 4, 1, false},
    {"اجتماعيات", 4, 1, false},
    {"فنون", 2, 2, false},
    {"رياضة", 2, 1, true},
    {"حاسوب", 3, 1, false},
    {"موسيقى", 2, 1, false},
    {"لغة فرنسية", 4, 1, false},
}};
inline constexpr int kCatalogueWeek = 44;

// A catalogue subject's session length in the school of that shape.
int SessionLen(const TCatalogueEntry& entry, const TSchoolShape& shape);
// Periods of each catalogue subject for a grade of `total` weekly periods; one period moves between
// two single-period subjects at random so that grades differ.
std::vector<int> GradePeriods(int total, const TSchoolShape& shape, TSeededRandom& random);
// A section with fewer periods than the week comes for a shift of each day: odd grades in the early
// periods, even grades in the late ones, with two periods of slack a day.
void CloseShift(tSection& section, const TSchoolShape& shape, int total, int grade);
// Sets the school's week and makes the catalogue's subjects; answers them and the weekly periods of
// every section.
std::vector<tSubject*> StartSchool(const TSchoolShape& shape, TDataManipulation& school, int& total);
// Grade `g` of `count` sections, and its subjects' weekly periods (one per subject) drawn by
// GradePeriods.
struct TMadeGrade {
  TGrade* grade;
  std::vector<int> periods;
};
TMadeGrade MakeGrade(const TSchoolShape& shape, TDataManipulation& school, const std::vector<tSubject*>& subjects,
                     int g, int count, int total, TSeededRandom& random);

// The timetable-first way (TSchoolShape::timetableFirst).
void GenerateFromTimetable(const TSchoolShape& shape, TDataManipulation& school, TSeededRandom& random);

}  // namespace vantorel
