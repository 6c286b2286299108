/*
 * Measures how compact the current timetable is and renders the figures as text. The per-day
 * helpers scan one day of one grid, either a teacher or a section, through GetSessionTbl.
 * MeasureQuality sums them over all teachers and sections, adds the lower bounds the placed
 * lessons allow, and has CountKeptFreePeriods split the section late starts and gaps by cause.
 * QualityText then prints a TQuality line by line, each figure followed by its nonzero parts.
 */
#include "engine/Quality.h"

#include <algorithm>
#include <vector>

#include "engine/QualityCauses.h"
#include "engine/TeacherDaysBound.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// Cells of the day between the first and the last lesson that `counts` (a cell without a lesson).
template <class Counts>
int GapsOnDay(const tTimeTable& grid, int day, Counts counts) {
  const TLessonSpan span = LessonSpanOnDay(grid, day, SchoolData().DayLen());
  int gaps = 0;
  // On a day without a lesson both ends of the span are 0, so no period is scanned and the day has
  // no gaps.
  for (int p = span.first + 1; p < span.last; ++p) {
    if (grid.GetSessionTbl(day, p) == nullptr && counts(p)) ++gaps;
  }
  return gaps;
}

// Days the element can use: its teachers can work then and its section has an open period, or it
// has a lesson there already (a locked lesson makes its cell look unavailable to the teacher).
int UsableDays(const tElement& element, const tSection& section) {
  TDaySet teacherDays = element.TeacherAvailDays();
  // A placed lesson's day joins the set even when the teachers' availability leaves that day out.
  for (const tHour* hour : element.MyHours()) {
    if (hour->done()) teacherDays = static_cast<TDaySet>(teacherDays | (1u << hour->Day()));
  }
  const int dayCount = SchoolData().DayCount();
  const int dayLen = SchoolData().DayLen();
  int days = 0;
  for (int d = 1; d <= dayCount; ++d) {
    // Days are numbered from 1 and map to bit d of the set.
    if ((teacherDays & (1u << d)) == 0) continue;
    for (int p = 1; p <= dayLen; ++p) {
      if (section.GetStateTbl(d, p) != tStateValue::SectionClosed) {
        ++days;
        break;
      }
    }
  }
  return days;
}

}  // namespace

TLessonSpan LessonSpanOnDay(const tTimeTable& grid, int day, int dayLen) {
  TLessonSpan span;
  for (int p = 1; p <= dayLen; ++p) {
    if (grid.GetSessionTbl(day, p) == nullptr) continue;
    // Periods start at 1, so a first of 0 still means no lesson has been met; last follows every
    // lesson and ends at the latest.
    if (span.first == 0) span.first = p;
    span.last = p;
  }
  return span;
}

int TeacherGapsOnDay(const tTimeTable& grid, int day) {
  return GapsOnDay(grid, day, [](int) { return true; });
}

int SectionGapsOnDay(const tSection& section, int day) {
  if (section.WithoutPupils()) return 0;
  return GapsOnDay(section, day, [&](int p) { return section.GetStateTbl(day, p) != tStateValue::SectionClosed; });
}

int LateStartsOnDay(const tSection& section, int day) {
  if (section.WithoutPupils()) return 0;
  // With no lesson on the day first is 0, so the loop below does not run and the day counts 0.
  const int first = LessonSpanOnDay(section, day, section.DayLen()).first;
  int late = 0;
  for (int p = 1; p < first; ++p) {
    if (section.GetStateTbl(day, p) != tStateValue::SectionClosed) ++late;
  }
  return late;
}

int RepeatsOnDay(const tSection& section, int day) {
  // A day holds at most 11 lessons, so a short list of the subjects met is enough.
  std::array<const tSubject*, kMaxPeriods> seen{};
  int seenCount = 0;
  int repeats = 0;
  const tHour* previous = nullptr;
  const int dayLen = SchoolData().DayLen();
  for (int p = 1; p <= dayLen; ++p) {
    const tHour* hour = section.GetSessionTbl(day, p);
    // Consecutive cells holding the same session are one lesson. For example, a two-period Math
    // session at 1–2, English at 3 and Math at 5 give one repeat.
    if (hour == nullptr || hour == previous) {
      previous = hour;
      continue;
    }
    previous = hour;
    const tSubject* subject = hour->Subject();
    const auto end = seen.begin() + seenCount;
    if (std::find(seen.begin(), end, subject) != end) {
      ++repeats;
    } else {
      seen[static_cast<size_t>(seenCount++)] = subject;
    }
  }
  return repeats;
}

bool HasLessonOnDay(const tTimeTable& grid, int day) {
  const int dayLen = SchoolData().DayLen();
  for (int p = 1; p <= dayLen; ++p) {
    if (grid.GetSessionTbl(day, p) != nullptr) return true;
  }
  return false;
}

int DaysWithLessons(const tTimeTable& grid) {
  int days = 0;
  for (int d = 1; d <= SchoolData().DayCount(); ++d) days += HasLessonOnDay(grid, d) ? 1 : 0;
  return days;
}

