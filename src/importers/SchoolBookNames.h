/*
 * Holds the fixed texts that name the school workbook's sheets, the school sheet's settings, the
 * other sheets' columns and the yes and no answers. The plan keys its settings by these texts, and
 * the preview matches sheet names against them exactly and the school sheet's heading after
 * trimming. Any change to a text here changes which workbook sheets and rows are recognised.
 */
#pragma once
// The names of the school workbook's sheets, columns and settings, in Arabic as the windows name
// them; the workbook's layout (SchoolBookLayout.h) and the problems found while building a data
// set from it use the same ones.
namespace vantorel::book_names {

// Sheets.
inline constexpr const char* kSchoolSheet = "بيانات المدرسة";
// Shares its text with kTiming, so this sheet name and that column heading compare equal; only
// where the text stands tells them apart.
inline constexpr const char* kTimingSheet = "التوقيت";
inline constexpr const char* kSubjectSheet = "بيانات المواد";
// Its text carries a vowel mark over one letter, as kAssignmentSheet and kSections do. The preview
// matches sheet names exactly, so a sheet named without the mark gets no preview.
inline constexpr const char* kGradeSheet = "بيانات الصفوف والشُعب";
inline constexpr const char* kGradeSubjectSheet = "عدد حصص المواد";
inline constexpr const char* kTeacherSheet = "بيانات المعلمين";
inline constexpr const char* kAssignmentSheet = "توزيع المعلمين على الشُعب";
inline constexpr const char* kBusySheet = "انشغال المعلمين";
inline constexpr const char* kClosedSheet = "الحصص المغلقة";
inline constexpr const char* kLessonSheet = "الحصص المثبتة";
inline constexpr const char* kRoomSheet = "بيانات القاعات";
inline constexpr const char* kRoomClosedSheet = "القاعات غير المتاحة";

// The school sheet's two columns and its settings.
inline constexpr const char* kItem = "البيان";
// The preview never reads this column. The marks of setting rows come from the plan and are found
// by the trimmed cell under kItem.
inline constexpr const char* kValue = "القيمة";
// Each setting below is the key of its mark in the plan. A school-sheet row is marked as the plan
// says only when its item cell, trimmed, equals one of these texts exactly; any other filled row
// is marked unchanged.
inline constexpr const char* kSchoolName = "اسم المدرسة";
inline constexpr const char* kCity = "المدينة";
inline constexpr const char* kNote = "ملاحظة";
inline constexpr const char* kFirstDay = "اليوم الأول";
inline constexpr const char* kDayCount = "عدد أيام الدوام";
inline constexpr const char* kDayLen = "عدد الحصص في أطول يوم";
inline constexpr const char* kBreaksBefore = "الفسحة قبل الحصص";
inline constexpr const char* kRequiredBackups = "عدد معلمي الاحتياط";
inline constexpr const char* kCloseExtra = "إغلاق الحصص الزائدة";
inline constexpr const char* kDistribution = "طريقة التوزيع";
inline constexpr const char* kSectionCodeType = "نوع رموز الشعب";

// Columns.
inline constexpr const char* kTimingName = "اسم التوقيت";
inline constexpr const char* kStart = "بداية الدوام";
inline constexpr const char* kPeriodLength = "مدة الحصة";
inline constexpr const char* kTransition = "مدة الفاصل";
inline constexpr const char* kBreakLengths = "مدة الفسحة";
inline constexpr const char* kSubjectName = "اسم المادة";
inline constexpr const char* kSessionLen = "الحصص المتتالية";
inline constexpr const char* kNoBreak = "لا تضع فسحة";
inline constexpr const char* kRooms = "عدد القاعات";
inline constexpr const char* kGroup = "رقم الفئة";
inline constexpr const char* kShared = "مادة مشتركة";
inline constexpr const char* kMaxAtPeriod = "الحد لكل حصة";
inline constexpr const char* kGradeName = "اسم الصف";
inline constexpr const char* kGradeCode = "رمز الصف";
inline constexpr const char* kSections = "عدد الشُعب";
inline constexpr const char* kWeekly = "عدد الحصص";
inline constexpr const char* kDaily = "عدد الحصص اليومي";
inline constexpr const char* kTiming = "التوقيت";
inline constexpr const char* kSectionCodes = "رموز الشعب";
inline constexpr const char* kWithoutPupils = "شعب بلا طلاب";
inline constexpr const char* kGrade = "الصف";
inline constexpr const char* kSubject = "المادة";
inline constexpr const char* kTeacherName = "اسم المعلم";
inline constexpr const char* kLoad = "النصاب";
inline constexpr const char* kSpecialty = "الاختصاص";
inline constexpr const char* kMaxOnDay = "الحد اليومي";
inline constexpr const char* kMaxBackups = "الاحتياط الأسبوعي";
inline constexpr const char* kMaxDailyBackups = "الاحتياط اليومي";
inline constexpr const char* kTeacher = "المعلم";
inline constexpr const char* kSection = "الشعبة";
inline constexpr const char* kDay = "اليوم";
inline constexpr const char* kPeriod = "الحصة";
inline constexpr const char* kLocked = "مقفلة";
inline constexpr const char* kRoomName = "اسم القاعة";
inline constexpr const char* kRoomCode = "رمز القاعة";
inline constexpr const char* kCapacity = "عدد المقاعد";
inline constexpr const char* kRoomSubjects = "المواد";
inline constexpr const char* kHomeSections = "قاعة ثابتة للشعب";
inline constexpr const char* kRoom = "القاعة";

inline constexpr const char* kYes = "نعم";
inline constexpr const char* kNo = "لا";

}  // namespace vantorel::book_names
