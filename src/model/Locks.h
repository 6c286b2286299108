#pragma once
// Locking and unlocking lessons by hand: a locked lesson stays where it is through every later run.
// Cells that hold no lesson (free, closed, busy, or a substitute duty, which lives outside the
// grid's bookings) are skipped. Every operation answers how many lessons changed.
#include "model/TimeTable.h"

namespace vantorel {

// The rectangle of a grid between two corner cells, in either order; clipped to the school's week.
struct TCellRect {
  TDayPeriod from;
  TDayPeriod to;
};

// Locks (or unlocks) every lesson booked in the rectangle of the grid.
int SetLocksInRect(const tTimeTable& grid, const TCellRect& rect, bool locked);
// Unlocks every lesson booked in the grid (a teacher's or a section's).
int UnlockGrid(const tTimeTable& grid);
// Unlocks every lesson of the school.
int UnlockSchool();

}  // namespace vantorel
