#pragma once
// The schedules window's answer to "why are lessons left?": the bottlenecks of the report of the
// engine (engine/WhyReport.h), most telling first, each with the lessons it holds back beneath it.
// Activating a bottleneck opens the window where it is changed.
#include <QTreeWidget>
#include <vector>

#include "engine/WhyReport.h"

namespace vantorel {

class WhyReportView : public QTreeWidget {
 public:
  explicit WhyReportView(QWidget* parent = nullptr);
  // Asks the engine again; empty (and hidden) when no lesson is left or none is placed yet.
  void Refresh();

 private:
  void Open(QTreeWidgetItem* item);

  std::vector<TBottleneck> fBottlenecks;
};

}  // namespace vantorel
