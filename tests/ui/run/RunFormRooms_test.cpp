// The rooms in the schedules window on the sample school: the room under each lesson and in what a
// screen reader says, the page of the rooms' weeks, the shading that names a full room; and the
// school without rooms looking as it always has.
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QStatusBar>

#include "RunFormFixture.h"
#include "UiTestSupport.h"
#include "engine/RoomPlacement.h"
#include "engine/WhyNotHere.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "support/ScriptedPort.h"
#include "ui/run/RoomTimetablePage.h"

namespace vantorel {
namespace {

class RunFormRoomsTest : public RunFormTest {
 protected:
  // The sample school timetabled.
  void Timetable(ScriptedPort& port) {
    LoadSample();
    Open(TRunFrm::SectionsPage);
    port.AnswerSafelyWhenUnscripted();
    Command(CommandId::RunAll)->trigger();
    ASSERT_GT(School().HourCount(), 0);
  }
  // The first section gets a home room "القاعة 1" (code "ق1"), unavailable on day 1, period 6;
  // the rooms are placed as after a run.
  tRoom* HomeRoomForFirstSection() {
    tRoom* room = School().CreateRoom("القاعة 1");
    room->SetCode("ق1");
    room->SetUnavailable(1, 6, true);
    School().GetSection(0)->SetHomeRoom(room);
    PlaceRooms();
    return room;
  }
  // The section page's grid cell of a placed lesson of the first section.
  std::pair<int, int> FirstLessonCell() {
    const ScheduleGridModel& model = Form().SectionGridModel();
    for (int row = 1; row < model.rowCount(); ++row)
      for (int column = 1; column < model.columnCount(); ++column)
        if (model.Cell(model.index(row, column))->session != nullptr) return {row, column};
    return {-1, -1};
  }
};

TEST_F(RunFormRoomsTest, WithoutRoomsTheWindowLooksAsBefore) {
  ScriptedPort port;
  Timetable(port);
  EXPECT_EQ(Form().PageCount(), 4);
  EXPECT_FALSE(Form().RoomsTabShown());
  Form().ShowPage(TRunFrm::RoomsPage);
  EXPECT_EQ(Form().Page(), TRunFrm::SectionsPage) << "no rooms page to show";
  const auto [row, column] = FirstLessonCell();
  ASSERT_GE(row, 0);
  const ScheduleGridModel& model = Form().SectionGridModel();
  EXPECT_FALSE(QString::fromStdString(Shown(model, row, column)).contains(QLatin1Char('\n')));
  EXPECT_FALSE(model.data(model.index(row, column), Qt::AccessibleTextRole).toString().contains(QStringLiteral("القاعة")));
  EXPECT_EQ(Form().SectionGridView().rowHeight(row), Form().SectionGridView().verticalHeader()->defaultSectionSize());
}

TEST_F(RunFormRoomsTest, TheRoomIsUnderTheLessonAndOnTheRoomsPage) {
  ScriptedPort port;
  Timetable(port);
  tRoom* room = HomeRoomForFirstSection();
  CurrentIndex().SetSection(0);
  Form().ShowPage(TRunFrm::SectionsPage);
  EXPECT_TRUE(Form().RoomsTabShown());
  EXPECT_EQ(Form().PageCount(), 5);

  const auto [row, column] = FirstLessonCell();
  ASSERT_GE(row, 0);
  const ScheduleGridModel& sections = Form().SectionGridModel();
  const TScheduleCell& cell = *sections.Cell(sections.index(row, column));
  ASSERT_EQ(cell.session->Room(), room);
  EXPECT_EQ(Shown(sections, row, column), cell.text + "\nق1");
  EXPECT_TRUE(sections.data(sections.index(row, column), Qt::AccessibleTextRole)
                  .toString()
                  .contains(QStringLiteral("، القاعة القاعة 1")));
  EXPECT_GT(Form().SectionGridView().rowHeight(row), Form().SectionGridView().verticalHeader()->defaultSectionSize())
      << "two lines fit";
  Choose(Form().SectionGridView(), row, column);
  EXPECT_TRUE(Form().statusBar()->currentMessage().contains(QStringLiteral("القاعة: القاعة 1")));
  ExpectPicture(Form(), QStringLiteral("run-sections-with-rooms"));

  // The teacher of that lesson sees the room too.
  CurrentIndex().SetTeacher(cell.session->Element()->GetUpTeacher(0)->ndx());
  Form().ShowPage(TRunFrm::TeachersPage);
  const ScheduleGridModel& teachers = Form().TeacherGridModel();
  EXPECT_EQ(Shown(teachers, cell.day, cell.period), teachers.Cell(teachers.index(cell.day, cell.period))->text + "\nق1");

  // The room's week: every lesson of the section it holds, and the period it cannot be used.
  Form().ShowPage(TRunFrm::RoomsPage);
  ASSERT_EQ(Form().Page(), TRunFrm::RoomsPage);
  RoomTimetablePage& page = Form().RoomsPageWidget();
  EXPECT_EQ(page.Combo().currentText(), QStringLiteral("القاعة 1"));
  const ScheduleGridModel& week = page.Model();
  int lessons = 0;
  for (const tHour* hour : School().Hours()) {
    if (hour->Room() != room) continue;
    for (int p = hour->Lesson(); p <= hour->LastPeriod(); ++p) {
      SCOPED_TRACE(testing::Message() << "day " << hour->Day() << " period " << p);
      const TScheduleCell& held = *week.Cell(week.index(hour->Day(), p));
      EXPECT_EQ(held.session, hour);
      EXPECT_EQ(Shown(week, hour->Day(), p),
                hour->Info(LessonSectionCodes(*hour) + " " + hour->SubjectName()) + "\n" +
                    SessionTeacherNames(*hour));
      ++lessons;
    }
  }
  EXPECT_GT(lessons, 0);
  const QModelIndex closed = week.index(1, 6);
  EXPECT_EQ(week.Cell(closed)->session, nullptr) << "nothing in a room when it cannot be used";
  EXPECT_EQ(closed.data().toString(), QStringLiteral("غير متاحة"));
  EXPECT_EQ(closed.data(Qt::BackgroundRole).value<QColor>(), kUnavailableColour);
  EXPECT_TRUE(closed.data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral("غير متاحة")));
  page.Grid().scrollTo(closed);
  ExpectPicture(Form(), QStringLiteral("run-rooms-page"));
  EXPECT_EQ(Form().CurrentHelpTopic(), 29400);

