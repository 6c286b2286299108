/*
 * Reports absences and cover lessons from a cover history file over a chosen date range. Fill
 * opens the history for reading and asks it for the range's report. It writes the result to the
 * teacher table, the bar chart and the uncovered table, and builds fReport from the same data;
 * Print and SaveWorkbook use fReport as it stands. Changing either date refills everything, and
 * SetRange moves both dates with a single fill.
 */
#include "ui/cover/CoverReportDialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "base/AppFolders.h"
#include "base/PersonPort.h"
#include "history/CoverHistory.h"
#include "platform/XlsxConverter.h"
#include "reports/print/PrintJob.h"
#include "reports/print/TableReportPrintout.h"
#include "ui/print/PrintForm.h"
#include "ui/shell/QtFileChooser.h"
#include "ui/shell/GuardedApplication.h"
#include "ui/cover/CoverWidgets.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/WindowId.h"

namespace vantorel {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The TCoverDate text is read as an ISO date.
QDate QDateOf(TCoverDate date) { return QDate::fromString(Q(date.Text()), Qt::ISODate); }

// One colour per measure, shared by the chart's key and its bars.
const QColor kCoverColour(0x2e, 0x7d, 0x32);
const QColor kAbsenceColour(0xc6, 0x28, 0x28);

}  // namespace

// The chart's height depends on the bar count, so the layout is told to ask for the size hint
// again.
void TCoverBarChart::SetBars(std::vector<TBar> bars) {
  fBars = std::move(bars);
  updateGeometry();
  update();
}

// Two rows per teacher plus three for the key and the space around it: with 4 bars and a 16-pixel
// font the hint is (8 + 3) × 16 = 176 pixels high and 420 wide.
QSize TCoverBarChart::sizeHint() const {
  const int row = fontMetrics().height();
  return {420, (static_cast<int>(fBars.size()) * 2 + 3) * row};
}

void TCoverBarChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  const QFontMetrics metrics = fontMetrics();
  const int row = metrics.height();
  int names = metrics.horizontalAdvance(QStringLiteral("حصص الاحتياط"));
  // most starts at 1, so bar lengths never divide by zero when every count is 0.
  int most = 1;
  for (const TBar& bar : fBars) {
    names = std::max(names, metrics.horizontalAdvance(bar.name));
    most = std::max({most, bar.covers, bar.absences});
  }
  names += 12;
  // Right to left: the names at the right edge, the bars grow toward the left.
  const int right = width() - 6 - names;
  // Room on the left for the number beside the longest bar.
  const int numberRoom = metrics.horizontalAdvance(QString::number(most)) + 12;
  // span is the longest bar's length, never under 10 pixels however narrow the widget.
  const int span = std::max(10, right - 6 - numberRoom);
  int y = row / 2;
  // The key.
  const std::pair<QColor, QString> key[] = {{kCoverColour, QStringLiteral("حصص الاحتياط")},
                                            {kAbsenceColour, QStringLiteral("أيام الغياب")}};
  // The key is laid out from the right edge leftward: a swatch, then its label, then a gap of two
  // rows before the next entry.
  int x = width() - 6;
  for (const auto& [colour, text] : key) {
    painter.fillRect(x - row, y + 2, row - 4, row - 4, colour);
    x -= row + 4;
    const int w = metrics.horizontalAdvance(text);
    painter.setPen(palette().text().color());
    painter.drawText(QRect(x - w, y, w, row), Qt::AlignRight | Qt::AlignVCenter, text);
    x -= w + 2 * row;
  }
  y += 2 * row;
  // Each teacher takes two rows, covers above and absences below, with the name centred across
  // both on the right.
  for (const TBar& bar : fBars) {
    painter.setPen(palette().text().color());
    painter.drawText(QRect(right + 6, y, names, 2 * row), Qt::AlignRight | Qt::AlignVCenter, bar.name);
    const std::pair<int, QColor> values[] = {{bar.covers, kCoverColour}, {bar.absences, kAbsenceColour}};
    int top = y;
    for (const auto& [value, colour] : values) {
      // Lengths scale to the largest count: with a span of 200 and most at 8, a count of 3 draws 3
      // × 200 / 8 = 75 pixels (integer division). Each count is written just left of its bar.
      const int length = value * span / most;
      painter.fillRect(right - length, top + 1, length, row - 2, colour);
      painter.setPen(palette().text().color());
      painter.drawText(QRect(right - length - numberRoom, top, numberRoom - 4, row), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(value));
      top += row;
    }
    y += 2 * row;
  }
}

