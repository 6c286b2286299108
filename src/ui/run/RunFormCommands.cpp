// The schedules window's commands: the runs and the improvement, each one undoable step, the
// go-to between a teacher's and a section's timetable, and what follows the current cell.
#include <QStatusBar>

#include "base/PersonPort.h"
#include "base/Setting.h"
#include "base/Utils.h"
#include "engine/Compaction.h"
#include "engine/Completion.h"
#include "engine/Improve.h"
#include "engine/Quality.h"
#include "model/CurrentIndex.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "reports/ScheduleGrids.h"
#include "school/School.h"
#include "ui/run/RunForm.h"
#include "ui/run/RunOutcome.h"
#include "ui/run/ScheduleGridModel.h"
#include "ui/run/SchoolTimetablePage.h"
#include "ui/run/TimetablePage.h"
#include "ui/shell/Commands.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

// Converts with QString::fromStdString, which reads the bytes as UTF-8, so the Arabic texts
// assembled from std::string pieces below keep their letters.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The first element, in the run order, that the run left with lessons to place and `in` takes.
tElement* FirstLeft(const std::function<bool(const tElement&)>& in) {
  // Walks School().Elements() in their stored order and checks the remaining count before calling
  // the predicate. It returns nullptr when no element matches, which RunCommand turns into no
  // explanation at all.
  for (tElement* element : School().Elements())
    if (element->RemainPeriodCount() > 0 && in(*element)) return element;
  return nullptr;
}

// Takes the subject of the element's first hour. It gives an empty string when the element has no
// hours or that hour has no subject, so the menu texts built from it simply lose the name.
std::string SubjectOf(const tElement& element) {
  return element.MyHoursCount() > 0 && element.GetMyHour(0)->Subject() != nullptr
             ? element.GetMyHour(0)->Subject()->name()
             : std::string();
}

}  // namespace

// Each lambda is bound with this as its context and looks up the teacher, section, lesson or cell
// when it fires, not when it is bound.
void TRunFrm::BindCommands() {
  using C = CommandId;
  CommandRegistry& c = shell().Commands();
  // Each run names the lesson it explains when it places nothing: its first one still to place.
  c.Bind(C::RunAll, this, [this] {
    // The firstLeft predicate accepts every element, so a run that places nothing explains the
    // first lesson left anywhere in the school.
    const bool ran = RunCommand(
        QStringLiteral("توزيع كل الجداول"), [] { School().RunAll(); },
        [] { return FirstLeft([](const tElement&) { return true; }); });
    // A step of its own, so that undo takes back the completion and leaves the run.
    if (ran && CompleteAfterRun && School().RemainPeriodCount() > 0) shell().Commands().Action(C::Complete)->trigger();
  });
  c.Bind(C::RunCurrent, this, [this] {
    // The teacher combo wins; the section is used only when no teacher is chosen, and with neither
    // the command does nothing.
    if (const tTeacher* teacher = ComboTeacher()) {
      RunCommand(
          QStringLiteral("توزيع جدول المعلم"), [teacher] { School().RunTeacher(teacher); },
          [teacher] { return FirstLeft([teacher](const tElement& e) { return e.IsTeacher(teacher); }); });
    } else if (tSection* section = ComboSection()) {
      RunCommand(
          QStringLiteral("توزيع جدول الشعبة"), [section] { School().RunSection(section); },
          [section] { return FirstLeft([section](const tElement& e) { return e.section() == section; }); });
    }
  });
  c.Bind(C::RunRemainingSubject, this, [this] {
    // Without a chosen remaining lesson nothing runs; firstLeft returns that same element, so any
    // explanation is about the lesson the person picked.
    if (tElement* element = SelectedRemaining())
      RunCommand(
          QStringLiteral("توزيع المادة الباقية"), [element] { School().RunElement(element); },
          [element] { return element; });
  });
  c.Bind(C::RunSubjectOnDay, this, [this] {
    tElement* element = SelectedRemaining();
    const TScheduleCell* cell = CurrentCell();
    if (element == nullptr) return;
    // The lesson is checked first so that a missing lesson stays silent, while a lesson with no
    // dated cell gets an error; a day below 1 marks a cell that names no day.
    if (cell == nullptr || cell->day < 1) {
      ShowInfo("اختر يوماً من الجدول أولاً", kErrorCaption);
      return;
    }
    const int day = cell->day;
    // The day is passed so the unplaced-lesson text speaks of that day, and checkMatch is false,
    // so School().CheckMatch() is skipped for this run only.
    RunCommand(
        QStringLiteral("توزيع في يوم"), [element, day] { School().RunHourOnDay(element, day); },
        [element] { return element; }, day, false);
  });
  c.Bind(C::GoToTimetable, this, [this] { GoToTimetable(); });
  c.Bind(C::Improve, this, [this] {
    RunPass(C::Improve, QStringLiteral("جدول أفضل"), [] {
      // The empty ending gives PassOutcomeText no closing text for the improvement.
      ImproveTimetable();
      return std::string();
    });
  });
  c.Bind(C::Compact, this, [this] {
    RunPass(C::Compact, QStringLiteral("جدول متراص"), [] { return CompactionEnding(CompactTimetable()).arabic; });
  });
  // pastShare is captured by reference and filled inside the edit; it is shown after RunPass
  // returns, so the outcome appears first and the button is already enabled again.
  c.Bind(C::Complete, this, [this] {
    // Named while the pass's lessons are the live records.
    std::string pastShare;
    RunPass(C::Complete, QStringLiteral("أكمل الجدول"), [&pastShare] {
      pastShare = PastDailyShareText(CompleteTimetable().pastDailyShare);
      return std::string();
    });
    if (!pastShare.empty()) ShowInfo(pastShare);
  });
}

