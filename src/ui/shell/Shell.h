#pragma once
// Assembles the desktop program: the commands, the document with its undo stack, and the registry
// of windows, each registered once by its identity with a factory. A window that is not registered
// yet leaves its command disabled. The core's requests to open a window at a page and record, and
// the guided Next order, go through here.
#include <QObject>
#include <functional>
#include <map>
#include <memory>

#include "storage/DataFile.h"
#include "ui/shell/Commands.h"
#include "ui/shell/DesktopDocument.h"
#include "ui/shell/WindowId.h"

namespace vantorel {

class TGeneralInputForm;
class TMainForm;

// Fits a top-level window into its screen's free area; the first time, centred.
void PlaceOnScreen(QWidget& window);

class Shell : public QObject {
  Q_OBJECT
 public:
  using Factory = std::function<TGeneralInputForm*(Shell&)>;

  // installed: started by the installer (first argument "1").
  explicit Shell(bool installed, QObject* parent = nullptr);
  ~Shell() override;

  CommandRegistry& Commands() { return fCommands; }
  DesktopDocument& Document() { return fDocument; }
  TMainForm& Main();

  void RegisterWindow(WindowId id, Factory factory);
  bool HasWindow(WindowId id) const { return fFactories.count(id) != 0; }
  // The window, made on first use; nullptr when it is not registered.
  TGeneralInputForm* Window(WindowId id);
  // The windows made so far, in the order of their identities.
  std::vector<TGeneralInputForm*> OpenedWindows() const;

  // Shows the window (at the page and record when given) and makes it the active one.
  void Open(WindowId id, int page = -1, int record = -1);
  // Next from `from`: the following window of the guided order, when it has its data, after the
  // explanation.
  void GoNext(TGeneralInputForm& from);
  // Every window but the main one gives way when another becomes active. Answers false for an
  // activation that is not the person's (while another window is being opened): it is undone.
  bool WindowActivated(TGeneralInputForm& window);
  // Enables the commands by what the data set holds and which windows exist.
  void UpdateActions();
  // The user guide at a topic, inside the program.
  void ShowHelp(int topic);
  // The explanation dialog, when the person has not switched explanations off.
  void ShowExplainDlg(const std::string& text);

  // The chooser the file commands use (the file dialog; tests give their own).
  void SetFileChooser(TFileChooser chooser) { fChooser = std::move(chooser); }
  const TFileChooser& FileChooser() const { return fChooser; }

 protected:
  // F1 on a command in an open menu shows the command's own page of the guide, where it has one.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BindWindowCommands();
  void BindFileCommands();
  void BindHelpCommands();
  TGeneralInputForm* ActiveForm() const;
  // Windows read the data set again; the person's place (current records, day, period, chosen
  // sections) is forgotten only when another data set came in.
  void AfterDataReplaced(bool newDataSet = true);
  // Every other window shows a change made in one.
  void AfterDataChanged();
  void SendToSpreadsheet();

  // How long a window being opened waits, at most, for its activation by the window manager.
  static constexpr int kOpeningSettles = 3000;

  CommandRegistry fCommands;
  DesktopDocument fDocument;
  std::map<WindowId, Factory> fFactories;
  std::map<WindowId, std::unique_ptr<TGeneralInputForm>> fWindows;
  TFileChooser fChooser;
  // The window being opened, until it has been activated.
  TGeneralInputForm* fOpening = nullptr;
  // Every window has read the data set again since the last change was told.
  bool fWindowsReread = false;
  // A refresh of the windows is due once the current command is over; the window the change came
  // from is left as it is.
  bool fRefreshPending = false;
  TGeneralInputForm* fChangedIn = nullptr;
};

}  // namespace vantorel
