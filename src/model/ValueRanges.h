#pragma once
// The ranges the stored numbers of a school can really hold. The setters ignore values outside
// them, and the data file reader, the exchange import and the school source refuse them where they
// enter; so no sum or product the engine makes of them can overflow, and what is written can always
// be read back.
#include <cstdint>

namespace vantorel {

// Above any real count of periods in a week (at most 6 x 11), of substitutes per period, and of
// any limit. A larger count would make that many records (a weekly period count makes sessions,
// substitutes per period make duties in every cell) or overflow the sums made of it.
inline constexpr int32_t kMaxCount = 99;
// Minutes of a day: start times and lengths of bell schedules.
inline constexpr int32_t kMinutesPerDay = 24 * 60;
// Rooms of one subject and subject group numbers: far above any school, small enough that the data
// check's products of rooms and weekly periods stay within 32 bits.
inline constexpr int32_t kMaxRooms = 999;
inline constexpr int32_t kMaxGroupNo = 999;
// The evaluation kinds of the improvement pass: 0 spread over the week, 1 lessons kept together.
inline constexpr int32_t kMaxDistribution = 1;
// Seats of one room: above any lecture hall.
inline constexpr int32_t kMaxRoomCapacity = 9999;
// Sections of one grade.
inline constexpr int32_t kMaxSectionsPerGrade = 99;

inline constexpr bool InRange(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

}  // namespace vantorel
