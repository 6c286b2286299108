/*
 * Gathers, for each teacher and section record, the elements that name it, in one pass over the
 * element list. A TElementsIndexScope builds that index and publishes it through a module-level
 * pointer, which ScopeElementsIndex answers. An inner scope builds nothing, so only the outermost
 * one owns and clears it.
 */
#include "model/ElementsIndex.h"

#include "model/Element.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Teacher.h"

namespace vantorel {

TElementsIndex::TElementsIndex(const TList<tElement>& elements) {
  const auto add = [this](const tSerialNo* record, const tElement* element) {
    std::vector<const tElement*>& list = fOf[record];
    // A teacher named by two links of one assignment lists it once.
    if (list.empty() || list.back() != element) list.push_back(element);
  };
  // The duplicate test compares only with the last entry, which works because one element's links
  // are all added in a row.
  for (const tElement* element : elements) {
    for (const tSpecial* special : element->UpSpecials())
      if (special->Teacher() != nullptr) add(special->Teacher(), element);
    for (const tSection* section : element->UpSections()) add(section, element);
  }
}

std::span<const tElement* const> TElementsIndex::Of(const tSerialNo* record) const {
  const auto found = fOf.find(record);
  // A record no element names answers an empty span.
  if (found == fOf.end()) return {};
  return found->second;
}

int TElementsIndex::PeriodsOf(const tSerialNo* record) const {
  int periods = 0;
  for (const tElement* element : Of(record)) periods += element->PeriodCount();
  return periods;
}

namespace {
const TElementsIndex* Installed = nullptr;
}  // namespace

TElementsIndexScope::TElementsIndexScope(const TList<tElement>& elements) {
  // An index is already installed: fIndex stays null, so this scope's destructor leaves the outer
  // one in place.
  if (Installed != nullptr) return;
  fIndex = std::make_unique<TElementsIndex>(elements);
  Installed = fIndex.get();
}

TElementsIndexScope::~TElementsIndexScope() {
  if (fIndex != nullptr) Installed = nullptr;
}

const TElementsIndex* ScopeElementsIndex() { return Installed; }

}  // namespace vantorel

