/*
 * For each period of the day, compares the section's open cells over the week with the sum of what
 * its elements could take there, and returns the short periods in period order.
 */
#include "engine/SectionPeriodRoom.h"

#include <algorithm>

#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {

std::vector<TPeriodRoom> UnfillablePeriods(const tSection& section) {
  std::vector<const tElement*> elements;
  for (const tElement* element : SchoolData().Elements()) {
    if (element->IsSection(&section) && element->subject() != nullptr && element->PeriodCount() > 0)
      elements.push_back(element);
  }
  std::vector<TPeriodRoom> unfillable;
  const int dayCount = SchoolData().DayCount();
  const int dayLen = SchoolData().DayLen();
  for (int p = 1; p <= dayLen; ++p) {
    TPeriodRoom room{p, 0, 0};
    for (int d = 1; d <= dayCount; ++d) room.open += section.GetStateTbl(d, p) == tStateValue::spc ? 1 : 0;
    for (const tElement* element : elements) {
      int days = 0;
      int held = 0;  // days it stands there now: a lesson placed by hand may pass the maximum
      for (int d = 1; d <= dayCount; ++d) {
        if (section.GetStateTbl(d, p) != tStateValue::spc) continue;
        const tHour* standing = section.GetSessionTbl(d, p);
        held += standing != nullptr && standing->Element() == element ? 1 : 0;
        // A day counts only when every teacher of the element has an open cell there; an element
        // without teachers counts every open day.
        bool free = true;
        for (int t = 0; t < element->UpTeacherCount(); ++t) {
          free = free && element->GetUpTeacher(t)->GetStateTbl(d, p) == tStateValue::spc;
        }
        days += free ? 1 : 0;
      }
      // For example, free on 4 days with a subject maximum of 1 and 3 periods gives 1, and
      // standing there on 2 days now raises that to 2.
      room.fillable += std::max(held, std::min({days, element->subject()->MaxCounter(p), element->PeriodCount()}));
      // Summing stops once the open cells are covered, since only the comparison below uses the
      // total.
      if (room.fillable >= room.open) break;
    }
    if (room.fillable < room.open) unfillable.push_back(room);
  }
  return unfillable;
}

}  // namespace vantorel
