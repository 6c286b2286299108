#pragma once
// Hand placement of one session: tHour::place and tElement::PlaceHour (declared with the records).
// A lesson of several sections goes where the cell is free and open in every one of its sections.
// The texts below are what the schedules window shows; they are fixed exactly.
#include <string>

namespace vantorel::placement_text {

inline constexpr const char* kNewLine = "\r\n";

// Refusals (each followed by a line break).
inline constexpr const char* kSectionClosed = "الشُعبة مغلقة في هذه الحصة.";
inline constexpr const char* kSessionBroken = "لا يمكن وضع حصتين متتاليتين وبينهما فسحة.";
inline constexpr const char* kSubjectForbidden =
    "ممنوعٌ وضع هذه المادة في هذه الحصة\r\nيجب زيادة تكرار المادة في هذه الحصة من نافذة الشروط، صفحة شروط المواد.";
inline constexpr const char* kTeacherBusy = "المعلم مشغول في هذه الحصة.";
inline constexpr const char* kNoTeacherAtPeriod = "المعلم لا يعمل في هذه الحصة. انظر شروط المعلم.";
inline constexpr const char* kNoTeacherOnDay = "المعلم لا يعمل في هذا اليوم. انظر شروط المعلم.";
inline constexpr const char* kNoSubjectAtPeriod =
    "المادة مغلقة في هذه الحصة، يمكنك فتح الحصة بوضع قيمة مغايرة للصفر في شروط المواد.";
inline constexpr const char* kNoSection = "كل الشُعب مغلقة في هذه الحصة.";
inline constexpr const char* kAllLocked = "جميع شُعب هذا المعلم فيها حصص مقفولة في هذا الوقت.";
inline constexpr const char* kTeacherTeaching = "المعلم عنده درس في هذه الحصة.";
inline constexpr const char* kSectionTeaching = "الشُعبة عندها درس في هذه الحصة.";
inline constexpr const char* kNoRoom =
    "كل القاعات المخصصة لهذه المادة فيها دروس.انظر لعدد القاعات في نافذة بيانات المواد.";
// A lesson of several sections names the section that refuses (a template of its code).
inline constexpr const char* kSectionClosedNamed = "الشُعبة %s مغلقة في هذه الحصة.";
inline constexpr const char* kSectionTeachingNamed = "الشُعبة %s عندها درس في هذه الحصة.";
// A session whose assignment has no section has no grid to go into.
inline constexpr const char* kNoSectionOfLesson = "هذه الحصة ليست لأي شُعبة ولا يمكن وضعها.";

// Warnings (each preceded by a line break); the session is placed regardless.
inline constexpr const char* kSubjectSamePeriod = "انتبه، المادة مكررة في نفس الحصة في عدة أيام!";
inline constexpr const char* kTeacherDayFull =
    "انتبه، لقد تجاوزت عدد الحصص المسموح في هذا اليوم، والذي حددته في شروط المعلم!";
inline constexpr const char* kTeacherPeriodFull = "انتبه، لقد تجاوزت عدد الأيام لهذه الحصة، والذيحددته في شروط المعلمّ";
inline constexpr const char* kSubjectSameDay = "انتبه، المادة مكررة في نفس اليوم!";
inline constexpr const char* kGroupSameDay =
    "انتبه، يوجد مادة أخرى من نفس الفئة في هذا اليوم\r\nيمكنكم تغيير رقم الفئة لهذه المادة في نافذة بيانات المواد ليتم "
    "وضع الحصة في المكان المطلوب.";

}  // namespace vantorel::placement_text

namespace vantorel {

class tHour;

// What tHour::place would answer at the cell, without placing: true with the warnings in `msg`
// (perhaps none), or false with the reasons of refusal. The session must not be placed.
bool CheckPlace(const tHour& hour, int theDay, int theLesson, std::string& msg);
// tHour::place without the check that the grids match the sessions, for a batch of placements
// that checks them once at its end.
bool BookWhereAllowed(tHour& hour, int theDay, int theLesson, std::string& msg);

}  // namespace vantorel
