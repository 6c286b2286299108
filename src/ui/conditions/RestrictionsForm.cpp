#include "ui/conditions/RestrictionsForm.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>

#include "model/CurrentIndex.h"
#include "ui/shell/GuardedApplication.h"
#include "ui/conditions/PageWidgets.h"
#include "ui/conditions/SchoolConditionsPage.h"
#include "ui/conditions/SubjectConditionsPage.h"
#include "ui/conditions/TeacherConditionsPage.h"
#include "ui/shell/Shell.h"

namespace vantorel {

TRestrictionsForm::TRestrictionsForm(Shell& shell) : TGeneralInputForm(WindowId::Restrictions, shell) {
  setWindowTitle(QStringLiteral("الشروط"));
  fPages = new QTabWidget(this);
  fPages->setObjectName(QStringLiteral("pages"));
  fSchool = new TSchoolConditionsPage(shell.Document(), fPages);
  fTeachers = new TTeacherConditionsPage(shell.Document(), fPages);
  fSubjects = new TSubjectConditionsPage(shell.Document(), fPages);
  fPages->addTab(fSchool, QStringLiteral("شروط المدرسة"));
  fPages->addTab(fTeachers, QStringLiteral("شروط المعلمين"));
  fPages->addTab(fSubjects, QStringLiteral("شروط المواد"));
  setCentralWidget(fPages);
  connect(fPages, &QTabWidget::currentChanged, this, [this](int page) {
    if (!fChangingPage) RunGuarded([this, page] { TabChosen(page); });
  });
  resize(1120, 640);
  // "تصحيح" of the page shown; the school page stores as it is chosen and has none.
  shell.Commands().Bind(CommandId::Correct, this, [this] {
    if (fShownPage == TeachersPage) fTeachers->StoreLimits();
    if (fShownPage == SubjectsPage) fSubjects->StoreRepetition();
  });
}

bool TRestrictionsForm::BuildPage(int page) {
  switch (page) {
    case SchoolPage: return fSchool->Build();
    case TeachersPage: return fTeachers->Build();
    case SubjectsPage: return fSubjects->Build();
    default: return false;
  }
}

void TRestrictionsForm::TabChosen(int page) {
  if (BuildPage(page)) fShownPage = page;
  // A refused page is not asked for again the next time the window shows.
  CurrentIndex().RestrictionsPage = fShownPage;
  fChangingPage = true;
  fPages->setCurrentIndex(fShownPage);
  fChangingPage = false;
}

void TRestrictionsForm::ShowPage(int page) {
  if (page < 0 || page >= PageCount()) return;
  // A hidden window builds its page when it becomes active.
  if (!isVisible()) {
    CurrentIndex().RestrictionsPage = page;
    return;
  }
  TabChosen(page);
}

void TRestrictionsForm::showEvent(QShowEvent* event) {
  TGeneralInputForm::showEvent(event);
  RunGuarded([this] {
    const int page = CurrentIndex().RestrictionsPage;
    TabChosen(page >= 0 && page < PageCount() ? page : fShownPage);
    // The page asked for may refuse; the one shown then still shows the data as they are now.
    if (fShownPage != page) BuildPage(fShownPage);
  });
}

void TRestrictionsForm::Reread() {
  if (!isVisible()) return;
  // The shell has put the shared selection back to the start; an undone step keeps the teacher and
  // subject the person was looking at (positions outside the new lists are ignored).
  CurrentIndex().SetTeacher(fTeachers->TeacherList()->currentRow());
  CurrentIndex().SetSubject(fSubjects->SubjectGrid()->currentRow());
  BuildPage(fShownPage);
}

int TRestrictionsForm::CurrentHelpTopic() const { return HelpTopicOf(focusWidget(), HelpTopic(Id())); }

void TRestrictionsForm::closeEvent(QCloseEvent* event) {
  CurrentIndex().RestrictionsPage = fShownPage;
  TGeneralInputForm::closeEvent(event);
}

}  // namespace vantorel
