/*
 * Turns the school's lesson counts, its quality figures and the per-cell verdicts of WhyNotHere
 * into Arabic sentences for the schedules window. Every count passes through LessonCountText, and
 * PlacedAndRemainingText is the opening of both the run and the pass outcome texts.
 * UnplacedLessonText walks the verdict week once, splitting its cells into open ones and refusals
 * grouped by reason, and shows the refusals only when no cell is open. Each function reads
 * School() and the quality at the moment it is called, and weekday names are counted from the
 * school record's first day.
 */
#include "ui/run/RunOutcome.h"

#include <utility>
#include <vector>

#include "base/TextUtil.h"
#include "base/Utils.h"
#include "engine/Quality.h"
#include "engine/WhyNotHere.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "school/School.h"

namespace vantorel {
namespace {

// Cells named one by one under a reason; the rest are counted.
constexpr int kCellsNamed = 4;
// Lessons past their daily share named one by one; the rest are counted.
constexpr int kPastShareNamed = 12;

// "الأحد الحصة 1، الإثنين الحصة 3 وغيرها (5)"; without the days when the cells are of one day.
std::string CellsText(const std::vector<std::pair<int, int>>& cells, bool oneDay) {
  std::string text;
  // Six cells, for example, give four named cells followed by the count 2 in parentheses.
  for (size_t i = 0; i < cells.size() && i < kCellsNamed; ++i) {
    if (i > 0) text += "، ";
    // The weekday is named from the school record's first day, so the same day number reads
    // differently when that first day differs.
    if (!oneDay) text += WeekdayName(cells[i].first, School().SchoolRec().FirstDay()) + " ";
    text += "الحصة " + std::to_string(cells[i].second);
  }
  if (cells.size() > kCellsNamed) text += " وغيرها (" + std::to_string(cells.size() - kCellsNamed) + ")";
  return text;
}

// A verdict's reasons as one line: the texts break their lines with "\r\n" and end with one.
std::string OneLine(const std::string& text) {
  std::string line;
  // Each "\r\n" pair becomes one space, since the '\r' is dropped and the '\n' replaced:
  // "a\r\nb\r\n" gives "a b ", and Trim then drops the trailing space.
  for (char c : text) {
    if (c == '\r') continue;
    line += c == '\n' ? ' ' : c;
  }
  return Trim(line);
}

std::string LessonText(const tElement& element) {
  const tSubject* subject = element.subject();
  // A lesson with no subject still gets the subject word, followed by an empty name; the section
  // and teacher parts are left out when empty.
  std::string text = "مادة " + (subject != nullptr ? subject->name() : std::string());
  if (const std::string codes = ElementSectionCodes(element, "، "); !codes.empty()) text += "، الشعبة " + codes;
  const std::string teachers = element.teacherName();
  if (!teachers.empty()) text += "، المعلم " + teachers;
  return text;
}

// After the section gaps: what the late starts and section gaps leave out, when there is any.
std::string WithoutPupilsText(const TQuality& q) {
  // Empty, so the callers append nothing after the section gaps.
  if (q.sectionsWithoutPupils == 0) return {};
  return " (لا يشمل الرقمان السابقان الشعب بلا طلاب: " + std::to_string(q.sectionsWithoutPupils) + ")";
}

}  // namespace

std::string LessonCountText(int count) {
  if (count == 1) return "حصة واحدة";
  if (count == 2) return "حصتان";
  // Only the last two digits decide the form: 5 and 105 take the plural, while 0, 11, 12 and 111
  // take the singular.
  const int tens = count % 100;
  return std::to_string(count) + (tens >= 3 && tens <= 10 ? " حصص" : " حصة");
}

std::string PlacedAndRemainingText() {
  const int total = School().TotalPeriodCount();
  const int remaining = School().RemainPeriodCount();
  // A zero or negative remaining count is reported as all placed, with the total in parentheses.
  if (remaining <= 0) return "وُزعت كل الحصص (" + LessonCountText(total) + ")";
  return "وُزعت " + LessonCountText(total - remaining) + " من " + std::to_string(total) + "، وبقيت " +
         LessonCountText(remaining) + " لم توزع";
}

std::string QualityFiguresText(const TQuality& q) {
  return "الحصص الفارغة قبل أول درس " + std::to_string(q.lateStarts) + "، فراغات الشُعب " +
         std::to_string(q.sectionGaps) + WithoutPupilsText(q) + "، فراغات المعلمين " + std::to_string(q.teacherGaps) +
         "، أيام دوام المعلمين " + std::to_string(q.teacherDays) + " (الحد الأدنى " +
         std::to_string(q.leastTeacherDays) + ")";
}

std::string RunOutcomeText() { return PlacedAndRemainingText() + "؛ " + QualityFiguresText(MeasureQuality()); }

std::string PassOutcomeText(const TQuality& before, const TQuality& after, const std::string& ending) {
  // One figure's change as "what from X to Y"; the pupil-less count and the lower bound below come
  // from `after` alone.
  auto change = [](const char* what, int from, int to) {
    return std::string(what) + " من " + std::to_string(from) + " إلى " + std::to_string(to);
  };
  // What ended the pass first: the line is wider than the window, and the rest is in its tooltip.
  return (ending.empty() ? std::string() : ending + "؛ ") + PlacedAndRemainingText() + "؛ " + change("الحصص الفارغة قبل أول درس", before.lateStarts, after.lateStarts) +
         "، " + change("فراغات الشُعب", before.sectionGaps, after.sectionGaps) + WithoutPupilsText(after) + "، " +
         change("فراغات المعلمين", before.teacherGaps, after.teacherGaps) + "، " +
         change("أيام دوام المعلمين", before.teacherDays, after.teacherDays) + " (الحد الأدنى " +
         std::to_string(after.leastTeacherDays) + ")";
}

std::string PastDailyShareText(const std::vector<tHour*>& lessons) {
  if (lessons.empty()) return {};
  // Its lines end with "\r\n", like the verdict texts.
  std::string text = "أكمل الجدول فوضع " + LessonCountText(static_cast<int>(lessons.size())) +
                     " فوق النصيب اليومي لمادتها:\r\n";
  // At most kPastShareNamed (12) lessons are named; 15 would give 12 named lines and a count of 3.
  for (size_t i = 0; i < lessons.size() && i < kPastShareNamed; ++i) {
    const tHour& lesson = *lessons[i];
    text += LessonText(*lesson.Element()) + ": " + WeekdayName(lesson.Day(), School().SchoolRec().FirstDay()) +
            " الحصة " + std::to_string(lesson.Lesson()) + "\r\n";
  }
  if (lessons.size() > kPastShareNamed)
    text += "وغيرها (" + std::to_string(lessons.size() - kPastShareNamed) + ")\r\n";
  return text + "اضغط «جدول متراص» ليوزّع منها ما يمكن توزيعه.";
}

std::string UnplacedLessonText(const tElement& element, int day) {
  const TWhyNotHere week = WhyNotHere(element);
  if (week.Empty()) return {};
  std::vector<std::pair<int, int>> open;
  // The refusals, grouped by their text in the order first met, each with its cells.
  std::vector<std::pair<std::string, std::vector<std::pair<int, int>>>> refusals;
  // With `day` above 0 the loop covers that one day only; otherwise every day from 1 to week.days.
  for (int d = day > 0 ? day : 1; d <= (day > 0 ? day : week.days); ++d) {
    for (int p = 1; p <= week.periods; ++p) {
      const TCellVerdict& verdict = week.At(d, p);
      if (verdict.placeable) {
        open.emplace_back(d, p);
        continue;
      }
      const std::string reason = OneLine(verdict.text);
      auto group = refusals.begin();
      while (group != refusals.end() && group->first != reason) ++group;
      if (group == refusals.end()) group = refusals.insert(refusals.end(), {reason, {}});
      group->second.emplace_back(d, p);
    }
  }
  const std::string where = day > 0 ? "يوم " + WeekdayName(day, School().SchoolRec().FirstDay()) : "الأسبوع";
  std::string text = "لم يُوزَّع شيء. أول حصة لم توزع: " + LessonText(element) + ".\n\n";
  // Open cells take precedence: when any cell accepts the lesson, the refusals gathered above are
  // not listed.
  if (!open.empty()) {
    text += "يمكنك وضعها بيدك حيث يظهر التظليل في " + where + ": " + CellsText(open, day > 0) + ".\n";
    text +=
        "اخترها من قائمة الحصص الباقية، ثم اختر الخلية واستعمل الأمر \"ضع دون إزاحة\" (المفتاح Q)؛ "
        "وإن تجاوز وضعُها حداً من حدود الشروط نبّهك البرنامج.";
    return text;
  }
  text += "لا تقبلها أي خلية في " + where + ":\n";
  // Day names are left out of the cell lists when a single day was asked for, since `where`
  // already names it.
  for (const auto& [reason, cells] : refusals) text += "- " + reason + " (" + CellsText(cells, day > 0) + ")\n";
  text +=
      "\nحرّر لها خلية: امسح حصة من جدول الشعبة أو المعلم (بعد فك قفلها إن كانت مقفولة)، أو أزل المشغول، "
      "أو افتح حصة مغلقة، أو خفّف شروط المعلم والمادة.";
  return text;
}

}  // namespace vantorel
