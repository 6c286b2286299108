#pragma once
// Replacing the data set by an exchange document, from a file or from the school platform.
#include <QString>
#include <functional>

#include "exchange/ExchangeImport.h"

namespace vantorel {

class DesktopDocument;

// Runs the import as one undoable step. Unsaved changes are offered for saving first, outside the
// step: inside it the data set looks unmodified, so the import itself would never ask. Answers false
// when the person cancelled at that question.
bool ImportAsOneStep(DesktopDocument& document, const QString& stepName, const std::function<TImportResult()>& import);

}  // namespace vantorel
