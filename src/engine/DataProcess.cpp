#include "engine/DataProcess.h"

#include "base/PersonPort.h"
#include "engine/RoomPlacement.h"
#include "engine/Search.h"
#include "engine/SearchBatch.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "model/TimeTable.h"

namespace vantorel {

TDataProcess::TDataProcess() { InstallSessionReplacer(); }

void TDataProcess::InitTree() { vantorel::InitTree(); }

template <class Take>
void TDataProcess::Sweep(Take take) {
  bool placed = true;
  while (placed) {
    placed = false;
    // Sessions are only placed here, never added or removed, so indices stay valid.
    for (int i = 0; i < ElementCount(); ++i) {
      tElement* element = GetElement(i);
      if (!take(*element)) continue;
      if (WantsProgress()) ShowProgress(element->InfoStrTeacher() + " - " + element->teacherName(), i, ElementCount());
      if (element->runAll()) placed = true;
    }
  }
  EndProgress();
}

void TDataProcess::RunAll() {
  // Declared first, so that the rooms are placed after the batch has ended.
  const TRoomsAfterChange rooms(TRoomPlacementMode::Fresh);
  const TSearchBatch batch;
  InitAllCounters();
  SortElements();
  Sweep([](const tElement& element) { return element.RemainPeriodCount() > 0; });
  if (RemainPeriodCount() > 0) RunSectionBySection();
}

void TDataProcess::RunSectionBySection() {
  // RunSection sorts the elements again by the same keys; the stable sort keeps this walk's order.
  for (int i = 0; i < ElementCount(); ++i) {
    tElement* element = GetElement(i);
    if (element->RemainPeriodCount() <= 0) continue;
    // Clearing a section cannot help an assignment spread over several sections: the search never
    // places its sessions.
    tSection* section = element->section();
    if (section == nullptr || element->MultiSections()) continue;
    section->ClearAll();
    RunElement(element);
    RunSection(section);
  }
}

void TDataProcess::RunSection(tSection* theSection) {
  const TRoomsAfterChange rooms(TRoomPlacementMode::Fresh);
  const TSearchBatch batch;
  InitAllCounters();
  SortElements();
  Sweep([theSection](const tElement& element) { return element.section() == theSection; });
}

void TDataProcess::RunTeacher(const tTeacher* theTeacher) {
  const TRoomsAfterChange rooms(TRoomPlacementMode::Fresh);
  const TSearchBatch batch;
  InitAllCounters();
  SortElements();
  Sweep([theTeacher](const tElement& element) { return element.IsTeacher(theTeacher); });
}

void TDataProcess::RunElement(tElement* theElement) {
  const TRoomsAfterChange rooms(TRoomPlacementMode::Fresh);
  const TSearchBatch batch;
  InitAllCounters();
  theElement->runAll();
}

bool TDataProcess::RunHourOnDay(tElement* theElement, int theDay) {
  const TRoomsAfterChange rooms(TRoomPlacementMode::Fresh);
  const TSearchBatch batch;
  InitAllCounters();
  return theElement->RunOnDay(theDay);
}

// ---- the element's part of a run ----

bool tElement::runAll() {
  bool placed = false;
  for (size_t i = 0; i < fMyHours.size(); ++i) {
    tHour* hour = fMyHours[i];
    if (hour->done()) continue;
    if (!hour->RunOk()) break;
    placed = true;
  }
  return placed;
}

bool tElement::RunOnDay(int theDay) {
  if (theDay < 1 || theDay > kMaxDays) return false;
  for (tHour* hour : fMyHours) {
    if (hour->done()) continue;
    hour->SetSpecifiedDay(static_cast<TDaySet>(1u << theDay));
    bool placed = false;
    try {
      placed = hour->RunOk();
    } catch (...) {
      hour->SetSpecifiedDay(0);
      throw;
    }
    hour->SetSpecifiedDay(0);
    return placed;
  }
  return false;
}

}  // namespace vantorel
