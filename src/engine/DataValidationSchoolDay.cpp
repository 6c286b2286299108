// The last two steps of the data check: a school day that no section uses to its end is
// shortened, and subjects taught in blocks are offered to be split into single periods.
#include <algorithm>
#include <string>

#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "base/Utils.h"
#include "engine/DataValidation.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Section.h"
#include "model/Subject.h"

namespace vantorel {

namespace {

constexpr const char* kSplitSessions = "المادة %s فيها %d حصة متتالية\r\nهل يمكن أن أجعل الحصص متفرقة أي غير متتالية";

}  // namespace

bool TDataValidation::CheckDayLen() {
  // Without sections no period is used, and the day would shrink to nothing.
  if (fSections.Empty()) return true;
  int largestGradeTotal = 0;
  for (const TGrade* grade : fGrades) largestGradeTotal = std::max(largestGradeTotal, grade->TotalHours());
  // The day never becomes shorter than the busiest grade needs, nor shorter than one period.
  const int shortest = std::max(1, CeilDiv(largestGradeTotal, DayCount()));
  while (shortest < DayLen()) {
    const int lastPeriod = DayLen();
    for (const tSection* section : fSections)
      for (int day = 1; day <= DayCount(); ++day)
        if (section->GetState(day, lastPeriod) != tStateValue::SectionClosed) return true;
    SetDayLen(lastPeriod - 1);
    if (DayLen() == lastPeriod) break;  // the school record refused the value
  }
  return true;
}

void TDataValidation::AskSessionLenReduction() {
  for (tSubject* subject : fSubjects) {
    const int sessionLen = subject->SessionLen();
    if (sessionLen <= 1 || !subject->AskToReduceSessionLen()) continue;
    bool longerThanBlock = false;
    for (const tGradeSubject* gradeSubject : fGradeSubjects)
      if (gradeSubject->subject() == subject && gradeSubject->PeriodCount() > sessionLen) longerThanBlock = true;
    if (!longerThanBlock) continue;
    if (AskYesNo(Format(kSplitSessions, subject->name(), sessionLen)) != Button::Yes) {
      subject->SetAskToReduceSessionLen(false);
      continue;
    }
    // Re-splitting discards the subject's sessions, locked ones too; the person unlocks them first.
    std::string lockedMessage;
    if (SessionIsLocked(subject, lockedMessage)) {
      ShowInfo(lockedMessage, kErrorCaption);
      continue;
    }
    subject->SetSessionLen(1);
  }
}

}  // namespace vantorel
