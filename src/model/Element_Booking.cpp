// Booking an element's sessions into the grids of all its teachers and sections.
#include "base/InternalError.h"
#include "model/Element.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// Empties the cells of the session's block that hold this very session; never throws.
void ClearCellsOf(tTimeTable* grid, const tHour* anHour) {
  const int day = anHour->Day();
  if (day < 1 || day > kMaxDays) return;
  for (int p = anHour->lesson(); p <= anHour->LastPeriod(); ++p) {
    if (p < 1 || p > kMaxPeriods) continue;
    if (grid->GetSessionTbl(day, p) == anHour) grid->SetSessionTbl(day, p, nullptr);
  }
}

}  // namespace

template <class Visit>
void tElement::ForEachGrid(Visit visit) const {
  for (const tSpecial* special : fUpSpecials) {
    if (special->Teacher() != nullptr) visit(static_cast<tTimeTable*>(special->Teacher()));
  }
  for (tSection* section : fUpSections) visit(static_cast<tTimeTable*>(section));
}

void tElement::SetHour(tHour* anHour) {
  SetDoneCount(fDoneCount + 1);
  // All or nothing: a grid that refuses the booking leaves no trace in the grids booked before it.
  try {
    ForEachGrid([anHour](tTimeTable* grid) { grid->BookSession(anHour); });
  } catch (...) {
    ForEachGrid([anHour](tTimeTable* grid) { ClearCellsOf(grid, anHour); });
    --fDoneCount;
    throw;
  }
}

void tElement::Delete(tHour* anHour) {
  SetDoneCount(fDoneCount - 1);
  ForEachGrid([anHour](tTimeTable* grid) { grid->DeleteSession(anHour); });
}

void tElement::RemoveHour(tHour* anHour) {
  ForEachGrid([anHour](tTimeTable* grid) { ClearCellsOf(grid, anHour); });
  if (anHour->done() && fDoneCount > 0) --fDoneCount;
  std::erase(fMyHours, anHour);
}

bool tElement::GridsHold(const tHour* anHour) const {
  const int day = anHour->Day();
  if (day < 1 || day > kMaxDays || anHour->lesson() < 1 || anHour->LastPeriod() > kMaxPeriods) return false;
  bool holds = true;
  ForEachGrid([&](tTimeTable* grid) {
    for (int p = anHour->lesson(); p <= anHour->LastPeriod(); ++p) {
      if (grid->GetSessionTbl(day, p) != anHour) holds = false;
    }
  });
  return holds;
}

}  // namespace vantorel
