#pragma once
// The stage of the school object that holds every operation spanning several lists: the cascades
// that keep dependent records consistent when a record is deleted or a school-wide value changes,
// the adjustment of teacher timetables to their limits and sections, emptying the data set,
// finders, and the counts and totals that windows, checks and reports use.
#include <string>

#include "model/DataList.h"

namespace vantorel {

class TElementsIndex;

class TDataManipulation : public TDataList {
 public:
  TDataManipulation() = default;
  // Frees every record, dependents first, so that no record's cascade meets a freed neighbour.
  ~TDataManipulation() override;
  const char* ClassName() const override { return "TDataManipulation"; }

  // Set by reading a data file, so that the data are checked before the next run.
  bool MustCheckData() const { return fMustCheckData; }
  void SetMustCheckData(bool value) { fMustCheckData = value; }
  // Clears MustCheckData and DataModified and switches re-placing of removed sessions back on.
  virtual void resetVars();

  // True while a data set frees all its records at destruction; record destructors then skip the
  // cascades, which would find nothing left to do.
  static bool TearingDown() { return sTearingDown > 0; }
  // Frees every record, dependents first, without running the records' cascades (destruction and
  // the replacement of the global school object).
  void ReleaseAllRecords();
  // Counts the times any data set's records were all freed (emptied, read again, replaced): a
  // window that holds records can tell whether they still exist.
  static unsigned long RecordsReplacedCount() { return sRecordsReplaced; }

  // Brings the derived state and the orders every window and the engine rely on up to date after a
  // change: the duties a lesson now overlaps are given up, the teachers' marks and counters are
  // computed again, the lists are in their kept orders and grade subjects without periods are gone.
  // Running it twice changes nothing the second time.
  void Settle();
  void FreeGradeSubjectsWithoutPeriods();

  // --- cascades on deletion (each walks its list from the last record to the first) ---
  void DeleteGradeSubjects(const TGrade* grade);
  void DeleteGradeSubjects(const tSubject* subject);
  void DeleteSpecials(const tSubject* subject);
  void DeleteSpecials(const tTeacher* teacher);
  // An element shared with other teachers only loses the link; any other element is freed.
  void DeleteElements(tSpecial* special);
  void DeleteSharedElements(const tSubject* subject);
  void DeleteElements(const tSection* section);
  void DeleteElements(const tGradeSubject* gradeSubject);

  // --- cascades on changes ---
  void Subject_AfterSessionLenChanged(const tSubject* subject);
  void GradeAfterTotalHourChanged(TGrade* grade);
  void GradeSubject_AfterPeriodCountChanged(const tGradeSubject* gradeSubject);
  void SchoolRec_AfterSectionCodeChanged();
  // Run before the school record stores the smaller day count.
  void SchoolRec_DayCountDecreased(int NewDayCount);
  // Run before the school record stores the new day length.
  void SchoolRec_DayLenChanged(int newDayLen);
  void SchoolRec_DayLenDecreased(int newDayLen);
  void SchoolRec_RequiredBackupsChanged();
  void CloseExtraEveryDay();
  void CloseExtraOnLastDay();

  // --- bulk operations for the windows ---
  void OpenAllPeriods();
  void CloseAllSections(int day, int period);
  // Every placed session that is not locked leaves the timetables.
  void ClearAll();
  void CeilMaxOnDay(int day, int value);
  void FloorMaxOnDay(int day, int value);
  void CeilMaxAtPeriod(int period, int value);
  void FloorMaxAtPeriod(int period, int value);
  void InitAllCounters();
  void AdjustTeacherSchedules();
  // Recomputes the teachers' noSection / AllLocked marks at one cell.
  void Adjust_AllLockedAndNoSection(int day, int period);
  // Frees every record and puts the school record and the module state back to their defaults.
  void Empty();

  // --- substitute duties ---
  void ClearBackups();
  void ClearBackupsOfTeacher(const tTeacher* teacher);
  void CleanBackups();
  // Frees the duty slots that lie outside a week of dayCount days of dayLen periods: no grid,
  // workbook column or slot builder knows such a cell.
  void DropBackupsOutside(int dayCount, int dayLen);
  bool TeacherIsBackup(const tTeacher* teacher, int day, int period) const;
  int RemainBackupsAt(int day, int period) const;

  // --- finders (first match in list order, or nothing) ---
  tSpecial* FindSpecial(const tTeacher* teacher, const tSubject* subject) const;
  tElement* FindElement(const tSection* section, const tSubject* subject) const;
  // With no subject given: the first grade subject of the grade.
  tGradeSubject* FindGradeSubject(const TGrade* grade, const tSubject* subject = nullptr) const;
  tSpecial* SpecialsOf(const tTeacher* teacher, int n) const;
  // obj is a section, a teacher or a special.
  tElement* ElementsOf(const tSerialNo* obj, int n) const;
  static bool IsElementOf(const tSerialNo* obj, const tElement* element);

  // --- counts and totals ---
  int SpecialCountOf(const tTeacher* teacher) const;
  int ElementCountOf(const tSerialNo* obj) const;
  bool TeachesSection(const tTeacher* teacher, const tSection* section) const;
  int countBusy(const tSection* section, int day, int period) const;
  int NumOfSections(const TGrade* grade) const;
  // The first grade, in list order, that uses the bell schedule; nothing when none does.
  TGrade* FirstGradeUsing(const TTiming* timing) const;
  int SubjectCountOfGroup(int theGroupNo) const;
  int GetPeriodCountOf(const TGrade* grade, const tSubject* subject) const;
  void SetPeriodCountOf(TGrade* grade, tSubject* subject, int Value);
  std::string PeriodCountStr(const tElement* element) const;
  int TotalPeriodsOf(const tTeacher* teacher) const;
  int TotalPeriodsOf(const TGrade* grade) const;
  int GSF_TotalUnsharedPeriodsOf(const TGrade* grade) const;
  int GSF_TotalSharedPeriodsOf(const TGrade* grade) const;
  // obj is a section or a special.
  int TSF_TotalUnsharedPeriodsOf(const tSerialNo* obj) const;
  int TSF_TotalSharedPeriodsOf(const tSerialNo* obj) const;
  int TotalPeriodCount() const;
  int WeeklyHours() const;
  int DonePeriodCount() const;
  int RemainPeriodCount() const;

 private:
  static unsigned long sRecordsReplaced;

  // Takes every placed session for which `leaves` answers true out of the timetables.
  template <class Pred>
  void UnplaceSessions(Pred leaves);
  void AdjustAllLockedAndNoSection(int day, int period, const TElementsIndex& elements);
  // The four passes of AdjustTeacherSchedules after the first.
  void AdjustTeacherPeriods(tTeacher* teacher);
  void AdjustTeacherDays(tTeacher* teacher);
  void AdjustTeacherSubjectPeriods(tTeacher* teacher);

  bool fMustCheckData = false;
  static int sTearingDown;
};

}  // namespace vantorel
