/*
 * Drives the school's data checks through a scripted port and compares what they report: DataOk's
 * answer, each message's kind, text, caption and button, and any window opened. A table of cases
 * either starts from a consistent baseline school and changes one value, or builds a smaller
 * school from scratch. The table test rebuilds each case on a reset school. Where a check asks a
 * question, it replays the case once for each answer. Separate tests cover CheckAllData, the
 * question about consecutive sessions, shortening the day, repairs between sessions and grids,
 * counting free teachers and sections, and detecting locked sessions.
 */
#include "engine/DataValidation.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Element.h"
#include "model/Grade.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

// The names are in Arabic because the expected messages quote them exactly. A section appears in
// messages as the grade name followed by its number, as in 6/1.
const std::string kMath = "رياضيات";
const std::string kArabic = "عربي";
const std::string kAhmad = "أحمد";
const std::string kSalem = "سالم";
const std::string kKhaled = "خالد";
const std::string kYousef = "يوسف";
const std::string kGrade = "6/";
constexpr tStateValue kBusy = tStateValue::TeacherBusy;
constexpr tStateValue kClosed = tStateValue::SectionClosed;

// A week of 5 days x 4 periods used to the full by one grade of two sections: Ahmad teaches math
// to the first, Salem to the second, Khaled Arabic to both. Every check passes.
void Baseline(SchoolBuilder& b) {
  // The week has 5 × 4 = 20 cells and each section uses all of them: 12 math + 8 Arabic = 20, the
  // grade's total. The loads match the assignments: 12, 12, and 8 + 8 = 16.
  b.Days(5, 4).Subject(kMath).Subject(kArabic).Grade(kGrade, 2, 20);
  b.Teacher(kAhmad, 12).Teacher(kSalem, 12).Teacher(kKhaled, 16);
  b.Assign(kAhmad, kMath, b.Section(kGrade, 1), 12);
  b.Assign(kSalem, kMath, b.Section(kGrade, 2), 12);
  b.Assign(kKhaled, kArabic, b.Section(kGrade, 1), 8);
  b.Assign(kKhaled, kArabic, b.Section(kGrade, 2), 8);
}

// Sets the periods from fromPeriod to toPeriod, both included. Passing kClosed marks a section's
// cells instead of a teacher's.
void MarkBusy(tTimeTable* grid, int day, int fromPeriod, int toPeriod, tStateValue state = kBusy) {
  for (int p = fromPeriod; p <= toPeriod; ++p) grid->SetState(day, p, state);
}

enum class Outcome {
  Passes,         // DataOk is true and nothing is shown
  WarnsOnly,      // one error box, and DataOk is still true
  Fails,          // one error box, DataOk is false
  AsksNextOrStop  // one question: "التالي" goes on to a true DataOk, "توقف" fails
};

// build receives a builder over a school that was just reset. text is the exact expected message.
// window is the single window expected to open, or none.
struct CheckCase {
  const char* name;
  std::function<void(SchoolBuilder&)> build;
  Outcome outcome;
  std::string text;
  // Opened with the error box, or on "توقف".
  std::optional<WindowRequest> window;
};

// Turns the optional window into a list of zero or one entries, the form OpenedWindows() returns.
std::vector<WindowRequest> Windows(const std::optional<WindowRequest>& window) {
  return window ? std::vector<WindowRequest>{*window} : std::vector<WindowRequest>{};
}

