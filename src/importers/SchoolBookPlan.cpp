/*
 * Foretells what a school book would do to the current data set by building the data set's own
 * book afresh and marking each setting and record of the incoming book as added, changed or
 * unchanged against it. PlanSettings marks only the settings the book gives. Every record kind
 * goes through PlanKind in the workbook's sheet order: it keys the data set's records, walks the
 * book's, counts each mark and notes names that fold to the key of a differently written record.
 * Days of week cells and lessons become day numbers from each side's own first day before keys are
 * built.
 */
#include "importers/SchoolBookPlan.h"

#include <algorithm>
#include <optional>
#include <set>

#include "base/ArabicFolding.h"
#include "base/Utils.h"
#include "importers/BookCells.h"
#include "importers/SchoolBookExport.h"
#include "importers/SchoolBookNames.h"

namespace vantorel {
namespace {

using namespace book_names;

std::string Fold(const std::string& name) { return FoldArabic(name); }

// A list of one value for all stands for that value everywhere: the data set's own book writes it so.
std::vector<int> Collapsed(const std::vector<int>& values) {
  // For example {5, 5, 5} becomes {5}, while {5, 6} and an empty list stay as they are, so {5, 5,
  // 5} and {5} compare equal.
  if (!values.empty() && std::all_of(values.begin(), values.end(), [&](int v) { return v == values.front(); }))
    return {values.front()};
  return values;
}

// The book's value changes the data set's: given, and other than it.
template <class T>
bool Differs(const std::optional<T>& in, const std::optional<T>& current) {
  // An absent book value never differs, and a given one differs from an absent data-set value: 3
  // against nothing gives true.
  return in && in != current;
}
bool Differs(const std::optional<std::vector<int>>& in, const std::optional<std::vector<int>>& current) {
  // Both sides are collapsed first, so a book's {6, 6} against the data set's {6} gives false;
  // against no list at all it gives true.
  return in && (!current || Collapsed(*in) != Collapsed(*current));
}
// Names the build sets as the whole list of the record (the sections without pupils): in any order,
// and the data set's unset list is an empty one.
bool DiffersAsSet(const std::optional<std::vector<std::string>>& in,
                  const std::optional<std::vector<std::string>>& current) {
  // A list the book leaves out keeps the data set's, so it cannot differ.
  if (!in) return false;
  const auto folded = [](const std::vector<std::string>& names) {
    std::set<std::string> set;
    for (const std::string& name : names) set.insert(Fold(name));
    return set;
  };
  // Compared as sets of folded names, so order and repeats do not matter; an empty book list
  // against an unset one gives false.
  return folded(*in) != folded(current.value_or(std::vector<std::string>{}));
}
// Names the build only adds to the record (a teacher's subjects, a room's sections).
bool AddsTo(const std::vector<std::string>& in, const std::vector<std::string>& current) {
  std::set<std::string> known;
  for (const std::string& name : current) known.insert(Fold(name));
  // Only a name unknown to the data set's list counts. Leaving a name out of the book, or giving
  // an empty list, gives false.
  return std::any_of(in.begin(), in.end(), [&](const std::string& name) { return known.count(Fold(name)) == 0; });
}

// A day of the week as its number from 1, by name (from `firstDay`) or number; the text folded when
// it is neither, so that it still keys alike with itself.
std::string DayKey(const std::string& text, int firstDay) {
  // A text that parses as a whole number keys as that number, whatever its range; otherwise each
  // of the seven weekday names, counted from firstDay, is tried folded.
  if (const auto number = ParseWholeNumber(text)) return std::to_string(*number);
  for (int day = 1; day <= 7; ++day)
    if (Fold(WeekdayName(day, firstDay)) == Fold(text)) return std::to_string(day);
  // An unknown day keys as its folded text, so two such cells written alike still meet.
  return Fold(text);
}

int FirstDayOf(const TBookSchool& school, int otherwise) {
  if (!school.firstDay) return otherwise;
  // The text is matched unfolded against the name of day 1 for each possible start, or against the
  // start's number. "3" finds day 3, but "03" falls back to otherwise.
  for (int day = 1; day <= 7; ++day)
    if (WeekdayName(1, day) == *school.firstDay || std::to_string(day) == *school.firstDay) return day;
  return otherwise;
}

// Each record of the book by its key against the data set's, and against the book's earlier ones.
template <class Record, class Key, class Name, class Change>
TKindPlan PlanKind(TBookKind kind, const char* sheet, const std::vector<Record>& incoming,
                   const std::vector<Record>& current, Key key, Name name, Change differs) {
  TKindPlan plan{kind, sheet, {}, 0, 0, 0, {}};
  // Where two data-set records share a key, emplace keeps the first.
  std::map<std::string, const Record*> known;
  for (const Record& record : current) known.emplace(key(record), &record);
  std::map<std::string, std::string> seen;  // key → the name of its first record in the book
  for (const Record& record : incoming) {
    const std::string k = key(record);
    const std::string written = name(record);
    // emplace returns the entry already there. A later record with the key of a differently
    // written earlier one yields the pair (this, earlier); the same spelling repeated yields none.
    if (const std::string& earlier = seen.emplace(k, written).first->second; earlier != written)
      plan.lookAlikes.emplace_back(written, earlier);
    // A repeated key in the book is not merged: each such record is marked and counted again
    // against the data set.
    TRowChange change = TRowChange::Added;
    if (const auto found = known.find(k); found != known.end()) {
      if (const std::string existing = name(*found->second); existing != written)
        plan.lookAlikes.emplace_back(written, existing);
      change = differs(record, *found->second) ? TRowChange::Changed : TRowChange::Unchanged;
    }
    // A record of row 0 is counted but not marked, and two records of one row leave the later
    // mark.
    if (record.row > 0) plan.rows[record.row] = change;
    ++(change == TRowChange::Added ? plan.added : change == TRowChange::Changed ? plan.changed : plan.unchanged);
  }
  return plan;
}

std::map<std::string, TRowChange> PlanSettings(const TBookSchool& in, const TBookSchool& current, int firstDay,
                                               int currentFirstDay) {
  std::map<std::string, TRowChange> settings;
  const auto mark = [&settings](const char* item, bool given, bool differs) {
    if (given) settings[item] = differs ? TRowChange::Changed : TRowChange::Unchanged;
  };
  mark(kSchoolName, in.name.has_value(), Differs(in.name, current.name));
  mark(kCity, in.city.has_value(), Differs(in.city, current.city));
  mark(kNote, in.note.has_value(), Differs(in.note, current.note));
  // Compared as resolved day numbers, so a first day given by name and one given by number that
  // resolve alike are unchanged.
  mark(kFirstDay, in.firstDay.has_value(), firstDay != currentFirstDay);
  mark(kDayCount, in.dayCount.has_value(), Differs(in.dayCount, current.dayCount));
  mark(kDayLen, in.dayLen.has_value(), Differs(in.dayLen, current.dayLen));
  // The periods with a break before them, in any order.
  std::optional<std::vector<int>> breaks = in.breaksBefore;
  // Only the book's list is sorted, and it is not collapsed: {4, 2} becomes {2, 4} and is
  // unchanged only if the data set's list is exactly {2, 4}.
  if (breaks) std::sort(breaks->begin(), breaks->end());
  mark(kBreaksBefore, breaks.has_value(), breaks && breaks != current.breaksBefore);
  mark(kRequiredBackups, in.requiredBackups.has_value(), Differs(in.requiredBackups, current.requiredBackups));
  mark(kCloseExtra, in.closeExtraPeriods.has_value(), Differs(in.closeExtraPeriods, current.closeExtraPeriods));
  mark(kDistribution, in.distribution.has_value(), Differs(in.distribution, current.distribution));
  mark(kSectionCodeType, in.sectionCodeType.has_value(), Differs(in.sectionCodeType, current.sectionCodeType));
  return settings;
}

}  // namespace

TBookPlan PlanSchoolBook(const TSchoolBook& book) {
  const TSchoolBook current = SchoolBookOfDataSet();
  // A data set without a first day counts days from 1. A book without one, or with one not found,
  // counts from the data set's.
  const int currentFirstDay = FirstDayOf(current.school, 1);
  const int firstDay = FirstDayOf(book.school, currentFirstDay);
  TBookPlan plan;
  plan.settings = PlanSettings(book.school, current.school, firstDay, currentFirstDay);
  // The school kind has no rows. Its counters come from the setting marks, so a setting is never
  // counted as added.
  plan.kinds.push_back({TBookKind::School, kSchoolSheet, {}, 0, 0, 0, {}});
  for (const auto& [item, change] : plan.settings)
    ++(change == TRowChange::Changed ? plan.kinds.back().changed : plan.kinds.back().unchanged);

  const auto byName = [](const auto& r) { return Fold(r.name); };
  const auto name = [](const auto& r) { return r.name; };
  // Timings are keyed by their name as written, not folded, so only exact names meet.
  plan.kinds.push_back(PlanKind(TBookKind::Timings, kTimingSheet, book.timings, current.timings, name, name,
                                [](const TBookTiming& in, const TBookTiming& was) {
                                  // Break lengths are compared whole and not collapsed, unlike the
                                  // other number lists; a timing given without them keeps the data
                                  // set's.
                                  return Differs(in.start, was.start) || Differs(in.periodLength, was.periodLength) ||
                                         Differs(in.transitionLength, was.transitionLength) ||
                                         (in.breakLengths && in.breakLengths != was.breakLengths);
                                }));
  plan.kinds.push_back(PlanKind(TBookKind::Subjects, kSubjectSheet, book.subjects, current.subjects, byName, name,
                                [](const TBookSubject& in, const TBookSubject& was) {
                                  // The name is compared as written, so a record found by its
                                  // folded name but spelt otherwise counts as changed.
                                  return in.name != was.name || Differs(in.sessionLen, was.sessionLen) ||
                                         Differs(in.rooms, was.rooms) || Differs(in.group, was.group) ||
                                         Differs(in.noBreak, was.noBreak) || Differs(in.shared, was.shared) ||
                                         Differs(in.maxAtPeriod, was.maxAtPeriod);
                                }));
  plan.kinds.push_back(PlanKind(TBookKind::Grades, kGradeSheet, book.grades, current.grades, byName, name,
                                [](const TBookGrade& in, const TBookGrade& was) {
                                  return in.name != was.name || in.code != was.code ||
                                         Differs(in.sections, was.sections) || Differs(in.totalHours, was.totalHours) ||
                                         Differs(in.dayLen, was.dayLen) || Differs(in.timing, was.timing) ||
                                         Differs(in.sectionCodes, was.sectionCodes) ||
                                         DiffersAsSet(in.withoutPupils, was.withoutPupils);
                                }));
  // The separator keeps the parts apart, so grade "ab" with subject "c" does not meet grade "a"
  // with subject "bc".
  const auto gradeSubject = [](const TBookGradeSubject& r) { return Fold(r.grade) + '\x1f' + Fold(r.subject); };
  plan.kinds.push_back(PlanKind(
      TBookKind::GradeSubjects, kGradeSubjectSheet, book.gradeSubjects, current.gradeSubjects, gradeSubject,
      [](const TBookGradeSubject& r) { return r.grade + " / " + r.subject; },
      [](const TBookGradeSubject& in, const TBookGradeSubject& was) { return in.periods != was.periods; }));
  plan.kinds.push_back(PlanKind(TBookKind::Teachers, kTeacherSheet, book.teachers, current.teachers, byName, name,
                                [](const TBookTeacher& in, const TBookTeacher& was) {
                                  return in.name != was.name || Differs(in.load, was.load) ||
                                         Differs(in.maxBackups, was.maxBackups) ||
                                         Differs(in.maxDailyBackups, was.maxDailyBackups) ||
                                         AddsTo(in.subjects, was.subjects) || Differs(in.maxOnDay, was.maxOnDay) ||
                                         Differs(in.maxAtPeriod, was.maxAtPeriod);
                                }));
  plan.kinds.push_back(PlanKind(
      TBookKind::Assignments, kAssignmentSheet, book.assignments, current.assignments,
      [](const TBookAssignment& r) { return Fold(r.teacher) + '\x1f' + Fold(r.subject) + '\x1f' + Fold(r.section); },
      [](const TBookAssignment& r) { return r.teacher + " / " + r.subject + " / " + r.section; },
      [](const TBookAssignment&, const TBookAssignment&) { return false; }));
  // A cell of the week by its owner, day and period; the book's days by its own first day.
  const auto cells = [&](TBookKind kind, const char* sheet, const std::vector<TBookCell>& in,
                         const std::vector<TBookCell>& was) {
    // Copies of each side's cells get their days turned into numbers counted from that side's own
    // first day, so both sides meet on day numbers.
    std::vector<TBookCell> inKeyed = in;
    for (TBookCell& cell : inKeyed) cell.day = DayKey(cell.day, firstDay);
    std::vector<TBookCell> wasKeyed = was;
    for (TBookCell& cell : wasKeyed) cell.day = DayKey(cell.day, currentFirstDay);
    TKindPlan kindPlan = PlanKind(
        kind, sheet, inKeyed, wasKeyed,
        [](const TBookCell& r) { return Fold(r.owner) + '\x1f' + r.day + '\x1f' + std::to_string(r.period); },
        [](const TBookCell& r) { return r.owner; }, [](const TBookCell&, const TBookCell&) { return false; });
    return kindPlan;
  };
  plan.kinds.push_back(cells(TBookKind::Busy, kBusySheet, book.busy, current.busy));
  plan.kinds.push_back(cells(TBookKind::Closed, kClosedSheet, book.closed, current.closed));
  std::vector<TBookLesson> lessons = book.lessons;
  for (TBookLesson& lesson : lessons) lesson.day = DayKey(lesson.day, firstDay);
  std::vector<TBookLesson> placed = current.lessons;
  for (TBookLesson& lesson : placed) lesson.day = DayKey(lesson.day, currentFirstDay);
  plan.kinds.push_back(PlanKind(
      TBookKind::Lessons, kLessonSheet, lessons, placed,
      [](const TBookLesson& r) {
        return Fold(r.section) + '\x1f' + Fold(r.subject) + '\x1f' + r.day + '\x1f' + std::to_string(r.period);
      },
      [](const TBookLesson& r) { return r.section + " / " + r.subject; },
      [](const TBookLesson& in, const TBookLesson& was) {
        // A lesson changes when its lock differs, or when the book names a room that, folded, is
        // not the data set's; an empty room keeps the data set's.
        return in.locked != was.locked || (!in.room.empty() && Fold(in.room) != Fold(was.room));
      }));
  plan.kinds.push_back(PlanKind(TBookKind::Rooms, kRoomSheet, book.rooms, current.rooms, byName, name,
                                [](const TBookRoom& in, const TBookRoom& was) {
                                  // Capacity keeps the data set's when left out, and the subject
                                  // and home-section lists count only when they add a name.
                                  return in.name != was.name || in.code != was.code ||
                                         Differs(in.capacity, was.capacity) || AddsTo(in.subjects, was.subjects) ||
                                         AddsTo(in.homeSections, was.homeSections);
                                }));
  plan.kinds.push_back(cells(TBookKind::RoomsClosed, kRoomClosedSheet, book.roomsClosed, current.roomsClosed));
  return plan;
}

}  // namespace vantorel
