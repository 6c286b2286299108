// FET files into a data set: a small school written here covers every kind that is taken over, and
// the report counts every kind that is not; hostile or unusable files are refused with the element.
#include "importers/FetImport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

using FetImport = SchoolFixture;

// Builds a Days_List whose names are the prefix followed by 1..count, so Days(2, "D") names D1 and
// D2. The default prefix yields "Day 1", the form the constraints in these tests refer to.
std::string Days(int count, const char* prefix = "Day ") {
  std::string xml = "<Days_List><Number_of_Days>" + std::to_string(count) + "</Number_of_Days>";
  for (int d = 1; d <= count; ++d) xml += "<Day><Name>" + std::string(prefix) + std::to_string(d) + "</Name></Day>";
  return xml + "</Days_List>";
}

// Hour names are the bare numbers 1..count, which is what the <Hour> of a not-available time
// refers to.
std::string Hours(int count) {
  std::string xml = "<Hours_List><Number_of_Hours>" + std::to_string(count) + "</Number_of_Hours>";
  for (int h = 1; h <= count; ++h) xml += "<Hour><Name>" + std::to_string(h) + "</Name></Hour>";
  return xml + "</Hours_List>";
}

// `teachers` is ready-made XML made of zero or more Teacher() elements. A total of 0 means the
// activity's own duration, and group 0 is written as is. Activity(1, t, s, "7A", 2, 1, 5) is a
// 2-period part of a 5-period lesson in group 1.
std::string Activity(int id, const std::string& teachers, const char* subject, const char* students, int duration,
                     int group = 0, int total = 0) {
  return "<Activity>" + teachers + "<Subject>" + subject + "</Subject><Students>" + students + "</Students><Duration>" +
         std::to_string(duration) + "</Duration><Total_Duration>" + std::to_string(total > 0 ? total : duration) +
         "</Total_Duration><Id>" + std::to_string(id) + "</Id><Activity_Group_Id>" + std::to_string(group) +
         "</Activity_Group_Id><Active>true</Active></Activity>";
}

// Wraps a name in a Teacher element. Several are concatenated for a lesson with several teachers.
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
    // A part of 8B with a teacher of its own, year 8 together, and 8A's second science teacher.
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

// Linear search that returns the first record whose nameOf equals name, or nullptr. nameOf lets
// one helper look up subjects and teachers by name and sections by code.
template <class T, class Name>
T* Named(const TList<T>& list, const std::string& name, Name nameOf) {
  for (T* record : list)
    if (nameOf(record) == name) return record;
  return nullptr;
}

