#include "ui/shell/QtArabic.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

namespace vantorel {

bool UseArabicInQtDialogs(QCoreApplication& app, const QString& folder) {
  // Arabic with the Western digits that the grids, number boxes and printed pages use, so that a
  // page number typed in the print dialog looks like the one printed.
  QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Algeria));
  const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ar"), from)) {
    delete translator;
    qWarning("vantorel: Qt's Arabic translations (qtbase_ar.qm) are not in %s; Qt's own dialogs stay in English",
             qPrintable(from));
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace vantorel
