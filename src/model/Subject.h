#pragma once
// A subject with the rules that shape its lessons: block length, breaks, rooms, group, sharing and
// at most how many days it may fall on each period.
#include <array>
#include <cstdint>
#include <string>

#include "model/SerialNo.h"

namespace vantorel {

class tSubject : public tSerialNo {
 public:
  static constexpr int kCounterSize = 12;

  // Bits of fFlags.
  static constexpr int32_t kSharedBit = 1 << 0;
  static constexpr int32_t kNoBreakBit = 1 << 1;
  // Set when the person refused to split the subject's blocks into single periods.
  static constexpr int32_t kKeepSessionLenBit = 1 << 2;

  // Limits: the number of days at every period, 1 at the last period of the day.
  tSubject();
  // Frees the subject's grade subjects and specials first.
  ~tSubject() override;
  const char* ClassName() const override { return "tSubject"; }
  void save2(TByteWriter& stream) const override;
  void Load2(TByteReader& stream) override;

  const std::string& name() const { return fName; }
  void SetName(const std::string& value);

  int SessionLen() const { return fSessionLen; }
  // Re-splits every element of the subject into sessions of the new length.
  void SetSessionLen(int value);
  bool IsTwin() const { return fSessionLen > 1; }

  int MaxHalls() const { return fMaxHalls; }
  void SetMaxHalls(int value);
  int RoomCount() const { return fMaxHalls; }
  // Named rooms that serve the subject. While there are any, the number of rooms is theirs: the
  // setter ignores any other value and SyncRoomCount makes it so.
  int NamedRoomCount() const;
  void SyncRoomCount();
  int GroupNo() const { return fGroupNo; }
  void SetGroupNo(int value);
  bool HasSameGroupNo(const tSubject& other) const { return fGroupNo > 0 && fGroupNo == other.fGroupNo; }

  bool shared() const { return (fFlags & kSharedBit) != 0; }
  // Turning sharing off frees the subject's elements that have several teachers.
  void Setshared(bool value);
  bool NoBreak() const { return (fFlags & kNoBreakBit) != 0; }
  void SetNoBreak(bool value);
  bool AskToReduceSessionLen() const { return (fFlags & kKeepSessionLenBit) == 0; }
  void SetAskToReduceSessionLen(bool value);
  // The raw bits, for the data file.
  int32_t Flags() const { return fFlags; }
  void SetFlags(int32_t value) { fFlags = value; }

  // Index 0..11: at most how many days a section may have this subject at that period.
  int MaxCounter(int PeriodNdx) const;
  // Values outside 0..DayCount are ignored; a change brings the timetables into line.
  void setMaxCounter(int PeriodNdx, int Value);
  int MaxAtPeriod(int PeriodNdx) const { return MaxCounter(PeriodNdx); }
  void SetMaxAtPeriod(int PeriodNdx, int Value) { setMaxCounter(PeriodNdx, Value); }
  // Stores a limit as read from a data file, without checks or cascade.
  void LoadMaxCounter(int PeriodNdx, int32_t Value);
  // Unplaces the unlocked sessions of this subject beyond the limit at each period and offers them
  // to the search again.
  void MatchMaxCounter();

  // Session length read from files older than version 269.
  int OldSessionLen() const { return fOldSessionLen; }
  void SetOldSessionLen(int value) { fOldSessionLen = value; }
  void UpdateToVer269() { SetSessionLen(fOldSessionLen); }

 private:
  void SetFlag(int32_t bit, bool value);

  std::string fName = "...";
  int32_t fSessionLen = 1;
  int32_t fMaxHalls = 0;
  int32_t fGroupNo = 0;
  int32_t fFlags = 0;
  std::array<int32_t, kCounterSize> fMaxCounter{};
  int32_t fOldSessionLen = 0;
};

}  // namespace vantorel
