// A report of titled tables (the daily cover's term report) on paper and in a workbook.
#include "reports/TableReport.h"

#include <gtest/gtest.h>

#include "PrintRecorder.h"
#include "reports/print/TableReportPrintout.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TTableReport TwoTables(int rows) {
  TTableReport report{"تقرير الفصل", {{"المعلمون", {"المعلم", "حصص"}, {}}, {"بلا تغطية", {"التاريخ"}, {{"2026-09-07"}}}}};
  for (int r = 1; r <= rows; ++r) report.tables[0].rows.push_back({"معلم " + std::to_string(r), std::to_string(r)});
  return report;
}

// Every row once, in order; a table running onto the next page repeats its headings there, and a
// caption never stands at the foot of a page without its table.
TEST(TableReportTest, TablesRunOntoLaterPagesUnderTheirHeadingsAgain) {
  const TTableReport report = TwoTables(20);
  TTableReportPrintout printout(report);
  printout.SetDateText("14/12/2026");
  // Rows of 24 pixels: (284 - 20) / 24 = 11 lines, 8 below the page header.
  TRecordingCanvas measure;
  ASSERT_EQ(printout.Layout({400, 284, false}, measure), "");
  ASSERT_EQ(printout.PageCount(), 4);
  std::string all;
  for (int page = 1; page <= printout.PageCount(); ++page) {
    SCOPED_TRACE(page);
    TRecordingCanvas canvas;
    printout.DrawPage(canvas, page);
    EXPECT_EQ(canvas.CountWith("'تقرير الفصل'"), 1);
    EXPECT_EQ(canvas.CountWith("الصفحة " + std::to_string(page) + " من 4"), 1);
    EXPECT_EQ(canvas.CountWith("'المعلم'"), page <= 3 ? 1 : 0);  // the first table's headings
    all += canvas.Text();
  }
  for (int r = 1; r <= 20; ++r) EXPECT_EQ(Count(all, "'معلم " + std::to_string(r) + "'"), 1) << r;
  // Page 3 holds the headings and the first table's last rows; the second table moves whole to page 4.
  TRecordingCanvas third;
  printout.DrawPage(third, 3);
  EXPECT_EQ(third.CountWith("'بلا تغطية'"), 0);
  TRecordingCanvas fourth;
  printout.DrawPage(fourth, 4);
  EXPECT_EQ(fourth.CountWith("'بلا تغطية'"), 1);
  EXPECT_EQ(fourth.CountWith("'2026-09-07'"), 1);
}

TEST(TableReportTest, TheWorkbookHasASheetPerTableWithItsTextsEscaped) {
  TTableReport report = TwoTables(1);
  report.tables[0].rows[0][0] = "<زيد & عمرو>";
  const std::filesystem::path file = UniqueTestFolder() / "report.xml";
  std::filesystem::create_directories(file.parent_path());
  std::string error;
  ASSERT_TRUE(SaveTableReportWorkbook(report, file, error)) << error;
  const std::string xml = ReadFileBytes(file);
  EXPECT_NE(xml.find("ss:Name=\"المعلمون\""), std::string::npos);
  EXPECT_NE(xml.find("ss:Name=\"بلا تغطية\""), std::string::npos);
  EXPECT_NE(xml.find("&lt;زيد &amp; عمرو&gt;"), std::string::npos);
  EXPECT_NE(xml.find("تقرير الفصل — المعلمون"), std::string::npos);
  std::filesystem::remove_all(file.parent_path());

  EXPECT_FALSE(SaveTableReportWorkbook(report, "/proc/no/such/folder/report.xml", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vantorel
