/*
 * Records which sessions, teachers and sections moves touched, each once, and passes every touched
 * grid and day on to the grid measures when there are any. CheckMatch gives these lists to the
 * repair (on its first call, the whole school instead) and then empties them. Flags indexed by
 * ndx() stand beside the lists, which keep the order of first touch.
 */
#include "engine/MoveLog.h"

#include "engine/DataValidation.h"
#include "engine/GridMeasures.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Teacher.h"

namespace vantorel {

TMoveLog* MoveLog = nullptr;

namespace {

template <class T>
void Mark(T* record, std::vector<T*>& list, std::vector<uint8_t>& marked) {
  const auto i = static_cast<size_t>(record->ndx());
  if (marked[i] != 0) return;
  marked[i] = 1;
  list.push_back(record);
}

}  // namespace

// Delegates for the sizing, then sets the measures, which the delegated constructor leaves null.
TMoveLog::TMoveLog(TGridMeasures& measures) : TMoveLog() { fMeasures = &measures; }

TMoveLog::TMoveLog() : fMeasures(nullptr) {
  const TDataManipulation& data = SchoolData();
  fHourMarked.assign(static_cast<size_t>(data.Hours().Count()), 0);
  fTeacherMarked.assign(static_cast<size_t>(data.Teachers().Count()), 0);
  fSectionMarked.assign(static_cast<size_t>(data.Sections().Count()), 0);
  fHours.reserve(fHourMarked.size());
  fTeachers.reserve(fTeacherMarked.size());
  fSections.reserve(fSectionMarked.size());
}

void TMoveLog::Moved(tHour& hour, int day) {
  Mark(&hour, fHours, fHourMarked);
  const tElement* element = hour.Element();
  for (const tSpecial* special : element->UpSpecials()) {
    if (tTeacher* teacher = special->Teacher()) {
      // The day is passed on unchanged; a day outside the grid's range makes the measures mark
      // every day.
      if (fMeasures != nullptr) fMeasures->Changed(*teacher, day);
      Mark(teacher, fTeachers, fTeacherMarked);
    }
  }
  for (tSection* section : element->UpSections()) {
    if (fMeasures != nullptr) fMeasures->Changed(*section, day);
    Mark(section, fSections, fSectionMarked);
  }
}

void TMoveLog::CheckMatch() {
  auto& school = SchoolDataAs<TDataValidation>();
  const int corrections = fMatchHeld ? school.CheckMatch(fHours, fTeachers, fSections) : school.CheckMatch();
  Forget();
  fMatchHeld = true;
  if (corrections > 0 && fMeasures != nullptr) fMeasures->CountAll();
}

void TMoveLog::Forget() {
  // Only the listed records' marks are cleared, so forgetting costs as much as what was moved, not
  // the size of the school.
  for (tHour* hour : fHours) fHourMarked[static_cast<size_t>(hour->ndx())] = 0;
  for (tTeacher* teacher : fTeachers) fTeacherMarked[static_cast<size_t>(teacher->ndx())] = 0;
  for (tSection* section : fSections) fSectionMarked[static_cast<size_t>(section->ndx())] = 0;
  fHours.clear();
  fTeachers.clear();
  fSections.clear();
}

}  // namespace vantorel
