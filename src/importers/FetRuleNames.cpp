/*
 * Turns a FET constraint element name into the text the import's report shows for it. A fixed
 * table maps each known element name to an Arabic description, and FetRuleArabic appends the
 * element name itself in brackets. The table is built once, on the first lookup, and is only read
 * after that. An element name missing from the table still gets a line, with a general Arabic
 * description in place of a specific one, so every kind the reader meets can be reported.
 */
#include "importers/FetRuleNames.h"

#include <map>

namespace vantorel {

namespace {

// The kinds FET's example schools use most; FET writes "Teacher" for one teacher and "Teachers" for
// all, "StudentsSet" for one class and "Students" for all.
const std::map<std::string, std::string>& Descriptions() {
  // A function-local static is constructed the first time Descriptions() runs and lives until the
  // program ends, so the returned reference stays valid for every later caller. Since C++11 that
  // first construction is also safe if two threads call at once. Keys must match FET's element
  // names exactly, case included, because FetRuleArabic looks them up with find and does no
  // normalising.
  static const std::map<std::string, std::string> kDescriptions = {
      {"ConstraintMinDaysBetweenActivities", "أقل عدد من الأيام بين حصص نشاط واحد"},
      {"ConstraintMaxDaysBetweenActivities", "أكثر عدد من الأيام بين حصص نشاط واحد"},
      {"ConstraintActivityPreferredStartingTime", "وقت بداية مفضل لنشاط"},
      {"ConstraintActivityPreferredStartingTimes", "أوقات بداية مفضلة لنشاط"},
      {"ConstraintActivitiesPreferredStartingTimes", "أوقات بداية مفضلة لأنشطة"},
      {"ConstraintActivityPreferredTimeSlots", "حصص مفضلة لنشاط"},
      {"ConstraintActivitiesPreferredTimeSlots", "حصص مفضلة لأنشطة"},
      {"ConstraintSubactivitiesPreferredTimeSlots", "حصص مفضلة لأجزاء الأنشطة"},
      {"ConstraintSubactivitiesPreferredStartingTimes", "أوقات بداية مفضلة لأجزاء الأنشطة"},
      {"ConstraintActivityPreferredDay", "يوم مفضل لنشاط"},
      {"ConstraintActivitiesSameStartingTime", "أنشطة تبدأ في الوقت نفسه"},
      {"ConstraintActivitiesSameStartingHour", "أنشطة تبدأ في الحصة نفسها من اليوم"},
      {"ConstraintActivitiesSameStartingDay", "أنشطة في اليوم نفسه"},
      {"ConstraintActivitiesNotOverlapping", "أنشطة لا تتداخل"},
      {"ConstraintActivityTagsNotOverlapping", "وسوم أنشطة لا تتداخل"},
      {"ConstraintTwoActivitiesConsecutive", "نشاطان متتاليان"},
      {"ConstraintTwoActivitiesGrouped", "نشاطان متجاوران"},
      {"ConstraintTwoActivitiesOrdered", "نشاطان بترتيب محدد"},
      {"ConstraintActivityEndsStudentsDay", "نشاط ينهي يوم الطلاب"},
      {"ConstraintMinGapsBetweenActivities", "أقل عدد من الفراغات بين أنشطة"},
      {"ConstraintActivitiesOccupyMaxTimeSlotsFromSelection", "أنشطة تشغل حصصاً محدودة من مجموعة حصص"},
      {"ConstraintActivitiesOccupyMinTimeSlotsFromSelection", "أنشطة تشغل عدداً أدنى من مجموعة حصص"},
      {"ConstraintActivitiesMinSimultaneousInSelectedTimeSlots", "أقل عدد من الأنشطة المتزامنة في حصص محددة"},
      {"ConstraintActivitiesMaxSimultaneousInSelectedTimeSlots", "أكثر عدد من الأنشطة المتزامنة في حصص محددة"},
      {"ConstraintActivitiesOccupyMaxTerms", "أنشطة تشغل فصولاً دراسية محدودة"},
      {"ConstraintActivitiesMaxInATerm", "أكثر عدد من الأنشطة في فصل دراسي"},
      {"ConstraintTeacherNotAvailableTimes", "أوقات لا يحضر فيها معلم"},
      {"ConstraintTeacherMaxHoursDaily", "أكثر عدد من الحصص في اليوم لمعلم"},
      {"ConstraintTeachersMaxHoursDaily", "أكثر عدد من الحصص في اليوم لكل المعلمين"},
      {"ConstraintTeacherMaxHoursDailyRealDays", "أكثر عدد من الحصص في اليوم الكامل لمعلم"},
      {"ConstraintTeacherMinHoursDaily", "أقل عدد من الحصص في اليوم لمعلم"},
      {"ConstraintTeachersMinHoursDaily", "أقل عدد من الحصص في اليوم لكل المعلمين"},
      {"ConstraintTeacherMaxDaysPerWeek", "أكثر عدد من أيام العمل في الأسبوع لمعلم"},
      {"ConstraintTeachersMaxDaysPerWeek", "أكثر عدد من أيام العمل في الأسبوع لكل المعلمين"},
      {"ConstraintTeacherMinDaysPerWeek", "أقل عدد من أيام العمل في الأسبوع لمعلم"},
      {"ConstraintTeacherMaxGapsPerWeek", "أكثر عدد من الفراغات في الأسبوع لمعلم"},
      {"ConstraintTeachersMaxGapsPerWeek", "أكثر عدد من الفراغات في الأسبوع لكل المعلمين"},
      {"ConstraintTeacherMaxGapsPerDay", "أكثر عدد من الفراغات في اليوم لمعلم"},
      {"ConstraintTeachersMaxGapsPerDay", "أكثر عدد من الفراغات في اليوم لكل المعلمين"},
      {"ConstraintTeacherIntervalMaxDaysPerWeek", "أكثر عدد من الأيام في الأسبوع يعمل فيها معلم في فترة من اليوم"},
      {"ConstraintTeacherActivityTagMaxHoursDaily", "أكثر عدد من الحصص في اليوم لمعلم في وسم نشاط"},
      {"ConstraintTeacherMinRestingHours", "أقل عدد من ساعات الراحة لمعلم"},
      {"ConstraintTeacherMinGapsBetweenBuildingChanges", "أقل عدد من الفراغات لمعلم بين تغيير المباني"},
      {"ConstraintTeacherMaxAfternoonsPerWeek", "أكثر عدد من الأمسيات في الأسبوع لمعلم"},
      {"ConstraintTeachersMaxAfternoonsPerWeek", "أكثر عدد من الأمسيات في الأسبوع لكل المعلمين"},
      {"ConstraintTeacherMaxHoursContinuously", "أكثر عدد من الحصص المتصلة لمعلم"},
      {"ConstraintTeachersMaxHoursContinuously", "أكثر عدد من الحصص المتصلة لكل المعلمين"},
      {"ConstraintStudentsSetNotAvailableTimes", "أوقات لا يحضر فيها طلاب"},
      {"ConstraintStudentsSetMinHoursDaily", "أقل عدد من الحصص في اليوم لطلاب"},
      {"ConstraintStudentsMinHoursDaily", "أقل عدد من الحصص في اليوم لكل الطلاب"},
      {"ConstraintStudentsSetMaxHoursDaily", "أكثر عدد من الحصص في اليوم لطلاب"},
      {"ConstraintStudentsMaxHoursDaily", "أكثر عدد من الحصص في اليوم لكل الطلاب"},
      {"ConstraintStudentsSetMaxGapsPerWeek", "أكثر عدد من الفراغات في الأسبوع لطلاب"},
      {"ConstraintStudentsMaxGapsPerWeek", "أكثر عدد من الفراغات في الأسبوع لكل الطلاب"},
      {"ConstraintStudentsSetMaxGapsPerDay", "أكثر عدد من الفراغات في اليوم لطلاب"},
      {"ConstraintStudentsMaxGapsPerDay", "أكثر عدد من الفراغات في اليوم لكل الطلاب"},
      {"ConstraintStudentsEarlyMaxBeginningsAtSecondHour", "بدء يوم الطلاب من الحصة الأولى"},
      {"ConstraintStudentsSetEarlyMaxBeginningsAtSecondHour", "بدء يوم طلاب من الحصة الأولى"},
      {"ConstraintStudentsActivityTagMaxHoursContinuously", "أكثر عدد من الحصص المتصلة لكل الطلاب في وسم نشاط"},
      {"ConstraintStudentsSetMinRestingHours", "أقل عدد من ساعات الراحة لطلاب"},
      {"ConstraintStudentsMaxHoursContinuously", "أكثر عدد من الحصص المتصلة لكل الطلاب"},
      {"ConstraintStudentsSetMaxHoursContinuously", "أكثر عدد من الحصص المتصلة لطلاب"},
      {"ConstraintBreakTimes", "أوقات الاستراحة"},
      {"ConstraintActivityPreferredRoom", "قاعة مفضلة لنشاط"},
      {"ConstraintActivityPreferredRooms", "قاعات مفضلة لنشاط"},
      {"ConstraintSubjectPreferredRoom", "قاعة مفضلة لمادة"},
      {"ConstraintSubjectPreferredRooms", "قاعات مفضلة لمادة"},
      {"ConstraintSubjectActivityTagPreferredRoom", "قاعة مفضلة لمادة ووسم نشاط"},
      {"ConstraintSubjectActivityTagPreferredRooms", "قاعات مفضلة لمادة ووسم نشاط"},
      {"ConstraintActivityTagPreferredRoom", "قاعة مفضلة لوسم نشاط"},
      {"ConstraintActivityTagPreferredRooms", "قاعات مفضلة لوسم نشاط"},
      {"ConstraintStudentsSetHomeRoom", "قاعة ثابتة لطلاب"},
      {"ConstraintStudentsSetHomeRooms", "قاعات ثابتة لطلاب"},
      {"ConstraintTeacherHomeRoom", "قاعة ثابتة لمعلم"},
      {"ConstraintTeacherHomeRooms", "قاعات ثابتة لمعلم"},
      {"ConstraintRoomNotAvailableTimes", "أوقات لا تتاح فيها قاعة"},
      {"ConstraintActivitiesOccupyMaxDifferentRooms", "أنشطة تشغل عدداً محدوداً من القاعات"},
      {"ConstraintActivitiesSameRoomIfConsecutive", "أنشطة متتالية في القاعة نفسها"},
  };
  // Returned by const reference, so callers share the one map rather than a copy, and nothing can
  // add kinds at run time.
  return kDescriptions;
}

}  // namespace

// FetReader::Other uses this text beside the English label of each rule it reports, sometimes
// followed by ": " and a further Arabic note. It never fails: every input, an empty string
// included, yields a description followed by the kind in brackets.
std::string FetRuleArabic(const std::string& kind) {
  // find is a logarithmic search over the table's keys and does not copy the map.
  const auto found = Descriptions().find(kind);
  // Both calls to Descriptions() return the same static map, so comparing the iterator from the
  // first with end() of the second is valid. Example: ConstraintBreakTimes is in the table and
  // gets its own description. ConstraintThreeActivitiesGrouped, which FetRules.cpp handles but the
  // table lacks, gets the general text instead.
  const std::string description =
      found != Descriptions().end() ? found->second : std::string("قاعدة من قواعد FET لا مقابل لها هنا");
  // The kind is appended unchanged so that the person can search for it in FET. Example:
  // "ConstraintBreakTimes" gives its description followed by " (ConstraintBreakTimes)", and an
  // empty kind gives the general description followed by " ()".
  return description + " (" + kind + ")";
}

}  // namespace vantorel
