// The svAllBusy marks of section grids: a section cell where no element of the section has all its
// teachers free is marked, so that the search skips it without asking every teacher.
#include <algorithm>

#include "model/DataManipulation.h"
#include "model/Element.h"
#include "model/ElementsIndex.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "model/TimeTable.h"

namespace vantorel {

namespace {

// The assignments of the teacher or the section: from the index when one was gathered, otherwise
// found in the whole list. A section's are every one taught to it, with other sections or alone: a
// lesson of several sections goes into each of their grids.
template <class Visit>
void ForElementsOf(const tSerialNo* record, const TElementsIndex* elements, Visit visit) {
  if (elements != nullptr) {
    for (const tElement* element : elements->Of(record))
      if (!visit(element)) return;
    return;
  }
  const bool section = record->DataType() == tDataType::dtSection;
  for (const tElement* element : SchoolData().Elements()) {
    const bool of = section ? element->IsSection(static_cast<const tSection*>(record))
                            : TDataManipulation::IsElementOf(record, element);
    if (of && !visit(element)) return;
  }
}

}  // namespace

void UpdateAllBusy(tSection* section, int day, int period, const TElementsIndex* elements) {
  const tStateValue state = section->GetState(day, period);
  if (state == tStateValue::SectionClosed) return;
  bool someElementFree = false;
  ForElementsOf(section, elements, [&](const tElement* element) {
    someElementFree = element->TeacherStateIsSpc(day, period);
    return !someElementFree;
  });
  if (someElementFree) {
    if (state == tStateValue::svAllBusy) section->SetState(day, period, tStateValue::spc);
  } else if (state == tStateValue::spc) {
    section->SetState(day, period, tStateValue::svAllBusy);
  }
}

void UpdateAllBusyMarks() {
  const int days = std::min(SchoolData().DayCount(), kMaxDays);
  const int periods = std::min(SchoolData().DayLen(), kMaxPeriods);
  const TElementsIndex elements(SchoolData().Elements());
  for (tSection* section : SchoolData().Sections())
    for (int d = 1; d <= days; ++d)
      for (int p = 1; p <= periods; ++p) UpdateAllBusy(section, d, p, &elements);
}

void UpdateSectionsAllBusy(tTeacher* teacher, int day, int period, const TElementsIndex* elements) {
  ForElementsOf(teacher, elements, [&](const tElement* element) {
    const bool teachersFree = element->TeacherStateIsSpc(day, period);
    for (tSection* section : element->UpSections()) {
      const tStateValue state = section->GetState(day, period);
      if (state == tStateValue::svAllBusy && teachersFree)
        section->SetState(day, period, tStateValue::spc);
      else if (state == tStateValue::spc && !teachersFree)
        UpdateAllBusy(section, day, period, elements);
    }
    return true;
  });
}

}  // namespace vantorel
