#pragma once
// Small arithmetic and text helpers shared by every subsystem.
#include <span>
#include <string>

namespace vantorel {

// 0 when a or b is not positive; otherwise a / b rounded up.
int CeilDiv(int a, int b);
// a as a percentage of b, rounded to the nearest integer with halves to even; 100 when b is 0.
int PercentOf(int a, int b);

std::string PeriodCountText(int n);
std::string OrdinalText(int n);
// Name of school day `day` (1-based) for a week whose first school day is weekday `firstDay`.
std::string WeekdayName(int day, int firstDay);
// The weekday of that day, 0 for Sunday to 6 for Saturday (firstDay 0 is Friday).
int WeekdayNumber(int day, int firstDay);
// 12-hour clock text "hh:mm" of minutes since midnight.
std::string TimeText(int minutes);
std::string YesNoText(bool flag);

// Sorts entries 1..count of three parallel arrays ascending by key1, then key2, moving items along.
// Index 0 of each array is not used.
void SortParallelArrays(std::span<int> items, std::span<int> key1, std::span<int> key2, int count);

}  // namespace vantorel
