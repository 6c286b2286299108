#pragma once
// Giving teacher-subject links to sections and taking them back: what Add, Delete and Clear row of
// the assignment window do. A decision changes nothing; it says what would happen and gives the
// text to show or ask, so that the window can tell the person and then apply it as one step:
//
//   TAddCell a = AddCell(special, section);
//   if (!a.text.empty()) ShowInfo(a.text, ...); else ApplyAddCell(a);
//
// No operation here drops a locked lesson: joining or leaving an assignment splits its sessions
// anew, so an assignment with a locked lesson is refused with the data check's lock message.
#include <string>
#include <utility>
#include <vector>

namespace vantorel {

class tElement;
class tGradeSubject;
class tSection;
class tSpecial;

inline constexpr const char* kNotTaughtText = "خطأ#501: هذه المادة لا تُعطى لهذه الشعبة.";
inline constexpr const char* kTakenText = "خطأ#502: هناك معلم آخر يعطي هذه المادة لهذه الشعبة.";
// Clearing a row removes the link's assignments to every section at once, and their placed lessons:
// like every destructive command it asks first, with the count, though the original cleared at once.
inline constexpr const char* kClearRowQuestion =
    "سأحذف توزيع المعلم \"%s\" لمادة \"%s\" على جميع الشُعب، وعددها %d.\r\nهل تريد المتابعة؟";

enum class TAddKind {
  Nothing,    // the link already teaches the section
  NotTaught,  // refused (#501): the section's grade has no periods of the subject
  Taken,      // refused (#502): another teacher has the unshared subject in the section
  Locked,     // refused: joining would split a locked lesson anew
  Create,     // a new assignment of the link, the section and the grade's periods
  Join,       // the link joins the shared subject's assignment in the section
};

struct TAddCell {
  TAddKind kind = TAddKind::Nothing;
  // The refusal to show; empty when nothing is refused.
  std::string text;
  tSpecial* special = nullptr;
  tSection* section = nullptr;
  tGradeSubject* gradeSubject = nullptr;
  tElement* element = nullptr;  // the assignment joined
};

TAddCell AddCell(tSpecial& special, tSection& section);
// Carries out Create or Join; answers the assignment, or nothing for the other kinds.
tElement* ApplyAddCell(const TAddCell& decision);

// The outcome of a command over several cells.
struct TCellsDone {
  int changed = 0;
  // The first lock message met (cells with locked lessons are skipped); empty when none.
  std::string lockedText;
};

// Add over a range: every cell that Create or Join allows; the others are skipped without a word,
// but for a locked lesson, which is reported once.
TCellsDone AddCells(const std::vector<std::pair<tSpecial*, tSection*>>& cells);

// Delete over the cells that hold an assignment: an assignment of one link goes, a shared one loses
// the cell's link. Cells with a locked lesson are skipped and reported once.
TCellsDone DeleteCells(const std::vector<std::pair<tSpecial*, tElement*>>& cells);

enum class TClearRowKind { Nothing, Locked, Ask };

struct TClearRow {
  TClearRowKind kind = TClearRowKind::Nothing;
  std::string text;  // the lock message, or the question
  tSpecial* special = nullptr;
};

// Clear row: every assignment of the link goes (a shared one loses only this link), after one
// question; refused as a whole when one of them has a locked lesson.
TClearRow ClearRow(tSpecial& special);
// Carries out an Ask decision once the person said yes; answers how many assignments it touched.
int ApplyClearRow(const TClearRow& decision);

}  // namespace vantorel
