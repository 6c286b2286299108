/*
 * Checks that an exception thrown while an event is delivered is reported to the person instead of
 * ending the run, and that the school in memory survives it. ThrowingObject throws only for
 * QEvent::User, so every other event still reaches QObject::event. Answering No leaves only the
 * report; answering Yes saves the data to the path the rescue chooser returns. TearDown clears
 * that chooser because it is set on the class, not on one test, and would otherwise carry into
 * later tests.
 */
#include "ui/shell/GuardedApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <filesystem>
#include <stdexcept>

#include "school/School.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"
#include "support/ScriptedPort.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

// An object whose event handler fails the way a broken command would.
class ThrowingObject : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("broken invariant");
    return QObject::event(event);
  }
};

class GuardedApplicationTest : public SchoolFixture {
 protected:
  void TearDown() override {
    GuardedApplication::SetRescueFileChooser(nullptr);
    SchoolFixture::TearDown();
  }
  // Sends the failing event through the application object, as the event loop would.
  static void DeliverFailingEvent() {
    ThrowingObject object;
    QEvent event(QEvent::User);
    // sendEvent delivers synchronously, so the failure and its report are finished before the
    // test's assertions run.
    QCoreApplication::sendEvent(&object, &event);
  }
};

TEST_F(GuardedApplicationTest, AnExceptionInAnEventIsToldAndTheDataStay) {
  SchoolBuilder().Days(5, 6).Grade("الأول", 1).Subject("رياضيات");
  ScriptedPort port;
  // No declines the rescue save, so this test checks only the report and the data left in memory.
  port.Answer(Button::No);
  DeliverFailingEvent();
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.Last().caption, "خطأ");
  EXPECT_NE(port.LastText().find("broken invariant"), std::string::npos);
  // One subject is what the builder added, so the failure neither cleared nor changed the school.
  EXPECT_EQ(School().SubjectCount(), 1);
}

TEST_F(GuardedApplicationTest, ThePersonCanSaveTheDataUnderAnotherNameAfterTheFailure) {
  SchoolBuilder().Days(5, 6).Grade("الأول", 1).Subject("رياضيات");
  const std::filesystem::path folder = UniqueTestFolder();
  std::filesystem::create_directories(folder);
  const std::filesystem::path rescue = folder / "rescue.vtr";
  GuardedApplication::SetRescueFileChooser([&](const TFileDialogSpec&) { return rescue; });
  ScriptedPort port;
  port.Answer(Button::Yes);
  DeliverFailingEvent();
  ASSERT_TRUE(std::filesystem::exists(rescue));
  // Clearing memory first means the subject counted after loading can only have come from the
  // rescue file.
  ResetSchool();
  ASSERT_EQ(School().LoadFromFile(rescue), TLoadResult::Loaded);
  EXPECT_EQ(School().SubjectCount(), 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vantorel
