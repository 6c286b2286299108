// A school workbook with a fault is refused with the sheet, row and column and what to fix, in
// English and in Arabic, and the data set it was to go into stays as it was. Workbooks saved by
// LibreOffice from the program's own template and export read as the program's own do.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/cli/DumpJson.h"
#include "importers/SchoolBookApply.h"
#include "importers/SchoolBookExport.h"
#include "importers/SchoolBookFiles.h"
#include "importers/SchoolBookLayout.h"
#include "importers/SchoolBookNames.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using namespace book_names;

// Folder of importer test files; the LibreOffice test reads its two saved workbooks from here.
const fs::path kData = fs::path(VANTOREL_TEST_DATA_DIR) / "importers/data";
// The sample data set that every test in this file loads first, and whose workbook the fault cases
// spoil.
const fs::path kSample = fs::path(VANTOREL_TEST_DATA_DIR) / "../data/sample-school.vtr";

using SchoolBookProblems = SchoolFixture;

// Returns a reference so a case can edit the copied workbook in place. Rows are counted from 1 as
// the messages count them, so row 1 is the headings row: that is why "a wrong column" edits row 1.
// A row past the end throws from `at`.
std::vector<std::string>& Row(TSheetTables& tables, const char* sheet, size_t row) {
  for (TSheetTable& table : tables)
    if (table.name == sheet) return table.rows.at(row - 1);
  // Reached when the tables hold no sheet of that name, so a case cannot edit a sheet that was not
  // written by mistake.
  throw std::logic_error("no such sheet");
}

// Reads and applies the tables into the current data set; the problem, or empty.
// A sheet of rooms (or of their unavailable periods) with these rows under its headings.
void AddRoomSheet(TSheetTables& tables, const char* sheet, std::vector<std::vector<std::string>> rows) {
  // Finds the sheet's spec among the workbook's sheets and puts its column headings in front as
  // row 1, so the caller's first row is row 2, as in the room cases' messages. A name with no spec
  // adds no headings.
  for (const TSheetSpec& spec : SchoolBookSheets())
    if (spec.name == std::string_view(sheet)) rows.insert(rows.begin(), {spec.columns.begin(), spec.columns.end()});
  // The sheet is appended after the sheets already in the tables.
  tables.push_back({sheet, std::move(rows)});
}

TImportProblem Import(const TSheetTables& tables) {
  TSchoolBook book;
  TImportProblem problem;
  if (!ReadSchoolBookTables(tables, TBookTarget::CurrentDataSet, book, problem)) return problem;
  return ApplySchoolBook(book, TBookTarget::CurrentDataSet).problem;
}

