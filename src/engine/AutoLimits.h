#pragma once
// Pieces of the automatic limit calculation that work on one record; the school-wide steps are
// operations of TDataValidation.
namespace vantorel {

class tElement;

// The heaviest weekly load the last-day count tells apart; heavier loads count with it (they take
// the most periods on the last day anyway).
inline constexpr int kLoadTableTop = 55;
// The per-period maximum every subject starts from before it is fitted to its teachers.
inline constexpr int kSubjectStartFrequency = 5;

// Raises the element's subject's maxima at the periods where the element's teachers can work more
// days than the subject allows, one step at a time, until the maxima over the dayLen periods hold
// the element's weekly periods or stop growing.
void AdjustSubjectMaxCounter(const tElement& element, int dayLen);

}  // namespace vantorel
