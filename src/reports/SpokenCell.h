#pragma once
// What a screen reader says of a timetable cell: a grid read aloud cell by cell needs each cell to
// say where it is and all it holds, not the few letters the eye reads beside the headings.
#include <string>

#include "reports/ScheduleGrids.h"

namespace vantorel {

// "الأحد، الحصة 3: رياضيات، المعلم زيد، الشعبة 7/1" for a lesson, with "، القاعة ..." when it has a
// room; a duty or the cell's state after the day and period otherwise; a heading cell as it reads.
std::string SpokenCellText(const TScheduleCell& cell);

}  // namespace vantorel
