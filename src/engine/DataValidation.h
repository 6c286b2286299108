#pragma once
// The stage of the school object that checks the data before any automatic run and tells the
// person, in Arabic, what to correct and where; the school-wide match repair that every placing
// operation runs afterwards; and the automatic computation of teachers' and subjects' limits.
#include <functional>
#include <span>
#include <string>

#include "model/DataManipulation.h"
#include "model/Teacher.h"
#include "model/TimeTable.h"

namespace vantorel {

class tElement;
class tGradeSubject;
class tHour;
class tSpecial;
class tSubject;

class TDataValidation : public TDataManipulation {
 public:
  // Schedules window pages and conditions window pages that the checks open.
  static constexpr int kSchedulesTeachersPage = 1;
  static constexpr int kSchedulesSectionsPage = 2;
  static constexpr int kConditionsTeachersPage = 1;
  static constexpr int kConditionsSubjectsPage = 2;

  TDataValidation() = default;
  const char* ClassName() const override { return "TDataValidation"; }

  // ---- Data check ----

  // Prepares the derived grid states, then runs the checks in the order below and stops at the
  // first that fails. Answers whether an automatic run may start.
  bool DataOk();
  // DataOk; when it passes, says so and repairs the match of sessions and grids.
  void CheckAllData();

  // The checks of DataOk, in their order; each answers whether validation goes on.
  bool CheckTeacherSubjects();
  bool CheckListsNotEmpty();
  bool CheckGradeTotals();
  bool CheckSectionSubjects();
  bool CheckTeacherTotals();
  bool CheckSectionAvailability();
  bool CheckTeacherAvailability();
  bool CheckTeachersPerSlot();
  bool CheckSubjectFrequencies();
  bool CheckTeacherLimits();
  bool CheckTeachersDailyFreq();
  bool CheckHalls();
  // Only warns: always answers true.
  bool CheckPeriodCapacity();
  bool CheckSharedSessions();
  // Never fails: shortens the school day while the last period is closed in every section.
  bool CheckDayLen();
  // Offers to split the blocks of subjects with consecutive periods into single periods.
  void AskSessionLenReduction();

  // ---- Match repair and queries ----

  // Marks not placed the sessions whose bookings are broken, then empties the grid cells that
  // refer to a session that is not placed or not theirs. Reports and answers the number of
  // corrections.
  int CheckMatch();
  // The same repair limited to these sessions and grids, for when nothing else can have changed
  // since the last repair.
  int CheckMatch(std::span<tHour* const> hours, std::span<tTeacher* const> teachers,
                 std::span<tSection* const> sections);
  // Sections free at the cell, and distinct teachers free there who still have periods to give
  // one of those sections.
  void CountFreeTeacherAndSection(int aDay, int aPeriod, int& aTeacherCount, int& aSectionCount) const;
  // Whether a placed locked session of the subject (of the subject in the grade, of the element)
  // exists; errorMessage then names the subject and the first such session's section.
  bool SessionIsLocked(const tSubject* subject, std::string& errorMessage) const;
  bool SessionIsLocked(const tGradeSubject* gradeSubject, std::string& errorMessage) const;
  bool SessionIsLocked(const tElement* element, std::string& errorMessage) const;
  // The same for the assignments that include the teacher-subject link.
  bool SessionIsLocked(const tSpecial* special, std::string& errorMessage) const;
  // The same for the sessions `matches` picks.
  bool LockedSessionAmong(const std::function<bool(const tHour&)>& matches, std::string& errorMessage) const;

  // ---- Automatic limits ----

  // Every teacher's daily and per-period maxima. Sessions that lowered limits remove stay
  // unplaced while it runs.
  void DoTeachersCalculation();
  // Decides whether the last day is shortened and, if so, the load thresholds that decide how
  // many periods a teacher may have on it.
  void CalculateLimitsOnLastDay();
  // Every subject's per-period maxima.
  void DoSubjectsCalculation();
  void CalcMinSubjectMaxCounter();
  void CalcTeacherDays();

  const TLastDayLimits& LastDayLimits() const { return fLastDay; }
  int Limit1() const { return fLastDay.Limit1; }
  int limit2() const { return fLastDay.limit2; }
  int limit3() const { return fLastDay.limit3; }
  bool ExtraPeriodsExist() const { return fLastDay.ExtraPeriodsExist; }

  // Kept for the data layout; no check reads it.
  const tArrayCounter& WorkPeriods() const { return fWorkPeriods; }

 private:
  void PrepareForChecks();

  tArrayCounter fWorkPeriods{};
  TLastDayLimits fLastDay;
};

}  // namespace vantorel
