// FET files into a data set: a small school written here covers every kind that is taken over, and
// the report counts every kind that is not; hostile or unusable files are refused with the element.
#include "importers/FetImport.h"

#include <gtest/gtest.h>

#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

using FetImport = SchoolFixture;

std::string Days(int count, const char* prefix = "Day ") {
  std::string xml = "<Days_List><Number_of_Days>" + std::to_string(count) + "</Number_of_Days>";
  for (int d = 1; d <= count; ++d) xml += "<Day><Name>" + std::string(prefix) + std::to_string(d) + "</Name></Day>";
  return xml + "</Days_List>";
}

std::string Hours(int count) {
  std::string xml = "<Hours_List><Number_of_Hours>" + std::to_string(count) + "</Number_of_Hours>";
  for (int h = 1; h <= count; ++h) xml += "<Hour><Name>" + std::to_string(h) + "</Name></Hour>";
  return xml + "</Hours_List>";
}

std::string Activity(int id, const std::string& teachers, const char* subject, const char* students, int duration,
                     int group = 0, int total = 0) {
  return "<Activity>" + teachers + "<Subject>" + subject + "</Subject><Students>" + students + "</Students><Duration>" +
         std::to_string(duration) + "</Duration><Total_Duration>" + std::to_string(total > 0 ? total : duration) +
         "</Total_Duration><Id>" + std::to_string(id) + "</Id><Activity_Group_Id>" + std::to_string(group) +
         "</Activity_Group_Id><Active>true</Active></Activity>";
}

std::string Teacher(const char* name) { return std::string("<Teacher>") + name + "</Teacher>"; }

