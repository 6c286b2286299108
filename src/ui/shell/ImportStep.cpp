#include "ui/shell/ImportStep.h"

#include "model/Globals.h"
#include "ui/shell/DesktopDocument.h"

namespace vantorel {

bool ImportAsOneStep(DesktopDocument& document, const QString& stepName, const std::function<TImportResult()>& import) {
  if (!SettleUnsavedChangesBeforeImport()) return false;
  if (!DataModified) document.Saved();
  document.Edit(stepName, [&import] {
    const TImportResult result = import();
    if (result.outcome != TImportOutcome::Refused && result.outcome != TImportOutcome::Cancelled) DataModified = true;
  });
  return true;
}

}  // namespace vantorel
