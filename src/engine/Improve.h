#pragma once
// The improvement pass: every placed, unlocked session is taken out in turn and the search looks for
// a place that makes the whole timetable measure strictly better; otherwise it goes back.
namespace vantorel {

class TEvaluation;

// The measure of the best timetable so far and of a candidate; they exist only while Improving.
extern TEvaluation* BestEvaluation;
extern TEvaluation* TrialEvaluation;

void ImproveTimetable();

}  // namespace vantorel
