#include "ui/shell/GeneralInputForm.h"

#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolBar>

#include "base/PersonPort.h"
#include "model/CurrentIndex.h"
#include "ui/shell/AccessibleNames.h"
#include "ui/shell/Commands.h"
#include "ui/shell/Navigation.h"
#include "ui/shell/Shell.h"

namespace vantorel {

TGeneralInputForm::TGeneralInputForm(WindowId id, Shell& shell, QWidget* parent)
    : QMainWindow(parent), fId(id), fShell(shell) {
  setObjectName(QString::fromUtf8(WindowName(id).data(), static_cast<qsizetype>(WindowName(id).size())));
  setLayoutDirection(Qt::RightToLeft);
  BuildMenus();
  statusBar();  // the hints of the commands and controls under the mouse
  // The hints come and go with the mouse and the current cell; an outcome has a place of its own
  // so that they do not wipe it. It holds until the data change, when it would no longer be true.
  fOutcome = new QLabel(this);
  fOutcome->setTextFormat(Qt::PlainText);  // outcomes quote names and paths: never markup
  QFont bold = fOutcome->font();
  bold.setBold(true);
  fOutcome->setFont(bold);
  fOutcome->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);  // apart from the hint beside it
  fOutcome->setMinimumWidth(1);  // a long path must not hold the window wide; the tooltip shows it whole
  statusBar()->addPermanentWidget(fOutcome);
  fOutcome->hide();
  connect(&shell.Document(), &DesktopDocument::Changed, fOutcome, [this] { ShowOutcome({}); });
  connect(&shell.Document(), &DesktopDocument::Replaced, fOutcome, [this] { ShowOutcome({}); });
}

void TGeneralInputForm::ShowOutcome(const QString& text) {
  fOutcome->setText(text);
  // A tooltip that looks like markup is drawn as markup; this one is always text.
  fOutcome->setToolTip(text.isEmpty() ? text : Qt::convertFromPlainText(text));
  // Without an outcome the frame would stand empty in the status bar.
  fOutcome->setVisible(!text.isEmpty());
}

QString TGeneralInputForm::Outcome() const { return fOutcome->text(); }

void TGeneralInputForm::BuildMenus() {
  CommandRegistry& c = fShell.Commands();
  using C = CommandId;
  const bool isMain = fId == WindowId::Main;

  fFileMenu = menuBar()->addMenu(QStringLiteral("&ملف"));
  fFileMenu->addAction(c.Action(C::Save));
  QMenu* archive = fFileMenu->addMenu(QStringLiteral("أ&رشيف"));
  archive->menuAction()->setStatusTip(QStringLiteral("حفظ البيانات على ملف خارجي، أو استرجاعها منه"));
  archive->addAction(c.Action(C::SaveAs));
  archive->addAction(c.Action(C::Restore));
  archive->addAction(c.Action(C::KeptCopies));
  archive->menuAction()->setVisible(isMain);
  for (C id : {C::ImportWorkbook, C::WorkbookTemplate, C::ImportFet}) fFileMenu->addAction(c.Action(id));
  // The platform's exchange commands stay out of sight until the online exchange is offered.
  QMenu* platform = fFileMenu->addMenu(QStringLiteral("Scholaria"));
  for (C id : {C::ScholariaImport, C::ScholariaExport, C::ReadScholariaFile, C::WriteScholariaFile})
    platform->addAction(c.Action(id));
  platform->menuAction()->setVisible(false);
  fFileMenu->addAction(c.Action(C::Print));
  fFileMenu->addAction(c.Action(C::PublishTimetables));
  QMenu* sendTo = fFileMenu->addMenu(QStringLiteral("إ&رسال إلى"));
  sendTo->addAction(c.Action(C::SendToExcel));
  sendTo->addAction(c.Action(C::SendToHtml));
  sendTo->addAction(c.Action(C::SendToText));
  c.Action(C::SendToHtml)->setVisible(false);
  c.Action(C::SendToText)->setVisible(false);
  if (isMain) {
    fFileMenu->addAction(c.Action(C::New));
    c.Action(C::New)->setVisible(false);
  }
  fFileMenu->addSeparator();
  fFileMenu->addAction(c.Action(isMain ? C::Quit : C::Close));

  fEditMenu = menuBar()->addMenu(QStringLiteral("&تحرير"));
  fEditMenu->addAction(c.Action(C::Undo));
  fEditMenu->addAction(c.Action(C::Redo));

  fWindowsMenu = menuBar()->addMenu(QStringLiteral("&نوافذ"));
  for (const WindowEntry& entry : WindowTable())
    if (entry.command) fWindowsMenu->addAction(c.Action(*entry.command));

  fHelpMenu = menuBar()->addMenu(QStringLiteral("الم&ساعدة"));
  for (C id : {C::CheckData, C::Next, C::ShowExplanation, C::HotKeys, C::UserGuide, C::ContactUs, C::About})
    fHelpMenu->addAction(c.Action(id));

  fToolBar = addToolBar(QStringLiteral("الأدوات"));
  fToolBar->setObjectName(QStringLiteral("toolbar"));
  fToolBar->setMovable(false);
  fToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (C id : {isMain ? C::Quit : C::Close, C::Next, C::Save, C::CheckData, C::Help}) fToolBar->addAction(c.Action(id));

  // Commands without a menu entry still answer their keys here.
  addAction(c.Action(C::SaveOldVersion));
  addAction(c.Action(C::ContextHelp));
}

bool TGeneralInputForm::HaveEnoughData() {
  const std::string missing = MissingDataText(fId);
  if (missing.empty()) return true;
  ShowInfo(missing, kErrorCaption);
  return false;
}

std::string TGeneralInputForm::ExplainMsg() {
  return ExplainText(fId, CurrentIndex().RestrictionsPage, CurrentIndex().RunFormPage);
}

void TGeneralInputForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    NameUnnamedControls(*this);
    if (!fShell.WindowActivated(*this)) return;
    fShell.Commands().ShowOwnHints(fOwnHints);
    Activated();
    fShell.UpdateActions();
  }
}

}  // namespace vantorel
