// Qt's own dialogs speak Arabic and run right to left: the standard buttons of the message boxes,
// the save-as dialog and the print dialog. Their texts come from Qt's translations, which the
// program (and the test program, in its set-up) loads at start.
#include "ui/shell/QtArabic.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>

#include "UiTestSupport.h"
#include "support/TempFolder.h"
#include "ui/print/PrinterPrintDevice.h"
#include "ui/shell/QtFileChooser.h"
#include "ui/shell/QtPersonPort.h"

namespace vantorel {
namespace {

bool HasArabic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
}

// The words on the dialog's buttons (not "..." or an icon's empty text).
QStringList ButtonWords(QWidget& dialog) {
  QStringList texts;
  for (auto* button : dialog.findChildren<QAbstractButton*>()) {
    const QString text = button->text();
    if (button->isVisible() && std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
      texts << text;
  }
  return texts;
}

TEST(QtArabicTest, TheInformationBoxesOkButtonIsArabic) {
  QtPersonPort port;
  QString ok;
  bool rightToLeft = false;
  OnNextModal([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    ok = box->button(QMessageBox::Ok)->text();
    rightToLeft = box->isRightToLeft();
    ExpectPicture(*dialog, "qt-arabic-message-box");
    box->button(QMessageBox::Ok)->click();
  });
  port.ShowInfo("تم إنشاء الملف.", "");
  EXPECT_TRUE(HasArabic(ok)) << ok.toStdString();
  EXPECT_TRUE(rightToLeft);
}

TEST(QtArabicTest, TheSaveAsDialogIsArabicAndRightToLeft) {
  ScopedHomeFolders folder;
  TFileDialogSpec spec;
  spec.title = "حفظ كملف PDF";
  spec.filter = "PDF|*.pdf";
  spec.defaultExtension = "pdf";
  spec.initialName = "جداول المعلمين.pdf";
  spec.initialFolder = folder.Path();
  QStringList texts;
  bool rightToLeft = false;
  OnNextModal([&](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    texts = ButtonWords(*files);
    rightToLeft = files->isRightToLeft();
    ExpectPicture(*dialog, "qt-arabic-save-as");
    files->reject();
  });
  EXPECT_EQ(ChooseFileWithDialog(spec), std::nullopt);
  ASSERT_FALSE(texts.isEmpty());
  for (const QString& text : texts) EXPECT_TRUE(HasArabic(text)) << text.toStdString();
  EXPECT_TRUE(rightToLeft);
}

// The file dialog's type column: Qt's Arabic translations lack these texts, the program supplies them.
TEST(QtArabicTest, TheFileDialogsTypeColumnIsArabic) {
  ScopedHomeFolders folder;
  const QString type = QFileIconProvider().type(QFileInfo(QString::fromStdString(folder.Path().string())));
  EXPECT_EQ(type, QStringLiteral("مجلد"));
}

TEST(QtArabicTest, ThePrintDialogIsArabicAndRightToLeft) {
  TPrinterPrintDevice device(nullptr);
  QString title;
  QStringList texts;
  bool rightToLeft = false;
  OnNextModal([&](QWidget* dialog) {
    auto* print = qobject_cast<QPrintDialog*>(dialog);
    ASSERT_NE(print, nullptr);
    title = print->windowTitle();
    texts = ButtonWords(*print);
    rightToLeft = print->isRightToLeft();
    ExpectPicture(*dialog, "qt-arabic-print");
    print->reject();
  });
  TPageRange range;
  EXPECT_FALSE(device.ChoosePages(3, range));
  EXPECT_TRUE(HasArabic(title)) << title.toStdString();
  ASSERT_FALSE(texts.isEmpty());
  for (const QString& text : texts) EXPECT_TRUE(HasArabic(text)) << text.toStdString();
  EXPECT_TRUE(rightToLeft);
}

TEST(QtArabicTest, WithoutTheTranslationsTheProgramGoesOn) {
  ScopedHomeFolders empty;
  EXPECT_FALSE(UseArabicInQtDialogs(*QCoreApplication::instance(), QString::fromStdString(empty.Path().string())));
  EXPECT_EQ(QLocale().language(), QLocale::Arabic);
}

}  // namespace
}  // namespace vantorel
