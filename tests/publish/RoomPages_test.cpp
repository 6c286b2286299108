// Rooms on the published site and in the calendars, read back from what is written: the room as the
// last line of a lesson's cell, a page per room listing the lessons held in it, a LOCATION for each
// event in a room, every name escaped; and a school without rooms publishes nothing of rooms.
#include <gtest/gtest.h>

#include <string>

#include "publish/PublishSite.h"
#include "publish/SiteAssets.h"
#include "SiteFileText.h"
#include "support/RoomsSchool.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

constexpr const char* kLabHtml = "مختبر &quot;أ&quot; &amp; &lt;ب&gt;, ركن;1";

TPublishOptions WithTerm() { return {{2026, 9, 1}, TTerm{{2026, 9, 1}, {2026, 9, 30}, "20260901T080000Z"}}; }

// The cell of the lesson's run: from the period's label to the cell's end.
std::string CellOf(const std::string& page, int day, int period) {
  size_t row = page.find("<tr data-wd=");
  for (int d = 1; d < day && row != std::string::npos; ++d) row = page.find("<tr data-wd=", row + 1);
  if (row == std::string::npos) return {};
  const size_t label = page.find("الحصة " + std::to_string(period), row);
  const size_t start = page.rfind("<td", label);
  return page.substr(start, page.find("</td>", label) - start);
}

class RoomPagesTest : public SchoolFixture {
 protected:
  RoomsSchool school;
};

TEST_F(RoomPagesTest, LessonCellsEndWithTheirRoom) {
  ASSERT_NO_FATAL_FAILURE(school.Build());
  const std::vector<TSiteFile> files = BuildSite(WithTerm());
  struct Case {
    const char* page;
    int day, period;
    const char* shows;  // what the cell shows first
    std::string room;
  };
  const Case cases[] = {
      {"section-1.html", 1, 1, "math", "قاعة 1"},
      {"section-1.html", 1, 2, "science", kLabHtml},
      {"section-2.html", 1, 2, "math", "قاعة 2"},
      {"teacher-1.html", 1, 1, "g1", "قاعة 1"},  // A: g1's math at home
      {"teacher-2.html", 1, 1, "g2", kLabHtml},  // B: g2's science in the laboratory
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.day) + "/" + std::to_string(c.period));
    const std::string cell = CellOf(File(files, c.page), c.day, c.period);
    EXPECT_NE(cell.find(std::string("<span class=\"what\">") + c.shows), std::string::npos) << cell;
    EXPECT_NE(cell.find("<span class=\"sub room\">" + c.room + "</span></span>"), std::string::npos) << cell;
  }
  // No markup of a name gets through into a page.
  for (const TSiteFile& file : files) {
    if (file.name.ends_with(".html")) {
      EXPECT_EQ(file.content.find("<ب>"), std::string::npos) << file.name;
    }
  }
  EXPECT_NE(File(files, "style.css").find(".room{"), std::string::npos);
}

TEST_F(RoomPagesTest, EveryRoomHasAPageOfItsLessonsLinkedFromTheIndex) {
  ASSERT_NO_FATAL_FAILURE(school.Build());
  const std::vector<TSiteFile> files = BuildSite(WithTerm());
  const std::string index = File(files, "index.html");
  EXPECT_NE(index.find("<h2 id=\"rooms-h\">القاعات</h2>"), std::string::npos);
  EXPECT_NE(index.find(std::string("<li><a href=\"room-3.html\">") + kLabHtml + "</a></li>"), std::string::npos);
  EXPECT_NE(index.find("ابحث عن شعبة أو معلم أو قاعة"), std::string::npos);

  struct Case {
    const char* page;
    const char* title;
    int lessons;
    // day 1's lessons by period: the sections shown, then the subject and the teacher under them
    std::vector<std::pair<int, std::string>> cells;
  };
  const Case cases[] = {
      {"room-1.html", "قاعة 1", 1, {{1, "g1<span class=\"sub\">math</span><span class=\"sub\">A</span>"}}},
      {"room-2.html", "قاعة 2", 1, {{2, "g2<span class=\"sub\">math</span><span class=\"sub\">A</span>"}}},
      {"room-3.html",
       kLabHtml,
       2,
       {{1, "g2<span class=\"sub\">science</span><span class=\"sub\">B</span>"},
        {2, "g1<span class=\"sub\">science</span><span class=\"sub\">B</span>"}}},
      {"room-4.html", "قاعة احتياط", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_TRUE(HasFile(files, c.page));
    const std::string page = File(files, c.page);
    EXPECT_NE(page.find(std::string("<h1>") + c.title + "</h1>"), std::string::npos);
    EXPECT_EQ(Count(page, "class=\"s\""), c.lessons);
    // A room's own page does not repeat the room in its cells.
    EXPECT_EQ(Count(page, "sub room"), 0);
    for (const auto& [period, shows] : c.cells)
      EXPECT_NE(CellOf(page, 1, period).find("<span class=\"what\">" + shows + "</span>"), std::string::npos)
          << CellOf(page, 1, period);
  }
  EXPECT_NE(File(files, "room-3.html").find("عدد المقاعد: 24 — قاعة science"), std::string::npos);
  EXPECT_NE(File(files, "room-1.html").find("القاعة الأساسية للشعبة g1"), std::string::npos);
  EXPECT_FALSE(HasFile(files, "room-5.html"));
  EXPECT_FALSE(HasFile(files, "room-1.ics"));
}

TEST_F(RoomPagesTest, EventsInARoomHaveItsEscapedNameAsLocation) {
  ASSERT_NO_FATAL_FAILURE(school.Build());
  // A lesson the placement could give no room has no location.
  school.math1->SetRoom(nullptr, false);
  const std::vector<TSiteFile> files = BuildSite(WithTerm());
  const std::string section1 = File(files, "section-1.ics");
  EXPECT_EQ(Count(section1, "BEGIN:VEVENT"), 2);
  EXPECT_EQ(Count(section1, "LOCATION:"), 1);
  // RFC 5545 TEXT: comma and semicolon escaped, the rest as it is.
  EXPECT_NE(section1.find("SUMMARY:science\r\nDESCRIPTION:B\r\nLOCATION:مختبر \"أ\" & <ب>\\, ركن\\;1\r\nEND:VEVENT"),
            std::string::npos)
      << section1;
  const std::string teacherA = File(files, "teacher-1.ics");
  EXPECT_EQ(Count(teacherA, "LOCATION:"), 1);
  EXPECT_NE(teacherA.find("LOCATION:قاعة 2\r\n"), std::string::npos) << teacherA;
}

TEST_F(RoomPagesTest, ASchoolWithoutRoomsPublishesNothingOfRooms) {
  SchoolBuilder b;
  b.Days(2, 3).Grade("g", 1).Subject("math").Teacher("A");
  b.Place(b.Assign("A", "math", b.Section("g"), 1), 1, 1);
  const std::vector<TSiteFile> files = BuildSite(WithTerm());
  EXPECT_EQ(files.size(), 4u + 2u + 2u);
  EXPECT_EQ(File(files, "style.css"), kSiteStyle);
  EXPECT_EQ(File(files, "index.html").find("القاعات"), std::string::npos);
  EXPECT_NE(File(files, "index.html").find("ابحث عن شعبة أو معلم</label>"), std::string::npos);
  for (const TSiteFile& file : files) {
    SCOPED_TRACE(file.name);
    EXPECT_EQ(file.content.find("room"), std::string::npos);
    EXPECT_EQ(file.content.find("LOCATION"), std::string::npos);
  }
}

}  // namespace
}  // namespace vantorel
