#pragma once
// Every command of the program, registered once with its caption (with its access key "&"),
// shortcut and hint, and shared by the menus, tool bars and pop-up menus of every window. What a
// command does is bound once; a failure inside it is caught here and told to the person.
#include <QAction>
#include <QObject>
#include <functional>
#include <map>

#include "ui/GuardedApplication.h"

namespace vantorel {

enum class CommandId {
  // File
  Save,
  SaveAs,
  Restore,
  ScholariaImport,
  ScholariaExport,
  ReadScholariaFile,
  WriteScholariaFile,
  ImportWorkbook,
  WorkbookTemplate,
  ImportFet,
  Print,
  SendToExcel,
  SendToHtml,
  SendToText,
  Close,
  Quit,
  New,
  SaveOldVersion,
  // Edit
  Undo,
  Redo,
  // Edit, in the list-and-fields windows
  AddRecord,
  DeleteRecord,
  MoveRecordUp,
  MoveRecordDown,
  // Windows
  SchoolInfo,
  Timing,
  Grades,
  SectionCodes,
  Subjects,
  GradeSubjects,
  Teachers,
  Assignment,
  Conditions,
  Schedules,
  // Help
  CheckData,
  Next,
  ShowExplanation,
  HotKeys,
  UserGuide,
  ContactUs,
  About,
  Help,
  ContextHelp,
  // Schedules window: editing by hand
  BusyAllDay,
  Busy,
  BusyAtPeriod,
  ClearBusyOnDay,
  ClearAllBusy,
  CloseSectionAtPeriod,
  CloseSectionCell,
  CloseSchoolAtCell,
  CloseExtraOnLastDay,
  CloseExtraEveryDay,
  OpenAll,
  LockSelection,
  UnlockSelection,
  UnlockTeacher,
  UnlockSection,
  UnlockSchool,
  ClearAllTimetables,
  ClearCurrentTimetable,
  ClearSelectedCell,
  PlaceWithoutDisplacing,
  AssignBackups,
  ClearAllBackups,
  BackupConditions,
  PlaceBackup,
  CountBusy,
  TeacherSectionSwitch,
  TeachersOfSections,
  // Schedules window
  RunAll,
  RunCurrent,
  RunRemainingSubject,
  RunSubjectOnDay,
  GoToTimetable,
  Improve,
  // Assignment window
  AssignAdd,
  AssignDelete,
  ClearRow,
  SortByTeacherName,
  SortBySubjectName,
  SortByTeacherList,
};

class CommandRegistry : public QObject {
  Q_OBJECT
 public:
  explicit CommandRegistry(QObject* parent = nullptr);

  QAction* Action(CommandId id) const { return fActions.at(id); }
  // What the command does. Anything it throws is caught: the person is told and the data stay.
  void Bind(CommandId id, std::function<void()> handler);
  void SetEnabled(CommandId id, bool enabled) { Action(id)->setEnabled(enabled); }

 private:
  void Register(CommandId id, const char* caption, const QKeySequence& shortcut = {}, const char* hint = "");

  std::map<CommandId, QAction*> fActions;
};

}  // namespace vantorel
