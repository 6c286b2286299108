/*
 * Builds the preview dialog shown before an import, in one form for the school workbook and
 * another for a FET file. Each constructor fills fSheets, a list of page titles, and fPages, a
 * stack of read-only tables, side by side through AddPage, writes its summary text, then calls
 * Finish. Finish lays out the summary, the list beside the stack and the import and cancel
 * buttons, and ties the list's current row to the shown page. AddPage must therefore run before
 * Finish, and the i-th list entry always names the i-th page.
 */
#include "ui/import/ImportPreviewDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/shell/HelpWindow.h"

namespace vantorel {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Unchanged, and any value outside the three cases, falls through to "كما هو".
QString ChangeText(TRowChange change) {
  switch (change) {
    case TRowChange::Added: return QStringLiteral("جديد");
    case TRowChange::Changed: return QStringLiteral("تعديل");
    case TRowChange::Unchanged: break;
  }
  return QStringLiteral("كما هو");
}

// Row 0 of the sheet gives the headings and the data starts at row 1. Column 0 holds the state
// from the preview, so every sheet column moves one to the right, and the column count is that of
// the widest row.
QTableWidget* SheetPage(const TSheetTable& table, const TSheetPreview* preview, QWidget* parent) {
  auto* grid = new QTableWidget(parent);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setLayoutDirection(Qt::RightToLeft);
  size_t columns = 0;
  for (const auto& row : table.rows) columns = std::max(columns, row.size());
  grid->setColumnCount(static_cast<int>(columns) + 1);
  QStringList headings{QStringLiteral("الحالة")};
  if (!table.rows.empty())
    for (size_t c = 0; c < columns; ++c) headings << (c < table.rows[0].size() ? Text(table.rows[0][c]) : QString());
  grid->setHorizontalHeaderLabels(headings);
  int shown = 0;
  for (size_t r = 1; r < table.rows.size(); ++r) {
    const auto& cells = table.rows[r];
    // Empty sheet rows get no table row, so `shown` can fall behind `r`.
    if (cells.empty()) continue;
    grid->insertRow(shown);
    // sheetRow is the row number as the sheet shows it: vector index 1, the first data row, is
    // sheet row 2, and that number is both the key into preview->rows and the row header.
    const int sheetRow = static_cast<int>(r) + 1;
    QString state;
    // With no preview, or a row missing from it, the state cell stays empty.
    if (preview != nullptr) {
      const auto found = preview->rows.find(sheetRow);
      if (found != preview->rows.end()) state = ChangeText(found->second);
    }
    grid->setVerticalHeaderItem(shown, new QTableWidgetItem(QString::number(sheetRow)));
    grid->setItem(shown, 0, new QTableWidgetItem(state));
    for (size_t c = 0; c < cells.size(); ++c)
      grid->setItem(shown, static_cast<int>(c) + 1, new QTableWidgetItem(Text(cells[c])));
    ++shown;
  }
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return grid;
}

// Every name of the workbook that is taken for a record written otherwise, sheet by sheet.
QTableWidget* LookAlikesPage(const std::vector<TSheetPreview>& preview, QWidget* parent) {
  auto* grid = new QTableWidget(0, 3, parent);
  grid->setObjectName(QStringLiteral("lookAlikes"));
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setLayoutDirection(Qt::RightToLeft);
  grid->setHorizontalHeaderLabels(
      {QStringLiteral("الورقة"), QStringLiteral("الاسم في الملف"), QStringLiteral("يُعدّ هو نفسه")});
  for (const TSheetPreview& sheet : preview) {
    // Each pair is the name as written in the file and the record it is taken for; one table row
    // per pair, under its sheet's name.
    for (const auto& [written, takenFor] : sheet.lookAlikes) {
      const int row = grid->rowCount();
      grid->insertRow(row);
      grid->setItem(row, 0, new QTableWidgetItem(Text(sheet.sheet)));
      grid->setItem(row, 1, new QTableWidgetItem(Text(written)));
      grid->setItem(row, 2, new QTableWidgetItem(Text(takenFor)));
    }
  }
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return grid;
}

// The book against the current data set, kind by kind: how many of its records are new, change a
// record of the data set, or are as it is.
QTableWidget* PlanPage(const TBookPlan& plan, QWidget* parent) {
  auto* grid = new QTableWidget(0, 4, parent);
  grid->setObjectName(QStringLiteral("plan"));
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setLayoutDirection(Qt::RightToLeft);
  grid->setHorizontalHeaderLabels({QStringLiteral("البيانات"), ChangeText(TRowChange::Added),
                                   ChangeText(TRowChange::Changed), ChangeText(TRowChange::Unchanged)});
  for (const TKindPlan& kind : plan.kinds) {
    // Kinds with no records at all get no row.
    if (kind.added + kind.changed + kind.unchanged == 0) continue;
    const int row = grid->rowCount();
    grid->insertRow(row);
    grid->setItem(row, 0, new QTableWidgetItem(Text(kind.sheet)));
    int column = 1;
    for (int count : {kind.added, kind.changed, kind.unchanged})
      grid->setItem(row, column++, new QTableWidgetItem(QString::number(count)));
  }
  grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  return grid;
}

// FET's elements or rules by kind: what each is, how many, their periods, an example by FET's name.
QTableWidget* KindsPage(const std::vector<TFetDropped>& kinds, const QString& heading, QWidget* parent) {
  // The table is sized up front, one row per kind, in the order given.
  auto* grid = new QTableWidget(static_cast<int>(kinds.size()), 4, parent);
  grid->setLayoutDirection(Qt::RightToLeft);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setHorizontalHeaderLabels({heading, QStringLiteral("العدد"), QStringLiteral("حصصه"), QStringLiteral("مثال")});
  for (size_t i = 0; i < kinds.size(); ++i) {
    const TFetDropped& kind = kinds[i];
    const int row = static_cast<int>(i);
    grid->setItem(row, 0, new QTableWidgetItem(Text(kind.arabic)));
    grid->setItem(row, 1, new QTableWidgetItem(QString::number(kind.count)));
    // A period count of zero or less shows as an empty cell.
    grid->setItem(row, 2, new QTableWidgetItem(kind.periods > 0 ? QString::number(kind.periods) : QString()));
    grid->setItem(row, 3, new QTableWidgetItem(Text(kind.example)));
  }
  grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  return grid;
}

}  // namespace

