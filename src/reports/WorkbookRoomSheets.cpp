// The sheet of every room's own timetable, one block below the other, as the teachers' sheet.
#include "model/Hour.h"
#include "model/Interval.h"
#include "model/Room.h"
#include "model/Timing.h"
#include "reports/TimetableWorkbook.h"
#include "reports/print/RoomWeek.h"
#include "school/School.h"

namespace vantorel {

namespace {

// A day of a room takes a row for the sections, one for the subject and one for the teachers.
constexpr int kRoomRows = 3;

}  // namespace

void TTimetableWorkbook::AddRoomsSheet() {
  TWorksheet& sheet = AddSheet("جداول القاعات");
  int row = 1;
  for (const tRoom* room : School().Rooms()) row = AddRoomBlock(sheet, *room, row);
  WidenColumnsFrom(sheet, 2, 88);
}

int TTimetableWorkbook::AddRoomBlock(TWorksheet& sheet, const tRoom& room, int row) {
  // Rooms serve sections of every grade; their weeks follow the school's first schedule.
  TTiming& timing = *School().GetTiming(0);
  const int r = fOptions.ShowTiming ? 1 : 0;
  FillText(sheet, row, 1, row, School().DayLen() + 1, RoomTitleText(room), *fTitle);
  AddIntervalHeadings(sheet, timing, row + 1, 2, fOptions.ShowTiming);
  const std::vector<TInterval*> intervals = ShownIntervals(timing, "P_error: not accepted interval type.");
  const TRoomWeek week(room);

  for (int d = 1; d <= School().DayCount(); ++d) {
    const TStyle& style = OddEven(d);
    const int top = row + 2 + r + (d - 1) * kRoomRows;
    const int bottom = top + kRoomRows - 1;
    FillText(sheet, top, 1, bottom, 1, DayName(d), style);
    int col = 2;
    int periodNo = 0;
    for (const TInterval* interval : intervals) {
      if (interval->IsBreak()) {
        FillText(sheet, top, col, bottom, col, kBreakCellText, style);
      } else if (const tHour* hour = week.At(d, ++periodNo); hour != nullptr) {
        const std::vector<std::string> lines = RoomCellLines(*hour);
        for (int i = 0; i < kRoomRows; ++i) SetCell(sheet.getCell(top + i, col), lines[static_cast<size_t>(i)], style);
      } else {
        FillText(sheet, top, col, bottom, col, room.Unavailable(d, periodNo) ? kRoomUnavailableText : "", style);
      }
      ++col;
    }
  }
  return row + School().DayCount() * kRoomRows + r + 3;
}

}  // namespace vantorel
