#pragma once
// "شروط المدرسة": how the teachers' periods are spread over their day, the school-wide choice
// that the improvement pass of the schedules window follows.
#include <QWidget>

class QListWidget;

namespace vantorel {

class DesktopDocument;

class TSchoolConditionsPage : public QWidget {
  Q_OBJECT
 public:
  TSchoolConditionsPage(DesktopDocument& document, QWidget* parent);

  // Shows the school's choice; the page always has its data.
  bool Build();

  QListWidget* DistributionList() const { return fDistribution; }

 private:
  DesktopDocument& fDocument;
  QListWidget* fDistribution = nullptr;
  bool fFilling = false;
};

}  // namespace vantorel