// Returns false only when the data check fails, and then nothing is edited. Every other path
// returns true, even when nothing was placed, because the caller only needs to know whether the
// run happened.
bool TRunFrm::RunCommand(const QString& name, const std::function<void()>& run,
                         const std::function<tElement*()>& firstLeft, int day, bool checkMatch) {
  if (!School().DataOk()) return false;
  // Counted before the edit to tell whether anything was placed. For example, 40 before and 37
  // after returns at once; 40 before and 40 after goes on to explain why.
  const int remainingBefore = School().RemainPeriodCount();
  {
    // The wait cursor lives only in this block, so it is gone before any message box below opens.
    WaitCursor wait;
    // The run and the match check are done inside one Edit, so a single undo takes back both.
    shell().Document().Edit(*this, name, [&] {
      run();
      if (checkMatch) School().CheckMatch();
    });
  }
  // After the page shows the change, since its rebuild writes the current cell's hint.
  ShowOutcome(Q(RunOutcomeText()));
  if (School().RemainPeriodCount() < remainingBefore) return true;
  // Nothing placed: the person learns why, and what would let the lesson in.
  const tElement* left = firstLeft();
  // With no lesson left, or no text for it, no box is shown.
  const std::string why = left != nullptr ? UnplacedLessonText(*left, day) : std::string();
  if (!why.empty()) ShowInfo(why, kWarningCaption);
  return true;
}

void TRunFrm::RunPass(CommandId command, const QString& name, const std::function<std::string()>& pass) {
  // The command (and its button) comes back even when the pass fails.
  QAction* action = shell().Commands().Action(command);
  action->setEnabled(false);
  // The destructor runs on every way out of RunPass, exceptions included, so the action is
  // re-enabled unconditionally.
  struct Reenable {
    QAction* action;
    ~Reenable() { action->setEnabled(true); }
  } reenable{action};
  // Measured outside the edit so the outcome compares the timetable before the pass with the one
  // after it.
  const TQuality before = MeasureQuality();
  std::string ending;
  {
    WaitCursor wait;
    shell().Document().Edit(*this, name, [&] { ending = pass(); });
  }
  ShowOutcome(Q(PassOutcomeText(before, MeasureQuality(), ending)));
}

