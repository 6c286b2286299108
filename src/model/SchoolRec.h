#pragma once
// The school record: the school's name, its working week and day, how extra periods are closed, how
// section codes are formed, the substitutes needed per period and the defaults of new bell schedules.
#include <array>
#include <cstdint>
#include <string>

#include "model/ClockTime.h"
#include "model/SerialNo.h"

namespace vantorel {

class TSchoolRec : public tSerialNo {
 public:
  // Number of distributor values the record carries and writes back unchanged.
  static constexpr int kReservedCount = 7;
  // Byte i (1..11) of the default breaks: a break before period i.
  static constexpr int kBreakCount = 12;

  TSchoolRec();
  const char* ClassName() const override { return "TSchoolRec"; }
  void save2(TByteWriter& stream) const override;
  void Load2(TByteReader& stream) override;
  int ndx() const override { return 0; }

  const std::string& name() const { return fSchoolName; }
  void SetName(const std::string& value);

  // Weekday of school day 1: 1 Saturday .. 6 Thursday, 7 Friday.
  int FirstDay() const { return fFirstDay; }
  void SetFirstDay(int value);
  int DayCount() const { return fDayCount; }
  void SetDayCount(int value);
  // Periods of the longest day, 1..11.
  int DayLen() const { return fDayLen; }
  void SetDayLen(int value);

  // 0 close on the last day, 1 close the last period every day, 2 leave open. A stored value of 3
  // or more is put back to 0 when read.
  int CloseExtraPeriods() const;
  void SetCloseExtraPeriods(int value);
  // The school window's wording of a close-extra choice.
  std::string CloseExtraPeriodsText(int value) const;
  // The same for a week being edited, before it is stored.
  static std::string CloseExtraPeriodsText(int value, int firstDay, int dayCount);
  // Weekday name of the last school day.
  std::string LastDayName() const;

  const std::string& Note() const { return fNote; }
  void SetNote(const std::string& value);
  const std::string& City() const { return fCity; }
  void SetCity(const std::string& value);

  // Section code type 0..3.
  int SectionCode() const { return fSectionCode; }
  void SetSectionCode(int value);
  // 0 spread lessons out, 1 keep them together.
  int Destribution() const { return fDestribution; }
  void SetDestribution(int value);

  bool xSharedExists() const { return fSharedExists; }
  void SetxSharedExists(bool value);
  // Several bell schedules are always allowed; the stored flag is only carried.
  bool SeveralTimings() const { return true; }
  bool StoredSeveralTimings() const { return fSeveralTimings; }
  void SetSeveralTimings(bool value);
  bool SameDayLen() const { return fSameDayLen; }
  void SetSameDayLen(bool value);
  bool SameTiming() const { return fSameTiming; }
  void SetSameTiming(bool value);

  // Index 0..11; other indexes read 0 and are not written.
  uint8_t breaks(int index) const;
  void SetBreaks(int index, uint8_t value);

  const std::string& FileName() const { return fFileName; }
  void SetFileName(const std::string& value);

  int RequiredBackups() const { return fRequiredBackups; }
  void SetRequiredBackups(int value);

  int PeriodLen() const { return fPeriodLen; }
  void SetPeriodLen(int value);
  int BreakLen() const { return fBreakLen; }
  void SetBreakLen(int value);

  // Contact data: stored without marking the record modified.
  const std::string& Email() const { return fEmail; }
  void SetEmail(const std::string& value) { fEmail = value; }
  const std::string& Country() const { return fCountry; }
  void SetCountry(const std::string& value) { fCountry = value; }
  const std::string& SchoolPhone() const { return fSchoolPhone; }
  void SetSchoolPhone(const std::string& value) { fSchoolPhone = value; }
  const std::string& Mobile() const { return fMobile; }
  void SetMobile(const std::string& value) { fMobile = value; }

  // Minutes since midnight of the school's start, the default of new bell schedules.
  int StartTime() const { return fStartTime; }
  int StartTimeHour() const { return ClockHour(fStartTime); }
  int StartTimeMinute() const { return ClockMinute(fStartTime); }
  void SetStartTimeHour(int value);
  void SetStartTimeMinute(int value);

  // The distributor's values, index 0..6; written back as read.
  int32_t Reserved(int index) const { return fReserved.at(static_cast<size_t>(index)); }
  void SetReserved(int index, int32_t value) { fReserved.at(static_cast<size_t>(index)) = value; }

  // Puts the identity and week back to those of an empty data set, without cascades.
  void Empty();

 private:
  template <class T>
  void Store(T& field, const T& value);

  std::string fSchoolName;
  int32_t fFirstDay = 3;
  int32_t fDayCount = 5;
  int32_t fDayLen = 8;
  mutable int32_t fCloseExtraPeriods = 0;
  std::string fNote;
  int32_t fSectionCode = 0;
  int32_t fDestribution = 0;
  std::string fCity;
  bool fSharedExists = false;
  bool fSeveralTimings = false;
  std::array<uint8_t, kBreakCount> fBreaks{};
  bool fSameDayLen = false;
  std::string fFileName;
  int32_t fRequiredBackups = 3;
  int32_t fPeriodLen = 45;
  int32_t fBreakLen = 30;
  bool fSameTiming = true;
  std::string fEmail;
  std::string fCountry;
  std::string fSchoolPhone;
  std::string fMobile;
  int32_t fStartTime = 450;
  std::array<int32_t, kReservedCount> fReserved{};
};

}  // namespace vantorel
