#pragma once
// One teacher's, section's or room's week as an HTML table: a row per day, a column per period (with
// the breaks between them), bell times in the headings, a block of periods as one cell. On a phone the
// style sheet turns every day row into a card; the labels it then shows are in the cells already.
// In a school with rooms, a lesson's cell names its room under what it shows.
#include <string>

#include "reports/ScheduleGrids.h"

namespace vantorel {

class TTiming;

enum class TWeekOwner { Teacher, Section, Room };

// `timing` gives the headings' bell times and the breaks; none: periods without times. A room's
// lessons are each timed by their own (LessonTiming).
std::string WeekTable(const TScheduleGrid& grid, TTiming* timing, TWeekOwner owner);
// "12:20–13:05" on the 24-hour clock (a parent reads 01:05 as the night), kept left to right inside
// Arabic lines.
std::string ClockSpanHtml(int start, int end);

}  // namespace vantorel