// Each case name begins with the number of the check it exercises, as the comment on the check-8
// case uses them. Cases do not share state, because each one runs from a reset school.
const std::vector<CheckCase>& Cases() {
  static const std::vector<CheckCase> cases = {
      {"baseline", Baseline, Outcome::Passes, "", std::nullopt},
      {"1 teacher without a subject",
       [](SchoolBuilder& b) {
         Baseline(b);
         // The added teacher has a load but no subject. The message names teacher number 4, the
         // fourth teacher created.
         b.Teacher(kYousef, 4);
       },
       Outcome::Fails, "يجب تحديد اختصاص المعلم رقم 4 في نافذة بيانات المعلمين", std::nullopt},
      {"2 no subjects", [](SchoolBuilder& b) { b.Days(5, 4); }, Outcome::Fails, "لايوجد مواد", std::nullopt},
      {"2 no grades", [](SchoolBuilder& b) { b.Days(5, 4).Subject(kMath); }, Outcome::Fails, "لايوجد صفوف",
       std::nullopt},
      {"2 no sections", [](SchoolBuilder& b) { b.Days(5, 4).Subject(kMath).Grade(kGrade, 0); }, Outcome::Fails,
       "لا توجد شعب", std::nullopt},
      {"2 no teachers", [](SchoolBuilder& b) { b.Days(5, 4).Subject(kMath).Grade(kGrade, 1); }, Outcome::Fails,
       "لايوجد معلمون", WindowRequest{DataWindow::Teachers, kKeepPage, kKeepRecord}},
      {"2 no assignments",
       [](SchoolBuilder& b) {
         b.Days(5, 4).Subject(kMath).Grade(kGrade, 1).Teacher(kAhmad, 4);
         // The teacher has a subject but no section assignments, so only the missing assignment
         // remains to be reported.
         b.TeacherNamed(kAhmad)->AddSubject(b.SubjectNamed(kMath));
       },
       Outcome::Fails, "لم توزع المعلمين على الشعب", std::nullopt},
      {"3 grade total differs from its subjects",
       [](SchoolBuilder& b) {
         Baseline(b);
         // The grade asks for 19 periods while its subjects add up to 12 + 8 = 20.
         b.GradeNamed(kGrade)->SetTotalHours(19);
       },
       Outcome::Fails,
       "الصف 6/ في نافذة بيانات الصفوف \r\nالحصص المطلوبة 19 \r\nلا يساوي مجموع حصص المواد 20 في نافذة عدد حصص "
       "المواد\r\nيجب تعديل البيانات في إحدى النافذتين المذكورتين أعلاه.\r\n",
       std::nullopt},
      {"3 grade total above the week",
       [](SchoolBuilder& b) {
         Baseline(b);
         b.GradeNamed(kGrade)->SetTotalHours(24);
         // Math is raised to 16 so that 16 + 8 agrees with the new total of 24. The total itself
         // is then above the week's 20 cells.
         b.school().SetPeriodCountOf(b.GradeNamed(kGrade), b.SubjectNamed(kMath), 16);
       },
       Outcome::Fails, "يجب زيادة عدد حصص أطول يوم في نافذة بيانات المدرسة، لأن \r\nالصف 6/ \r\nلديه 24 حصة أسبوعياً.",
       std::nullopt},
      {"4 section has too many of one subject and too few of another",
       [](SchoolBuilder& b) {
         Baseline(b);
         b.school().FindElement(b.Section(kGrade, 2), b.SubjectNamed(kMath))->SetPeriodCount(13);
         // Section 2 gets one math period too many (13) and two Arabic periods too few (6). The
         // single message asks to remove the first and add the second.
         b.school().FindElement(b.Section(kGrade, 2), b.SubjectNamed(kArabic))->SetPeriodCount(6);
       },
       Outcome::Fails, "يجب حذف المادة \"رياضيات\" من الشُعبة 6/2\r\nيجب إضافة المادة \"عربي\" إلى الشُعبة 6/2\r\n",
       std::nullopt},
      {"5 teacher load differs from the assignments",
       [](SchoolBuilder& b) {
         Baseline(b);
         b.TeacherNamed(kAhmad)->SetTotalHours(13);
       },
       Outcome::Fails, "المعلم أحمد \r\nالحصص المطلوبة 13 \r\nمجموع حصص المعلم 12 ", std::nullopt},
      {"6 section has fewer open periods than its load",
       [](SchoolBuilder& b) {
         Baseline(b);
         // Closing one cell leaves 19 open cells for the section's 20 periods.
         b.Section(kGrade, 1)->SetState(1, 1, kClosed);
       },
       Outcome::Fails,
       "الشعبة 6/1\r\nتحتاج 20حصة\r\nالحصص المتاحة 19حصة\r\nيجب زيادة عدد الحصص المتاحة بإزالة بعض النجوم من "
       "جدول الشعبة 6/1 في نافذة جداول الحصص.\r\n",
       WindowRequest{DataWindow::Schedules, 2, 0}},
      {"6 a period without a free teacher counts for the section, not in the message",
       [](SchoolBuilder& b) {
         Baseline(b);
         b.Section(kGrade, 1)->SetState(1, 2, kClosed);
         b.TeacherNamed(kAhmad)->SetState(1, 1, kBusy);
         // At day 1, period 1, both teachers of section 1 are busy, so that period is lost as
         // well. Together with the closed cell at period 2, the message counts 20 − 2 = 18.
         b.TeacherNamed(kKhaled)->SetState(1, 1, kBusy);
       },
       Outcome::Fails,
       "الشعبة 6/1\r\nتحتاج 20حصة\r\nالحصص المتاحة 18حصة\r\nيجب زيادة عدد الحصص المتاحة بإزالة بعض النجوم من "
       "جدول الشعبة 6/1 في نافذة جداول الحصص.\r\n",
       WindowRequest{DataWindow::Schedules, 2, 0}},
      {"6 a period without a free teacher alone is no shortage",
       [](SchoolBuilder& b) {
         Baseline(b);
         b.TeacherNamed(kAhmad)->SetState(1, 1, kBusy);
         // With no closed cell, the same busy period raises nothing, although the case above
         // subtracted it.
         b.TeacherNamed(kKhaled)->SetState(1, 1, kBusy);
       },
       Outcome::Passes, "", std::nullopt},
      {"7 teacher load above the week",
       [](SchoolBuilder& b) {
         b.Days(5, 4).Subject(kMath).Subject(kArabic).Grade(kGrade, 2, 20);
         b.Teacher(kAhmad, 24).Teacher(kKhaled, 16);
         b.Assign(kAhmad, kMath, b.Section(kGrade, 1), 12);
         // One teacher takes math in both sections, a load of 24 against a week of 20 cells.
         b.Assign(kAhmad, kMath, b.Section(kGrade, 2), 12);
         b.Assign(kKhaled, kArabic, b.Section(kGrade, 1), 8);
         b.Assign(kKhaled, kArabic, b.Section(kGrade, 2), 8);
       },
       Outcome::Fails, "يجب تخفيض نصاب المعلم أحمد 24حصة\r\nلأنه أكبر من دوام المدرسة 20حصة في الأسبوع.",
       WindowRequest{DataWindow::Teachers, kKeepPage, 0}},
      {"7 teacher has fewer free periods than his load",
       [](SchoolBuilder& b) {
         Baseline(b);
         tTeacher* ahmad = b.TeacherNamed(kAhmad);
         MarkBusy(ahmad, 1, 1, 4);
         MarkBusy(ahmad, 2, 1, 4);
         // kAhmad is busy on 4 + 4 + 1 = 9 cells, leaving 20 − 9 = 11 free against a load of 12.
         MarkBusy(ahmad, 3, 1, 1);
       },
       Outcome::Fails,
       "المعلم أحمد\r\nالنصاب 12حصة\r\nعدد الحصص المتاحة 11حصة \r\nيجب زيادة عدد الحصص المتاحة لهذا المعلم في "
       "نافذة جداول الحصص.\r\n",
       WindowRequest{DataWindow::Schedules, 1, 0}},
      // Two teachers for three sections: checks 11 and 13 would both complain here if they ran.
      {"8 fewer teachers than open sections",
       [](SchoolBuilder& b) {
         b.Days(5, 4).Subject(kMath).Subject(kArabic).Grade(kGrade, 3, 8);
         b.Teacher(kAhmad, 12).Teacher(kKhaled, 12);
         for (int k = 1; k <= 3; ++k) {
           b.Assign(kAhmad, kMath, b.Section(kGrade, k), 4);
           // Each section needs 8 periods and each teacher teaches 4 × 3 = 12. At day 1, period 1,
           // there are 2 teachers for 3 open sections.
           b.Assign(kKhaled, kArabic, b.Section(kGrade, k), 4);
         }
       },
       Outcome::AsksNextOrStop,
       "لا يوجد عدد كافٍ من المعلمين يوم الأثنين في الحصة 1\r\nعدد المعلمين: 2\r\nعدد الشُعب: 3\r\n", std::nullopt},
      {"8 too few free teachers at one period",
       [](SchoolBuilder& b) {
         Baseline(b);
         b.TeacherNamed(kAhmad)->SetState(2, 3, kBusy);
         // Two of the three teachers are busy at day 2, period 3, leaving one free teacher for two
         // sections.
         b.TeacherNamed(kSalem)->SetState(2, 3, kBusy);
       },
       Outcome::AsksNextOrStop,
       "لا يوجد عدد كافٍ من المعلمين يوم الثلاثاء في الحصة 3\r\nعدد المعلمين: 1\r\nعدد الشُعب: 2\r\nيجب مسح بعض "
       "المشغول في هذا الوقت.\r\n",
       std::nullopt},
      {"9 subject repetition below its periods",
       [](SchoolBuilder& b) {
         Baseline(b);
         // The repetition values for indices 1 to 3 are capped at 2. The message quotes the total
         // that results, below the 12 math periods.
         for (int p = 1; p <= 3; ++p) b.SubjectNamed(kMath)->setMaxCounter(p, 2);
       },
       Outcome::AsksNextOrStop,
       "يجب زيادة التكرار لمادة رياضيات في نافذة الشروط\r\nمجموع التكرار 7 أقل من عدد الحصص 12 في الصف 6/.\r\n",
       WindowRequest{DataWindow::Conditions, 2, 0}},
      {"10 per-period limits only reach the load",
       [](SchoolBuilder& b) {
         Baseline(b);
         // Allowing 3 at each of the 4 periods sums to 12, which only equals the load of 12. The
         // check wants more than the load, so it asks.
         for (int p = 1; p <= 4; ++p) b.TeacherNamed(kAhmad)->SetMaxAtPeriod(p, 3);
       },
       Outcome::AsksNextOrStop,
       "المعلم أحمد \r\nمجموع عدد الحصص المسموح في شروط المعلم 12 \r\n يجب أن يكون أكبر من نِصاب المعلم 12 "
       "\r\nيجب زيادة عدد الحصص المسموح في شروط هذا المعلم \r\nأو اضغط الزر \"احسب القيم المناسبة\" في صفحة "
       "\"شروط المعلمين\" في نافذة \"الشروط\".",
       WindowRequest{DataWindow::Conditions, 1, 0}},
      {"10 daily limits below the load",
       [](SchoolBuilder& b) {
         Baseline(b);
         b.TeacherNamed(kAhmad)->SetMaxOnDay(4, 2);
         // Lowering two daily limits brings kAhmad's allowed sum to 11, one below his load, as the
         // message shows.
         b.TeacherNamed(kAhmad)->SetMaxOnDay(5, 0);
         b.TeacherNamed(kSalem)->SetMaxOnDay(5, 4);  // so that the day's teachers still suffice
       },
       Outcome::AsksNextOrStop,
       "المعلم أحمد \r\nمجموع عدد الحصص المسموح في شروط المعلم 11 \r\n يجب أن يكون أكبر من نِصاب المعلم 12 "
       "\r\nيجب زيادة عدد الحصص المسموح في شروط هذا المعلم \r\nأو اضغط الزر \"احسب القيم المناسبة\" في صفحة "
       "\"شروط المعلمين\" في نافذة \"الشروط\".",
       WindowRequest{DataWindow::Conditions, 1, 0}},
      {"10 limits equal to load and to the free periods are enough",
       [](SchoolBuilder& b) {
         Baseline(b);
         tTeacher* ahmad = b.TeacherNamed(kAhmad);
         for (int p = 1; p <= 4; ++p) ahmad->SetMaxAtPeriod(p, 3);
         MarkBusy(ahmad, 4, 1, 4);
         // The allowed sum of 12 also equals kAhmad's free cells, 20 less the 8 of days 4 and 5.
         // Unlike the case with limits alone, the data pass.
         MarkBusy(ahmad, 5, 1, 4);
       },
       Outcome::Passes, "", std::nullopt},
      {"11 teachers' daily limits below the sections' periods",
       [](SchoolBuilder& b) {
         Baseline(b);
         b.TeacherNamed(kAhmad)->SetMaxOnDay(2, 2);
         // On day 2 both sections need 4 periods each, 8 in all. These two lowered limits bring
         // the day's allowed total below that.
         b.TeacherNamed(kSalem)->SetMaxOnDay(2, 1);
       },
       Outcome::AsksNextOrStop,
       "يجب زيادة عدد حصص المعلمين يوم الثلاثاء في نافذة الشروط، أو الضغط على الزر \"احسب القيم المناسبة\" في "
       "نافذة الشروط.",
       WindowRequest{DataWindow::Conditions, kKeepPage, kKeepRecord}},
      {"3b a block longer than the day",
       [](SchoolBuilder& b) {
         Baseline(b);
         // A block of 5 periods cannot fit in the section's 4-period day. The message quotes both
         // lengths.
         b.SubjectNamed(kMath)->SetSessionLen(5);
       },
       Outcome::Fails,
       "حصص المادة \"رياضيات\" متتالية بطول 5 حصة، وهو أطول من يوم الشعبة 6/1 (4 حصة).\r\nيجب تقصير الحصص "
       "المتتالية لهذه المادة في نافذة بيانات المواد.",
       WindowRequest{DataWindow::Subjects, kKeepPage, 0}},
      {"3b a block as long as the day",
       [](SchoolBuilder& b) {
         Baseline(b);
         b.SubjectNamed(kMath)->SetSessionLen(4);
         b.SubjectNamed(kMath)->SetAskToReduceSessionLen(false);  // the later question is not the point
       },
       Outcome::Passes, "", std::nullopt},
      {"12 too few rooms",
       [](SchoolBuilder& b) {
         Baseline(b);
         // One room over 20 open periods cannot hold the 12 + 12 = 24 math periods of the two
         // sections.
         b.SubjectNamed(kMath)->SetMaxHalls(1);
       },
       Outcome::Fails,
       "المادة رياضيات\r\nعدد القاعات= 1 \r\nعدد الحصص المتاحة = 20 \r\nأقل من مجموع حصص المادة في الأسبوع 24 "
       "\r\n(يجب زيادة عدد القاعات لهذه المادة في نافذة بيانات المواد، أو جعل عدد القاعات صفراً ليتجاهل البرنامج "
       "عدد القاعات)",
       std::nullopt},
      {"12 enough rooms",
       [](SchoolBuilder& b) {
         Baseline(b);
         // Two rooms give 2 × 20 = 40 room-periods, enough for 24.
         b.SubjectNamed(kMath)->SetMaxHalls(2);
       },
       Outcome::Passes, "", std::nullopt},
      {"13 period capacity below the sections' need only warns",
       [](SchoolBuilder& b) {
         Baseline(b);
         b.TeacherNamed(kAhmad)->SetMaxAtPeriod(1, 1);
         // At period 1 the teachers can give 1 + 1 + 5 = 7 periods over the week: kKhaled is
         // uncapped at 5 days. The two sections need 2 × 5 = 10. The shortfall only warns, so
         // DataOk stays true.
         b.TeacherNamed(kSalem)->SetMaxAtPeriod(1, 1);
       },
       Outcome::WarnsOnly,
       "مجموع حصص المعلمين 7 \r\nاقل من مجموع حصص الشعب 10 \r\nفي الحصة 1\r\n(راجع شروط المعلمين لزيادة التكرار "
       "في هذه الحصة, او قم بإزالة علامة مشغول من جداول بعض المعلمين في هذه الحصة)",
       std::nullopt},
      {"14 joint teachers share too few free blocks",
       [](SchoolBuilder& b) {
         b.Days(5, 4).Subject(kMath).Subject(kArabic).Grade(kGrade, 2, 20);
         b.Teacher(kAhmad, 12).Teacher(kSalem, 12).Teacher(kKhaled, 16).Teacher(kYousef, 8);
         b.SubjectNamed(kArabic)->Setshared(true);
         b.Assign(kAhmad, kMath, b.Section(kGrade, 1), 12);
         b.Assign(kSalem, kMath, b.Section(kGrade, 2), 12);
         b.AssignJoint({kKhaled, kYousef}, kArabic, b.Section(kGrade, 1), 8);
         b.Assign(kKhaled, kArabic, b.Section(kGrade, 2), 8);
         MarkBusy(b.TeacherNamed(kKhaled), 1, 1, 4);
         // kKhaled is busy all of day 1 and kYousef all of days 2 to 4. Only day 5's 4 periods are
         // free for both, against 8 joint Arabic periods.
         for (int day = 2; day <= 4; ++day) MarkBusy(b.TeacherNamed(kYousef), day, 1, 4);
       },
       Outcome::Fails,
       "لا يوجد عددٌ كافٍ من الحصص المشتركة\r\nللمادة عربي\r\nعند معلمي الشعبة 6/1\r\nعدد حصص المادة 8\r\nعدد "
       "الحصص المشتركة المتاحة 4\r\nيجب تغيير مواضع المشغول لأحد المعلمين",
       std::nullopt},
  };
  return cases;
}

