#pragma once
// The improvement pass: every placed, unlocked session is taken out in turn and the search looks for
// a place that makes the whole timetable measure strictly better; otherwise it goes back.
namespace vantorel {

class TEvaluation;
class TGridMeasures;

// The measure of the best timetable so far and of a candidate; they exist only while Improving.
extern TEvaluation* BestEvaluation;
extern TEvaluation* TrialEvaluation;
// The grids' measures that both are taken from during a pass; null otherwise.
extern TGridMeasures* ImprovingGrids;

void ImproveTimetable();
// While Improving: the timetable as it stands measures strictly better than the best so far (the
// best is left as it is).
bool MeasuresBetterThanBest();

}  // namespace vantorel
