// What the commands shared by every window do.
#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <filesystem>

#include "base/AppFolders.h"
#include "base/Log.h"
#include "base/PersonPort.h"
#include "base/Setting.h"
#include "exchange/ExchangeExport.h"
#include "exchange/ExchangeImport.h"
#include "model/Globals.h"
#include "platform/OpenInExcel.h"
#include "platform/XlsxConverter.h"
#include "reports/ProductInfo.h"
#include "reports/TimetableWorkbook.h"
#include "school/School.h"
#include "ui/print/PrintDialog.h"
#include "ui/print/PrintForm.h"
#include "ui/copies/KeptCopiesDialog.h"
#include "ui/import/ImportCommands.h"
#include "ui/online/PlatformCommands.h"
#include "ui/publish/PublishDialog.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/GeneralInputForm.h"
#include "ui/shell/HotKeysForm.h"
#include "ui/shell/ImportStep.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/Shell.h"
#include "ui/shell/WindowTable.h"

namespace vantorel {
namespace {

void OpenWebPage(const std::string& address) { QDesktopServices::openUrl(QUrl(QString::fromStdString(address))); }

// The window whose status bar tells what a command came to: the one it was given in.
TGeneralInputForm& OutcomeWindow(TGeneralInputForm* active, TMainForm& main) {
  return active != nullptr ? *active : main;
}

// The path isolated left to right, or its slashes wander to the Arabic side.
QString PathLine(const char* what, const std::filesystem::path& file) {
  return QString::fromUtf8(what) + QChar(0x2066) + QString::fromStdString(PathText(file)) + QChar(0x2069);
}

// The chooser, remembering the file it answered.
TFileChooser Remembering(const TFileChooser& chooser, std::filesystem::path& chosen) {
  return [&chooser, &chosen](const TFileDialogSpec& spec) {
    std::optional<std::filesystem::path> file = chooser(spec);
    if (file) chosen = *file;
    return file;
  };
}

}  // namespace

void Shell::BindWindowCommands() {
  using C = CommandId;
  for (const WindowEntry& entry : WindowTable())
    if (entry.command) fCommands.Bind(*entry.command, [this, id = entry.id] { Open(id); });
  fCommands.Bind(C::Next, [this] {
    if (TGeneralInputForm* from = ActiveForm()) GoNext(*from);
  });
  fCommands.Bind(C::Close, [this] {
    if (TGeneralInputForm* window = ActiveForm()) window->close();
  });
  fCommands.Bind(C::Quit, [this] { Main().close(); });
  fCommands.Bind(C::Undo, [this] { fDocument.UndoStack().undo(); });
  fCommands.Bind(C::Redo, [this] { fDocument.UndoStack().redo(); });
}

void Shell::BindFileCommands() {
  using C = CommandId;
  fCommands.Action(C::Save)->setStatusTip(fCommands.Action(C::Save)->statusTip() + QLatin1Char(' ') +
                                          QString::fromStdString(PathText(TDataFile::DataPath(DefaultFileName))));
  fCommands.Bind(C::Save, [this] {
    TGeneralInputForm& window = OutcomeWindow(ActiveForm(), Main());
    if (!School().SaveFile()) return;
    fDocument.Saved();
    fDocument.SetShownFile(TDataFile::DataPath(DefaultFileName));
    window.ShowOutcome(PathLine("حُفظت البيانات في ", TDataFile::DataPath(DefaultFileName)));
  });
  // A copy under another name is not the working file: the unsaved mark stays as it was.
  fCommands.Bind(C::SaveAs, [this] {
    TGeneralInputForm& window = OutcomeWindow(ActiveForm(), Main());
    std::filesystem::path copy;
    if (School().SaveFileAs(Remembering(fChooser, copy)))
      window.ShowOutcome(PathLine("حُفظت نسخة من البيانات في ", copy));
  });
  fCommands.Bind(C::SaveOldVersion, [this] {
    TGeneralInputForm& window = OutcomeWindow(ActiveForm(), Main());
    std::filesystem::path copy;
    if (School().SaveOldVersion(Remembering(fChooser, copy)))
      window.ShowOutcome(PathLine("حُفظت نسخة من البيانات بصيغة الإصدار القديم في ", copy));
  });
  // Undoable like any change, after a copy of the working file: a restore never costs a school.
  fCommands.Bind(C::Restore, [this] {
    TGeneralInputForm& window = OutcomeWindow(ActiveForm(), Main());
    if (!SettleBeforeReplacing(fDocument, kSaveBeforeRestoreText)) return;
    const std::optional<std::filesystem::path> chosen = fChooser(TDataFile::RestoreDialog());
    if (chosen && OpenFileAsOneStep(fDocument, *chosen, QStringLiteral("استرجاع"), "الاسترجاع", true))
      window.ShowOutcome(PathLine("قُرئت البيانات من ", *chosen));
  });
  fCommands.Bind(C::KeptCopies, [this] {
    TGeneralInputForm& window = OutcomeWindow(ActiveForm(), Main());
    KeptCopiesDialog dialog(fDocument, QApplication::activeWindow());
    if (dialog.exec() == QDialog::Accepted)
      window.ShowOutcome(PathLine("قُرئت البيانات من النسخة ", fDocument.ShownFile()));
  });
  fCommands.Bind(C::New, [this] {
    ReplaceAsOneStep(fDocument, QStringLiteral("جديد"), "إنشاء بيانات جديدة", [] { ResetSchool(); });
  });
  fCommands.Bind(C::ReadScholariaFile, [this] {
    TLog::WriteLine("reading from Scholaria file.");
    ImportAsOneStep(fDocument, QStringLiteral("Read From Scholaria file"),
                    [] { return ImportExchangeFile(kExchangeImportFileName); });
  });
  // The platform's document is written from the sessions in their sorted order, which is stored:
  // the sort is a step of its own (none when they are in order already).
  const auto sortSessions = [this] { fDocument.Edit(QStringLiteral("ترتيب الحصص"), [] { School().SortSessions(); }); };
  fCommands.Bind(C::WriteScholariaFile, [sortSessions] {
    sortSessions();
    ExportExchangeFile(TDataFile::DataPath(kExchangeExportFileName));
  });
  fCommands.Bind(C::ImportWorkbook,
                 [this] { ImportWorkbookCommand(fDocument, QApplication::activeWindow(), fChooser); });
  fCommands.Bind(C::WorkbookTemplate, [this] { SaveWorkbookTemplateCommand(fChooser); });
  fCommands.Bind(C::ImportFet, [this] { ImportFetCommand(fDocument, QApplication::activeWindow(), fChooser); });
  fCommands.Bind(C::ScholariaImport, [this] {
    ImportFromPlatform(fDocument, QApplication::activeWindow());
  });
  fCommands.Bind(C::ScholariaExport, [sortSessions] {
    sortSessions();
    ExportToPlatform(QApplication::activeWindow());
  });
  fCommands.Bind(C::PublishTimetables, [] {
    TPublishDialog dialog(QApplication::activeWindow());
    dialog.exec();
  });
  fCommands.Bind(C::SendToExcel, [this] { SendToSpreadsheet(); });
  fCommands.Bind(C::Print, [this] {
    TGeneralInputForm& window = OutcomeWindow(ActiveForm(), Main());
    TPrintForm form(QApplication::activeWindow(), fChooser);
    connect(&form, &TPrintForm::Printed, &window, &TGeneralInputForm::ShowOutcome);
    form.exec();
  });
}

void Shell::SendToSpreadsheet() {
  TGeneralInputForm& window = OutcomeWindow(ActiveForm(), Main());
  if (!AskWorkbookOptions(QApplication::activeWindow())) return;
  const std::filesystem::path xml = TDataFile::DataPath(kWorkbookXmlFileName);
  const std::filesystem::path xlsx = TDataFile::DataPath(kWorkbookXlsxFileName);
  std::error_code ignored;
  std::filesystem::remove(xml, ignored);
  std::filesystem::remove(xlsx, ignored);
  WaitCursor wait;
  if (!CreateTimetableWorkbook(xml)) return;
  std::string error;
  if (!ConvertToXlsx(xml, xlsx, &error)) {
    ShowInfo(error, kErrorCaption);
    return;
  }
  window.ShowOutcome(PathLine("كُتب الملف ", xlsx));
  // The workbook is written whether or not a program opens it: that is news, not an error.
  if (!OpenInExcel(xlsx, &error) && !error.empty()) ShowInfo(error);
}

void Shell::BindHelpCommands() {
  using C = CommandId;
  fCommands.Bind(C::CheckData, [this] {
    // The check brings derived marks up to date as it goes: that is a change like any other.
    // The subjects window, when the check is made there, shows what it corrected at once.
    TGeneralInputForm* subjects = fWindows.count(WindowId::Subject) ? fWindows[WindowId::Subject].get() : nullptr;
    const auto check = [] { School().CheckAllData(); };
    if (subjects != nullptr && subjects->isActiveWindow())
      fDocument.Edit(*subjects, QStringLiteral("اختبار"), check);
    else
      fDocument.Edit(QStringLiteral("اختبار"), check);
  });
  fCommands.Bind(C::ShowExplanation, [this] {
    ShowExplanation = !ShowExplanation;
    UpdateActions();
  });
  fCommands.Bind(C::HotKeys, [] {
    HotKeysForm form(QApplication::activeWindow());
    form.exec();
  });
  fCommands.Bind(C::About, [] {
    AboutBox box(QApplication::activeWindow());
    box.exec();
  });
  fCommands.Bind(C::UserGuide, [this] { ShowHelp(HelpTopic(WindowId::Main)); });
  fCommands.Bind(C::Help, [this] { ShowHelp(HelpTopic(WindowId::Main)); });
  fCommands.Bind(C::ContextHelp, [this] {
    const TGeneralInputForm* window = ActiveForm();
    ShowHelp(window != nullptr ? window->CurrentHelpTopic() : HelpTopic(WindowId::Main));
  });
  fCommands.Bind(C::ContactUs, [] { OpenWebPage(std::string(kPublisherWeb) + "/contact"); });
}

}  // namespace vantorel
