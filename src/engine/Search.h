#pragma once
// The automatic search that places one session (tHour::RunOk and tHour::found, declared with the
// session), its state, and the helpers it shares with the run driver and the improvement pass.
// There is one search at a time for the one school data set, so the state is module-level.
#include <cstdint>
#include <vector>

namespace vantorel {

class tHour;
class tSubject;

// Depth limit of the current deepening pass: 1, 2, 3 ...
extern int32_t CurMaxDeep;
// True while no session has received a smaller depth mark during the current pass.
extern bool NoNewDeep;
// An improvement pass runs: a leaf must beat the best evaluation and RunOk makes at most
// kImprovingMaxPasses passes.
extern bool Improving;
inline constexpr int32_t kImprovingMaxPasses = 4;

// Size of the arrays that tHour::SortDayLesson fills (positions 1 .. 11 are used, 0 is not).
inline constexpr int kOrderSize = 13;

// Resets the depth mark of every session of the data set.
void InitTree();
// The sessions of theSubject booked at the cell, at most one per section, in section-list order.
std::vector<tHour*> CreateHallsList(int theDay, int theLesson, const tSubject* theSubject);
// The school-wide match repair that every placing operation runs afterwards.
void SchoolCheckMatch();
// Placing and unplacing by the search and the improvement pass, told to the pass's move log.
void PlaceSession(tHour& hour, int day, int lesson);
void UnplaceSession(tHour& hour);
// Lets the model offer sessions that a lowered limit removed to the search (once per process).
void InstallSessionReplacer();

}  // namespace vantorel
