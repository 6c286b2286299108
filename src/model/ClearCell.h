#pragma once
// What clearing one cell of a teacher's or a section's grid does. The decision changes nothing; it
// says what would happen and gives the text to show, so the window can show it, ask, and then
// apply it as one step:
//
//   TClearCell c = ClearCell(teacher, day, period);
//   switch (c.kind) { Refused / Explained: ShowInfo(c.text); AskRemoveLesson: AskYesNo(c.text, ...)
//                     and on Yes ApplyClearCell(c); the others: ApplyClearCell(c); }
#include <string>

namespace vantorel {

class TBackupHour;
class tHour;
class tSection;
class tTeacher;
class tTimeTable;

enum class TClearCellKind {
  Nothing,          // nothing to clear (a free cell, or one outside the week)
  ClearDuty,        // the substitute duty in the cell loses its teacher
  LessonLocked,     // refused: the lesson is locked; `text` says so
  AskRemoveLesson,  // the lesson would go back to the remaining ones; `text` is the question
  Explained,        // a limit keeps the teacher's cell closed; `text` says which one to raise
  ClearMark,        // the cell's mark (busy, closure, ...) becomes spc
};

struct TClearCell {
  TClearCellKind kind = TClearCellKind::Nothing;
  std::string text;
  tTimeTable* grid = nullptr;
  int day = 0;
  int period = 0;
  tHour* lesson = nullptr;
  TBackupHour* duty = nullptr;
};

// Texts of the decision.
inline constexpr const char* kClearLockedText = "عذراً، الحصة مقفولة، يجب فك القفل أولاً.";
inline constexpr const char* kClearLessonQuestion =
    "هل تريد مسح\r\nالحصة: %d\r\nيوم: %s\r\nللمعلم: %s\r\nفي الشعبة: %s";
inline constexpr const char* kNoTeacherAtPeriodText = "يجب جعل عدد الأيام أكبر من صفر في شروط المعلم %s في الحصة %d";
inline constexpr const char* kNoTeacherOnDayText = "يجب جعل عدد الحصص أكبر من صفر في شروط المعلم %s يوم %s";
inline constexpr const char* kNoSubjectAtPeriodText =
    "لكي نفتح هذه الحصة، يجب جعل التكرار أكبر من صفر في مادة %s في شروط المواد";
inline constexpr const char* kNoSectionText = "يجب مسح النجمة من جداول الشُعب\r\nلأن جميع الشُعب مغلقة في هذه الحصة.";
inline constexpr const char* kAllLockedText =
    "جميع شُعب هذا المعلم تحوي حصص مقفولة في هذا الوقت. يجب إزلاة القفل من صفحة جداول الشُعب.";

TClearCell ClearCell(tTeacher& teacher, int day, int period);
TClearCell ClearCell(tSection& section, int day, int period);
// Carries out a ClearDuty, AskRemoveLesson (once the person said yes) or ClearMark decision;
// answers whether anything changed. The other kinds change nothing.
bool ApplyClearCell(const TClearCell& decision);

}  // namespace vantorel