// Null when no teacher or section page is shown, for example on the school page.
tElement* TRunFrm::SelectedRemaining() const {
  const TimetablePage* page = ShownTimetable();
  return page != nullptr ? page->SelectedRemaining() : nullptr;
}

// Null when no page model is shown; otherwise it is the model's cell at its current index, which
// may be a heading.
const TScheduleCell* TRunFrm::CurrentCell() const {
  const ScheduleGridModel* model = PageModel();
  return model != nullptr ? model->Cell(model->Current()) : nullptr;
}

void TRunFrm::GoToTimetable() {
  tElement* element = SelectedRemaining();
  if (element == nullptr) return;
  // From the teachers page it opens the lesson's first section; from the sections page it opens
  // its first teacher. On any other page, or with no such link, nothing happens. The index is set
  // before ShowPage so the page opens on that timetable.
  if (fShownPage == TeachersPage && element->UpSectionCount() > 0) {
    CurrentIndex().SetSection(element->getUpSections(0)->ndx());
    ShowPage(SectionsPage);
  } else if (fShownPage == SectionsPage && element->UpTeacherCount() > 0) {
    CurrentIndex().SetTeacher(element->GetUpTeacher(0)->ndx());
    ShowPage(TeachersPage);
  }
}

void TRunFrm::UpdateCellCommands() {
  using C = CommandId;
  CommandRegistry& c = shell().Commands();
  const tElement* element = SelectedRemaining();
  const bool chosen = element != nullptr;
  // These four commands only make sense with a chosen remaining lesson, so without one they are
  // both hidden and disabled.
  for (C id : {C::RunRemainingSubject, C::RunSubjectOnDay, C::GoToTimetable, C::PlaceWithoutDisplacing}) {
    c.Action(id)->setVisible(chosen);
    c.Action(id)->setEnabled(chosen);
  }
  const TScheduleCell* cell = CurrentCell();
  const std::string subject = chosen ? SubjectOf(*element) : std::string();
  // dayName follows the grid's current cell and is empty for a cell with no day, while d and p
  // below follow CurrentIndex.
  const std::string dayName =
      cell != nullptr && cell->day > 0 ? WeekdayName(cell->day, School().SchoolRec().FirstDay()) : std::string();
  // The commands of the current cell carry its day and period.
  const std::string d = WeekdayName(CurrentIndex().Day(), School().SchoolRec().FirstDay());
  const std::string p = std::to_string(CurrentIndex().Period());
  // The & marks the menu accelerator letter in Qt action texts.
  c.Action(C::Busy)->setText(Q("ضع م&شغول " + d + " الحصة " + p));
  c.Action(C::BusyAllDay)->setText(Q("ضع مشغول في &يوم " + d));
  c.Action(C::BusyAtPeriod)->setText(Q("ضع مشغول الح&صة " + p));
  c.Action(C::ClearBusyOnDay)->setText(Q("إ&زالة المشغول من يوم " + d));
  c.Action(C::CloseSectionCell)->setText(Q("أغلق الشُع&بة " + d + " الحصة " + p));
  c.Action(C::CloseSchoolAtCell)->setText(Q("أغلق المدر&سة " + d + " الحصة " + p));
  c.Action(C::CloseSectionAtPeriod)->setText(Q("أغلق الشُعبة الح&صة " + p));
  c.Action(C::OpenAll)->setText(QStringLiteral("افتح كل حصص المد&رسة"));
  if (chosen) {
    c.Action(C::PlaceWithoutDisplacing)->setText(Q("&ضع " + subject + " في " + d + " الحصة " + p));
    c.Action(C::PlaceWithoutDisplacing)->setStatusTip(Q("ضع مادة " + subject + " في يوم " + d + " الحصة " + p));
    c.Action(C::RunRemainingSubject)->setText(Q("ت&وزيع مادة " + subject));
    c.Action(C::RunRemainingSubject)->setStatusTip(Q("وزّع مادة " + subject));
    c.Action(C::RunSubjectOnDay)->setText(Q("&توزيع " + subject + " يوم " + dayName));
    c.Action(C::RunSubjectOnDay)->setStatusTip(Q("وزّع مادة " + subject + " في يوم " + dayName));
    // The link text names the section on the teachers page and the first teacher otherwise.
    if (fShownPage == TeachersPage && element->UpSectionCount() > 0)
      c.Action(C::GoToTimetable)->setText(Q("&جدول الشعبة " + element->getUpSections(0)->code()));
    else if (element->UpTeacherCount() > 0)
      c.Action(C::GoToTimetable)->setText(Q("&جدول المعلم " + element->GetUpTeacher(0)->name()));
  } else {
    // With no lesson chosen, the run command gets back its generic title and the lesson commands
    // lose their status tips.
    c.Action(C::RunRemainingSubject)->setText(QStringLiteral("توزيع ال&مادة الباقية"));
    for (C id : {C::RunRemainingSubject, C::RunSubjectOnDay, C::PlaceWithoutDisplacing})
      c.Action(id)->setStatusTip(QString());
  }
  // Called before the hint is built, because the verdict read from the model below is the one
  // ShowVerdicts has just set.
  ShowVerdicts();
  // The hint of the current cell, in the status bar.
  std::string hint;
  // Headings give no hint; a booked cell is described from the section's side on the sections page
  // and from the teacher's side elsewhere.
  if (cell != nullptr && !cell->heading) {
    if (cell->session != nullptr && fShownPage == SectionsPage)
      hint = SessionHintForSection(*cell->session, cell->day, cell->period);
    else if (cell->session != nullptr)
      hint = SessionHintForTeacher(*cell->session, cell->day, cell->period);
    else
      hint = StateHint(cell->state);
  }
  // Where the chosen remaining lesson cannot go, the reasons; where it can, the warnings.
  if (ScheduleGridModel* model = PageModel()) {
    // Only a verdict with text adds anything. Its tooltip text has its newlines replaced by spaces
    // to fit on the single status bar line, and it is joined after any hint with a dash.
    if (const TCellVerdict* verdict = model->Verdict(model->Current()); verdict != nullptr && !verdict->text.empty()) {
      const QString reasons = model->data(model->Current(), Qt::ToolTipRole).toString().replace(QLatin1Char('\n'), ' ');
      hint = hint.empty() ? reasons.toStdString() : hint + " — " + reasons.toStdString();
    }
  }
  statusBar()->showMessage(Q(hint));
}

