// The published site and calendars on a small school whose every piece is known: a block of two
// periods, a break in the day, a teacher whose name is markup, a duty, and a term that ends before
// the week's third day comes round.
#include <gtest/gtest.h>

#include <string>

#include "SiteFileText.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "publish/PublishSite.h"
#include "publish/SiteFiles.h"
#include "publish/SitePages.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

constexpr const char* kMarkupName = "<script>alert(\"x\")</script>";

class PublishSiteTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    b.Days(3, 4).Subject("علوم", 2).Subject("رياضيات").Teacher("سعاد").Teacher(kMarkupName);
    school().SetFirstDay(2);  // day 1 is a Sunday
    // 07:00, periods of 45 minutes, a break of 20 after the second.
    TTiming& timing = *school().GetTiming(0);
    timing.SetStartTime(7 * 60);
    timing.SetPeriodLength(45);
    timing.zeroIntervalCount();
    timing.AddPeriod();
    timing.AddPeriod();
    timing.AddBreak();
    timing.AddPeriod();
    timing.AddPeriod();
    b.Grade("الأول", 1);
    section = b.Section("الأول");
    b.Place(b.Assign("سعاد", "علوم", section, 2), 1, 1);
    tElement* math = b.Assign(kMarkupName, "رياضيات", section, 2);
    b.Place(math, 1, 4);
    b.Place(math, 3, 1);
    school().CreateBackupHour(2, 3, b.TeacherNamed(kMarkupName));
  }

  // Wednesday 2 September to Monday 7 September 2026: Sunday and Monday come once, Tuesday never.
  TPublishOptions ShortTerm() const { return {{2026, 9, 1}, TTerm{{2026, 9, 2}, {2026, 9, 7}, "20260901T080000Z"}}; }

  SchoolBuilder b;
  tSection* section = nullptr;
};

// The site's own names, or "section-" / "teacher-", digits and an extension of the site's.
bool SafeName(const std::string& name) {
  for (const char* fixed : {kIndexFile, kSchoolFile, kStyleFile, kScriptFile})
    if (name == fixed) return true;
  for (const std::string prefix : {"section-", "teacher-"}) {
    if (name.rfind(prefix, 0) != 0) continue;
    size_t at = prefix.size();
    while (at < name.size() && name[at] >= '0' && name[at] <= '9') ++at;
    const std::string extension = name.substr(at);
    return at > prefix.size() && (extension == ".html" || extension == ".ics");
  }
  return false;
}

TEST_F(PublishSiteTest, FilesAreNamedByPlaceNeverByName) {
  const std::vector<TSiteFile> files = BuildSite(ShortTerm());
  EXPECT_EQ(files.size(), 4u + 2u * 1 + 2u * 2);
  for (const TSiteFile& file : files) EXPECT_TRUE(SafeName(file.name)) << file.name;
}