// With no chooser given, the file dialog chooser ChooseFileWithDialog is used.
TCoverReportDialog::TCoverReportDialog(std::filesystem::path historyFile, TCoverDate from, TCoverDate to,
                                       QWidget* parent, TFileChooser chooseFile)
    : QDialog(parent),
      fHistoryFile(std::move(historyFile)),
      fChooseFile(chooseFile ? std::move(chooseFile) : TFileChooser(ChooseFileWithDialog)) {
  setWindowTitle(QStringLiteral("تقرير الفصل — الغياب والاحتياط"));
  setLayoutDirection(Qt::RightToLeft);
  auto* layout = new QVBoxLayout(this);
  auto* range = new QHBoxLayout;
  fFrom = CoverDateBox(QDateOf(from), this);
  fTo = CoverDateBox(QDateOf(to), this);
  auto* fromLabel = new QLabel(QStringLiteral("&من"), this);
  fromLabel->setBuddy(fFrom);
  auto* toLabel = new QLabel(QStringLiteral("إ&لى"), this);
  toLabel->setBuddy(fTo);
  for (QWidget* w : std::initializer_list<QWidget*>{fromLabel, fFrom, toLabel, fTo}) range->addWidget(w);
  range->addStretch(1);
  layout->addLayout(range);

  auto* body = new QHBoxLayout;
  fTeachers = CoverTable({QStringLiteral("المعلم"), QStringLiteral("حصص الاحتياط"), QStringLiteral("أيام الغياب")}, this);
  fTeachers->setObjectName(QStringLiteral("teachers"));
  fTeachers->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fTeachers->setMinimumWidth(340);
  fChart = new TCoverBarChart(this);
  // The scroll area resizes the chart, and scrolls once the chart's size hint, which grows with
  // the teachers, is taller than the area.
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(fChart);
  scroll->setWidgetResizable(true);
  scroll->setMinimumWidth(440);
  body->addWidget(fTeachers, 2);
  body->addWidget(scroll, 3);
  layout->addLayout(body, 3);

  fUncoveredLabel = new QLabel(this);
  fUncovered = CoverTable({QStringLiteral("التاريخ"), QStringLiteral("الحصة"), QStringLiteral("الشعبة"),
                      QStringLiteral("المادة"), QStringLiteral("المعلم الغائب")},
                     this);
  fUncovered->setObjectName(QStringLiteral("uncovered"));
  fUncovered->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(fUncoveredLabel);
  layout->addWidget(fUncovered, 1);
  layout->addWidget(BuildButtons());
  // Each date change refills the whole report.
  connect(fFrom, &QDateEdit::dateChanged, this, [this] { RunGuarded([this] { Fill(); }); });
  connect(fTo, &QDateEdit::dateChanged, this, [this] { RunGuarded([this] { Fill(); }); });
  HelpWindow::OfferHelpKey(*this, HelpTopic(WindowId::DailyCover));
  resize(900, 640);
  // Fill runs last, once every table, label and the chart exist.
  Fill();
}

QWidget* TCoverReportDialog::BuildButtons() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  fPrint = new QPushButton(QStringLiteral("&طباعة التقرير"), row);
  fPdf = new QCheckBox(QStringLiteral("حفظ كملف PDF بدلاً من الطابعة"), row);
  fWorkbook = new QPushButton(QStringLiteral("حفظ كملف إ&كسل…"), row);
  fOutcome = new QLabel(row);
  fOutcome->setTextFormat(Qt::PlainText);  // it quotes a path
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, row);
  close->button(QDialogButtonBox::Close)->setText(QStringLiteral("إ&غلاق"));
  for (QWidget* w : std::initializer_list<QWidget*>{fPrint, fPdf, fWorkbook}) layout->addWidget(w);
  layout->addWidget(fOutcome, 1);
  layout->addWidget(close);
  connect(fPrint, &QPushButton::clicked, this, [this] { RunGuarded([this] { Print(); }); });
  connect(fWorkbook, &QPushButton::clicked, this, [this] { RunGuarded([this] { SaveWorkbook(); }); });
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
  return row;
}

QString TCoverReportDialog::RangeText() const {
  return fFrom->date().toString(Qt::ISODate) + QStringLiteral(" إلى ") + fTo->date().toString(Qt::ISODate);
}

// Prints the report of the last Fill; the outcome text appears only when the result is Printed.
void TCoverReportDialog::Print() {
  TTableReportPrintout printout(fReport);
  QString outcome;
  const TPrintResult result =
      PrintOnPrinterOrPdf(this, fPdf->isChecked(), fChooseFile, "تقرير الفصل", fTo->date(),
                          [&printout](TPrintDevice& device) { return PrintReport(printout, device); }, outcome);
  if (result == TPrintResult::Printed) fOutcome->setText(outcome);
}

