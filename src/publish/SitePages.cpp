/*
 * Builds the site's HTML pages: the index of links, and a week page for each section and each
 * teacher. Every page is framed by PageStart and PageEnd, and a week page's table comes from
 * WeekTable, fed with the owner's grid and the bell schedule that WeekTiming picks. A page's files
 * are named by the record's 1-based position, the same count LinkList keeps in the index. A link
 * and the page it opens therefore agree only while the caller numbers records in the order of
 * School()'s lists. Calendar links appear only when the context asks for them.
 */
#include "publish/SitePages.h"

#include "base/Utils.h"
#include "model/Grade.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "publish/HtmlPage.h"
#include "publish/SiteFiles.h"
#include "publish/WeekRuns.h"
#include "publish/WeekTable.h"
#include "reports/ScheduleGrids.h"
#include "school/School.h"

namespace vantorel {
namespace {

// When the context has no calendars this returns empty, so the page header gets no calendar link
// at all.
std::string CalendarLink(const TSiteContext& site, const std::string& file) {
  if (!site.calendars) return {};
  return " <a href=\"" + file + "\" type=\"text/calendar\">أضف الجدول إلى التقويم</a>";
}

// A list of links that the search box narrows.
template <class Records, class Title, class File>
std::string LinkList(const char* id, const char* heading, const Records& records, Title title, File file) {
  std::string html = std::string("<section aria-labelledby=\"") + id + "-h\"><h2 id=\"" + id + "-h\">" + heading +
                     "</h2>\n<ul class=\"links\" id=\"" + id + "\">\n";
  // Counts from 1 in the order the records are walked, matching SectionFile and TeacherFile: the
  // third section links to "section-3.html".
  int number = 0;
  for (const auto* record : records) {
    ++number;
    // The title is passed through Html. The href is not, because it is built from a number alone.
    html += "<li><a href=\"" + file(number) + "\">" + Html(title(*record)) + "</a></li>\n";
  }
  return html + "</ul></section>\n";
}

}  // namespace

std::string SectionTitle(const tSection& section) {
  // A section with no grade, or a grade with an empty name, gets only "الشعبة " and its code.
  // Otherwise the grade name and the code are joined by a dash.
  const std::string grade = section.Grade() != nullptr ? section.Grade()->name() : std::string();
  return grade.empty() ? "الشعبة " + section.code() : grade + " — الشعبة " + section.code();
}

std::string IndexPage(const TSiteContext& site) {
  std::string html = PageStart({"جداول الحصص", site.schoolName, "index", {}});
  html += "<p class=\"date\">نُشرت في " + DateText(site.published) + "</p>\n";
  html += "<p><a href=\"" + std::string(kSchoolFile) + "\">جدول المدرسة كاملًا</a></p>\n";
  // Hidden until the script shows it: without the script it could not narrow anything.
  const bool rooms = School().HasRooms();
  html += std::string("<div class=\"search\" hidden><label for=\"q\">") +
          (rooms ? "ابحث عن شعبة أو معلم أو قاعة" : "ابحث عن شعبة أو معلم") +
          "</label> <input type=\"search\" id=\"q\" autocomplete=\"off\"></div>\n";
  html += LinkList("sections", "الشُعب", School().Sections(), SectionTitle,
                   [](int n) { return SectionFile(n, ".html"); });
  html += LinkList("teachers", "المعلمون", School().Teachers(), [](const tTeacher& t) { return t.name(); },
                   [](int n) { return TeacherFile(n, ".html"); });
  if (rooms)
    html += LinkList("rooms", "القاعات", School().Rooms(), [](const tRoom& r) { return r.name(); },
                     [](int n) { return RoomFile(n, ".html"); });
  return html + PageEnd();
}

std::string SectionPage(const tSection& section, int number, const TSiteContext& site) {
  std::string html =
      PageStart({SectionTitle(section), site.schoolName, "week", CalendarLink(site, SectionFile(number, ".ics"))});
  // The section's own bell schedule, else the school's first. WeekTable uses this one schedule
  // both to label the columns and to merge and time the runs.
  TTiming* timing = WeekTiming(section);
  html += WeekTable(SectionGrid(section), timing, TWeekOwner::Section);
  return html + PageEnd();
}

std::string TeacherPage(const tTeacher& teacher, int number, const TSiteContext& site) {
  std::string html =
      PageStart({teacher.name(), site.schoolName, "week", CalendarLink(site, TeacherFile(number, ".ics"))});
  // Unlike a section page, a teacher page puts the weekly lesson count and the subjects line above
  // the table.
  html += "<p class=\"about\">الحصص في الأسبوع: " + std::to_string(teacher.TotalHours()) + " — " +
          Html(teacher.MySubjectsStr()) + "</p>\n";
  TTiming* timing = WeekTiming(teacher);
  html += WeekTable(TeacherGrid(teacher), timing, TWeekOwner::Teacher);
  return html + PageEnd();
}

}  // namespace vantorel
