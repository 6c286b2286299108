// The whole-school page: the schedules window's school grid as one wide table that scrolls
// sideways on a phone, each teacher's name linking to the teacher's page. The window's working
// figures (the duty counts) and its marks of blocks, locks and shared lessons mean nothing to a
// reader, so the page shows the lessons' section codes alone.
#include "model/Teacher.h"
#include "publish/HtmlPage.h"
#include "publish/SiteFiles.h"
#include "publish/SitePages.h"
#include "reports/ScheduleGrids.h"
#include "reports/print/TimetablePrintout.h"
#include "school/School.h"

namespace vantorel {
namespace {

// The grid's rows and columns of duty counts.
constexpr int kDutyCountRow = 2;
constexpr int kDutyCountColumn = 2;

// A heading row; in the first, the day's name spans its periods.
std::string HeadingRow(const TScheduleGrid& grid, int row) {
  std::string html = "<tr>";
  for (int c = 0; c < grid.columns;) {
    if (c == kDutyCountColumn) {
      ++c;
      continue;
    }
    int span = 1;
    while (row == 0 && c >= grid.fixedColumns && c + span < grid.columns &&
           grid.At(row, c + span).text == grid.At(row, c).text)
      ++span;
    html += "<th scope=\"col\"";
    if (span > 1) html += " colspan=\"" + std::to_string(span) + "\"";
    html += ">" + Html(grid.At(row, c).text) + "</th>";
    c += span;
  }
  return html + "</tr>\n";
}

std::string TeacherRow(const TScheduleGrid& grid, int row) {
  const tTeacher* teacher = grid.At(row, 1).teacher;
  std::string html = "<tr><td>" + Html(grid.At(row, 0).text) + "</td><th scope=\"row\"><a href=\"" +
                     TeacherFile(teacher->ndx() + 1, ".html") + "\">" + Html(grid.At(row, 1).text) + "</a></th>";
  for (int c = grid.fixedColumns; c < grid.columns; ++c) {
    const TScheduleCell& cell = grid.At(row, c);
    // Free periods are blank, as on paper.
    if (cell.session != nullptr)
      html += "<td class=\"s\">" + Html(PrintedLessonText(*cell.session, false)) + "</td>";
    else if (cell.duty != nullptr)
      html += "<td class=\"duty\">" + Html(cell.text) + "</td>";
    else
      html += "<td></td>";
  }
  return html + "</tr>\n";
}

}  // namespace

std::string SchoolPage(const TSiteContext& site) {
  const TScheduleGrid grid = SchoolGrid(BuildTeacherSet({}));
  std::string html = PageStart({"جدول المدرسة", site.schoolName, "school", {}});
  html += "<p class=\"turn\">جدول المدرسة أعرض من شاشة الهاتف: أدِر الهاتف أفقياً، أو اسحب الجدول جانباً، "
          "أو اختر اسم المعلم لترى جدوله وحده.</p>\n";
  html += "<div class=\"scroll\" tabindex=\"0\" role=\"region\" aria-label=\"جدول المدرسة\">\n<table class=\"wide\">\n<thead>\n";
  for (int r = 0; r < grid.fixedRows; ++r)
    if (r != kDutyCountRow) html += HeadingRow(grid, r);
  html += "</thead>\n<tbody>\n";
  for (int r = grid.fixedRows; r < grid.rows; ++r) html += TeacherRow(grid, r);
  html += "</tbody>\n</table>\n</div>\n";
  return html + PageEnd();
}

}  // namespace vantorel