TQuality MeasureQuality() {
  TQuality q;
  const int dayCount = SchoolData().DayCount();
  const int dayLen = SchoolData().DayLen();
  const std::vector<int> leastDays = LeastDaysUnderKeptRules();
  for (const tTeacher* teacher : SchoolData().Teachers()) {
    int gaps = 0;
    int days = 0;
    int taught = 0;
    for (int d = 1; d <= dayCount; ++d) {
      gaps += TeacherGapsOnDay(*teacher, d);
      days += HasLessonOnDay(*teacher, d) ? 1 : 0;
      for (int p = 1; p <= dayLen; ++p) taught += teacher->GetSessionTbl(d, p) != nullptr ? 1 : 0;
    }
    // Example: 13 taught periods over a 6-period day give (13 + 5) / 6 = 3 days. A zero day length
    // adds nothing.
    if (dayLen > 0) q.leastTeacherDays += (taught + dayLen - 1) / dayLen;
    q.leastTeacherDaysKept += leastDays[static_cast<size_t>(teacher->ndx())];
    q.teacherGaps += gaps;
    // The test is strictly greater, so on a tie the first teacher met stays the worst.
    if (gaps > q.worstTeacherGaps) {
      q.worstTeacherGaps = gaps;
      q.worstTeacher = teacher->name();
    }
    q.teacherDays += days;
    // The number of days with lessons is at most the day count, which keeps the index within
    // entries 0..kMaxDays.
    ++q.teachersByDays[static_cast<size_t>(days)];
  }
  std::vector<std::vector<const tElement*>> elementsOf(static_cast<size_t>(SchoolData().Sections().Count()));
  for (const tElement* element : SchoolData().Elements()) {
    // An element shared by several sections is listed under each of them, so the cause counts see
    // its lessons in every section it serves.
    for (const tSection* section : element->UpSections()) elementsOf[static_cast<size_t>(section->ndx())].push_back(element);
  }
  for (const tSection* section : SchoolData().Sections()) {
    q.sectionsWithoutPupils += section->WithoutPupils() ? 1 : 0;
    for (int d = 1; d <= dayCount; ++d) {
      q.sectionGaps += SectionGapsOnDay(*section, d);
      q.lateStarts += LateStartsOnDay(*section, d);
      q.repeats += RepeatsOnDay(*section, d);
    }
  }
  // Fills the breakdown fields of lateStarts and sectionGaps from the per-section element lists
  // built above.
  CountKeptFreePeriods(elementsOf, q);
  for (const tElement* element : SchoolData().Elements()) {
    const tSection* section = element->section();
    // Elements of several sections are skipped, because their lessons fall on days shared by every
    // section they serve.
    if (section == nullptr || element->MultiSections()) continue;
    int placed = 0;
    for (const tHour* hour : element->MyHours()) placed += hour->done() ? 1 : 0;
    // Example: 5 placed lessons with 4 usable days force at least 1 repeat. Fewer lessons than
    // usable days add 0.
    q.leastRepeats += std::max(0, placed - UsableDays(*element, *section));
  }
  return q;
}

std::string QualityText(const TQuality& q) {
  // Both figures name the free periods the locked lessons keep in the same words.
  static constexpr const char* kBeforeLockedText = "قبل حصص مقفولة لا تكفي بقية حصص الشعبة لملء ما قبلها";
  std::vector<std::string> kept;
  // Only nonzero parts are kept, so a figure with nothing explained prints without parentheses.
  auto keep = [&](int count, const char* why) {
    if (count > 0) kept.push_back(std::to_string(count) + " " + why);
  };
  // The figure, and what the data keep of it: "(منها A، وB، وC)".
  auto line = [&](const char* figure, int count) {
    std::string text = std::string(figure) + ": " + std::to_string(count);
    // The first kept part opens the parenthesis, and each later part is joined with a separator.
    for (size_t i = 0; i < kept.size(); ++i) text += (i == 0 ? " (منها " : "، و") + kept[i];
    if (!kept.empty()) text += ")";
    // Clearing here ties each group of keep calls to the next line call, so the keeps must be made
    // just before the figure they explain.
    kept.clear();
    return text + "\n";
  };
  keep(q.lateStartsNoTeacher, "لا يستطيع فيها أي معلم من معلمي الشعبة أن يدرّس");
  keep(q.lateStartsLocked, "في شعب كل حصصها مقفولة");
  keep(q.lateStartsBeforeLocked, kBeforeLockedText);
  keep(q.lateStartsTooFewTeachersOrRooms, "حيث لا يكفي المعلمون أو القاعات المتاحة حتى تلك الحصة لكل الشعب");
  std::string text = line("حصص فارغة قبل أول درس للشُعب", q.lateStarts);
  keep(q.sectionGapsNoTeacher, "بين حصتين مقفولتين لا يستطيع فيها أي معلم من معلمي الشعبة أن يدرّس");
  keep(q.sectionGapsLocked, "في شعب كل حصصها مقفولة");
  keep(q.sectionGapsBeforeLocked, kBeforeLockedText);
  text += line("فراغات الشُعب", q.sectionGaps);
  // This note follows both section figures and appears only when some section has no pupils.
  if (q.sectionsWithoutPupils > 0) {
    text += "(لا يشمل الرقمان السابقان الشعب بلا طلاب، لاجتماعات المعلمين ومناوباتهم: " +
            std::to_string(q.sectionsWithoutPupils) + ")\n";
  }
  text += "فراغات المعلمين: " + std::to_string(q.teacherGaps);
  // A worst teacher is named only when at least one teacher has a gap; otherwise worstTeacher
  // stays empty.
  if (q.worstTeacherGaps > 0) text += " (أكثرهم " + q.worstTeacher + ": " + std::to_string(q.worstTeacherGaps) + ")";
  text += "\nتكرار المادة في اليوم نفسه: " + std::to_string(q.repeats) +
          " (أقل ما يمكن: " + std::to_string(q.leastRepeats) + ")\n";
  text += "أيام دوام المعلمين: " + std::to_string(q.teacherDays) +
          " (الحد الأدنى: " + std::to_string(q.leastTeacherDays) +
          "، ومع حدود المعلمين اليومية وأوقاتهم وحصصهم المقفولة: " + std::to_string(q.leastTeacherDaysKept) + ")";
  return text;
}

}  // namespace vantorel
