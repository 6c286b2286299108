/*
 * Closes the extra periods that the school's setting names, then runs the teachers' calculation,
 * with re-placing paused across both steps.
 */
#include "engine/SuitableLimits.h"

#include "engine/DataValidation.h"
#include "model/SchoolRec.h"
#include "model/SessionReplacer.h"

namespace vantorel {

void CalculateSuitableTeacherLimits(TDataValidation& school) {
  const TReplacementPaused paused;
  // Setting 0 closes them on the last day, 1 on every day, and any other value leaves them open.
  switch (school.SchoolRec().CloseExtraPeriods()) {
    case 0: school.CloseExtraOnLastDay(); break;
    case 1: school.CloseExtraEveryDay(); break;
    default: break;  // the extra periods stay open
  }
  school.DoTeachersCalculation();
}

}  // namespace vantorel
