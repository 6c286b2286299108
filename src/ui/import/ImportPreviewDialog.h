#pragma once
// Shows what an import will do before it is done: for the school workbook, each sheet's rows on a
// page of its own, every row marked new or changed, with a line per sheet of how many; for a FET
// file, what it brings, kind by kind what it leaves out, and kind by kind how it compares with the
// current data set.
#include <QDialog>
#include <vector>

#include "importers/FetImport.h"
#include "importers/SchoolBookPreview.h"
#include "importers/SheetTables.h"

class QListWidget;
class QStackedWidget;

namespace vantorel {

class ImportPreviewDialog : public QDialog {
  Q_OBJECT
 public:
  // The workbook's sheets and what each row would do to the current data set.
  ImportPreviewDialog(const TSheetTables& tables, const std::vector<TSheetPreview>& preview, QWidget* parent);
  // A FET file: what it brings (grades, sections, teachers, periods) and what it leaves out.
  ImportPreviewDialog(const TFetBook& fet, QWidget* parent);

  // One page per sheet (or the FET file's list), chosen in the list beside them.
  QStackedWidget* Pages() const { return fPages; }
  void SelectPage(int index);

 private:
  void AddPage(const QString& title, QWidget* page);
  void Finish(const QString& title, const QString& summary, const QString& doText);

  QListWidget* fSheets = nullptr;
  QStackedWidget* fPages = nullptr;
};

}  // namespace vantorel
