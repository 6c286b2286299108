/*
 * Checks the school data before an automatic run, repairs the match between sessions and grids,
 * and finds placed locked sessions. DataOk first prepares the derived grid state, then runs its
 * checks in a fixed chain that stops at the first failure; each failing check reports to the
 * person. Only when every check passes does it offer to shorten blocks. The SessionIsLocked
 * overloads share one scan and one message builder and differ only in which sessions they match.
 */
#include "engine/DataValidation.h"

#include <set>
#include <string>

#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "model/Element.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/LookAlikeNames.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {

namespace {

constexpr const char* kDataCheckDone = "انتهى اختبار البيانات .";
constexpr const char* kMatchErrorsCorrected = "%d match errors are corrected";
constexpr const char* kSessionLocked =
    "بعض حصص مادة \"%s\" مقفولة في الشُعبة \"%s\"\r\nيجب فك القفل في نافذة \"جداول الحصص\"";

// The first placed locked session, in session-list order, for which `matches` answers true.
template <class Match>
const tHour* FirstLockedSession(const TList<tHour>& hours, Match matches) {
  // Only sessions that are both placed and locked are considered, in list order. The predicate
  // runs only after those two tests pass.
  for (const tHour* hour : hours)
    if (hour->done() && hour->locked() && matches(*hour)) return hour;
  return nullptr;
}

constexpr const char* kBlockLongerThanDay =
    "حصص المادة \"%s\" متتالية بطول %d حصة، وهو أطول من يوم الشعبة %s (%d حصة).\r\nيجب تقصير الحصص المتتالية "
    "لهذه المادة في نافذة بيانات المواد.";

// A block of consecutive periods longer than its section's day can never be placed.
bool BlocksFitTheDay(const TList<tElement>& elements) {
  // Each of the element's sections is compared separately, because sections may have different day
  // lengths. A 3-period block in a section whose day has 2 periods reports, opens the Subjects
  // window on that subject, and ends the whole check.
  for (const tElement* element : elements) {
    for (const tSection* section : element->UpSections()) {
      if (element->SessionLen() <= section->DayLen()) continue;
      const tSubject* subject = element->subject();
      ShowInfo(Format(kBlockLongerThanDay, subject->name(), element->SessionLen(), section->code(), section->DayLen()),
               kErrorCaption);
      OpenWindow(DataWindow::Subjects, kKeepPage, subject->ndx());
      return false;
    }
  }
  return true;
}

bool ReportLocked(const tHour* hour, std::string& errorMessage) {
  // Clearing first means a false answer always leaves the message empty. If the element has no
  // section, the section code in the message is empty.
  errorMessage.clear();
  if (hour == nullptr) return false;
  const tSection* section = hour->Element()->section();
  errorMessage = Format(kSessionLocked, hour->SubjectName(), section != nullptr ? section->code() : std::string());
  return true;
}

}  // namespace

void TDataValidation::PrepareForChecks() {
  AdjustTeacherSchedules();
  UpdateAllBusyMarks();
  InitAllCounters();
  // A non-positive session length becomes 1 before any check reads it.
  for (tSubject* subject : fSubjects)
    if (subject->SessionLen() <= 0) subject->SetSessionLen(1);
}

bool TDataValidation::DataOk() {
  PrepareForChecks();
  // The && chain fixes the order of the checks: a later check runs only when every earlier one has
  // passed.
  const bool passed = CheckTeacherSubjects() && CheckListsNotEmpty() && CheckGradeTotals() && CheckSectionSubjects() &&
                      BlocksFitTheDay(fElements) && CheckTeacherTotals() && CheckSectionAvailability() && CheckTeacherAvailability() &&
                      CheckTeachersPerSlot() && CheckSubjectFrequencies() && CheckTeacherLimits() &&
                      CheckTeachersDailyFreq() && CheckHalls() && CheckPeriodCapacity() && CheckSharedSessions() &&
                      CheckDayLen();
  if (!passed) return false;
  // Reached only when every check has passed.
  AskSessionLenReduction();
  return true;
}

