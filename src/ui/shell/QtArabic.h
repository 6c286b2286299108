#pragma once
// Qt's own dialogs and buttons in Arabic: the standard buttons of message boxes, the file dialog and
// the print dialog come from Qt's translations, which a program must load itself.
#include <QString>

class QCoreApplication;

namespace vantorel {

// Loads Qt's Arabic translations from `folder` (Qt's translations folder when empty) and makes Arabic
// the default locale. When they cannot be loaded it says so on stderr and answers false: the program
// goes on, with those dialogs in English.
bool UseArabicInQtDialogs(QCoreApplication& app, const QString& folder = QString());

}  // namespace vantorel
