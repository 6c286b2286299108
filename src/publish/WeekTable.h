#pragma once
// One teacher's or section's week as an HTML table: a row per day, a column per period (with the
// breaks between them), bell times in the headings, a block of periods as one cell. On a phone the
// style sheet turns every day row into a card; the labels it then shows are in the cells already.
#include <string>

#include "reports/ScheduleGrids.h"

namespace vantorel {

class TTiming;

enum class TWeekOwner { Teacher, Section };

std::string WeekTable(const TScheduleGrid& grid, TTiming* timing, TWeekOwner owner);
// "12:20–13:05" on the 24-hour clock (a parent reads 01:05 as the night), kept left to right inside
// Arabic lines.
std::string ClockSpanHtml(int start, int end);

}  // namespace vantorel
