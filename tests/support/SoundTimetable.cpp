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
    if (hour->locked()) locked[hour->ndx()] = {hour->Day(), hour->Lesson()};
  }
  return locked;
}

void ExpectTimetableSound(const TLockedPlaces& lockedBefore) {
  auto& school = SchoolData();
  std::set<Cell> taken;
  std::map<std::pair<const tTeacher*, int>, int> teacherDay;
  std::map<std::pair<const tTeacher*, int>, std::set<int>> teacherPeriodDays;
  std::map<std::pair<const tElement*, int>, std::set<int>> elementPeriodDays;
  std::map<std::tuple<const tSubject*, int, int>, int> roomsInUse;
  for (const tHour* hour : school.Hours()) {
    if (!hour->done()) continue;
    SCOPED_TRACE(testing::Message() << "session " << hour->ndx());
    const tElement* element = hour->Element();
    const int last = hour->Lesson() + hour->SessionLen() - 1;
    ASSERT_GE(hour->Day(), 1);
    ASSERT_LE(hour->Day(), school.DayCount());
    ASSERT_GE(hour->Lesson(), 1);
    ASSERT_LE(last, school.DayLen());
    ++roomsInUse[{hour->Subject(), hour->Day(), hour->Lesson()}];
    for (int period = hour->Lesson(); period <= last; ++period) {
      elementPeriodDays[{element, period}].insert(hour->Day());
      for (const tSection* section : element->UpSections()) {
        EXPECT_TRUE(taken.insert({section, hour->Day(), period}).second) << "section double-booked";
        EXPECT_EQ(section->GetStateTbl(hour->Day(), period), tStateValue::spc) << "lesson in a closed period";
      }
      for (int t = 0; t < element->UpTeacherCount(); ++t) {
        const tTeacher* teacher = element->GetUpTeacher(t);
        EXPECT_TRUE(taken.insert({teacher, hour->Day(), period}).second) << "teacher double-booked";
        EXPECT_EQ(teacher->GetStateTbl(hour->Day(), period), tStateValue::spc) << "lesson in a busy period";
        ++teacherDay[{teacher, hour->Day()}];
        teacherPeriodDays[{teacher, period}].insert(hour->Day());
      }
    }
  }
  for (const auto& [key, count] : teacherDay) {
    EXPECT_LE(count, key.first->MaxOnDay(key.second)) << key.first->name() << " on day " << key.second;
  }
  for (const auto& [key, days] : teacherPeriodDays) {
    EXPECT_LE(static_cast<int>(days.size()), key.first->MaxAtPeriod(key.second))
        << key.first->name() << " at period " << key.second;
  }
  for (const auto& [key, days] : elementPeriodDays) {
    EXPECT_LE(static_cast<int>(days.size()), key.first->subject()->MaxCounter(key.second))
        << key.first->subject()->name() << " at period " << key.second;
  }
  for (const auto& [key, inUse] : roomsInUse) {
    const tSubject* subject = std::get<0>(key);
    if (subject->MaxHalls() > 0) EXPECT_LE(inUse, subject->MaxHalls()) << subject->name() << " rooms";
  }
  for (const auto& [session, place] : lockedBefore) {
    const tHour* hour = school.GetHour(session);
    EXPECT_TRUE(hour->done() && hour->locked());
    EXPECT_EQ(std::make_pair(hour->Day(), hour->Lesson()), place) << "a locked lesson moved";
  }
}

}  // namespace vantorel