// Year 7 has two groups with the same lessons (one grade of two sections); year 8 has two groups
// whose lessons differ (a grade each); 8B is split into subgroups, one of which has a lesson alone.
const std::string kSchool =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><fet version=\"6.9.0\">"
    "<Institution_Name>مدرسة الاختبار</Institution_Name>" +
    Days(5, "الأحد") + Hours(6) +
    "<Subjects_List><Subject><Name>رياضيات</Name></Subject><Subject><Name>رياضة</Name></Subject>"
    "<Subject><Name>علوم</Name></Subject></Subjects_List>"
    "<Teachers_List><Teacher><Name>أحمد</Name></Teacher><Teacher><Name>سعاد</Name></Teacher>"
    "<Teacher><Name>كريم</Name></Teacher><Teacher><Name>ليلى</Name></Teacher></Teachers_List>"
    "<Students_List>"
    "<Year><Name>7</Name><Group><Name>7A</Name></Group><Group><Name>7B</Name></Group></Year>"
    "<Year><Name>8</Name><Group><Name>8A</Name></Group><Group><Name>8B</Name>"
    "<Subgroup><Name>8B1</Name></Subgroup><Subgroup><Name>8B2</Name></Subgroup></Group></Year>"
    "</Students_List>"
    "<Rooms_List><Room><Name>مختبر</Name></Room></Rooms_List>"
    "<Activities_List>" +
    // A lesson split into 2 + 2 + 1 in each class of year 7.
    Activity(1, Teacher("أحمد"), "رياضيات", "7A", 2, 1, 5) + Activity(2, Teacher("أحمد"), "رياضيات", "7A", 2, 1, 5) +
    Activity(3, Teacher("أحمد"), "رياضيات", "7A", 1, 1, 5) + Activity(4, Teacher("أحمد"), "رياضيات", "7B", 2, 4, 5) +
    Activity(5, Teacher("أحمد"), "رياضيات", "7B", 2, 4, 5) + Activity(6, Teacher("أحمد"), "رياضيات", "7B", 1, 4, 5) +
    // Two teachers together.
    Activity(7, Teacher("سعاد") + Teacher("كريم"), "رياضة", "7A", 2) +
    Activity(8, Teacher("سعاد") + Teacher("كريم"), "رياضة", "7B", 2) + Activity(9, Teacher("كريم"), "علوم", "8A", 3) +
    Activity(10, Teacher("كريم"), "علوم", "8B", 2) +
    // Not taken over: a subgroup alone, two classes together, another teacher for the same subject.
    Activity(11, Teacher("سعاد"), "علوم", "8B1", 1) + Activity(12, Teacher("سعاد"), "رياضة", "8", 1) +
    Activity(13, Teacher("أحمد"), "علوم", "8A", 2) +
    "</Activities_List><Time_Constraints_List>"
    "<ConstraintBasicCompulsoryTime><Weight_Percentage>100</Weight_Percentage><Active>true</Active>"
    "</ConstraintBasicCompulsoryTime>"
    "<ConstraintTeacherNotAvailableTimes><Weight_Percentage>100</Weight_Percentage><Teacher>سعاد</Teacher>"
    "<Not_Available_Time><Day>الأحد1</Day><Hour>1</Hour></Not_Available_Time>"
    "<Not_Available_Time><Day>الأحد1</Day><Hour>2</Hour></Not_Available_Time><Active>true</Active>"
    "</ConstraintTeacherNotAvailableTimes>"
    // A teacher with no activity, and her marks: left out, not a stop of the data check.
    "<ConstraintTeacherNotAvailableTimes><Weight_Percentage>100</Weight_Percentage><Teacher>ليلى</Teacher>"
    "<Not_Available_Time><Day>الأحد2</Day><Hour>1</Hour></Not_Available_Time><Active>true</Active>"
    "</ConstraintTeacherNotAvailableTimes>"
    "<ConstraintStudentsSetNotAvailableTimes><Weight_Percentage>100</Weight_Percentage><Students>7</Students>"
    "<Not_Available_Time><Day>الأحد5</Day><Hour>6</Hour></Not_Available_Time><Active>true</Active>"
    "</ConstraintStudentsSetNotAvailableTimes>"
    "<ConstraintTeacherMaxHoursDaily><Weight_Percentage>100</Weight_Percentage><Teacher_Name>أحمد</Teacher_Name>"
    "<Maximum_Hours_Daily>4</Maximum_Hours_Daily><Active>true</Active></ConstraintTeacherMaxHoursDaily>"
    "<ConstraintActivityPreferredStartingTime><Weight_Percentage>100</Weight_Percentage><Activity_Id>3</Activity_Id>"
    "<Preferred_Day>الأحد2</Preferred_Day><Preferred_Hour>4</Preferred_Hour><Permanently_Locked>true"
    "</Permanently_Locked><Active>true</Active></ConstraintActivityPreferredStartingTime>"
    "<ConstraintTeacherMinHoursDaily><Weight_Percentage>100</Weight_Percentage><Teacher_Name>كريم</Teacher_Name>"
    "<Minimum_Hours_Daily>2</Minimum_Hours_Daily><Active>true</Active></ConstraintTeacherMinHoursDaily>"
    "<ConstraintTeacherMinHoursDaily><Weight_Percentage>100</Weight_Percentage><Teacher_Name>أحمد</Teacher_Name>"
    "<Minimum_Hours_Daily>2</Minimum_Hours_Daily><Active>true</Active></ConstraintTeacherMinHoursDaily>"
    "<ConstraintTeacherMaxHoursDaily><Weight_Percentage>95</Weight_Percentage><Teacher_Name>كريم</Teacher_Name>"
    "<Maximum_Hours_Daily>1</Maximum_Hours_Daily><Active>true</Active></ConstraintTeacherMaxHoursDaily>"
    "</Time_Constraints_List><Space_Constraints_List>"
    "<ConstraintBasicCompulsorySpace><Weight_Percentage>100</Weight_Percentage><Active>true</Active>"
    "</ConstraintBasicCompulsorySpace>"
    "<ConstraintActivityPreferredRoom><Weight_Percentage>100</Weight_Percentage><Activity_Id>9</Activity_Id>"
    "<Room>مختبر</Room><Active>true</Active></ConstraintActivityPreferredRoom>"
    "</Space_Constraints_List></fet>";