// Each case spoils its own copy of the sample's workbook in one way. It then checks the first line
// of the problem in both languages and checks that the data set's JSON dump is unchanged.
TEST_F(SchoolBookProblems, EveryFaultNamesItsPlaceAndLeavesTheDataSetAsItWas) {
  // `what` names the case in the failure trace; `spoil` edits the tables; `english` and `arabic`
  // are the expected first lines only.
  struct Case {
    const char* what;
    std::function<void(TSheetTables&)> spoil;
    std::string english;
    std::string arabic;
  };
  // Each expected message gives the sheet, the row, the column heading (or its letter when the
  // cell has no heading) and what to write instead.
  const Case cases[] = {
      {"a wrong column", [](TSheetTables& t) { Row(t, kTeacherSheet, 1)[1] = "العبء"; },
       "sheet \"بيانات المعلمين\", row 1, column \"العبء\": this is not a column of the sheet; its columns are: "
       "اسم المعلم، النصاب، الاختصاص، الحد اليومي، الحد لكل حصة، الاحتياط الأسبوعي، الاحتياط اليومي",
       "الورقة «بيانات المعلمين»، السطر 1، العمود «العبء»: هذا ليس من أعمدة الورقة، وأعمدتها هي: اسم المعلم، "
       "النصاب، الاختصاص، الحد اليومي، الحد لكل حصة، الاحتياط الأسبوعي، الاحتياط اليومي"},
      {"a teacher named twice",
       [](TSheetTables& t) {
         // The same name on rows 2 and 3: the fault is told at the later row, and the message
         // points back to the earlier one.
         Row(t, kTeacherSheet, 2)[0] = "أحمد الخطيب";
         // The later of the two rows, where the fault is told.
         Row(t, kTeacherSheet, 3)[0] = "أحمد الخطيب";
       },
       "sheet \"بيانات المعلمين\", row 3, column \"اسم المعلم\": \"أحمد الخطيب\" is given twice (also in row 2)",
       "الورقة «بيانات المعلمين»، السطر 3، العمود «اسم المعلم»: «أحمد الخطيب» مكرر (وهو أيضاً في السطر 2)"},
      {"a subject that does not exist", [](TSheetTables& t) { Row(t, kAssignmentSheet, 5)[1] = "الفلك"; },
       "sheet \"توزيع المعلمين على الشُعب\", row 5, column \"المادة\": there is no subject named \"الفلك\" "
       "(sheet \"بيانات المواد\")",
       "الورقة «توزيع المعلمين على الشُعب»، السطر 5، العمود «المادة»: لا توجد مادة باسم «الفلك» في ورقة «بيانات "
       "المواد»"},
      {"a number out of range", [](TSheetTables& t) { Row(t, kSubjectSheet, 4)[1] = "12"; },
       "sheet \"بيانات المواد\", row 4, column \"الحصص المتتالية\": 12 is out of range: write a number from 1 to 11",
       "الورقة «بيانات المواد»، السطر 4، العمود «الحصص المتتالية»: العدد 12 خارج الحدود: اكتب عدداً من 1 إلى 11"},
      {"not a number", [](TSheetTables& t) { Row(t, kGradeSubjectSheet, 2)[2] = "خمس"; },
       "sheet \"عدد حصص المواد\", row 2, column \"عدد الحصص\": \"خمس\" is not a whole number",
       "الورقة «عدد حصص المواد»، السطر 2، العمود «عدد الحصص»: «خمس» ليس عدداً صحيحاً"},
      {"a section that does not exist", [](TSheetTables& t) { Row(t, kAssignmentSheet, 2)[2] = "7/9"; },
       "sheet \"توزيع المعلمين على الشُعب\", row 2, column \"الشعبة\": there is no section \"7/9\": a section is "
       "its grade's code and its number, as \"7/1\"",
       "الورقة «توزيع المعلمين على الشُعب»، السطر 2، العمود «الشعبة»: لا توجد شعبة «7/9»: الشعبة رمز صفها ثم "
       "رقمها، مثل «7/1»"},
      {"a day beyond the week", [](TSheetTables& t) { Row(t, kBusySheet, 2)[1] = "الجمعة"; },
       "sheet \"انشغال المعلمين\", row 2, column \"اليوم\": \"الجمعة\" is not a school day: write a day's name or "
       "its number from 1 to 5",
       "الورقة «انشغال المعلمين»، السطر 2، العمود «اليوم»: «الجمعة» ليس من أيام الدوام: اكتب اسم اليوم أو رقمه "
       "من 1 إلى 5"},
      {"an unknown sheet",
       [](TSheetTables& t) {
         // An extra sheet with a single cell; the message lists every sheet of the workbook in
         // order.
         t.push_back({"ورقة1", {{"x"}}});
       },
       "sheet \"ورقة1\": this is not a sheet of the school workbook; its sheets are: بيانات المدرسة، التوقيت، "
       "بيانات المواد، بيانات الصفوف والشُعب، عدد حصص المواد، بيانات المعلمين، توزيع المعلمين على الشُعب، انشغال "
       "المعلمين، الحصص المغلقة، الحصص المثبتة، بيانات القاعات، القاعات غير المتاحة",
       "الورقة «ورقة1»: هذه ليست من أوراق ملف المدرسة، وأوراقه هي: بيانات المدرسة، التوقيت، بيانات المواد، "
       "بيانات الصفوف والشُعب، عدد حصص المواد، بيانات المعلمين، توزيع المعلمين على الشُعب، انشغال المعلمين، "
       "الحصص المغلقة، الحصص المثبتة، بيانات القاعات، القاعات غير المتاحة"},
      {"a value under no heading", [](TSheetTables& t) { Row(t, kGradeSubjectSheet, 4).resize(5, "9"); },
       "sheet \"عدد حصص المواد\", row 4, column \"D\": this cell is under no column heading: give the column its "
       "heading or empty the cell",
       "الورقة «عدد حصص المواد»، السطر 4، العمود «D»: هذه الخلية تحت عمود بلا عنوان: اكتب عنوان العمود أو أفرغ "
       "الخلية"},
      {"one section code twice",
       [](TSheetTables& t) {
         // Rows 3 and 4 of the grades' sheet both list the code "أ", with the school sheet's row
         // 12 changed as well. The fault is told at row 4, where the code repeats.
         Row(t, kSchoolSheet, 12)[1] = "3";
         // The first list holding "أ".
         Row(t, kGradeSheet, 3)[6] = "أ، ب، ج";
         // The second list holding "أ", so row 4 is where the fault is told.
         Row(t, kGradeSheet, 4)[6] = "د، أ";
       },
       "sheet \"بيانات الصفوف والشُعب\", row 4, column \"رموز الشعب\": two sections have the code \"أ\": give each "
       "section a code of its own",
       "الورقة «بيانات الصفوف والشُعب»، السطر 4، العمود «رموز الشعب»: لشعبتين الرمز «أ»: اجعل لكل شعبة رمزاً خاصاً "
       "بها"},
      {"a section without pupils that is another grade's",
       [](TSheetTables& t) {
         // Appends the without-pupils heading to the grades' headings row, then a value to row 3.
         // The expected message names "7/1" as not a section of that row's grade.
         Row(t, kGradeSheet, 1).push_back(kWithoutPupils);
         Row(t, kGradeSheet, 3).push_back("8/2، 7/1");
       },
       "sheet \"بيانات الصفوف والشُعب\", row 3, column \"شعب بلا طلاب\": the grade has no section with the code "
       "\"7/1\"",
       "الورقة «بيانات الصفوف والشُعب»، السطر 3، العمود «شعب بلا طلاب»: ليس في الصف شعبة رمزها «7/1»"},
      {"a name that is not UTF-8 (it would merge with another on saving)",
       [](TSheetTables& t) { Row(t, kTeacherSheet, 2)[0] = "\xD8\xA3\xFF"; },
       "sheet \"بيانات المعلمين\", row 2, column \"A\": this cell's text is not UTF-8: save the workbook as UTF-8",
       "الورقة «بيانات المعلمين»، السطر 2، العمود «A»: نص هذه الخلية ليس بترميز UTF-8: احفظ الملف بترميز UTF-8"},
      {"more rows than any school has",
       [](TSheetTables& t) {
         // 50'002 rows, the headings row included, copying the last one; this is past the limit of
         // 50000 whether or not the headings row counts.
         for (TSheetTable& table : t)
           if (table.name == kBusySheet) table.rows.resize(50'002, table.rows.back());
       },
       "sheet \"انشغال المعلمين\": the sheet has more than 50000 rows; no school's workbook has so many",
       "الورقة «انشغال المعلمين»: في الورقة أكثر من 50000 سطر، ولا يبلغ ذلك ملف أي مدرسة"},
      {"a room serving a subject that does not exist",
       [](TSheetTables& t) {
         // One room row after the headings, so row 2; its fourth cell names a subject the
         // subjects' sheet does not have.
         AddRoomSheet(t, kRoomSheet, {{"مختبر", "م1", "30", "الفلك", ""}});
       },
       "sheet \"بيانات القاعات\", row 2, column \"المواد\": there is no subject named \"الفلك\" (sheet \"بيانات "
       "المواد\")",
       "الورقة «بيانات القاعات»، السطر 2، العمود «المواد»: لا توجد مادة باسم «الفلك» في ورقة «بيانات المواد»"},
      {"a section with two home rooms",
       [](TSheetTables& t) {
         // Section 7/1 is given a home room on rows 2 and 3; the second claim, on row 3, is the
         // one refused.
         AddRoomSheet(t, kRoomSheet, {{"ق1", "", "", "", "7/1، 7/2"}, {"ق2", "", "", "", "7/1"}});
       },
       "sheet \"بيانات القاعات\", row 3, column \"قاعة ثابتة للشعب\": 7/1 already has its home room in row 2: a "
       "section has one home room",
       "الورقة «بيانات القاعات»، السطر 3، العمود «قاعة ثابتة للشعب»: للشعبة 7/1 قاعة ثابتة في السطر 2، وللشعبة قاعة "
       "ثابتة واحدة"},
      {"a room's capacity out of range",
       [](TSheetTables& t) {
         // 10000 is one past the top of the capacity range 0 to 9999.
         AddRoomSheet(t, kRoomSheet, {{"ق1", "", "10000", "", ""}});
       },
       "sheet \"بيانات القاعات\", row 2, column \"عدد المقاعد\": 10000 is out of range: write a number from 0 to "
       "9999",
       "الورقة «بيانات القاعات»، السطر 2، العمود «عدد المقاعد»: العدد 10000 خارج الحدود: اكتب عدداً من 0 إلى 9999"},
      {"an unavailable period of a room not in the workbook",
       [](TSheetTables& t) {
         // The rooms' sheet defines only ق1.
         AddRoomSheet(t, kRoomSheet, {{"ق1"}});
         // Row 2 names the defined room and is accepted; row 3 names ق9, which no room row
         // defines.
         AddRoomSheet(t, kRoomClosedSheet, {{"ق1", "الأحد", "1"}, {"ق9", "الأحد", "2"}});
       },
       "sheet \"القاعات غير المتاحة\", row 3, column \"القاعة\": there is no room named \"ق9\" (sheet \"بيانات "
       "القاعات\")",
       "الورقة «القاعات غير المتاحة»، السطر 3، العمود «القاعة»: لا توجد قاعة باسم «ق9» في ورقة «بيانات القاعات»"},
      {"a missing name", [](TSheetTables& t) { Row(t, kSubjectSheet, 3)[0] = " "; },
       "sheet \"بيانات المواد\", row 3, column \"اسم المادة\": this cell must not be empty",
       "الورقة «بيانات المواد»، السطر 3، العمود «اسم المادة»: هذه الخلية يجب ألا تكون فارغة"},
  };
  // The loaded sample is the data set every refused import must leave untouched.
  ASSERT_EQ(School().LoadFromFile(kSample), TLoadResult::Loaded);
  // Built once from the sample; each case spoils a copy of it.
  const TSheetTables workbook = SchoolBookTables(SchoolBookOfDataSet());
  // The unspoiled workbook has to import cleanly, or a case could pass on a fault it did not make.
  ASSERT_EQ(Import(workbook).english, "");  // the sample's own workbook goes in
  // The JSON dump of the data set before any import; each case compares against it.
  const std::string before = cli::DumpSchool(School()).dump();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so one case's fault never carries into the next.
    TSheetTables tables = workbook;
    c.spoil(tables);
    // The case's own fault comes first; what follows from it (the sections a change of code type
    // renames, a second cell under no heading) comes after it.
    const TImportProblem problem = Import(tables);
    // When there is no newline, `find` gives npos and `substr` keeps the whole message.
    EXPECT_EQ(problem.english.substr(0, problem.english.find('\n')), c.english);
    EXPECT_EQ(problem.arabic.substr(0, problem.arabic.find('\n')), c.arabic);
    // A refused import must leave every record as it was, read faults and apply faults alike.
    EXPECT_TRUE(cli::DumpSchool(School()).dump() == before) << "the data set changed";
  }
}

