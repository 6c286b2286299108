#include "model/SessionsAcrossBreaks.h"

#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"

namespace vantorel {

bool SpansBreak(const tHour& hour) {
  const tElement* element = hour.Element();
  if (!hour.done() || hour.SessionLen() <= 1 || hour.Section() == nullptr || element == nullptr) return false;
  // The section's timetable judges the block as it would with the no-break mark on, whatever the
  // subject's mark is now.
  tHour* met = nullptr;
  return hour.Section()->LongState(hour.Day(), hour.Lesson(), hour.SessionLen(), true, element->GetTiming(), met) ==
         tStateValue::svSessionBroken;
}

std::vector<tHour*> SessionsAcrossBreaks(const tSubject& subject) {
  std::vector<tHour*> found;
  for (tHour* hour : SchoolData().Hours())
    if (hour->Subject() == &subject && SpansBreak(*hour)) found.push_back(hour);
  return found;
}

int UnplaceSessionsAcrossBreaks(const tSubject& subject) {
  const std::vector<tHour*> broken = SessionsAcrossBreaks(subject);
  for (tHour* hour : broken) hour->Delete();
  return static_cast<int>(broken.size());
}

}  // namespace vantorel
