#include "model/GradeSubject.h"

#include "model/DataManipulation.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/ValueRanges.h"

namespace vantorel {

tGradeSubject::tGradeSubject() : tSerialNo(tDataType::dtGradeSubject) { fMaxDays.fill(5); }

tGradeSubject::~tGradeSubject() {
  if (!TDataManipulation::TearingDown()) SchoolData().DeleteElements(this);
}

void tGradeSubject::SetPeriodCount(int value) {
  // Each period of the count becomes part of a session in every section of the grade.
  if (!InRange(value, 0, kMaxCount) || value == fPeriodCount) return;
  fPeriodCount = value;
  SchoolData().GradeSubject_AfterPeriodCountChanged(this);
  SetModified(true);
}

int SyncElementsWithGradeSubjects() {
  TDataManipulation& school = SchoolData();
  int adjusted = 0;
  for (tElement* element : school.Elements()) {
    const tSection* section = element->section();
    // An element without a subject, a section or a grade subject is inconsistent data; the data check
    // reports it, so it is left as it is here.
    if (element->UpSpecialCount() == 0 || section == nullptr) continue;
    const tGradeSubject* gradeSubject = school.FindGradeSubject(section->Grade(), element->subject());
    if (gradeSubject == nullptr) continue;
    int sum = 0;
    for (const tHour* hour : element->MyHours()) sum += hour->SessionLen();
    if (sum == gradeSubject->PeriodCount()) continue;
    element->SetPeriodCount(gradeSubject->PeriodCount());
    ++adjusted;
  }
  return adjusted;
}

}  // namespace vantorel
