#pragma once
// The current selection shared by every window, so that a teacher chosen in one window is still
// chosen in the next. Reads clamp to the data set as it is now (a list may have shrunk since the
// index was stored); writes outside the lists are ignored.
#include "model/VtSet.h"

namespace vantorel {

class TCurrentIndex {
 public:
  int Subject() const;
  void SetSubject(int value);
  // Resets to the first bell schedule first when the school does not keep several of them.
  int Timing();
  void SetTiming(int value);
  int Grade() const;
  void SetGrade(int value);
  int Section() const;
  void SetSection(int value);
  int Teacher() const;
  void SetTeacher(int value);

  // 1-based; clamped to the school days. The schedules window stores the day directly.
  int Day() const;
  int fDay = 1;
  // 1-based; clamped to the periods of the longest day; a write outside them is ignored.
  int Period() const;
  void SetPeriod(int value);

  const TVtSet& SelectedSectionSet() const { return fSelectedSectionSet; }
  void SetSelectedSectionSet(const TVtSet& value) { fSelectedSectionSet.SetItems(value.items()); }

  // From the section (teacher) after the current one, wrapping round, the first with lessons left
  // to place; the current one when none has any.
  int NextRemainSection() const;
  int NextRemainTeacher() const;

  // The pages last shown in the conditions window (0 school, 1 teachers, 2 subjects) and in the
  // schedules window (0 information, 1 teachers, 2 sections, 3 whole school).
  int RestrictionsPage = 1;
  int RunFormPage = 2;

 private:
  int fSubject = -1;
  int fTiming = 0;
  int fGrade = -1;
  int fSection = -1;
  int fTeacher = -1;
  int fPeriod = 1;
  TVtSet fSelectedSectionSet;
};

// The one selection of the program.
TCurrentIndex& CurrentIndex();
// Back to the start-up selection (start-up, a new or restored data set, tests).
void ResetCurrentIndex();

}  // namespace vantorel
