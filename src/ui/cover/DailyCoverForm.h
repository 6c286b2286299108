#pragma once
// "الغياب والاحتياط اليومي": the morning's window. The person picks the date, ticks the absent
// teachers (the whole day or some periods), sees who is proposed for each of their lessons, changes
// any line from the teachers who can take it, confirms the day into the school's history beside the
// data file, and prints the day's sheet and the covering teachers' slips. In a school with rooms,
// each lesson shows its room and a list shows the rooms free at a chosen period (that of the line
// the person is on). The data set is only read; the history is the window's own record.
#include <memory>
#include <optional>
#include <vector>

#include "cover/CoverDate.h"
#include "cover/DailyCover.h"
#include "storage/DataFile.h"
#include "ui/shell/GeneralInputForm.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace vantorel {

class TCoverHistory;

// The entry of a line's choices that leaves the lesson without cover.
inline constexpr const char* kUncoveredChoice = "— بلا تغطية —";

class TDailyCoverForm : public TGeneralInputForm {
  Q_OBJECT
 public:
  explicit TDailyCoverForm(Shell& shell);

  // The history beside the working data file.
  static std::filesystem::path HistoryFile();

  void Reread() override;
  // The buttons.
  void Confirm();
  void PrintSheet(bool slips);
  void ShowReport();

  // Marks the teacher (list position) absent for the whole day (first 0) or periods first..last.
  void SetAbsent(int teacher, bool absent, int first = 0, int last = 0);
  // Chooses entry `choice` of the line's list of who can take it.
  void ChooseCover(int line, int choice);

  QDateEdit* DateBox() const { return fDate; }
  QLabel* DayLabel() const { return fDayLabel; }
  QSpinBox* DailyMaxBox() const { return fDailyMax; }
  QTableWidget* Teachers() const { return fTeachers; }
  QTableWidget* Lines() const { return fLines; }
  QLabel* Summary() const { return fSummary; }
  QPushButton* ConfirmButton() const { return fConfirm; }
  // The rooms free at the chosen period; shown only in a school with rooms.
  QWidget* FreeRoomsPanel() const { return fFreePanel; }
  QComboBox* FreePeriodBox() const { return fFreePeriod; }
  QListWidget* FreeRooms() const { return fFreeRooms; }
  // The column of the lines that holds the choice of cover (after the room's, when there is one).
  int CoverColumn() const;
  QCheckBox* PdfChoice() const { return fPdf; }
  const TDailyCover* Cover() const { return fCover.get(); }
  // Tests name the PDF file without the save dialog.
  void SetFileChooser(TFileChooser chooser) { fChooseFile = std::move(chooser); }

 private:
  QWidget* BuildTopRow(QWidget* parent);
  QWidget* BuildButtons(QWidget* parent);
  QWidget* BuildFreeRooms(QWidget* parent);
  // The lines' headings, with the room's column in a school with rooms.
  void SetLineColumns();
  // The period box's periods for the school's day length, keeping the chosen one where it still is.
  void FillFreePeriods();
  void FillFreeRooms();
  void FillTeachers();
  // The date's school day, or 0 (and the label says why) when the school does not work that day.
  int SchoolDay() const;
  std::vector<TAbsence> Absences() const;
  // Proposes afresh from the ticks, the date and the daily maximum.
  void Propose();
  void FillLines();
  // The history when it serves this school. A history of another school is not read; confirming
  // a day offers to set it aside and start a new one.
  std::unique_ptr<TCoverHistory> OpenHistory(bool create);

  QDateEdit* fDate = nullptr;
  QLabel* fDayLabel = nullptr;
  QSpinBox* fDailyMax = nullptr;
  QTableWidget* fTeachers = nullptr;
  QTableWidget* fLines = nullptr;
  QLabel* fSummary = nullptr;
  QWidget* fFreePanel = nullptr;
  QComboBox* fFreePeriod = nullptr;
  QListWidget* fFreeRooms = nullptr;
  QPushButton* fConfirm = nullptr;
  QPushButton* fPrint = nullptr;
  QPushButton* fSlips = nullptr;
  QCheckBox* fPdf = nullptr;
  std::unique_ptr<TDailyCover> fCover;
  TFileChooser fChooseFile;
  bool fFilling = false;  // the tables are being filled: their signals are not the person's
  std::string fToldOtherSchool;  // the school the person was last told the history is not for
};

}  // namespace vantorel