void TCoverReportDialog::SaveWorkbook() {
  TFileDialogSpec spec;
  spec.title = "حفظ تقرير الفصل كملف إكسل";
  spec.filter = "ملفات إكسل|*.xlsx";
  spec.defaultExtension = "xlsx";
  spec.initialName = "تقرير الفصل " + RangeText().toStdString() + ".xlsx";
  spec.initialFolder = TAppFolders::GetDataFolder();
  const std::optional<std::filesystem::path> file = fChooseFile(spec);
  // Nothing happens if the person cancels the file choice.
  if (!file) return;
  // The workbook is written as an XML spreadsheet first, beside nothing of the person's.
  QTemporaryDir scratch;
  // The report is first written as XML into a temporary folder and then converted to xlsx at the
  // chosen path; QTemporaryDir removes the folder when scratch goes out of scope.
  const std::filesystem::path xml = std::filesystem::path(scratch.path().toStdString()) / "report.xml";
  std::string error;
  WaitCursor busy;
  // The checks stop at the first failure, so error holds that step's message; if the temporary
  // folder itself is invalid, nothing has set error.
  if (!scratch.isValid() || !SaveTableReportWorkbook(fReport, xml, error) || !ConvertToXlsx(xml, *file, &error)) {
    ShowInfo("تعذر حفظ التقرير: " + error, kErrorCaption);
    return;
  }
  fOutcome->setText(QStringLiteral("كُتب الملف ") + Q(IsolatedPathText(*file)));
}

// fFrom's signal is blocked, so only fTo's change triggers Fill, once for both dates.
void TCoverReportDialog::SetRange(TCoverDate from, TCoverDate to) {
  const QSignalBlocker quiet(fFrom);
  fFrom->setDate(QDateOf(from));
  fTo->setDate(QDateOf(to));  // fills
}

void TCoverReportDialog::Fill() {
  std::string error;
  // The history is opened again on every fill, read-only. On failure the error is shown and the
  // tables keep their previous content.
  const auto history = TCoverHistory::Open(fHistoryFile, error, 5000, THistoryAccess::Read);
  if (history == nullptr) {
    ShowInfo(error, kErrorCaption);
    return;
  }
  const THistoryReport report = history->Report(fFrom->date().toString(Qt::ISODate).toStdString(),
                                                fTo->date().toString(Qt::ISODate).toStdString());
  // Every teacher of the stretch, the most covers first, then by name.
  std::map<std::string, TCoverBarChart::TBar> byName;
  // Merging by name gives one bar per teacher named in either list, with 0 for the missing count,
  // and the map puts them in name order.
  for (const auto& [name, count] : report.covers) byName[name].covers = count;
  for (const auto& [name, count] : report.absences) byName[name].absences = count;
  std::vector<TCoverBarChart::TBar> bars;
  for (auto& [name, bar] : byName) {
    bar.name = Q(name);
    bars.push_back(bar);
  }
  // The stable sort keeps that name order among equal covers: A with 2, B with 5 and C with 2
  // become B, A, C.
  std::stable_sort(bars.begin(), bars.end(), [](const auto& a, const auto& b) { return a.covers > b.covers; });
  fTeachers->setRowCount(static_cast<int>(bars.size()));
  for (int row = 0; row < static_cast<int>(bars.size()); ++row) {
    const auto& bar = bars[static_cast<size_t>(row)];
    fTeachers->setItem(row, 0, new QTableWidgetItem(bar.name));
    fTeachers->setItem(row, 1, new QTableWidgetItem(QString::number(bar.covers)));
    fTeachers->setItem(row, 2, new QTableWidgetItem(QString::number(bar.absences)));
  }
  fTeachers->resizeColumnsToContents();
  fChart->SetBars(bars);
  // fReport is rebuilt from nothing each time, so printing and the workbook match the dates shown.
  fReport = {"تقرير الفصل — الغياب والاحتياط، من " + RangeText().toStdString(), {}};
  TReportTable& teachers = fReport.tables.emplace_back(
      TReportTable{"المعلمون", {"المعلم", "حصص الاحتياط", "أيام الغياب"}, {}});
  for (const auto& bar : bars)
    teachers.rows.push_back({bar.name.toStdString(), std::to_string(bar.covers), std::to_string(bar.absences)});

  // The label counts the uncovered lessons in the range.
  fUncoveredLabel->setText(QStringLiteral("حصص بقيت بلا تغطية: %1").arg(report.uncovered.size()));
  fUncovered->setRowCount(static_cast<int>(report.uncovered.size()));
  for (int row = 0; row < static_cast<int>(report.uncovered.size()); ++row) {
    // Each uncovered lesson fills the five columns in header order, with the period as a number.
    const auto& [date, lesson] = report.uncovered[static_cast<size_t>(row)];
    const QString texts[] = {Q(date), QString::number(lesson.period), Q(lesson.section), Q(lesson.subject),
                             Q(lesson.absentTeacher)};
    for (int column = 0; column < 5; ++column) fUncovered->setItem(row, column, new QTableWidgetItem(texts[column]));
  }
  TReportTable& uncovered = fReport.tables.emplace_back(
      TReportTable{"حصص بلا تغطية", {"التاريخ", "الحصة", "الشعبة", "المادة", "المعلم الغائب"}, {}});
  for (const auto& [date, lesson] : report.uncovered)
    uncovered.rows.push_back({date, std::to_string(lesson.period), lesson.section, lesson.subject, lesson.absentTeacher});
  fUncovered->resizeColumnsToContents();
}

}  // namespace vantorel
