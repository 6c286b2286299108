/*
 * One session of an element: its day, first period, length, lock and room. Placing and unplacing
 * go through the element, which books or clears the session in every teacher and section grid.
 * Most queries delegate to the element's teachers or the session's own section. SetElement must
 * come before SetHour, which raises without an element. CountErrorMatch brings the done flag back
 * in line with the grids.
 */
#include "model/Hour.h"

#include <algorithm>
#include <limits>

#include "base/ArabicText.h"
#include "base/InternalError.h"
#include "model/Element.h"
#include "model/LessonSectionCodes.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"

namespace vantorel {

tHour::~tHour() {
  // Grids must never point at a freed session, so the cells are emptied even when inconsistent.
  if (fElement != nullptr) fElement->RemoveHour(this);
}

void tHour::SetRoom(tRoom* room, bool byHand) {
  // A by-hand mark needs a room; clearing the room clears the mark.
  if (room == nullptr) byHand = false;
  if (room == fRoom && byHand == fRoomByHand) return;
  fRoom = room;
  fRoomByHand = byHand;
  SetModified(true);
}

// Registers the session with the element and copies its subject. Teacher, section and grade are
// copied only when the element has just one, otherwise they keep their earlier values.
void tHour::SetElement(tElement* element) {
  fElement = element;
  if (element == nullptr) return;
  element->AddHour(this);
  fMultiSections = element->MultiSections();
  fSubject = element->subject();
  if (!element->MultiTeachers()) fTeacher = element->teacher();
  if (!element->MultiSections()) {
    fSection = element->section();
    fGrade = fSection != nullptr ? fSection->Grade() : nullptr;
  }
}

void tHour::SetHour(int theDay, int theLesson) {
  if (fElement == nullptr) RaiseInternal("P_error: THour.SetHour: the session has no element.");
  // Placing a placed session moves it; booking it twice would corrupt the grids.
  if (fDone) Delete();
  // The flag is set before booking so the element's grids see a placed session. A refused booking
  // resets it and rethrows, leaving the session unplaced.
  fDone = true;
  fDay = theDay;
  fLesson = theLesson;
  // A moved session loses its lock.
  fLocked = false;
  try {
    fElement->SetHour(this);
  } catch (...) {
    fDone = false;
    throw;
  }
  SetModified(true);
}

void tHour::Delete() {
  // Unplacing an unplaced session would let the element's done count and grids drift apart.
  if (!fDone) RaiseInternal("P_error !  THour.delete  ");
  fDone = false;
  fLocked = false;
  // A room the room placement chose belongs to the place; one the person chose goes with the lesson.
  if (!fRoomByHand) fRoom = nullptr;
  fElement->Delete(this);
  SetModified(true);
}

void tHour::SetLocked(bool value) {
  if (value == fLocked) return;
  // Only a placed session can be locked.
  if (value && !fDone) return;
  fLocked = value;
  if (fDone) {
    // Locking or unlocking a placed session refreshes the all-locked marks of each period from
    // fLesson to LastPeriod.
    for (int p = fLesson; p <= LastPeriod(); ++p) SchoolData().Adjust_AllLockedAndNoSection(fDay, p);
  }
  SetModified(true);
}

tTeacher* tHour::Teacher() const {
  if (MultiTeachers()) RaiseInternal("P_error: THour.getTeacher.");
  return fTeacher;
}

bool tHour::MultiTeachers() const { return fElement != nullptr && fElement->MultiTeachers(); }

int tHour::StartTime() const {
  // -1 for an unplaced session or one without a bell schedule; the times come from the schedule's
  // entry for fLesson.
  if (!fDone || fElement == nullptr || fElement->GetTiming() == nullptr) return -1;
  int start = 0, end = 0;
  fElement->GetTiming()->PeriodTime(fLesson, start, end);
  return start;
}

int tHour::EndTime() const {
  if (!fDone || fElement == nullptr || fElement->GetTiming() == nullptr) return -1;
  int start = 0, end = 0;
  fElement->GetTiming()->PeriodTime(fLesson, start, end);
  return end;
}

tStateValue tHour::StateValue() const {
  if (!fDone) RaiseInternal("P_error in THour.StateValue.");
  // Lock is tested first, so a locked several-teacher block reports Lock.
  if (fLocked) return tStateValue::Lock;
  if (MultiTeachers()) return tStateValue::svMultiTeacher;
  return fSessionLen < 2 ? tStateValue::single : tStateValue::twins;
}

bool tHour::IsTeacher(const tTeacher* theTeacher) const {
  return fElement != nullptr && fElement->IsTeacher(theTeacher);
}

std::string tHour::TeacherName() const { return fElement != nullptr ? fElement->teacherName() : std::string(); }

std::string tHour::SubjectName() const { return fSubject != nullptr ? fSubject->name() : std::string(); }

int tHour::teacherDayOk(int theDay) const {
  // Smallest DayOk over the element's teachers. With no element or no linked teacher the int
  // maximum comes back, so a min-based caller is not limited.
  int smallest = std::numeric_limits<int>::max();
  if (fElement == nullptr) return smallest;
  for (const tSpecial* special : fElement->UpSpecials()) {
    if (special->Teacher() != nullptr) smallest = std::min(smallest, special->Teacher()->DayOk(theDay));
  }
  return smallest;
}

int tHour::teacherLessonOk(int theLesson) const {
  int smallest = std::numeric_limits<int>::max();
  if (fElement == nullptr) return smallest;
  for (const tSpecial* special : fElement->UpSpecials()) {
    if (special->Teacher() != nullptr) {
      // The session length is passed so each teacher judges the whole block.
      smallest = std::min(smallest, special->Teacher()->LessonOk(theLesson, fSessionLen));
    }
  }
  return smallest;
}

tStateValue tHour::SectionLongState(int aDay, int aPeriod, tHour*& hour) const {
  hour = nullptr;
  // A session of a several-section element has no section of its own: the run and the improvement
  // pass leave it, and the completion and hand placement test each of its sections instead.
  if (fSection == nullptr || fElement == nullptr) return tStateValue::noSection;
  const bool noBreak = fSubject != nullptr && fSubject->NoBreak();
  return fSection->LongState(aDay, aPeriod, fSessionLen, noBreak, fElement->GetTiming(), hour);
}

tHour* tHour::TeacherSessionTbl(int aDay, int aPeriod) const {
  return fElement != nullptr ? fElement->TeacherSessionTbl(aDay, aPeriod) : nullptr;
}

int tHour::TeacherWorkState(int aDay, int aPeriod) const {
  return fElement != nullptr ? fElement->TeacherWorkState(aDay, aPeriod) : 0;
}

bool tHour::SectionSubjectFreqOk(int PeriodNdx) const {
  // Counts the days on which the section has this subject at the period. It stays allowed while
  // that count is below MaxCounter: a maximum of 2 with 2 days taken answers false.
  if (fSection == nullptr || fSubject == nullptr) return false;
  int days = 0;
  for (int d = 1; d <= SchoolData().DayCount(); ++d) {
    const tHour* held = fSection->GetSessionTbl(d, PeriodNdx);
    if (held != nullptr && held->Subject() == fSubject) ++days;
  }
  return fSubject->MaxCounter(PeriodNdx) - days > 0;
}

// Answers 1 for a session marked placed that its grids do not hold, after unmarking it and telling
// the element; otherwise 0, so callers can sum the mismatches.
int tHour::CountErrorMatch() {
  if (!fDone) return 0;
  if (fElement != nullptr && fElement->GridsHold(this)) return 0;
  fDone = false;
  fLocked = false;
  if (fElement != nullptr) fElement->HourLostPlace();
  return 1;
}

std::string tHour::Info(const std::string& name) const {
  std::string text = name;
  // Marks are added in order, so the block mark @ stands outside the lock mark #. The quoted
  // letter marks only unlocked several-teacher sessions.
  if (fLocked) text = MarkBefore("#", text);
  if (!fLocked && MultiTeachers()) text = "\"م\"" + text;
  if (fSessionLen > 1) text = MarkBefore("@", text);
  return text;
}

std::string tHour::InfoSection() const { return Info(LessonSectionCodes(*this)); }

std::string tHour::InfoSubject() const { return Info(SubjectName()); }

}  // namespace vantorel
