#pragma once
// A named room: a classroom, a laboratory, the gym. A room may serve subjects (their lessons take
// place in it) and be the home room of sections (their other lessons take place there); it cannot
// be used in the periods marked unavailable. Which room each lesson is in lives on the session.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/SerialNo.h"
#include "model/TimeTable.h"

namespace vantorel {

class tSection;
class tSubject;

class tRoom : public tSerialNo {
 public:
  // One byte a cell, day 1 first, as the grids are stored; non-zero: the room cannot be used.
  using TUnavailableTable = std::array<uint8_t, kMaxDays * kMaxPeriods>;

  tRoom() : tSerialNo(tDataType::dtRoom) {}
  // Sections that had it as home room, and sessions held in it, are left without a room; the
  // subjects it served count their rooms again.
  ~tRoom() override;
  const char* ClassName() const override { return "tRoom"; }
  void save2(TByteWriter& stream) const override;
  void Load2(TByteReader& stream) override;

  const std::string& name() const { return fName; }
  void SetName(const std::string& value);
  // A short code for narrow cells; empty when the room has none.
  const std::string& code() const { return fCode; }
  void SetCode(const std::string& value);
  // The short code when there is one, otherwise the name.
  const std::string& ShortName() const { return fCode.empty() ? fName : fCode; }
  // Seats; 0 when not known.
  int Capacity() const { return fCapacity; }
  void SetCapacity(int value);

  // The subjects whose lessons take place here, in the order they were added.
  const std::vector<tSubject*>& Subjects() const { return fSubjects; }
  bool Serves(const tSubject* subject) const;
  // Both keep the subject's number of rooms equal to its named rooms.
  void AddSubject(tSubject* subject);
  void RemoveSubject(tSubject* subject);

  bool Unavailable(int day, int period) const;
  void SetUnavailable(int day, int period, bool value);
  // Whether the room can be used over `length` periods from `period` on `day`.
  bool AvailableOver(int day, int period, int length) const;
  const TUnavailableTable& UnavailableTable() const { return fUnavailable; }

  // The sections whose home room this is, in the order of the section list.
  std::vector<tSection*> HomeSections() const;

 private:
  static int CellIndex(int day, int period);

  std::string fName;
  std::string fCode;
  int32_t fCapacity = 0;
  std::vector<tSubject*> fSubjects;
  TUnavailableTable fUnavailable{};
};

}  // namespace vantorel
