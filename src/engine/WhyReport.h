#pragma once
// Why lessons remain: for every lesson still to place, which rule refuses each cell of its week (the
// search's own rules, CellRules), and the few bottlenecks that explain most of them, each with what
// to change and in which window. First come the counts that cannot work whatever the timetable: a
// teacher whose load is above the periods he can teach under his daily maxima and busy marks, a
// section with fewer open cells than lessons, or with as many but a period its lessons cannot fill
// on every open day; then the rules that refuse the remaining lessons' cells,
// by how many lessons they hold back. A lesson of several sections is tested in every one of its
// sections; where no rule holds it back, what leaves it is the run, which does not place such lessons
// (the completion pass and hand placement do). Toolkit-free; nothing is changed.
#include <string>
#include <vector>

#include "base/PersonPort.h"
#include "engine/CellRules.h"

namespace vantorel {

class tHour;

struct TBottleneck {
  TCellRefusal rule = TCellRefusal::None;  // None for the two counts below
  bool teacherLoad = false;                // the teacher's load is above his usable periods
  bool sectionCells = false;               // the section's lessons are more than its open cells
  // The section's lessons fill all its open cells, but some period's cells are more than its
  // subjects' per-period maxima and its teachers' free days let its lessons take (SectionPeriodRoom).
  bool sectionPeriods = false;
  bool severalSections = false;            // lessons of several sections that only the run leaves
  std::string name;                        // the teacher, section or subject
  int need = 0;                            // the counts: periods to place, and periods there is room for
                                           // (severalSections: the periods of such lessons, and 0)
  int have = 0;
  int lessons = 0;  // remaining sessions it holds back
  int cells = 0;    // cells of their weeks it refuses
  std::string text;  // what is wrong and where it is fixed
  DataWindow window = DataWindow::Schedules;
  int page = kKeepPage;
  int record = kKeepRecord;
};

struct TLessonWhy {
  const tHour* hour = nullptr;
  // The cells refused by each rule, most first, and how many cells the search would take now.
  std::vector<std::pair<TCellRefusal, int>> refusals;
  int open = 0;
  std::vector<int> bottlenecks;  // indexes into TWhyReport::bottlenecks, in their order
};

struct TWhyReport {
  std::vector<TBottleneck> bottlenecks;  // most telling first
  int leastOut = 0;                        // periods that no timetable can place, by the counts
  std::vector<TLessonWhy> lessons;       // the remaining sessions, in list order
};

TWhyReport ExplainRemaining();

// The rule's name as the report gives it.
const char* RefusalText(TCellRefusal rule);

}  // namespace vantorel
