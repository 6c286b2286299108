// Placing by hand on the schedules window: a remaining lesson put at the current cell, the shading
// of where it could go with the reasons elsewhere, dragging a lesson or a closure to another cell,
// and the commands that move between the pages.
#include <QDialog>
#include <QStatusBar>

#include "base/PersonPort.h"
#include "engine/LessonMove.h"
#include "engine/RoomVerdicts.h"
#include "engine/WhyNotHere.h"
#include "model/CurrentIndex.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/SectionClosures.h"
#include "model/Teacher.h"
#include "school/School.h"
#include "ui/run/RunForm.h"
#include "ui/run/ScheduleGridModel.h"
#include "ui/run/ScheduleGridView.h"
#include "ui/run/SchoolTimetablePage.h"
#include "ui/run/TimetablePage.h"
#include "ui/run/SelectSectionsForm.h"
#include "ui/shell/Commands.h"
#include "ui/shell/Shell.h"

namespace vantorel {

ScheduleGridView* TRunFrm::PageGrid() const {
  if (const TimetablePage* page = ShownTimetable()) return &page->Grid();
  return fShownPage == SchoolPage ? &fSchool->Grid() : nullptr;
}

ScheduleGridModel* TRunFrm::PageModel() const {
  if (const TimetablePage* page = ShownTimetable()) return &page->Model();
  return fShownPage == SchoolPage ? &fSchool->Model() : nullptr;
}

void TRunFrm::BindPlacingCommands() {
  using C = CommandId;
  CommandRegistry& c = shell().Commands();
  c.Bind(C::PlaceWithoutDisplacing, this, [this] { PlaceWithoutDisplacing(); });
  c.Bind(C::TeacherSectionSwitch, this, [this] { TeacherSectionSwitch(); });
  c.Bind(C::TeachersOfSections, this, [this] { TeachersOfSections(); });
  for (ScheduleGridView* grid : {&fTeachers->Grid(), &fSections->Grid(), &fSchool->Grid()}) {
    ScheduleGridModel* model = static_cast<ScheduleGridModel*>(grid->model());
    grid->SetCanDrag([this, model](const QModelIndex& index) { return CanDrag(*model, index); });
    connect(grid, &ScheduleGridView::Dropped, this, [this, model](const QModelIndex& from, const QModelIndex& to) {
      RunGuarded([&] { Dropped(*model, from, to); });
    });
  }
}

void TRunFrm::PlaceWithoutDisplacing() {
  tElement* element = SelectedRemaining();
  const TScheduleCell* cell = CurrentCell();
  if (element == nullptr || cell == nullptr || cell->heading || cell->day < 1) return;
  const int day = cell->day, period = cell->period;
  std::string message;
  bool placed = false;
  EditStep(QStringLiteral("ضع دون إزاحة"), [&] { placed = element->PlaceHour(day, period, message); });
  if (!placed)
    ShowInfo("لم أتمكن من وضع الحصة بسبب " + message, kErrorCaption);
  else if (!message.empty())
    ShowInfo(message, kWarningCaption);
}

void TRunFrm::ShowVerdicts() {
  // Only the grid of the page whose remaining list chose the lesson is shaded.
  const tElement* element = SelectedRemaining();
  for (TimetablePage* page : {fTeachers, fSections}) {
    TWhyNotHere week;
    if (page == ShownTimetable() && element != nullptr) {
      week = WhyNotHere(*element);
      // Where the lesson could go but would find no room, the rooms that are full are named.
      AddRoomWarnings(*element, week);
    }
    page->Model().SetVerdicts(std::move(week));
  }
}

bool TRunFrm::CanDrag(const ScheduleGridModel& model, const QModelIndex& index) const {
  const TScheduleCell* cell = model.Cell(index);
  if (cell == nullptr || cell->heading || cell->day < 1) return false;
  if (cell->session != nullptr) return !cell->session->locked();
  return &model == &fSections->Model() && cell->state == tStateValue::SectionClosed;
}

void TRunFrm::Dropped(ScheduleGridModel& model, const QModelIndex& from, const QModelIndex& to) {
  const TScheduleCell* source = model.Cell(from);
  const TScheduleCell* target = model.Cell(to);
  if (source == nullptr || target == nullptr || target->heading || target->day < 1) return;
  // On the school page a lesson moves along its teacher's row only.
  if (&model == &fSchool->Model() && source->teacher != target->teacher) return;
  const int day = target->day, period = target->period;
  if (source->session == nullptr) {
    // A closure: onto a free cell it moves with one beep; anywhere else nothing happens.
    tSection* section = &model == &fSections->Model() ? ComboSection() : nullptr;
    if (section == nullptr || section->GetState(day, period) != tStateValue::spc) return;
    const int fromDay = source->day, fromPeriod = source->period;
    if (EditStep(QStringLiteral("نقل النجمة"), [&] { MoveSectionClosure(*section, fromDay, fromPeriod, day, period); }))
      Beep();
    return;
  }
  tHour* lesson = const_cast<tHour*>(source->session);
  std::string message;
  TMoveResult result = TMoveResult::NotPlaced;
  EditStep(QStringLiteral("نقل الحصة"), [&] { result = MoveLesson(*lesson, day, period, message); });
  if (result == TMoveResult::Refused)
    ShowInfo("لم أتمكن من نقل الحصة بسبب " + message, kErrorCaption);
  else if (result == TMoveResult::Moved && !message.empty())
    ShowInfo(message, kWarningCaption);
}

void TRunFrm::TeacherSectionSwitch() {
  const TScheduleCell* cell = CurrentCell();
  const tHour* session = cell != nullptr ? cell->session : nullptr;
  if (fShownPage == SectionsPage) {
    if (session != nullptr && session->Element()->UpTeacherCount() > 0)
      CurrentIndex().SetTeacher(session->Element()->GetUpTeacher(0)->ndx());
    ShowPage(TeachersPage);
  } else {
    if (session != nullptr && session->Section() != nullptr) CurrentIndex().SetSection(session->Section()->ndx());
    ShowPage(SectionsPage);
  }
}

void TRunFrm::TeachersOfSections() {
  TSelectSectionsForm dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  CurrentIndex().SetSelectedSectionSet(dialog.Selection());
  ShowPage(SchoolPage);
}

}  // namespace vantorel
