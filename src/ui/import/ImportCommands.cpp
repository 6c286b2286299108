/*
 * Runs the File menu's import commands as a fixed pipeline: choose a file through the given
 * chooser, read and parse it, check the parsed book, show the preview, and apply it only after the
 * person agrees, inside ReplaceAsOneStep. Each failure before the apply stops the command with a
 * message from Refused and leaves the data as it was. Consent comes through TPreviewAnswer, so it
 * can be given without running the dialog. The workbook is checked against the current data set,
 * the FET file against a new one.
 */
#include "ui/import/ImportCommands.h"

#include <QString>

#include "base/AppFolders.h"
#include "base/FileBytes.h"
#include "base/PersonPort.h"
#include "exchange/ExchangeImport.h"
#include "importers/FetImport.h"
#include "importers/SchoolBookApply.h"
#include "importers/SchoolBookFiles.h"
#include "importers/SchoolBookLayout.h"
#include "importers/SchoolBookPreview.h"
#include "model/Globals.h"
#include "ui/import/ImportPreviewDialog.h"
#include "ui/shell/DesktopDocument.h"
#include "ui/shell/ImportStep.h"

namespace vantorel {
namespace {

// 64 shifted left by 20 bits is 64 MiB, the size cap passed to ReadWholeFile for a FET file.
constexpr std::uintmax_t kLargestFetFile = 64u << 20;

void Refused(const TImportProblem& problem) {
  ShowInfo("لم يُستورد شيء وبقيت البيانات كما هي:\n" + problem.arabic, kErrorCaption);
}

// Every file dialog opens in the data folder; an empty result means the person chose no file, and
// each command then returns false with no message.
std::optional<std::filesystem::path> Choose(const TFileChooser& chooser, bool saving, const char* title,
                                            const char* filter, const char* extension, const char* name = "") {
  TFileDialogSpec spec;
  spec.forSaving = saving;
  spec.title = title;
  spec.filter = filter;
  spec.defaultExtension = extension;
  spec.initialName = name;
  spec.initialFolder = TAppFolders::GetDataFolder();
  return chooser(spec);
}

}  // namespace

bool RunPreview(ImportPreviewDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

bool ImportWorkbookCommand(DesktopDocument& document, QWidget* parent, const TFileChooser& chooser,
                           const TPreviewAnswer& answer) {
  const auto file = Choose(chooser, false, "استيراد من ملف إكسل", "ملفات إكسل|*.xlsx", "xlsx");
  if (!file) return false;
  TSheetTables tables;
  TImportProblem problem;
  if (!ReadSheetTablesFile(*file, tables, problem)) {
    Refused(problem);
    return false;
  }
  TSchoolBook book;
  if (!ReadSchoolBookTables(tables, TBookTarget::CurrentDataSet, book, problem)) {
    Refused(problem);
    return false;
  }
  // A separate check after parsing; a non-empty problem refuses the import before the preview is
  // built.
  if (const TImportProblem problem = CheckSchoolBook(book, TBookTarget::CurrentDataSet); !problem.empty()) {
    Refused(problem);
    return false;
  }
  ImportPreviewDialog dialog(tables, PreviewSchoolBook(tables, book), parent);
  if (!answer(dialog)) return false;
  TBookApplyResult result;
  // If ReplaceAsOneStep itself fails, the command returns false without Refused; an apply that ran
  // but did not take is reported from result.
  if (!ReplaceAsOneStep(document, QStringLiteral("استيراد من ملف إكسل"), "الاستيراد",
                        [&] { result = ApplySchoolBook(book, TBookTarget::CurrentDataSet); }))
    return false;
  // The answer is the apply's own result.
  if (!result.applied) Refused(result.problem);
  return result.applied;
}

bool ImportFetCommand(DesktopDocument& document, QWidget* parent, const TFileChooser& chooser,
                      const TPreviewAnswer& answer) {
  // The school of the file replaces the data set: unsaved changes are offered for saving before the
  // file is chosen, while the person still has in mind what the program holds.
  if (!SettleBeforeImport(document)) return false;
  const auto file = Choose(chooser, false, "استيراد من ملف FET", "ملفات FET|*.fet", "fet");
  if (!file) return false;
  // The read is capped at kLargestFetFile; on failure its error text is shown along with the fixed
  // message.
  const TFileBytes read = ReadWholeFile(*file, kLargestFetFile);
  if (!read.ok()) {
    Refused({read.error, "لا يمكن قراءة الملف."});
    return false;
  }
  TFetBook fet;
  TImportProblem problem;
  if (!ReadFetText(read.bytes, fet, problem)) {
    Refused(problem);
    return false;
  }
  // The FET book is checked as a new data set, since it replaces the current one.
  if (const TImportProblem problem = CheckSchoolBook(fet.book, TBookTarget::NewDataSet); !problem.empty()) {
    Refused(problem);
    return false;
  }
  ImportPreviewDialog dialog(fet, parent);
  if (!answer(dialog)) return false;
  TFetImportResult result;
  if (!ReplaceAsOneStep(document, QStringLiteral("استيراد من ملف FET"), "الاستيراد",
                        [&] { result = ApplyFetBook(std::move(fet)); }))
    return false;
  if (!result.imported) {
    Refused(result.problem);
    return false;
  }
  // Lessons whose fixed places did not fit are only counted and reported; the import still answers
  // true.
  if (result.lessonsLeftUnplaced > 0)
    ShowInfo("لم تتسع أماكنها الثابتة لـ " + std::to_string(result.lessonsLeftUnplaced) + " حصة، فبقيت غير موضوعة.");
  return true;
}

bool SaveWorkbookTemplateCommand(const TFileChooser& chooser) {
  // The template is offered under a ready file name and written from SchoolBookTemplate; a write
  // error is shown with its text.
  const auto file = Choose(chooser, true, "قالب ملف إكسل", "ملفات إكسل|*.xlsx", "xlsx", "قالب المدرسة.xlsx");
  if (!file) return false;
  std::string error;
  if (WriteSheetTables(SchoolBookTemplate(), *file, error)) return true;
  ShowInfo("تعذرت كتابة القالب: " + error, kErrorCaption);
  return false;
}

}  // namespace vantorel