class DataValidationTest : public SchoolFixture {};

TEST_F(DataValidationTest, EachCheckStopsOrGoesOnWithItsExactMessage) {
  for (const CheckCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Question cases run twice, once for each answer. Every other case runs once, and its answer
    // is never scripted.
    const std::vector<Button> answers =
        c.outcome == Outcome::AsksNextOrStop ? std::vector<Button>{kNext, kStop} : std::vector<Button>{kNext};
    for (Button answer : answers) {
      SCOPED_TRACE(c.outcome == Outcome::AsksNextOrStop ? std::string(ToString(answer)) : std::string());
      // Resetting before each build keeps one case's data out of the next. A new port per pass
      // keeps each pass's messages apart.
      ResetSchoolData();
      SchoolBuilder b;
      c.build(b);
      ScriptedPort port;
      if (c.outcome == Outcome::AsksNextOrStop) port.Answer(answer);

      const bool ok = TestSchool().DataOk();

      switch (c.outcome) {
        case Outcome::Passes:
          EXPECT_TRUE(ok);
          EXPECT_TRUE(port.Messages().empty()) << port.LastText();
          EXPECT_TRUE(port.OpenedWindows().empty());
          break;
        case Outcome::WarnsOnly:
        case Outcome::Fails:
          EXPECT_EQ(ok, c.outcome == Outcome::WarnsOnly);
          // Errors and warnings alike show exactly one Info box with the error caption and an Ok
          // button. Only DataOk's result tells them apart.
          EXPECT_EQ(port.Messages(), (std::vector<RecordedMessage>{{MessageKind::Info, c.text, "خطأ", Button::Ok}}));
          EXPECT_EQ(port.OpenedWindows(), Windows(c.window));
          break;
        case Outcome::AsksNextOrStop:
          EXPECT_EQ(ok, answer == kNext);
          EXPECT_EQ(port.Messages(), (std::vector<RecordedMessage>{{MessageKind::NextOrStop, c.text, "", answer}}));
          // The case's window opens only when the person stops, never on next.
          EXPECT_EQ(port.OpenedWindows(), answer == kStop ? Windows(c.window) : std::vector<WindowRequest>{});
          break;
      }
    }
  }
}

