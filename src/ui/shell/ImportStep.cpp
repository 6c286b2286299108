/*
 * Replaces the shown school in a fixed order. First, unsaved changes are settled. Next, a copy of
 * the working file is kept. Only then does the change run through DesktopDocument as one undoable
 * step. Both settle functions turn a three-way TSettled answer into go or stop, and they mark the
 * document saved when the person chose to save. Every function returns before touching the school
 * when the person stops or the copy cannot be kept.
 */
#include "ui/shell/ImportStep.h"

#include "school/School.h"
#include "storage/SchoolCopies.h"
#include "storage/SchoolReplacing.h"
#include "ui/shell/DesktopDocument.h"

namespace vantorel {

bool SettleBeforeReplacing(DesktopDocument& document, const char* question) {
  switch (SettleChangesBefore(School(), question)) {
    case TSettled::Stop: return false;
    case TSettled::Saved: document.Saved(); return true;
    case TSettled::GoOn: return true;
  }
  // This is reached only for a value outside the three cases, and it answers stop.
  return false;
}

bool SettleBeforeImport(DesktopDocument& document) {
  switch (SettleUnsavedChangesBeforeImport()) {
    case TSettled::Stop: return false;
    case TSettled::Saved: document.Saved(); return true;
    case TSettled::GoOn: return true;
  }
  return false;
}

bool ReplaceAsOneStep(DesktopDocument& document, const QString& stepName, const char* what,
                      const std::function<void()>& change) {
  // When the copy cannot be kept, the document is left untouched and the caller learns nothing was
  // done.
  if (!TSchoolCopies::OfWorkingFile().KeepBefore(what)) return false;
  document.Edit(stepName, change);
  return true;
}

bool ImportAsOneStep(DesktopDocument& document, const QString& stepName, const std::function<TImportResult()>& import) {
  if (!SettleBeforeImport(document)) return false;
  // The TImportResult of `import` is dropped here. The answer reports only a cancel or a failed
  // copy.
  return ReplaceAsOneStep(document, stepName, "الاستيراد", [&import] { import(); });
}

bool OpenFileAsOneStep(DesktopDocument& document, const std::filesystem::path& file, const QString& stepName,
                       const char* what, bool sayRestored) {
  TSchoolCopies copies = TSchoolCopies::OfWorkingFile();
  // Sparing comes before KeepBefore, so keeping a new copy cannot remove `file` when `file` is
  // itself the oldest kept copy.
  copies.Spare(file);
  if (!copies.KeepBefore(what)) return false;
  // The answer is Loaded only when the read inside the step ran and succeeded.
  TLoadResult result = TLoadResult::Failed;
  document.EditFromFile(stepName, file, [&] { result = ReadRestoredFile(School(), file, sayRestored); });
  return result == TLoadResult::Loaded;
}

}  // namespace vantorel
