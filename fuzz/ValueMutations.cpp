/*
 * Carries out the value fuzzer's edits. MutateValues reads a byte to choose one of ten mutators.
 * That mutator then reads more bytes from the same TFuzzBytes stream to pick a record, a field and
 * a new value, so the order of reads decides what a given input does. Changes to an element's or a
 * special's links run inside WithLessonsLifted, which unplaces the lessons concerned and books
 * them again afterwards. A TInternalError thrown by one edit is caught in MutateValues, so a
 * refused edit does not end the run.
 */
#include "ValueMutations.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "base/InternalError.h"
#include "model/BackupHour.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/TimeTable.h"
#include "model/Timing.h"
#include "school/School.h"

namespace vantorel {
namespace {

template <class T>
T* Pick(TFuzzBytes& in, const TList<T>& list) {
  // An empty list gives nullptr without reading a byte, so every caller checks for null before
  // using the record.
  return list.Count() > 0 ? list[in.Index(list.Count())] : nullptr;
}

// A link to another record of the list. Only a duty may link to no record (one nobody covers): the
// reader refuses a missing link elsewhere, and the school in memory could not even be emptied.
template <class T>
T* Link(TFuzzBytes& in, const TList<T>& list) {
  // Null comes back only when the list is empty. The record is then chosen by the same Index read
  // as in Pick.
  return Pick(in, list);
}

template <class T>
T* LinkOrNone(TFuzzBytes& in, const TList<T>& list) {
  // Always reads one byte, even when the list is empty. 0xFF means no record, and any other byte
  // is taken modulo the count: byte 7 with 3 teachers gives teachers[1].
  const uint8_t b = in.Byte();
  return b == 0xFF || list.Count() == 0 ? nullptr : list[b % list.Count()];
}

// A lesson's stored place and length as the reader takes them (0 to the grid's size); the model in
// memory never holds more, and the byte fuzzer sees to the reader's refusal of anything else.
int Stored(int value, int most) { return std::clamp(value, 0, most); }

// A state code: mostly the marks a person sets, sometimes any code a file may hold.
tStateValue State(TFuzzBytes& in) {
  static constexpr std::array kMarks{tStateValue::spc, tStateValue::TeacherBusy, tStateValue::SectionClosed,
                                     tStateValue::meeting};
  const uint8_t b = in.Byte();
  // Bytes 0 to 199 pick one of the four marks by b % 4, so byte 6 gives SectionClosed. Bytes 200
  // to 255 cast b % kStateValueCount straight to a code.
  return b < 200 ? kMarks[b % kMarks.size()] : static_cast<tStateValue>(b % kStateValueCount);
}

// Takes the placed lessons of the elements out of their grids, runs the change and puts them back
// where they were (a place that no longer fits leaves the lesson unplaced).
void WithLessonsLifted(const std::vector<tElement*>& elements, const std::function<void()>& change) {
  // Records one placed lesson before it is deleted, so it can be booked again on its old day and
  // period with its old lock.
  struct TPlace {
    tElement* element;
    tHour* hour;
    int day, period;
    bool locked;
  };
  std::vector<TPlace> lifted;
  for (tElement* element : elements)
    for (tHour* hour : element->MyHours())
      if (hour->done()) lifted.push_back({element, hour, hour->Day(), hour->Period(), hour->locked()});
  // Every lesson is deleted before the change runs, so the change sees none of these elements'
  // lessons booked.
  for (const TPlace& p : lifted) p.hour->Delete();
  change();
  for (const TPlace& p : lifted) {
    // The change may have split the element's lessons anew.
    const auto& hours = p.element->MyHours();
    if (std::find(hours.begin(), hours.end(), p.hour) == hours.end()) continue;
    try {
      // The booking comes before the lock, so the lock lands on the rebooked lesson. A
      // TInternalError is swallowed so that the remaining lessons are still put back.
      p.hour->SetHour(p.day, p.period);
      p.hour->SetLocked(p.locked);
    } catch (const TInternalError&) {
    }
  }
}

// Keeps the school's order and returns every element for which isSpecial(special) holds.
// MutateSpecial uses it to lift those elements' lessons.
std::vector<tElement*> ElementsOf(tSchool& school, const tSpecial* special) {
  std::vector<tElement*> found;
  for (tElement* element : school.Elements())
    if (element->isSpecial(special)) found.push_back(element);
  return found;
}

void MutateSchoolRec(TFuzzBytes& in, tSchool& school) {
  TSchoolRec& rec = school.SchoolRec();
  // One byte modulo 8 picks the field. Cases 0 and 1 pass the current day count and day length to
  // in.Value, and the other cases pass fixed small numbers.
  switch (in.Byte() % 8) {
    case 0: rec.SetDayCount(in.Value(school.DayCount())); break;
    case 1: rec.SetDayLen(in.Value(school.DayLen())); break;
    case 2: rec.SetDestribution(in.Value(1)); break;
    case 3: rec.SetRequiredBackups(in.Value(3)); break;
    case 4: rec.SetCloseExtraPeriods(in.Value(2)); break;
    case 5: rec.SetFirstDay(in.Value(7)); break;
    // Boolean fields take the low bit of a fresh byte.
    case 6: rec.SetSameDayLen((in.Byte() & 1) != 0); break;
    default: rec.SetSeveralTimings((in.Byte() & 1) != 0); break;
  }
}

void MutateSubject(TFuzzBytes& in, tSchool& school) {
  tSubject* subject = Pick(in, school.subjects());
  if (subject == nullptr) return;
  switch (in.Byte() % 6) {
    case 0: subject->SetSessionLen(in.Value(2)); break;
    case 1: subject->SetGroupNo(in.Value(3)); break;
    case 2: subject->SetMaxHalls(in.Value(3)); break;
    case 3: subject->Setshared((in.Byte() & 1) != 0); break;
    case 4: subject->SetNoBreak((in.Byte() & 1) != 0); break;
    default: {
      // Index(kMaxPeriods + 2) gives 0 to kMaxPeriods + 1, so this slot can lie outside the
      // 1-based cells used for state marks.
      const int period = in.Index(kMaxPeriods + 2);
      subject->SetMaxAtPeriod(period, in.Value(school.DayCount()));
    }
  }
}

void MutateGradeSubject(TFuzzBytes& in, tSchool& school) {
  tGradeSubject* link = Pick(in, school.GradeSubjects());
  if (link == nullptr) return;
  switch (in.Byte() % 4) {
    case 0: link->SetPeriodCount(in.Value(link->PeriodCount())); break;
    case 1: link->SetGrade(Link(in, school.Grades())); break;
    case 2: link->SetSubject(Link(in, school.subjects())); break;
    default: link->SetmaxDays(in.Index(tGradeSubject::kMaxDaysSize), in.Value(school.DayCount()));
  }
}

void MutateGrade(TFuzzBytes& in, tSchool& school) {
  TGrade* grade = Pick(in, school.Grades());
  if (grade == nullptr) return;
  switch (in.Byte() % 4) {
    case 0: grade->SetGradeDayLen(in.Value(school.DayLen())); break;
    case 1: grade->SetTotalHours(in.Value(grade->TotalHours())); break;
    // The slot comes from Index(16), and the value is narrowed to uint8_t for SetMaxFreq.
    case 2: grade->SetMaxFreq(in.Index(16), static_cast<uint8_t>(in.Value(3))); break;
    default: grade->SetTiming(Link(in, school.Timings())); break;
  }
}

void MutateSection(TFuzzBytes& in, tSchool& school) {
  tSection* section = Pick(in, school.Sections());
  if (section == nullptr) return;
  // The low bit of one byte chooses between relinking the grade and marking one cell. Cells are
  // 1-based: day 1 to kMaxDays, period 1 to kMaxPeriods.
  if ((in.Byte() & 1) != 0) {
    section->SetGrade(Link(in, school.Grades()));
  } else {
    const int day = 1 + in.Index(kMaxDays);
    section->SetState(day, 1 + in.Index(kMaxPeriods), State(in));
  }
}

void MutateTeacher(TFuzzBytes& in, tSchool& school) {
  tTeacher* teacher = Pick(in, school.Teachers());
  if (teacher == nullptr) return;
  switch (in.Byte() % 6) {
    case 0: teacher->SetTotalHours(in.Value(teacher->TotalHours())); break;
    case 1: teacher->SetMaxBackups(in.Value(2)); break;
    case 2: teacher->SetMaxDailyBackups(in.Value(1)); break;
    case 3: {
      const int day = in.Index(kMaxDays + 2);
      teacher->SetMaxOnDay(day, in.Value(school.DayLen()));
      break;
    }
    case 4: {
      const int period = in.Index(kMaxPeriods + 2);
      teacher->SetMaxAtPeriod(period, in.Value(school.DayCount()));
      break;
    }
    default: {
      const int day = 1 + in.Index(kMaxDays);
      teacher->SetState(day, 1 + in.Index(kMaxPeriods), State(in));
    }
  }
}

void MutateSpecial(TFuzzBytes& in, tSchool& school) {
  tSpecial* special = Pick(in, school.Specials());
  if (special == nullptr) return;
  // The link kind is read before the target, so the byte order never depends on the lists.
  const bool teacher = (in.Byte() & 1) != 0;
  tTeacher* newTeacher = teacher ? Link(in, school.Teachers()) : nullptr;
  tSubject* newSubject = teacher ? nullptr : Link(in, school.subjects());
  // An empty list gives null here, and the special is then left alone without lifting any lessons.
  if (newTeacher == nullptr && newSubject == nullptr) return;
  // Lessons are lifted only for the elements that isSpecial ties to this special.
  WithLessonsLifted(ElementsOf(school, special), [&] {
    if (teacher)
      special->SetTeacher(newTeacher);
    else
      special->SetSubject(newSubject);
  });
}

void MutateElement(TFuzzBytes& in, tSchool& school) {
  tElement* element = Pick(in, school.Elements());
  if (element == nullptr) return;
  switch (in.Byte() % 6) {
    case 0: {
      tSection* section = Link(in, school.Sections());
      // addUpSection runs while the element's own lessons are out of their grids. Lessons still
      // held by the element are booked again afterwards.
      WithLessonsLifted({element}, [&] { element->addUpSection(section); });
      break;
    }
    case 1: {
      tSection* section = Link(in, school.Sections());
      WithLessonsLifted({element}, [&] { element->DeleteUpSection(section); });
      break;
    }
    case 2: {
      tSpecial* special = Link(in, school.Specials());
      WithLessonsLifted({element}, [&] { element->addUpSpecial(special); });
      break;
    }
    case 3: {
      tSpecial* special = Link(in, school.Specials());
      // Removal is tried only when the element has several teachers and already holds this
      // special. Otherwise the case ends with no change.
      if (element->MultiTeachers() && element->isSpecial(special)) {
        WithLessonsLifted({element}, [&] { element->DeleteUpSpecial(special); });
      }
      break;
    }
    case 4: element->SetInputSubjectFreq(in.Value(2)); break;
    default: element->SetAvailDaySpecified((in.Byte() & 1) != 0); break;
  }
}

void MutateHour(TFuzzBytes& in, tSchool& school) {
  tHour* hour = Pick(in, school.Hours());
  if (hour == nullptr) return;
  switch (in.Byte() % 5) {
    case 0: {
      const int day = in.Value(school.DayCount());
      const int period = in.Value(school.DayLen());
      // Only cells of the grids can be booked in memory; the reader judges the rest.
      if (day >= 1 && day <= kMaxDays && period >= 1 && hour->SessionLen() >= 1 &&
          int64_t{period} + hour->SessionLen() - 1 <= kMaxPeriods)
        hour->SetHour(day, period);
      break;
    }
    case 1:
      // Only a placed lesson is deleted; an unplaced one is left as it is.
      if (hour->done()) hour->Delete();
      break;
    case 2: hour->SetLocked((in.Byte() & 1) != 0); break;
    case 3:
      // An unplaced lesson's block length and last place are stored as they are.
      if (!hour->done()) hour->SetSessionLen(Stored(in.Value(hour->SessionLen()), kMaxPeriods));
      break;
    default:
      if (!hour->done()) {
        // Stored clamps the values: a day above kMaxDays is stored as kMaxDays, and a negative one
        // as 0. Periods are clamped the same way to 0..kMaxPeriods.
        const int day = Stored(in.Value(school.DayCount()), kMaxDays);
        hour->SetPlace(day, Stored(in.Value(school.DayLen()), kMaxPeriods));
      }
  }
}

void MutateDuty(TFuzzBytes& in, tSchool& school) {
  TBackupHour* duty = Pick(in, school.Backups());
  if (duty == nullptr) return;
  switch (in.Byte() % 4) {
    case 0: duty->SetDayNo(in.Value(school.DayCount())); break;
    case 1: duty->SetPeriodNo(in.Value(school.DayLen())); break;
    // Only a duty can lose its teacher, through LinkOrNone.
    case 2: duty->SetTeacher(LinkOrNone(in, school.Teachers())); break;
    default: duty->SetBackupOrder(in.Value(2)); break;
  }
}

}  // namespace

void MutateValues(TFuzzBytes& in, tSchool& school, int most) {
  using TMutation = void (*)(TFuzzBytes&, tSchool&);
  static constexpr std::array<TMutation, 10> kMutations{
      MutateSchoolRec, MutateSubject, MutateGradeSubject, MutateGrade, MutateSection,
      MutateTeacher,   MutateSpecial, MutateElement,      MutateHour,  MutateDuty,
  };
  // Stops after `most` rounds or when the input runs out, whichever comes first. A `most` of zero
  // or less makes no edit.
  for (int n = 0; n < most && !in.AtEnd(); ++n) {
    // Each round spends one byte on the choice, byte % 10. Byte 23 picks index 3, MutateGrade.
    const TMutation mutate = kMutations[in.Byte() % kMutations.size()];
    try {
      // Only TInternalError is caught here; any other exception reaches the caller.
      mutate(in, school);
    } catch (const TInternalError&) {
      // An edit the model refuses (a booking that clashes) changes nothing.
    }
  }
}

}  // namespace vantorel
