/*
 * Turns the loaded school into one ordered JSON document in a fixed section order, from the school
 * record through timings, subjects and grades down to sessions and backups. Cross-references are
 * written as zero-based list positions through Position, with -1 for a missing record. Rooms, room
 * fields of sessions and without_pupils are written only where the school uses them, so other
 * schools dump unchanged. Every state grid is 6 days by 11 periods and every counter list has 12
 * entries, whatever the school's own day count and length.
 */
#include "app/cli/DumpJson.h"

#include "model/BackupHour.h"
#include "model/Element.h"
#include "model/Globals.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "school/School.h"
#include "storage/DataFileRecords.h"

namespace vantorel::cli {
namespace {

using Json = nlohmann::ordered_json;

// The dump's shape is fixed by these sizes, not by the school's DayCount or DayLen, so every dump
// has grids of the same size.
constexpr int kDays = 6;
constexpr int kPeriods = 11;
constexpr int kCounters = 12;

// Position is the record's ndx, zero-based; a null reference becomes -1.
int Position(const tSerialNo* record) { return record == nullptr ? -1 : record->ndx(); }

// The stored state bytes, days 1..6 by periods 1..11.
Json States(const tTimeTable& grid) {
  // The result is day-major: days[d - 1][p - 1] holds the state at day d and period p.
  Json days = Json::array();
  for (int day = 1; day <= kDays; ++day) {
    Json periods = Json::array();
    for (int period = 1; period <= kPeriods; ++period)
      periods.push_back(static_cast<int>(grid.GetStateTbl(day, period)));
    days.push_back(periods);
  }
  return days;
}

// read is called with 0 through 11, and its answers are kept in that order.
template <class Read>
Json Counters(Read read) {
  Json values = Json::array();
  for (int i = 0; i < kCounters; ++i) values.push_back(read(i));
  return values;
}

Json School(const TSchoolRec& rec) {
  return {{"name", rec.name()},
          {"first_day", rec.FirstDay()},
          {"day_count", rec.DayCount()},
          {"day_length", rec.DayLen()},
          {"close_extra_periods", rec.CloseExtraPeriods()},
          {"section_code", rec.SectionCode()},
          {"distribution", rec.Destribution()},
          {"required_backups", rec.RequiredBackups()}};
}

Json Timing(TTiming& timing) {
  Json intervals = Json::array();
  for (int i = 0; i < timing.IntervalCount(); ++i) {
    const TInterval* interval = timing.GetInterval(i);
    // Each interval becomes a [type as integer, length] pair.
    intervals.push_back(Json::array({static_cast<int>(interval->IntervalType()), interval->Length()}));
  }
  return {{"name", timing.TimingName()},
          {"start_time", timing.StartTime()},
          {"period_length", timing.PeriodLength()},
          {"transition_length", timing.TransitionLength()},
          {"intervals", intervals}};
}

Json Subject(const tSubject& subject) {
  return {{"name", subject.name()},
          {"session_len", subject.SessionLen()},
          {"no_break", subject.NoBreak()},
          {"rooms", subject.MaxHalls()},
          {"group", subject.GroupNo()},
          {"shared", subject.shared()},
          {"max_at_period", Counters([&](int i) { return subject.MaxCounter(i); })}};
}

Json Teacher(const tTeacher& teacher) {
  return {{"name", teacher.name()},
          {"total_hours", teacher.TotalHours()},
          {"max_on_day", Counters([&](int i) { return teacher.MaxOnDay(i); })},
          {"max_at_period", Counters([&](int i) { return teacher.MaxAtPeriod(i); })},
          {"max_backups", teacher.MaxBackups()},
          {"max_daily_backups", teacher.MaxDailyBackups()},
          {"states", States(teacher)}};
}

Json Element(const tElement& element) {
  Json specials = Json::array();
  // Specials and sections are written as positions into the dump's specials and sections arrays.
  for (const tSpecial* special : element.UpSpecials()) specials.push_back(Position(special));
  Json sections = Json::array();
  for (const tSection* section : element.UpSections()) sections.push_back(Position(section));
  return {{"specials", specials},
          {"sections", sections},
          {"period_count", element.PeriodCount()},
          {"session_len", element.SessionLen()}};
}

// The cells a room cannot be used, as [day, period] pairs.
Json UnavailableCells(const tRoom& room) {
  Json cells = Json::array();
  for (int day = 1; day <= kDays; ++day) {
    for (int period = 1; period <= kPeriods; ++period) {
      // Only unavailable cells are listed, so a room free all week gives [].
      if (room.Unavailable(day, period)) cells.push_back(Json::array({day, period}));
    }
  }
  return cells;
}

Json Room(const tRoom& room) {
  Json subjects = Json::array();
  for (const tSubject* subject : room.Subjects()) subjects.push_back(Position(subject));
  Json sections = Json::array();
  for (const tSection* section : room.HomeSections()) sections.push_back(Position(section));
  return {{"name", room.name()},
          {"code", room.code()},
          {"capacity", room.Capacity()},
          {"subjects", subjects},
          {"unavailable", UnavailableCells(room)},
          {"home_sections", sections}};
}

}  // namespace

Json DumpSchool(tSchool& school) {
  Json out;
  // version comes first, ahead of the school record.
  out["version"] = WrittenVersion(school);
  out["school"] = School(school.SchoolRec());
  out["timings"] = Json::array();
  for (TTiming* timing : school.Timings()) out["timings"].push_back(Timing(*timing));
  out["subjects"] = Json::array();
  for (const tSubject* subject : school.subjects()) out["subjects"].push_back(Subject(*subject));
  out["grades"] = Json::array();
  for (const TGrade* grade : school.Grades()) {
    out["grades"].push_back({{"name", grade->name()},
                             {"code", grade->code()},
                             {"total_hours", grade->TotalHours()},
                             {"day_len", grade->GradeDayLen()},
                             {"timing", Position(grade->Timing())}});
  }
  out["grade_subjects"] = Json::array();
  for (const tGradeSubject* gs : school.GradeSubjects()) {
    out["grade_subjects"].push_back(
        {{"grade", Position(gs->grade())}, {"subject", Position(gs->subject())}, {"periods", gs->PeriodCount()}});
  }
  out["sections"] = Json::array();
  for (const tSection* section : school.Sections()) {
    out["sections"].push_back({{"grade", Position(section->Grade())},
                               {"code", section->code()},
                               {"total_hours", section->TotalHours()},
                               {"states", States(*section)}});
    // Only where it is set, so that every other school dumps as before.
    if (section->WithoutPupils()) out["sections"].back()["without_pupils"] = true;
  }
  out["teachers"] = Json::array();
  for (const tTeacher* teacher : school.Teachers()) out["teachers"].push_back(Teacher(*teacher));
  // Only a school with rooms has them, so that every other school dumps as before.
  const bool rooms = school.HasRooms();
  if (rooms) {
    out["rooms"] = Json::array();
    for (const tRoom* room : school.Rooms()) out["rooms"].push_back(Room(*room));
  }
  out["specials"] = Json::array();
  for (const tSpecial* special : school.Specials()) {
    out["specials"].push_back({{"teacher", Position(special->Teacher())}, {"subject", Position(special->Subject())}});
  }
  out["elements"] = Json::array();
  for (const tElement* element : school.Elements()) out["elements"].push_back(Element(*element));
  out["sessions"] = Json::array();
  for (const tHour* hour : school.Hours()) {
    // day and period are written for every session, placed or not; placed says whether they mean
    // anything.
    Json session = {{"element", Position(hour->Element())},
                    {"length", hour->SessionLen()},
                    {"placed", hour->done()},
                    {"locked", hour->locked()},
                    {"day", hour->Day()},
                    {"period", hour->Lesson()}};
    if (rooms) {
      // room is -1 for a session without a room; room_by_hand records whether the room was set by
      // hand.
      session["room"] = Position(hour->Room());
      session["room_by_hand"] = hour->RoomByHand();
    }
    out["sessions"].push_back(session);
  }
  out["backups"] = Json::array();
  for (const TBackupHour* backup : school.Backups()) {
    // Each backup gives its day, period and the position of its teacher.
    out["backups"].push_back(
        {{"day", backup->DayNo()}, {"period", backup->PeriodNo()}, {"teacher", Position(backup->Teacher())}});
  }
  return out;
}

}  // namespace vantorel::cli