// Mistakes in several sheets are told together, each with its place, in the order of the sheets'
// reading and then of the build: a cell no number fits, a name no sheet defines, a day beyond the
// week. Past 50, the rest are counted.
TEST_F(SchoolBookProblems, EveryProblemOfTheWorkbookIsToldAtOnce) {
  // The three faults below are the same as cases in the test above; here they are told together.
  ASSERT_EQ(School().LoadFromFile(kSample), TLoadResult::Loaded);
  const std::string before = cli::DumpSchool(School()).dump();
  TSheetTables tables = SchoolBookTables(SchoolBookOfDataSet());
  Row(tables, kSubjectSheet, 4)[1] = "12";
  Row(tables, kAssignmentSheet, 5)[1] = "الفلك";
  Row(tables, kBusySheet, 2)[1] = "الجمعة";
  // The expected order is subjects, assignments, then busy marks: one line each, joined by
  // newlines, with no newline after the last.
  const TImportProblem problem = Import(tables);
  EXPECT_EQ(problem.english,
            "sheet \"بيانات المواد\", row 4, column \"الحصص المتتالية\": 12 is out of range: write a number from 1 to "
            "11\n"
            "sheet \"توزيع المعلمين على الشُعب\", row 5, column \"المادة\": there is no subject named \"الفلك\" "
            "(sheet \"بيانات المواد\")\n"
            "sheet \"انشغال المعلمين\", row 2, column \"اليوم\": \"الجمعة\" is not a school day: write a day's name or "
            "its number from 1 to 5");
  EXPECT_EQ(problem.arabic,
            "الورقة «بيانات المواد»، السطر 4، العمود «الحصص المتتالية»: العدد 12 خارج الحدود: اكتب عدداً من 1 إلى 11\n"
            "الورقة «توزيع المعلمين على الشُعب»، السطر 5، العمود «المادة»: لا توجد مادة باسم «الفلك» في ورقة «بيانات "
            "المواد»\n"
            "الورقة «انشغال المعلمين»، السطر 2، العمود «اليوم»: «الجمعة» ليس من أيام الدوام: اكتب اسم اليوم أو رقمه "
            "من 1 إلى 5");
  // Nothing of the data set changed.
  EXPECT_TRUE(cli::DumpSchool(School()).dump() == before) << "the data set changed";

  // And 60 busy marks on a day beyond the week: 50 of the 62 told, 12 counted.
  for (TSheetTable& table : tables)
    if (table.name == kBusySheet) {
      // A copy of the already spoiled row, taken before the resize drops it.
      const std::vector<std::string> wrong = table.rows[1];
      // Keeps only the headings row.
      table.rows.resize(1);
      // Rows 2 to 61 become 60 busy marks on Friday. With the two other faults this makes 62
      // problems.
      table.rows.resize(61, wrong);
    }
  // 62 problems: 50 are told one per line, and the 12 left over are counted on a last line.
  const std::string many = Import(tables).english;
  // 50 newlines: one after each of the 50 told problems, with none after the count line.
  EXPECT_EQ(std::count(many.begin(), many.end(), '\n'), 50) << many;
  // Takes the text from the last newline to the end, which is the count line.
  EXPECT_EQ(many.substr(many.rfind('\n')), "\nand 12 more");
  EXPECT_TRUE(cli::DumpSchool(School()).dump() == before) << "the data set changed";
}

