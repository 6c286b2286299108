#pragma once
// The desktop's side of counting the placed lessons a change would take out (model/LessonsAtRisk):
// the change runs on the data set and the document then loads the image taken before it, so that
// every window drops the records the trial made.
#include <functional>

#include "model/LessonsAtRisk.h"

namespace vantorel {

class DesktopDocument;

// Runs `change` on the data set, counts, and restores the data set, its modified mark and the
// current selection as they were. Windows reread on the way back; a window that asks keeps its
// fields as typed by not refilling them meanwhile.
TLessonsAtRisk LessonsRemovedBy(DesktopDocument& document, const std::function<void()>& change);

}  // namespace vantorel
