// Add, Delete and Clear row of the assignment window: the decisions with their texts, and carrying
// them out without ever dropping a locked lesson.
#include "engine/Assignment.h"

#include <gtest/gtest.h>

#include <functional>

#include "EditSchool.h"
#include "base/InternalError.h"
#include "base/TextUtil.h"
#include "model/GradeSubject.h"
#include "model/Special.h"
#include "model/Subject.h"

namespace vantorel {
namespace {

// The text a decision carries when a locked lesson stops it: the section is named by its code, and
// the two lines are joined with CR LF, the same as the other decision texts below.
std::string LockedText(const std::string& subject, const tSection* section) {
  return Format("بعض حصص مادة \"%s\" مقفولة في الشُعبة \"%s\"\r\nيجب فك القفل في نافذة \"جداول الحصص\"", subject,
                section->code());
}

// Makes the base school's club subject shared, so more than one teacher may hold it in a section,
// and adds music, which the not-taught cases depend on having no periods.
class AssignmentTest : public EditSchoolTest {
 protected:
  void SetUp() override {
    EditSchoolTest::SetUp();
    b.SubjectNamed("club")->Setshared(true);
    b.Subject("music");
  }
  // Gives the teacher the subject, then returns the teacher-subject link the school holds. The
  // decision functions take that link as their input.
  tSpecial* Link(const std::string& teacher, const std::string& subject) {
    tTeacher* t = b.TeacherNamed(teacher);
    tSubject* s = b.SubjectNamed(subject);
    t->AddSubject(s);
    return school().FindSpecial(t, s);
  }
};

TEST_F(AssignmentTest, AddingOneCell) {
  struct Case {
    const char* what;
    std::function<tSpecial*()> link;
    int section;  // 1 or 2
    TAddKind kind;
    std::function<std::string()> text;
  };
  const auto none = [] { return std::string(); };
  const Case cases[] = {
      {"the cell already holds it", [this] { return Link("zaid", "math"); }, 1, TAddKind::Nothing, none},
      {"a new assignment", [this] { return Link("amal", "art"); }, 2, TAddKind::Create, none},
      {"no periods of the subject in the grade", [this] { return Link("huda", "music"); }, 1, TAddKind::NotTaught,
       [] { return std::string(kNotTaughtText); }},
      {"another teacher has the unshared subject", [this] { return Link("amal", "math"); }, 1, TAddKind::Taken,
       [] { return std::string(kTakenText); }},
      {"joining a shared subject", [this] { return Link("huda", "club"); }, 2, TAddKind::Join, none},
      {"joining a shared assignment with a locked lesson",
       [this] {
         // The lock goes in before the link is made, so the shared club assignment in s2 that huda
         // would join already has a locked lesson.
         b.Place(club2, 1, 1, true);
         return Link("huda", "club");
       },
       2, TAddKind::Locked, [this] { return LockedText("club", s2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case rebuilds the fixture so that a lock or a link made by one case cannot carry over
    // into the next.
    TearDown();
    SetUp();
    tSpecial* special = c.link();
    tSection* section = c.section == 1 ? s1 : s2;
    const int elements = school().ElementCount();
    // AddCell only decides and changes nothing; the element count taken before it shows exactly
    // what ApplyAddCell did.
    const TAddCell decision = AddCell(*special, *section);
    EXPECT_EQ(decision.kind, c.kind);
    EXPECT_EQ(decision.text, c.text());
    tElement* made = ApplyAddCell(decision);
    // Only Create and Join change the school. Create adds one element, while Join attaches the
    // link to the element already there, so the count grows only for Create.
    const bool changes = c.kind == TAddKind::Create || c.kind == TAddKind::Join;
    EXPECT_EQ(made != nullptr, changes);
    EXPECT_EQ(school().ElementCount(), elements + (c.kind == TAddKind::Create ? 1 : 0));
    if (changes) {
      EXPECT_EQ(school().FindElement(section, special->Subject()), made);
      EXPECT_TRUE(made->isSpecial(special));
      EXPECT_EQ(made->PeriodCount(), school().GetPeriodCountOf(section->Grade(), special->Subject()));
    }
    ExpectConsistent();
  }
}

TEST_F(AssignmentTest, AddingARangeFillsOnlyWhatMayBeFilledAndNeverASecondUnsharedAssignment) {
  // amal and huda take up math too: three rows of math over both sections, all of which zaid has.
  tSpecial* amalMath = Link("amal", "math");
  tSpecial* hudaArt = Link("huda", "art");
  tSpecial* hudaMusic = Link("huda", "music");
  // Once math2 is deleted s2 has no math, so amal's math in s2 is created rather than refused as
  // Taken.
  delete math2;  // s2 has no math now
  const TCellsDone done = AddCells({{amalMath, s1}, {amalMath, s2}, {hudaArt, s1}, {hudaArt, s2}, {hudaMusic, s1}});
  // amal gets math in s2 only; huda gets art in s2 only (amal has it in s1); music has no periods.
  EXPECT_EQ(done.changed, 2);
  EXPECT_TRUE(done.lockedText.empty());
  EXPECT_TRUE(school().FindElement(s2, b.SubjectNamed("math"))->isSpecial(amalMath));
  EXPECT_TRUE(school().FindElement(s2, b.SubjectNamed("art"))->isSpecial(hudaArt));
  EXPECT_FALSE(school().FindElement(s1, b.SubjectNamed("art"))->isSpecial(hudaArt));
  // Once amal has math in s2, zaid cannot get it there again in the same range.
  tSpecial* zaidMath = school().FindSpecial(zaid(), b.SubjectNamed("math"));
  EXPECT_EQ(AddCells({{zaidMath, s2}}).changed, 0);
  int mathInS2 = 0;
  // Counts the math elements of s2 directly, so a second element would show even though
  // FindElement returns only one.
  for (const tElement* e : school().Elements()) mathInS2 += e->section() == s2 && e->subject()->name() == "math";
  EXPECT_EQ(mathInS2, 1);
  ExpectConsistent();
}

TEST_F(AssignmentTest, DeletingSkipsLockedAssignmentsAndReportsTheFirstOnly) {
  // math1 and lab2 are locked and art1 is placed unlocked, so only the art cell and the shared
  // club cell may be removed.
  b.Place(math1, 1, 1, true);
  b.Place(lab2, 2, 1, true);
  b.Place(art1, 3, 1);
  tSpecial* zaidMath = school().FindSpecial(zaid(), b.SubjectNamed("math"));
  tSpecial* hudaLab = school().FindSpecial(huda(), b.SubjectNamed("lab"));
  tSpecial* amalArt = school().FindSpecial(amal(), b.SubjectNamed("art"));
  tSpecial* amalClub = school().FindSpecial(amal(), b.SubjectNamed("club"));
  const TCellsDone done = DeleteCells({{zaidMath, math1}, {hudaLab, lab2}, {amalArt, art1}, {amalClub, club2}});
  EXPECT_EQ(done.changed, 2);
  // Two cells are refused, but lockedText names only math in s1, the first locked cell in the
  // range.
  EXPECT_EQ(done.lockedText, LockedText("math", s1));
  EXPECT_EQ(school().ElementCount(), 4);  // math1, math2, lab2 and the club without amal
  EXPECT_EQ(club2->UpSpecialCount(), 1) << "a shared assignment loses only the cell's link";
  EXPECT_TRUE(club2->IsTeacher(zaid()));
  // A cell whose element does not belong to the given link is an internal error, not a refused
  // decision.
  EXPECT_THROW(DeleteCells({{amalArt, math2}}), TInternalError);
  ExpectConsistent();
}

TEST_F(AssignmentTest, ClearRowAsksOnceRefusesLockedLessonsAndKeepsOtherTeachersShare) {
  tSpecial* zaidClub = school().FindSpecial(zaid(), b.SubjectNamed("club"));
  tSpecial* zaidMath = school().FindSpecial(zaid(), b.SubjectNamed("math"));
  tSpecial* hudaMusic = Link("huda", "music");
  // The link was only just made and has no assignments, so the row has nothing to clear.
  EXPECT_EQ(ClearRow(*hudaMusic).kind, TClearRowKind::Nothing);

  // One locked lesson in s2 blocks the whole row: applying the Locked decision removes neither of
  // zaid's two math assignments.
  b.Place(math2, 1, 1, true);
  const TClearRow locked = ClearRow(*zaidMath);
  EXPECT_EQ(locked.kind, TClearRowKind::Locked);
  EXPECT_EQ(locked.text, LockedText("math", s2));
  EXPECT_EQ(ApplyClearRow(locked), 0);
  EXPECT_EQ(school().ElementCountOf(zaidMath), 2);

  // The question gives the number of sections the row covers, here 1. Applying it removes only
  // zaid's link from the shared club and keeps the element for amal.
  const TClearRow ask = ClearRow(*zaidClub);
  EXPECT_EQ(ask.kind, TClearRowKind::Ask);
  EXPECT_EQ(ask.text, "سأحذف توزيع المعلم \"zaid\" لمادة \"club\" على جميع الشُعب، وعددها 1.\r\nهل تريد المتابعة؟");
  EXPECT_EQ(ApplyClearRow(ask), 1);
  EXPECT_EQ(club2->UpSpecialCount(), 1);
  EXPECT_TRUE(club2->IsTeacher(amal()));
  EXPECT_EQ(school().ElementCountOf(zaidClub), 0);
  ExpectConsistent();
}

}  // namespace
}  // namespace vantorel
