#pragma once
// The core's file chooser (TFileChooser) shown as the toolkit's open or save dialog.
#include <QString>

#include "storage/DataFile.h"

namespace vantorel {

std::optional<std::filesystem::path> ChooseFileWithDialog(const TFileDialogSpec& spec);

// The core's "Description|*.ext|..." filter as the toolkit's "Description (*.ext *.EXT)": file names
// on Linux keep their case, and data files come as ".VTR" and ".vtr" alike.
QString ToolkitFilter(const std::string& filter);

}  // namespace vantorel
