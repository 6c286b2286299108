#pragma once
// A section: one class group of a grade, the unit that gets a timetable.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/TimeTable.h"

namespace vantorel {

class TGrade;
class TTiming;
class tRoom;

class tSection : public tTimeTable {
 public:
  static constexpr int kFreqSize = 101;

  // Every per-subject byte 1; the per-period limit the number of days, 2 for the last period.
  tSection();
  // Frees the section's elements first.
  ~tSection() override;
  const char* ClassName() const override { return "tSection"; }
  void save2(TByteWriter& stream) const override;
  void Load2(TByteReader& stream) override;

  TGrade* Grade() const { return fGrade; }
  // Copies the grade's weekly periods; does not mark the section.
  void SetGrade(TGrade* value);
  // The grade's ID; an unknown ID raises the exchange import's error.
  int grade_id() const;
  void Setgrade_id(int value);

  // The code under the school's code type; types 0..2 follow the current order of the sections.
  std::string code() const;
  void SetCode(const std::string& value);
  const std::string& customCode() const { return fCode; }
  std::string InfoStr() const { return code(); }

  int TotalHours() const { return fTotalHours; }
  // Periods a day the section uses: its grade's day length (the school's without a grade).
  int DayLen() const override;
  // The grade's bell schedule.
  TTiming* Timing() const;

  uint8_t x_xMaxFreq(int index) const;
  void Setx_xMaxFreq(int index, uint8_t value);

  // Rebuilds the open and closed periods by the school's extra-period mode.
  void InitTimeTable();
  void OpenAllPeriods();
  void CloseExtraEveryDay();
  void CloseExtraOnLastDay();
  // The cells the two closings close, in closing order, counted from a fully open week.
  std::vector<TDayPeriod> ExtraCellsEveryDay() const;
  std::vector<TDayPeriod> ExtraCellsOnLastDay() const;

  // The room where the section's lessons take place unless their subject has rooms of its own;
  // none when the school keeps no rooms. Stored with the rooms, not with the section.
  tRoom* HomeRoom() const { return fHomeRoom; }
  void SetHomeRoom(tRoom* value);

  // A section that holds only teachers' meetings or duties: no pupils wait in its free periods, so
  // the figures of pupils' days leave it out. Stored apart from the section's own record.
  bool WithoutPupils() const { return fWithoutPupils; }
  void SetWithoutPupils(bool value);

  // Total length of the unplaced sessions of every element that includes this section.
  int RemainPeriodCount() const;
  // One line per element of the section with periods still to place.
  std::vector<std::string> RemainListStr() const override;

  // Working total of the data-entry window; not stored.
  int32_t SumInput = 0;

 private:
  // Unbooks the session at the cell, if any, and closes the cell.
  void CloseCell(int day, int period);

  std::string fCode;
  TGrade* fGrade = nullptr;
  std::array<uint8_t, kFreqSize> fMaxFreq{};
  int32_t fTotalHours = 0;
  std::array<uint8_t, kFreqSize> x_xCurFreq{};
  tRoom* fHomeRoom = nullptr;
  bool fWithoutPupils = false;
};

}  // namespace vantorel