ImportPreviewDialog::ImportPreviewDialog(const TSheetTables& tables, const std::vector<TSheetPreview>& preview,
                                         QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("importWorkbookPreview"));
  fSheets = new QListWidget(this);
  fPages = new QStackedWidget(this);
  int added = 0;
  int changed = 0;
  for (const TSheetTable& table : tables) {
    const TSheetPreview* sheet = nullptr;
    // The last preview with a matching sheet name wins. A sheet with no preview, or with no
    // previewed rows, gets no page and adds nothing to the totals.
    for (const TSheetPreview& p : preview)
      if (p.sheet == table.name) sheet = &p;
    if (sheet == nullptr || sheet->rows.empty()) continue;
    added += sheet->added;
    changed += sheet->changed;
    QString counts =
        QStringLiteral("%1\n%2 جديد، %3 تعديل").arg(Text(table.name)).arg(sheet->added).arg(sheet->changed);
    // The unchanged count is added only when it is not zero, so a list entry reads, for example,
    // the sheet name, then "3 جديد، 1 تعديل".
    if (sheet->unchanged > 0) counts += QStringLiteral("، %1 كما هو").arg(sheet->unchanged);
    AddPage(counts, SheetPage(table, sheet, fPages));
  }
  int lookAlikes = 0;
  for (const TSheetPreview& sheet : preview) lookAlikes += static_cast<int>(sheet.lookAlikes.size());
  // The look-alikes page is added only when some sheet has look-alikes; its title carries their
  // total.
  if (lookAlikes > 0) AddPage(QStringLiteral("أسماء متشابهة\n%1").arg(lookAlikes), LookAlikesPage(preview, fPages));
  HelpWindow::OfferHelpKey(*this, 1160);
  // The "nothing to import" text shows only when no page at all was added, including the
  // look-alikes page.
  QString summary = fPages->count() == 0
                        ? QStringLiteral("لا يوجد في الملف ما يُستورد.")
                        : QStringLiteral(
                              "يُضاف الملف إلى البيانات الحالية خطوةً واحدة يمكن التراجع عنها. الأسطر الجديدة: %1، "
                              "والأسطر التي تعدّل ما هو موجود: %2. اختر ورقة لترى أسطرها.")
                              .arg(added)
                              .arg(changed);
  if (lookAlikes > 0)
    summary += QStringLiteral(
                   "\nفي الملف %1 اسماً مكتوباً بغير طريقة كتابته في سجل موجود أو في سطر قبله، فيُعدّ هو نفسه "
                   "(انظر «أسماء متشابهة»). صحّح الاسم في الملف إن كانا شخصين أو شيئين مختلفين.")
                   .arg(lookAlikes);
  Finish(QStringLiteral("استيراد من ملف إكسل"), summary, QStringLiteral("استيراد"));
}

