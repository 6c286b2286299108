#pragma once
// The daily cover: who takes each lesson of the teachers absent on one school day. The proposal
// takes, for each lesson, the teacher on standby duty at the period, else a free teacher who already
// teaches the section, else any free teacher; within each of these the fewest covers this term,
// then this week, go first, and nobody covers more than the daily maximum. A lesson nobody can take
// stays in the list as uncovered. The person may then change any line from its choices.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace vantorel {

class tElement;
class tSection;
class tTeacher;


// How a lesson is covered; the order is the proposal's order of preference.
enum class TCoverKind { StandbyDuty, FreeTeacher, CombinedClass, Uncovered };

// The kind as the history stores it ("standby", "free", "combined", "none") and back; an unknown
// text reads as Uncovered.
const char* CoverKindKey(TCoverKind kind);
TCoverKind CoverKindFromKey(const std::string& key);
// The kind as the sheets and windows show it.
const char* CoverKindText(TCoverKind kind);

// A teacher absent on the day: the whole day (firstPeriod 0) or periods firstPeriod..lastPeriod.
struct TAbsence {
  const tTeacher* teacher = nullptr;
  int firstPeriod = 0;
  int lastPeriod = 0;
  std::string reason;

  bool WholeDay() const { return firstPeriod == 0; }
  bool CoversPeriod(int period) const { return WholeDay() || (period >= firstPeriod && period <= lastPeriod); }
};

// Covers already given before the day, by the covering teacher's name: since the term began and
// since the school week began. The history answers them.
struct TCoverTally {
  std::map<std::string, int> term;
  std::map<std::string, int> week;
};

// One lesson of an absent teacher and who takes it.
struct TCoverLine {
  int period = 0;
  const tTeacher* absent = nullptr;
  std::string sections;  // the codes of the lesson's sections, "، " between them
  std::string subject;
  const tTeacher* cover = nullptr;  // nullptr when Uncovered
  TCoverKind kind = TCoverKind::Uncovered;
  std::string room;  // the name of the room the lesson is in; empty when it has none
};

// A teacher who could take a line, and how.
struct TCoverChoice {
  const tTeacher* teacher = nullptr;
  TCoverKind kind = TCoverKind::Uncovered;
};

class TDailyCover {
 public:
  // day is the school day (1-based) in the current data set; absences name its teachers. The lines
  // are the absent teachers' booked periods, by period, then in the teachers' list order.
  TDailyCover(int day, std::vector<TAbsence> absences, TCoverTally tally, int dailyMax);

  int Day() const { return fDay; }
  int DailyMax() const { return fDailyMax; }
  const std::vector<TAbsence>& Absences() const { return fAbsences; }
  const std::vector<TCoverLine>& Lines() const { return fLines; }

  // Chooses every line afresh, earliest period first, each choice counting toward the next ones.
  void Propose();
  // Who could take the line instead of its present choice, best first: standby, free teachers of the
  // section, other free teachers, then teachers who could take the class together with a lesson of
  // their own in the same grade at the period. Always ends with leaving it uncovered.
  std::vector<TCoverChoice> Choices(size_t line) const;
  // The person's choice for a line; false (and nothing changed) when it is not one of Choices(line).
  bool Choose(size_t line, const TCoverChoice& choice);
  // Covers the teacher has in this day's lines.
  int CoversToday(const tTeacher* teacher) const;

 private:
  bool IsAbsent(const tTeacher* teacher, int period) const;
  bool CoversAt(const tTeacher* teacher, int period, size_t except) const;
  bool CanCover(const tTeacher* teacher, int period, size_t except) const;
  bool Teaches(const tTeacher* teacher, const tSection* section) const;
  std::vector<TCoverChoice> Candidates(size_t line, bool withCombined) const;
  int Count(const std::map<std::string, int>& counts, const tTeacher* teacher, size_t line) const;

  int fDay;
  std::vector<TAbsence> fAbsences;
  TCoverTally fTally;
  int fDailyMax;
  std::vector<TCoverLine> fLines;
  std::vector<const tSection*> fLineSection;  // each line's first section, for the preference tests
  std::vector<std::vector<bool>> fStandby;    // [period][teacher index]
  std::vector<std::vector<bool>> fTeachesSection;  // [section index][teacher index]
};

}  // namespace vantorel
