/*
 * Turns a TFileDialogSpec into the toolkit's open or save dialog and returns the chosen path, or
 * nothing when the person cancels.
 */
#include "ui/QtFileChooser.h"

#include <QApplication>
#include <QFileDialog>

namespace vantorel {

std::optional<std::filesystem::path> ChooseFileWithDialog(const TFileDialogSpec& spec) {
  const QString folder = QString::fromStdString(spec.initialFolder.string());
  // With no initial name the dialog starts in the folder itself; otherwise it starts at
  // folder/name, so folder "data" and name "a.dat" give "data/a.dat".
  const QString start =
      spec.initialName.empty() ? folder : folder + QLatin1Char('/') + QString::fromStdString(spec.initialName);
  const QString title = QString::fromStdString(spec.title);
  const QString filter = QString::fromStdString(spec.filter);
  QWidget* owner = QApplication::activeWindow();
  QString chosen;
  // Saving builds a dialog object so that a default extension can be set; opening uses the static
  // dialog.
  if (spec.forSaving) {
    QFileDialog dialog(owner, title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromStdString(spec.defaultExtension));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      chosen = dialog.selectedFiles().first();
  } else {
    chosen = QFileDialog::getOpenFileName(owner, title, start, filter);
  }
  // Both kinds of dialog give an empty string on cancel.
  if (chosen.isEmpty()) return std::nullopt;
  return std::filesystem::path(chosen.toStdString());
}

}  // namespace vantorel
