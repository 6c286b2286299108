#pragma once
// The core's file chooser (TFileChooser) shown as the toolkit's open or save dialog.
#include "storage/DataFile.h"

namespace vantorel {

std::optional<std::filesystem::path> ChooseFileWithDialog(const TFileDialogSpec& spec);

}  // namespace vantorel
