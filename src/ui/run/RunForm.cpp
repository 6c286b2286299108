#include "ui/run/RunForm.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ArabicText.h"
#include "base/PersonPort.h"
#include "engine/Quality.h"
#include "model/CurrentIndex.h"
#include "model/Element.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "reports/ScheduleGrids.h"
#include "reports/Statistics.h"
#include "school/School.h"
#include "ui/data/FrozenHeadings.h"
#include "ui/run/RunOutcome.h"
#include "ui/run/ScheduleGridModel.h"
#include "ui/run/ScheduleGridView.h"
#include "ui/run/WhyReportView.h"
#include "ui/shell/Commands.h"
#include "ui/shell/GridLook.h"
#include "ui/shell/Shell.h"

namespace vantorel {
namespace {

constexpr int kRememberedTreeNodes = 19;
// The school table's heading rows (days, periods, column names) and columns (number, teacher, duties).
constexpr int kSchoolHeadingRows = 3;
constexpr int kSchoolHeadingColumns = 3;

QString Q(const std::string& text) { return QString::fromStdString(text); }

ScheduleGridView* MakeGrid(ScheduleGridModel* model, QWidget* parent) {
  auto* view = new ScheduleGridView(parent);
  view->setModel(model);
  ApplyGridLook(*view);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  // A rectangle of cells can be chosen for locking and unlocking.
  view->setSelectionMode(QAbstractItemView::ContiguousSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->horizontalHeader()->setMinimumSectionSize(40);
  return view;
}

// Keys "n" and "N" in a combo: handled by the window, not by the combo's own search.
class ComboKeys : public QObject {
 public:
  ComboKeys(QObject* parent, std::function<void(bool)> move) : QObject(parent), fMove(std::move(move)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->text() == QLatin1String("n") || key->text() == QLatin1String("N")) {
        fMove(key->text() == QLatin1String("n"));
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(bool)> fMove;
};

void PreorderNodes(QTreeWidgetItem* item, std::vector<QTreeWidgetItem*>& out) {
  out.push_back(item);
  for (int i = 0; i < item->childCount(); ++i) PreorderNodes(item->child(i), out);
}

std::vector<QTreeWidgetItem*> FirstNodes(QTreeWidget& tree) {
  std::vector<QTreeWidgetItem*> nodes;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) PreorderNodes(tree.topLevelItem(i), nodes);
  if (nodes.size() > kRememberedTreeNodes) nodes.resize(kRememberedTreeNodes);
  return nodes;
}

void AddNode(const TStatisticsNode& node, QTreeWidgetItem* item) {
  item->setText(0, Q(node.text));
  for (const TStatisticsNode& child : node.children) AddNode(child, new QTreeWidgetItem(item));
  item->setExpanded(node.expanded);
}

}  // namespace

TRunFrm::TRunFrm(Shell& shell) : TGeneralInputForm(WindowId::Run, shell) {
  setWindowTitle(QStringLiteral("جداول الحصص"));
  fTeacherModel = new ScheduleGridModel(this);
  fSectionModel = new ScheduleGridModel(this);
  fSchoolModel = new ScheduleGridModel(this);
  fPages = new QTabWidget(this);
  fPages->addTab(BuildInfoPage(), QStringLiteral("معلومات"));
  fPages->addTab(BuildTimetablePage(true), QStringLiteral("جداول المعلمين"));
  fPages->addTab(BuildTimetablePage(false), QStringLiteral("جداول الشعب"));
  fPages->addTab(BuildSchoolPage(), QStringLiteral("جدول المدرسة"));
  setCentralWidget(fPages);
  connect(fPages, &QTabWidget::currentChanged, this, [this](int page) {
    if (fChangingPage) return;
    RunGuarded([&] {
      if (!rInitPage(page)) {
        // The page refused: the tab goes back to the one shown.
        fChangingPage = true;
        fPages->setCurrentIndex(fShownPage);
        fChangingPage = false;
      }
    });
  });
  BuildRunMenu();
  BuildEditingMenus();
  BindCommands();
  BindEditingCommands();
  BindPlacingCommands();
  resize(1100, 680);
}

QWidget* TRunFrm::BuildInfoPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  fRemaining = new QLabel(page);
  fRemaining->setTextFormat(Qt::PlainText);
  layout->addWidget(fRemaining);
  fTree = new QTreeWidget(page);
  fTree->setHeaderHidden(true);
  auto* figures = new QHBoxLayout();
  figures->addWidget(fTree, 1);
  fQuality = new QLabel(page);
  fQuality->setTextFormat(Qt::PlainText);
  fQuality->setAlignment(Qt::AlignTop);
  figures->addWidget(fQuality);
  layout->addLayout(figures);
  fWhy = new WhyReportView(page);
  layout->addWidget(fWhy, 1);
  auto* row = new QHBoxLayout();
  // First: it places what the run left, which the two passes after it then improve.
  fComplete = new QPushButton(QStringLiteral("أ&كمل الجدول"), page);
  fComplete->setStatusTip(QStringLiteral("وضع الدروس الباقية بتحريك دروس موضوعة غير مقفولة"));
  connect(fComplete, &QPushButton::clicked, this, [this] { RunGuarded([this] { Complete(); }); });
  row->addWidget(fComplete);
  fImprove = new QPushButton(QStringLiteral("&جدول أفضل"), page);
  fImprove->setStatusTip(QStringLiteral("للحصول على توزيع عادل"));
  connect(fImprove, &QPushButton::clicked, this, [this] { RunGuarded([this] { Improve(); }); });
  row->addWidget(fImprove);
  row->addWidget(new QLabel(QStringLiteral("تحسين الجدول يتم وفق شروط المدرسة (حصص متناثرة أو متلاصقة)."), page));
  // After the improvement and its note: it closes the gaps the improvement's spreading leaves.
  fCompact = new QPushButton(QStringLiteral("جدول م&تراص"), page);
  fCompact->setStatusTip(QStringLiteral("لإزالة الفراغات من جداول الشعب وتقليلها في جداول المعلمين"));
  connect(fCompact, &QPushButton::clicked, this, [this] { RunGuarded([this] { Compact(); }); });
  row->addWidget(fCompact);
  row->addStretch();
  layout->addLayout(row);
  return page;
}

QWidget* TRunFrm::BuildTimetablePage(bool teachers) {
  auto* page = new QWidget(this);
  auto* layout = new QHBoxLayout(page);
  auto* side = new QVBoxLayout();
  auto* caption = new QLabel(teachers ? QStringLiteral("<a href=\"#\">المعلمين:</a>") : QStringLiteral("الشعب:"), page);
  auto* combo = new QComboBox(page);
  combo->setMinimumWidth(260);
  combo->installEventFilter(
      new ComboKeys(combo, [this, combo](bool forward) { MoveComboToRemaining(*combo, forward); }));
  caption->setBuddy(combo);
  if (teachers) {
    caption->setStatusTip(QStringLiteral("اضغط الفأرة لفتح صفحة إدخال بيانات المعلمين"));
    connect(caption, &QLabel::linkActivated, this, [this] { shell().Open(WindowId::Teacher); });
  }
  side->addWidget(caption);
  side->addWidget(combo);
  side->addWidget(new QLabel(QStringLiteral("الحصص الباقية:"), page));
  auto* remaining = new QListWidget(page);
  side->addWidget(remaining);
  auto* runRemaining = new QPushButton(page);
  runRemaining->setMinimumHeight(44);
  QAction* runSubject = shell().Commands().Action(CommandId::RunRemainingSubject);
  connect(runRemaining, &QPushButton::clicked, runSubject, &QAction::trigger);
  connect(runSubject, &QAction::changed, runRemaining, [runRemaining, runSubject] {
    runRemaining->setText(runSubject->text());
    runRemaining->setEnabled(runSubject->isEnabled());
  });
  side->addWidget(runRemaining);

  // The warning on the left: too few usable periods (teachers) or the balance (sections).
  auto* warning = new QWidget(page);
  auto* warningLayout = new QVBoxLayout(warning);
  auto* label = new QLabel(warning);
  label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  auto* act = new QPushButton(QStringLiteral("العمل"), warning);
  warningLayout->addWidget(label);
  warningLayout->addWidget(act);
  warningLayout->addStretch();
  warning->hide();
  side->addWidget(warning);

  auto* model = teachers ? fTeacherModel : fSectionModel;
  ScheduleGridView* grid = MakeGrid(model, page);
  connect(grid, &QTableView::clicked, this,
          [this](const QModelIndex& index) { RunGuarded([&] { CellChosen(index); }); });
  // The arrow keys move the current cell as the mouse does.
  connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, grid](const QModelIndex& index) {
    if (grid == PageGrid() && index.isValid()) RunGuarded([&] { CellChosen(index); });
  });
  layout->addWidget(grid, 1);
  layout->addLayout(side);
  if (teachers) {
    fTeacherCombo = combo;
    fTeacherRemaining = remaining;
    fTeacherGrid = grid;
    fBusyWarning = warning;
    label->setText(QStringLiteral("يجب تخفيف المشغول"));
    connect(act, &QPushButton::clicked, this, [this] {
      const int teacher = CurrentIndex().Teacher();
      const tTeacher* chosen = teacher >= 0 ? School().GetTeacher(teacher) : nullptr;
      bool hasElements = false;
      for (const tElement* element : School().Elements()) hasElements = hasElements || element->IsTeacher(chosen);
      ShowInfo(hasElements ? "عدد الحصص المتاحة أقل من نصاب المعلم.\n"
                             "استخدم مسطرة المسافة أو الأمر \"امسح الحصة المختارة\" لزيادة عدد الحصص المُتاحة."
                           : "لم يتم تخصيص أية شُعبة لهذا المعلم.",
               kWarningCaption);
    });
    connect(combo, &QComboBox::activated, this, [this](int entry) {
      RunGuarded([&] {
        CurrentIndex().SetTeacher(entry);
        rmGetData(entry);
        UpdateCellCommands();
      });
    });
  } else {
    fSectionCombo = combo;
    fSectionRemaining = remaining;
    fSectionGrid = grid;
    fBalance = warning;
    fBalanceLabel = label;
    connect(act, &QPushButton::clicked, this, [this] { ShowInfo(fBalanceMessage.toStdString(), ""); });
    connect(combo, &QComboBox::activated, this, [this](int entry) {
      RunGuarded([&] {
        CurrentIndex().SetSection(entry);
        rsGetData(entry);
        UpdateCellCommands();
      });
    });
  }
  connect(remaining, &QListWidget::currentRowChanged, this, [this] { UpdateCellCommands(); });
  return page;
}