TEST_F(FetImport, TakesOverTheSchoolAndCountsWhatItCannot) {
  // kSchool starts with a byte-order mark and an XML declaration, and the import accepts both.
  // Every later expectation reads from School(), the fixture's data set that the import filled.
  const TFetImportResult result = ImportFetText(kSchool);
  ASSERT_TRUE(result.imported) << result.problem.english;
  tSchool& school = School();
  EXPECT_EQ(school.SchoolRec().name(), "مدرسة الاختبار");
  EXPECT_EQ(school.DayCount(), 5);
  EXPECT_EQ(school.DayLen(), 6);
  EXPECT_EQ(school.SchoolRec().FirstDay(), 2);  // the first day is named Sunday

  // Year 7: one grade of two sections; year 8: a grade for each group.
  ASSERT_EQ(school.GradeCount(), 3);
  // Grades follow the file's order. Year 7 is one grade because its groups' lessons match; year
  // 8's groups are a grade each because theirs differ.
  EXPECT_EQ(school.GetGrade(0)->name(), "7");
  EXPECT_EQ(school.GetGrade(0)->MySectionCount(), 2);
  EXPECT_EQ(school.GetGrade(1)->name(), "8A");
  EXPECT_EQ(school.GetGrade(2)->name(), "8B");
  // Lookups by name over the imported lists. A name that was never created gives nullptr, which
  // the check of the teacher with no activity relies on.
  const auto subject = [&](const char* name) {
    return Named(school.subjects(), name, [](auto* s) { return s->name(); });
  };
  const auto teacher = [&](const char* name) {
    return Named(school.Teachers(), name, [](auto* t) { return t->name(); });
  };
  EXPECT_EQ(subject("رياضيات")->SessionLen(), 2);  // blocks of 2 + 2 + 1
  // FET limits no subject at the day's last period; a new subject here takes it once a week.
  EXPECT_EQ(subject("رياضيات")->MaxCounter(6), 5);
  // The grade's period count sums the three parts of the split lesson, 2 + 2 + 1 = 5, counted for
  // grade 7 as a whole.
  EXPECT_EQ(school.FindGradeSubject(school.GetGrade(0), subject("رياضيات"))->PeriodCount(), 5);
  // Activities 7 and 8 each have two teachers, and their subject comes out shared.
  EXPECT_TRUE(subject("رياضة")->shared());
  const tElement* together = school.FindElement(school.GetSection(0), subject("رياضة"));
  ASSERT_NE(together, nullptr);
  // Section 0 is 7A's, whose two-teacher sports lesson gives 2 here.
  EXPECT_EQ(together->UpSpecialCount(), 2);
  // Year 8 together: one lesson of both its sections, counted with the first.
  const tElement* year8 = school.FindElement(school.GetSection(2), subject("رياضة"));
  ASSERT_NE(year8, nullptr);
  EXPECT_EQ(year8->UpSectionCount(), 2);
  EXPECT_EQ(year8->getUpSections(1), school.GetSection(3));
  // A second teacher of a class's subject teaches it as a second subject; so does the part of 8B
  // with a teacher of its own.
  ASSERT_NE(subject("علوم (2)"), nullptr);
  // Activity 9 makes one teacher 8A's science teacher. Activity 13 gives 8A a second teacher of
  // science, so that teacher's periods go to a new subject named with " (2)" added.
  EXPECT_EQ(school.FindElement(school.GetSection(2), subject("علوم (2)"))->teacher(), teacher("أحمد"));
  // 8B's subgroup 8B1 has its own science teacher for 1 period (activity 11). That lesson lands
  // under the same second subject on section 3.
  EXPECT_EQ(school.FindElement(school.GetSection(3), subject("علوم (2)"))->teacher(), teacher("سعاد"));
  EXPECT_EQ(school.FindElement(school.GetSection(3), subject("علوم (2)"))->PeriodCount(), 1);

  // GetStateTbl takes day and period counting from 1. The two not-available times on the first
  // day, hours 1 and 2, mark the teacher busy there.
  EXPECT_EQ(teacher("سعاد")->GetStateTbl(1, 1), tStateValue::TeacherBusy);
  EXPECT_EQ(teacher("سعاد")->GetStateTbl(1, 2), tStateValue::TeacherBusy);
  // The students' not-available time names year 7, so both of its sections close at day 5, period
  // 6. 8A's section keeps the plain value spc.
  EXPECT_EQ(school.GetSection(0)->GetStateTbl(5, 6), tStateValue::SectionClosed);
  EXPECT_EQ(school.GetSection(1)->GetStateTbl(5, 6), tStateValue::SectionClosed);
  EXPECT_EQ(school.GetSection(2)->GetStateTbl(5, 6), tStateValue::spc);
  // MaxOnDay(3) is 4, taken from the 100 % daily maximum for this teacher.
  EXPECT_EQ(teacher("أحمد")->MaxOnDay(3), 4);
  // No limit in FET (Suad), or one FET only prefers (Karim): the whole day, not the load spread
  // evenly over the week.
  for (const char* name : {"سعاد", "كريم"})
    for (int day = 1; day <= 5; ++day) EXPECT_EQ(teacher(name)->MaxOnDay(day), 6) << name << " day " << day;
  // A teacher with no activity is not created, and her not-available times are left out with her,
  // leaving three teachers.
  EXPECT_EQ(teacher("ليلى"), nullptr);
  EXPECT_EQ(school.TeacherCount(), 3);

  // Activity 3 (the single period of 7A's mathematics) stands locked on day 2 at period 4.
  int locked = 0;
  // Only activity 3 has a permanently locked preferred starting time, on the second day of the
  // Days_List at hour 4. So exactly one done hour is expected, of length 1.
  for (const tHour* hour : school.Hours())
    if (hour->done()) {
      ++locked;
      EXPECT_TRUE(hour->locked());
      EXPECT_EQ(hour->Day(), 2);
      EXPECT_EQ(hour->Lesson(), 4);
      EXPECT_EQ(hour->SessionLen(), 1);
    }
  EXPECT_EQ(locked, 1);

  // Each dropped kind comes with how many times it occurred, the periods left out by it and the
  // first example. The order compared is the order the report gives.
  std::vector<std::tuple<std::string, int, int, std::string>> dropped;
  for (const TFetDropped& kind : result.dropped) dropped.emplace_back(kind.english, kind.count, kind.periods, kind.example);
  // Both 100 % minimum-hours rules fall under one kind with count 2, and the 95 % maximum is
  // counted apart as a preference. The block-length kind keeps its periods, hence 0.
  const std::vector<std::tuple<std::string, int, int, std::string>> expected = {
      {"ConstraintTeacherMinHoursDaily", 2, 0, ""},
      {"ConstraintTeacherMaxHoursDaily (under 100 %, a preference)", 1, 0, ""},
      {"activities whose block length differs from their subject's (their periods are kept)", 5, 0, "رياضة"},
      {"teachers without a lesson taken over (left out)", 1, 0, "ليلى"},
  };
  EXPECT_EQ(dropped, expected);
  // 8A's science, three of its five periods, is in the laboratory: its home room.
  ASSERT_EQ(school.RoomsCount(), 1);
  // The one listed room holds 8A's science through activity 9's preferred room, and so becomes
  // that section's home room. The room test below shows the same rule taking two of three periods
  // but not two of five.
  EXPECT_EQ(school.GetSection(2)->HomeRoom(), school.GetRoom(0));
  // Every activity came in.
  EXPECT_EQ(result.activityPeriods, 23);
  EXPECT_EQ(result.takenPeriods, 23);
  // The data set's total equals the file's periods, so neither the two-teacher lessons nor the
  // year-8 lesson of two sections is counted twice.
  EXPECT_EQ(school.TotalPeriodCount(), 23);
  // The person reads FET's rules in Arabic, with FET's own name of them.
  EXPECT_EQ(result.dropped[0].arabic, "أقل عدد من الحصص في اليوم لمعلم (ConstraintTeacherMinHoursDaily)");
  // rfind with position 0 tests a prefix, so no Arabic label may begin with that word.
  for (const TFetDropped& kind : result.dropped) EXPECT_EQ(kind.arabic.rfind("قيد", 0), std::string::npos);
}

// Ten FET days of 4 hours fold pairwise into 5 days of 8 periods: the first day of each pair is
// the morning, the second the afternoon.
TEST_F(FetImport, FoldsMorningsAndAfternoonsIntoDays) {
  // One year with no groups, one teacher and one activity is enough to import. The only constraint
  // puts the teacher off on FET day D4 at hour 3.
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
  // FET day 4 is the second of pair 2 (days 3 and 4). So its hour 3 comes after the 4 morning
  // periods: day 2, period 4 + 3 = 7.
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
  // Expected messages: a document type is refused, a parse error gives its byte offset, and the
  // root must be <fet>. The week must have 1 to 6 days and the day 1 to 11 hours, and a name may
  // appear once per list.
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
  // A good school is imported first, so that a refusal has data it could damage.
  ASSERT_TRUE(ImportFetText(kSchool).imported);
  // The total taken after the good import is the yardstick: every refused file below must leave it
  // unchanged.
  const int periods = School().TotalPeriodCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TFetImportResult result = ImportFetText(c.xml);
    EXPECT_FALSE(result.imported);
    EXPECT_EQ(result.problem.english, c.english);
    // Every refusal carries an Arabic text besides the English one.
    EXPECT_FALSE(result.problem.arabic.empty());
    EXPECT_EQ(School().TotalPeriodCount(), periods);
  }
}

