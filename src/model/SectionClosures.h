#pragma once
// The person's closures of section cells ("*"), beside the school-wide ones of the data set
// (CloseAllSections, CloseExtraOnLastDay, CloseExtraEveryDay, OpenAllPeriods), and the counts of
// locked lessons that a closing would take out, so that the window can ask before it does.
// After a change the teachers' noSection and AllLocked marks at the cells are brought up to date.
namespace vantorel {

class tSection;

// The cell becomes SectionClosed when it shows spc; answers whether it changed.
bool CloseSectionCell(tSection& section, int day, int period);
// Moves a closure to a free cell, as dragging "*" does: the source must show SectionClosed and the
// target spc; answers whether it moved.
bool MoveSectionClosure(tSection& section, int fromDay, int fromPeriod, int toDay, int toPeriod);
// On every school day the lesson at the period leaves the timetable (back to the remaining ones)
// and the cell is closed. Answers the number of lessons taken out.
int CloseSectionAtPeriod(tSection& section, int period);

// Locked lessons that CloseSectionAtPeriod would take out.
int LockedLessonsAtPeriod(const tSection& section, int period);
// Locked lessons that CloseAllSections at the cell would take out.
int LockedLessonsAtSchoolCell(int day, int period);
// Locked lessons, over every section, on the cells that closing the extra periods (on the last
// day, or at the end of every day) would close.
int LockedLessonsOnExtraCells(bool everyDay);

}  // namespace vantorel
