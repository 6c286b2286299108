/*
 * Implements a room: setters that mark it modified only on a change, an unavailability grid of
 * kMaxDays by kMaxPeriods cells, and the subjects it serves. Each change to that subject list
 * makes the subject recount its rooms. Destruction clears the room from sections' home rooms and
 * from sessions, and resyncs its subjects, unless the whole data set is being torn down.
 */
#include "model/Room.h"

#include <algorithm>

#include "base/InternalError.h"
#include "model/DataManipulation.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/ValueRanges.h"

namespace vantorel {

tRoom::~tRoom() {
  // During teardown the loops below are skipped, so the data set is not walked while it is being
  // destroyed.
  if (TDataManipulation::TearingDown()) return;
  TDataManipulation& data = SchoolData();
  for (tSection* section : data.Sections()) {
    if (section->HomeRoom() == this) section->SetHomeRoom(nullptr);
  }
  for (tHour* hour : data.Hours()) {
    // Passing false also drops the session's by-hand mark along with the room.
    if (hour->Room() == this) hour->SetRoom(nullptr, false);
  }
  // fSubjects is emptied before any recount runs.
  const std::vector<tSubject*> served = std::move(fSubjects);
  fSubjects.clear();
  // The room is still in its list while it is destroyed, but serves nothing any more.
  for (tSubject* subject : served) subject->SyncRoomCount();
}

int tRoom::CellIndex(int day, int period) {
  if (day < 1 || day > kMaxDays || period < 1 || period > kMaxPeriods) {
    RaiseInternal("Programming error in tRoom: cell " + std::to_string(day) + "," + std::to_string(period) +
                  " is outside the week.");
  }
  // Cells run by day, then period: day 2, period 3 maps to kMaxPeriods + 2.
  return (day - 1) * kMaxPeriods + (period - 1);
}

void tRoom::SetName(const std::string& value) {
  if (value == fName) return;
  fName = value;
  SetModified(true);
}

void tRoom::SetCode(const std::string& value) {
  if (value == fCode) return;
  fCode = value;
  SetModified(true);
}

void tRoom::SetCapacity(int value) {
  // Capacities that InRange rejects for 0..kMaxRoomCapacity, and unchanged values, are ignored
  // without marking the room.
  if (!InRange(value, 0, kMaxRoomCapacity) || value == fCapacity) return;
  fCapacity = value;
  SetModified(true);
}

bool tRoom::Serves(const tSubject* subject) const {
  return std::find(fSubjects.begin(), fSubjects.end(), subject) != fSubjects.end();
}

void tRoom::AddSubject(tSubject* subject) {
  // Null and duplicate subjects are ignored, so each subject appears at most once.
  if (subject == nullptr || Serves(subject)) return;
  fSubjects.push_back(subject);
  subject->SyncRoomCount();
  SetModified(true);
}

void tRoom::RemoveSubject(tSubject* subject) {
  const auto at = std::find(fSubjects.begin(), fSubjects.end(), subject);
  if (at == fSubjects.end()) return;
  fSubjects.erase(at);
  subject->SyncRoomCount();
  SetModified(true);
}

bool tRoom::Unavailable(int day, int period) const { return fUnavailable[CellIndex(day, period)] != 0; }

void tRoom::SetUnavailable(int day, int period, bool value) {
  uint8_t& cell = fUnavailable[CellIndex(day, period)];
  // Only a real change marks the room modified.
  if ((cell != 0) == value) return;
  cell = value ? 1 : 0;
  SetModified(true);
}

bool tRoom::AvailableOver(int day, int period, int length) const {
  for (int p = period; p < period + length; ++p) {
    // A block reaching past kMaxPeriods is refused before Unavailable is asked, so CellIndex never
    // raises for it. A length of 0 or less answers true.
    if (p > kMaxPeriods || Unavailable(day, p)) return false;
  }
  return true;
}

std::vector<tSection*> tRoom::HomeSections() const {
  std::vector<tSection*> sections;
  // Found by scanning every section, since the room keeps no list of its sections.
  for (tSection* section : SchoolData().Sections()) {
    if (section->HomeRoom() == this) sections.push_back(section);
  }
  return sections;
}

}  // namespace vantorel
