#pragma once
// The fewest days each teacher can come in on with the lessons now placed, under the rules every
// pass that moves lessons keeps: each day holds at most the periods he can work at (free, or
// holding a lesson) and at most his maximum for the day, and the days of his locked lessons are
// his. The daily share is left out: it is the engine's adaptive preference, which yields whenever
// another day has no room for the assignment at that moment, and real schools' timetables fall
// below the days it would ask for.
#include <vector>

namespace vantorel {

// Entry t: the bound of the teacher whose ndx() is t.
std::vector<int> LeastDaysUnderKeptRules();

}  // namespace vantorel
