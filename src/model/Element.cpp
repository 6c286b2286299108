/*
 * Keeps a teaching assignment's links to teacher-subject specials and to sections, and owns the
 * sessions (tHour) its weekly load is split into. Changing the period count, the session length or
 * the set of teacher links re-splits the element: FreeHours deletes every session and CreateHours
 * asks the school data for new ones, which return through AddHour to be given their lengths. The
 * placed-session count fDoneCount is moved by the booking code and checked by SetDoneCount. Most
 * queries read the first link or the first section.
 */
#include "model/Element.h"

#include <algorithm>
#include <limits>

#include "base/InternalError.h"
#include "base/TextUtil.h"
#include "base/Utils.h"
#include "model/Globals.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/TimeTable.h"
#include "model/ValueRanges.h"

namespace vantorel {

tElement::~tElement() { FreeHours(); }

// ---- structure ----

void tElement::addUpSpecial(tSpecial* theUpSpecial) {
  // A null or duplicate link is ignored. The first link only sets the session length from its
  // subject, which re-splits only when the length changes; each later link re-splits the sessions,
  // and placed ones are lost.
  if (theUpSpecial == nullptr || isSpecial(theUpSpecial)) return;
  if (fUpSpecials.empty()) {
    fUpSpecials.push_back(theUpSpecial);
    if (theUpSpecial->Subject() != nullptr) SetSessionLen(theUpSpecial->Subject()->SessionLen());
  } else {
    FreeHours();
    fUpSpecials.push_back(theUpSpecial);
    CreateHours();
  }
  SetModified(true);
}

void tElement::DeleteUpSpecial(tSpecial* theUpSpecial) {
  // Raises unless the element has more than one link and the given link is among them. Removing
  // one re-splits the sessions.
  if (!MultiTeachers()) RaiseInternal("Programming error in Element.Delete up special: element is not shared.");
  const auto found = std::find(fUpSpecials.begin(), fUpSpecials.end(), theUpSpecial);
  if (found == fUpSpecials.end()) RaiseInternal("Programming_error in TElement.DeleteUpSpecial: special not found.");
  FreeHours();
  fUpSpecials.erase(found);
  CreateHours();
  SetModified(true);
}

void tElement::addUpSection(tSection* theUpSection) {
  if (theUpSection == nullptr || IsSection(theUpSection)) return;
  // Adding a section keeps the existing sessions, unlike DeleteUpSection.
  fUpSections.push_back(theUpSection);
  SetModified(true);
}

void tElement::DeleteUpSection(const tSection* theUpSection) {
  if (!MultiSections()) return;
  const auto found = std::find(fUpSections.begin(), fUpSections.end(), theUpSection);
  if (found == fUpSections.end()) return;
  FreeHours();
  fUpSections.erase(found);
  CreateHours();
  SetModified(true);
}

void tElement::SetPeriodCount(int value) {
  // An out-of-range value is ignored and leaves the sessions as they are.
  if (!InRange(value, 0, kMaxCount)) return;
  fPeriodCount = value;
  FreeHours();
  CreateHours();
  SetModified(true);
}

void tElement::SetSessionLen(int value) {
  if (!InRange(value, 1, kMaxPeriods) || value == fSessionLen) return;
  // The old sessions are freed before the new length is stored, so AddHour in CreateHours computes
  // lengths with the new value.
  FreeHours();
  fSessionLen = value;
  CreateHours();
  SetModified(true);
}

void tElement::CreateHours() {
  // Makes ceil(PeriodCount / SessionLen) sessions. Example: 5 periods of length 2 gives remaining
  // = 5, 3, 1, so 3 sessions. A zero length creates none instead of looping forever.
  for (int remaining = fPeriodCount; remaining > 0 && fSessionLen > 0; remaining -= fSessionLen) {
    SchoolData().CreateHour(this);
  }
}

void tElement::FreeHours() {
  while (!fMyHours.empty()) delete fMyHours.back();  // each session leaves this list itself
}

void tElement::AddHour(tHour* theHour) {
  if (fSessionLen <= 0) RaiseInternal("Programming_error in TElement.AddHour: SessionLen must be >0 .");
  fMyHours.push_back(theHour);
  const int n = MyHoursCount();
  // Each session gets the full length until n * SessionLen passes the count, and the last one gets
  // the remainder. Example: 5 periods of length 2 gives 2, 2, then 5 % 2 = 1; 4 periods of length
  // 2 gives 2, 2. This depends on sessions arriving in creation order.
  theHour->fSessionLen = fPeriodCount < n * fSessionLen ? fPeriodCount % fSessionLen : fSessionLen;
}

void tElement::SortSessionsByLength() {
  // Being stable, the sort keeps creation order among sessions of equal length.
  std::stable_sort(fMyHours.begin(), fMyHours.end(),
                   [](const tHour* a, const tHour* b) { return a->SessionLen() > b->SessionLen(); });
}

// ---- stored values ----

void tElement::SetElementType(int32_t value) {
  if (value == fElementType) return;
  fElementType = value;
  SetModified(true);
}

void tElement::SetAvailDaySpecified(bool value) {
  if (value == fAvailDaySpecified) return;
  fAvailDaySpecified = value;
  SetModified(true);
}

void tElement::SetInputSubjectFreq(int32_t value) {
  if (value == fInputSubjectFreq) return;
  fInputSubjectFreq = value;
  SetModified(true);
}

void tElement::SetDoneCount(int32_t value) {
  // Setting the current value again raises too, just like a value out of range.
  if (value == fDoneCount || value < 0 || value > MyHoursCount()) {
    RaiseInternal("P_error: in TElement.SetDoneCount. value=" + std::to_string(value));
  }
  fDoneCount = value;
}

// ---- queries ----

tSection* tElement::section() const { return fUpSections.empty() ? nullptr : fUpSections.front(); }

// Returns nullptr when the element has no links; the subject comes from the first link only.
tSubject* tElement::subject() const { return fUpSpecials.empty() ? nullptr : fUpSpecials.front()->Subject(); }

tTeacher* tElement::teacher() const {
  if (MultiTeachers()) RaiseInternal("programming error in TElement.GetTeacher.");
  return fUpSpecials.empty() ? nullptr : fUpSpecials.front()->Teacher();
}

tSpecial* tElement::special() const {
  if (MultiTeachers()) RaiseInternal("Programming error in TElement.GetSpecial, ndx=" + std::to_string(ndx()));
  return fUpSpecials.empty() ? nullptr : fUpSpecials.front();
}

tSpecial* tElement::GetUpSpecial(int index) const {
  if (index < 0 || index >= UpSpecialCount()) RaiseInternal("error: up special index out of range");
  return fUpSpecials[static_cast<size_t>(index)];
}

tSection* tElement::getUpSections(int index) const {
  if (index < 0 || index >= UpSectionCount()) RaiseInternal("error: Up section index outof range");
  return fUpSections[static_cast<size_t>(index)];
}

tTeacher* tElement::GetUpTeacher(int index) const { return GetUpSpecial(index)->Teacher(); }

tHour* tElement::GetMyHour(int index) const {
  if (index < 0 || index >= MyHoursCount()) RaiseInternal("error! tElement. get hour");
  return fMyHours[static_cast<size_t>(index)];
}

TTiming* tElement::GetTiming() const {
  // Only the first section's grade is asked, even when the element spans several sections.
  const tSection* first = section();
  return first != nullptr ? first->Timing() : nullptr;
}

int tElement::DoneHours() const {
  int sum = 0;
  for (const tHour* hour : fMyHours) {
    if (hour->done()) sum += hour->SessionLen();
  }
  return sum;
}

int tElement::RemainPeriodCount() const {
  int sum = 0;
  for (const tHour* hour : fMyHours) {
    if (!hour->done()) sum += hour->SessionLen();
  }
  return sum;
}

int tElement::SessionCount() const { return CeilDiv(fPeriodCount, fSessionLen); }

bool tElement::IsTeacher(const tTeacher* theTeacher) const {
  return std::any_of(fUpSpecials.begin(), fUpSpecials.end(),
                     [theTeacher](const tSpecial* s) { return s->Teacher() == theTeacher; });
}

bool tElement::IsSection(const tSection* theSection) const {
  return std::find(fUpSections.begin(), fUpSections.end(), theSection) != fUpSections.end();
}

bool tElement::isSpecial(const tSpecial* theSpecial) const {
  return std::find(fUpSpecials.begin(), fUpSpecials.end(), theSpecial) != fUpSpecials.end();
}

// Only placed sessions count. Example: sessions placed on days 2 and 4 give 4 - 2 + 1 = 3; with
// none placed, last stays 0 and the result is 0.
int tElement::distance() const {
  int first = std::numeric_limits<int>::max();
  int last = 0;
  for (const tHour* hour : fMyHours) {
    if (!hour->done()) continue;
    first = std::min(first, hour->Day());
    last = std::max(last, hour->Day());
  }
  return last == 0 ? 0 : last - first + 1;
}

int tElement::ConsecutivePeriodsCount(int& theDay) {
  // Elements with blocks longer than one period and more than one period, and those with fewer
  // than two sessions, report 0 and leave theDay and the counters untouched.
  if (Twin() || MyHoursCount() < 2) return 0;
  int count = 0;
  for (size_t i = 0; i < fMyHours.size(); ++i) {
    tHour* a = fMyHours[i];
    if (!a->done()) continue;
    // Each pair i < j is counted once; a lesson() difference of 1 on the same day means adjacent
    // periods. The counters are only raised here, never reset, so a repeated call raises them
    // again.
    for (size_t j = i + 1; j < fMyHours.size(); ++j) {
      tHour* b = fMyHours[j];
      if (!b->done() || b->Day() != a->Day() || std::abs(b->lesson() - a->lesson()) != 1) continue;
      ++count;
      ++a->fConsecutivePeriods;
      ++b->fConsecutivePeriods;
      theDay = a->Day();
    }
  }
  return count;
}

std::string tElement::teacherName() const {
  std::string text;
  for (const tSpecial* special : fUpSpecials) {
    // Names are joined with "+". A link without a teacher adds no name, but a separator is still
    // put before the next one.
    if (!text.empty()) text += "+";
    if (special->Teacher() != nullptr) text += special->Teacher()->name();
  }
  return text;
}

// ---- texts ----

std::string tElement::InfoStrSection() const {
  const tSubject* s = subject();
  // Shows the periods not yet placed, not the weekly count.
  return PeriodCountText(RemainPeriodCount()) + " " + (s != nullptr ? s->name() : std::string());
}

std::string tElement::InfoStrTeacher() const {
  const tSection* sec = section();
  // A fixed label and the first section's code follow the section text; the code is empty when
  // there is no section.
  return InfoStrSection() + " " + "الشعبة" + " " + (sec != nullptr ? sec->code() : std::string());
}

}  // namespace vantorel