void TDataValidation::CheckAllData() {
  // Two records of one name written two ways pass every other check and double a load or a class.
  if (const std::string warning = LookAlikeWarning(*this); !warning.empty()) ShowInfo(warning, kWarningCaption);
  // The look-alike warning never stops the check. A failing DataOk, on the other hand, skips both
  // the confirmation message and the repair.
  if (!DataOk()) return;
  ShowInfo(kDataCheckDone);
  CheckMatch();
}

namespace {

// Sessions first: a session whose bookings are broken is marked not placed, so that the grids then
// drop every cell that still refers to it.
template <class Hours, class Teachers, class Sections>
int RepairMatch(const Hours& hours, const Teachers& teachers, const Sections& sections) {
  int corrections = 0;
  // Sessions are repaired before grids, so that cells referring to a session just marked not
  // placed are dropped in the same call.
  for (tHour* hour : hours) corrections += hour->CountErrorMatch();
  for (tTeacher* teacher : teachers) corrections += teacher->CountErrorMatch();
  for (tSection* section : sections) corrections += section->CountErrorMatch();
  // The report appears only when at least one correction was made.
  if (corrections > 0) ShowInfo(Format(kMatchErrorsCorrected, corrections));
  return corrections;
}

}  // namespace

int TDataValidation::CheckMatch() { return RepairMatch(fHours, fTeachers, fSections); }

int TDataValidation::CheckMatch(std::span<tHour* const> hours, std::span<tTeacher* const> teachers,
                                std::span<tSection* const> sections) {
  // The template accepts both the full lists and these spans, so both overloads run the same
  // repair.
  return RepairMatch(hours, teachers, sections);
}

void TDataValidation::CountFreeTeacherAndSection(int aDay, int aPeriod, int& aTeacherCount, int& aSectionCount) const {
  // A section counts as free at the cell when its state there is spc.
  std::set<const tSection*> freeSections;
  for (const tSection* section : fSections)
    if (section->GetState(aDay, aPeriod) == tStateValue::spc) freeSections.insert(section);
  std::set<const tTeacher*> freeTeachers;
  for (const tElement* element : fElements) {
    // An element is skipped when it has no periods left or its section is not free at the cell.
    // Its teachers are added to a set, so a teacher shared by two qualifying elements counts once.
    if (element->RemainPeriodCount() <= 0 || !freeSections.contains(element->section())) continue;
    tHour* met = nullptr;
    if (element->TeacherLongState(aDay, aPeriod, 1, false, met) != tStateValue::spc) continue;
    for (int i = 0; i < element->UpTeacherCount(); ++i) freeTeachers.insert(element->GetUpTeacher(i));
  }
  aSectionCount = static_cast<int>(freeSections.size());
  aTeacherCount = static_cast<int>(freeTeachers.size());
}

bool TDataValidation::SessionIsLocked(const tSubject* subject, std::string& errorMessage) const {
  return ReportLocked(FirstLockedSession(fHours, [subject](const tHour& h) { return h.Subject() == subject; }),
                      errorMessage);
}

bool TDataValidation::SessionIsLocked(const tGradeSubject* gradeSubject, std::string& errorMessage) const {
  // Both the subject and the grade must match, so the same subject in other grades is ignored.
  return ReportLocked(FirstLockedSession(fHours,
                                         [gradeSubject](const tHour& h) {
                                           return h.Subject() == gradeSubject->subject() &&
                                                  h.Grade() == gradeSubject->grade();
                                         }),
                      errorMessage);
}

bool TDataValidation::SessionIsLocked(const tElement* element, std::string& errorMessage) const {
  return ReportLocked(FirstLockedSession(fHours, [element](const tHour& h) { return h.Element() == element; }),
                      errorMessage);
}

bool TDataValidation::SessionIsLocked(const tSpecial* special, std::string& errorMessage) const {
  // This is the only predicate that dereferences the element, so it checks for null first.
  return ReportLocked(
      FirstLockedSession(
          fHours, [special](const tHour& h) { return h.Element() != nullptr && h.Element()->isSpecial(special); }),
      errorMessage);
}

bool TDataValidation::LockedSessionAmong(const std::function<bool(const tHour&)>& matches,
                                         std::string& errorMessage) const {
  // The same scan and message as the overloads above, with any predicate the caller supplies.
  return ReportLocked(FirstLockedSession(fHours, matches), errorMessage);
}

}  // namespace vantorel
