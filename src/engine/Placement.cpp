// Hand placement: the refusals, in their fixed order, and the soft-limit warnings.
#include "engine/Placement.h"

#include "engine/PlacementRules.h"
#include "engine/RoomPlacement.h"
#include "engine/Search.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Subject.h"

namespace vantorel {
namespace {

using namespace placement_text;

// The refusal for a combined teacher state that rules the cell out by itself, or nullptr.
const char* TeacherRefusal(tStateValue t) {
  switch (t) {
    case tStateValue::TeacherBusy: return kTeacherBusy;
    case tStateValue::noTeacherAtPeriod: return kNoTeacherAtPeriod;
    case tStateValue::noTeacherOnDay: return kNoTeacherOnDay;
    case tStateValue::noSubjectAtPeriod: return kNoSubjectAtPeriod;
    case tStateValue::noSection: return kNoSection;
    case tStateValue::AllLocked: return kAllLocked;
    default: return nullptr;
  }
}

void AddRefusal(std::string& msg, const char* text) {
  msg += text;
  msg += kNewLine;
}

void AddWarning(std::string& msg, const char* text) {
  msg += kNewLine;
  msg += text;
}

// The reasons why the session cannot start at the cell; empty when it can.
std::string Refusals(const tHour& hour, int theDay, int theLesson) {
  std::string msg;
  const tElement& element = *hour.Element();
  const tSubject& subject = *hour.Subject();
  tHour* sectionHour = nullptr;
  const tStateValue s = hour.SectionLongState(theDay, theLesson, sectionHour);
  if (s == tStateValue::SectionClosed) {
    AddRefusal(msg, kSectionClosed);
    return msg;
  }
  if (s == tStateValue::svSessionBroken) {
    AddRefusal(msg, kSessionBroken);
    return msg;
  }
  if (subject.MaxCounter(theLesson) <= 0) {
    AddRefusal(msg, kSubjectForbidden);
    return msg;
  }
  tHour* teacherHour = nullptr;
  const tStateValue t = element.TeacherLongState(theDay, theLesson, hour.SessionLen(), subject.NoBreak(), teacherHour);
  if (const char* refusal = TeacherRefusal(t)) {
    AddRefusal(msg, refusal);
    return msg;
  }
  if (t != tStateValue::spc) AddRefusal(msg, kTeacherTeaching);
  if (s != tStateValue::spc) AddRefusal(msg, kSectionTeaching);
  if (AvailableRoomCount(theDay, theLesson, element) <= 0) AddRefusal(msg, kNoRoom);
  return msg;
}

// Soft limits that the placement reaches or passes, measured before it is made.
std::string Warnings(const tHour& hour, int theDay, int theLesson) {
  std::string msg;
  const tSection& section = *hour.Section();
  if (!hour.SectionSubjectFreqOk(theLesson)) AddWarning(msg, kSubjectSamePeriod);
  if (hour.teacherDayOk(theDay) <= 0) AddWarning(msg, kTeacherDayFull);
  if (hour.teacherLessonOk(theLesson) <= 0) AddWarning(msg, kTeacherPeriodFull);
  if (SubjectDayOk(section, theDay, hour) <= 0) {
    AddWarning(msg, kSubjectSameDay);
  } else if (wGroupDayOk(section, theDay, *hour.Element()) <= 0) {
    AddWarning(msg, kGroupSameDay);
  }
  return msg;
}

}  // namespace

bool CheckPlace(const tHour& hour, int theDay, int theLesson, std::string& msg) {
  msg.clear();
  if (hour.Section() == nullptr) {
    AddRefusal(msg, kSeveralSections);
    return false;
  }
  msg = Refusals(hour, theDay, theLesson);
  if (!msg.empty()) return false;
  msg = Warnings(hour, theDay, theLesson);
  return true;
}

bool tHour::place(int theDay, int theLesson, std::string& msg) {
  const TRoomsAfterChange rooms(TRoomPlacementMode::KeepCurrent);
  if (!CheckPlace(*this, theDay, theLesson, msg)) return false;
  SetHour(theDay, theLesson);
  SchoolCheckMatch();
  return true;
}

bool tElement::PlaceHour(int aDay, int aPeriod, std::string& msg) {
  msg.clear();
  for (tHour* hour : fMyHours) {
    if (!hour->done()) return hour->place(aDay, aPeriod, msg);
  }
  return false;
}

}  // namespace vantorel
