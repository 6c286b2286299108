/*
 * Shows the core's file-dialog spec as a Qt open or save dialog. ChooseFileWithDialog gets its
 * start folder from StartFolder and adds the initial name when there is one. It turns the filter
 * into Qt's form with ToolkitFilter. It then runs either a save dialog with a default suffix or
 * Qt's static open dialog, and answers nullopt when nothing was chosen.
 */
#include "ui/shell/QtFileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

#include "base/AppFolders.h"

namespace vantorel {

QString ToolkitFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Parts are read in description and pattern pairs; an unpaired last part is ignored. "Data
  // (*.vtr)|*.vtr" becomes "Data (*.vtr *.VTR)", and two pairs are joined by ";;".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    // The description's own pattern list is replaced by the full one.
    if (const qsizetype open = description.indexOf(QLatin1Char('(')); open >= 0) description.truncate(open);
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      // Each pattern keeps its own case and adds its lower and upper forms, without duplicates:
      // "*.Vtr" gives "*.Vtr *.vtr *.VTR".
      for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()})
        if (!patterns.contains(variant)) patterns << variant;
    }
    filters << QStringLiteral("%1 (%2)").arg(description.trimmed(), patterns.join(QLatin1Char(' ')));
  }
  return filters.join(QStringLiteral(";;"));
}

QString StartFolder(const std::filesystem::path& asked) {
  if (!asked.empty()) return QString::fromStdString(PathText(asked));
  // The error_code form of is_directory does not throw, so a missing or unreadable data folder
  // falls through to the documents folder.
  std::error_code missing;
  const std::filesystem::path data = TAppFolders::GetDataFolder();
  if (std::filesystem::is_directory(data, missing)) return QString::fromStdString(PathText(data));
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::optional<std::filesystem::path> ChooseFileWithDialog(const TFileDialogSpec& spec) {
  const QString folder = StartFolder(spec.initialFolder);
  const QString start =
      spec.initialName.empty() ? folder : folder + QLatin1Char('/') + QString::fromStdString(spec.initialName);
  const QString title = QString::fromStdString(spec.title);
  const QString filter = ToolkitFilter(spec.filter);
  // Can be null when no window is active; the dialog then has no owner.
  QWidget* owner = QApplication::activeWindow();
  QString chosen;
  if (spec.forSaving) {
    QFileDialog dialog(owner, title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromStdString(spec.defaultExtension));
    // A dialog accepted with no selected file counts as nothing chosen.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      chosen = dialog.selectedFiles().first();
  } else {
    chosen = QFileDialog::getOpenFileName(owner, title, start, filter);
  }
  // A cancelled dialog leaves the name empty.
  if (chosen.isEmpty()) return std::nullopt;
  return std::filesystem::path(chosen.toStdString());
}

}  // namespace vantorel
