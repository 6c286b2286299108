#include "reports/print/SchoolTablePrintout.h"

#include <algorithm>

#include "base/Utils.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "reports/TimetableWorkbook.h"
#include "school/School.h"

namespace vantorel {

namespace {

// The widest of the texts plus the 4 pixels of air every cell keeps.
template <typename Texts>
int ColumnWidth(const TTextMeasure& measure, const Texts& texts) {
  int widest = 0;
  for (const std::string& text : texts) widest = std::max(widest, measure.TextWidth(text));
  return widest + 4;
}

}  // namespace

std::string TSchoolTablePrintout::Layout(const TPaperSize& paper, const TTextMeasure& measure) {
  fPaper = paper;
  fDayGroups.clear();
  fRowsPerPage = 0;
  fRowPages = 0;

  // A cell takes every section code and the substitute duty's word; the number and load columns
  // take the largest number they show, so a school of 100 teachers or more keeps its numbers whole.
  // The program's own texts (the duty's word, the period numbers) are never cut: a paper too
  // narrow for them is refused.
  const std::vector<std::string> fixedCellTexts = {kDutyCellText, std::to_string(School().DayLen())};
  std::vector<std::string> cellTexts = fixedCellTexts;
  for (const tSection* section : School().Sections()) cellTexts.push_back(section->code());
  std::vector<std::string> names;
  int largestLoad = 32;
  for (const tTeacher* teacher : School().Teachers()) {
    names.push_back(teacher->name());
    largestLoad = std::max(largestLoad, teacher->TotalHours());
  }
  const int teacherCount = static_cast<int>(names.size());

  // The columns are as wide as their texts, up to a cap that leaves one whole day room beside the
  // fixed columns: one long name or code is cut with an ellipsis rather than refuse the paper.
  const int room = paper.width - 20;
  fM.rowH = measure.TextHeight("M") + 4;
  fM.number = ColumnWidth(measure, std::vector<std::string>{"23", std::to_string(teacherCount)});
  fM.load = ColumnWidth(measure, std::vector<std::string>{std::to_string(largestLoad)});
  fM.name = std::min(ColumnWidth(measure, names), room / 4);
  const int cellCap = (room - FixedWidth(true) - 1) / std::max(School().DayLen(), 1);
  fM.cell = std::min(ColumnWidth(measure, cellTexts), std::max(cellCap, ColumnWidth(measure, fixedCellTexts)));
  fM.day = School().DayLen() * fM.cell;
  fM.y0 = 2 * fM.rowH + 10;
  fM.y1 = fM.y0 + fM.rowH;
  fM.y2 = fM.y1 + fM.rowH;

  fRowsPerPage = (paper.height - 20 - fM.y2) / fM.rowH;
  if (fRowsPerPage <= 0) return "الصفحة أقصر من أن يتسع فيها صف معلم واحد من جدول المدرسة. اختر ورقاً أكبر.";
  CutWeekIntoDayGroups();
  if (fDayGroups.empty())
    return "الصفحة أضيق من أن يتسع فيها يوم كامل من جدول المدرسة. اختر ورقاً أعرض أو الاتجاه الأفقي.";
  fRowPages = CeilDiv(teacherCount, fRowsPerPage);
  return {};
}

int TSchoolTablePrintout::FixedWidth(bool firstGroup) const {
  return firstGroup ? fM.number + fM.name + 2 * fM.load : fM.number;
}

void TSchoolTablePrintout::CutWeekIntoDayGroups() {
  const int room = fPaper.width - 20;
  int day = 1;
  while (day <= School().DayCount()) {
    TDayGroup group{day, 0};
    const int fixed = FixedWidth(fDayGroups.empty());
    while (day + group.dayCount <= School().DayCount() && fixed + (group.dayCount + 1) * fM.day < room)
      ++group.dayCount;
    if (group.dayCount == 0) {
      // Not even one day fits: the paper is refused rather than cut into endless empty pages.
      fDayGroups.clear();
      return;
    }
    fDayGroups.push_back(group);
    day += group.dayCount;
  }
}

void TSchoolTablePrintout::DrawPage(TPrintCanvas& canvas, int page) const {
  DrawPageHeader(canvas, fPaper, fM.rowH, page);
  const size_t groupIndex = static_cast<size_t>((page - 1) / fRowPages);
  const TDayGroup& group = fDayGroups[groupIndex];
  const bool firstGroup = groupIndex == 0;
  const int right = fPaper.width - 10;
  const int daysRight = right - FixedWidth(firstGroup);
  const int daysLeft = daysRight - group.dayCount * fM.day;
  DrawHeadings(canvas, group, daysRight);

  const auto& teachers = School().Teachers();
  const int firstRow = ((page - 1) % fRowPages) * fRowsPerPage;
  const int endRow = std::min(teachers.Count(), firstRow + fRowsPerPage);
  const tSubject* previousSubject = nullptr;
  int top = fM.y2;
  for (int row = firstRow; row < endRow; ++row, top += fM.rowH) {
    const tTeacher& teacher = *teachers[row];
    // Teachers of one main subject sit together in the list; a thick line marks where a subject starts.
    if (teacher.Subject() != previousSubject) canvas.DrawLine(daysLeft, top, right, top, kThickPenWidth);
    previousSubject = teacher.Subject();
    DrawTeacherRow(canvas, teacher, group, firstGroup, top);
  }

  const int bottom = top;
  canvas.DrawLine(daysLeft, fM.y0, daysRight, fM.y0, kThickPenWidth);
  canvas.DrawLine(daysLeft, fM.y1, daysRight, fM.y1, kThickPenWidth);
  canvas.DrawLine(daysLeft, fM.y2, right, fM.y2, kThickPenWidth);
  canvas.DrawLine(daysLeft, bottom, right, bottom, kThickPenWidth);
  canvas.DrawLine(right, fM.y2, right, bottom, kThickPenWidth);
  for (int i = 1; i <= group.dayCount; ++i) {
    const int x = daysRight - i * fM.day;
    canvas.DrawLine(x, fM.y0, x, bottom, kThickPenWidth);
  }
}

void TSchoolTablePrintout::DrawHeadings(TPrintCanvas& canvas, const TDayGroup& group, int daysRight) const {
  for (int i = 0; i < group.dayCount; ++i) {
    const int day = group.firstDay + i;
    const int dayRight = daysRight - i * fM.day;
    DrawCellText(canvas, {dayRight - fM.day, fM.y0, dayRight, fM.y1}, WeekdayName(day, School().FirstDay()));
    for (int p = 1; p <= School().DayLen(); ++p)
      DrawCellText(canvas, {dayRight - p * fM.cell, fM.y1, dayRight - (p - 1) * fM.cell, fM.y2}, std::to_string(p));
  }
}

void TSchoolTablePrintout::DrawTeacherRow(TPrintCanvas& canvas, const tTeacher& teacher, const TDayGroup& group,
                                          bool firstGroup, int top) const {
  const int bottom = top + fM.rowH;
  int x = fPaper.width - 10;
  DrawCellText(canvas, {x - fM.number, top, x, bottom}, std::to_string(teacher.ndx() + 1));
  x -= fM.number;
  if (firstGroup) {
    DrawCellText(canvas, {x - fM.name, top, x, bottom}, teacher.name());
    x -= fM.name + fM.load;  // the blank column stays empty
    DrawCellText(canvas, {x - fM.load, top, x, bottom}, std::to_string(teacher.TotalHours()));
    x -= fM.load;
  }
  for (int i = 0; i < group.dayCount; ++i) DrawDayCells(canvas, teacher, group.firstDay + i, x - i * fM.day, top);
}

void TSchoolTablePrintout::DrawDayCells(TPrintCanvas& canvas, const tTeacher& teacher, int day, int dayRight,
                                        int top) const {
  for (int p = 1; p <= School().DayLen(); ++p) {
    const TPrintRect cell{dayRight - p * fM.cell, top, dayRight - (p - 1) * fM.cell, top + fM.rowH};
    if (teacher.GetState(day, p) == tStateValue::TeacherBusy) {
      canvas.DrawZigzag(cell);
      continue;
    }
    std::string text = " ";
    if (const tHour* hour = teacher.GetSessionTbl(day, p); hour != nullptr)
      text = LessonSectionCodes(*hour);
    else if (School().TeacherIsBackup(&teacher, day, p))
      text = kDutyCellText;
    DrawCellText(canvas, cell, text);
  }
}

}  // namespace vantorel
