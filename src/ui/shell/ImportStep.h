#pragma once
// Bringing another school in place of the one shown (an import, a file opened or restored, a copy
// brought back, a new data set), the same way every time: unsaved changes are offered for saving
// before anything is chosen or read; a copy of the working file is kept before the school is
// replaced; the replacement is one undoable step.
#include <QString>
#include <filesystem>
#include <functional>

#include "exchange/ExchangeImport.h"

namespace vantorel {

class DesktopDocument;

// Asks `question` when there are unsaved changes (Cancel the default); a save at the person's word
// makes this state the saved one. Answers whether to go on.
bool SettleBeforeReplacing(DesktopDocument& document, const char* question);
// The same with the import's question.
bool SettleBeforeImport(DesktopDocument& document);

// Keeps the copy (the person told when it cannot be kept), then runs `change` as one undoable step.
// Answers false when the copy failed and nothing was done.
bool ReplaceAsOneStep(DesktopDocument& document, const QString& stepName, const char* what,
                      const std::function<void()>& change);

// An exchange document's import: the question first, then `import` in one step (see above).
// Answers false when the person cancelled or the copy failed.
bool ImportAsOneStep(DesktopDocument& document, const QString& stepName, const std::function<TImportResult()>& import);

// Reads `file` in place of the school shown as one step that names the file (the window title
// follows it); a file that cannot be read changes nothing, and with `sayRestored` a read file is
// told in a box. `file` may be a kept copy itself: it is spared when the copy kept first removes
// the oldest. Answers whether the school was replaced.
bool OpenFileAsOneStep(DesktopDocument& document, const std::filesystem::path& file, const QString& stepName,
                       const char* what, bool sayRestored);

}  // namespace vantorel
