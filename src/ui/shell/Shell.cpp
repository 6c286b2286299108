#include "ui/shell/Shell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "base/PersonPort.h"
#include "base/Setting.h"
#include "model/CurrentIndex.h"
#include "ui/shell/QtFileChooser.h"
#include "ui/shell/ExplainDlg.h"
#include "ui/shell/GeneralInputForm.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/Navigation.h"

namespace vantorel {
namespace {

// The window that `from` (a window, one of its pages or widgets, or a dialog it owns) belongs to.
TGeneralInputForm* FormOf(QObject* from) {
  for (QObject* object = from; object != nullptr; object = object->parent())
    if (auto* window = qobject_cast<TGeneralInputForm*>(object)) return window;
  return nullptr;
}

}  // namespace

Shell::Shell(bool installed, QObject* parent) : QObject(parent), fChooser(&ChooseFileWithDialog) {
  RegisterWindow(WindowId::Main, [installed](Shell& shell) { return new TMainForm(shell, installed); });
  BindWindowCommands();
  BindFileCommands();
  BindHelpCommands();
  connect(&fDocument, &DesktopDocument::Replaced, this, [this](bool newDataSet) { AfterDataReplaced(newDataSet); });
  connect(&fDocument, &DesktopDocument::Changed, this, [this] { AfterDataChanged(); });
  // The window a change was made in shows it at once, as the command that made it ends.
  connect(&fDocument, &DesktopDocument::EditEnded, this, [](QObject* from) {
    if (TGeneralInputForm* window = FormOf(from)) window->Reread();
  });
  connect(&fDocument.UndoStack(), &QUndoStack::canUndoChanged, this, [this] { UpdateActions(); });
  connect(&fDocument.UndoStack(), &QUndoStack::canRedoChanged, this, [this] { UpdateActions(); });
  qApp->installEventFilter(this);
}

bool Shell::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
  auto* menu = qobject_cast<QMenu*>(watched);
  const int topic = menu != nullptr ? CommandRegistry::HelpTopicOf(menu->activeAction()) : 0;
  if (topic == 0) return false;
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  ShowHelp(topic);
  return true;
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
  // A window manager hands the focus back to the window under a closed dialog after this call;
  // until this window has been activated, such activations are not the person's and must not
  // close it.
  fOpening = window;
  QTimer::singleShot(kOpeningSettles, this, [this, window] {
    if (fOpening == window) fOpening = nullptr;
  });
  PlaceOnScreen(*window);
  window->show();
  window->raise();
  window->activateWindow();
  // The window it replaces gives way now, not when the window manager gets round to the
  // activation; after the new one is up, so that the focus does not fall back to the main window
  // meanwhile. One that refuses (its fields do not pass) stays, and the new one goes again.
  for (const auto& [otherId, other] : fWindows) {
    if (other.get() == window || otherId == WindowId::Main || !other->isVisible()) continue;
    other->hide();
    if (other->isVisible()) {
      fOpening = nullptr;
      window->hide();
      other->raise();
      other->activateWindow();
      return;
    }
  }
}

void PlaceOnScreen(QWidget& window) {
  // A window on screen stays where the person sees it; a maximised one is the manager's to fit.
  if (window.isVisible() || window.isMaximized()) return;
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  // Every opening fits the window into the screen's free area, so that none runs past its edge or
  // the task bar; the first one also centres it, instead of the corner. The frame the window
  // manager adds is known only after a showing: until then leave room for a title bar.
  const QRect free = screen->availableGeometry();
  const bool first = !window.property("placed").toBool();
  window.setProperty("placed", true);
  const QRect frame = window.frameGeometry();
  const int frameWidth = first ? 16 : frame.width() - window.width();
  const int frameHeight = first ? 40 : frame.height() - window.height();
  const QSize size(std::min(window.width(), free.width() - frameWidth),
                   std::min(window.height(), free.height() - frameHeight));
  window.resize(size);
  QPoint at = first ? QPoint(free.x() + (free.width() - size.width() - frameWidth) / 2,
                             free.y() + (free.height() - size.height() - frameHeight) / 2)
                    : window.pos();
  at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - size.width() - frameWidth)));
  at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - size.height() - frameHeight)));
  window.move(at);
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

bool Shell::WindowActivated(TGeneralInputForm& window) {
  if (fOpening != nullptr && &window != fOpening) {
    // Not the person's doing: the window being opened stays, and gets the focus back.
    if (window.Id() != WindowId::Main) window.hide();
    fOpening->raise();
    fOpening->activateWindow();
    return false;
  }
  fOpening = nullptr;
  for (const auto& [id, other] : fWindows) {
    if (other.get() != &window && id != WindowId::Main && other->isVisible()) other->hide();
  }
  return true;
}

void Shell::UpdateActions() {
  using C = CommandId;
  fCommands.Action(C::ShowExplanation)->setText(QString::fromUtf8(TSetting::ShowExplanationStr().data()));
  for (const WindowEntry& entry : WindowTable())
    if (entry.command) fCommands.SetEnabled(*entry.command, CommandOffered(entry.id) && HasWindow(entry.id));
  // The print window is a dialog over the current window, not one of the registered windows; it
  // prints the timetables, so it is offered with them.
  fCommands.SetEnabled(C::Print, CommandOffered(WindowId::Run));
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

void Shell::AfterDataReplaced(bool newDataSet) {
  // Undo and redo keep the person where they were; the index reads clamp to what still exists.
  if (newDataSet) ResetCurrentIndex();
  for (const auto& [id, window] : fWindows) window->Reread();
  fWindowsReread = true;
}

void Shell::AfterDataChanged() {
  UpdateActions();
  if (std::exchange(fWindowsReread, false)) return;
  // The window the change was made in shows it as the change ends (EditEnded); the others (the
  // main window's summary among them) read the data again once the command is over, not in the
  // middle of it.
  fChangedIn = fDocument.EditSource() != nullptr ? FormOf(fDocument.EditSource()) : ActiveForm();
  if (fRefreshPending) return;
  fRefreshPending = true;
  QTimer::singleShot(0, this, [this] {
    fRefreshPending = false;
    for (const auto& [id, window] : fWindows)
      if (window.get() != fChangedIn) window->Reread();
    fChangedIn = nullptr;
  });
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
