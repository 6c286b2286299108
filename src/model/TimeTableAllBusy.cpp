// The svAllBusy marks of section grids: a section cell where no element of the section has all its
// teachers free is marked, so that the search skips it without asking every teacher.
#include <algorithm>

#include "model/DataManipulation.h"
#include "model/Element.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "model/TimeTable.h"

namespace vantorel {

void UpdateAllBusy(tSection* section, int day, int period) {
  const tStateValue state = section->GetState(day, period);
  if (state == tStateValue::SectionClosed) return;
  bool someElementFree = false;
  for (const tElement* element : SchoolData().Elements())
    if (TDataManipulation::IsElementOf(section, element) && element->TeacherStateIsSpc(day, period)) {
      someElementFree = true;
      break;
    }
  if (someElementFree) {
    if (state == tStateValue::svAllBusy) section->SetState(day, period, tStateValue::spc);
  } else if (state == tStateValue::spc) {
    section->SetState(day, period, tStateValue::svAllBusy);
  }
}

void UpdateAllBusyMarks() {
  const int days = std::min(SchoolData().DayCount(), kMaxDays);
  const int periods = std::min(SchoolData().DayLen(), kMaxPeriods);
  for (tSection* section : SchoolData().Sections())
    for (int d = 1; d <= days; ++d)
      for (int p = 1; p <= periods; ++p) UpdateAllBusy(section, d, p);
}

void UpdateSectionsAllBusy(tTeacher* teacher, int day, int period) {
  for (const tElement* element : SchoolData().Elements()) {
    if (!element->IsTeacher(teacher)) continue;
    tSection* section = element->section();
    if (section == nullptr) continue;
    const bool teachersFree = element->TeacherStateIsSpc(day, period);
    const tStateValue state = section->GetState(day, period);
    if (state == tStateValue::svAllBusy && teachersFree)
      section->SetState(day, period, tStateValue::spc);
    else if (state == tStateValue::spc && !teachersFree)
      UpdateAllBusy(section, day, period);
  }
}

}  // namespace vantorel
