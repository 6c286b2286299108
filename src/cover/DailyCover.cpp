/*
 * Builds one school day's cover lines from the absent teachers' booked lessons, proposes a
 * covering teacher for each, and checks the person's changes. The constructor fills two lookup
 * tables (standby duties of the day and which teachers teach which section) and the line list with
 * its parallel list of sections. Candidates ranks every eligible teacher by tier, then term count,
 * then week count, then list index; CanCover and Count read the covers already in fLines, so each
 * choice that Propose or Choose writes affects the choices of every other line.
 */
#include "cover/DailyCover.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "model/BackupHour.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/Room.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

size_t Index(const tTeacher* teacher) { return static_cast<size_t>(teacher->ndx()); }

// Periods beyond kMaxPeriods are never looked at, so the standby table and the lines stop there.
int WeekPeriods() { return std::min(SchoolData().DayLen(), kMaxPeriods); }

}  // namespace

// CoverKindFromKey compares against these texts, so changing one makes stored keys read back as
// Uncovered.
const char* CoverKindKey(TCoverKind kind) {
  switch (kind) {
    case TCoverKind::StandbyDuty: return "standby";
    case TCoverKind::FreeTeacher: return "free";
    case TCoverKind::CombinedClass: return "combined";
    case TCoverKind::Uncovered: break;
  }
  return "none";
}

TCoverKind CoverKindFromKey(const std::string& key) {
  for (TCoverKind kind : {TCoverKind::StandbyDuty, TCoverKind::FreeTeacher, TCoverKind::CombinedClass}) {
    if (key == CoverKindKey(kind)) return kind;
  }
  return TCoverKind::Uncovered;
}

const char* CoverKindText(TCoverKind kind) {
  switch (kind) {
    case TCoverKind::StandbyDuty: return "احتياط";
    case TCoverKind::FreeTeacher: return "معلم غير مشغول";
    case TCoverKind::CombinedClass: return "دمج مع شعبة أخرى";
    case TCoverKind::Uncovered: break;
  }
  return "بلا تغطية";
}

TDailyCover::TDailyCover(int day, std::vector<TAbsence> absences, TCoverTally tally, int dailyMax)
    : fDay(day), fAbsences(std::move(absences)), fTally(std::move(tally)), fDailyMax(dailyMax) {
  const auto& data = SchoolData();
  const size_t teachers = static_cast<size_t>(data.TeacherCount());
  const int periods = WeekPeriods();
  // One row more than the periods so that a period number indexes its row directly; row 0 stays
  // unused.
  fStandby.assign(static_cast<size_t>(periods) + 1, std::vector<bool>(teachers, false));
  for (const TBackupHour* duty : data.Backups()) {
    if (duty->Done() && duty->DayNo() == day && duty->PeriodNo() >= 1 && duty->PeriodNo() <= periods)
      fStandby[static_cast<size_t>(duty->PeriodNo())][Index(duty->Teacher())] = true;
  }
  // Who teaches which section: a teacher of an assignment whose first section it is.
  fTeachesSection.assign(static_cast<size_t>(data.Sections().Count()), std::vector<bool>(teachers, false));
  for (const tElement* element : data.Elements()) {
    const tSection* section = element->section();
    if (section == nullptr) continue;
    for (int i = 0; i < element->UpTeacherCount(); ++i) {
      if (const tTeacher* teacher = element->GetUpTeacher(i))
        fTeachesSection[static_cast<size_t>(section->ndx())][Index(teacher)] = true;
    }
  }
  // Period outer, teachers inner: this order is the order of the lines and so the order in which
  // Propose chooses.
  for (int period = 1; period <= periods; ++period) {
    for (const tTeacher* teacher : data.Teachers()) {
      // An absence at a period where the teacher has no lesson yields no line.
      if (!IsAbsent(teacher, period)) continue;
      const tHour* hour = teacher->GetSessionTbl(day, period);
      if (hour == nullptr) continue;
      const tSubject* subject = hour->Subject();
      fLines.push_back({period, teacher, LessonSectionCodes(*hour, "، "), subject ? subject->name() : "", nullptr,
                        TCoverKind::Uncovered, hour->Room() != nullptr ? hour->Room()->name() : ""});
      // Kept at the same index as the line just pushed; Candidates reads both by that index.
      fLineSection.push_back(hour->Element()->section());
    }
  }
}

bool TDailyCover::IsAbsent(const tTeacher* teacher, int period) const {
  return std::any_of(fAbsences.begin(), fAbsences.end(),
                     [&](const TAbsence& a) { return a.teacher == teacher && a.CoversPeriod(period); });
}

// except names the line being chosen, so its own present cover does not count as a clash.
bool TDailyCover::CoversAt(const tTeacher* teacher, int period, size_t except) const {
  for (size_t i = 0; i < fLines.size(); ++i) {
    if (i != except && fLines[i].period == period && fLines[i].cover == teacher) return true;
  }
  return false;
}

int TDailyCover::CoversToday(const tTeacher* teacher) const {
  return static_cast<int>(std::count_if(fLines.begin(), fLines.end(), [&](const TCoverLine& l) { return l.cover == teacher; }));
}

