/*
 * Builds the exchange document as one string from the global school and can write it to a file.
 * ExchangeExportText sorts the sessions, then appends the school_info object and six top-level
 * arrays: timings, grades, subjects, sections, teachers and timetables. Each array comes from
 * Objects, which applies a per-record writer to one of the school's lists. The layout is assembled
 * by hand: members are joined by ", ", line breaks are lone carriage returns, and the JSON helpers
 * write each member. The teacher and timetable writers also need the school, so they are lambdas
 * that capture it.
 */
#include "exchange/ExchangeExport.h"

#include <string_view>
#include <vector>

#include "base/AtomicFile.h"
#include "base/PersonPort.h"
#include "base/Utils.h"
#include "exchange/JsonText.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "school/School.h"

namespace vantorel {
namespace {

// The platform's reader expects single carriage returns as line breaks.
constexpr std::string_view kCR = "\r";
constexpr std::string_view kSeparator = ", ";

// Joins ready-made member texts inside braces on one line. No escaping is done here, and an empty
// vector gives "{}".
std::string Object(const std::vector<std::string>& members) {
  std::string text = "{";
  for (size_t i = 0; i < members.size(); ++i) {
    if (i > 0) text += kSeparator;
    text += members[i];
  }
  return text + "}";
}

// "[" then every element on its own line, later ones after ", "; the caller closes the bracket.
std::string OpenList(const std::vector<std::string>& elements, std::string_view lineStart) {
  std::string text = "[";
  for (size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) text += kSeparator;
    // lineStart goes before every element, including the first, so the separator ends the previous
    // line: elements a and b with kCR give "[\ra, \rb".
    text += lineStart;
    text += elements[i];
  }
  return text;
}

std::string Comment(std::string_view text) { return JsonTextMember("comment", text); }

// One of the document's top-level arrays, with the separator and blank line before it.
std::string TopLevelArray(std::string_view name, const std::vector<std::string>& elements, std::string_view comment) {
  // The leading ", " closes whatever member came before, so a top-level array can never be the
  // document's first member. The closing "], " puts a comment member after the array as its
  // sibling in the top-level object.
  std::string text = std::string(kSeparator) + std::string(kCR) + std::string(kCR);
  text += JsonQuoted(name) + ": " + std::string(kCR);
  text += OpenList(elements, kCR);
  return text + std::string(kCR) + "], " + Comment(comment);
}

// Uses std::to_string, so Number must be an arithmetic type. The separator differs per caller:
// breaks use "," and max_at_period uses ", ". An empty vector gives "[]".
template <class Number>
std::string NumberList(const std::vector<Number>& values, std::string_view separator) {
  std::string text = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += separator;
    text += std::to_string(values[i]);
  }
  return text + "]";
}

std::string SchoolInfo(const tSchool& school) {
  const TSchoolRec& rec = school.SchoolRec();
  std::string cr(kCR);
  // The weekday comment is WeekdayName(1, FirstDay), the name of day 1 counted from the school's
  // first day. The day_length comment is the last member, so no separator comes before the closing
  // brace.
  return JsonQuoted("school_info") + ": {" + cr + JsonMember("school_id", school.ID()) + ", " + cr +
         JsonTextMember("school_name", rec.name()) + ", " + cr + JsonMember("first_day", rec.FirstDay()) + ", " +
         Comment(WeekdayName(1, rec.FirstDay())) + ", " + cr + JsonMember("day_count", rec.DayCount()) + ", " + cr +
         JsonMember("day_length", rec.DayLen()) + ", " + Comment("day_len means max number of periods per days.") + cr +
         "}";
}

// Per period: the length of the break right after it, 0 when no break follows.
std::vector<int> BreaksAfterPeriods(TTiming& timing) {
  // Walks the intervals in order and pushes one entry per period, looking only at the interval
  // right after it. For period, break(10), period, period the result is [10, 0, 0]. The last
  // period has no successor and gets 0. With two breaks in a row, only the first one's length is
  // counted.
  std::vector<int> breaks;
  const int count = timing.IntervalCount();
  for (int i = 0; i < count; ++i) {
    if (!timing.GetInterval(i)->IsPeriod()) continue;
    const TInterval* next = i + 1 < count ? timing.GetInterval(i + 1) : nullptr;
    breaks.push_back(next != nullptr && next->IsBreak() ? next->Length() : 0);
  }
  return breaks;
}

std::string TimingObject(TTiming& timing) {
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of "literal" + string.
  const std::string cr(kCR);
  std::string text = "{";
  text += JsonMember("timing_id", timing.ID()) + ", " + JsonTextMember("timing_name", timing.TimingName());
  text += ", " + JsonTextMember("start_time", TimeText(timing.StartTime())) + ", ";
  text += JsonMember("period_length", timing.PeriodLength()) + ", ";
  text += JsonMember("transition_length", timing.TransitionLength()) + ", " + cr;
  text += JsonMember("breaks", NumberList(BreaksAfterPeriods(timing), ",")) + ", " + cr;
  text += Comment("breaks[p] means break length after period# p") + cr + "}";
  return text;
}

std::string GradeObject(const TGrade& grade) {
  return Object({JsonMember("grade_id", grade.ID()), JsonTextMember("grade_name", grade.name()),
                 JsonTextMember("grade_code", grade.code()), JsonMember("weekly_periods", grade.TotalHours()),
                 JsonMember("timing_id", grade.Timing()->ID())});
}

