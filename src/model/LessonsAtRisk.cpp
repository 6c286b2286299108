/*
 * Counts placed and locked sessions over the data set and measures a change by counting before and
 * after running it, with putBack always run afterwards.
 */
#include "model/LessonsAtRisk.h"

#include <algorithm>

#include "base/TextUtil.h"
#include "model/Hour.h"
#include "model/SchoolData.h"

namespace vantorel {
namespace {

constexpr const char* kLessonsOutText = "سيُخرج هذا التعديل %d من الحصص الموزعة من الجداول، منها %d حصة مثبتة.";
constexpr const char* kLessonsOutOfDeletionText = "سيُخرج هذا الحذف %d من الحصص الموزعة من الجداول، منها %d حصة مثبتة.";

}  // namespace

TPlacedLessons CountPlacedLessons() {
  TPlacedLessons count;
  for (const tHour* hour : SchoolData().Hours()) {
    if (!hour->done()) continue;
    ++count.placed;
    if (hour->locked()) ++count.locked;
  }
  return count;
}

TLessonsAtRisk LessonsRemovedBy(const std::function<void()>& change, const std::function<void()>& putBack) {
  const TPlacedLessons before = CountPlacedLessons();
  // When nothing is placed, nothing can be taken out, so neither change nor putBack runs.
  if (before.placed == 0) return {};
  TPlacedLessons after;
  try {
    change();
    after = CountPlacedLessons();
  } catch (...) {
    putBack();
    throw;
  }
  putBack();
  // Each difference is clamped at 0: 10 placed before and 12 after gives 0 removed, not -2.
  return {std::max(0, before.placed - after.placed), std::max(0, before.locked - after.locked)};
}

std::string LessonsOutQuestion(const TLessonsAtRisk& risk) {
  return Format(kLessonsOutText, risk.removed, risk.locked) + "\nهل تريد المتابعة؟";
}

std::string LessonsOutOfDeletion(const TLessonsAtRisk& risk) {
  return Format(kLessonsOutOfDeletionText, risk.removed, risk.locked);
}

}  // namespace vantorel
