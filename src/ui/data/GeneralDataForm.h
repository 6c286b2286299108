#pragma once
// The list-and-fields window shared by the grade, section-code, subject and teacher windows: a grid
// of the records (ending, where records can be added, with the new-record row "جديد"), beside it a
// panel with the fields of the current row, and the commands to add, delete, move and correct.
// Records are changed only through the desktop document, one undoable step per command.
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/LessonsAtRisk.h"
#include "model/LookAlikeNames.h"
#include "ui/shell/GeneralInputForm.h"

class QFormLayout;
class QPushButton;
class QTableView;

namespace vantorel {

class tSerialNo;
class DataGridModel;

class TGeneralDataForm : public TGeneralInputForm {
  Q_OBJECT
 public:
  struct Column {
    QString heading;
    int width;
  };

  // hasNewRow: the grid ends with the new-record row, and Add, Delete and the moves are offered.
  TGeneralDataForm(WindowId id, Shell& shell, std::vector<Column> columns, bool hasNewRow);
  ~TGeneralDataForm() override;

  // The commands of the "&تحرير" menu and of the panel's buttons.
  void AddRecord();
  void DeleteRecord();
  void MoveRecordUp();
  void MoveRecordDown();
  // "تصحيح": checks the fields, then creates or changes the record.
  void Correct();

  // Rebuilds the grid; a row of 0 or more becomes the current row; shows its fields.
  void FillForm(int selectedRow);
  int CurrentRow() const { return fCurrentRow; }
  // List position of the current row's record; -1 on the new-record row.
  int CurrentObjectNdx() const;

  QTableView* Grid() const { return fGrid; }
  QPushButton* CorrectButton() const { return fCorrect; }
  QPushButton* MoveUpButton() const { return fMoveUp; }
  QPushButton* MoveDownButton() const { return fMoveDown; }

  void ShowRecord(int record) override { FillForm(record); }
  void Reread() override;

  // What the grid shows.
  virtual int RecordCount() const = 0;
  virtual QString CellText(int record, int column) const = 0;
  bool HasNewRow() const { return fHasNewRow; }
  int ColumnCount() const { return static_cast<int>(fColumns.size()); }
  const Column& ColumnAt(int column) const { return fColumns[static_cast<size_t>(column)]; }

 protected:
  // The record of a data row, for deleting and moving.
  virtual tSerialNo* Record(int record) const = 0;
  // The question asked before the record is deleted.
  virtual std::string DeleteMessage(int record) const = 0;
  // Copies the current row's record into the fields, or clears them on the new-record row.
  virtual void ShowFields() = 0;
  // The window's own "تصحيح": a refused field leaves the data unchanged.
  virtual void UpdateRecord() = 0;
  // Reads what the fields offer (ranges, lists) again, before the grid is filled on showing.
  virtual void PrepareFields() {}
  // The row shown when the window opens (the shared current selection); -1 keeps the last one.
  virtual int InitialRow() const { return -1; }
  // Where Add puts the focus.
  virtual QWidget* FirstField() const = 0;

  // The panel's form, where windows put their fields.
  QFormLayout* Fields() const { return fFields; }
  QWidget* PnlFields() const { return fPanel; }
  // One undoable step on the data set; the window shows the data again as it ends.
  bool Change(const QString& text, const std::function<void()>& change);
  // When `change` would take placed lessons out of the timetables, asks first with their count;
  // "No" leaves the data as they are and the fields as typed, with the focus on `field`. Answers
  // whether to go on.
  bool ConfirmLessonsOut(const std::function<void()>& change, QWidget* field);
  // Tells the person why a field is refused and puts the focus on it.
  static void Refuse(QWidget* field, std::string_view text);
  // A new name (of a new record, or a record renamed) written like another record's in all but
  // the way Arabic is written asks whether they are two; false (the field chosen again) on No.
  static bool ConfirmLookAlike(QWidget* field, TNamedKind kind, const std::string& name, int record,
                               const std::string& oldName);
  // Enter in a field corrects; the window's command keys win over the fields' own.
  void WatchField(QWidget* field);

  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RowChosen(int row);
  // Rebuilds the grid and makes a row of 0 or more the current one, leaving the fields alone.
  void RefreshGrid(int selectedRow);
  // How many placed lessons `change` would take out; the fields keep what the person typed while
  // the data set is tried and put back.
  TLessonsAtRisk LessonsAtRisk(const std::function<void()>& change);
  int ColumnWidth(int column) const;
  void SizeColumns();

  std::vector<Column> fColumns;
  bool fHasNewRow;
  DataGridModel* fModel = nullptr;
  QTableView* fGrid = nullptr;
  QWidget* fPanel = nullptr;
  QFormLayout* fFields = nullptr;
  QPushButton* fMoveUp = nullptr;
  QPushButton* fMoveDown = nullptr;
  QPushButton* fCorrect = nullptr;
  int fCurrentRow = 0;
  bool fFilling = false;
  bool fHoldingFields = false;
};


}  // namespace vantorel
