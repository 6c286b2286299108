/*
 * These checks judge a proposed correction against the school data without changing anything. Each
 * returns either a refusal, filled by the data's lock lookups, or a question that counts the
 * assignments the correction would remove, or neither. A filled refusal ends the check at once, so
 * a check never returns both a refusal and a question.
 */
#include "engine/EntryChecks.h"

#include "base/TextUtil.h"
#include "engine/DataValidation.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/SessionsAcrossBreaks.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

// Gives access to the shared school data as the validation class, for its lock and lookup methods.
TDataValidation& Data() { return SchoolDataAs<TDataValidation>(); }

bool SharedElementOf(const tElement* element, const tSubject& subject) {
  return element != nullptr && element->subject() == &subject && element->MultiTeachers();
}

}  // namespace

TSubjectCheck CheckSubjectChange(const tSubject& subject, int sessionLen, bool noBreak, bool shared) {
  TSubjectCheck check;
  const auto refuse = [&check](TSubjectField field) {
    check.field = field;
    return check;
  };
  // Each field is tested only when its value actually changes. Turning no-break off is never
  // refused.
  if (sessionLen != subject.SessionLen() && Data().SessionIsLocked(&subject, check.refusal))
    return refuse(TSubjectField::SessionLen);
  if (noBreak && !subject.NoBreak() &&
      Data().LockedSessionAmong([&subject](const tHour& h) { return h.Subject() == &subject && SpansBreak(h); },
                                check.refusal))
    return refuse(TSubjectField::NoBreak);
  // Only turning sharing off is examined. Locked sessions of shared elements refuse the change;
  // otherwise the subject's multi-teacher elements are counted for the question.
  if (!shared && subject.shared()) {
    if (Data().LockedSessionAmong([&subject](const tHour& h) { return SharedElementOf(h.Element(), subject); },
                                  check.refusal))
      return refuse(TSubjectField::Shared);
    int count = 0;
    for (const tElement* element : Data().Elements())
      if (SharedElementOf(element, subject)) ++count;
    if (count > 0) check.question = Format(kUnshareQuestion, subject.name(), count);
  }
  return check;
}

TEntryCheck CheckUntick(const tTeacher& teacher, const tSubject& subject) {
  TEntryCheck check;
  const tSpecial* special = Data().FindSpecial(&teacher, &subject);
  if (special == nullptr) return check;
  const int count = Data().ElementCountOf(special);
  if (count == 0) return check;
  // A locked session leaves the refusal filled and asks nothing.
  if (Data().SessionIsLocked(special, check.refusal)) return check;
  check.question = Format(kUntickQuestion, teacher.name(), subject.name(), count);
  return check;
}

TEntryCheck CheckPeriodCount(const TGrade& grade, const tSubject& subject, int periods) {
  TEntryCheck check;
  const tGradeSubject* entry = Data().FindGradeSubject(&grade, &subject);
  if (entry == nullptr) return check;
  if (Data().SessionIsLocked(entry, check.refusal)) return check;
  // The lock test above runs even for an unchanged count. A question follows only when `periods`
  // is zero or less and differs from the current count; for example, going from 3 to 0 counts the
  // subject's elements in the grade's sections.
  if (periods > 0 || periods == entry->PeriodCount()) return check;
  int count = 0;
  for (const tElement* element : Data().Elements()) {
    const tSection* section = element->section();
    if (element->subject() == &subject && section != nullptr && section->Grade() == &grade) ++count;
  }
  if (count > 0) check.question = Format(kNoPeriodsQuestion, subject.name(), grade.name(), count);
  return check;
}

}  // namespace vantorel
