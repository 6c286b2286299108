/*
 * Lists the working file's kept copies in a read-only table and replaces the open school with a
 * chosen one. Fill asks TSchoolCopies for the list, summarizes each copy's file and keeps the list
 * in fCopies, whose order matches the table rows. BringBackChosen opens the chosen file through
 * OpenFileAsOneStep and then fills the table again.
 */
#include "ui/copies/KeptCopiesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/AppFolders.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/ImportStep.h"

namespace vantorel {
namespace {

// The column order of the table; kColumns, last, is the column count.
enum Column { kWhen, kSchool, kTeachers, kSections, kPlaced, kColumns };

// Cells are selectable but not editable, so the table only shows.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

QTableWidgetItem* Cell(int number) { return Cell(QString::number(number)); }

}  // namespace

KeptCopiesDialog::KeptCopiesDialog(DesktopDocument& document, QWidget* parent) : QDialog(parent), fDocument(document) {
  setWindowTitle(QStringLiteral("النسخ المحفوظة تلقائياً"));
  setLayoutDirection(Qt::RightToLeft);
  auto* layout = new QVBoxLayout(this);
  const TSchoolCopies copies = TSchoolCopies::OfWorkingFile();
  auto* about = new QLabel(
      QString::fromStdString("يحفظ البرنامج نسخة من ملف العمل قبل كل فتح أو استرجاع أو استيراد، وعند أول حفظ في "
                             "كل يوم، ويُبقي آخر " + std::to_string(kCopiesKept) + " نسخة في المجلد " +
                             IsolatedPathText(copies.Folder())),
      this);
  about->setWordWrap(true);
  // Plain text because the label quotes a folder path.
  about->setTextFormat(Qt::PlainText);
  layout->addWidget(about);

  fTable = new QTableWidget(0, kColumns, this);
  fTable->setHorizontalHeaderLabels({QStringLiteral("التاريخ والوقت"), QStringLiteral("المدرسة"),
                                     QStringLiteral("المعلمون"), QStringLiteral("الشعب"),
                                     QStringLiteral("الحصص الموضوعة")});
  fTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  fTable->setSelectionMode(QAbstractItemView::SingleSelection);
  fTable->verticalHeader()->hide();
  fTable->horizontalHeader()->setSectionResizeMode(kSchool, QHeaderView::Stretch);
  fTable->setAccessibleName(QStringLiteral("النسخ المحفوظة"));
  layout->addWidget(fTable, 1);

  auto* buttons = new QDialogButtonBox(this);
  fBringBack = buttons->addButton(QStringLiteral("است&رجاع النسخة المختارة"), QDialogButtonBox::ActionRole);
  QPushButton* close = buttons->addButton(QStringLiteral("إغلاق"), QDialogButtonBox::RejectRole);
  // Close is the default, so Enter closes the dialog instead of replacing the school.
  close->setDefault(true);
  layout->addWidget(buttons);
  // The dialog closes only when a copy actually replaced the school; otherwise it stays open with
  // the refreshed list.
  connect(fBringBack, &QPushButton::clicked, this, [this] {
    if (BringBackChosen()) accept();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(fTable, &QTableWidget::itemSelectionChanged, this,
          [this] { fBringBack->setEnabled(fTable->currentRow() >= 0); });
  HelpWindow::OfferHelpKey(*this, 1190);
  Fill();
  resize(760, 420);
}

void KeptCopiesDialog::Fill() {
  // The list is read again on each call. A copy whose file cannot be summarized shows its time and
  // a note, and its count cells stay empty.
  fCopies = TSchoolCopies::OfWorkingFile().List();
  fTable->setRowCount(static_cast<int>(fCopies.size()));
  for (int row = 0; row < fTable->rowCount(); ++row) {
    const TKeptCopy& copy = fCopies[static_cast<size_t>(row)];
    const TSchoolSummary school = SummarizeDataFile(copy.file);
    fTable->setItem(row, kWhen, Cell(QString::fromStdString(copy.when)));
    if (!school.readable) {
      fTable->setItem(row, kSchool, Cell(QStringLiteral("(لا يمكن قراءتها)")));
      continue;
    }
    fTable->setItem(row, kSchool, Cell(QString::fromStdString(school.name)));
    fTable->setItem(row, kTeachers, Cell(school.teachers));
    fTable->setItem(row, kSections, Cell(school.sections));
    fTable->setItem(row, kPlaced, Cell(school.placedLessons));
  }
  // After the columns are sized to their contents, the school column is set to stretch again.
  fTable->resizeColumnsToContents();
  fTable->horizontalHeader()->setSectionResizeMode(kSchool, QHeaderView::Stretch);
  // The first row is chosen, and the button enabled, only when there is a copy.
  if (!fCopies.empty()) fTable->setCurrentCell(0, kWhen);
  fBringBack->setEnabled(!fCopies.empty());
}

bool KeptCopiesDialog::BringBackChosen() {
  const int row = fTable->currentRow();
  if (row < 0 || static_cast<size_t>(row) >= fCopies.size()) return false;
  // Taken as a copy, not a reference, because the Fill below replaces fCopies.
  const TKeptCopy chosen = fCopies[static_cast<size_t>(row)];
  const bool replaced = OpenFileAsOneStep(fDocument, chosen.file,
                                          QStringLiteral("استرجاع نسخة ") + QString::fromStdString(chosen.when),
                                          "استرجاع النسخة", false);
  // The table is refilled whether or not the open succeeded, since opening can keep a new copy of
  // the working file.
  Fill();
  return replaced;
}

}  // namespace vantorel