ImportPreviewDialog::ImportPreviewDialog(const TFetBook& fet, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("importFetPreview"));
  const TSchoolBook& book = fet.book;
  int sections = 0;
  // A grade without a section count counts as one section.
  for (const TBookGrade& grade : book.grades) sections += grade.sections.value_or(1);
  const int taken = fet.TakenPeriods();
  // The share is in whole percent, computed in 64 bits before dividing, and is 0 when the file has
  // no activity periods; 45 of 60 gives 75.
  const int share = fet.activityPeriods > 0 ? static_cast<int>(100LL * taken / fet.activityPeriods) : 0;
  // An import that leaves out more than it brings says so before anything else.
  QString summary =
      fet.MostlyLeftOut()
          ? QStringLiteral("تنبيه: لا يُستورد من حصص أنشطة الملف إلا %1 من %2 (%3٪)، وانظر ما لم يُستورد ولماذا.\n")
                .arg(taken)
                .arg(fet.activityPeriods)
                .arg(share)
          : QString();
  // dayCount and dayLen are dereferenced without a check, so the book must hold both here.
  summary += QStringLiteral(
                 "تحل مدرسة الملف محل البيانات الحالية، خطوةً واحدة يمكن التراجع عنها. أيام الدوام: %1، الحصص "
                 "في اليوم: %2، الصفوف: %3، الشعب: %4، المواد: %5، المعلمون: %6، الإسناد: %7، الحصص المثبتة: %8.")
                 .arg(*book.school.dayCount)
                 .arg(*book.school.dayLen)
                 .arg(book.grades.size())
                 .arg(sections)
                 .arg(book.subjects.size())
                 .arg(book.teachers.size())
                 .arg(book.assignments.size())
                 .arg(book.lessons.size());
  summary +=
      QStringLiteral("\nحصص أنشطة الملف: %1، يُستورد منها %2 (%3٪).").arg(fet.activityPeriods).arg(taken).arg(share);
  fSheets = new QListWidget(this);
  fPages = new QStackedWidget(this);
  // The dropped-elements page is always added first, even when the list is empty, so it is the
  // page shown at the start.
  AddPage(QStringLiteral("ما لا مقابل له هنا"), KindsPage(fet.dropped, QStringLiteral("ما لم يُستورد"), fPages));
  if (!fet.kept.empty()) {
    AddPage(QStringLiteral("ما تحفظه قواعد البرنامج"),
            KindsPage(fet.kept, QStringLiteral("قاعدة الملف، وما يحفظها هنا"), fPages));
  }
  // The comparison with the current data set is shown, although the import replaces that data set.
  AddPage(QStringLiteral("مقارنة بالبيانات الحالية"), PlanPage(PlanSchoolBook(book), fPages));
  if (fet.dropped.empty()) summary += QStringLiteral("\nاستُورد كل ما في الملف.");
  const auto lookAlikes = BookLookAlikes(book);
  if (!lookAlikes.empty()) {
    // The whole book's look-alikes are wrapped as a single sheet named FET with zero counts and no
    // rows, so LookAlikesPage can list them like the workbook's.
    const std::vector<TSheetPreview> asOneSheet{{"FET", {}, 0, 0, 0, lookAlikes}};
    AddPage(QStringLiteral("أسماء متشابهة\n%1").arg(lookAlikes.size()), LookAlikesPage(asOneSheet, fPages));
    summary +=
        QStringLiteral("\nفي الملف %1 اسماً يشبه اسماً قبله فيُعدّ هو نفسه (انظر «أسماء متشابهة»).").arg(lookAlikes.size());
  }
  HelpWindow::OfferHelpKey(*this, 1170);
  Finish(QStringLiteral("استيراد من ملف FET"), summary, QStringLiteral("استيراد"));
}

// Adding to both widgets together keeps a list row and its page at the same index.
void ImportPreviewDialog::AddPage(const QString& title, QWidget* page) {
  fSheets->addItem(title);
  fPages->addWidget(page);
}

// Selecting a row switches the page only through the connection made in Finish.
void ImportPreviewDialog::SelectPage(int index) { fSheets->setCurrentRow(index); }

void ImportPreviewDialog::Finish(const QString& title, const QString& summary, const QString& doText) {
  setWindowTitle(title);
  setLayoutDirection(Qt::RightToLeft);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(summary, this);
  label->setObjectName(QStringLiteral("summary"));
  label->setWordWrap(true);
  layout->addWidget(label);
  auto* body = new QHBoxLayout;
  fSheets->setObjectName(QStringLiteral("sheets"));
  fSheets->setMaximumWidth(230);
  // The connection is made before the first row is selected, so the list and the stack agree from
  // the start.
  connect(fSheets, &QListWidget::currentRowChanged, fPages, &QStackedWidget::setCurrentIndex);
  fSheets->setCurrentRow(0);
  body->addWidget(fSheets);
  body->addWidget(fPages, 1);
  layout->addLayout(body, 1);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* accept = buttons->addButton(doText, QDialogButtonBox::AcceptRole);
  accept->setObjectName(QStringLiteral("import"));
  buttons->addButton(QStringLiteral("إلغاء الأمر"), QDialogButtonBox::RejectRole);
  // The accept button ends the dialog as Accepted, which RunPreview turns into true; the cancel
  // button ends it as rejected.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(900, 560);
}

}  // namespace vantorel
