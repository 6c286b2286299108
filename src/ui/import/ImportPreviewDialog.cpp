#include "ui/import/ImportPreviewDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/shell/HelpWindow.h"

namespace vantorel {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QTableWidget* SheetPage(const TSheetTable& table, const TSheetPreview* preview, QWidget* parent) {
  auto* grid = new QTableWidget(parent);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setLayoutDirection(Qt::RightToLeft);
  size_t columns = 0;
  for (const auto& row : table.rows) columns = std::max(columns, row.size());
  grid->setColumnCount(static_cast<int>(columns) + 1);
  QStringList headings{QStringLiteral("الحالة")};
  if (!table.rows.empty())
    for (size_t c = 0; c < columns; ++c)
      headings << (c < table.rows[0].size() ? Text(table.rows[0][c]) : QString());
  grid->setHorizontalHeaderLabels(headings);
  int shown = 0;
  for (size_t r = 1; r < table.rows.size(); ++r) {
    const auto& cells = table.rows[r];
    if (cells.empty()) continue;
    grid->insertRow(shown);
    const int sheetRow = static_cast<int>(r) + 1;
    QString state;
    if (preview != nullptr) {
      const auto found = preview->rows.find(sheetRow);
      if (found != preview->rows.end())
        state = found->second == TRowChange::Added ? QStringLiteral("جديد") : QStringLiteral("تعديل");
    }
    grid->setVerticalHeaderItem(shown, new QTableWidgetItem(QString::number(sheetRow)));
    grid->setItem(shown, 0, new QTableWidgetItem(state));
    for (size_t c = 0; c < cells.size(); ++c) grid->setItem(shown, static_cast<int>(c) + 1, new QTableWidgetItem(Text(cells[c])));
    ++shown;
  }
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return grid;
}

}  // namespace

ImportPreviewDialog::ImportPreviewDialog(const TSheetTables& tables, const std::vector<TSheetPreview>& preview,
                                         QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("importWorkbookPreview"));
  QStringList lines;
  fPages = new QTabWidget(this);
  for (const TSheetTable& table : tables) {
    const TSheetPreview* sheet = nullptr;
    for (const TSheetPreview& p : preview)
      if (p.sheet == table.name) sheet = &p;
    if (sheet == nullptr) continue;
    lines << QStringLiteral("%1: %2 جديد، %3 تعديل").arg(Text(table.name)).arg(sheet->added).arg(sheet->changed);
    fPages->addTab(SheetPage(table, sheet, fPages), Text(table.name));
  }
  if (lines.isEmpty()) lines << QStringLiteral("لا يوجد في الملف ما يُستورد.");
  HelpWindow::OfferHelpKey(*this, 1160);
  Finish(QStringLiteral("استيراد من ملف إكسل"),
         QStringLiteral("سيُضاف إلى البيانات الحالية ما هو «جديد» ويُعدّل ما هو «تعديل»، خطوةً واحدة يمكن "
                        "التراجع عنها:\n") +
             lines.join(QLatin1Char('\n')),
         QStringLiteral("استيراد"));
}

ImportPreviewDialog::ImportPreviewDialog(const TFetBook& fet, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("importFetPreview"));
  const TSchoolBook& book = fet.book;
  int sections = 0;
  for (const TBookGrade& grade : book.grades) sections += grade.sections.value_or(1);
  QString summary = QStringLiteral(
                        "ستحل محل البيانات الحالية مدرسةُ الملف: %1 أيام × %2 حصص، %3 صفوف فيها %4 شعبة، %5 مادة، %6 "
                        "معلم، %7 إسناد، %8 حصة مثبتة.")
                        .arg(*book.school.dayCount)
                        .arg(*book.school.dayLen)
                        .arg(book.grades.size())
                        .arg(sections)
                        .arg(book.subjects.size())
                        .arg(book.teachers.size())
                        .arg(book.assignments.size())
                        .arg(book.lessons.size());
  auto* dropped = new QTableWidget(static_cast<int>(fet.dropped.size()), 3, this);
  dropped->setLayoutDirection(Qt::RightToLeft);
  dropped->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dropped->setHorizontalHeaderLabels({QStringLiteral("ما لم يُستورد"), QStringLiteral("العدد"), QStringLiteral("حصصه")});
  for (size_t i = 0; i < fet.dropped.size(); ++i) {
    const TFetDropped& kind = fet.dropped[i];
    dropped->setItem(static_cast<int>(i), 0, new QTableWidgetItem(Text(kind.arabic)));
    dropped->setItem(static_cast<int>(i), 1, new QTableWidgetItem(QString::number(kind.count)));
    dropped->setItem(static_cast<int>(i), 2, new QTableWidgetItem(kind.periods > 0 ? QString::number(kind.periods) : QString()));
  }
  dropped->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  fPages = new QTabWidget(this);
  fPages->addTab(dropped, QStringLiteral("ما لا مقابل له هنا"));
  if (fet.dropped.empty()) summary += QStringLiteral("\nاستُورد كل ما في الملف.");
  HelpWindow::OfferHelpKey(*this, 1170);
  Finish(QStringLiteral("استيراد من ملف FET"), summary, QStringLiteral("استيراد"));
}

void ImportPreviewDialog::Finish(const QString& title, const QString& summary, const QString& doText) {
  setWindowTitle(title);
  setLayoutDirection(Qt::RightToLeft);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(summary, this);
  label->setObjectName(QStringLiteral("summary"));
  label->setWordWrap(true);
  layout->addWidget(label);
  layout->addWidget(fPages, 1);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* accept = buttons->addButton(doText, QDialogButtonBox::AcceptRole);
  accept->setObjectName(QStringLiteral("import"));
  buttons->addButton(QStringLiteral("إلغاء الأمر"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(760, 520);
}

}  // namespace vantorel
