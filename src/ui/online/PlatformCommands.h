#pragma once
// The two online commands of the platform submenu, as the shell runs them.
class QWidget;

namespace vantorel {

class DesktopDocument;

// The login window for import; the fetched document then takes the file import's path: unsaved
// changes are offered for saving, the document is parsed before anything is replaced, and the
// replacement is one undoable step. Answers whether the data set may have changed.
bool ImportFromPlatform(DesktopDocument& document, QWidget* parent);

// The document is built first: a school it cannot describe is refused with the reason and nothing
// is sent. Otherwise the login window hands it in.
void ExportToPlatform(QWidget* parent);

}  // namespace vantorel
