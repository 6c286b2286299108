/*
 * Builds the window table once and finds entries in it. MakeTable lists one entry per WindowId
 * using designated initializers. WindowTable keeps the result in a function-local static and hands
 * out references to it. EntryOf finds an entry by id with a linear scan. The Shell binds a Windows
 * command for each entry that has a command, in table order, and WindowOf returns the first entry
 * naming a data window, so the position of an entry matters.
 */
#include "ui/shell/WindowTable.h"

#include <algorithm>

#include "base/InternalError.h"
#include "model/SchoolData.h"
#include "ui/shell/Navigation.h"

// An entry names only what its window has; the rest keeps the defaults the struct gives.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vantorel {
namespace {

using C = CommandId;
using D = TDataManipulation;

// Each entry names its fields in the order WindowEntry declares them, as designated initializers
// require: a field out of order does not compile. Fields left out keep the struct's defaults: no
// command, no data window, null offered and missingData, and empty explanations and next.
std::vector<WindowEntry> MakeTable() {
  std::vector<WindowEntry> table;
  // Main has no command, so no Windows command is bound to it. Its Next step leaves page at -1, so
  // SchoolInfo keeps the page it had.
  table.push_back({.id = WindowId::Main,
                   .name = "main",
                   .helpTopic = 1150,
                   .explanations = {ClosingExplanation()},
                   .next = {{WindowId::SchoolInfo}}});
  table.push_back({.id = WindowId::SchoolInfo,
                   .name = "school-info",
                   .command = C::SchoolInfo,
                   .dataWindow = DataWindow::School,
                   .helpTopic = 2100,
                   .explanations = {"نرجو إدخال بيانات المدرسة، ثم الضغط على \"التالي\""},
                   .next = {{WindowId::Timing}}});
  table.push_back({.id = WindowId::Timing,
                   .name = "timing",
                   .command = C::Timing,
                   .dataWindow = DataWindow::BellSchedules,
                   .helpTopic = 2200,
                   .explanations = {"نرجو الضغط على الزر \"تحرير\" لتعديل أوقات الحصص وموقع الفسحة"},
                   .next = {{WindowId::Grade}}});
  table.push_back({.id = WindowId::Grade,
                   .name = "grade",
                   .command = C::Grades,
                   .dataWindow = DataWindow::Grades,
                   .helpTopic = 2300,
                   .explanations = {"نرجو إدخال بيانات الصف، ثم الضغط على الزر \"تصحيح\" لحفظ التعديلات"},
                   .next = {{WindowId::SectionCode}}});
  // offered and missingData test the same condition. With zero sections the command is not offered
  // and missingData returns a message; with any sections offered is true and missingData returns
  // an empty string.
  table.push_back({.id = WindowId::SectionCode,
                   .name = "section-code",
                   .command = C::SectionCodes,
                   .dataWindow = DataWindow::SectionCodes,
                   .helpTopic = 1350,
                   .offered = [](const D& data) { return data.SectionCount() > 0; },
                   .missingData = [](const D& data) -> std::string {
                     if (data.SectionCount() == 0) return "أدخل عدد الشُعب في نافذة بيانات الصفوف";
                     return {};
                   },
                   .explanations = {"نرجو اختيار طريقة ترميز الشُعب، أو اختيار \"مخصص\" لإدخال الرموز يدوياً"},
                   .next = {{WindowId::Subject}}});
  table.push_back({.id = WindowId::Subject,
                   .name = "subject",
                   .command = C::Subjects,
                   .dataWindow = DataWindow::Subjects,
                   .helpTopic = 2400,
                   .explanations = {"نرجو إدخال بيانات المادة، ثم الضغط على الزر \"تصحيح\" لحفظ التعديلات\n"
                                    "نضغط الزر F1 على لوحة المفاتيح لإظهار شرح عن معاني الحقول"},
                   .next = {{WindowId::GradeSubject}}});
  table.push_back(
      {.id = WindowId::GradeSubject,
       .name = "grade-subject",
       .command = C::GradeSubjects,
       .dataWindow = DataWindow::GradeSubjects,
       .helpTopic = 2500,
       .offered = [](const D& data) { return data.GradeCount() > 0 && data.SubjectCount() > 0; },
       .missingData = [](const D& data) -> std::string {
         // The checks run in order and the first failing one supplies the message: with neither
         // grades nor subjects, the grades message is returned.
         if (data.GradeCount() == 0) return "من فضلك أدخل الصفوف أولاً";
         if (data.SubjectCount() == 0) return "من فضلك أدخل المواد أولاً";
         return {};
       },
       .explanations = {"نرجو إدخال عدد حصص كل مادة في كل صف، ولا ننسى الضغط على الزر \"تصحيح\" لحفظ التعديلات"},
       .next = {{WindowId::Teacher}}});
  table.push_back(
      {.id = WindowId::Teacher,
       .name = "teacher",
       .command = C::Teachers,
       .dataWindow = DataWindow::Teachers,
       .helpTopic = 2600,
       .offered = [](const D& data) { return data.SubjectCount() > 0; },
       .missingData = [](const D& data) -> std::string {
         if (data.SubjectCount() == 0) return "الرجاء إدخال بيانات المواد أولاً";
         return {};
       },
       .explanations = {"نرجو إدخال بيانات المعلم والمواد التي يُدرّسها، ثم الضغط على الزر \"تصحيح\" لحفظ التعديلات"},
       .next = {{WindowId::JoinTeacherSection}}});
  // Beside the teachers in the menu, outside the guided order: a school may have no rooms.
  table.push_back({.id = WindowId::Room, .name = "room", .command = C::Rooms, .helpTopic = 2650});
  table.push_back(
      {.id = WindowId::JoinTeacherSection,
       .name = "join-teacher-section",
       .command = C::Assignment,
       .dataWindow = DataWindow::Assignment,
       .helpTopic = 2700,
       .offered = [](const D& data) {
         // All three counts must be nonzero. missingData checks the same three counts in the same
         // order, so its message names the first one that is zero.
         return data.SectionCount() > 0 && data.SpecialCount() > 0 && data.GradeSubjectCount() > 0;
       },
       .missingData = [](const D& data) -> std::string {
         if (data.SectionCount() == 0) return "من فضلك أدخل عدد الشعب أولاً في نافذة \"بيانات الصفوف والشعب\"";
         if (data.SpecialCount() == 0) return "من فضلك أدخل بيانات المعلمين أولاً.";
         if (data.GradeSubjectCount() == 0)
           return "يجب تحديد عدد حصص كل مادة في كل صف، وذلك في نافذة \"عدد حصص المواد\"";
         return {};
       },
       .explanations = {"يمكنكم اختيار خلية أو مجموعة من الخلايا ثم الضغط على \"إضافة\" أو \"حذف\""},
       .next = {{WindowId::Restrictions, 1}}});
  // The only Next step in this table that leads here is JoinTeacherSection's, which opens this
  // window at page 1, so that path shows explanations[1]. Opening at page 3 or later shows the
  // last, empty text. No missingData is given, so it stays null, and Next from any page leads to
  // Run at page 1.
  table.push_back({.id = WindowId::Restrictions,
                   .name = "restrictions",
                   .command = C::Conditions,
                   .dataWindow = DataWindow::Conditions,
                   .helpTopic = 2800,
                   .offered = [](const D& data) { return data.TeacherCount() > 0 && data.SubjectCount() > 0; },
                   .explanations = {"",
                                    "يمكنكم الضغط على \"احسب القيم المناسبة\" أو إدخال عدد الحصص المسموح يدوياً",
                                    "مثال: الرياضيات مرة واحدة على الأكثر في الحصة الأخيرة.\n"
                                    "لمزيد من التوضيح نضغط الزر F1 على لوحة المفاتيح",
                                    ""},
                   .next = {{WindowId::Run, 1}}});
  // next is indexed by Run's current page. From page 0 Next goes to Main, from page 1 to Run page
  // 2, from page 2 to Run page 0, and from page 3 or later to Main through the last element.
  // Restrictions opens Run at page 1, so the first Next there shows explanations[1], the next
  // shows explanations[2], and the one after that shows explanations[0].
  table.push_back({.id = WindowId::Run,
                   .name = "run",
                   .command = C::Schedules,
                   .dataWindow = DataWindow::Schedules,
                   .helpTopic = 2900,
                   .offered = [](const D& data) { return data.ElementCount() > 0; },
                   .missingData = [](const D& data) -> std::string {
                     if (data.ElementCount() == 0) return "يجب أن تدخل توزيع المدرسي على الشعب أولاً";
                     return {};
                   },
                   .explanations = {"ستظهر إحصائيات حول جودة الجدول",
                                    "يمكنكم تحديد الحصص التي يكون المعلم مشغولاً فيها، وذلك من القائمة \"إغلاق\"",
                                    "نرجو إغلاق الحصص التي لايُداوم فيها الطلاب، وذلك من القائمة \"إغلاق\"", ""},
                   // The pages in the order of the work: teachers' busy cells, sections' closed
                   // cells, then the run on the information page, then back to the main window.
                   .next = {{WindowId::Main}, {WindowId::Run, 2}, {WindowId::Run, 0}, {WindowId::Main}}});
  // BackupConditions and Print have neither a command nor a data window: no Windows command is
  // bound to them, and WindowOf never returns them.
  table.push_back({.id = WindowId::BackupConditions, .name = "backup-conditions", .helpTopic = 1200});
  table.push_back({.id = WindowId::Print, .name = "print", .helpTopic = 1500});
  // Every morning's work once the timetable stands; reached from the Windows menu and the schedules
  // window's substitute menu.
  table.push_back({.id = WindowId::DailyCover,
                   .name = "daily-cover",
                   .command = C::DailyCover,
                   .helpTopic = 1250,
                   .offered = [](const D& data) { return data.TeacherCount() > 0; }});
  return table;
}

}  // namespace

const std::vector<WindowEntry>& WindowTable() {
  // Built on the first call only. C++ runs the initialization of a function-local static once,
  // even with concurrent callers, so the references handed out stay valid for the rest of the
  // program.
  static const std::vector<WindowEntry> table = MakeTable();
  return table;
}

// Each of the fifteen WindowId values has an entry in MakeTable, so RaiseInternal is reached only
// if a value is added to the enum without an entry. The returned reference points into the static
// table.
const WindowEntry& EntryOf(WindowId id) {
  const auto& table = WindowTable();
  const auto entry = std::find_if(table.begin(), table.end(), [id](const WindowEntry& e) { return e.id == id; });
  if (entry == table.end()) RaiseInternal("Programming error in EntryOf: a window without its entry.");
  return *entry;
}

}  // namespace vantorel
