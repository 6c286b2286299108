#pragma once
// The stage of the school object that schedules many sessions in one command: the whole school,
// one section, one teacher, one element, or one session on a chosen day. It decides which elements
// are tried in which order and how often; every single session is placed by the search.
#include "engine/DataValidation.h"

namespace vantorel {

class tElement;
class tSection;
class tTeacher;

class TDataProcess : public TDataValidation {
 public:
  // Installs the search as the model's way to re-place sessions that a lowered limit removed.
  TDataProcess();
  const char* ClassName() const override { return "TDataProcess"; }

  // Every element, swept until a sweep places nothing; then section by section for what is left.
  void RunAll();
  // The fallback of RunAll: each element still short of periods gets its section emptied (locked
  // lessons stay), is placed first, and the section's other work is placed around it.
  void RunSectionBySection();
  // The elements whose section is theSection.
  void RunSection(tSection* theSection);
  // The elements that include theTeacher.
  void RunTeacher(const tTeacher* theTeacher);
  // The unplaced sessions of one element.
  void RunElement(tElement* theElement);
  // The element's first unplaced session, on theDay only; answers whether it was placed.
  bool RunHourOnDay(tElement* theElement, int theDay);

  // Resets every session's search depth mark.
  void InitTree();

 private:
  // Sweeps over the elements that `take` selects until a sweep places nothing.
  template <class Take>
  void Sweep(Take take);
};

}  // namespace vantorel