// A small file of 5 days of 6 hours, subjects s1..s3 and teachers t1..t4, with these students and
// activities.
std::string SmallFet(const std::string& students, const std::string& activities, const std::string& more = "") {
  // `more` goes after the activities list, inside <fet>, which is where these tests put their
  // constraint lists.
  return "<fet>" + Days(5) + Hours(6) +
         "<Subjects_List><Subject><Name>s1</Name></Subject><Subject><Name>s2</Name></Subject>"
         "<Subject><Name>s3</Name></Subject></Subjects_List><Teachers_List><Teacher><Name>t1</Name></Teacher>"
         "<Teacher><Name>t2</Name></Teacher><Teacher><Name>t3</Name></Teacher><Teacher><Name>t4</Name></Teacher>"
         "</Teachers_List><Students_List>" +
         students + "</Students_List><Activities_List>" + activities + "</Activities_List>" + more + "</fet>";
}

// A group with the given subgroups. An empty list gives a plain group, as 7b in the cases below.
std::string Subgroups(const char* group, std::initializer_list<const char*> names) {
  std::string xml = std::string("<Group><Name>") + group + "</Name>";
  for (const char* name : names) xml += std::string("<Subgroup><Name>") + name + "</Name></Subgroup>";
  return xml + "</Group>";
}

std::string Year(const char* name, const std::string& groups) {
  return std::string("<Year><Name>") + name + "</Name>" + groups + "</Year>";
}

// What becomes of FET's students structures: the sections made, and each one's assignments as
// "subject:teachers:periods" (teachers joined by "+", a lesson of several sections marked "*"); a
// section without pupils says so after its code.
TEST_F(FetImport, MapsFetsStudentsToSectionsByWhatTheActivitiesUse) {
  // `parallel` is the expected parallelPeriods: periods of subgroups taught at the same time that
  // merge into one lesson.
  struct Case {
    const char* what;
    std::string students, activities;
    std::vector<std::string> sections;  // each: "code = assignments"
    int parallel;
  };
  // 7a is split into two subgroups while 7b is not split, so cases can use the halves of 7a and
  // the whole of 7b.
  const std::string twoClasses = Year("7", Subgroups("7a", {"7a boys", "7a girls"}) + Subgroups("7b", {}));
  // In the third case, two halves in different subjects at once become one lesson written "s2 /
  // s3". In the fourth, one teacher for both halves takes the whole class for 2 + 2 = 4 periods,
  // with nothing parallel.
  const Case cases[] = {
      {"subgroups that each have a timetable of their own are the sections",
       Year("school", Subgroups("grade 1", {"101", "102"})),
       Activity(1, Teacher("t1"), "s1", "101", 2) + Activity(2, Teacher("t1"), "s1", "102", 2) +
           Activity(3, Teacher("t2"), "s2", "101", 1) + Activity(4, Teacher("t2"), "s2", "102", 1),
       {"grade 1/1 = s1:t1:2 s2:t2:1", "grade 1/2 = s1:t1:2 s2:t2:1"},
       0},
      {"subgroups that split a class at the same time are one lesson of the class, shared", twoClasses,
       Activity(1, Teacher("t1"), "s1", "7a", 3) + Activity(2, Teacher("t2"), "s2", "7a boys", 2) +
           Activity(3, Teacher("t3"), "s2", "7a girls", 2) + Activity(4, Teacher("t1"), "s1", "7b", 5),
       {"7a/1 = s1:t1:3 s2:t2+t3:2", "7b/1 = s1:t1:5"},
       2},
      {"halves of a class in two subjects side by side are one lesson of both", twoClasses,
       Activity(1, Teacher("t1"), "s1", "7a", 3) + Activity(2, Teacher("t2"), "s2", "7a boys", 2) +
           Activity(3, Teacher("t3"), "s3", "7a girls", 2),
       {"7/1 = s1:t1:3 s2 / s3:t2+t3:2"},
       2},
      {"one teacher taking both halves in turn takes the class for both", twoClasses,
       Activity(1, Teacher("t1"), "s1", "7a", 3) + Activity(2, Teacher("t2"), "s2", "7a boys", 2) +
           Activity(3, Teacher("t2"), "s2", "7a girls", 2),
       {"7/1 = s1:t1:3 s2:t2:4"},
       0},
      {"a year together is one lesson of its sections; a second teacher, a second subject", twoClasses,
       Activity(1, Teacher("t1"), "s1", "7a", 3) + Activity(2, Teacher("t1"), "s1", "7b", 4) +
           Activity(3, Teacher("t4"), "s3", "7", 1) + Activity(4, Teacher("t2"), "s1", "7a", 1),
       {"7a/1 = s1:t1:3 s3:t4:1* s1 (2):t2:1", "7b/1 = s1:t1:4"},
       0},
      {"a lesson of several teachers is one lesson, shared", Year("9", ""),
       Activity(1, Teacher("t1") + Teacher("t2"), "s1", "9", 2), {"9/1 = s1:t1+t2:2"}, 0},
      {"activities of teachers alone have a class of their own", Year("9", ""),
       Activity(1, Teacher("t1"), "s1", "9", 2) +
           "<Activity><Teacher>t3</Teacher><Subject>s2</Subject><Duration>1</Duration><Id>2</Id>"
           "<Active>true</Active></Activity>",
       {"9/1 = s1:t1:2", "بلا طلاب:/1 without pupils = s2:t3:1"},
       0},
      {"two years whose names differ only in spaces are two grades", Year("1", "") + Year(" 1", ""),
       Activity(1, Teacher("t1"), "s1", "1", 2) + Activity(2, Teacher("t1"), "s1", " 1", 3),
       {"1/1 = s1:t1:2", "1 (2)/1 = s1:t1:3"},
       0},
  };
  // Each case imports the same small file with its own students and activities, then prints every
  // section's assignments in the format described above.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TFetImportResult result = ImportFetText(SmallFet(c.students, c.activities));
    ASSERT_TRUE(result.imported) << result.problem.english;
    std::vector<std::string> sections;
    for (const tSection* section : School().Sections()) {
      // The code is the grade name, a slash and the section number, as in "7a/1". A class made for
      // teacher-only activities is flagged after it.
      std::string line = section->code() + (section->WithoutPupils() ? " without pupils" : "") + " =";
      for (const tElement* element : School().Elements()) {
        // Elements are scanned across the whole school and kept only for this section, so an
        // element of several sections is listed under the section it sits on.
        if (element->section() != section) continue;
        std::string teachers;
        for (int t = 0; t < element->UpTeacherCount(); ++t)
          teachers += (t > 0 ? "+" : "") + element->GetUpTeacher(t)->name();
        line += " " + element->subject()->name() + ":" + teachers + ":" + std::to_string(element->PeriodCount()) +
                (element->MultiSections() ? "*" : "");
      }
      sections.push_back(line);
    }
    EXPECT_EQ(sections, c.sections);
    // In the second case, the activities give 3 + 2 + 2 + 5 = 12 periods. The boys' and girls' 2
    // periods run together, so 2 are parallel, and the data set holds 12 - 2 = 10.
    EXPECT_EQ(result.parallelPeriods, c.parallel);
    // Every period is taken in each case here; the merged ones are accounted for in
    // parallelPeriods.
    EXPECT_EQ(result.takenPeriods, result.activityPeriods);
    EXPECT_EQ(School().TotalPeriodCount(), result.takenPeriods - result.parallelPeriods);
  }
}

