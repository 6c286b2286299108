#pragma once
// What a timetable cell without a lesson says about its state. The schedules window and the
// spreadsheet workbook show the same words, so the table lives here once.
#include <string>

#include "model/StateValue.h"

namespace vantorel {

std::string StateText(tStateValue state);

}  // namespace vantorel
