#include "ui/shell/QtArabic.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

namespace vantorel {
namespace {

// Texts of Qt's file dialog that its Arabic translations lack (they were moved to a context of
// their own after the translations were made), so the dialog's type column read "Folder".
class TQtArabicGaps : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    static const struct {
      const char* english;
      const char* arabic;
    } kTexts[] = {{"Folder", "مجلد"}, {"Drive", "محرك أقراص"}, {"Alias", "اسم مستعار"},
                  {"Shortcut", "اختصار"}, {"Unknown", "غير معروف"}, {"File", "ملف"}};
    for (const auto& text : kTexts)
      if (qstrcmp(sourceText, text.english) == 0) return QString::fromUtf8(text.arabic);
    return {};
  }
};

}  // namespace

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
  QCoreApplication::installTranslator(new TQtArabicGaps(&app));
  return true;
}

}  // namespace vantorel