// Present, not already in another class at the period, and below the daily maximum counting every
// other line of the day.
bool TDailyCover::CanCover(const tTeacher* teacher, int period, size_t except) const {
  if (IsAbsent(teacher, period) || CoversAt(teacher, period, except)) return false;
  // When the teacher already holds this line, that cover is not counted: with a maximum of 2 and
  // covers on this and one other line, 2 - 1 = 1 < 2, so the teacher can keep it.
  const bool holdsLine = except < fLines.size() && fLines[except].cover == teacher;
  return CoversToday(teacher) - (holdsLine ? 1 : 0) < fDailyMax;
}

bool TDailyCover::Teaches(const tTeacher* teacher, const tSection* section) const {
  return section != nullptr && fTeachesSection[static_cast<size_t>(section->ndx())][Index(teacher)];
}

// Covers before the day and today's other lines: a line's own choice does not count against the
// teacher it would keep.
int TDailyCover::Count(const std::map<std::string, int>& counts, const tTeacher* teacher, size_t line) const {
  const auto found = counts.find(teacher->name());
  // With 4 term covers in the tally and 2 lines today, one of them this line, the count is 4 + 2 -
  // 1 = 5.
  return (found == counts.end() ? 0 : found->second) + CoversToday(teacher) - (fLines[line].cover == teacher ? 1 : 0);
}

std::vector<TCoverChoice> TDailyCover::Candidates(size_t line, bool withCombined) const {
  const TCoverLine& l = fLines[line];
  const tSection* section = fLineSection[line];
  struct Ranked {
    int tier, term, week, order;
    TCoverChoice choice;
  };
  std::vector<Ranked> ranked;
  for (const tTeacher* teacher : SchoolData().Teachers()) {
    if (!CanCover(teacher, l.period, line)) continue;
    int tier = -1;
    TCoverKind kind = TCoverKind::FreeTeacher;
    // Teachers in the spc state at the period get tiers 0 to 2; any other teacher can only be
    // offered the combined class.
    if (teacher->GetState(fDay, l.period) == tStateValue::spc) {
      if (fStandby[static_cast<size_t>(l.period)][Index(teacher)]) {
        tier = 0;
        kind = TCoverKind::StandbyDuty;
      } else {
        tier = Teaches(teacher, section) ? 1 : 2;
      }
    } else if (withCombined && section != nullptr) {
      // Takes the class into a lesson of the same grade that the teacher gives at the period.
      const tHour* own = teacher->GetSessionTbl(fDay, l.period);
      if (own != nullptr && own->Section() != section && own->Section() != nullptr &&
          own->Section()->Grade() == section->Grade()) {
        tier = 3;
        kind = TCoverKind::CombinedClass;
      }
    }
    // A teacher matching no tier is dropped from the list.
    if (tier < 0) continue;
    ranked.push_back(
        {tier, Count(fTally.term, teacher, line), Count(fTally.week, teacher, line), teacher->ndx(), {teacher, kind}});
  }
  // The teacher's index as the last key makes the order fixed when the counts tie.
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return std::tie(a.tier, a.term, a.week, a.order) < std::tie(b.tier, b.term, b.week, b.order);
  });
  std::vector<TCoverChoice> choices;
  // One place more for the Uncovered choice that Choices appends.
  choices.reserve(ranked.size() + 1);
  for (const Ranked& r : ranked) choices.push_back(r.choice);
  return choices;
}

void TDailyCover::Propose() {
  // Clears every line first, so that choices from an earlier proposal do not count against
  // teachers in CanCover and Count.
  for (TCoverLine& line : fLines) {
    line.cover = nullptr;
    line.kind = TCoverKind::Uncovered;
  }
  // Each pick is written at once, so later lines see it through CoversAt and CoversToday; no
  // earlier pick is revised, and a line without candidates stays uncovered.
  for (size_t i = 0; i < fLines.size(); ++i) {
    const std::vector<TCoverChoice> candidates = Candidates(i, false);
    if (candidates.empty()) continue;
    fLines[i].cover = candidates.front().teacher;
    fLines[i].kind = candidates.front().kind;
  }
}

std::vector<TCoverChoice> TDailyCover::Choices(size_t line) const {
  std::vector<TCoverChoice> choices = Candidates(line, true);
  choices.push_back({nullptr, TCoverKind::Uncovered});
  return choices;
}

bool TDailyCover::Choose(size_t line, const TCoverChoice& choice) {
  if (line >= fLines.size()) return false;
  // The choices are recomputed from the present lines, and both the teacher and the kind must
  // match one of them; {nullptr, Uncovered} always does.
  const std::vector<TCoverChoice> choices = Choices(line);
  const bool offered = std::any_of(choices.begin(), choices.end(), [&](const TCoverChoice& c) {
    return c.teacher == choice.teacher && c.kind == choice.kind;
  });
  if (!offered) return false;
  fLines[line].cover = choice.teacher;
  fLines[line].kind = choice.kind;
  return true;
}

}  // namespace vantorel
