// A room's page: its week as the section and teacher pages show theirs, each lesson by its sections
// with the subject and teachers under them, so that whoever looks for a free room or for where a
// class meets finds it. The room's week comes from the lessons' rooms (cover/RoomUse).
#include <algorithm>

#include "cover/RoomUse.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "publish/HtmlPage.h"
#include "publish/SitePages.h"
#include "publish/WeekRuns.h"
#include "publish/WeekTable.h"
#include "school/School.h"

namespace vantorel {
namespace {

TScheduleGrid RoomGrid(const TRoomLessons& week) {
  const int days = std::min(School().DayCount(), kMaxDays);
  const int periods = std::min(School().DayLen(), kMaxPeriods);
  TScheduleGrid grid;
  grid.Resize(days + 1, periods + 1);
  for (int d = 1; d <= days; ++d) {
    for (int p = 1; p <= periods; ++p) {
      TScheduleCell& cell = grid.At(d, p);
      cell.day = d;
      cell.period = p;
      cell.session = LessonInRoomAt(week, d, p);
    }
  }
  return grid;
}

// The bell times of the headings: those of the room's lessons when they all keep one schedule (an
// empty room: the school's first); when grades of different schedules share the room, none, and
// each lesson shows its own times.
TTiming* HeadingTiming(const TRoomLessons& week) {
  TTiming* common = nullptr;
  for (const tHour* hour : week) {
    if (hour == nullptr) continue;
    TTiming* timing = LessonTiming(*hour);
    if (common != nullptr && timing != common) return nullptr;
    common = timing;
  }
  return common != nullptr ? common : School().GetTiming(0);
}

template <class Records, class Name>
std::string NameList(const Records& records, Name name) {
  std::string text;
  for (const auto* record : records) text += (text.empty() ? "" : "، ") + name(*record);
  return text;
}

std::string About(const tRoom& room) {
  std::string about;
  auto add = [&](const std::string& part) { about += (about.empty() ? "" : " — ") + part; };
  if (room.Capacity() > 0) add("عدد المقاعد: " + std::to_string(room.Capacity()));
  if (!room.Subjects().empty()) add("قاعة " + NameList(room.Subjects(), [](const tSubject& s) { return s.name(); }));
  const std::vector<tSection*> home = room.HomeSections();
  if (!home.empty()) add("القاعة الأساسية للشعبة " + NameList(home, [](const tSection& s) { return s.code(); }));
  return about.empty() ? std::string() : "<p class=\"about\">" + Html(about) + "</p>\n";
}

}  // namespace

std::string RoomPage(const tRoom& room, const TSiteContext& site) {
  std::string html = PageStart({room.name(), site.schoolName, "week", {}});
  html += About(room);
  const TRoomLessons week = RoomLessons(room);
  html += WeekTable(RoomGrid(week), HeadingTiming(week), TWeekOwner::Room);
  return html + PageEnd();
}

}  // namespace vantorel
