#pragma once
// The assignments of every teacher and of every section, gathered once for a pass over many cells:
// asking every assignment about every teacher or section at every cell grows with the square of the
// school (a data check of 2,000 sections took minutes).
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "model/RecordList.h"

namespace vantorel {

class tElement;
class tSerialNo;

class TElementsIndex {
 public:
  explicit TElementsIndex(const TList<tElement>& elements);
  // In list order: a teacher's assignments (those of any of its links), or a section's (every one
  // taught to it, alone or together with other sections).
  std::span<const tElement* const> Of(const tSerialNo* record) const;
  // The weekly periods of those assignments.
  int PeriodsOf(const tSerialNo* record) const;

 private:
  std::unordered_map<const tSerialNo*, std::vector<const tElement*>> fOf;
};

// Keeps one index of `elements` for the cascades that would build one at every cell (locking a
// lesson adjusts the teachers' all-locked marks of its cells), for as long as it lives: while it
// does, no assignment may be added, removed or change its teachers or sections. Scopes nest; the
// outer one's index serves.
class TElementsIndexScope {
 public:
  explicit TElementsIndexScope(const TList<tElement>& elements);
  ~TElementsIndexScope();
  TElementsIndexScope(const TElementsIndexScope&) = delete;
  TElementsIndexScope& operator=(const TElementsIndexScope&) = delete;

 private:
  std::unique_ptr<TElementsIndex> fIndex;  // null when an outer scope's index serves
};

// The index of the scope that lives; null outside one.
const TElementsIndex* ScopeElementsIndex();

}  // namespace vantorel
