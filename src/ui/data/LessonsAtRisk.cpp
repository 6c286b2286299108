/*
 * Counts what a change would remove by running it, then reloading the data set image, current
 * selection and must-check mark taken beforehand.
 */
#include "ui/data/LessonsAtRisk.h"

#include <string>

#include "model/CurrentIndex.h"
#include "model/Globals.h"
#include "school/School.h"
#include "ui/shell/DesktopDocument.h"

namespace vantorel {

TLessonsAtRisk LessonsRemovedBy(DesktopDocument& document, const std::function<void()>& change) {
  // With no placed lessons there is nothing to lose, so the trial is skipped and an empty count is
  // answered.
  if (CountPlacedLessons().placed == 0) return {};
  const std::string image = DataSetImage();
  const TCurrentIndex selection = CurrentIndex();
  const bool mustCheck = School().MustCheckData();
  return vantorel::LessonsRemovedBy(change, [&] {
    document.LoadImage(image);
    CurrentIndex() = selection;
    School().SetMustCheckData(mustCheck);
  });
}

}  // namespace vantorel
