#include "reports/print/Printout.h"

#include "model/SchoolRec.h"
#include "reports/ProductInfo.h"
#include "school/School.h"

namespace vantorel {

namespace {

// A line centred across the page with its top at y; the rectangle is as high as the text, so the
// text's top is at y as on the original page design.
void DrawCentredLine(TPrintCanvas& canvas, const TPaperSize& paper, int y, const std::string& text) {
  canvas.DrawText({0, y, paper.width, y + canvas.TextHeight(text)}, text, TTextAlign::Center);
}

}  // namespace

void TPrintout::DrawPageHeader(TPrintCanvas& canvas, const TPaperSize& paper, int rowHeight, int page) const {
  DrawCentredLine(canvas, paper, 10, kPublisherWeb);
  DrawCentredLine(canvas, paper, 10 + rowHeight,
                  "جدول الحصص الأسبوعي لمدرسة " + School().SchoolRec().name() + "    طبع بتاريخ " + fDateText +
                      "        الصفحة " + std::to_string(page));
}

}  // namespace vantorel