QWidget* TRunFrm::BuildSchoolPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  fSchoolGrid = MakeGrid(fSchoolModel, page);
  fSchoolGrid->verticalHeader()->setDefaultSectionSize(25);
  // The days, periods and teachers' names stay in place while the week scrolls.
  new FrozenHeadings(*fSchoolGrid, kSchoolHeadingRows, kSchoolHeadingColumns);
  connect(fSchoolGrid, &QTableView::clicked, this,
          [this](const QModelIndex& index) { RunGuarded([&] { SchoolCellChosen(index); }); });
  connect(fSchoolGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (fSchoolGrid == PageGrid() && index.isValid()) RunGuarded([&] { SchoolCellChosen(index); });
  });
  layout->addWidget(fSchoolGrid);
  return page;
}

void TRunFrm::BuildRunMenu() {
  using C = CommandId;
  CommandRegistry& c = shell().Commands();
  QMenu* run = new QMenu(QStringLiteral("ت&وزيع"), this);
  for (C id : {C::RunAll, C::RunCurrent, C::RunRemainingSubject, C::RunSubjectOnDay, C::GoToTimetable})
    run->addAction(c.Action(id));
  menuBar()->insertMenu(HelpMenu()->menuAction(), run);
  HelpMenu()->setTitle(QStringLiteral("المسا&عدة"));
  ToolBar()->addSeparator();
  ToolBar()->addAction(c.Action(C::RunAll));
  ToolBar()->addAction(c.Action(C::RunCurrent));
  ToolBar()->addAction(c.Action(C::Conditions));
  // The lists' pop-up: the go-to command.
  for (QListWidget* list : {fTeacherRemaining, fSectionRemaining}) {
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    list->addAction(c.Action(C::GoToTimetable));
    list->addAction(c.Action(C::RunRemainingSubject));
    list->addAction(c.Action(C::RunSubjectOnDay));
  }
}

