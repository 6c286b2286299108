/*
 * Stateless helpers: integer rounding, Arabic texts for counts, ordinals, weekdays, times and
 * yes/no, and an in-place sort of three parallel arrays.
 */
#include "base/Utils.h"

#include <array>
#include <utility>

#include "base/InternalError.h"
#include "base/TextUtil.h"

namespace vantorel {

int CeilDiv(int a, int b) {
  if (a <= 0 || b <= 0) return 0;
  return (a + b - 1) / b;
}

int PercentOf(int a, int b) {
  if (b == 0) return 100;
  long long num = static_cast<long long>(a) * 100;
  long long den = b;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  long long q = num / den;
  long long r = num % den;
  // For example, -700 / 3 gives q -233 and r -1 in C++; the floor step makes q -234 and r 2, and
  // 2r = 4 > 3 rounds q to -233.
  if (r < 0) {  // make q the floor so that 0 <= r < den
    q -= 1;
    r += den;
  }
  // Halves go to the even quotient: 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives
  // 38.
  if (2 * r > den || (2 * r == den && (q % 2 != 0))) ++q;
  return static_cast<int>(q);
}

std::string PeriodCountText(int n) {
  if (n == 0) return "0 حصة";
  if (n == 1) return "  حصة";
  if (n == 2) return "حصتان";
  if (n >= 3 && n <= 9) return std::to_string(n) + "حصص ";
  if (n == 10) return "10حصص";
  return std::to_string(n) + "حصة";
}

std::string OrdinalText(int n) {
  static const std::array<const char*, 10> kNames = {"الأولى",  "الثانية", "الثالثة", "الرابعة", "الخامسة",
                                                     "السادسة", "السابعة", "الثامنة", "التاسعة", "العاشرة"};
  if (n >= 1 && n <= 10) return kNames[static_cast<size_t>(n - 1)];
  return std::to_string(n);
}

// For day 1 with firstDay 0: (0 % 7 + 12) % 7 = 5, which is Friday in a list counted from Sunday.
int WeekdayNumber(int day, int firstDay) { return ((day - 1 + firstDay) % 7 + 7 + 5) % 7; }

std::string WeekdayName(int day, int firstDay) {
  static const std::array<const char*, 7> kNames = {"الأحد",     "الأثنين", "الثلاثاء", "الأربعاء",
                                                    "الخميس", "الجمعة",  "السبت"};
  return kNames[static_cast<size_t>(WeekdayNumber(day, firstDay))];
}

std::string TimeText(int minutes) {
  // For 780 minutes the hour is (13 - 1) % 12 + 1 = 1, giving 01:00; 720 minutes gives 12:00.
  const int hour = ((minutes / 60) - 1) % 12 + 1;
  return Format("%.2d:%.2d", hour, minutes % 60);
}

std::string YesNoText(bool flag) { return flag ? "نعم" : "لا "; }

void SortParallelArrays(std::span<int> items, std::span<int> key1, std::span<int> key2, int count) {
  if (count < 2) return;
  const auto needed = static_cast<size_t>(count) + 1;
  // Each array needs count + 1 entries, because index count is compared and swapped.
  if (items.size() < needed || key1.size() < needed || key2.size() < needed) {
    RaiseInternal("Programming error in SortParallelArrays: arrays shorter than count");
  }
  auto goesBefore = [&](size_t a, size_t b) { return key1[a] < key1[b] || (key1[a] == key1[b] && key2[a] < key2[b]); };
  // Cyclic exchange sort: walk the neighbouring pairs round and round until a full circle swaps nothing.
  int i = 1;
  int last = 1;
  // The walk stops on coming back round to the last swap's position; every other neighbouring pair
  // has been checked in order since.
  for (;;) {
    const auto a = static_cast<size_t>(i);
    if (goesBefore(a + 1, a)) {
      std::swap(items[a], items[a + 1]);
      std::swap(key1[a], key1[a + 1]);
      std::swap(key2[a], key2[a + 1]);
      last = i;
    }
    ++i;
    if (i == count) i = 1;
    if (i == last) break;
  }
}

}  // namespace vantorel
