/*
 * Lays out and draws the day's cover printout: a table of every cover line, split into pages by
 * how many rows fit, followed, when slips are asked for, by pages of slips for each covering
 * teacher. Layout must run before DrawPage. It fixes the row height, the table top, the column
 * widths, the rows per page and the sheet page count, and it packs the slips onto pages. DrawPage
 * numbers the sheet pages first and the slip pages after them. RowTexts and SlipTexts build each
 * line's cells in the order of their headings, with the room cell at index 3 when the school has
 * rooms.
 */
#include "reports/print/CoverSheetPrintout.h"

#include <algorithm>
#include <numeric>

#include "base/Utils.h"
#include "model/SchoolRec.h"
#include "model/Teacher.h"
#include "school/School.h"

namespace vantorel {
namespace {

constexpr const char* kRoomHeading = "القاعة";
// The signature column is at least this many widths of "M", so there is space to sign even though
// its heading is short and its cells are empty.
constexpr int kSignatureWidthInM = 6;

// Right to left; the room after the subject. The period number first and the kind of cover and the
// signature last keep their widths when the paper is narrow; the columns of names between give way.
std::vector<std::string> SheetHeadings(bool rooms) {
  std::vector<std::string> headings{"الحصة", "الشعبة", "المادة", "المعلم الغائب", "المعلم البديل", "نوع التغطية", "التوقيع"};
  // The room goes in at index 3, the same place RowTexts puts the room cell, so headings and cells
  // stay aligned; Layout relies on the kind and signature columns being the last two.
  if (rooms) headings.insert(headings.begin() + 3, kRoomHeading);
  return headings;
}

std::vector<std::string> SlipHeadings(bool rooms) {
  std::vector<std::string> headings{"الحصة", "الشعبة", "المادة", "بدلاً من"};
  if (rooms) headings.insert(headings.begin() + 3, kRoomHeading);
  return headings;
}

std::string PeriodsText(const TAbsence& absence) {
  if (absence.WholeDay()) return "اليوم كله";
  if (absence.firstPeriod == absence.lastPeriod) return "الحصة " + std::to_string(absence.firstPeriod);
  // For example, firstPeriod 2 and lastPeriod 4 give the plural word followed by "2-4".
  return "الحصص " + std::to_string(absence.firstPeriod) + "-" + std::to_string(absence.lastPeriod);
}

}  // namespace

// fWithRooms is read once and fHeadings is built from it, so the heading count that Layout sizes
// columns from matches the cell count RowTexts returns.
TCoverSheetPrintout::TCoverSheetPrintout(const TDailyCover& cover, std::string dayText, bool slips)
    : fCover(cover),
      fDayText(std::move(dayText)),
      fWithSlips(slips),
      fWithRooms(School().HasRooms()),
      fHeadings(SheetHeadings(fWithRooms)) {}

std::vector<std::string> TCoverSheetPrintout::RowTexts(size_t line) const {
  const TCoverLine& l = fCover.Lines()[line];
  // A line with no covering teacher shows a dash; the signature cell stays empty so it can be
  // signed on paper.
  std::vector<std::string> texts{std::to_string(l.period), l.sections, l.subject, l.absent->name(),
                                 l.cover != nullptr ? l.cover->name() : "—", CoverKindText(l.kind), ""};
  if (fWithRooms) texts.insert(texts.begin() + 3, l.room.empty() ? "—" : l.room);
  return texts;
}

std::vector<std::string> TCoverSheetPrintout::SlipTexts(size_t line) const {
  const TCoverLine& l = fCover.Lines()[line];
  std::vector<std::string> texts{std::to_string(l.period), l.sections, l.subject, l.absent->name()};
  if (fWithRooms) texts.insert(texts.begin() + 3, l.room.empty() ? "—" : l.room);
  return texts;
}

std::string TCoverSheetPrintout::AbsentText() const {
  std::string text = "الغائبون: ";
  for (size_t i = 0; i < fCover.Absences().size(); ++i) {
    const TAbsence& a = fCover.Absences()[i];
    text += (i > 0 ? "، " : "") + a.teacher->name() + " (" + PeriodsText(a) + ")";
  }
  return text;
}

// Resets the page state first, so a refusal or a second layout (PrintReport lays out again when
// the paper changes) never leaves pages from an earlier paper.
std::string TCoverSheetPrintout::Layout(const TPaperSize& paper, const TTextMeasure& measure) {
  fPaper = paper;
  fSheetPages = 0;
  fSlips.clear();
  fSlipPages.clear();
  // Rows high enough to sign in.
  fRowH = measure.TextHeight("M") * 8 / 5;
  const int pad = measure.TextWidth("MM");
  // The table starts below the three header rows DrawSheetPage writes, one spare row and a gap,
  // all under a 10-pixel top margin.
  fTableTop = 10 + 4 * fRowH + kGap;
  const int room = paper.width - 20;

  // Columns as wide as their widest text; the name columns give way when the paper is narrow.
  const size_t columns = fHeadings.size();
  // Column 0 is the period, kind and signature are the last two, and the columns between them are
  // the names that may shrink.
  const size_t kind = columns - 2;
  const size_t signature = columns - 1;
  fColumn.assign(columns, 0);
  for (size_t c = 0; c < columns; ++c) fColumn[c] = measure.TextWidth(fHeadings[c]) + pad;
  fColumn[signature] = std::max(fColumn[signature], kSignatureWidthInM * measure.TextWidth("M"));
  for (size_t i = 0; i < fCover.Lines().size(); ++i) {
    const std::vector<std::string> texts = RowTexts(i);
    for (size_t c = 0; c < columns; ++c) fColumn[c] = std::max(fColumn[c], measure.TextWidth(texts[c]) + pad);
  }
  const int total = std::accumulate(fColumn.begin(), fColumn.end(), 0);
  if (total > room) {
    const int fixed = fColumn[0] + fColumn[kind] + fColumn[signature];
    const int names = total - fixed;
    // There are kind - 1 name columns; the layout is refused when even four "M" widths each would
    // not fit beside the fixed columns.
    if (fixed + static_cast<int>(kind - 1) * measure.TextWidth("MMMM") > room)
      return "الورقة أضيق من أن يتسع فيها جدول الاحتياط. اختر ورقاً أعرض أو الاتجاه الأفقي.";
    // Each name column is scaled by (room - fixed) / names, rounding down, so their sum stays
    // within the room. For example, total 1200, room 1000 and fixed 300 scale each name column by
    // 700/900.
    for (size_t c = 1; c < kind; ++c) fColumn[c] = fColumn[c] * (room - fixed) / names;
  } else {
    fColumn[signature] += room - total;  // the spare width goes to the signatures
  }

  // The 20 is the top and bottom margins. For example, height 1000, table top 150 and rows of 32
  // give 830 / 32 = 25, so 24 lines per page.
  fRowsPerPage = (paper.height - 20 - fTableTop) / fRowH - 1;  // less the headings row
  if (fRowsPerPage <= 0) return "الصفحة أقصر من أن يتسع فيها سطر من جدول الاحتياط. اختر ورقاً أكبر.";
  // There is at least one sheet page even with no lines, so that page can say there is nothing to
  // cover.
  fSheetPages = std::max(1, CeilDiv(static_cast<int>(fCover.Lines().size()), fRowsPerPage));
  if (!fWithSlips) return {};
  // Slips follow the school's teacher order; only teachers who cover at least one line get a slip,
  // and their lines keep line order.
  for (const tTeacher* teacher : School().Teachers()) {
    TSlip slip{teacher, {}};
    for (size_t i = 0; i < fCover.Lines().size(); ++i) {
      if (fCover.Lines()[i].cover == teacher) slip.lines.push_back(i);
    }
    if (!slip.lines.empty()) fSlips.push_back(slip);
  }
  int top = paper.height;  // forces a first page
  for (size_t s = 0; s < fSlips.size(); ++s) {
    const int height = SlipHeight(fSlips[s]);
    // A slip taller than a whole page is refused; the sheet pages are cleared too, so PageCount is
    // 0 as the TPrintout contract requires.
    if (10 + height > paper.height - 10) {
      fSheetPages = 0;
      fSlipPages.clear();
      return "الصفحة أقصر من أن تتسع فيها ورقة تكليف معلم. اختر ورقاً أكبر.";
    }
    // Slips are packed in order; a slip that would run past the bottom margin starts a new page at
    // the top margin.
    if (top + height > paper.height - 10) {
      fSlipPages.emplace_back();
      top = 10;
    }
    fSlipPages.back().push_back(s);
    top += height + kGap;
  }
  return {};
}

void TCoverSheetPrintout::DrawPage(TPrintCanvas& canvas, int page) const {
  // Pages 1..fSheetPages are the sheet; page fSheetPages + 1 is slip page 0, so with 2 sheet
  // pages, page 3 draws fSlipPages[0].
  if (page <= fSheetPages) {
    DrawSheetPage(canvas, page);
    return;
  }
  int top = 10;
  for (size_t s : fSlipPages[static_cast<size_t>(page - fSheetPages - 1)]) {
    DrawSlip(canvas, fSlips[s], top);
    top += SlipHeight(fSlips[s]) + kGap;
    // Where the slips are cut apart.
    canvas.DrawLine(10, top - kGap / 2, fPaper.width - 10, top - kGap / 2);
  }
}

void TCoverSheetPrintout::DrawSheetPage(TPrintCanvas& canvas, int page) const {
  const TPrintRect line{10, 10, fPaper.width - 10, 10 + fRowH};
  auto row = [&](int n) { return TPrintRect{line.x1, line.y1 + n * fRowH, line.x2, line.y2 + n * fRowH}; };
  canvas.DrawText(row(0), School().SchoolRec().name() + "    طبع بتاريخ " + DateText() + "    الصفحة " +
                              std::to_string(page) + " من " + std::to_string(fSheetPages),
                  TTextAlign::Center);
  canvas.DrawText(row(1), "الغياب والاحتياط اليومي — " + fDayText, TTextAlign::Center);
  canvas.DrawText(row(2), FitWithEllipsis(canvas, AbsentText(), line.Width()), TTextAlign::Right);

  int top = fTableTop;
  auto drawRow = [&](const std::vector<std::string>& texts) {
    // Columns are drawn from the right edge leftwards, so column 0 (the period) is rightmost, as
    // the sheet reads right to left.
    int right = fPaper.width - 10;
    for (size_t c = 0; c < fColumn.size(); ++c) {
      DrawCellText(canvas, {right - fColumn[c], top, right, top + fRowH}, texts[c]);
      right -= fColumn[c];
    }
    top += fRowH;
  };
  drawRow(fHeadings);
  const size_t first = static_cast<size_t>((page - 1) * fRowsPerPage);
  const size_t end = std::min(fCover.Lines().size(), first + static_cast<size_t>(fRowsPerPage));
  for (size_t i = first; i < end; ++i) drawRow(RowTexts(i));
  // The message goes in the row under the headings and appears only when the day has no lines.
  if (fCover.Lines().empty()) canvas.DrawText({10, top, fPaper.width - 10, top + fRowH}, "لا حصص للغائبين في هذا اليوم.", TTextAlign::Center);
}

void TCoverSheetPrintout::DrawSlip(TPrintCanvas& canvas, const TSlip& slip, int top) const {
  const int left = 10 + kGap;
  const int right = fPaper.width - 10 - kGap;
  // The frame's height covers the title, the headings, one row per line and a gap above and below.
  canvas.DrawRect({10, top, fPaper.width - 10, top + SlipHeight(slip)});
  int y = top + kGap;
  canvas.DrawText({left, y, right, y + fRowH},
                  "المعلم الفاضل " + slip.teacher->name() + ": حصص الاحتياط يوم " + fDayText, TTextAlign::Right);
  y += fRowH;
  auto drawRow = [&](const std::vector<std::string>& cells) {
    // Slip columns share the inner width equally, with the first cell on the right.
    const int column = (right - left) / static_cast<int>(cells.size());
    for (int c = 0; c < static_cast<int>(cells.size()); ++c)
      DrawCellText(canvas, {right - (c + 1) * column, y, right - c * column, y + fRowH}, cells[static_cast<size_t>(c)]);
  };
  drawRow(SlipHeadings(fWithRooms));
  for (size_t i : slip.lines) {
    // y moves down before each line because drawRow, unlike the sheet's, does not advance it.
    y += fRowH;
    drawRow(SlipTexts(i));
  }
}

}  // namespace vantorel
