#pragma once
// The schedules window's first page: how many lessons are placed and how many remain, the
// statistics of the timetable, how compact it is, why lessons are left, and the buttons of the
// passes over it.
#include <QWidget>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace vantorel {

class WhyReportView;

class RunInfoPage : public QWidget {
  Q_OBJECT
 public:
  explicit RunInfoPage(QWidget* parent);

  // Recomputes what the page shows; the statistics' nodes the person opened or closed stay so.
  void Fill();

  QTreeWidget& StatisticsTree() const { return *fTree; }
  QString RemainingText() const;
  QPushButton& ImproveButton() const { return *fImprove; }
  QPushButton& CompactButton() const { return *fCompact; }
  QPushButton& CompleteButton() const { return *fComplete; }
  // Whether a run of every timetable that leaves lessons is followed by the completion.
  QCheckBox& CompleteAfterRunBox() const { return *fCompleteAfterRun; }
  WhyReportView& WhyView() const { return *fWhy; }

 private:
  QTreeWidget* fTree = nullptr;
  QPushButton* fImprove = nullptr;
  QPushButton* fCompact = nullptr;
  QPushButton* fComplete = nullptr;
  QCheckBox* fCompleteAfterRun = nullptr;
  WhyReportView* fWhy = nullptr;  // why lessons are left
  QLabel* fQuality = nullptr;    // how compact the timetable is, beside the statistics
  QLabel* fRemaining = nullptr;  // how many lessons are placed and how many remain
  std::vector<bool> fExpanded;   // the statistics tree's first nodes, kept across refills
};

}  // namespace vantorel
