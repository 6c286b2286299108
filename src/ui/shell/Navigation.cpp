/*
 * Reads each window's WindowEntry from the window table. An entry holds next steps and
 * explanations, chosen by page, plus optional tests on SchoolData for missing data and offered
 * commands. Only the schedules window's page changes where Next leads. Explanations follow the
 * page for the conditions and schedules windows.
 */
#include "ui/shell/Navigation.h"

#include <algorithm>

#include "model/SchoolData.h"
#include "reports/ProductInfo.h"
#include "ui/shell/WindowTable.h"

namespace vantorel {
namespace {

std::string WebLines() { return std::string(kPublisherWeb) + "\nتابعونا على قناة الفيديو لمشاهدة شروح البرنامج"; }

// The entry of a list by page; the last one serves the pages after it.
template <class T>
const T* ByPage(const std::vector<T>& list, int page) {
  // An empty list gives null, and each caller then falls back to the main window or to empty text.
  if (list.empty()) return nullptr;
  // Example: with 3 entries, page 5 gives index 2 and page -1 gives index 0.
  return &list[static_cast<size_t>(std::clamp(page, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

NextStep NextAfter(WindowId from, int runFormPage) {
  const NextStep* step = ByPage(EntryOf(from).next, from == WindowId::Run ? runFormPage : 0);
  // A window with no next step leads back to the main window.
  return step != nullptr ? *step : NextStep{WindowId::Main};
}

std::string MissingDataText(WindowId window) {
  const WindowEntry& entry = EntryOf(window);
  // An entry without a missingData test needs nothing first.
  return entry.missingData != nullptr ? entry.missingData(SchoolData()) : std::string();
}

std::string ExplainText(WindowId window, int restrictionsPage, int runFormPage) {
  const int page = window == WindowId::Restrictions ? restrictionsPage : window == WindowId::Run ? runFormPage : 0;
  const std::string* text = ByPage(EntryOf(window).explanations, page);
  return text != nullptr ? *text : std::string();
}

std::string StartUpExplanation() {
  return "يمكنكم الضغط على الزر \"التالي\" للبدء بإدخال البيانات\n"
         "أو الاختيار من القائمة \"نوافذ\n"
         "كما يمكنكم الإطلاع على دليل الاستخدام من قائمة \"المساعدة\" أو من الموقع\n" +
         WebLines();
}

std::string ClosingExplanation() {
  return "من القائمة \"ملف\"، اختر \"طباعة\" أو \"إرسال إلى إكسل\"\n"
         "كما يمكنكم الإطلاع على دليل الاستخدام من القائمة \"مساعدة\" أو من الموقع\n" +
         std::string(kPublisherWeb);
}

bool CommandOffered(WindowId window) {
  const WindowEntry& entry = EntryOf(window);
  // An entry without an offered test always offers its command.
  return entry.offered == nullptr || entry.offered(SchoolData());
}

}  // namespace vantorel
