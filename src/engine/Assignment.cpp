/*
 * Decides and carries out the assignment window's Add, Delete and Clear row over teacher-subject
 * links and sections. AddCell and ClearRow only read the data and return a decision with its text;
 * ApplyAddCell and ApplyClearRow change the data only for the kinds that allow it. AddCells and
 * DeleteCells run these per cell in order, counting changes and keeping the first lock message.
 */
#include "engine/Assignment.h"

#include "base/InternalError.h"
#include "base/TextUtil.h"
#include "engine/DataValidation.h"
#include "model/Element.h"
#include "model/GradeSubject.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

TDataValidation& Data() { return SchoolDataAs<TDataValidation>(); }

// Records the first lock message of a command over several cells.
void NoteLocked(TCellsDone& done, const std::string& text) {
  if (done.lockedText.empty()) done.lockedText = text;
}

}  // namespace

TAddCell AddCell(tSpecial& special, tSection& section) {
  TAddCell d;
  d.special = &special;
  d.section = &section;
  const tSubject* subject = special.Subject();
  tElement* element = Data().FindElement(&section, subject);
  // A link already on the section's assignment gives Nothing with an empty text, before any other
  // check.
  if (element != nullptr && element->isSpecial(&special)) return d;
  d.gradeSubject = Data().FindGradeSubject(section.Grade(), subject);
  if (d.gradeSubject == nullptr) {
    d.kind = TAddKind::NotTaught;
    d.text = kNotTaughtText;
    return d;
  }
  if (element == nullptr) {
    d.kind = TAddKind::Create;
    return d;
  }
  // An existing assignment of a null or unshared subject cannot take a second link.
  if (subject == nullptr || !subject->shared()) {
    d.kind = TAddKind::Taken;
    d.text = kTakenText;
    return d;
  }
  d.element = element;
  // SessionIsLocked writes its lock message into d.text when it refuses.
  d.kind = Data().SessionIsLocked(element, d.text) ? TAddKind::Locked : TAddKind::Join;
  return d;
}

tElement* ApplyAddCell(const TAddCell& decision) {
  switch (decision.kind) {
    case TAddKind::Create:
      return Data().CreateElement(decision.special, decision.section, decision.gradeSubject->PeriodCount());
    case TAddKind::Join: decision.element->addUpSpecial(decision.special); return decision.element;
    default: return nullptr;
  }
}

TCellsDone AddCells(const std::vector<std::pair<tSpecial*, tSection*>>& cells) {
  TCellsDone done;
  // Cells refused as NotTaught or Taken make ApplyAddCell return nullptr, so they add nothing and
  // leave no message.
  for (const auto& [special, section] : cells) {
    // Decided one after the other: a cell may find the assignment an earlier one made.
    const TAddCell decision = AddCell(*special, *section);
    if (decision.kind == TAddKind::Locked) NoteLocked(done, decision.text);
    if (ApplyAddCell(decision) != nullptr) ++done.changed;
  }
  return done;
}

TCellsDone DeleteCells(const std::vector<std::pair<tSpecial*, tElement*>>& cells) {
  TCellsDone done;
  for (const auto& [special, element] : cells) {
    // Each pair must name an assignment that holds the link; anything else stops with an internal
    // error.
    if (element == nullptr || !element->isSpecial(special)) RaiseInternal("Programming error in DeleteAct.");
    std::string locked;
    if (Data().SessionIsLocked(element, locked)) {
      NoteLocked(done, locked);
      continue;
    }
    // An assignment with several teachers only loses this link; with one, the whole assignment is
    // deleted.
    if (element->MultiTeachers())
      element->DeleteUpSpecial(special);
    else
      delete element;
    ++done.changed;
  }
  return done;
}

TClearRow ClearRow(tSpecial& special) {
  TClearRow d;
  d.special = &special;
  const int count = Data().ElementCountOf(&special);
  // A link with no assignments gives Nothing with an empty text, so there is nothing to ask.
  if (count == 0) return d;
  if (Data().SessionIsLocked(&special, d.text)) {
    d.kind = TClearRowKind::Locked;
    return d;
  }
  d.kind = TClearRowKind::Ask;
  d.text = Format(kClearRowQuestion, special.Teacher() != nullptr ? special.Teacher()->name() : std::string(),
                  special.Subject() != nullptr ? special.Subject()->name() : std::string(), count);
  return d;
}

int ApplyClearRow(const TClearRow& decision) {
  // The count is taken again here, before deleting, and returned; Locked and Nothing change
  // nothing and return 0.
  if (decision.kind != TClearRowKind::Ask) return 0;
  const int count = Data().ElementCountOf(decision.special);
  Data().DeleteElements(decision.special);
  return count;
}

}  // namespace vantorel