TEST_F(DataValidationTest, CheckAllDataReportsTheEndOnlyWhenTheDataPass) {
  SchoolBuilder b;
  Baseline(b);
  {
    ScriptedPort port;
    TestSchool().CheckAllData();
    EXPECT_EQ(port.Messages(),
              (std::vector<RecordedMessage>{{MessageKind::Info, "انتهى اختبار البيانات .", "", Button::Ok}}));
  }
  // Once a check fails, CheckAllData shows only that error and no closing notice.
  b.TeacherNamed(kAhmad)->SetTotalHours(13);
  ScriptedPort port;
  TestSchool().CheckAllData();
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.LastText(), "المعلم أحمد \r\nالحصص المطلوبة 13 \r\nمجموع حصص المعلم 12 ");
}

// A teacher typed twice in two spellings passes every other check and doubles nothing visible: the
// check names the pair first, whatever the rest finds.
TEST_F(DataValidationTest, CheckAllDataWarnsOfLookAlikeNamesNamingBoth) {
  SchoolBuilder b;
  Baseline(b);
  // The added teacher and subject differ from the baseline ones only in spelling. The warning must
  // come first, under its own caption.
  b.Teacher("احمد", 1).Subject("عربى");
  ScriptedPort port;
  TestSchool().CheckAllData();
  ASSERT_FALSE(port.Messages().empty());
  EXPECT_EQ(port.Messages()[0].caption, "تحذير");
  EXPECT_EQ(port.Messages()[0].text,
            "أسماء متشابهة لا تختلف إلا في طريقة الكتابة، فلعل كل اثنين منها سجل واحد أُدخل مرتين:\r\n"
            "معلمون: «أحمد» و«احمد»\r\nمواد: «عربي» و«عربى»");
}

