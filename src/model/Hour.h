#pragma once
// One session: a block of SessionLen consecutive periods of an assignment (element), placed at one
// day and starting period. A placed session is booked in the grid of every teacher and section of
// its element.
#include <cstdint>
#include <span>
#include <string>

#include "model/SerialNo.h"
#include "model/StateValue.h"

namespace vantorel {

class tElement;
class tSection;
class tSubject;
class tTeacher;
class TGrade;
class tRoom;

// Set of day numbers 0..7, bit d for day d.
using TDaySet = uint8_t;
// Set of period numbers 0..15, bit p for period p.
using TPeriodSet = uint16_t;

class tHour : public tSerialNo {
 public:
  static constexpr int32_t kNotVisited = 2147483647;

  tHour() : tSerialNo(tDataType::dtHour) {}
  // A placed session leaves its grids first; the session leaves its element's list.
  ~tHour() override;
  const char* ClassName() const override { return "tHour"; }
  void save2(TByteWriter& stream) const override;
  void Load2(TByteReader& stream) override;

  // Attaches the session to its element (which appends it and gives it its length) and copies the
  // element's subject, teacher, section and grade.
  void SetElement(tElement* element);
  tElement* Element() const { return fElement; }

  // Places the session at (theDay, theLesson): marks it placed, unlocks it and books it through the
  // element into every teacher's and section's grid.
  void SetHour(int theDay, int theLesson);
  // Takes a placed session out of its grids (unlocks it, and leaves it without a room unless the
  // room was set by hand); refused for an unplaced session.
  void Delete();

  bool locked() const { return fLocked; }
  void SetLocked(bool value);
  bool done() const { return fDone; }
  // Marks the session not placed without touching any grid (the match repair).
  void ClearDone() { fDone = false; }
  int Day() const { return fDay; }
  int lesson() const { return fLesson; }
  int Lesson() const { return fLesson; }
  int Period() const { return fLesson; }
  // Stores day and first period without booking (the file reader books afterwards).
  void SetPlace(int day, int lesson) {
    fDay = day;
    fLesson = lesson;
  }
  int SessionLen() const { return fSessionLen; }
  void SetSessionLen(int value) { fSessionLen = value; }
  // Last period covered by a session placed at its current lesson.
  int LastPeriod() const { return fLesson + fSessionLen - 1; }

  tTeacher* Teacher() const;  // refused for a multi-teacher element
  tTeacher* GetTeacher() const { return Teacher(); }
  tSubject* Subject() const { return fSubject; }
  tSection* Section() const { return fSection; }
  void SetSection(tSection* value) { fSection = value; }
  TGrade* Grade() const { return fGrade; }
  bool MultiTeachers() const;
  bool MultiSections() const { return fMultiSections; }

  TDaySet SpecifiedDay() const { return _fSpecifiedDay; }
  void SetSpecifiedDay(TDaySet value) { _fSpecifiedDay = value; }
  TPeriodSet AvailLesson() const { return fAvailLesson; }
  void SetAvailLesson(TPeriodSet value) { fAvailLesson = value; }

  int32_t Deep() const { return fDeep; }
  void SetDeep(int32_t value) { fDeep = value; }
  void InitDeep() { fDeep = kNotVisited; }
  bool IsPrevLast() const { return fIsPrevLast; }
  void SetIsPrevLast(bool value) { fIsPrevLast = value; }
  int32_t InBlock() const { return _fInBlock; }
  void SetInBlock(int32_t value) { _fInBlock = value; }
  bool GabBound() const { return fGabBound; }
  void SetGabBound(bool value) { fGabBound = value; }
  int32_t Badness() const { return fBadness; }
  void SetBadness(int32_t value) { fBadness = value; }
  int32_t ConsecutivePeriods() const { return fConsecutivePeriods; }
  void SetConsecutivePeriods(int32_t value) { fConsecutivePeriods = value; }
  int32_t ConsecutiveDays() const { return fConsecutiveDays; }
  void SetConsecutiveDays(int32_t value) { fConsecutiveDays = value; }

  // The room the session is held in, none when it needs none or got none. A room set by hand is
  // kept by the room placement as long as it can be (like a locked session's place).
  tRoom* Room() const { return fRoom; }
  bool RoomByHand() const { return fRoomByHand; }
  void SetRoom(tRoom* room, bool byHand);

  // Start and end minute of the first period of a placed session from its grade's bell schedule;
  // -1 when not placed.
  int StartTime() const;
  int EndTime() const;

  // The state a placed session shows in the grids; refused for an unplaced session.
  tStateValue StateValue() const;

  bool IsTeacher(const tTeacher* theTeacher) const;
  std::string TeacherName() const;
  std::string SubjectName() const;

  // Room left under the teachers' daily maximum on theDay (smallest over the teachers).
  int teacherDayOk(int theDay) const;
  // Room left under the teachers' per-period maxima over the session's periods from theLesson.
  int teacherLessonOk(int theLesson) const;
  // The section grid's combined state over this session's block.
  tStateValue SectionLongState(int aDay, int aPeriod, tHour*& hour) const;
  // The session every teacher of the element has at the cell, or none.
  tHour* TeacherSessionTbl(int aDay, int aPeriod) const;
  // How many of the element's teachers show a booked state at the cell.
  int TeacherWorkState(int aDay, int aPeriod) const;
  // Whether the subject's per-period maximum still leaves room in the section at PeriodNdx.
  bool SectionSubjectFreqOk(int PeriodNdx) const;

  // The match repair: a placed session that some grid of its element does not hold everywhere is
  // marked not placed (the grids are left alone). Answers the number of corrections (0 or 1).
  int CountErrorMatch();

  // --- scheduler (defined in engine/, above the model: nothing in the model calls these; the model
  // reaches the search only through the hook of model/SessionReplacer.h) ---
  // Hand placement at (theDay, theLesson): false with the reasons in msg, or true with the
  // warnings (possibly none) in msg.
  bool place(int theDay, int theLesson, std::string& msg);
  // The search: places this unplaced session, displacing others as needed.
  bool RunOk();
  // One level of the search at depth CurDeep.
  bool found(int CurDeep);
  // Candidate order: days in ad[1 .. day count], periods in aL[1 .. day length].
  void SortDayLesson(std::span<int> ad, std::span<int> aL) const;
  // The leaf test of the search: always true unless an improvement pass runs.
  bool better() const;
  bool AllConditionsOk() const { return better(); }

  // Grid texts: the name with the session markers ("#" locked, "م" joint, "@" longer than one period).
  std::string Info(const std::string& name) const;
  std::string InfoSection() const;
  std::string InfoSubject() const;

 private:
  friend class tElement;

  tElement* fElement = nullptr;
  bool fLocked = false;
  bool fDone = false;
  int32_t fDay = 0;
  int32_t fLesson = 0;
  int32_t fSessionLen = 0;
  tTeacher* fTeacher = nullptr;
  tSubject* fSubject = nullptr;
  tSection* fSection = nullptr;
  TGrade* fGrade = nullptr;
  TDaySet _fSpecifiedDay = 0;
  TPeriodSet fAvailLesson = 0;
  bool wfMultiTeachers = false;
  bool fMultiSections = false;
  tRoom* fRoom = nullptr;
  bool fRoomByHand = false;
  int32_t fDeep = kNotVisited;
  bool fIsPrevLast = false;
  int32_t _fInBlock = 0;
  bool fGabBound = false;
  int32_t fBadness = 0;
  int32_t fConsecutivePeriods = 0;
  int32_t fConsecutiveDays = 0;
};

}  // namespace vantorel
