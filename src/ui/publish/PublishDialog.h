#pragma once
// "نشر الجداول…": where to write the timetables' web site, and the term whose calendars go with it.
// Publishing reads the data and changes nothing in them. A refusal (a folder of someone else's files,
// a term that ends before it starts) is told inside the dialog, which stays open to fix it.
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantorel {

class TPublishDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TPublishDialog(QWidget* parent = nullptr);

  QLineEdit* FolderField() const { return fFolder; }
  QCheckBox* CalendarsChoice() const { return fCalendars; }
  QDateEdit* TermStart() const { return fTermStart; }
  QDateEdit* TermEnd() const { return fTermEnd; }
  QCheckBox* OpenChoice() const { return fOpen; }
  QPushButton* PublishButton() const { return fPublish; }
  QLabel* Problem() const { return fProblem; }

 private:
  void ChooseFolder();
  void Publish();

  QLineEdit* fFolder = nullptr;
  QCheckBox* fCalendars = nullptr;
  QDateEdit* fTermStart = nullptr;
  QDateEdit* fTermEnd = nullptr;
  QCheckBox* fOpen = nullptr;
  QPushButton* fPublish = nullptr;
  QLabel* fProblem = nullptr;
};

}  // namespace vantorel