void TRunFrm::CellChosen(const QModelIndex& index) {
  ScheduleGridModel& model = ShownTimetable()->Model();
  const TScheduleCell* cell = model.Cell(index);
  if (cell == nullptr) return;
  // A heading leaves the current cell and CurrentIndex as they were.
  if (cell->heading) {
    // A heading names a day or a period: there is no cell to act on.
    statusBar()->showMessage(QStringLiteral("اختر خلية من الجدول، لا عنواناً"));
    return;
  }
  // CurrentIndex and the model's current cell are both set before UpdateCellCommands, since it
  // reads each of them.
  CurrentIndex().fDay = cell->day;
  CurrentIndex().SetPeriod(cell->period);
  model.SetCurrent(index.row(), index.column());
  UpdateCellCommands();
}

// A school-grid cell must belong to a teacher's row. A cell with no day selects the teacher but
// keeps the current day and period.
void TRunFrm::SchoolCellChosen(const QModelIndex& index) {
  ScheduleGridModel& model = fSchool->Model();
  const TScheduleCell* cell = model.Cell(index);
  if (cell == nullptr || cell->teacher == nullptr) return;
  CurrentIndex().SetTeacher(cell->teacher->ndx());
  if (cell->day > 0) {
    CurrentIndex().fDay = cell->day;
    CurrentIndex().SetPeriod(cell->period);
  }
  model.SetCurrent(index.row(), index.column());
  UpdateCellCommands();
}

}  // namespace vantorel
