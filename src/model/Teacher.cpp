// The teacher's data, setters and subjects.
#include "model/Teacher.h"

#include <algorithm>
#include <limits>

#include "base/Random.h"
#include "base/Utils.h"
#include "model/DataManipulation.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/ValueRanges.h"

namespace vantorel {

tTeacher::tTeacher() : tTimeTable(tDataType::dtTeacher) {
  // SetMaxBackups refuses the 3 when the school requires fewer backups, and fMaxBackups then stays
  // 0.
  SetMaxBackups(3);
  SetMaxDailyBackups(1);
  constexpr int32_t kStoredValueLimit = std::numeric_limits<int32_t>::max();  // values 0..2147483646
  fStoredValue1 = RandomBelow(kStoredValueLimit);
  fStoredValue2 = RandomBelow(kStoredValueLimit);
}

tTeacher::~tTeacher() {
  // While the whole data set is freed, the specials go with their own list.
  if (TDataManipulation::TearingDown()) return;
  SchoolData().DeleteSpecials(this);
  // A substitute duty must not keep pointing at a teacher who is gone.
  SchoolData().ClearBackupsOfTeacher(this);
}

void tTeacher::SetName(const std::string& value) {
  if (value == fName) return;
  fName = value;
  SetModified(true);
}

void tTeacher::SetTotalHours(int value) {
  if (!InRange(value, 1, kMaxCount) || value == fTotalHours) return;
  fTotalHours = value;
  // The load is spread evenly and rounded up: 22 periods over 5 days give 5 a day, which
  // Setx_MaxDailyHours copies to each day.
  Setx_MaxDailyHours(CeilDiv(value, SchoolData().DayCount()));
  SetModified(true);
}

// Applies the uniform limit to every day even when it equals the last one applied, so that a new
// load always resets limits edited day by day.
void tTeacher::Setx_MaxDailyHours(int value) {
  if (!InRange(value, 0, kMaxCount)) return;
  if (value != x_fMaxDailyHours) {
    x_fMaxDailyHours = value;
    SetModified(true);
  }
  // Days run from 1 and stop at the day count or the array end, whichever comes first. Each
  // SetMaxOnDay may unplace sessions.
  for (int d = 1; d <= SchoolData().DayCount() && d < static_cast<int>(fMaxOnDay.size()); ++d) SetMaxOnDay(d, value);
}

void tTeacher::SetMaxBackups(int value) {
  // The upper bound is the school's required number of backups, read anew on each call.
  if (value < 0 || value == fMaxBackups || value > SchoolData().SchoolRec().RequiredBackups()) return;
  fMaxBackups = value;
  SetModified(true);
}

void tTeacher::SetMaxDailyBackups(int value) {
  if (!InRange(value, 0, kMaxCount) || value == fMaxDailyBackups) return;
  fMaxDailyBackups = value;
  SetModified(true);
}

void tTeacher::SetGrouping(int value) {
  if (value == fGrouping) return;
  fGrouping = value;
  SetModified(true);
}

void tTeacher::SetMaxOnDay(int theDay, int value) {
  if (theDay < 1 || theDay >= static_cast<int>(fMaxOnDay.size())) return;
  if (value == fMaxOnDay[theDay]) return;
  // Clamped to 0..DayLen before matchMaxOnDay fits the day's placed sessions to it.
  fMaxOnDay[theDay] = std::clamp(value, 0, SchoolData().DayLen());
  matchMaxOnDay(theDay);
  SetModified(true);
}

void tTeacher::SetMaxAtPeriod(int periodNdx, int value) {
  if (periodNdx < 1 || periodNdx > kMaxPeriods) return;
  if (value == MaxAtPeriod(periodNdx)) return;
  // Clamped to 0..DayCount, the most days a period can have, before matchMaxAtPeriod fits the
  // placed sessions to it.
  SetMaxCounter(periodNdx, std::clamp(value, 0, SchoolData().DayCount()));
  matchMaxAtPeriod(periodNdx);
  SetModified(true);
}

// Answers the first subject among this teacher's specials, not fSubject.
tSubject* tTeacher::Subject() const { return MySubjectCount() > 0 ? MySubjects(0) : nullptr; }

void tTeacher::SetSubject(tSubject* value) {
  if (value == fSubject) return;
  fSubject = value;
  SetModified(true);
}

// The teacher stores no subjects; count and index go to the school's specials of this teacher, in
// special-list order.
int tTeacher::MySubjectCount() const { return SchoolData().SpecialCountOf(this); }

tSubject* tTeacher::MySubjects(int i) const { return SchoolData().SpecialsOf(this, i)->Subject(); }

// Names are joined with "+" in special-list order; two subjects give "Math+Art".
std::string tTeacher::MySubjectsStr() const {
  std::string text;
  for (const tSpecial* special : SchoolData().Specials()) {
    if (special->Teacher() != this) continue;
    if (!text.empty()) text += "+";
    text += special->Subject()->name();
  }
  return text;
}

void tTeacher::AddSubject(tSubject* theSubject) {
  // Checked first, so a teacher never gets two specials for one subject.
  if (!IsSubject(theSubject)) SchoolData().CreateSpecial(this, theSubject);
}

// Deleting the special runs its destructor, which frees the elements that contain it.
void tTeacher::DeleteSubject(tSubject* theSubject) { delete SchoolData().FindSpecial(this, theSubject); }

bool tTeacher::IsSubject(const tSubject* subject) const { return SchoolData().FindSpecial(this, subject) != nullptr; }

void tTeacher::SetState(int theDay, int theLesson, tStateValue theState) {
  tTimeTable::SetState(theDay, theLesson, theState);
  // A change to the teacher's cell can change whether the sections there still have an element
  // with all teachers free, so their svAllBusy marks are refreshed for the same cell.
  UpdateSectionsAllBusy(this, theDay, theLesson);
}

void tTeacher::SetState(int theDay, int theLesson, tStateValue theState, const TElementsIndex& elements) {
  tTimeTable::SetState(theDay, theLesson, theState);
  // The gathered index saves rebuilding it for each cell of a long pass.
  UpdateSectionsAllBusy(this, theDay, theLesson, &elements);
}

}  // namespace vantorel
