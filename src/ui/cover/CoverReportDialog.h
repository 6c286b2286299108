#pragma once
// The term report of the daily cover: between two dates, the covers and the days of absence of each
// teacher as a table and a bar chart, and the lessons that were left without cover.
#include <QDialog>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "cover/CoverDate.h"
#include "reports/TableReport.h"
#include "storage/DataFile.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

namespace vantorel {

// Horizontal bars, one pair per teacher (covers, days absent), names on the right.
class TCoverBarChart : public QWidget {
 public:
  struct TBar {
    QString name;
    int covers = 0;
    int absences = 0;
  };
  explicit TCoverBarChart(QWidget* parent = nullptr) : QWidget(parent) {}
  void SetBars(std::vector<TBar> bars);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<TBar> fBars;
};

class TCoverReportDialog : public QDialog {
  Q_OBJECT
 public:
  // chooseFile names the files of the PDF and the workbook (the save dialog by default).
  TCoverReportDialog(std::filesystem::path historyFile, TCoverDate from, TCoverDate to, QWidget* parent = nullptr,
                     TFileChooser chooseFile = {});

  QTableWidget* Teachers() const { return fTeachers; }
  QTableWidget* Uncovered() const { return fUncovered; }
  TCoverBarChart* Chart() const { return fChart; }
  QPushButton* PrintButton() const { return fPrint; }
  QPushButton* WorkbookButton() const { return fWorkbook; }
  QCheckBox* PdfChoice() const { return fPdf; }
  QLabel* Outcome() const { return fOutcome; }
  // The report as shown, for paper and the workbook.
  const TTableReport& Report() const { return fReport; }
  void SetRange(TCoverDate from, TCoverDate to);

 private:
  void Fill();
  QWidget* BuildButtons();
  void Print();
  void SaveWorkbook();
  // "2026-09-06 إلى 2027-01-14"
  QString RangeText() const;

  std::filesystem::path fHistoryFile;
  QDateEdit* fFrom = nullptr;
  QDateEdit* fTo = nullptr;
  QTableWidget* fTeachers = nullptr;
  QTableWidget* fUncovered = nullptr;
  QLabel* fUncoveredLabel = nullptr;
  TCoverBarChart* fChart = nullptr;
  QPushButton* fPrint = nullptr;
  QPushButton* fWorkbook = nullptr;
  QCheckBox* fPdf = nullptr;
  QLabel* fOutcome = nullptr;
  TFileChooser fChooseFile;
  TTableReport fReport;
};

}  // namespace vantorel