// What the model has no place for is counted by kind with periods and the first activity, and a
// file of which nothing comes in is refused with what it could not take.
TEST_F(FetImport, CountsWhatHasNoPlaceAndRefusesAnImportOfNothing) {
  // Year 8 has two groups, each split into two subgroups named F and G.
  const std::string students = Year("8", Subgroups("8a", {"8a F", "8a G"}) + Subgroups("8b", {"8b F", "8b G"}));
  // These two whole-class activities of 4 periods each are taken in every accepted case, so each
  // of those cases expects takenPeriods of 8.
  const std::string whole = Activity(1, Teacher("t1"), "s1", "8a", 4) + Activity(2, Teacher("t1"), "s1", "8b", 4);
  struct Case {
    const char* what;
    std::string activities;
    std::string english;  // the kind, or the refusal
    int periods;
    std::string example;
  };
  // Parts of two classes together, two classes with two teachers, and an activity without a
  // teacher are each reported by kind. Cases with an empty example are refusals, and their
  // `english` is the whole message.
  const Case cases[] = {
      {"parts of two classes together", whole +
                                            "<Activity><Teacher>t2</Teacher><Subject>s2</Subject>"
                                                    "<Students>8a F</Students><Students>8b F</Students><Duration>2"
                                                    "</Duration><Id>4</Id><Active>true</Active></Activity>",
       "activities of parts of several classes together", 2, "<Activity> Id 4: 8a F+8b F"},
      {"two classes with two teachers",
       whole + "<Activity><Teacher>t2</Teacher><Teacher>t3</Teacher><Subject>s2</Subject><Students>8</Students>"
               "<Duration>1</Duration><Id>3</Id><Active>true</Active></Activity>",
       "activities of several classes together with several teachers", 1, "<Activity> Id 3: 8"},
      {"no teacher", whole + "<Activity><Subject>s2</Subject><Students>8a</Students><Duration>2</Duration>"
                             "<Id>3</Id></Activity>",
       "activities without a teacher", 2, "<Activity> Id 3: 8a"},
      {"nothing at all comes in",
       "<Activity><Subject>s2</Subject><Students>8a</Students><Duration>2</Duration><Id>3</Id></Activity>",
       "nothing of the file can be taken over: 1 x activities without a teacher (2 periods, e.g. <Activity> Id 3: 8a)",
       0, ""},
      {"an empty file", "", "nothing of the file can be taken over: it has no activity to schedule", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case adds its activities to the two whole-class ones, except the last two, where the
    // added text is all there is.
    const TFetImportResult result = ImportFetText(SmallFet(students, c.activities));
    if (c.example.empty()) {
      EXPECT_FALSE(result.imported);
      EXPECT_EQ(result.problem.english, c.english);
      // The Arabic refusal carries a fixed lead phrase of its own besides the English.
      EXPECT_NE(result.problem.arabic.find("لا شيء في الملف يمكن استيراده"), std::string::npos);
      continue;
    }
    ASSERT_TRUE(result.imported) << result.problem.english;
    // The kind is looked up by its English text, so other kinds in the report do not affect the
    // check.
    const auto kind = std::find_if(result.dropped.begin(), result.dropped.end(),
                                   [&](const TFetDropped& k) { return k.english == c.english; });
    ASSERT_NE(kind, result.dropped.end());
    EXPECT_EQ(kind->periods, c.periods);
    EXPECT_EQ(kind->example, c.example);
    // takenPeriods counts only what came in, so the activity left out adds nothing to the 8.
    EXPECT_EQ(result.takenPeriods, 8);
  }
}

// Hostile or broken numbers and encodings: each refused or reported, never silently taken, and
// never an overflow (the sanitizers run these).
TEST_F(FetImport, RefusesOrReportsWhatCannotBeTrusted) {
  const std::string students = Year("9", "");
  // withDuration keeps a valid 2-period activity and adds activity 2 with the given raw Duration
  // text.
  const auto withDuration = [&](const std::string& duration) {
    return SmallFet(students, Activity(1, Teacher("t1"), "s1", "9", 2) +
                                  "<Activity><Teacher>t1</Teacher><Subject>s1</Subject><Students>9</Students>"
                                  "<Duration>" +
                                  duration + "</Duration><Id>2</Id><Active>true</Active></Activity>");
  };
  // Each value is outside 1..6 or not a number: negative, zero, one past the 6-hour day, too
  // large, 2147483648 (one past the largest 32-bit int), letters, and empty.
  for (const char* duration : {"-3", "0", "7", "99999", "2147483648", "x", ""}) {
    SCOPED_TRACE(duration);
    const TFetImportResult result = ImportFetText(withDuration(duration));
    // The file is still imported: one bad activity is reported rather than refusing the rest.
    ASSERT_TRUE(result.imported) << result.problem.english;
    ASSERT_FALSE(result.dropped.empty());
    EXPECT_EQ(result.dropped.front().english, "activities whose Duration is not a number of periods from 1 to 6");
    // The example quotes the raw text as written, even when it is empty.
    EXPECT_EQ(result.dropped.front().example, std::string("<Activity> Id 2: 9 (Duration \"") + duration + "\")");
    // Only the valid activity's 2 periods came in.
    EXPECT_EQ(School().TotalPeriodCount(), 2);
  }
  // Thousands of activities of Duration 99999: counted, not summed past an int.
  std::string many;
  // 21500 × 99999 = 2,149,978,500, beyond the largest 32-bit int of 2,147,483,647. The refusal
  // shows 0 periods because bad durations add none.
  for (int id = 1; id <= 21500; ++id)
    many += "<Activity><Teacher>t1</Teacher><Subject>s1</Subject><Students>9</Students><Duration>99999</Duration>"
            "<Id>" + std::to_string(id) + "</Id></Activity>";
  const TFetImportResult huge = ImportFetText(SmallFet(students, many));
  // With no usable activity, the whole file is refused, and the message carries the single kind
  // with its count and first example.
  EXPECT_FALSE(huge.imported);
  EXPECT_EQ(huge.problem.english,
            "nothing of the file can be taken over: 21500 x activities whose Duration is not a number of periods from 1 "
            "to 6 (0 periods, e.g. <Activity> Id 1: 9 (Duration \"99999\"))");

  struct Refusal {
    const char* what;
    std::string bytes;
    std::string english;
  };
  // Widens ASCII text to UTF-16 by putting a zero byte before (big end first) or after each
  // character, behind the matching byte-order mark.
  const auto utf16 = [](const std::string& ascii, bool big) {
    std::string out = big ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) out += big ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
  };
  // This text would be refused for its document type if read as UTF-8. The expected encoding
  // message shows that the encoding is checked first.
  const std::string declared = "<?xml version=\"1.0\"?><!DOCTYPE fet [<!ENTITY a \"aaaa\">]><fet>&a;</fet>";
  std::string tooMany = "<fet>" + Days(5) + Hours(6) + "<Activities_List>";
  // 100001 empty activities, one more than the limit of 100000 the message names.
  for (int i = 0; i < 100001; ++i) tooMany += "<Activity/>";
  tooMany += "</Activities_List></fet>";
  // The last case has duplicate names in two lists. Both are reported, joined by a line break,
  // rather than the first alone.
  const Refusal refusals[] = {
      {"UTF-16, little end first", utf16(declared, false), "the file is written in UTF-16 or UTF-32; FET writes UTF-8"},
      {"UTF-16, big end first", utf16(declared, true), "the file is written in UTF-16 or UTF-32; FET writes UTF-8"},
      {"UTF-16 without a mark", utf16(declared, false).substr(2),
       "the file is written in UTF-16 or UTF-32; FET writes UTF-8"},
      {"more activities than any school", tooMany,
       "element <Activities_List>: more than 100000 activities, which no school has"},
      {"names twice in several lists",
       "<fet>" + Days(5) + Hours(6) +
           "<Subjects_List><Subject><Name>s</Name></Subject><Subject><Name>s</Name></Subject></Subjects_List>"
           "<Teachers_List><Teacher><Name>t</Name></Teacher><Teacher><Name>t</Name></Teacher></Teachers_List></fet>",
       "element <Subjects_List>: \"s\" is named twice\nelement <Teachers_List>: \"t\" is named twice"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    const TFetImportResult result = ImportFetText(r.bytes);
    EXPECT_FALSE(result.imported);
    EXPECT_EQ(result.problem.english, r.english);
  }
}

}  // namespace
}  // namespace vantorel

