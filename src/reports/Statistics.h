#pragma once
// The quality statistics of the timetables: a tree of findings about the school's totals, the
// teachers' working days, gaps and long runs, and how well each subject's lessons are spread, built
// afresh from the current grids every time it is shown.
#include <string>
#include <vector>

namespace vantorel {

class tTeacher;

// One line of the tree. A teacher line carries its teacher so that a window can go to him.
struct TStatisticsNode {
  std::string text;
  const tTeacher* teacher = nullptr;
  bool expanded = false;
  std::vector<TStatisticsNode> children;
};

using TStatisticsTree = std::vector<TStatisticsNode>;

// Appends the seven root nodes (school data, working days, longest gap, longest run, gap counts,
// subject on consecutive days, two consecutive periods) and sets their expanded state. Clears
// nothing: the caller empties the tree first. Counting raises the sessions' gap and
// consecutive-period markers, as the evaluation's counts do.
void BuildStatisticsTree(TStatisticsTree& roots);

// The whole tree as text, one node a line, each level indented two spaces deeper, lines ending "\n".
std::string RenderStatisticsTree(const TStatisticsTree& roots);

}  // namespace vantorel