TEST_F(PublishSiteTest, NamesShowAsTextOnEveryPage) {
  const std::vector<TSiteFile> files = BuildSite(ShortTerm());
  for (const char* name : {"index.html", "school.html", "section-1.html", "teacher-2.html"}) {
    SCOPED_TRACE(name);
    const std::string page = File(files, name);
    EXPECT_EQ(page.find("<script>alert"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(page.find("<html lang=\"ar\" dir=\"rtl\">"), std::string::npos);
  }
}

TEST_F(PublishSiteTest, SectionWeekShowsBlocksAsOneCellAndBellTimes) {
  const std::string page = File(BuildSite(ShortTerm()), "section-1.html");
  // The block of two periods is one cell spanning both, timed from the first's start to the second's end.
  EXPECT_NE(page.find("<td colspan=\"2\" class=\"s\"><span class=\"lbl\">الحصة 1–2 <span class=\"t\" "
                      "dir=\"ltr\">07:00–08:30</span></span><span class=\"what\">علوم<span class=\"sub\">سعاد"),
            std::string::npos)
      << page;
  // The break sits between the second and third periods, in the headings and in every day.
  EXPECT_NE(page.find("<th scope=\"col\">2<span class=\"t\" dir=\"ltr\">07:45–08:30</span></th><th scope=\"col\" "
                      "class=\"brk\">الفسحة<span class=\"t\" dir=\"ltr\">08:30–08:50</span></th>"),
            std::string::npos);
  EXPECT_EQ(Count(page, "<td class=\"brk\">"), 3);
  EXPECT_EQ(Count(page, "class=\"s\""), 3);  // the block and the two mathematics lessons
  EXPECT_NE(page.find("<tr data-wd=\"0\"><th scope=\"row\">الأحد</th>"), std::string::npos);
  EXPECT_NE(page.find("href=\"section-1.ics\""), std::string::npos);
}

TEST_F(PublishSiteTest, TeacherWeekShowsDutiesAndSchoolTableLinksTeachers) {
  const std::vector<TSiteFile> files = BuildSite(ShortTerm());
  const std::string teacher = File(files, "teacher-2.html");
  EXPECT_EQ(Count(teacher, "<td class=\"duty\">"), 1);
  EXPECT_EQ(Count(teacher, "class=\"s\""), 2);
  const std::string school = File(files, "school.html");
  EXPECT_NE(school.find("<a href=\"teacher-1.html\">سعاد</a>"), std::string::npos);
  EXPECT_EQ(Count(school, "<td class=\"duty\">"), 1);
  // Only the days span their periods.
  EXPECT_EQ(Count(school, "colspan=\"4\""), 3);
  EXPECT_EQ(Count(school, "colspan"), 3);
}

// A reader meets neither the windows' marks (block "@", lock "#", shared "م") nor their duty counts,
// and the times of the afternoon cannot be taken for the night.
TEST_F(PublishSiteTest, PagesShowNoWindowMarksAndTimesOnTheTwentyFourHourClock) {
  school().GetTiming(0)->SetStartTime(11 * 60 + 35);  // the second period is 12:20 to 13:05
  section->GetSessionTbl(1, 1)->SetLocked(true);
  const std::vector<TSiteFile> files = BuildSite(ShortTerm());
  const std::string school = File(files, "school.html");
  for (const char* mark : {"@", "#", "\"م\"", ">0<"}) {
    SCOPED_TRACE(mark);
    EXPECT_EQ(Count(school, mark), 0);
  }
  EXPECT_EQ(Count(school, ">" + section->code() + "<"), 4);  // the block's two periods and two lessons
  const std::string week = File(files, "section-1.html");
  EXPECT_NE(week.find("12:20–13:05"), std::string::npos);
  EXPECT_EQ(week.find("01:05"), std::string::npos);
}

TEST_F(PublishSiteTest, WithoutTermNoCalendars) {
  const std::vector<TSiteFile> files = BuildSite({{2026, 9, 1}, std::nullopt});
  for (const TSiteFile& file : files) {
    EXPECT_EQ(file.name.find(".ics"), std::string::npos) << file.name;
    EXPECT_EQ(file.content.find(".ics\""), std::string::npos) << file.name;
  }
}

TEST_F(PublishSiteTest, CalendarsHoldOneWeeklyEventPerLessonWithinTheTerm) {
  const std::vector<TSiteFile> files = BuildSite(ShortTerm());
  const std::string sectionIcs = File(files, "section-1.ics");
  // Tuesday's lesson is left out: the term ends before the first Tuesday.
  EXPECT_EQ(Count(sectionIcs, "BEGIN:VEVENT"), 2);
  EXPECT_NE(sectionIcs.find("DTSTART:20260906T070000\r\nDTEND:20260906T083000\r\n"
                            "RRULE:FREQ=WEEKLY;UNTIL=20260907T235900\r\nSUMMARY:علوم\r\nDESCRIPTION:سعاد\r\n"),
            std::string::npos)
      << sectionIcs;
  EXPECT_NE(sectionIcs.find("DTSTART:20260906T093500\r\nDTEND:20260906T102000\r\n"), std::string::npos);
  const std::string teacherIcs = File(files, "teacher-2.ics");
  EXPECT_EQ(Count(teacherIcs, "BEGIN:VEVENT"), 2);  // Sunday's lesson and Monday's duty
  EXPECT_NE(teacherIcs.find("DTSTART:20260907T085000\r\nDTEND:20260907T093500\r\n"
                            "RRULE:FREQ=WEEKLY;UNTIL=20260907T235900\r\nSUMMARY:احتياط\r\n"),
            std::string::npos)
      << teacherIcs;

  TPublishOptions longTerm = ShortTerm();
  longTerm.term->end = {2026, 12, 31};
  EXPECT_EQ(Count(File(BuildSite(longTerm), "section-1.ics"), "BEGIN:VEVENT"), 3);
}

}  // namespace
}  // namespace vantorel
