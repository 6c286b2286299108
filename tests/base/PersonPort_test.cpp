/*
 * Tests the free functions through which the core asks the person questions, beeps, opens windows
 * and shows a wait cursor. Each call goes to whichever TPersonPort is installed at that moment.
 * With none installed, a silent port gives each box's cautious answer. ScriptedPort installs
 * itself for its lifetime, queues answers and records what was shown. It reports unscripted
 * questions, answers that are not buttons of the box, and leftovers as nonfatal test failures.
 * Ports nest: when one goes, the previous one is reached again.
 */
#include "base/PersonPort.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

using ::testing::ElementsAre;

// Asks the box of `kind` through the free functions, as the core does.
Button AskThroughFreeFunction(MessageKind kind, std::string_view text, std::string_view caption) {
  // AskNextOrStop takes no caption. The return after the switch covers values outside the
  // enumeration, since the switch has no default.
  switch (kind) {
    case MessageKind::Info: return ShowInfo(text, caption);
    case MessageKind::YesNoCancel: return AskYesNoCancel(text, caption);
    case MessageKind::YesNo: return AskYesNo(text, caption);
    case MessageKind::OkCancel: return AskOkCancel(text, caption);
    case MessageKind::NextOrStop: return AskNextOrStop(text);
  }
  return Button::Ok;
}

TEST(PersonPort, WithoutAnInstalledPortEveryQuestionGetsTheSafeAnswer) {
  struct Case {
    MessageKind kind;
    Button answer;
  };
  const Case cases[] = {
      {MessageKind::Info, Button::Ok},  {MessageKind::YesNoCancel, Button::Cancel},
      {MessageKind::YesNo, Button::No}, {MessageKind::OkCancel, Button::Cancel},
      {MessageKind::NextOrStop, kStop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.kind));
    EXPECT_EQ(AskThroughFreeFunction(c.kind, "نص", kConfirmCaption), c.answer);
  }
  // The silent port takes the other requests without complaint.
  Beep();
  OpenWindow(DataWindow::Teachers, 1, 3);
  // Constructing and destroying a WaitCursor with no port installed must not fail either.
  WaitCursor cursor;
}

TEST(PersonPort, FreeFunctionsReachTheInstalledPortAndThePreviousPortReturnsAfterwards) {
  ScriptedPort outer;
  {
    ScriptedPort inner;
    // Four answers serve the four questions. ShowInfo takes none from the queue.
    inner.Answer({Button::Yes, Button::No, Button::Ok, kNext});
    EXPECT_EQ(ShowInfo("معلومة", kErrorCaption), Button::Ok);
    EXPECT_EQ(AskYesNoCancel("نحفظ؟", kConfirmCaption), Button::Yes);
    EXPECT_EQ(AskYesNo("نحذف؟"), Button::No);
    EXPECT_EQ(AskOkCancel("نتابع؟", kWarningCaption), Button::Ok);
    EXPECT_EQ(AskNextOrStop("التالي أم توقف؟"), kNext);
    Beep();
    OpenWindow(DataWindow::Schedules, 2, 5);
    OpenWindow(DataWindow::Conditions);

    // The captions are recorded as the texts of kErrorCaption, kConfirmCaption and
    // kWarningCaption. AskYesNo without a caption records an empty one.
    EXPECT_THAT(inner.Messages(),
                ElementsAre(RecordedMessage{MessageKind::Info, "معلومة", "خطأ", Button::Ok},
                            RecordedMessage{MessageKind::YesNoCancel, "نحفظ؟", "سؤال للتأكيد", Button::Yes},
                            RecordedMessage{MessageKind::YesNo, "نحذف؟", "", Button::No},
                            RecordedMessage{MessageKind::OkCancel, "نتابع؟", "تحذير", Button::Ok},
                            RecordedMessage{MessageKind::NextOrStop, "التالي أم توقف؟", "", Button::Ok}));
    EXPECT_EQ(inner.Beeps(), 1);
    EXPECT_THAT(inner.OpenedWindows(), ElementsAre(WindowRequest{DataWindow::Schedules, 2, 5},
                                                   WindowRequest{DataWindow::Conditions, kKeepPage, kKeepRecord}));
  }
  ShowInfo("بعد");
  // With inner gone, calls reach outer again, and outer saw none of inner's traffic.
  EXPECT_THAT(outer.Texts(), ElementsAre("بعد"));
  EXPECT_EQ(outer.Beeps(), 0);
}

