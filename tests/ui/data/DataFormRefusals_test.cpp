// Every refusal of the data-entry windows: the exact text and caption, the focus on the field, and
// the data file's bytes unchanged. Then every window opens on an empty data set and on the sample
// school without a word.
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "DataFormFixture.h"
#include "model/Grade.h"
#include "model/SchoolRec.h"
#include "model/Timing.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "ui/data/GradeForm.h"
#include "ui/data/SchoolInfoForm.h"
#include "ui/data/TimingForm.h"

namespace vantorel {
namespace {

// Two grades with the codes "7/" and "8/", a bell schedule, and a named school: the cases below
// type against these.
class DataFormRefusalTest : public DataFormTest {
 protected:
  void SetUp() override {
    DataFormTest::SetUp();
    SchoolBuilder b;
    b.Grade("السابع", 2).Grade("الثامن", 1);
    b.GradeNamed("السابع")->SetCode("7/");
    b.GradeNamed("الثامن")->SetCode("8/");
    // The bell schedule made here is the one the last case tries to delete, and grade السابع is
    // named as using it.
    School().CreateTiming();
    School().SchoolRec().SetName("مدرسة");
    AsLoaded();
  }
};

TEST_F(DataFormRefusalTest, EachRefusalTellsWhyKeepsTheFocusOnTheFieldAndChangesNoByte) {
  // One attempted entry with the text and caption its refusal must show.
  struct Case {
    const char* what;
    // Fills the window's fields and tries; answers the field the focus must be on (none for a
    // question that names no field).
    std::function<QWidget*(DataFormRefusalTest&)> attempt;
    std::string text;
    std::string caption;
    // Ok by default; only the question about the bell schedule in use is answered No.
    Button answer = Button::Ok;
  };
  // Row 0 and row 1 are the two grades and row 2, past them, is a new grade; Return in the code
  // box tries the entry, and field picks the widget that must keep the focus.
  const auto grade = [](DataFormRefusalTest& t, int row, const QString& name, const QString& code,
                        QWidget* (*field)(TGradeForm&)) {
    auto& form = t.OpenWindow<TGradeForm>(WindowId::Grade);
    form.FillForm(row);
    Type(form.NameEdit(), name);
    Type(form.CodeEdit(), code);
    QTest::keyClick(form.CodeEdit(), Qt::Key_Return);
    return field(form);
  };
  const auto nameField = [](TGradeForm& f) -> QWidget* { return f.NameEdit(); };
  const auto codeField = [](TGradeForm& f) -> QWidget* { return f.CodeEdit(); };
  const Case cases[] = {
      {"school name blank",
       [](DataFormRefusalTest& t) -> QWidget* {
         // The school window refuses when it is closed, so close() returns false and the window
         // stays open with the focus on the name.
         auto& form = t.OpenWindow<TSchoolInfoForm>(WindowId::SchoolInfo);
         Type(form.NameEdit(), QStringLiteral("  "));
         Type(form.DayCountBox(), 4);
         EXPECT_FALSE(form.close());
         EXPECT_TRUE(form.isVisible());
         EXPECT_EQ(form.focusWidget(), form.NameEdit());
         // Put right, so that the next window can take over.
         Type(form.NameEdit(), QStringLiteral("مدرسة"));
         // The day count typed above is set back to the stored one, so nothing is left that
         // differs from the data set.
         Type(form.DayCountBox(), School().SchoolRec().DayCount());
         return nullptr;
       },
       "من فضلك اكتب اسم المدرسة", "خطأ"},
      {"new grade without a name",
       [&](DataFormRefusalTest& t) { return grade(t, 2, QStringLiteral(" "), QStringLiteral("9/"), nameField); },
       "الرجاء كتابة اسم الصف", "خطأ"},
      {"grade named as another",
       [&](DataFormRefusalTest& t) { return grade(t, 1, QStringLiteral("السابع"), QStringLiteral("8/"), nameField); },
       "لا يمكن استخدام اسم الصف نفسه مرتين", "خطأ"},
      {"new grade named as another",
       [&](DataFormRefusalTest& t) { return grade(t, 2, QStringLiteral("الثامن "), QStringLiteral("9/"), nameField); },
       "لا يمكن استخدام اسم الصف نفسه مرتين", "خطأ"},
      {"grade without a code",
       [&](DataFormRefusalTest& t) { return grade(t, 0, QStringLiteral("السابع"), QStringLiteral(""), codeField); },
       "من فضلك اكتب رمز الصف، مثلاً 6 هو رمز الصف السادس، و 2ع هو رمز ثاني علمي.", "خطأ"},
      {"grade coded as another",
       [&](DataFormRefusalTest& t) { return grade(t, 0, QStringLiteral("السابع"), QStringLiteral("8/"), codeField); },
       "لا يمكن استخدام رمز الصف مرتين", "خطأ"},
      {"bell schedule in use",
       [](DataFormRefusalTest& t) -> QWidget* {
         // Row 0 is the only schedule and is in use; the question is answered No, so no grades
         // window opens.
         auto& form = t.OpenWindow<TTimingForm>(WindowId::Timing);
         form.TimingList()->setCurrentRow(0);
         form.DeleteButton()->click();
         return nullptr;
       },
       "الصف السابع يستخدم هذا التوقيت، لذلك لا يمكن حذفه.\nهل أنتقل إلى نافذة الصفوف لتغيير التوقيت؟", "تحذير",
       Button::No},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(
        ExpectRefusal([&] { return c.attempt(*this); }, [&] { return c.text; }, c.caption, c.answer));
  }
}

// The same four windows are opened first on the empty data set, then again after the sample is
// loaded.
TEST_F(DataFormTest, EveryWindowOpensOnAnEmptyDataSetAndOnTheSampleSchoolWithoutAWord) {
  for (const bool sample : {false, true}) {
    SCOPED_TRACE(sample ? "sample school" : "empty data set");
    if (sample) LoadSample();
    ScriptedPort port;
    // The school window last: on the empty data set it does not let go without a name.
    for (WindowId id : {WindowId::Timing, WindowId::Grade, WindowId::SectionCode, WindowId::SchoolInfo}) {
      SCOPED_TRACE(std::string(WindowName(id)));
      // Each window is opened as the common base form, so one loop serves all four.
      TGeneralInputForm& window = OpenWindow<TGeneralInputForm>(id);
      EXPECT_TRUE(window.isVisible());
      EXPECT_TRUE(port.Messages().empty());
    }
    EXPECT_FALSE(DataModified) << "looking changes nothing";
    // The school window is still open from the loop; a name is typed so that closing it succeeds
    // on the empty data set too.
    auto& school = *dynamic_cast<TSchoolInfoForm*>(fShell->Window(WindowId::SchoolInfo));
    Type(school.NameEdit(), QStringLiteral("مدرسة"));
    EXPECT_TRUE(school.close());
    EXPECT_TRUE(port.Messages().empty());
  }
}

}  // namespace
}  // namespace vantorel