namespace vantorel {
namespace {

// Rooms: home rooms of classes (by FET's rule, and by where a class's activities mostly are), rooms
// of subjects (by the subject's rule, and by an activity tag's on every assignment of the subject),
// unavailable times; and every room rule with no place here counted by kind.
TEST_F(FetImport, TakesRoomsWhereTheyAreHomeRoomsOrRoomsOfSubjects) {
  // Inserts an Activity_Tag just before <Duration>, which every string from Activity contains.
  const auto tagged = [](std::string activity, const char* tag) {
    return activity.insert(activity.find("<Duration>"), std::string("<Activity_Tag>") + tag + "</Activity_Tag>");
  };
  // Wraps a body in a constraint element of the given kind, with weight 100 unless another is
  // given.
  const auto rule = [](const char* kind, const std::string& body, const char* weight = "100") {
    return std::string("<") + kind + "><Weight_Percentage>" + weight + "</Weight_Percentage>" + body +
           "<Active>true</Active></" + kind + ">";
  };
  const auto room = [](const char* name, const char* more = "") {
    return std::string("<Room><Name>") + name + "</Name>" + more + "</Room>";
  };
  // Expected effects: 7A's home room is R7A, 7B takes the first of its two home rooms, and the
  // rule for all of year 7 is counted. s2 goes to Lab through the tag on both its activities, s3
  // to Gym and Big, and activities 7 and 10 name Lab and R8B.
  const std::string file = SmallFet(
      "<Year><Name>7</Name><Group><Name>7A</Name></Group><Group><Name>7B</Name></Group></Year>"
      "<Year><Name>8</Name><Group><Name>8A</Name></Group><Group><Name>8B</Name></Group></Year>",
      Activity(1, Teacher("t1"), "s1", "7A", 2) + Activity(2, Teacher("t1"), "s1", "7B", 2) +
          tagged(Activity(3, Teacher("t2"), "s2", "7A", 1), "lab") +
          tagged(Activity(4, Teacher("t2"), "s2", "7B", 1), "lab") + Activity(5, Teacher("t3"), "s3", "7A", 1) +
          Activity(6, Teacher("t3"), "s3", "7B", 1) + Activity(7, Teacher("t4"), "s1", "8A", 2) +
          Activity(8, Teacher("t4"), "s3", "8A", 1) + Activity(9, Teacher("t4"), "s3", "8A", 1) +
          Activity(12, Teacher("t4"), "s3", "8A", 1) + Activity(10, Teacher("t1"), "s1", "8B", 2) +
          Activity(11, Teacher("t3"), "s3", "8B", 1),
      "<Buildings_List><Building><Name>B</Name></Building></Buildings_List><Rooms_List>" +
          room("R7A", "<Building>B</Building><Capacity>30</Capacity>") + room("R7B") +
          room("Lab", "<Capacity>20</Capacity>") + room("Gym") +
          room("V", "<Virtual>true</Virtual><Set_of_Real_Rooms><Real_Room>R7A</Real_Room></Set_of_Real_Rooms>") +
          room("Big", "<Capacity>30000</Capacity>") + room("R8B") + "</Rooms_List><Space_Constraints_List>" +
          rule("ConstraintStudentsSetHomeRoom", "<Students>7A</Students><Room>R7A</Room>") +
          rule("ConstraintStudentsSetHomeRooms",
               "<Students>7B</Students><Preferred_Room>R7B</Preferred_Room><Preferred_Room>Big</Preferred_Room>") +
          rule("ConstraintStudentsSetHomeRoom", "<Students>7</Students><Room>R7A</Room>") +
          rule("ConstraintActivityTagPreferredRoom", "<Activity_Tag>lab</Activity_Tag><Room>Lab</Room>") +
          rule("ConstraintSubjectPreferredRooms",
               "<Subject>s3</Subject><Preferred_Room>Gym</Preferred_Room><Preferred_Room>Big</Preferred_Room>") +
          rule("ConstraintActivityPreferredRoom", "<Activity_Id>7</Activity_Id><Room>Lab</Room>") +
          rule("ConstraintActivityPreferredRoom", "<Activity_Id>10</Activity_Id><Room>R8B</Room>") +
          rule("ConstraintRoomNotAvailableTimes",
               "<Room>Lab</Room><Not_Available_Time><Day>Day 1</Day><Hour>1</Hour></Not_Available_Time>"
               "<Not_Available_Time><Day>Day 2</Day><Hour>3</Hour></Not_Available_Time>") +
          rule("ConstraintRoomNotAvailableTimes",
               "<Room>V</Room><Not_Available_Time><Day>Day 1</Day><Hour>1</Hour></Not_Available_Time>") +
          rule("ConstraintTeacherHomeRoom", "<Teacher>t1</Teacher><Room>R7A</Room>") +
          rule("ConstraintSubjectPreferredRoom", "<Subject>s1</Subject><Room>Gym</Room>", "95") +
          rule("ConstraintActivitiesOccupyMaxDifferentRooms", "<Max_Number_of_Different_Rooms>1</Max_Number_of_Different_Rooms>") +
          rule("ConstraintActivityPreferredRoom", "<Activity_Id>1</Activity_Id><Room>Nowhere</Room>") +
          "</Space_Constraints_List>");
  // The import goes through although several room rules cannot be used; those show up only in the
  // report.
  const TFetImportResult result = ImportFetText(file);
  ASSERT_TRUE(result.imported) << result.problem.english;
  tSchool& school = School();
  const auto section = [&](const std::string& code) {
    return Named(school.Sections(), code, [](auto* s) { return s->code(); });
  };
  const auto subject = [&](const char* name) {
    return Named(school.subjects(), name, [](auto* s) { return s->name(); });
  };
  // Seven rooms are listed, and the virtual V is left out.
  ASSERT_EQ(school.RoomsCount(), 6);  // not the virtual one
  tRoom* lab = school.FindRoom("Lab");
  EXPECT_EQ(school.FindRoom("R7A")->Capacity(), 30);
  EXPECT_EQ(lab->Capacity(), 20);
  EXPECT_EQ(school.FindRoom("Big")->Capacity(), 0) << "FET's 30000 seats are no number of seats";
  // Sections are found by code: 7/1 and 7/2 are year 7's two classes, while 8A/1 and 8B/1 are the
  // one class of each year-8 grade.
  EXPECT_EQ(section("7/1")->HomeRoom(), school.FindRoom("R7A"));
  EXPECT_EQ(section("7/2")->HomeRoom(), school.FindRoom("R7B"));
  EXPECT_EQ(section("8B/1")->HomeRoom(), school.FindRoom("R8B")) << "two of its three periods are there";
  EXPECT_EQ(section("8A/1")->HomeRoom(), nullptr) << "two of its five periods are in the laboratory";
  // Lab serves only s2. Activity 7's Lab preference is for s1 in one class only, so it is left out
  // and reported with the example "s1 Lab".
  EXPECT_EQ(lab->Subjects(), std::vector<tSubject*>{subject("s2")});
  EXPECT_EQ(school.FindRoom("Gym")->Subjects(), std::vector<tSubject*>{subject("s3")});
  // The MaxHalls values match the number of rooms each subject has: Gym and Big for s3, Lab alone
  // for s2, none for s1.
  EXPECT_EQ(subject("s3")->MaxHalls(), 2);
  EXPECT_EQ(subject("s2")->MaxHalls(), 1);
  EXPECT_TRUE(subject("s1")->MaxHalls() == 0) << "8A's lessons of s1 in the laboratory, the others at home";
  // Lab is unavailable at its two listed times only. V's not-available time is counted, not passed
  // on to its real room R7A.
  for (int day = 1; day <= 5; ++day)
    for (int period = 1; period <= 6; ++period)
      EXPECT_EQ(lab->Unavailable(day, period), (day == 1 && period == 1) || (day == 2 && period == 3))
          << day << "," << period;

  std::vector<std::tuple<std::string, int, std::string>> dropped;
  for (const TFetDropped& kind : result.dropped) {
    dropped.emplace_back(kind.english, kind.count, kind.example);
    EXPECT_EQ(kind.periods, 0) << "room rules leave no lesson out";
  }
  // The dropped rule kinds appear in the order the file lists their rules.
  const std::vector<std::tuple<std::string, int, std::string>> expected = {
      {"virtual rooms (sets of real rooms taken together; left out)", 1, "V"},
      {"rooms' buildings (no buildings here)", 1, ""},
      {"ConstraintStudentsSetHomeRooms (several rooms: the first is the class's home room)", 1, ""},
      {"ConstraintStudentsSetHomeRoom (of a part of a class or of several classes)", 1, ""},
      {"ConstraintRoomNotAvailableTimes (naming a virtual room)", 1, ""},
      {"ConstraintTeacherHomeRoom", 1, ""},
      {"ConstraintSubjectPreferredRoom (under 100 %, a preference)", 1, ""},
      {"ConstraintActivitiesOccupyMaxDifferentRooms", 1, ""},
      {"ConstraintActivityPreferredRoom (naming a room not in the list)", 1, ""},
      {"activities' preferred rooms that are neither their subject's rooms everywhere nor their class's home room "
       "(left out)",
       1, "s1 Lab"},
      {"buildings", 1, ""},
  };
  EXPECT_EQ(dropped, expected);
  EXPECT_EQ(result.takenPeriods, result.activityPeriods);

  // One room for two classes' eight periods of s1, in weeks of four: the data check would stop the
  // school, so the room stays a room and serves nothing. A home room's unavailable time closes its
  // class when all the class's lessons are in it.
  const TFetImportResult few = ImportFetText(SmallFet(
      "<Year><Name>7</Name><Group><Name>7A</Name></Group><Group><Name>7B</Name></Group></Year>",
      Activity(1, Teacher("t1"), "s1", "7A", 2) + Activity(2, Teacher("t1"), "s1", "7A", 2) +
          Activity(3, Teacher("t2"), "s1", "7B", 2) + Activity(4, Teacher("t2"), "s1", "7B", 2),
      "<Rooms_List>" + room("R") + room("H") + "</Rooms_List><Space_Constraints_List>" +
          rule("ConstraintSubjectPreferredRoom", "<Subject>s1</Subject><Room>R</Room>") +
          rule("ConstraintStudentsSetHomeRoom", "<Students>7A</Students><Room>H</Room>") +
          rule("ConstraintRoomNotAvailableTimes",
               "<Room>H</Room><Not_Available_Time><Day>Day 2</Day><Hour>1</Hour></Not_Available_Time>") +
          "</Space_Constraints_List>"));
  ASSERT_TRUE(few.imported) << few.problem.english;
  // Two rooms: R, preferred by s1, and H, 7A's home room.
  ASSERT_EQ(School().RoomsCount(), 2);
  // 7A has every lesson in its home room: while the room cannot be used, the class has none.
  EXPECT_EQ(School().GetSection(0)->GetStateTbl(2, 1), tStateValue::SectionClosed);
  EXPECT_EQ(School().GetSection(1)->GetStateTbl(2, 1), tStateValue::spc);
  // R serves no subject, and the report's example gives the counts that kept it out: 1 room for 8
  // periods.
  EXPECT_TRUE(School().GetRoom(0)->Subjects().empty());
  const auto kind = std::find_if(few.dropped.begin(), few.dropped.end(), [](const TFetDropped& k) {
    return k.english == "subjects' preferred rooms too few for the subject's periods here (left out)";
  });
  ASSERT_NE(kind, few.dropped.end());
  EXPECT_EQ(kind->example, "s1: 1 rooms, 8 periods");
}

}  // namespace
}  // namespace vantorel