int TRunFrm::Page() const { return fShownPage; }

void TRunFrm::ShowPage(int page) {
  if (page < 0 || page >= PageCount()) return;
  if (rInitPage(page)) {
    fChangingPage = true;
    fPages->setCurrentIndex(page);
    fChangingPage = false;
  }
}

int TRunFrm::CurrentHelpTopic() const {
  static constexpr int kTopics[] = {29100, 29200, 29300, 29500};
  return kTopics[fShownPage];
}

void TRunFrm::Activated() {
  ShowPage(CurrentIndex().RunFormPage);
}

void TRunFrm::Reread() {
  if (isVisible()) ShowPage(fShownPage);
}

bool TRunFrm::rInitPage(int page) {
  switch (page) {
    case TeachersPage: rmInitPage(); break;
    case SectionsPage: rsInitPage(); break;
    case SchoolPage:
      if (!rInitFullPage()) return false;
      break;
    default: riInitPage(); break;
  }
  CommandRegistry& c = shell().Commands();
  fShownPage = page;
  c.Action(CommandId::TeacherSectionSwitch)
      ->setText(page == SectionsPage ? QStringLiteral("جداول المعلمين&") : QStringLiteral("جداول الشعب&"));
  ShowPageCommands(page);
  UpdateCellCommands();
  CurrentIndex().RunFormPage = page;
  return true;
}

