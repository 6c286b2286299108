/*
 * Runs the platform's two commands. Import settles unsaved work, takes the document from an
 * accepted login window, and replaces the data set in one undoable step. Export builds the
 * document first and opens the login window only when there is one.
 */
#include "ui/online/PlatformCommands.h"

#include <optional>
#include <string>

#include "base/Log.h"
#include "base/PersonPort.h"
#include "exchange/ExchangeImport.h"
#include "exchange/PlatformExport.h"
#include "model/Globals.h"
#include "ui/online/LoginForm.h"
#include "ui/shell/DesktopDocument.h"
#include "ui/shell/ImportStep.h"

namespace vantorel {

bool ImportFromPlatform(DesktopDocument& document, QWidget* parent) {
  // Asked before the sign-in, while the person still knows what memory holds.
  if (!SettleBeforeImport(document)) return false;
  std::string text;
  {
    // Scoped so the window is gone before the replacement runs.
    LoginForm form(TLoginPurpose::Import, {}, parent);
    if (form.exec() != QDialog::Accepted) return false;
    text = form.TakeDocument();
  }
  TLog::WriteLine("reading from the school platform.");
  return ReplaceAsOneStep(document, QStringLiteral("استيراد من الموقع"), "الاستيراد",
                          [&text] { ImportExchangeText(text); });
}

void ExportToPlatform(QWidget* parent) {
  std::optional<std::string> text = PlatformExportDocument();
  if (!text) return;
  LoginForm form(TLoginPurpose::Export, std::move(*text), parent);
  if (form.exec() == QDialog::Accepted) ShowInfo("تم تصدير البيانات إلى الموقع.");
}

}  // namespace vantorel
