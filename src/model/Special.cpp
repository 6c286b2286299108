/*
 * Stores a teacher-subject link, marks it modified only on a real change, and sums its periods by
 * scanning every element.
 */
#include "model/Special.h"

#include "model/Element.h"
#include "model/SchoolData.h"

namespace vantorel {

tSpecial::~tSpecial() {
  // During teardown the element list is freed on its own, so the cascade is skipped.
  if (!TDataManipulation::TearingDown()) SchoolData().DeleteElements(this);
}

void tSpecial::SetTeacher(tTeacher* value) {
  if (value == fTeacher) return;
  fTeacher = value;
  SetModified(true);
}

void tSpecial::SetSubject(tSubject* value) {
  if (value == fSubject) return;
  fSubject = value;
  SetModified(true);
}

int tSpecial::SumHours() const {
  int sum = 0;
  for (const tElement* element : SchoolData().Elements()) {
    if (element->isSpecial(this)) sum += element->PeriodCount();
  }
  return sum;
}

}  // namespace vantorel
