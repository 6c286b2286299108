// Why not here on the sample school: the shading of a chosen remaining lesson and its hints agree
// with placing it, cell by cell; and pictures of the shading and of every page's menus.
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "RunFormFixture.h"
#include "UiTestSupport.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

class RunFormWhyNotHereTest : public RunFormTest {
 protected:
  // The sample school timetabled, then the first section's timetable cleared by its command: its
  // lessons are all to place again among the other sections' lessons.
  void Prepare(ScriptedPort& port) {
    LoadSample();
    Open(TRunFrm::SectionsPage);
    port.AnswerSafelyWhenUnscripted();
    Command(CommandId::RunAll)->trigger();
    CurrentIndex().SetSection(0);
    Form().ShowPage(TRunFrm::SectionsPage);
    port.Answer(Button::Yes);
    Command(CommandId::ClearCurrentTimetable)->trigger();
    ASSERT_GT(Form().SectionRemaining().count(), 1);
  }

  // Every day-period cell of the page's grid: its verdict against placing the chosen lesson there.
  void ExpectShadingMatchesPlacing(const ScheduleGridModel& model, tElement& element) {
    int shaded = 0, refused = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
      for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex index = model.index(row, column);
        const TScheduleCell* cell = model.Cell(index);
        if (cell->heading || cell->day < 1) continue;
        SCOPED_TRACE(testing::Message() << "day " << cell->day << " period " << cell->period);
        tHour* next = nullptr;
        for (tHour* hour : element.MyHours())
          if (next == nullptr && !hour->done()) next = hour;
        ASSERT_NE(next, nullptr);
        std::string msg;
        const bool placed = element.PlaceHour(cell->day, cell->period, msg);
        if (placed) next->Delete();
        const int verdict = model.data(index, kPlaceVerdictRole).toInt();
        const QString hint = model.data(index, Qt::ToolTipRole).toString();
        EXPECT_EQ(verdict != kRefused, placed);
        EXPECT_EQ(verdict, !placed ? kRefused : msg.empty() ? kPlaceable : kPlaceableWithWarnings);
        EXPECT_EQ(hint, QString::fromStdString(msg).remove(QLatin1Char('\r')).trimmed());
        EXPECT_EQ(model.data(index, Qt::BackgroundRole).isValid(), placed);
        (placed ? shaded : refused)++;
      }
    }
    EXPECT_GT(shaded, 0);
    EXPECT_GT(refused, 0);
  }
};

TEST_F(RunFormWhyNotHereTest, TheShadingOfAChosenLessonMatchesPlacingItCellByCell) {
  ScriptedPort port;
  Prepare(port);
  QListWidget& remaining = Form().SectionRemaining();
  for (int row = 0; row < remaining.count(); ++row) {
    remaining.setCurrentRow(row);
    auto* element = static_cast<tElement*>(remaining.item(row)->data(Qt::UserRole).value<void*>());
    SCOPED_TRACE(remaining.item(row)->text().toStdString());
    ExpectShadingMatchesPlacing(Form().SectionGridModel(), *element);
  }
  // The same lesson from its teacher's side.
  remaining.setCurrentRow(0);
  auto* element = static_cast<tElement*>(remaining.item(0)->data(Qt::UserRole).value<void*>());
  CurrentIndex().SetTeacher(element->GetUpTeacher(0)->ndx());
  Form().ShowPage(TRunFrm::TeachersPage);
  QListWidget& teacherRemaining = Form().TeacherRemaining();
  for (int row = 0; row < teacherRemaining.count(); ++row)
    if (teacherRemaining.item(row)->data(Qt::UserRole).value<void*>() == element) teacherRemaining.setCurrentRow(row);
  ExpectShadingMatchesPlacing(Form().TeacherGridModel(), *element);
  // The school page has no remaining list, so nothing is shaded.
  Form().ShowPage(TRunFrm::SchoolPage);
  EXPECT_TRUE(Form().SectionGridModel().Verdicts().Empty());
  EXPECT_TRUE(Form().TeacherGridModel().Verdicts().Empty());
}

TEST_F(RunFormWhyNotHereTest, PicturesOfTheShadingAndOfEveryPagesMenus) {
  ScriptedPort port;
  Prepare(port);
  // A lesson of one period, and a refused cell current: the status bar gives its reasons.
  Form().SectionRemaining().setCurrentRow(1);
  const ScheduleGridModel& model = Form().SectionGridModel();
  for (int row = model.rowCount() - 1; row > 0; --row)
    for (int column = model.columnCount() - 1; column > 0; --column)
      if (model.data(model.index(row, column), kPlaceVerdictRole).toInt() == kRefused &&
          model.Cell(model.index(row, column))->session == nullptr &&
          model.Cell(model.index(row, column))->text.empty())
        Form().SectionGridView().setCurrentIndex(model.index(row, column));
  ExpectPicture(Form(), "run-why-not-here-sections");
  CurrentIndex().SetTeacher(0);
  Form().ShowPage(TRunFrm::TeachersPage);
  ExpectPicture(Form(), "run-why-not-here-teachers");
  const char* const pages[] = {"info", "teachers", "sections", "school"};
  for (int page = TRunFrm::TeachersPage; page <= TRunFrm::SchoolPage; ++page) {
    Form().ShowPage(page);
    const QString prefix = QStringLiteral("run-menu-%1-").arg(QString::fromUtf8(pages[page]));
    const std::vector<QMenu*> editing = Form().EditingMenus();
    for (QAction* entry : Form().menuBar()->actions()) {
      QMenu* menu = entry->menu();
      if (menu == nullptr || !entry->isVisible()) continue;
      // Only the window's own menus: the run menu and those that follow it.
      if (!entry->text().contains(QStringLiteral("ت&وزيع")) &&
          std::find(editing.begin(), editing.end(), menu) == editing.end())
        continue;
      menu->popup(Form().mapToGlobal(QPoint(40, 40)));
      ExpectPicture(*menu, prefix + entry->text().remove(QLatin1Char('&')).remove(QLatin1Char('/')));
      menu->hide();
    }
    Form().GridMenu().popup(Form().mapToGlobal(QPoint(40, 40)));
    ExpectPicture(Form().GridMenu(), prefix + QStringLiteral("grid"));
    Form().GridMenu().hide();
  }
}

}  // namespace
}  // namespace vantorel
