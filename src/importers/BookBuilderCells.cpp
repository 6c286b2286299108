// The week cells of a school workbook: teachers' busy marks, sections' closed periods and placed
// lessons, each at a day (by name or number) and a period of the school's week.
#include <fmt/format.h>

#include <set>

#include "base/ArabicFolding.h"
#include "base/Utils.h"
#include "engine/Placement.h"
#include "engine/RoomIndex.h"
#include "engine/RoomPlacement.h"
#include "engine/Search.h"
#include "importers/BookBuilder.h"
#include "importers/SchoolBookNames.h"
#include "model/Element.h"
#include "model/ElementsIndex.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "school/School.h"

namespace vantorel {

using namespace book_names;

namespace {

// Closing a cell takes out a lesson placed there, as the window does; the teachers' marks follow
// when the build brings their schedules up to date.
void TakeOutAndClose(tSection& section, int day, int period) {
  if (tHour* hour = section.GetSessionTbl(day, period)) hour->Delete();
  section.SetState(day, period, tStateValue::SectionClosed);
}

}  // namespace

tSection* TBookBuilder::Section(const TCellPlace& place, const std::string& code) const {
  const auto found = fSections.find(FoldArabic(code));
  if (found != fSections.end()) return found->second;
  Refuse(place,
         fmt::format("there is no section \"{}\": a section is its grade's code and its number, as \"7/1\"", code),
         fmt::format("لا توجد شعبة «{}»: الشعبة رمز صفها ثم رقمها، مثل «7/1»", code));
  return nullptr;
}

tRoom* TBookBuilder::RoomNamed(const TCellPlace& place, const std::string& name) const {
  tRoom* room = School().FindRoom(name);
  // Written another way («مختبر» for «مُختبر»), it is the same room, as with every other name.
  for (tRoom* other : School().Rooms())
    if (room == nullptr && FoldArabic(other->name()) == FoldArabic(name)) room = other;
  if (room == nullptr)
    Refuse(place, fmt::format("there is no room named \"{}\" (sheet \"{}\")", name, kRoomSheet),
           fmt::format("لا توجد قاعة باسم «{}» في ورقة «{}»", name, kRoomSheet));
  return room;
}

int TBookBuilder::Day(const TCellPlace& place, const std::string& text) const {
  const int dayCount = School().DayCount();
  for (int day = 1; day <= dayCount; ++day)
    if (text == std::to_string(day) || text == WeekdayName(day, School().SchoolRec().FirstDay())) return day;
  Refuse(place,
         fmt::format("\"{}\" is not a school day: write a day's name or its number from 1 to {}", text, dayCount),
         fmt::format("«{}» ليس من أيام الدوام: اكتب اسم اليوم أو رقمه من 1 إلى {}", text, dayCount));
  return 0;
}

int TBookBuilder::Period(const TCellPlace& place, int period, int dayLen) const {
  if (period >= 1 && period <= dayLen) return period;
  Refuse(place, fmt::format("the day has {} periods: write a period from 1 to {}", dayLen, dayLen),
         fmt::format("في اليوم {} حصص: اكتب حصة من 1 إلى {}", dayLen, dayLen));
  return 0;
}

void TBookBuilder::BuildBusy() {
  for (const TBookCell& in : fBook.busy) {
    tTeacher* teacher = Teacher({kBusySheet, in.row, kTeacher}, in.owner);
    const int day = Day({kBusySheet, in.row, kDay}, in.day);
    const int period = Period({kBusySheet, in.row, kPeriod}, in.period, School().DayLen());
    if (teacher == nullptr || day == 0 || period == 0) continue;
    teacher->SetState(day, period, tStateValue::TeacherBusy);
  }
}

void TBookBuilder::BuildClosed() {
  std::map<tSection*, std::set<std::pair<int, int>>> closed;
  for (const TBookCell& in : fBook.closed) {
    tSection* section = Section({kClosedSheet, in.row, kSection}, in.owner);
    const int day = Day({kClosedSheet, in.row, kDay}, in.day);
    if (section == nullptr) continue;
    const int period = Period({kClosedSheet, in.row, kPeriod}, in.period, section->DayLen());
    if (day == 0 || period == 0) continue;
    closed[section].emplace(day, period);
  }
  // A lesson left on a closed cell would be counted now and dropped by the next read of the file.
  if (!fBook.closedComplete) {
    for (const auto& [section, cells] : closed)
      for (const auto& [day, period] : cells) TakeOutAndClose(*section, day, period);
    return;
  }
  for (tSection* section : School().Sections()) {
    const auto& cells = closed[section];
    for (int day = 1; day <= School().DayCount(); ++day)
      for (int period = 1; period <= section->DayLen(); ++period) {
        const bool close = cells.count({day, period}) != 0;
        const tStateValue state = section->GetStateTbl(day, period);
        if (close && state != tStateValue::SectionClosed) TakeOutAndClose(*section, day, period);
        if (!close && state == tStateValue::SectionClosed) section->SetState(day, period, tStateValue::spc);
      }
  }
}

void TBookBuilder::BuildLessons() {
  // The rooms are placed once, after the last lesson, not after each one (which made a large
  // school's import grow with the square of its lessons).
  const TRoomsAfterChange rooms(TRoomPlacementMode::KeepCurrent);
  // The rooms and the assignments stand while the lessons are placed: each placement and lock reads
  // one index of them instead of gathering its own, and the grids' match is checked once at the end
  // (each of the three made a school of many fixed lessons grow with the square of its size).
  const TRoomIndexScope roomIndex;
  const TElementsIndexScope elementsIndex(School().Elements());
  IndexRecords();
  bool placedAny = false;
  for (const TBookLesson& in : fBook.lessons) {
    tSection* section = Section({kLessonSheet, in.row, kSection}, in.section);
    tSubject* subject = Subject({kLessonSheet, in.row, kSubject}, in.subject);
    const int day = Day({kLessonSheet, in.row, kDay}, in.day);
    if (section == nullptr || subject == nullptr) continue;
    tElement* element = ElementOf(section, subject);
    if (element == nullptr) {
      Refuse({kLessonSheet, in.row, kSubject},
             fmt::format("{} has no assignment of \"{}\" (sheet \"{}\")", in.section, in.subject, kAssignmentSheet),
             fmt::format("ليس للشعبة {} إسناد في «{}» في ورقة «{}»", in.section, in.subject, kAssignmentSheet));
      continue;
    }
    const int period = Period({kLessonSheet, in.row, kPeriod}, in.period, section->DayLen());
    if (day == 0 || period == 0) continue;
    tHour* hour = nullptr;
    for (tHour* candidate : element->MyHours())
      if (!candidate->done() && (in.length == 0 || candidate->SessionLen() == in.length)) {
        hour = candidate;
        break;
      }
    std::string why;
    if (hour != nullptr && BookWhereAllowed(*hour, day, period, why)) {
      placedAny = true;
      hour->SetLocked(in.locked);
      if (tRoom* room = in.room.empty() ? nullptr : RoomNamed({kLessonSheet, in.row, kRoom}, in.room))
        hour->SetRoom(room, true);
      continue;
    }
    if (fBook.lessonsWhereTheyFit) {
      ++fUnplaced;
      continue;
    }
    if (hour == nullptr)
      Refuse({kLessonSheet, in.row, kSubject},
             fmt::format("every lesson of \"{}\" in {} is placed already", in.subject, in.section),
             fmt::format("كل حصص «{}» في الشعبة {} موضوعة من قبل", in.subject, in.section));
    else
      Refuse({kLessonSheet, in.row, kPeriod}, "the lesson cannot be placed there: " + why,
             "لا يمكن وضع الحصة هنا: " + why);
  }
  if (placedAny) SchoolCheckMatch();
}

}  // namespace vantorel
