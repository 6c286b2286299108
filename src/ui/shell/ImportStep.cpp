#include "ui/shell/ImportStep.h"

#include "model/Globals.h"
#include "ui/shell/DesktopDocument.h"

namespace vantorel {

bool ImportAsOneStep(DesktopDocument& document, const QString& stepName, const std::function<TImportResult()>& import) {
  if (!SettleUnsavedChangesBeforeImport()) return false;
  // Saved just now at the person's word: this state is the one in the working file.
  if (!DataModified) document.Saved();
  document.Edit(stepName, [&import] { import(); });
  return true;
}

}  // namespace vantorel