// A fault found only while building (a lesson whose place is taken) also leaves the data set as it
// was, the records built before it included.
TEST_F(SchoolBookProblems, AFaultLateInTheBuildUndoesEverythingBeforeIt) {
  ASSERT_EQ(School().LoadFromFile(kSample), TLoadResult::Loaded);
  const std::string before = cli::DumpSchool(School()).dump();
  TSheetTables tables = SchoolBookTables(SchoolBookOfDataSet());
  for (TSheetTable& table : tables) {
    // A new subject row holding only its name, a record the build could make before the lesson
    // fails.
    if (table.name == kSubjectSheet) table.rows.push_back({"الفلك"});
    // A locked lesson in row 2 with two faults: the day is not a school day, and period 9 is past
    // the day's 7 periods. Both are told on separate lines.
    if (table.name == kLessonSheet) table.rows.push_back({"7/1", "الرياضيات", "الاثنين", "9"});
  }
  const TImportProblem problem = Import(tables);
  EXPECT_EQ(
      problem.english,
      "sheet \"الحصص المثبتة\", row 2, column \"اليوم\": \"الاثنين\" is not a school day: write a day's name or its "
      "number from 1 to 5\n"
      "sheet \"الحصص المثبتة\", row 2, column \"الحصة\": the day has 7 periods: write a period from 1 to 7");
  // Even the subject added before the failing lesson is gone.
  EXPECT_TRUE(cli::DumpSchool(School()).dump() == before) << "the data set changed";
}

