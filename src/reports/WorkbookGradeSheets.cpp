// The distribution of teachers over sections, and one sheet per grade with all its sections day by day.
#include "base/TextUtil.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "reports/TimetableWorkbook.h"
#include "school/School.h"

namespace vantorel {

namespace {

// Columns 1 to 4 hold number, name, subject and sum; a section's column is this plus its ndx(), so
// ndx 0 lands in column 5.
constexpr int kFirstSectionCol = 5;
// Rows 3 and 4 hold headings; the special with ndx 0 goes in row 5.
constexpr int kFirstSpecialRow = 5;

bool NameTakenByAnotherGrade(const TGrade& grade) {
  // Compared by address to skip the grade itself; names must match exactly, while the book's own
  // sheet-name check also ignores ASCII case.
  for (const TGrade* other : School().Grades())
    if (other != &grade && other->name() == grade.name()) return true;
  return false;
}

// Sheets are named after grades, and two sheets may not share a name: a later grade of a repeated
// name gets "A" appended, as often as needed.
void MakeGradeNamesUnique() {
  const auto& grades = School().Grades();
  // Working back from the last grade, the first grade of a repeated name keeps it. Example: three
  // grades named X: the last becomes XA, the middle finds XA taken and becomes XAA, and the first
  // stays X.
  for (int i = grades.Count() - 1; i >= 0; --i) {
    TGrade& grade = *grades[i];
    while (NameTakenByAnotherGrade(grade)) grade.SetName(grade.name() + "A");
  }
}

}  // namespace

void TTimetableWorkbook::AddDistributionSheet() {
  // Widths of the teacher-name, subject and sum columns.
  TWorksheet& sheet = AddListSheet("توزيع المعلمين على الشعب", 87, 129, 42);

  // Row 3 carries the section codes, with this label before them; row 4 carries the headings and
  // each section's total hours.
  SetCell(sheet.getCell(3, 4), "الشعبة", *fDayRow);
  const char* headings[] = {"الرقم", "اسم المعلم", "المادة", "المجموع"};
  for (int col = 1; col <= 4; ++col) SetCell(sheet.getCell(4, col), headings[col - 1], *fPeriodNo);
  for (const tSection* section : School().Sections()) {
    const int col = kFirstSectionCol + section->ndx();
    SetCell(sheet.getCell(3, col), section->code(), *fDayRow);
    SetCellInt(sheet.getCell(4, col), section->TotalHours(), *fPeriodNo);
  }

  for (const tSpecial* special : School().Specials()) {
    const int n = special->ndx() + 1;
    const int row = kFirstSpecialRow + n - 1;
    const tTeacher* teacher = special->Teacher();
    // A special without a teacher shows 0 and an empty name.
    SetCellInt(sheet.getCell(row, 1), teacher != nullptr ? teacher->ndx() + 1 : 0, OddEven(n));
    SetCell(sheet.getCell(row, 2), teacher != nullptr ? teacher->name() : std::string(), OddEven(n));
    SetCell(sheet.getCell(row, 3), special->Subject() != nullptr ? special->Subject()->name() : std::string(),
            OddEven(n));
    SetCellInt(sheet.getCell(row, 4), special->SumHours(), OddEven(n));
  }

  for (const tElement* element : School().Elements()) {
    // Elements without a section have no column and are skipped.
    if (element->section() == nullptr) continue;
    // The period count, behind a marker when the element has several teachers. Every special of
    // the element gets this text in the section's column; a later element for the same special and
    // section overwrites it.
    const std::string count = (element->MultiTeachers() ? " '+" : "") + std::to_string(element->PeriodCount());
    const int col = kFirstSectionCol + element->section()->ndx();
    for (const tSpecial* special : element->UpSpecials()) {
      const int n = special->ndx() + 1;
      SetCell(sheet.getCell(kFirstSpecialRow + n - 1, col), count, OddEven(n));
    }
  }
}

void TTimetableWorkbook::AddGradeSheets() {
  // Renaming comes before any grade sheet is added, since each sheet takes the grade's name; the
  // new names stay in the school's data.
  MakeGradeNamesUnique();
  const int h = SectionRows();
  // One more heading row for the times when they are shown.
  const int t = fOptions.ShowTiming ? 1 : 0;
  for (const TGrade* grade : School().Grades()) {
    std::vector<const tSection*> sections;
    for (const tSection* section : School().Sections())
      if (section->Grade() == grade) sections.push_back(section);
    TTiming* gradeTiming = grade->Timing();
    // A grade without its own schedule uses the school's first one.
    TTiming& timing = gradeTiming != nullptr ? *gradeTiming : *School().GetTiming(0);

    TWorksheet& sheet = AddSheet(grade->name());
    FillText(sheet, 1, 1, 1, School().DayLen() + 1, Format("جداول شُعب الصف %s", grade->name()), *fTitle);
    // The day and section heading cells are merged down over the times row when it is shown.
    FillText(sheet, 3, 1, 3 + t, 1, "يوم", *fPeriodNo);
    FillText(sheet, 3, 2, 3 + t, 2, "الشعبة", *fPeriodNo);
    AddIntervalHeadings(sheet, timing, 3, 3, fOptions.ShowTiming);
    const std::vector<TInterval*> intervals = ShownIntervals(timing, "P_error: not accepted interval type.");

    // The body starts at row 4, or 5 with the times row.
    int row = 4 + t;
    // Example: 3 sections on 2 days give counters 1 to 6.
    int counter = 1;  // runs on across the days, so neighbouring rows always differ
    for (int d = 1; d <= School().DayCount(); ++d) {
      // Skipped for a grade without sections, where the merge would end above its start. Example:
      // 3 sections and h = 2 merge the day cell over 6 rows.
      if (!sections.empty())
        FillText(sheet, row, 1, row + static_cast<int>(sections.size()) * h - 1, 1, DayName(d), OddEven(d));
      for (const tSection* section : sections) {
        FillText(sheet, row, 2, row + h - 1, 2, section->code(), OddEven(counter));
        AddSectionDayCells(sheet, *section, intervals, d, row, 3, OddEven(counter));
        row += h;
        ++counter;
      }
    }
    // After the last row, so the width reaches every used column.
    WidenColumnsFrom(sheet, 3, 106);
  }
}

}  // namespace vantorel
