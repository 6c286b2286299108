#pragma once
// "الشروط": the conditions that limit where lessons may go, on three pages: the school's way of
// spreading a teacher's periods, each teacher's limits per day and per period, and each subject's
// repetition per period. A page is built from the data when it is shown; a page whose data do not
// exist yet refuses to open and the window stays on the page it was on.
#include "ui/shell/GeneralInputForm.h"

class QTabWidget;

namespace vantorel {

class TSchoolConditionsPage;
class TSubjectConditionsPage;
class TTeacherConditionsPage;

class TRestrictionsForm : public TGeneralInputForm {
  Q_OBJECT
 public:
  enum { SchoolPage, TeachersPage, SubjectsPage };

  explicit TRestrictionsForm(Shell& shell);

  int PageCount() const override { return 3; }
  int Page() const override { return fShownPage; }
  void ShowPage(int page) override;
  void Reread() override;
  int CurrentHelpTopic() const override;

  QTabWidget* Pages() const { return fPages; }
  TSchoolConditionsPage& SchoolConditions() const { return *fSchool; }
  TTeacherConditionsPage& TeacherConditions() const { return *fTeachers; }
  TSubjectConditionsPage& SubjectConditions() const { return *fSubjects; }

 protected:
  // The page is built each time the window comes into view (the program hides a window when
  // another one becomes active), not when one of its own message boxes gives the focus back.
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Builds the page from the data; false when it refuses to open.
  bool BuildPage(int page);
  void TabChosen(int page);

  QTabWidget* fPages = nullptr;
  TSchoolConditionsPage* fSchool = nullptr;
  TTeacherConditionsPage* fTeachers = nullptr;
  TSubjectConditionsPage* fSubjects = nullptr;
  int fShownPage = SchoolPage;
  bool fChangingPage = false;
};

}  // namespace vantorel
