// The candidate order of the search: days and periods away from the subject (and its group) in the
// section first, then by the teachers' load there.
#include <array>

#include "base/InternalError.h"
#include "engine/Search.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

using TKeys = std::array<int, kOrderSize>;

// Positions 1..count of `order` get the numbers 1..count sorted by key1, then key2, then number: the
// order SortParallelArrays gives (a stable sort by the two keys), here by insertion, which on these
// few entries costs a fraction of its exchange rounds. The search asks for it at every level.
void OrderBy(std::span<int> order, const TKeys& key1, const TKeys& key2, int count) {
  for (int i = 1; i <= count; ++i) {
    int j = i;
    const auto goesBefore = [&](int a, int b) {
      const auto x = static_cast<size_t>(a);
      const auto y = static_cast<size_t>(b);
      return key1[x] < key1[y] || (key1[x] == key1[y] && key2[x] < key2[y]);
    };
    for (; j > 1 && goesBefore(i, order[static_cast<size_t>(j - 1)]); --j) {
      order[static_cast<size_t>(j)] = order[static_cast<size_t>(j - 1)];
    }
    order[static_cast<size_t>(j)] = i;
  }
}

}  // namespace

void tHour::SortDayLesson(std::span<int> ad, std::span<int> aL) const {
  const int dayCount = SchoolData().DayCount();
  const int dayLen = SchoolData().DayLen();
  if (ad.size() < static_cast<size_t>(dayCount) + 1 || aL.size() < static_cast<size_t>(dayLen) + 1) {
    RaiseInternal("Programming error in THour.SortDayLesson: order arrays too short");
  }
  // Attached lessons want the teachers' neighbouring periods, distributed ones want to avoid them.
  const int side = SchoolData().SchoolRec().Destribution() == 1 ? -1 : 1;
  TKeys dayBySubject{};
  TKeys dayByTeachers{};
  TKeys lessonBySubject{};
  TKeys lessonByTeachers{};
  for (int d = 1; d <= dayCount; ++d) {
    const auto di = static_cast<size_t>(d);
    for (int p = 1; p <= dayLen; ++p) {
      const auto pi = static_cast<size_t>(p);
      const tHour* held = fSection->GetSessionTbl(d, p);
      if (held != nullptr && held->Subject() != nullptr) {
        if (held->Subject() == fSubject) {
          dayBySubject[di - 1] += 2;
          dayBySubject[di] += 8;
          dayBySubject[di + 1] += 2;
          lessonBySubject[pi - 1] += 1;
          lessonBySubject[pi] += 4;
          lessonBySubject[pi + 1] += 1;
        }
        if (held->Subject()->HasSameGroupNo(*fSubject)) {
          dayBySubject[di - 1] += 1;
          dayBySubject[di] += 4;
          dayBySubject[di + 1] += 1;
        }
      }
    }
  }
  // The teachers' load: TeacherWorkState summed teacher by teacher, whose cells are read directly (a
  // cell with a session shows its booked state, an empty one its stored byte) instead of through
  // the element at every cell; the keys add up to the same numbers.
  for (const tSpecial* special : fElement->UpSpecials()) {
    const tTeacher* teacher = special->Teacher();
    if (teacher == nullptr) continue;
    for (int d = 1; d <= dayCount; ++d) {
      const auto di = static_cast<size_t>(d);
      for (int p = 1; p <= dayLen; ++p) {
        if (teacher->GetSessionTbl(d, p) == nullptr && !IsBooked(teacher->GetStateTbl(d, p))) continue;
        const auto pi = static_cast<size_t>(p);
        dayByTeachers[di] += 1;
        lessonByTeachers[pi] += 1;
        lessonByTeachers[pi - 1] += side;
        lessonByTeachers[pi + 1] += side;
      }
    }
  }
  OrderBy(ad, dayBySubject, dayByTeachers, dayCount);
  OrderBy(aL, lessonBySubject, lessonByTeachers, dayLen);
}

}  // namespace vantorel
