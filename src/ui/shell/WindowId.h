#pragma once
// The identity of every window of the program, in the order the program creates them. The
// registry, the Next flow and the pictures command name windows by it.
#include <string_view>

#include "base/PersonPort.h"

namespace vantorel {

enum class WindowId {
  Main,
  SchoolInfo,
  Timing,
  JoinTeacherSection,
  Run,
  BackupConditions,
  Print,
  Grade,
  Subject,
  GradeSubject,
  Teacher,
  Restrictions,
  SectionCode,
  DailyCover,
  Room,
};

// The file-name-friendly identity ("main", "school-info", ...).
std::string_view WindowName(WindowId id);
// The window the core means by its request to open a data window.
WindowId WindowOf(DataWindow window);
// The help topic number of the window (its page in the user guide).
int HelpTopic(WindowId id);

}  // namespace vantorel
