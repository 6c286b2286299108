#pragma once
// A small school for the grid and teacher tests: one grade with one section, and helpers that give a
// teacher an assignment in that section and place its sessions.
#include <string>
#include <vector>

#include "model/DataManipulation.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/ModelFixture.h"

namespace vantorel {

class TimeTableScene : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    grade = school().CreateGrade();
    section = school().CreateSection(grade);
    teacher = school().CreateTeacher();
  }

  // A new subject with the given session length, taught by `who` to `where` for `periods` periods.
  tElement* Assign(tTeacher* who, int periods, int sessionLen = 1, tSection* where = nullptr) {
    tSubject* subject = school().CreateSubject();
    subject->SetName("subject" + std::to_string(school().SubjectCount()));
    subject->SetSessionLen(sessionLen);
    tSpecial* special = school().CreateSpecial(who, subject);
    return school().CreateElement(special, where != nullptr ? where : section, periods);
  }

  // Places the element's next unplaced session at (day, lesson), optionally locked.
  tHour* Place(tElement* element, int day, int lesson, bool locked = false) {
    for (tHour* hour : element->MyHours())
      if (!hour->done()) {
        hour->SetHour(day, lesson);
        if (locked) hour->SetLocked(true);
        return hour;
      }
    ADD_FAILURE() << "no unplaced session left";
    return nullptr;
  }

  TGrade* grade = nullptr;
  tSection* section = nullptr;
  tTeacher* teacher = nullptr;
};

}  // namespace vantorel