template <class T, class Name>
T* Named(const TList<T>& list, const std::string& name, Name nameOf) {
  for (T* record : list)
    if (nameOf(record) == name) return record;
  return nullptr;
}

TEST_F(FetImport, TakesOverTheSchoolAndCountsWhatItCannot) {
  const TFetImportResult result = ImportFetText(kSchool);
  ASSERT_TRUE(result.imported) << result.problem.english;
  tSchool& school = School();
  EXPECT_EQ(school.SchoolRec().name(), "مدرسة الاختبار");
  EXPECT_EQ(school.DayCount(), 5);
  EXPECT_EQ(school.DayLen(), 6);
  EXPECT_EQ(school.SchoolRec().FirstDay(), 2);  // the first day is named Sunday

  // Year 7: one grade of two sections; year 8: a grade for each group.
  ASSERT_EQ(school.GradeCount(), 3);
  EXPECT_EQ(school.GetGrade(0)->name(), "7");
  EXPECT_EQ(school.GetGrade(0)->MySectionCount(), 2);
  EXPECT_EQ(school.GetGrade(1)->name(), "8A");
  EXPECT_EQ(school.GetGrade(2)->name(), "8B");
  const auto subject = [&](const char* name) {
    return Named(school.subjects(), name, [](auto* s) { return s->name(); });
  };
  const auto teacher = [&](const char* name) {
    return Named(school.Teachers(), name, [](auto* t) { return t->name(); });
  };
  EXPECT_EQ(subject("رياضيات")->SessionLen(), 2);  // blocks of 2 + 2 + 1
  EXPECT_EQ(school.FindGradeSubject(school.GetGrade(0), subject("رياضيات"))->PeriodCount(), 5);
  EXPECT_TRUE(subject("رياضة")->shared());
  const tElement* together = school.FindElement(school.GetSection(0), subject("رياضة"));
  ASSERT_NE(together, nullptr);
  EXPECT_EQ(together->UpSpecialCount(), 2);

  EXPECT_EQ(teacher("سعاد")->GetStateTbl(1, 1), tStateValue::TeacherBusy);
  EXPECT_EQ(teacher("سعاد")->GetStateTbl(1, 2), tStateValue::TeacherBusy);
  EXPECT_EQ(school.GetSection(0)->GetStateTbl(5, 6), tStateValue::SectionClosed);
  EXPECT_EQ(school.GetSection(1)->GetStateTbl(5, 6), tStateValue::SectionClosed);
  EXPECT_EQ(school.GetSection(2)->GetStateTbl(5, 6), tStateValue::spc);
  EXPECT_EQ(teacher("أحمد")->MaxOnDay(3), 4);
  // No limit in FET (Suad), or one FET only prefers (Karim): the whole day, not the load spread
  // evenly over the week.
  for (const char* name : {"سعاد", "كريم"})
    for (int day = 1; day <= 5; ++day) EXPECT_EQ(teacher(name)->MaxOnDay(day), 6) << name << " day " << day;
  EXPECT_EQ(teacher("ليلى"), nullptr);
  EXPECT_EQ(school.TeacherCount(), 3);

  // Activity 3 (the single period of 7A's mathematics) stands locked on day 2 at period 4.
  int locked = 0;
  for (const tHour* hour : school.Hours())
    if (hour->done()) {
      ++locked;
      EXPECT_TRUE(hour->locked());
      EXPECT_EQ(hour->Day(), 2);
      EXPECT_EQ(hour->Lesson(), 4);
      EXPECT_EQ(hour->SessionLen(), 1);
    }
  EXPECT_EQ(locked, 1);

  std::vector<std::tuple<std::string, int, int>> dropped;
  int droppedPeriods = 0;
  for (const TFetDropped& kind : result.dropped) {
    dropped.emplace_back(kind.english, kind.count, kind.periods);
    droppedPeriods += kind.periods;
  }
  const std::vector<std::tuple<std::string, int, int>> expected = {
      {"activities of a subgroup (part of a class)", 1, 1},
      {"activities of several classes together", 1, 1},
      {"activities of a subject a class has already with other teachers", 1, 2},
      {"activities whose block length differs from their subject's (their periods are kept)", 3, 0},
      {"ConstraintTeacherMinHoursDaily", 2, 0},
      {"ConstraintTeacherMaxHoursDaily (under 100 %, a preference)", 1, 0},
      {"teachers without a lesson taken over (left out)", 1, 0},
      {"ConstraintActivityPreferredRoom", 1, 0},
      {"rooms", 1, 0},
      {"subgroups (classes here are not divided)", 2, 0},
  };
  EXPECT_EQ(dropped, expected);
  EXPECT_EQ(school.TotalPeriodCount(), result.activityPeriods - droppedPeriods);
}