TEST_F(DataValidationTest, SessionLengthQuestionIsAskedUntilAnsweredNo) {
  SchoolBuilder b;
  Baseline(b);
  tSubject* arabic = b.SubjectNamed(kArabic);
  arabic->SetSessionLen(2);
  const std::string question = "المادة عربي فيها 2 حصة متتالية\r\nهل يمكن أن أجعل الحصص متفرقة أي غير متتالية";
  {
    ScriptedPort port;
    port.Answer(Button::No);
    EXPECT_TRUE(TestSchool().DataOk());
    EXPECT_EQ(port.Messages(), (std::vector<RecordedMessage>{{MessageKind::YesNo, question, "", Button::No}}));
  }
  EXPECT_EQ(arabic->SessionLen(), 2);
  // Answering No keeps the length and turns off the question for this subject, so the next DataOk
  // asks nothing.
  EXPECT_FALSE(arabic->AskToReduceSessionLen());
  ScriptedPort port;  // any further question would fail the test
  EXPECT_TRUE(TestSchool().DataOk());
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(DataValidationTest, SessionLengthQuestionAnsweredYesSplitsTheBlocks) {
  SchoolBuilder b;
  Baseline(b);
  tSubject* arabic = b.SubjectNamed(kArabic);
  arabic->SetSessionLen(2);
  {
    ScriptedPort port;
    port.Answer(Button::Yes);
    EXPECT_TRUE(TestSchool().DataOk());
  }
  EXPECT_EQ(arabic->SessionLen(), 1);
  // After Yes, section 1's 8 Arabic periods are held as 8 one-period sessions.
  EXPECT_EQ(b.school().FindElement(b.Section(kGrade, 1), arabic)->MyHoursCount(), 8);
  ScriptedPort port;
  EXPECT_TRUE(TestSchool().DataOk());
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(DataValidationTest, SessionLengthQuestionSkipsSubjectsWhoseBlockIsTheWholeWeek) {
  SchoolBuilder b;
  b.Days(5, 4).Subject(kMath).Subject(kArabic, 2).Grade(kGrade, 1, 20);
  b.Teacher(kAhmad, 18).Teacher(kKhaled, 2);
  b.Assign(kAhmad, kMath, b.Section(kGrade, 1), 18);
  // A single block of 2 covers all of the 2 Arabic periods, and 18 + 2 fills the 20 cells.
  b.Assign(kKhaled, kArabic, b.Section(kGrade, 1), 2);
  ScriptedPort port;
  // Any other question gets a harmless answer, so only the absence of the yes/no question is being
  // tested.
  port.AnswerSafelyWhenUnscripted();
  TestSchool().DataOk();
  for (const RecordedMessage& message : port.Messages()) EXPECT_NE(message.kind, MessageKind::YesNo) << message.text;
  EXPECT_TRUE(b.SubjectNamed(kArabic)->AskToReduceSessionLen());
}

// Re-splitting would discard the person's locked placements, so a "Yes" asks to unlock them first.
TEST_F(DataValidationTest, SessionLengthYesKeepsLockedBlocks) {
  SchoolBuilder b;
  Baseline(b);
  tSubject* arabic = b.SubjectNamed(kArabic);
  arabic->SetSessionLen(2);
  // Section 2's Arabic block is locked at day 3, period 1 before the question is answered.
  tHour* locked = b.Place(b.school().FindElement(b.Section(kGrade, 2), arabic), 3, 1, true);
  ScriptedPort port;
  port.Answer(Button::Yes);

  EXPECT_TRUE(TestSchool().DataOk());

  EXPECT_EQ(port.LastText(), "بعض حصص مادة \"عربي\" مقفولة في الشُعبة \"6/2\"\r\nيجب فك القفل في نافذة \"جداول الحصص\"");
  EXPECT_EQ(port.Last().caption, "خطأ");
  EXPECT_EQ(arabic->SessionLen(), 2);
  EXPECT_TRUE(locked->done() && locked->locked());
  // The refusal leaves the subject as it was, so the question will come again.
  EXPECT_TRUE(arabic->AskToReduceSessionLen());
}

TEST_F(DataValidationTest, CheckDayLenShortensADayThatNoSectionUsesToItsEnd) {
  struct Case {
    const char* name;
    bool oneCellOpen;
    int expectedDayLen;
  };
  for (const Case& c : {Case{"period 5 closed everywhere", false, 4}, Case{"one cell of period 5 open", true, 5}}) {
    SCOPED_TRACE(c.name);
    ResetSchoolData();
    SchoolBuilder b;
    Baseline(b);
    // The day is widened to 5 periods after the baseline is built. The grade still needs only 20
    // periods.
    b.Days(5, 5);
    for (int k = 1; k <= 2; ++k)
      for (int day = 1; day <= 5; ++day) b.Section(kGrade, k)->SetState(day, 5, kClosed);
    if (c.oneCellOpen) {
      b.Section(kGrade, 2)->SetState(3, 5, tStateValue::spc);
      // In the open-cell case, section 2 opens day 3, period 5 and closes period 4 of that day.
      // Its open count stays at 20, yet period 5 is now in use, so the day keeps 5 periods.
      b.Section(kGrade, 2)->SetState(3, 4, kClosed);
    }
    ScriptedPort port;
    EXPECT_TRUE(TestSchool().DataOk());
    EXPECT_TRUE(port.Messages().empty()) << port.LastText();
    EXPECT_EQ(TestSchool().DayLen(), c.expectedDayLen);
  }
}

TEST_F(DataValidationTest, CheckDayLenNeverGoesBelowTheBusiestGradesNeed) {
  SchoolBuilder b;
  b.Days(5, 8).Subject(kMath).Grade(kGrade, 1, 20).Grade("7/", 1, 10);
  // Only periods 1 and 2 stay open in every section. By open cells alone the day could end at 2,
  // but the busiest grade's 20 periods over 5 days hold it at 4.
  for (tSection* section : TestSchool().Sections())
    for (int day = 1; day <= 5; ++day) MarkBusy(section, day, 3, 8, kClosed);

  EXPECT_TRUE(TestSchool().CheckDayLen());

  EXPECT_EQ(TestSchool().DayLen(), 4);  // 20 periods over 5 days
}

TEST_F(DataValidationTest, CheckDayLenLeavesASchoolWithoutSectionsAlone) {
  SchoolBuilder b;
  b.Days(5, 8);
  // With no sections to measure, the check passes and keeps the day's 8 periods.
  EXPECT_TRUE(TestSchool().CheckDayLen());
  EXPECT_EQ(TestSchool().DayLen(), 8);
}

TEST_F(DataValidationTest, CheckMatchRepairsSessionsBeforeGrids) {
  SchoolBuilder b;
  Baseline(b);
  tElement* math = b.school().FindElement(b.Section(kGrade, 1), b.SubjectNamed(kMath));
  tHour* session = b.Place(math, 2, 3);
  {
    ScriptedPort port;
    // A placement booked in every grid needs no repair and shows nothing.
    EXPECT_EQ(TestSchool().CheckMatch(), 0);
    EXPECT_TRUE(port.Messages().empty());
  }
  // The section loses the booking behind the session's back.
  b.Section(kGrade, 1)->SetSessionTbl(2, 3, nullptr);
  ScriptedPort port;

  // The repair unplaces the session instead of restoring the section's booking. It also clears the
  // teacher's cell back to spc, and the call reports two corrections.
  EXPECT_EQ(TestSchool().CheckMatch(), 2);

  EXPECT_EQ(port.Messages(),
            (std::vector<RecordedMessage>{{MessageKind::Info, "2 match errors are corrected", "", Button::Ok}}));
  EXPECT_FALSE(session->done());
  EXPECT_EQ(b.TeacherNamed(kAhmad)->GetSessionTbl(2, 3), nullptr);
  EXPECT_EQ(b.TeacherNamed(kAhmad)->GetState(2, 3), tStateValue::spc);
}

TEST_F(DataValidationTest, CountFreeTeacherAndSection) {
  SchoolBuilder b;
  Baseline(b);
  int teachers = -1;
  int sections = -1;
  // The outputs start at −1 so that the test proves the call writes them. At day 1, period 1, both
  // sections and all three teachers are free.
  TestSchool().CountFreeTeacherAndSection(1, 1, teachers, sections);
  EXPECT_EQ(sections, 2);
  EXPECT_EQ(teachers, 3);

  // Ahmad's lesson fills the first section; Khaled is busy; only Salem is left for the second.
  b.Place(b.school().FindElement(b.Section(kGrade, 1), b.SubjectNamed(kMath)), 1, 1);
  b.TeacherNamed(kKhaled)->SetState(1, 1, kBusy);
  TestSchool().CountFreeTeacherAndSection(1, 1, teachers, sections);
  EXPECT_EQ(sections, 1);
  EXPECT_EQ(teachers, 1);
}

TEST_F(DataValidationTest, SessionIsLockedFindsPlacedLockedSessions) {
  SchoolBuilder b;
  Baseline(b);
  tSubject* arabic = b.SubjectNamed(kArabic);
  tElement* arabic1 = b.school().FindElement(b.Section(kGrade, 1), arabic);
  tElement* arabic2 = b.school().FindElement(b.Section(kGrade, 2), arabic);
  b.Place(arabic1, 1, 1);  // placed but not locked
  b.Place(arabic2, 2, 2, true);
  const std::string lockedText =
      "بعض حصص مادة \"عربي\" مقفولة في الشُعبة \"6/2\"\r\nيجب فك القفل في نافذة \"جداول الحصص\"";
  const tGradeSubject* arabicInGrade = b.school().FindGradeSubject(b.GradeNamed(kGrade), arabic);

  // The message is preset before each call so that the test proves every call overwrites it, with
  // the lock text or an empty string.
  std::string message = "stale";
  // The subject, its grade entry and section 2's element each find the locked block in section 2
  // and report it with the same text.
  EXPECT_TRUE(TestSchool().SessionIsLocked(arabic, message));
  EXPECT_EQ(message, lockedText);
  message = "stale";
  EXPECT_TRUE(TestSchool().SessionIsLocked(arabicInGrade, message));
  EXPECT_EQ(message, lockedText);
  message = "stale";
  EXPECT_TRUE(TestSchool().SessionIsLocked(arabic2, message));
  EXPECT_EQ(message, lockedText);

  message = "stale";
  // A placed but unlocked session does not count. Math, with nothing placed, finds nothing either.
  EXPECT_FALSE(TestSchool().SessionIsLocked(arabic1, message));
  EXPECT_EQ(message, "");
  EXPECT_FALSE(TestSchool().SessionIsLocked(b.SubjectNamed(kMath), message));
  EXPECT_EQ(message, "");
}

}  // namespace
}  // namespace vantorel
