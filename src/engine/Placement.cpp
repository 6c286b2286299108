// Hand placement: the refusals, in their fixed order, and the soft-limit warnings.
#include "engine/Placement.h"

#include <vector>

#include "base/TextUtil.h"
#include "engine/LessonSections.h"
#include "engine/PlacementRules.h"
#include "engine/RoomPlacement.h"
#include "engine/Search.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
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

void AddRefusal(std::string& msg, std::string_view text) {
  msg += text;
  msg += kNewLine;
}

void AddWarning(std::string& msg, const char* text) {
  msg += kNewLine;
  msg += text;
}

// The subject's maximum at the period still leaves room in the section.
bool SubjectPeriodLeft(const tSection& section, const tSubject& subject, int theLesson) {
  int days = 0;
  for (int d = 1; d <= SchoolData().DayCount(); ++d) {
    const tHour* held = section.GetSessionTbl(d, theLesson);
    if (held != nullptr && held->Subject() == &subject) ++days;
  }
  return subject.MaxCounter(theLesson) - days > 0;
}

// A section's refusal: unnamed for a lesson of one section (the window shows its grid), named for a
// lesson of several.
void AddSectionRefusal(std::string& msg, const tHour& hour, const tSection& section, const char* text,
                       const char* named) {
  AddRefusal(msg, hour.Section() != nullptr ? std::string(text) : Format(named, section.code()));
}

// The reasons why the session cannot start at the cell; empty when it can.
std::string Refusals(const tHour& hour, int theDay, int theLesson) {
  std::string msg;
  const tElement& element = *hour.Element();
  const tSubject& subject = *hour.Subject();
  // Every section of the lesson: a closed or broken one refuses at once; one with a lesson there is
  // named after the teachers.
  std::vector<const tSection*> teaching;
  bool refused = false;
  EveryLessonSection(hour, [&](const tSection& section) {
    tHour* sectionHour = nullptr;
    const tStateValue s = LessonSectionState(hour, section, theDay, theLesson, sectionHour);
    if (s == tStateValue::SectionClosed) {
      AddSectionRefusal(msg, hour, section, kSectionClosed, kSectionClosedNamed);
      refused = true;
    } else if (s == tStateValue::svSessionBroken) {
      AddRefusal(msg, kSessionBroken);
      refused = true;
    } else if (s != tStateValue::spc) {
      teaching.push_back(&section);
    }
    return !refused;
  });
  if (refused) return msg;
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
  for (const tSection* section : teaching)
    AddSectionRefusal(msg, hour, *section, kSectionTeaching, kSectionTeachingNamed);
  if (AvailableRoomCount(theDay, theLesson, element) <= 0) AddRefusal(msg, kNoRoom);
  return msg;
}

// Soft limits that the placement reaches or passes, measured before it is made; each once, however
// many sections of the lesson reach it.
std::string Warnings(const tHour& hour, int theDay, int theLesson) {
  std::string msg;
  const tElement& element = *hour.Element();
  bool samePeriod = false, sameDay = false, groupDay = false;
  EveryLessonSection(hour, [&](const tSection& section) {
    samePeriod = samePeriod || !SubjectPeriodLeft(section, *hour.Subject(), theLesson);
    if (SubjectDayOk(section, theDay, hour) <= 0) {
      sameDay = true;
    } else if (wGroupDayOk(section, theDay, element) <= 0) {
      groupDay = true;
    }
    return true;
  });
  if (samePeriod) AddWarning(msg, kSubjectSamePeriod);
  if (hour.teacherDayOk(theDay) <= 0) AddWarning(msg, kTeacherDayFull);
  if (hour.teacherLessonOk(theLesson) <= 0) AddWarning(msg, kTeacherPeriodFull);
  if (sameDay) {
    AddWarning(msg, kSubjectSameDay);
  } else if (groupDay) {
    AddWarning(msg, kGroupSameDay);
  }
  return msg;
}

}  // namespace

bool CheckPlace(const tHour& hour, int theDay, int theLesson, std::string& msg) {
  msg.clear();
  if (!HasLessonSections(hour)) {
    AddRefusal(msg, kNoSectionOfLesson);
    return false;
  }
  msg = Refusals(hour, theDay, theLesson);
  if (!msg.empty()) return false;
  msg = Warnings(hour, theDay, theLesson);
  return true;
}

bool BookWhereAllowed(tHour& hour, int theDay, int theLesson, std::string& msg) {
  if (!CheckPlace(hour, theDay, theLesson, msg)) return false;
  hour.SetHour(theDay, theLesson);
  return true;
}

bool tHour::place(int theDay, int theLesson, std::string& msg) {
  const TRoomsAfterChange rooms(TRoomPlacementMode::KeepCurrent);
  if (!BookWhereAllowed(*this, theDay, theLesson, msg)) return false;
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