namespace vantorel {
namespace {

// How lessons lie over the days: activities FET keeps side by side become one block where their
// subject's lessons are of that length; the minimum days between one assignment's activities and the
// students' early start are kept by the daily share and the compaction's late starts. What is kept
// is reported as kept, the rest counted by kind.
TEST_F(FetImport, TakesOverHowLessonsLieOverTheDays) {
  // Kinds whose name contains Two or Three number their ids First, Second and Third. Other kinds
  // repeat Activity_Id for each id.
  const auto rule = [](const char* kind, std::initializer_list<int> ids, const std::string& more = "",
                       const char* weight = "100") {
    std::string xml = std::string("<") + kind + "><Weight_Percentage>" + weight + "</Weight_Percentage>";
    const bool two =
        std::string(kind).find("Two") != std::string::npos || std::string(kind).find("Three") != std::string::npos;
    const char* const names[] = {"First_Activity_Id", "Second_Activity_Id", "Third_Activity_Id"};
    size_t n = 0;
    for (int id : ids) {
      const std::string tag = two ? names[n++] : "Activity_Id";
      xml += "<" + tag + ">" + std::to_string(id) + "</" + tag + ">";
    }
    return xml + more + "<Active>true</Active></" + kind + ">";
  };
  // A minimum-days rule over the ids, with Consecutive_If_Same_Day set and weight 100 unless
  // given.
  const auto minDays = [&](std::initializer_list<int> ids, int days, const char* weight = "100") {
    return rule(
        "ConstraintMinDaysBetweenActivities", ids,
        "<Consecutive_If_Same_Day>true</Consecutive_If_Same_Day><MinDays>" + std::to_string(days) + "</MinDays>",
        weight);
  };
  // Fixes an activity's start by day and hour, naming the day in the "Day N" form that Days gives
  // by default.
  const auto fixed = [](int id, int day, int hour) {
    return "<ConstraintActivityPreferredStartingTime><Weight_Percentage>100</Weight_Percentage><Activity_Id>" +
           std::to_string(id) + "</Activity_Id><Preferred_Day>Day " + std::to_string(day) +
           "</Preferred_Day><Preferred_Hour>" + std::to_string(hour) +
           "</Preferred_Hour><Active>true</Active></ConstraintActivityPreferredStartingTime>";
  };
  // split(1, 3, "s1") gives ids 1, 2 and 3 in group 1, each of 1 period for teacher t1 and year 9,
  // each with total 3.
  const auto split = [](int first, int count, const char* subject, int duration = 1) {
    std::string xml;
    for (int id = first; id < first + count; ++id)
      xml += Activity(id, Teacher("t1"), subject, "9", duration, first, count);
    return xml;
  };
  const std::string kKeptMinDays =
      "ConstraintMinDaysBetweenActivities (one a day while the days allow: the subject's daily share)";
  const std::string kBlock = " (one lesson of the summed length, a block of its subject)";
  struct Case {
    const char* what;
    std::string activities, rules;
    int s1Length;                     // the session length of subject s1 here
    std::vector<std::string> kept;    // the kinds reported as kept
    std::string dropped;              // a kind counted as not taken over; empty for none of these rules
    std::vector<std::string> locked;  // "day:period:length"
  };
  // The consecutive pair 1 and 2 becomes a block of 2, fixed where activity 1 stands: day 1,
  // period 3. The chain 1-2, 2-3 joins into one block of 3; with 4-5-6 grouped, that makes two
  // blocks, fewer than 5 days, so one a day holds.
  const Case cases[] = {
      {"min days of one split activity: one a day",
       split(1, 3, "s1"),
       minDays({1, 2, 3}, 1),
       1,
       {kKeptMinDays},
       "",
       {}},
      {"min days, a preference",
       split(1, 3, "s1"),
       minDays({1, 2, 3}, 1, "95"),
       1,
       {},
       "ConstraintMinDaysBetweenActivities (under 100 %, a preference)",
       {}},
      {"min days over two subjects",
       split(1, 3, "s1") + split(4, 2, "s2"),
       minDays({1, 4}, 1),
       1,
       {},
       "ConstraintMinDaysBetweenActivities (over several assignments here (subjects, classes or teachers))",
       {}},
      {"min days two days apart",
       split(1, 3, "s1"),
       minDays({1, 2, 3}, 2),
       1,
       {},
       "ConstraintMinDaysBetweenActivities (2 days or more apart: the daily share keeps one a day, not the days "
       "between)",
       {}},
      {"min days over more lessons than days",
       split(1, 6, "s1"),
       minDays({1, 2, 3, 4, 5, 6}, 1),
       1,
       {},
       "ConstraintMinDaysBetweenActivities (of an assignment with more lessons than days)",
       {}},
      {"consecutive and grouped pairs: blocks of two, fixed where the first stands",
       split(1, 4, "s1"),
       rule("ConstraintTwoActivitiesConsecutive", {1, 2}) + rule("ConstraintTwoActivitiesGrouped", {4, 3}) +
           fixed(2, 1, 4) + fixed(1, 1, 3),
       2,
       {"ConstraintTwoActivitiesConsecutive" + kBlock, "ConstraintTwoActivitiesGrouped" + kBlock},
       "",
       {"1:3:2"}},
      {"a chain of two pairs: one block of three, and one a day kept over the blocks",
       split(1, 6, "s1"),
       rule("ConstraintTwoActivitiesConsecutive", {1, 2}) + rule("ConstraintTwoActivitiesConsecutive", {2, 3}) +
           rule("ConstraintThreeActivitiesGrouped", {4, 5, 6}) + minDays({1, 2, 3, 4, 5, 6}, 1),
       3,
       {kKeptMinDays, "ConstraintTwoActivitiesConsecutive" + kBlock, "ConstraintThreeActivitiesGrouped" + kBlock},
       "",
       {}},
      {"a pair whose subject's lessons are single periods",
       split(1, 5, "s1"),
       rule("ConstraintTwoActivitiesConsecutive", {1, 2}),
       1,
       {},
       "ConstraintTwoActivitiesConsecutive (not a block here: its subject's lessons are of another length)",
       {}},
      {"a pair of two subjects",
       split(1, 2, "s1") + split(3, 2, "s2"),
       rule("ConstraintTwoActivitiesGrouped", {1, 3}),
       1,
       {},
       "ConstraintTwoActivitiesGrouped (of activities of several subjects, classes or teachers, or of parts of a "
       "class)",
       {}},
      {"three longer than the day",
       split(1, 3, "s1", 3),
       rule("ConstraintThreeActivitiesGrouped", {1, 2, 3}),
       3,
       {},
       "ConstraintThreeActivitiesGrouped (together longer than the day)",
       {}},
      {"students' early start: the compaction's late starts",
       split(1, 2, "s1"),
       "<ConstraintStudentsEarlyMaxBeginningsAtSecondHour><Weight_Percentage>100</Weight_Percentage>"
       "<Max_Beginnings_At_Second_Hour>1</Max_Beginnings_At_Second_Hour><Active>true</Active>"
       "</ConstraintStudentsEarlyMaxBeginningsAtSecondHour>",
       1,
       {"ConstraintStudentsEarlyMaxBeginningsAtSecondHour (a goal: the compaction pass brings the late starts down)"},
       "",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case is year 9 alone, so an activity of one subject belongs to one assignment. With 6
    // single lessons over 5 days, one a day cannot hold, which is why that case drops its minimum
    // days.
    const TFetImportResult result = ImportFetText(
        SmallFet(Year("9", ""), c.activities, "<Time_Constraints_List>" + c.rules + "</Time_Constraints_List>"));
    ASSERT_TRUE(result.imported) << result.problem.english;
    std::vector<std::string> kept;
    // result.kept lists the FET rules the import carried over, as entries of the same type as the
    // dropped ones.
    for (const TFetDropped& kind : result.kept) kept.push_back(kind.english);
    EXPECT_EQ(kept, c.kept);
    // Of FET's rules, only the one expected is counted, once.
    std::vector<std::string> rules;
    // Kinds not named after a FET rule, such as the block-length one, are skipped by the prefix
    // test.
    for (const TFetDropped& kind : result.dropped) {
      if (kind.english.rfind("Constraint", 0) != 0) continue;
      rules.push_back(kind.english);
      EXPECT_EQ(kind.count, 1) << kind.english;
    }
    EXPECT_EQ(rules, c.dropped.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.dropped});
    const tSubject* s1 = Named(School().subjects(), "s1", [](auto* s) { return s->name(); });
    ASSERT_NE(s1, nullptr);
    // s1's session length shows where blocks took effect: 2 for the paired case, 3 for the chain
    // and for the three-period activities, 1 otherwise.
    EXPECT_EQ(s1->SessionLen(), c.s1Length);
    // Every period came in, and the assignment's lessons are its blocks.
    EXPECT_EQ(result.takenPeriods, result.activityPeriods);
    // Only the fixed pair's block is locked, written day:period:length. Activity 2's own fixed
    // time at period 4 adds no second entry.
    std::vector<std::string> locked;
    for (const tHour* hour : School().Hours())
      if (hour->done())
        locked.push_back(std::to_string(hour->Day()) + ":" + std::to_string(hour->Lesson()) + ":" +
                         std::to_string(hour->SessionLen()));
    EXPECT_EQ(locked, c.locked);
  }
}

}  // namespace
}  // namespace vantorel
