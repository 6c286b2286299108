#pragma once
// One substitute duty slot: a day and period of the week and the teacher who covers it, if any.
#include <cstdint>
#include <limits>

#include "model/SerialNo.h"

namespace vantorel {

class tTeacher;

// How a duty is shown in a teacher's grid cell.
inline constexpr const char* kBackupCellText = "احتياط";

class TBackupHour : public tSerialNo {
 public:
  // Mark of a duty that no chain of the current assignment run has entered yet.
  static constexpr int32_t kUntouchedDeep = std::numeric_limits<int32_t>::max();

  TBackupHour() : tSerialNo(tDataType::dtBackupHour) {}
  const char* ClassName() const override { return "TBackupHour"; }
  void save2(TByteWriter& stream) const override;
  void Load2(TByteReader& stream) override;

  // Day of the week, 1-based (1 = the school's first working day).
  int DayNo() const { return fDayNo; }
  void SetDayNo(int value) { fDayNo = value; }
  // Teaching period of the day, 1-based.
  int PeriodNo() const { return fPeriodNo; }
  void SetPeriodNo(int value) { fPeriodNo = value; }
  // Rank among the duties of the same day and period, 1..RequiredBackups. Not stored: the slot
  // builder renumbers after every load, and it is only the sort key of SortBackups.
  int BackupOrder() const { return fBackupOrder; }
  void SetBackupOrder(int value) { fBackupOrder = value; }

  // The covering teacher, or nullptr. Every change (also to nothing) marks the duty modified.
  tTeacher* Teacher() const { return fTeacher; }
  void SetTeacher(tTeacher* value);
  bool Done() const { return fTeacher != nullptr; }

  // Working mark of the recursive assignment; not stored.
  int Deep() const { return fDeep; }
  void SetDeep(int value) { fDeep = value; }

  bool IsAt(int day, int period) const { return fDayNo == day && fPeriodNo == period; }

 private:
  int32_t fDayNo = 0;
  int32_t fPeriodNo = 0;
  int32_t fBackupOrder = 0;
  tTeacher* fTeacher = nullptr;
  int32_t fDeep = kUntouchedDeep;
};

}  // namespace vantorel