  // The rooms gone (undo of their entry, or a school loaded), the page goes with them.
  delete room;
  Form().ShowPage(TRunFrm::RoomsPage);
  EXPECT_FALSE(Form().RoomsTabShown());
  EXPECT_EQ(Form().Page(), TRunFrm::SectionsPage);
}

// A remaining lesson whose subject has one laboratory: where the laboratory holds another lesson
// or cannot be used, the cells it could go to are yellow and their hint names the laboratory.
TEST_F(RunFormRoomsTest, TheShadingNamesTheRoomThatIsFull) {
  ScriptedPort port;
  Timetable(port);
  CurrentIndex().SetSection(0);
  Form().ShowPage(TRunFrm::SectionsPage);
  port.Answer(Button::Yes);
  Command(CommandId::ClearCurrentTimetable)->trigger();
  QListWidget& remaining = Form().SectionRemaining();
  ASSERT_GT(remaining.count(), 0);
  auto* element = static_cast<tElement*>(remaining.item(0)->data(Qt::UserRole).value<void*>());
  // One laboratory makes the subject's count 1: the cells are read with that rule in force.
  tRoom* lab = School().CreateRoom("المختبر");
  lab->AddSubject(element->subject());
  const TWhyNotHere before = WhyNotHere(*element);
  // Two cells where the lesson could go without a warning; another section's lesson at the first.
  std::vector<std::pair<int, int>> open;
  tHour* holder = nullptr;
  for (int d = 1; d <= before.days; ++d) {
    for (int p = 1; p <= before.periods; ++p) {
      if (!before.At(d, p).placeable || !before.At(d, p).text.empty() || open.size() == 2) continue;
      // The second on another day, so that no block of the lesson there meets the first.
      if (!open.empty() && d == open[0].first) continue;
      if (open.empty()) {
        for (tHour* hour : School().Hours())
          if (holder == nullptr && hour->done() && hour->Day() == d && hour->Lesson() <= p && p <= hour->LastPeriod() &&
              hour->Element()->subject() != element->subject())
            holder = hour;
        if (holder == nullptr) continue;
      }
      open.emplace_back(d, p);
    }
  }
  ASSERT_EQ(open.size(), 2u);
  holder->SetRoom(lab, true);
  const auto [freeDay, freePeriod] = open[1];
  remaining.setCurrentRow(-1);
  remaining.setCurrentRow(0);
  const ScheduleGridModel& model = Form().SectionGridModel();
  const auto [day, period] = open[0];
  const QModelIndex full = model.index(day, period);
  EXPECT_EQ(model.data(full, kPlaceVerdictRole).toInt(), kPlaceableWithWarnings);
  EXPECT_EQ(model.data(full, Qt::ToolTipRole).toString().toStdString(),
            "لا قاعة للدرس هنا: «المختبر» فيها «" + holder->SubjectName() + "» للشعبة " +
                LessonSectionCodes(*holder) + ".");
  EXPECT_EQ(model.data(model.index(freeDay, freePeriod), kPlaceVerdictRole).toInt(), kPlaceable)
      << "a cell where the laboratory is free keeps its green";
  Form().SectionGridView().setCurrentIndex(full);
  ExpectPicture(Form(), QStringLiteral("run-why-not-here-room-full"));
  // With the free cell current the full one shows its yellow.
  Form().SectionGridView().setCurrentIndex(model.index(freeDay, freePeriod));
  ExpectPicture(Form(), QStringLiteral("run-why-not-here-room-full-shading"));

  lab->SetUnavailable(freeDay, freePeriod, true);
  remaining.setCurrentRow(-1);
  remaining.setCurrentRow(0);
  EXPECT_TRUE(model.data(model.index(freeDay, freePeriod), Qt::ToolTipRole)
                  .toString()
                  .contains(QStringLiteral("«المختبر» غير متاحة")));
}

}  // namespace
}  // namespace vantorel
