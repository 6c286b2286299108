#pragma once
// A grade (year group): weekly periods and day length of its sections, its bell schedule and the
// number of its sections.
#include <array>
#include <cstdint>
#include <string>

#include "model/ClockTime.h"
#include "model/SerialNo.h"

namespace vantorel {

class TTiming;

class TGrade : public tSerialNo {
 public:
  static constexpr int kFreqSize = 101;
  static constexpr int kBreakCount = 12;

  // Code "g" and the number of grades plus one, name ".....", the whole week as weekly periods, the
  // first bell schedule and the school's day length.
  TGrade();
  // Frees the grade's grade subjects and sections first.
  ~TGrade() override;
  const char* ClassName() const override { return "TGrade"; }
  void save2(TByteWriter& stream) const override;
  void Load2(TByteReader& stream) override;

  const std::string& code() const { return fCode; }
  void SetCode(const std::string& value);
  const std::string& name() const { return fName; }
  void SetName(const std::string& value);

  int TotalHours() const { return fTotalHours; }
  // Every section of the grade takes the new value.
  void SetTotalHours(int value);

  int GradeDayLen() const { return fGradeDayLen; }
  // Clamped to the school's day length and to the fewest periods a day that still hold the weekly
  // periods; a change rebuilds the timetables of the grade's sections.
  void SetGradeDayLen(int value);

  int MySectionCount() const;
  // Creates sections for the grade, or frees its last sections in list order.
  void SetMySectionCount(int value);

  // Never missing: a grade whose schedule was freed with no other left gets the default one.
  TTiming* Timing() const;
  // A missing schedule is ignored.
  void SetTiming(TTiming* value);
  // The grade's schedule is being freed: it takes `replacement` (none when no other exists).
  void TimingFreed(TTiming* replacement) { fTiming = replacement; }

  // Stored and read back only.
  int StartTime() const { return fStartTime; }
  int StartTimeHour() const { return ClockHour(fStartTime); }
  int StartTimeMinute() const { return ClockMinute(fStartTime); }
  void SetStartTime(int value);
  void SetStartTimeHour(int value);
  void SetStartTimeMinute(int value);
  int PeriodLen() const { return FPeriodLen; }
  void SetPeriodLen(int value);
  int BreakLen() const { return FBreakLen; }
  void SetBreakLen(int value);
  uint8_t x_Breaks(int index) const;
  void Setx_Breaks(int index, uint8_t value);
  uint8_t MaxFreq(int index) const;
  void SetMaxFreq(int index, uint8_t value);

  // Working total of the data-entry window; not stored.
  int32_t SumInput = 0;

 private:
  std::string fCode;
  std::string fName;
  int32_t fTotalHours = 0;
  mutable TTiming* fTiming = nullptr;
  std::array<uint8_t, kFreqSize> x_fSubjectHour{};
  int32_t fGradeDayLen = 0;
  std::array<uint8_t, kBreakCount> x_fBreaks{};
  int32_t fStartTime = 0;
  int32_t FPeriodLen = 0;
  int32_t FBreakLen = 0;
  std::array<uint8_t, kFreqSize> fMaxFreq{};
};

}  // namespace vantorel
