#include "ui/shell/Shell.h"

#include <QApplication>

#include "base/PersonPort.h"
#include "base/Setting.h"
#include "model/CurrentIndex.h"
#include "ui/QtFileChooser.h"
#include "ui/shell/ExplainDlg.h"
#include "ui/shell/GeneralInputForm.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/Navigation.h"

namespace vantorel {

Shell::Shell(bool installed, QObject* parent) : QObject(parent), fChooser(&ChooseFileWithDialog) {
  RegisterWindow(WindowId::Main, [installed](Shell& shell) { return new TMainForm(shell, installed); });
  BindWindowCommands();
  BindFileCommands();
  BindHelpCommands();
  connect(&fDocument, &DesktopDocument::Replaced, this, [this] { AfterDataReplaced(); });
  connect(&fDocument, &DesktopDocument::Changed, this, [this] { UpdateActions(); });
  connect(&fDocument.UndoStack(), &QUndoStack::canUndoChanged, this, [this] { UpdateActions(); });
  connect(&fDocument.UndoStack(), &QUndoStack::canRedoChanged, this, [this] { UpdateActions(); });
}

Shell::~Shell() {
  // The undo stack tells of its clearing while the members go: nothing of this shell may answer then.
  disconnect(&fDocument, nullptr, this, nullptr);
  disconnect(&fDocument.UndoStack(), nullptr, this, nullptr);
  // The windows go before the commands they show.
  fWindows.clear();
}

TMainForm& Shell::Main() { return static_cast<TMainForm&>(*Window(WindowId::Main)); }

void Shell::RegisterWindow(WindowId id, Factory factory) { fFactories[id] = std::move(factory); }

TGeneralInputForm* Shell::Window(WindowId id) {
  if (auto made = fWindows.find(id); made != fWindows.end()) return made->second.get();
  auto factory = fFactories.find(id);
  if (factory == fFactories.end()) return nullptr;
  TGeneralInputForm* window = factory->second(*this);
  fWindows[id].reset(window);
  return window;
}

std::vector<TGeneralInputForm*> Shell::OpenedWindows() const {
  std::vector<TGeneralInputForm*> windows;
  for (const auto& [id, window] : fWindows) windows.push_back(window.get());
  return windows;
}

void Shell::Open(WindowId id, int page, int record) {
  TGeneralInputForm* window = Window(id);
  if (window == nullptr) return;
  if (page >= 0) window->ShowPage(page);
  if (record >= 0) window->ShowRecord(record);
  window->show();
  window->raise();
  window->activateWindow();
}

void Shell::GoNext(TGeneralInputForm& from) {
  NextStep step = NextAfter(from.Id(), CurrentIndex().RunFormPage);
  // A window not built yet is passed over, so the order goes on with the next one there is.
  while (!HasWindow(step.target)) step = NextAfter(step.target, -1);
  if (step.target == WindowId::Restrictions && step.page >= 0) CurrentIndex().RestrictionsPage = step.page;
  if (step.target == WindowId::Run && step.page >= 0) CurrentIndex().RunFormPage = step.page;
  TGeneralInputForm* target = Window(step.target);
  if (!target->HaveEnoughData()) return;
  ShowExplainDlg(target->ExplainMsg());
  Open(step.target, step.page);
}

void Shell::WindowActivated(TGeneralInputForm& window) {
  for (const auto& [id, other] : fWindows) {
    if (other.get() != &window && id != WindowId::Main && other->isVisible()) other->hide();
  }
}

void Shell::UpdateActions() {
  using C = CommandId;
  fCommands.Action(C::ShowExplanation)->setText(QString::fromUtf8(TSetting::ShowExplanationStr().data()));
  const CommandStates states = CurrentCommandStates();
  const auto enable = [this](C command, WindowId window, bool allowed) {
    fCommands.SetEnabled(command, allowed && HasWindow(window));
  };
  enable(C::SchoolInfo, WindowId::SchoolInfo, true);
  enable(C::Timing, WindowId::Timing, true);
  enable(C::Grades, WindowId::Grade, true);
  enable(C::Subjects, WindowId::Subject, true);
  enable(C::SectionCodes, WindowId::SectionCode, states.sectionCodes);
  enable(C::GradeSubjects, WindowId::GradeSubject, states.gradeSubjects);
  enable(C::Teachers, WindowId::Teacher, states.teachers);
  enable(C::Assignment, WindowId::JoinTeacherSection, states.assignment);
  enable(C::Conditions, WindowId::Restrictions, states.conditions);
  enable(C::Schedules, WindowId::Run, states.schedules);
  // The print window is a dialog over the current window, not one of the registered windows.
  fCommands.SetEnabled(C::Print, states.print);
  fCommands.SetEnabled(C::Undo, fDocument.UndoStack().canUndo());
  fCommands.SetEnabled(C::Redo, fDocument.UndoStack().canRedo());
  // The other formats of "send to" are not offered yet.
  for (C command : {C::SendToHtml, C::SendToText})
    fCommands.SetEnabled(command, false);
}

TGeneralInputForm* Shell::ActiveForm() const {
  for (const auto& [id, window] : fWindows) {
    if (window->isActiveWindow()) return window.get();
  }
  return nullptr;
}

void Shell::AfterDataReplaced() {
  ResetCurrentIndex();
  for (const auto& [id, window] : fWindows) window->Reread();
  UpdateActions();
}

void Shell::ShowHelp(int topic) { HelpWindow::Instance().ShowTopic(topic); }

void Shell::ShowExplainDlg(const std::string& text) {
  if (!ShowExplanation) return;
  ExplainDlg dialog(text, QApplication::activeWindow());
  dialog.exec();
  ShowExplanation = !dialog.DontShowAgain();
  UpdateActions();
}

}  // namespace vantorel
