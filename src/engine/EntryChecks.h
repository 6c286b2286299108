#pragma once
// What a correction in the subjects, teachers and periods-per-subject windows would do to the
// assignments and the placed lessons, found before anything changes: a refusal (the data check's
// lock message) when it would drop or split a locked lesson, and a question when it would destroy
// assignments. The window shows the refusal, or asks, and then applies the correction as one step.
#include <string>

namespace vantorel {

class TGrade;
class tSubject;
class tTeacher;

inline constexpr const char* kUnshareQuestion =
    "سأحذف توزيع مادة \"%s\" على الشُعب المقسمة بين عدة معلمين، وعددها %d.\r\nهل تريد المتابعة؟";
inline constexpr const char* kUntickQuestion =
    "سأحذف توزيع المعلم \"%s\" لمادة \"%s\" على الشُعب، وعددها %d.\r\nهل تريد المتابعة؟";
inline constexpr const char* kNoPeriodsQuestion =
    "سأحذف توزيع مادة \"%s\" على شُعب الصف \"%s\"، وعددها %d.\r\nهل تريد المتابعة؟";

struct TEntryCheck {
  // The lock message when the change is refused.
  std::string refusal;
  // The question to ask before the change destroys assignments.
  std::string question;
  bool Refused() const { return !refusal.empty(); }
  bool Asks() const { return !question.empty(); }
};

// Which field of a subject a refusal belongs to.
enum class TSubjectField { None, SessionLen, NoBreak, Shared };

struct TSubjectCheck : TEntryCheck {
  TSubjectField field = TSubjectField::None;
};

// The subject's block length, no-break mark and sharing about to become these values, checked in
// that order: a new block length splits every lesson anew, turning no-break on takes out the blocks
// a break splits, and turning sharing off destroys the assignments split between teachers.
TSubjectCheck CheckSubjectChange(const tSubject& subject, int sessionLen, bool noBreak, bool shared);
// The teacher stops teaching the subject: the link and its assignments go.
TEntryCheck CheckUntick(const tTeacher& teacher, const tSubject& subject);
// The grade's periods of the subject become `periods`; 0 destroys the grade's assignments of it.
TEntryCheck CheckPeriodCount(const TGrade& grade, const tSubject& subject, int periods);

}  // namespace vantorel