TEST_F(FetImport, FoldsMorningsAndAfternoonsIntoDays) {
  std::string file = "<fet>" + Days(10, "D") + Hours(4) +
                     "<Subjects_List><Subject><Name>s</Name></Subject></Subjects_List>"
                     "<Teachers_List><Teacher><Name>t</Name></Teacher></Teachers_List>"
                     "<Students_List><Year><Name>1</Name></Year></Students_List><Activities_List>" +
                     Activity(1, Teacher("t"), "s", "1", 1) +
                     "</Activities_List><Time_Constraints_List><ConstraintTeacherNotAvailableTimes>"
                     "<Teacher>t</Teacher><Not_Available_Time><Day>D4</Day><Hour>3</Hour></Not_Available_Time>"
                     "</ConstraintTeacherNotAvailableTimes></Time_Constraints_List></fet>";
  const TFetImportResult result = ImportFetText(file);
  ASSERT_TRUE(result.imported) << result.problem.english;
  EXPECT_EQ(School().DayCount(), 5);
  EXPECT_EQ(School().DayLen(), 8);
  // The afternoon of the second day: its third hour is the day's seventh period.
  EXPECT_EQ(School().GetTeacher(0)->GetStateTbl(2, 7), tStateValue::TeacherBusy);
}

TEST_F(FetImport, RefusesFilesItCannotUseAndKeepsTheDataSet) {
  struct Case {
    const char* what;
    std::string xml;
    std::string english;
  };
  const Case cases[] = {
      {"entities", "<?xml version=\"1.0\"?><!DOCTYPE fet [<!ENTITY a \"aaaa\">]><fet>&a;</fet>",
       "the file declares a document type, which FET never writes"},
      {"not XML", "<fet><Days_List>", "the file is not well-formed XML (Start-end tags mismatch at byte 15)"},
      {"another document", "<workbook/>", "the file is not a FET file: its root element is <workbook>"},
      {"a week too long", "<fet>" + Days(7) + Hours(4) + "</fet>",
       "element <Days_List>: 7 days a week; the week here has 1 to 6 days"},
      {"a day too long", "<fet>" + Days(5) + Hours(12) + "</fet>",
       "element <Hours_List>: 12 hours a day; the day here has 1 to 11 periods"},
      {"a teacher twice",
       "<fet>" + Days(5) + Hours(4) +
           "<Teachers_List><Teacher><Name>t</Name></Teacher><Teacher><Name>t</Name></Teacher>"
           "</Teachers_List></fet>",
       "element <Teachers_List>: \"t\" is named twice"},
  };
  ASSERT_TRUE(ImportFetText(kSchool).imported);
  const int periods = School().TotalPeriodCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TFetImportResult result = ImportFetText(c.xml);
    EXPECT_FALSE(result.imported);
    EXPECT_EQ(result.problem.english, c.english);
    EXPECT_FALSE(result.problem.arabic.empty());
    EXPECT_EQ(School().TotalPeriodCount(), periods);
  }
}

}  // namespace
}  // namespace vantorel
