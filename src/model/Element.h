#pragma once
// A teaching assignment: one or more teacher-subject links (all teaching the same subject together)
// given to one section, with its weekly period count and lesson block length. It owns the sessions
// that make up the weekly load and books them into its teachers' and sections' grids.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Hour.h"
#include "model/SerialNo.h"
#include "model/StateValue.h"

namespace vantorel {

class tSection;
class tSpecial;
class tSubject;
class tTeacher;
class TTiming;

class tElement : public tSerialNo {
 public:
  // 1 for every element the program creates; 2 marks a several-teacher element of older files.
  static constexpr int32_t kElementTypeNormal = 1;
  static constexpr int32_t kElementTypeOldShared = 2;

  tElement() : tSerialNo(tDataType::dtElement) {}
  // Frees the element's sessions first.
  ~tElement() override;
  const char* ClassName() const override { return "tElement"; }
  void save2(TByteWriter& stream) const override;
  void Load2(TByteReader& stream) override;

  // --- structure ---
  void addUpSpecial(tSpecial* theUpSpecial);
  void DeleteUpSpecial(tSpecial* theUpSpecial);
  void addUpSection(tSection* theUpSection);
  // Takes a section out of a several-section element (its sessions are split anew); the element's
  // only section is never removed this way.
  void DeleteUpSection(const tSection* theUpSection);

  int PeriodCount() const { return fPeriodCount; }
  // Stores the count and re-splits the element into new, unplaced sessions (even for the same value).
  void SetPeriodCount(int value);
  int SessionLen() const { return fSessionLen; }
  // A different length discards all sessions and re-splits the element.
  void SetSessionLen(int value);

  // Splits the weekly count into sessions of SessionLen periods (the last one shorter).
  void CreateHours();
  // Frees every session of the element (a placed one leaves its grids first).
  void FreeHours();
  // Appends a session that is being attached (tHour::SetElement) and gives it its length.
  void AddHour(tHour* theHour);
  // Stable sort of the element's sessions, longest first.
  void SortSessionsByLength();

  // --- stored values ---
  int32_t ElementType() const { return fElementType; }
  void SetElementType(int32_t value);
  bool AvailDaySpecified() const { return fAvailDaySpecified; }
  void SetAvailDaySpecified(bool value);
  int32_t InputSubjectFreq() const { return fInputSubjectFreq; }
  void SetInputSubjectFreq(int32_t value);
  int32_t MinSubjectFreq() const { return fMinSubjectFreq; }
  void SetMinSubjectFreq(int32_t value) { fMinSubjectFreq = value; }
  int32_t TempAlternateNdx() const { return fTempAlternateNdx; }
  void SetTempAlternateNdx(int32_t value) { fTempAlternateNdx = value; }
  int32_t DoneCount() const { return fDoneCount; }
  // Refuses the current value, a negative one and one above the number of sessions.
  void SetDoneCount(int32_t value);

  // --- queries ---
  const std::vector<tSpecial*>& UpSpecials() const { return fUpSpecials; }
  const std::vector<tSection*>& UpSections() const { return fUpSections; }
  const std::vector<tHour*>& MyHours() const { return fMyHours; }
  tSection* section() const;  // the first section
  tSubject* subject() const;  // the subject of the first link
  tTeacher* teacher() const;  // refused for a multi-teacher element
  tSpecial* special() const;  // refused for a multi-teacher element
  tSpecial* GetUpSpecial(int index) const;
  tSection* getUpSections(int index) const;
  tTeacher* GetUpTeacher(int index) const;
  int UpSpecialCount() const { return static_cast<int>(fUpSpecials.size()); }
  int UpSectionCount() const { return static_cast<int>(fUpSections.size()); }
  int UpTeacherCount() const { return UpSpecialCount(); }
  tHour* GetMyHour(int index) const;
  int MyHoursCount() const { return static_cast<int>(fMyHours.size()); }

  bool MultiTeachers() const { return fUpSpecials.size() > 1; }
  bool MultiSections() const { return fUpSections.size() > 1; }
  // The bell schedule of the first section's grade.
  TTiming* GetTiming() const;
  bool Twin() const { return fSessionLen > 1 && fPeriodCount > 1; }
  int DoneHours() const;
  int RemainPeriodCount() const;
  int SessionCount() const;

  bool IsTeacher(const tTeacher* theTeacher) const;
  bool IsSection(const tSection* section) const;
  bool isSpecial(const tSpecial* theSpecial) const;

  // Days between the earliest and latest placed session, both counted; 0 when none is placed.
  int distance() const;
  // Pairs of placed one-period sessions on one day in adjacent periods; raises their counters and
  // reports the (last) day of such a pair in theDay.
  int ConsecutivePeriodsCount(int& theDay);
  std::string teacherName() const;

  // --- the teachers taken together ---
  TDaySet TeacherAvailDays() const;
  int TeacherMaxOnDay(int day) const;
  int TeacherNumOfWorkDaysAt(int period) const;
  int TeacherSpaces() const;
  bool TeacherHasSpace(int day, int period) const;
  bool TeacherStateIsSpc(int day, int period) const;
  // The session every teacher has at the cell, or none when one has none or they differ.
  tHour* TeacherSessionTbl(int aDay, int aPeriod) const;
  // How many of the teachers show a booked state at the cell.
  int TeacherWorkState(int aDay, int aPeriod) const;
  int TeacherWorkDayCount() const;
  tStateValue TeacherLongState(int aDay, int aPeriod, int aSessionLen, bool aNobreak, tHour*& hour) const;

  // Adaptive daily limit: the smallest number of this element's periods on a usable day.
  int TheLeastDay() const;
  int DynamicSubjectFreq() const { return TheLeastDay() + 1; }

  // --- scheduler entry points (defined in engine/, above the model; the model never calls them) ---
  bool runAll();
  bool RunOnDay(int theDay);
  bool PlaceHour(int aDay, int aPeriod, std::string& msg);

  // --- booking, used by the sessions only ---
  // One more placed session, booked into every teacher's and section's grid.
  void SetHour(tHour* anHour);
  // One placed session fewer, taken out of the same grids.
  void Delete(tHour* anHour);
  // A session that is being destroyed leaves the element's list; its grid cells are emptied and,
  // when it was placed, the placed count goes down. Never throws.
  void RemoveHour(tHour* anHour);
  // Whether every grid of the element holds the session in every cell of its block (match repair).
  bool GridsHold(const tHour* anHour) const;
  // The match repair marked a placed session not placed: the placed count follows.
  void HourLostPlace() {
    if (fDoneCount > 0) --fDoneCount;
  }

  // --- texts ---
  std::string InfoStrSection() const;
  std::string InfoStrTeacher() const;

 private:
  // Every grid the element's sessions are booked into: its teachers', then its sections'.
  template <class Visit>
  void ForEachGrid(Visit visit) const;

  int32_t fElementType = kElementTypeNormal;
  std::vector<tSpecial*> fUpSpecials;
  std::vector<tSection*> fUpSections;
  bool fAvailDaySpecified = false;
  int32_t fInputSubjectFreq = 0;
  std::vector<tHour*> fMyHours;
  int32_t fPeriodCount = 0;
  int32_t fSessionLen = 0;
  int32_t fMinSubjectFreq = 0;
  bool wfMultiTeachers = false;
  int32_t fDoneCount = 0;
  int32_t fTempAlternateNdx = 0;
};

}  // namespace vantorel
