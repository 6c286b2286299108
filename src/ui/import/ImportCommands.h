#pragma once
// The File menu's commands that bring a school in: from the school workbook (added to the current
// data set after a preview, as one undoable step), from a FET file (replacing the data set, also
// one step), and the workbook's template.
#include <functional>

#include "storage/DataFile.h"

class QWidget;

namespace vantorel {

class DesktopDocument;
class ImportPreviewDialog;

// Shows the preview and answers whether the person chose to go on (the program runs the dialog;
// tests answer for the person).
using TPreviewAnswer = std::function<bool(ImportPreviewDialog&)>;
bool RunPreview(ImportPreviewDialog& dialog);

// Each answers whether the data set changed.
bool ImportWorkbookCommand(DesktopDocument& document, QWidget* parent, const TFileChooser& chooser,
                           const TPreviewAnswer& answer = RunPreview);
bool ImportFetCommand(DesktopDocument& document, QWidget* parent, const TFileChooser& chooser,
                      const TPreviewAnswer& answer = RunPreview);
// Writes the template; answers whether it was written.
bool SaveWorkbookTemplateCommand(const TFileChooser& chooser);

}  // namespace vantorel