// Reads the sample's own workbook and a LibreOffice copy of it into new data sets and checks that
// the two dumps are equal. It then checks that the LibreOffice copy of the empty template reads
// and applies.
TEST_F(SchoolBookProblems, WorkbooksSavedByLibreOfficeReadAsTheProgramsOwn) {
  ASSERT_EQ(School().LoadFromFile(kSample), TLoadResult::Loaded);
  TProblemList problems;
  // Reading with a problem list alone checks the sample's own tables before they are compared.
  const TSchoolBook own = ReadSchoolBook(SchoolBookTables(SchoolBookOfDataSet()), problems);
  ASSERT_TRUE(problems.empty()) << problems.Joined().english;
  TSchoolBook saved;
  TImportProblem problem;
  ASSERT_TRUE(ReadSchoolBookFile(kData / "sample-libreoffice.xlsx", TBookTarget::NewDataSet, saved, problem))
      << problem.english;
  // Applies the program's own workbook into a new data set, so that its dump becomes the
  // reference.
  ASSERT_TRUE(ApplySchoolBook(own, TBookTarget::NewDataSet).applied);
  const std::string ownDump = cli::DumpSchool(School()).dump();
  // A second new data set replaces the first, so the two dumps come from like starts.
  ASSERT_TRUE(ApplySchoolBook(saved, TBookTarget::NewDataSet).applied);
  EXPECT_TRUE(cli::DumpSchool(School()).dump() == ownDump) << "not the same data set";

  TSchoolBook fromTemplate;
  // The template saved by LibreOffice, read as a new data set.
  ASSERT_TRUE(ReadSchoolBookFile(kData / "template-libreoffice.xlsx", TBookTarget::NewDataSet, fromTemplate, problem))
      << problem.english;
  const TBookApplyResult result = ApplySchoolBook(fromTemplate, TBookTarget::NewDataSet);
  ASSERT_TRUE(result.applied) << result.problem.english;
  // The counts the template's saved file is expected to give: one teacher, two sections and one
  // placed lesson.
  EXPECT_EQ(School().TeacherCount(), 1);
  EXPECT_EQ(School().SectionCount(), 2);
  EXPECT_EQ(School().DonePeriodCount(), 1);
}

}  // namespace
}  // namespace vantorel
