#pragma once
// "شروط المواد": for every subject, the most times it may fall at each period of the day over the
// week. The chosen subject's limits are typed in the grid below the list and stored with
// "تصحيح"; suitable limits can be calculated for all subjects. Every change is one undoable step.
#include <QWidget>

class QPushButton;
class QTableWidget;

namespace vantorel {

class DesktopDocument;

class TSubjectConditionsPage : public QWidget {
  Q_OBJECT
 public:
  TSubjectConditionsPage(DesktopDocument& document, QWidget* parent);

  // Fills the subject grid and shows the current subject's limits; with no subjects tells the
  // person and answers false.
  bool Build();
  // The chosen subject's limits, from the data.
  void ShowRepetition();

  // The buttons.
  void StoreRepetition();
  void CalculateSuitableValues();

  QTableWidget* SubjectGrid() const { return fSubjects; }
  QTableWidget* RepetitionGrid() const { return fRepetition; }
  QPushButton* CorrectButton() const { return fCorrect; }
  QPushButton* CalculateButton() const { return fCalculate; }

 private:
  void FillSubjectGrid();

  DesktopDocument& fDocument;
  QTableWidget* fSubjects = nullptr;
  QTableWidget* fRepetition = nullptr;
  QPushButton* fCorrect = nullptr;
  QPushButton* fCalculate = nullptr;
  bool fFilling = false;
};

}  // namespace vantorel
