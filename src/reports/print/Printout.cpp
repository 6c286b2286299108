#include "reports/print/Printout.h"

#include "model/SchoolRec.h"
#include "base/Setting.h"
#include "base/TextUtil.h"
#include "school/School.h"

namespace vantorel {

namespace {

// A line centred across the page with its top at y; the rectangle is as high as the text, so the
// text's top is at y as on the original page design.
void DrawCentredLine(TPrintCanvas& canvas, const TPaperSize& paper, int y, const std::string& text) {
  canvas.DrawText({0, y, paper.width, y + canvas.TextHeight(text)}, text, TTextAlign::Center);
}

}  // namespace

std::string TimetableOfSchoolText(const std::string& schoolName) {
  // «لمدرسة مدرسة الفاروق» says the word twice: a name that begins with it takes the bare «ل».
  static constexpr std::string_view kSchool = "مدرسة";
  const std::string name = Trim(schoolName);
  if (name.starts_with(kSchool)) return "جدول الحصص الأسبوعي ل" + name;
  return "جدول الحصص الأسبوعي لمدرسة " + schoolName;
}

void TPrintout::DrawPageHeader(TPrintCanvas& canvas, const TPaperSize& paper, int rowHeight, int page) const {
  // The school's own address, when the person gave one; the line stays empty otherwise.
  if (!SchoolWebAddress.empty()) DrawCentredLine(canvas, paper, 10, SchoolWebAddress);
  DrawCentredLine(canvas, paper, 10 + rowHeight,
                  TimetableOfSchoolText(School().SchoolRec().name()) + "    طبع بتاريخ " + fDateText +
                      "        الصفحة " + std::to_string(page));
}

}  // namespace vantorel
