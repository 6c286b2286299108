/*
 * ExpectTimetableSound claims each placed period for the session's sections and teachers in one
 * set of cells. It also compares locked sessions with a LockedPlaces snapshot taken earlier.
 * LimitExcess counts placements against teacher, subject and room limits and keeps only the
 * amounts over each limit. ExpectNoNewExcess compares two such counts. A test therefore takes both
 * snapshots before a run and checks the timetable after it.
 */
#include "support/SoundTimetable.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/StateValue.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

using Cell = std::tuple<const void*, int, int>;  // owner, day, period

}  // namespace

TLockedPlaces LockedPlaces() {
  TLockedPlaces locked;
  for (const tHour* hour : SchoolData().Hours()) {
    // Keyed by ndx, which ExpectTimetableSound later looks up with GetHour.
    if (hour->locked()) locked[hour->ndx()] = {hour->Day(), hour->Lesson()};
  }
  return locked;
}

void ExpectTimetableSound(const TLockedPlaces& lockedBefore) {
  auto& school = SchoolData();
  // Sections and teachers share one set, keyed by their record pointers, so their entries are told
  // apart by owner.
  std::set<Cell> taken;
  for (const tHour* hour : school.Hours()) {
    if (!hour->done()) continue;
    SCOPED_TRACE(testing::Message() << "session " << hour->ndx());
    const tElement* element = hour->Element();
    // last is the session's final period: a 2-period session starting at period 3 ends at 4.
    const int last = hour->Lesson() + hour->SessionLen() - 1;
    // An ASSERT failure returns from this check at the first session outside the week, before any
    // of its cells are looked up.
    ASSERT_GE(hour->Day(), 1);
    ASSERT_LE(hour->Day(), school.DayCount());
    ASSERT_GE(hour->Lesson(), 1);
    ASSERT_LE(last, school.DayLen());
    for (int period = hour->Lesson(); period <= last; ++period) {
      for (const tSection* section : element->UpSections()) {
        EXPECT_TRUE(taken.insert({section, hour->Day(), period}).second) << "section double-booked";
        // Any state-table mark other than spc in a covered cell fails, for sections and teachers
        // alike.
        EXPECT_EQ(section->GetStateTbl(hour->Day(), period), tStateValue::spc) << "lesson in a closed period";
      }
      for (int t = 0; t < element->UpTeacherCount(); ++t) {
        const tTeacher* teacher = element->GetUpTeacher(t);
        EXPECT_TRUE(taken.insert({teacher, hour->Day(), period}).second) << "teacher double-booked";
        EXPECT_EQ(teacher->GetStateTbl(hour->Day(), period), tStateValue::spc) << "lesson in a busy period";
      }
    }
  }
  for (const auto& [session, place] : lockedBefore) {
    const tHour* hour = school.GetHour(session);
    // A locked session must still be placed and still locked, at the same day and first period.
    EXPECT_TRUE(hour->done() && hour->locked());
    EXPECT_EQ(std::make_pair(hour->Day(), hour->Lesson()), place) << "a locked lesson moved";
  }
}

TLimitExcess LimitExcess() {
  std::map<std::pair<const tTeacher*, int>, int> teacherDay;
  std::map<std::pair<const tTeacher*, int>, std::set<int>> teacherPeriodDays;
  std::map<std::pair<const tElement*, int>, std::set<int>> elementPeriodDays;
  std::map<std::tuple<const tSubject*, int, int>, int> roomsInUse;
  for (const tHour* hour : SchoolData().Hours()) {
    if (!hour->done()) continue;
    const tElement* element = hour->Element();
    // The subject's per-period maximum and the rooms are tested at a session's first period only:
    // a block's later periods are not held to them.
    ++roomsInUse[{hour->Subject(), hour->Day(), hour->Lesson()}];
    // Counts, for each element and first period, the distinct days it starts there. That count is
    // compared with the subject's MaxCounter for that period.
    elementPeriodDays[{element, hour->Lesson()}].insert(hour->Day());
    for (int period = hour->Lesson(); period < hour->Lesson() + hour->SessionLen(); ++period) {
      for (int t = 0; t < element->UpTeacherCount(); ++t) {
        // Daily counts add every period of a block, so a 3-period block adds 3 to its teacher's
        // day.
        ++teacherDay[{element->GetUpTeacher(t), hour->Day()}];
        // Per-period counts are sets of days: a teacher at period 2 on days 1 and 3 counts 2.
        teacherPeriodDays[{element->GetUpTeacher(t), period}].insert(hour->Day());
      }
    }
  }
  TLimitExcess excess;
  // Only counts over their limit are stored, by how much: 6 lessons against a maximum of 4 records
  // 2.
  auto note = [&excess](const std::string& what, int count, int limit) {
    if (count > limit) excess[what] = count - limit;
  };
  for (const auto& [key, count] : teacherDay) {
    note(key.first->name() + " on day " + std::to_string(key.second), count, key.first->MaxOnDay(key.second));
  }
  for (const auto& [key, days] : teacherPeriodDays) {
    note(key.first->name() + " at period " + std::to_string(key.second), static_cast<int>(days.size()),
         key.first->MaxAtPeriod(key.second));
  }
  for (const auto& [key, days] : elementPeriodDays) {
    note("element " + std::to_string(key.first->ndx()) + " at period " + std::to_string(key.second),
         static_cast<int>(days.size()), key.first->subject()->MaxCounter(key.second));
  }
  for (const auto& [key, inUse] : roomsInUse) {
    const tSubject* subject = std::get<0>(key);
    // Subjects with a MaxHalls of 0 or below are not checked for rooms.
    if (subject->MaxHalls() > 0) note(subject->name() + " rooms", inUse, subject->MaxHalls());
  }
  return excess;
}

void ExpectNoNewExcess(const TLimitExcess& before, const TLimitExcess& after) {
  for (const auto& [what, amount] : after) {
    const auto was = before.find(what);
    // A limit passed now but not before, or passed by more than before, fails. A smaller or
    // vanished excess passes.
    EXPECT_TRUE(was != before.end() && was->second >= amount) << what << " is over its limit by " << amount;
  }
}

}  // namespace vantorel
