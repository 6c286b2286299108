#pragma once
// Moving a placed lesson by hand to another cell of its timetable, under the rules of hand
// placement: the lesson leaves its cell, and either goes to the new one (with the warnings of
// placing it there) or, refused, goes back where it was and nothing has changed.
#include <string>

namespace vantorel {

class tHour;

enum class TMoveResult {
  Moved,     // `msg` holds the warnings, perhaps none
  Refused,   // `msg` holds the reasons of refusal; the data set is as before
  Locked,    // a locked lesson is not moved
  NotPlaced  // the lesson has no cell to move from
};

TMoveResult MoveLesson(tHour& lesson, int day, int period, std::string& msg);

}  // namespace vantorel