void TRunFrm::rmInitPage() {
  shell().Commands().Action(CommandId::RunCurrent)->setStatusTip(QStringLiteral("توزيع حصص المعلم الحالي"));
  shell().Commands().Action(CommandId::ClearCurrentTimetable)->setStatusTip(QStringLiteral("مسح جدول المعلم الحالي"));
  fTeacherCombo->clear();
  for (const tTeacher* teacher : School().Teachers())
    fTeacherCombo->addItem((teacher->RemainHours() > 0 ? Q(MarkBefore("#", "")) : QStringLiteral(" ")) +
                           Q(teacher->InfoStr(25)));
  const int current = CurrentIndex().Teacher();
  fTeacherCombo->setCurrentIndex(current);
  rmGetData(current);
}

void TRunFrm::rsInitPage() {
  shell().Commands().Action(CommandId::RunCurrent)->setStatusTip(QStringLiteral("توزيع حصص الشعبة الحالية"));
  shell().Commands().Action(CommandId::ClearCurrentTimetable)->setStatusTip(QStringLiteral("مسح جدول الشعبة الحالية"));
  fSectionCombo->clear();
  for (const tSection* section : School().Sections())
    fSectionCombo->addItem((section->RemainPeriodCount() > 0 ? Q(MarkBefore("#", "")) : QStringLiteral(" ")) +
                           Q(section->InfoStr()));
  const int current = CurrentIndex().Section();
  fSectionCombo->setCurrentIndex(current);
  rsGetData(current);
}

void TRunFrm::rmGetData(int teacher) {
  // The list follows the grid in silence: its signals would read the grid before it is rebuilt,
  // whose lessons may be gone (an undo replaces every record). The callers update the commands.
  const QSignalBlocker quiet(fTeacherRemaining);
  fTeacherRemaining->clear();
  if (teacher < 0 || teacher >= School().TeacherCount()) {
    fTeacherModel->SetGrid({});
    ShowBusyWarning(false);
    return;
  }
  const tTeacher& chosen = *School().GetTeacher(teacher);
  fTeacherModel->SetGrid(TeacherGrid(chosen));
  const int day = CurrentIndex().Day();
  const int period = CurrentIndex().Period();
  fTeacherModel->SetCurrent(day, period);
  fTeacherGrid->setCurrentIndex(fTeacherModel->index(day, period));
  fTeacherGrid->resizeColumnsToContents();
  ShowBusyWarning(BusyWarningRaised(chosen));
  for (tElement* element : RemainingElementsOf(chosen)) {
    auto* line = new QListWidgetItem(Q(element->InfoStrTeacher()), fTeacherRemaining);
    line->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(element)));
  }
  if (fTeacherRemaining->count() > 0) fTeacherRemaining->setCurrentRow(0);
}

void TRunFrm::rsGetData(int section) {
  const QSignalBlocker quiet(fSectionRemaining);
  fSectionRemaining->clear();
  if (section < 0 || section >= School().SectionCount()) {
    fSectionModel->SetGrid({});
    ShowSectionBalance(0);
    return;
  }
  const tSection& chosen = *School().GetSection(section);
  fSectionModel->SetGrid(SectionGrid(chosen));
  const int day = CurrentIndex().Day();
  const int period = std::min(CurrentIndex().Period(), chosen.DayLen());
  fSectionModel->SetCurrent(day, period);
  fSectionGrid->setCurrentIndex(fSectionModel->index(day, period));
  fSectionGrid->resizeColumnsToContents();
  ShowSectionBalance(SectionBalance(chosen));
  for (tElement* element : RemainingElementsOf(chosen)) {
    auto* line = new QListWidgetItem(Q(element->InfoStrSection()), fSectionRemaining);
    line->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(element)));
  }
  if (fSectionRemaining->count() > 0) fSectionRemaining->setCurrentRow(0);
}

