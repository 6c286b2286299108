/*
 * Reads the current data set through School() and turns each kind of record into book rows that
 * refer to one another by name or section code, in the order the school lists them. Every row's
 * number is 0, as none comes from a sheet. Per-day and per-period limits go through Values, which
 * shrinks equal numbers to one. Busy, closed and unavailable periods become one cell per marked
 * day and period, and lessons come only from hours that are placed.
 */
#include "importers/SchoolBookExport.h"

#include <map>

#include "base/Utils.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/Interval.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SectionCode.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "school/School.h"

namespace vantorel {
namespace {

// Reads values 1 to count and keeps only the first when all are equal. Example: 6,6,6 gives {6},
// 6,4,6 keeps all three, and count 0 gives an empty vector.
template <class Read>
std::vector<int> Values(int count, Read read) {
  std::vector<int> values;
  for (int i = 1; i <= count; ++i) values.push_back(read(i));
  // One number stands for all when they are equal.
  for (int value : values)
    if (value != values.front()) return values;
  if (!values.empty()) values.resize(1);
  return values;
}

TBookSchool SchoolOf(const TSchoolRec& rec) {
  TBookSchool school;
  school.name = rec.name();
  school.city = rec.City();
  school.note = rec.Note();
  // The name of day 1 of the school's week, the same text DayName(1) gives.
  school.firstDay = WeekdayName(1, rec.FirstDay());
  school.dayCount = rec.DayCount();
  school.dayLen = rec.DayLen();
  std::vector<int> breaks;
  // Scans every period up to kMaxPeriods, not just the school's day, and lists those with a
  // nonzero break before them.
  for (int period = 1; period <= kMaxPeriods; ++period)
    if (rec.breaks(period) != 0) breaks.push_back(period);
  school.breaksBefore = breaks;
  school.requiredBackups = rec.RequiredBackups();
  school.closeExtraPeriods = rec.CloseExtraPeriods();
  school.distribution = rec.Destribution();
  school.sectionCodeType = rec.SectionCode();
  return school;
}

TBookTiming TimingOf(TTiming& timing) {
  std::vector<int> breaks;
  for (int i = 0; i < timing.IntervalCount(); ++i) {
    const TInterval* interval = timing.GetInterval(i);
    if (interval->IntervalType() == TIntervalTypes::itBreak) breaks.push_back(interval->Length());
  }
  // Break lengths keep the timing's interval order; intervals of other types add nothing.
  return {0, timing.TimingName(), timing.StartTime(), timing.PeriodLength(), timing.TransitionLength(), breaks};
}

std::string DayName(int day) { return WeekdayName(day, School().SchoolRec().FirstDay()); }

// The cells of a grid in the given state, within the owner's day.
void AddCells(const tTimeTable& grid, const std::string& owner, int dayLen, tStateValue state,
              std::vector<TBookCell>& cells) {
  // Days come from the school and periods from the owner's own day length, so a section with a
  // shorter day gives no cells beyond it.
  for (int day = 1; day <= School().DayCount(); ++day)
    for (int period = 1; period <= dayLen; ++period)
      if (grid.GetStateTbl(day, period) == state) cells.push_back({0, owner, DayName(day), period});
}

}  // namespace

TSchoolBook SchoolBookOfDataSet() {
  tSchool& school = School();
  TSchoolBook book;
  book.school = SchoolOf(school.SchoolRec());
  const int dayCount = school.DayCount();
  const int dayLen = school.DayLen();
  for (TTiming* timing : school.Timings()) book.timings.push_back(TimingOf(*timing));
  for (const tSubject* s : school.subjects()) {
    book.subjects.push_back({0, s->name(), s->SessionLen(), s->MaxHalls(), s->GroupNo(), s->NoBreak(), s->shared(),
                             Values(dayLen, [&](int p) { return s->MaxCounter(p); })});
  }
  // A grade with no such section gets no value rather than an empty list, which lets the grades'
  // sheet drop its column when no grade has one.
  std::map<const TGrade*, std::vector<std::string>> withoutPupils;  // only the grades with such a section
  for (const tSection* section : school.Sections())
    if (section->WithoutPupils()) withoutPupils[section->Grade()].push_back(section->code());
  for (const TGrade* g : school.Grades()) {
    const auto marked = withoutPupils.find(g);
    book.grades.push_back({0, g->name(), g->code(), g->MySectionCount(), g->TotalHours(), g->GradeDayLen(),
                           g->Timing()->TimingName(), std::nullopt,
                           marked != withoutPupils.end() ? std::optional(marked->second) : std::nullopt});
    // Section codes are written only when the school uses its own codes; otherwise sectionCodes
    // stays unset.
    if (school.SchoolRec().SectionCode() != scCustom) continue;
    std::vector<std::string> codes;
    for (const tSection* section : school.Sections())
      if (section->Grade() == g) codes.push_back(section->customCode());
    book.grades.back().sectionCodes = codes;
  }
  for (const tGradeSubject* gs : school.GradeSubjects()) {
    if (gs->PeriodCount() <= 0) continue;  // never stored
    book.gradeSubjects.push_back({0, gs->grade()->name(), gs->subject()->name(), gs->PeriodCount()});
  }
  for (const tTeacher* t : school.Teachers()) {
    std::vector<std::string> subjects;
    // A teacher's subjects are the subjects of the specials that point to this teacher, in the
    // specials' order.
    for (const tSpecial* special : school.Specials())
      if (special->Teacher() == t) subjects.push_back(special->Subject()->name());
    book.teachers.push_back({0, t->name(), t->TotalHours(), t->MaxBackups(), t->MaxDailyBackups(), subjects,
                             Values(dayCount, [&](int d) { return t->MaxOnDay(d); }),
                             Values(dayLen, [&](int p) { return t->MaxAtPeriod(p); })});
    // Busy cells use the school's day length; the sections' closed cells below use each section's
    // own.
    AddCells(*t, t->name(), dayLen, tStateValue::TeacherBusy, book.busy);
  }
  for (const tSection* section : school.Sections())
    AddCells(*section, section->code(), section->DayLen(), tStateValue::SectionClosed, book.closed);
  // Each pair of an element's sections and specials is one assignment: 2 sections with 1 special
  // give 2 rows.
  for (const tElement* element : school.Elements()) {
    for (const tSection* section : element->UpSections())
      for (const tSpecial* special : element->UpSpecials())
        book.assignments.push_back({0, special->Teacher()->name(), special->Subject()->name(), section->code()});
  }
  for (const tRoom* room : school.Rooms()) {
    std::vector<std::string> subjects, homes;
    for (const tSubject* subject : room->Subjects()) subjects.push_back(subject->name());
    for (const tSection* section : room->HomeSections()) homes.push_back(section->code());
    book.rooms.push_back({0, room->name(), room->code(), room->Capacity(), subjects, homes});
    for (int day = 1; day <= dayCount; ++day)
      for (int period = 1; period <= dayLen; ++period)
        if (room->Unavailable(day, period)) book.roomsClosed.push_back({0, room->name(), DayName(day), period});
  }
  for (const tHour* hour : school.Hours()) {
    // Unplaced hours leave no lesson row; placed ones carry their locked mark and length 0,
    // meaning any session.
    if (!hour->done()) continue;
    const tElement* element = hour->Element();
    // Only a room set by hand is the person's; the others are placed again after every change.
    const std::string room = hour->RoomByHand() && hour->Room() != nullptr ? hour->Room()->name() : std::string();
    book.lessons.push_back({0, element->section()->code(), element->subject()->name(), DayName(hour->Day()),
                            hour->Lesson(), hour->locked(), 0, room});
  }
  return book;
}

}  // namespace vantorel