TEST(PersonPort, WaitCursorEndsOnThePortItBeganOnEvenWhenAnotherIsInstalledMeanwhile) {
  ScriptedPort first;
  {
    WaitCursor outer;
    {
      WaitCursor nested;
      // Each live WaitCursor adds one to the depth on the port it began on.
      EXPECT_EQ(first.WaitCursorDepth(), 2);
    }
    // Locals end in reverse order, so second is destroyed before outer at the end of this block.
    ScriptedPort second;
    EXPECT_EQ(first.WaitCursorDepth(), 1);
  }
  EXPECT_EQ(first.WaitCursorDepth(), 0);
  // Both cursors began and ended on first, leaving depth zero after two begins.
  EXPECT_EQ(first.WaitCursorsBegun(), 2);
}

// A front end that answers a button its box does not have is a programming error.
TEST(PersonPort, AnAnswerThatIsNotAButtonOfTheBoxIsAnInternalError) {
  class WrongPort final : public TPersonPort {
   public:
    void Beep() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void OpenWindow(DataWindow, int, int) override {}

   protected:
    // Yes is returned for every kind of box.
    Button Present(MessageKind, std::string_view, std::string_view) override { return Button::Yes; }
  } wrong;
  ScopedPersonPort installation(wrong);
  // Yes is a button of a yes/no box, so it passes. An ok/cancel box has no Yes, so the free
  // function throws.
  EXPECT_EQ(AskYesNo("؟"), Button::Yes);
  EXPECT_THROW(AskOkCancel("؟"), std::runtime_error);
}

TEST(ScriptedPort, ShowInfoTakesNoQueuedAnswer) {
  ScriptedPort port;
  port.Answer(Button::No);
  ShowInfo("أولاً");
  EXPECT_EQ(port.PendingAnswers(), 1u);
  EXPECT_EQ(AskYesNo("ثانياً"), Button::No);
  EXPECT_EQ(port.LastText(), "ثانياً");
  EXPECT_EQ(port.Last().answer, Button::No);
}

TEST(ScriptedPort, AnUnscriptedQuestionFailsTheTestAndGetsTheSafeAnswer) {
  ScriptedPort port;
  Button answer = Button::Yes;
  // The port raises the failure for the question it had no answer for. The macro captures it so
  // this test passes, while the assignment still keeps the answer that was returned.
  EXPECT_NONFATAL_FAILURE(answer = AskYesNoCancel("هل أحفظ؟"), "unscripted question AskYesNoCancel");
  EXPECT_EQ(answer, Button::Cancel);
  EXPECT_EQ(port.Last().answer, Button::Cancel);

  // After this call, unscripted questions get the safe answer without a failure, and both
  // questions are recorded.
  port.AnswerSafelyWhenUnscripted();
  EXPECT_EQ(AskYesNo("هل أحذف؟"), Button::No);
  EXPECT_EQ(port.Messages().size(), 2u);
}

TEST(ScriptedPort, AScriptedAnswerThatIsNotAButtonOfTheBoxFailsTheTest) {
  ScriptedPort port;
  port.Answer(Button::Yes);
  Button answer = Button::Ok;
  // Yes is not a button of the next-or-stop box, so the test fails and the caller still gets
  // kStop.
  EXPECT_NONFATAL_FAILURE(answer = AskNextOrStop("نتابع؟"), "is not a button of AskNextOrStop");
  EXPECT_EQ(answer, kStop);
}

TEST(ScriptedPort, LeftoversFailTheTestWhenThePortGoes) {
  // Each port is destroyed inside the macro, where its destructor reports what was left over.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPort port;
        port.Answer(Button::Yes);
      },
      "1 scripted answer(s) were never asked for");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPort port;
        port.BeginWaitCursor();
      },
      "the wait cursor was left on");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPort port;
        port.EndWaitCursor();
      },
      "ended without being begun");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPort port;
        port.LastText();
      },
      "no message was shown");
}

TEST(ScriptedPort, ClearRecordsForgetsWhatWasShownButKeepsQueuedAnswers) {
  ScriptedPort port;
  port.Answer(Button::Yes);
  ShowInfo("قديم");
  Beep();
  OpenWindow(DataWindow::Grades);
  // Clearing drops messages, beeps and windows, but the queued Yes still answers the next
  // question.
  port.ClearRecords();
  EXPECT_TRUE(port.Messages().empty());
  EXPECT_EQ(port.Beeps(), 0);
  EXPECT_TRUE(port.OpenedWindows().empty());
  EXPECT_EQ(AskYesNo("جديد"), Button::Yes);
}

TEST(ScriptedPort, FailureOutputNamesTheMessage) {
  const RecordedMessage message{MessageKind::YesNo, "نص", "تحذير", Button::No};
  EXPECT_EQ(::testing::PrintToString(message), "AskYesNo(\"نص\", \"تحذير\") -> No");
  EXPECT_EQ(::testing::PrintToString(WindowRequest{DataWindow::Teachers, 1, 4}),
            "OpenWindow(Teachers, page 1, record 4)");
}

}  // namespace
}  // namespace vantorel
