// What the subjects, teachers and periods-per-subject windows must refuse or ask before a
// correction, found without changing anything.
#include "engine/EntryChecks.h"

#include <gtest/gtest.h>

#include <functional>

#include "EditSchool.h"
#include "base/TextUtil.h"
#include "model/Grade.h"
#include "model/Subject.h"
#include "model/Timing.h"

namespace vantorel {
namespace {

// Builds the refusal the checks are expected to give when a lesson of the subject is locked in the
// section: two lines joined by \r\n, filled in with the subject name and the section's code.
std::string LockedText(const std::string& subject, const tSection* section) {
  return Format("بعض حصص مادة \"%s\" مقفولة في الشُعبة \"%s\"\r\nيجب فك القفل في نافذة \"جداول الحصص\"", subject,
                section->code());
}

class EntryChecksTest : public EditSchoolTest {
 protected:
  // Calls SchoolFixture::SetUp rather than EditSchoolTest::SetUp, so Build runs only once, after
  // the timing exists. Calling the direct base would first build the school without a timing.
  void SetUp() override {
    SchoolFixture::SetUp();
    // With these breaks, a two-period lab placed at period 3 covers periods 3 and 4 and is split
    // by the break before period 4. Placed at period 1, it covers periods 1 and 2 and stays inside
    // one stretch.
    school().CreateTiming();  // breaks before periods 4 and 6
    Build();
    // Club is made shared here so that passing false for it in the cases below is a real change of
    // the shared setting.
    b.SubjectNamed("club")->Setshared(true);
  }
  tSubject* Subject(const std::string& name) const { return b.SubjectNamed(name); }
};

TEST_F(EntryChecksTest, SubjectChangesInTheirOrder) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<TSubjectCheck()> check;
    TSubjectField field;
    std::function<std::string()> refusal;
    std::string question;
  };
  const auto none = [] { return std::string(); };
  // A locked lesson yields a refusal naming its field. An unlocked joint assignment yields a
  // question instead, here with a count of 1 for club2. Of the two lab blocks, only the one a
  // break splits is refused.
  const Case cases[] = {
      {"nothing changes", [] {}, [this] { return CheckSubjectChange(*Subject("lab"), 2, false, false); },
       TSubjectField::None, none, ""},
      {"a new block length over a locked lesson", [this] { b.Place(lab2, 1, 1, true); },
       [this] { return CheckSubjectChange(*Subject("lab"), 1, true, true); }, TSubjectField::SessionLen,
       [this] { return LockedText("lab", s2); }, ""},
      {"no break over a locked block that a break splits", [this] { b.Place(lab2, 1, 3, true); },
       [this] { return CheckSubjectChange(*Subject("lab"), 2, true, true); }, TSubjectField::NoBreak,
       [this] { return LockedText("lab", s2); }, ""},
      {"no break over a locked block inside a stretch", [this] { b.Place(lab2, 1, 1, true); },
       [this] { return CheckSubjectChange(*Subject("lab"), 2, true, false); }, TSubjectField::None, none, ""},
      {"unsharing a locked joint lesson", [this] { b.Place(club2, 1, 1, true); },
       [this] { return CheckSubjectChange(*Subject("club"), 1, false, false); }, TSubjectField::Shared,
       [this] { return LockedText("club", s2); }, ""},
      {"unsharing asks before the joint assignments go", [] {},
       [this] { return CheckSubjectChange(*Subject("club"), 1, false, false); }, TSubjectField::None, none,
       "سأحذف توزيع مادة \"club\" على الشُعب المقسمة بين عدة معلمين، وعددها 1.\r\nهل تريد المتابعة؟"},
  };
  // Each case first rebuilds the whole school, so a lock placed by an earlier arrangement cannot
  // leak into a later check.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.arrange();
    const TSubjectCheck check = c.check();
    EXPECT_EQ(check.field, c.field);
    // The refusal is a lambda called only after the rebuild, so it reads s2 of the current school
    // rather than a pointer from the previous one.
    EXPECT_EQ(check.refusal, c.refusal());
    EXPECT_EQ(check.question, c.question);
  }
}

TEST_F(EntryChecksTest, UntickingASubjectAndNoPeriodsForAGrade) {
  EXPECT_FALSE(CheckUntick(*huda(), *Subject("math")).Refused()) << "huda does not teach math";
  EXPECT_FALSE(CheckUntick(*huda(), *Subject("math")).Asks());
  EXPECT_EQ(CheckUntick(*zaid(), *Subject("math")).question,
            "سأحذف توزيع المعلم \"zaid\" لمادة \"math\" على الشُعب، وعددها 2.\r\nهل تريد المتابعة؟");
  // Once a math lesson of s2 is locked, the refusal replaces the question about the two
  // assignments, and no question is asked at all.
  b.Place(math2, 2, 2, true);
  const TEntryCheck locked = CheckUntick(*zaid(), *Subject("math"));
  EXPECT_EQ(locked.refusal, LockedText("math", s2));
  EXPECT_FALSE(locked.Asks());

  TGrade* grade = b.GradeNamed("g");
  // A nonzero period count asks nothing for art. A count of 0 asks about art1, the grade's only
  // art entry. Math is refused because of the lock placed above.
  EXPECT_EQ(CheckPeriodCount(*grade, *Subject("art"), 3).question, "");
  EXPECT_EQ(CheckPeriodCount(*grade, *Subject("art"), 0).question,
            "سأحذف توزيع مادة \"art\" على شُعب الصف \"g\"، وعددها 1.\r\nهل تريد المتابعة؟");
  EXPECT_EQ(CheckPeriodCount(*grade, *Subject("math"), 5).refusal, LockedText("math", s2));
  b.Subject("music");
  const TEntryCheck missing = CheckPeriodCount(*grade, *Subject("music"), 0);
  EXPECT_FALSE(missing.Refused() || missing.Asks()) << "no entry: nothing to lose";
}

}  // namespace
}  // namespace vantorel
