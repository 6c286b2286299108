#include "ui/data/LessonsAtRisk.h"

#include <algorithm>
#include <vector>

#include "model/CurrentIndex.h"
#include "model/Globals.h"
#include "model/Hour.h"
#include "school/School.h"
#include "ui/shell/DesktopDocument.h"

namespace vantorel {
namespace {

struct TPlacement {
  bool done;
  bool locked;
};

std::vector<TPlacement> Placements() {
  std::vector<TPlacement> placements;
  for (const tHour* hour : School().Hours()) placements.push_back({hour->done(), hour->locked()});
  return placements;
}

}  // namespace

TLessonsAtRisk LessonsRemovedBy(DesktopDocument& document, const std::function<void()>& change) {
  const std::vector<TPlacement> before = Placements();
  if (std::none_of(before.begin(), before.end(), [](const TPlacement& p) { return p.done; })) return {};
  const std::string image = DataSetImage();
  const TCurrentIndex selection = CurrentIndex();
  const bool modified = DataModified;
  const bool mustCheck = School().MustCheckData();
  const auto putBack = [&] {
    document.LoadImage(image);
    CurrentIndex() = selection;
    DataModified = modified;
    School().SetMustCheckData(mustCheck);
  };
  TLessonsAtRisk risk;
  try {
    change();
    // Sessions stay in their list when they leave the timetables, so positions still match.
    const std::vector<TPlacement> after = Placements();
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
      if (before[i].done && !after[i].done) {
        ++risk.removed;
        if (before[i].locked) ++risk.locked;
      }
    }
  } catch (...) {
    putBack();
    throw;
  }
  putBack();
  return risk;
}

}  // namespace vantorel
