#pragma once
// Start times are minutes since midnight, edited as an hour of the 12-hour clock (1..12) and a
// minute (0..59). The school record, the grades and the bell schedules share these rules.

namespace vantorel {

inline int ClockHour(int minutes) { return minutes / 60; }
inline int ClockMinute(int minutes) { return minutes % 60; }

// The time with its hour replaced, keeping the minutes; -1 for an hour outside 1..12.
inline int WithClockHour(int minutes, int hour) {
  return hour >= 1 && hour <= 12 ? hour * 60 + ClockMinute(minutes) : -1;
}

// The time with its minute replaced, keeping the hour; -1 for a minute outside 0..59.
inline int WithClockMinute(int minutes, int minute) {
  return minute >= 0 && minute <= 59 ? ClockHour(minutes) * 60 + minute : -1;
}

}  // namespace vantorel
