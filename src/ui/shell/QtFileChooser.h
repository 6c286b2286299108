#pragma once
// The core's file chooser (TFileChooser) shown as the toolkit's open or save dialog.
#include <QString>

#include "storage/DataFile.h"

namespace vantorel {

std::optional<std::filesystem::path> ChooseFileWithDialog(const TFileDialogSpec& spec);

// Where a dialog opens: the folder its caller asked for, else the data folder, else the person's
// documents (never the root, where a person finds nothing of his).
QString StartFolder(const std::filesystem::path& asked);

// The core's "Description|*.ext|..." filter as the toolkit's "Description (*.ext *.EXT)": file names
// on Linux keep their case, and data files come as ".VTR" and ".vtr" alike.
QString ToolkitFilter(const std::string& filter);

}  // namespace vantorel