void TRunFrm::riInitPage() {
  // The expanded nodes are those the person left open, not those the statistics propose.
  const bool remembered = !fExpanded.empty();
  if (fTree->topLevelItemCount() > 0) {
    fExpanded.clear();
    for (QTreeWidgetItem* node : FirstNodes(*fTree)) fExpanded.push_back(node->isExpanded());
  }
  fTree->clear();
  TStatisticsTree roots;
  BuildStatisticsTree(roots);
  for (const TStatisticsNode& root : roots) AddNode(root, new QTreeWidgetItem(fTree));
  fQuality->setText(QString::fromStdString(QualityText(MeasureQuality())));
  // Lessons left stand out: they are what the person still has to see to.
  fRemaining->setText(Q(PlacedAndRemainingText()));
  fWhy->Refresh();
  fRemaining->setStyleSheet(School().RemainPeriodCount() > 0 ? QStringLiteral("color: red; font-weight: bold;")
                                                             : QStringLiteral("font-weight: bold;"));
  if (remembered || !fExpanded.empty()) {
    const std::vector<QTreeWidgetItem*> nodes = FirstNodes(*fTree);
    for (size_t i = 0; i < nodes.size() && i < fExpanded.size(); ++i) nodes[i]->setExpanded(fExpanded[i]);
  }
}

bool TRunFrm::rInitFullPage() {
  if (School().ElementCount() == 0) return false;
  fTeacherSet = BuildTeacherSet(CurrentIndex().SelectedSectionSet());
  fSchoolModel->SetGrid(SchoolGrid(fTeacherSet));
  fSchoolGrid->resizeColumnsToContents();
  fSchoolGrid->setColumnWidth(1, fSchoolGrid->columnWidth(2) + 25 > fSchoolGrid->columnWidth(1)
                                     ? fSchoolGrid->columnWidth(2) + 25
                                     : fSchoolGrid->columnWidth(1));
  const int periods = School().DayLen();
  const int column = 3 + (CurrentIndex().Day() - 1) * periods + (CurrentIndex().Period() - 1);
  int row = -1;
  const TScheduleGrid& grid = fSchoolModel->Grid();
  for (int r = grid.fixedRows; r < grid.rows; ++r)
    if (grid.At(r, 1).teacher != nullptr && grid.At(r, 1).teacher->ndx() == CurrentIndex().Teacher()) row = r;
  fSchoolModel->SetCurrent(row, column);
  if (row >= 0) fSchoolGrid->setCurrentIndex(fSchoolModel->index(row, column));
  return true;
}

void TRunFrm::ShowBusyWarning(bool raised) {
  fBusyWarning->setVisible(raised);
  if (raised) Beep();
}

void TRunFrm::ShowSectionBalance(int balance) {
  if (balance == 0) {
    fBalance->hide();
    return;
  }
  fBalanceLabel->setText(balance > 0 ? QStringLiteral("الحصص المتاحة زائدة") : QStringLiteral("الحصص المتاحة قليلة"));
  fBalanceLabel->setStatusTip(balance > 0 ? QStringLiteral("يجب إغلاق بعض الحصص")
                                          : QStringLiteral("يجب فتح بعض الحصص"));
  fBalanceMessage = balance > 0
                        ? QStringLiteral("أغلق بعض الحصص ليصبح عدد الحصص المتاحة مساوياً لعدد الحصص الاسبوعي للشعبة")
                        : QStringLiteral("افتح بعض الحصص ليصبح عدد الحصص المتاحة مساوياً لعدد الحصص الأسبوعي للشعبة");
  fBalance->show();
}

bool TRunFrm::BusyWarningShown() const { return !fBusyWarning->isHidden(); }

QString TRunFrm::RemainingText() const { return fRemaining->text(); }

QString TRunFrm::BalanceText() const { return fBalance->isHidden() ? QString() : fBalanceLabel->text(); }

}  // namespace vantorel