std::string SubjectObject(const tSubject& subject) {
  std::vector<int> maxAtPeriod;
  // Always writes kCounterSize entries, indexed from 0, whatever the school's day length.
  for (int i = 0; i < tSubject::kCounterSize; ++i) maxAtPeriod.push_back(subject.MaxAtPeriod(i));
  return Object({JsonMember("subject_id", subject.ID()), JsonTextMember("subject_name", subject.name()),
                 JsonMember("session_length", subject.SessionLen()), JsonMember("room_count", subject.MaxHalls()),
                 JsonMember("group_no", subject.GroupNo()), JsonMember("shared", subject.shared() ? "true" : "false"),
                 JsonMember("max_at_period", NumberList(maxAtPeriod, ", "))});
}

std::string SectionObject(const tSection& section) {
  return Object({JsonMember("section_id", section.ID()), JsonMember("grade_id", section.grade_id()),
                 JsonTextMember("section_code", section.code())});
}

std::string TeacherObject(const tSchool& school, const tTeacher& teacher) {
  // Scans every element of the school for each teacher, so the cost grows with teachers times
  // elements. Each kept element becomes one object naming its section, its subject and its period
  // count.
  std::vector<std::string> quroums;
  for (const tElement* element : school.Elements()) {
    if (!element->IsTeacher(&teacher)) continue;
    quroums.push_back(
        Object({JsonMember("section_id", element->section()->ID()), JsonMember("subject_id", element->subject()->ID()),
                JsonMember("quroum", element->PeriodCount())}));
  }
  const std::string crTab = std::string(kCR) + "\t";
  std::string text = "{";
  text += JsonMember("teacher_id", teacher.ID()) + ", " + JsonTextMember("teacher_name", teacher.name());
  // Each quroum starts on a new line indented by a tab, and the closing bracket sits on its own
  // indented line.
  text += ", " + crTab + JsonQuoted("quroums") + ": " + crTab + OpenList(quroums, crTab) + crTab + "]";
  text += std::string(kCR) + "}";
  return text;
}

std::string PeriodObject(tSchool& school, const tSection& section, int day, int period) {
  std::vector<std::string> members = {JsonMember("day", day),
                                      JsonTextMember("day_name", WeekdayName(day, school.FirstDay())),
                                      JsonMember("period", period)};
  const tHour* session = section.GetSessionTbl(day, period);
  // An empty period still gets an entry, marked by session_ID -1, so every day and period slot
  // appears in the timetable.
  if (session == nullptr) {
    members.push_back(JsonMember("session_ID", -1));
    members.push_back(Comment("Empty period"));
    return Object(members);
  }
  const tTeacher* teacher = session->Teacher();  // raises for a lesson of several teachers
  // A section without its own timing falls back to the school's timing at position 0 for the start
  // and end times.
  TTiming* timing = section.Timing() != nullptr ? section.Timing() : school.GetTiming(0);
  int start = 0;
  int end = 0;
  timing->PeriodTime(period, start, end);
  members.push_back(JsonMember("session_ID", session->ID()));
  members.push_back(JsonMember("subject_id", session->Subject()->ID()));
  members.push_back(JsonTextMember("subject_name", session->Subject()->name()));
  members.push_back(JsonMember("teacher_id", teacher->ID()));
  members.push_back(JsonTextMember("teacher_name", teacher->name()));
  members.push_back(JsonTextMember("start_time", TimeText(start)));
  members.push_back(JsonTextMember("end_time", TimeText(end)));
  return Object(members);
}

// The section's week over the school's days and periods, whatever the grade's day length.
std::string SectionTimetableObject(tSchool& school, const tSection& section) {
  // Days and periods are numbered from 1. Each section gets DayCount times DayLen entries, empty
  // ones included: 5 days of 7 periods give 35.
  std::vector<std::string> periods;
  for (int day = 1; day <= school.DayCount(); ++day) {
    for (int period = 1; period <= school.DayLen(); ++period) {
      periods.push_back(PeriodObject(school, section, day, period));
    }
  }
  const std::string cr(kCR);
  return "{" + cr + JsonMember("section_id", section.ID()) + ", " + JsonTextMember("section_code", section.code()) +
         ", " + cr + JsonQuoted("timetable") + ": " + cr + OpenList(periods, kCR) + cr + "]" + cr + "}";
}

template <class T, class Write>
std::vector<std::string> Objects(const TList<T>& list, Write write) {
  // Keeps the list's order. The writer receives each record by reference, never the pointer.
  std::vector<std::string> objects;
  for (T* record : list) objects.push_back(write(*record));
  return objects;
}

}  // namespace

std::string ExchangeExportText() {
  tSchool& school = School();
  // The sort runs before any text is built, and the changed stored order remains after the export.
  school.SortSessions();
  std::string text = "{";
  // school_info comes first, so the first array's leading separator always has a member before it.
  text += std::string(kCR) + SchoolInfo(school);
  text += TopLevelArray("timings", Objects(school.Timings(), TimingObject), "end of timings array");
  text += TopLevelArray("grades", Objects(school.Grades(), GradeObject), "end of grades array");
  text += TopLevelArray("subjects", Objects(school.subjects(), SubjectObject), "end of subjects array");
  text += TopLevelArray("sections", Objects(school.Sections(), SectionObject), "end of sections array");
  text +=
      TopLevelArray("teachers", Objects(school.Teachers(), [&](const tTeacher& t) { return TeacherObject(school, t); }),
                    "end of teachers array");
  text += TopLevelArray(
      "timetables", Objects(school.Sections(), [&](const tSection& s) { return SectionTimetableObject(school, s); }),
      "end of timetables array");
  return text + std::string(kCR) + "}";
}

bool ExportExchangeFile(const std::filesystem::path& fileName) {
  // The whole text is built before writing starts, so an exception while building it never touches
  // the file.
  const std::string text = ExchangeExportText();
  std::string error;
  if (WriteFileAtomically(fileName, text, &error)) return true;
  ShowInfo(error, kErrorCaption);
  return false;
}

}  // namespace vantorel
