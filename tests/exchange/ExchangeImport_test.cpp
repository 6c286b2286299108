/*
 * Checks ImportExchangeText against whole documents: what replaces the school, what LogLines shows
 * was logged, what the port shows the person, and the outcome (Imported, Stopped or Refused). The
 * log shows the parse order: school info, subjects, grades, sections, teachers. A member of the
 * wrong type or a missing grade stops the import and keeps what was read before it. A text that is
 * no JSON object, or that nests too deep, is refused with the school untouched. Structure renders
 * the school as lines such as "teacher NAME load N", "periods GRADE SUBJECT N" and "quroum TEACHER
 * SUBJECT SECTION N", and most tests compare them whole.
 */
#include "exchange/ExchangeImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImportFixture.h"
#include "exchange/ExchangeExport.h"
#include "model/Globals.h"
#include "model/SectionCode.h"
#include "support/SchoolBuilder.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

using Lines = std::vector<std::string>;

class ExchangeImportTest : public ImportFixture {};

// Two subjects and two sections of one grade, with the given teachers array.
std::string DocumentWithTeachers(const std::string& teachers) {
  return R"({"school_info": {"school_id": 1, "school_name": "s", "first_day": 1, "day_count": 5, "day_length": 6},
  "subjects": [{"subject_id": 1, "subject_name": "a"}, {"subject_id": 2, "subject_name": "b"}],
  "grades": [{"grade_id": 1, "grade_name": "g"}],
  "sections": [{"section_id": 1, "grade_id": 1, "section_code": "s1"},
               {"section_id": 2, "grade_id": 1, "section_code": "s2"}],
  "teachers": )" +
         teachers + "}";
}

TEST_F(ExchangeImportTest, ReplacesTheDataSetStepByStep) {
  // The old grade and teacher are there to show the import replaces them: neither appears in
  // Structure afterwards.
  SchoolBuilder().Days(5, 7).Grade("old", 1).Teacher("old teacher");
  // Mixes value kinds: first_day and one section's grade_id as strings, members the reader
  // ignores, and repeated ids 11 and 41 whose later entries are dropped.
  const TImportResult result = ImportExchangeText(R"({
    "school_info": {"school_id": 7, "school_name": "مدرسة الأمل", "first_day": "2", "day_count": 5,
                    "day_length": 6, "comment": "ignored"},
    "timings": [{"timing_id": 1}],
    "subjects": [{"subject_id": 11, "subject_name": "رياضيات"}, {"subject_id": 12, "subject_name": "علوم"},
                 {"subject_id": 11, "subject_name": "known already"}],
    "grades": [{"grade_id": 21, "grade_name": "الأول", "grade_code": "ignored", "weekly_periods": 30}],
    "sections": [{"section_id": 31, "grade_id": 21, "section_code": "1/أ"},
                 {"section_id": 32, "grade_id": "21", "section_code": "1/ب"}],
    "teachers": [
      {"teacher_id": 41, "teacher_name": "زيد", "quroums": [{"section_id": 31, "subject_id": 11, "quroum": 5},
        {"section_id": 32, "subject_id": 11, "quroum": 5}, {"section_id": 31, "subject_id": 12, "quroum": 3}]},
      {"teacher_id": 42, "teacher_name": "عمر", "quroums": [{"section_id": 32, "subject_id": 12, "quroum": 4}]},
      {"teacher_id": 41, "teacher_name": "known already"}
    ]})");

  EXPECT_EQ(result.outcome, TImportOutcome::Imported);
  // The second count of a subject in a grade differs from the first, which stays: the person is told.
  ASSERT_EQ(port.Texts().size(), 1u);
  // Teacher 42 gives subject 12 the count 4 in section 32. Teacher 41 already set 3 for that
  // subject in section 31 of the same grade.
  EXPECT_NE(port.Texts()[0].find("teacher 42 (عمر): quroum new value 4 <> existing value 3"), std::string::npos);
  EXPECT_EQ(result.notices.size(), 1u);
  // "3 subjects found" and "3 teachers found" count entries, repeats included, but only two of
  // each are logged.
  EXPECT_EQ(LogLines(), (Lines{
                            "Parse Json String started.",
                            "parse school info.",
                            "parsing subjects. 3 subjects found.",
                            "id=11, name=رياضيات",
                            "id=12, name=علوم",
                            "parsing grades. 1 grades found.",
                            "grade id=21, الأول",
                            "parsing sections. 2 sections found.",
                            "id=31, gradeID=21, code=1/أ.",
                            "id=32, gradeID=21, code=1/ب.",
                            "parsing teachers. 3 teachers found.",
                            "Teacher.ID=41, زيد",
                            R"(- {"section_id":31,"subject_id":11,"quroum":5})",
                            R"(- {"section_id":32,"subject_id":11,"quroum":5})",
                            R"(- {"section_id":31,"subject_id":12,"quroum":3})",
                            "Teacher.ID=42, عمر",
                            R"(- {"section_id":32,"subject_id":12,"quroum":4})",
                            "quroum new value 4 <> existing value 3 where subjectID=12, sectionID=32, gradeID=21. "
                            "\"ParseTeacher\"",
                            "parse json string ends.",
                        }));
  // The first quroum of a subject in a grade sets its count; later ones keep it. The loads are the
  // sums of the quroums as read.
  EXPECT_EQ(Structure(), (Lines{
                             "school مدرسة الأمل first day 2 days 5x6",
                             "subject رياضيات",
                             "subject علوم",
                             "grade الأول",
                             "section 1/أ of الأول",
                             "section 1/ب of الأول",
                             "teacher زيد load 13",
                             "teacher عمر load 4",
                             "periods الأول رياضيات 5",
                             "periods الأول علوم 3",
                             "quroum زيد رياضيات 1/أ 5",
                             "quroum زيد رياضيات 1/ب 5",
                             "quroum زيد علوم 1/أ 3",
                             "quroum عمر علوم 1/ب 3",
                         }));
  // In Structure above, teacher 41's load is 5 + 5 + 3 = 13. Teacher 42's load is 4, while its
  // assignment in section 32 holds the grade's 3.
  tSchool& s = school();
  EXPECT_EQ(s.SchoolRec().ID(), 7);
  // After the import the section-code setting is scCustom.
  EXPECT_EQ(s.SchoolRec().SectionCode(), scCustom);
  EXPECT_EQ(s.GetSubjectById(12)->name(), "علوم");
  // 5 + 3 = 8 for the grade and for section 32; the document's weekly_periods of 30 plays no part.
  EXPECT_EQ(s.GetGradeById(21)->TotalHours(), 8);
  EXPECT_EQ(s.GetSectionById(32)->TotalHours(), 8);
  EXPECT_EQ(s.GetTeacherById(42)->name(), "عمر");
  EXPECT_TRUE(DataModified);
  // The document's identifiers stay with the records for the next export.
  const std::string exported = ExchangeExportText();
  EXPECT_NE(exported.find(R"({"section_id": 32, "grade_id": 21, "section_code": "1/ب"})"), std::string::npos);
  EXPECT_NE(exported.find(R"({"section_id": 32, "subject_id": 12, "quroum": 3})"), std::string::npos);
}

// The platform's records are its identifiers: names may repeat or differ only in how an alef is
// written, section codes may repeat across grades, and sections come in any order of grades. Each
// element is a record of its own, in the document's order, and quroums find theirs by identifier.
TEST_F(ExchangeImportTest, RecordsAreTheirIdentifiersWhateverTheirNames) {
  // Empty teacher names show in Structure as "teacher  load" with two spaces.
  const TImportResult result = ImportExchangeText(R"({"school_info": {"school_name": "s", "day_length": 6},
    "subjects": [{"subject_id": 1, "subject_name": "علوم"}, {"subject_id": 2, "subject_name": "علوم"}],
    "grades": [{"grade_id": 1, "grade_name": "الأولى"}, {"grade_id": 2, "grade_name": "الاولى"}],
    "sections": [{"section_id": 1, "grade_id": 2, "section_code": "أ"}, {"section_id": 2, "grade_id": 1, "section_code": "أ"},
                 {"section_id": 3, "grade_id": 2, "section_code": "ب"}],
    "teachers": [{"teacher_id": 1, "teacher_name": "", "quroums": [{"section_id": 1, "subject_id": 1, "quroum": 2}]},
                 {"teacher_id": 2, "teacher_name": "", "quroums": [{"section_id": 2, "subject_id": 2, "quroum": 3},
                                                                  {"section_id": 3, "subject_id": 2, "quroum": 4}]}]})");

  EXPECT_EQ(result.outcome, TImportOutcome::Imported);
  EXPECT_TRUE(result.notices.empty());
  // Sections come out in document order, so the first belongs to grade 2. Teacher 2's load is 3 +
  // 4 = 7.
  EXPECT_EQ(Structure(), (Lines{
                             "school s first day 1 days 5x6",
                             "subject علوم",
                             "subject علوم",
                             "grade الأولى",
                             "grade الاولى",
                             "section أ of الاولى",
                             "section أ of الأولى",
                             "section ب of الاولى",
                             "teacher  load 2",
                             "teacher  load 7",
                             "periods الاولى علوم 2",
                             "periods الأولى علوم 3",
                             "periods الاولى علوم 4",
                             "quroum  علوم أ 2",
                             "quroum  علوم أ 3",
                             "quroum  علوم ب 4",
                         }));
  tSchool& s = school();
  // Ids 1 and 2 are given in order, so each record's ndx is its id minus one.
  for (const int id : {1, 2}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(s.GetSubjectById(id)->ndx(), id - 1);
    EXPECT_EQ(s.GetGradeById(id)->ndx(), id - 1);
    EXPECT_EQ(s.GetTeacherById(id)->ndx(), id - 1);
  }
  EXPECT_EQ(s.GetSectionById(1)->Grade(), s.GetGradeById(2));
  EXPECT_EQ(s.GetSectionById(2)->Grade(), s.GetGradeById(1));
  // Elements are numbered in document order across teachers: 0 is teacher 1's entry, 1 and 2 are
  // teacher 2's. Element 2 is therefore the section 3 entry.
  EXPECT_EQ(s.GetElement(2)->subject(), s.GetSubjectById(2));
  EXPECT_EQ(s.GetElement(2)->section(), s.GetSectionById(3));
}

TEST_F(ExchangeImportTest, MissingMembersAreToldOneByOneAndTheRestIsRead) {
  // The old teacher shows the data set is still replaced although four members are missing.
  SchoolBuilder().Days(5, 7).Teacher("old");
  EXPECT_EQ(ImportExchangeText(R"({"grades": [{"grade_id": 3, "grade_name": "g"}]})").outcome,
            TImportOutcome::Imported);
  // Each missing member gets a message of its own, in parse order. Only grades, the one member
  // present, is logged.
  EXPECT_EQ(port.Texts(), (Lines{"school info obj is nil", "subjects array is nil.", "Sections Array is nil.",
                                 "Teachers Array is nil."}));
  EXPECT_EQ(LogLines(), (Lines{"Parse Json String started.", "parsing grades. 1 grades found.", "grade id=3, g",
                               "parse json string ends."}));
  // No teachers were read, and the old teacher is gone as well.
  EXPECT_EQ(school().TeacherCount(), 0);
  EXPECT_EQ(school().GradeCount(), 1);
}

// The section whose grade is missing ends the import before any teacher is read. The section itself
// does not stay: without a grade it could not be saved in a readable file.
TEST_F(ExchangeImportTest, SectionOfAMissingGradeEndsTheImportBeforeTheTeachers) {
  // Section 2 names grade 9, which grades lacks. Section 3 comes after it in the array.
  const TImportResult result = ImportExchangeText(R"({"school_info": {"school_name": "s"},
    "grades": [{"grade_id": 1, "grade_name": "g"}],
    "sections": [{"section_id": 1, "grade_id": 1, "section_code": "a"},
                 {"section_id": 2, "grade_id": 9, "section_code": "b"},
                 {"section_id": 3, "grade_id": 1, "section_code": "c"}],
    "teachers": [{"teacher_id": 1, "teacher_name": "t"}]})");

  // This exact text is both result.error and the end of the last message shown.
  const std::string error = "JSON Data Error: grade_id=9not found while parsing a section!";
  EXPECT_EQ(result.outcome, TImportOutcome::Stopped);
  EXPECT_EQ(result.error, error);
  const Lines log = LogLines();
  ASSERT_GE(log.size(), 4u);
  // Section 2 is logged before its grade is looked up, then the exception and end lines follow.
  // Section 3 is never logged.
  EXPECT_EQ(Lines(log.end() - 4, log.end()), (Lines{"id=1, gradeID=1, code=a.", "id=2, gradeID=9, code=b.",
                                                    "Parse json string exception.", "parse json string ends."}));
  EXPECT_EQ(port.LastText(), "توقف الاستيراد بسبب خطأ في المستند، وبقي ما استورد قبله:\r\n" + error);
  EXPECT_EQ(port.Last().caption, "خطأ");
  // Only section a stays. 5x7 is what the school shows when school_info gives no day counts.
  EXPECT_EQ(Structure(), (Lines{"school s first day 1 days 5x7", "grade g", "section a of g"}));

  // Saving to a file and loading it back shows the partial school is whole enough to store, with
  // the same structure after the round trip.
  const auto file = UniqueTestFolder() / "partial.vtr";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(school().SaveToFile(file));
  EXPECT_EQ(school().LoadFromFile(file), TLoadResult::Loaded);
  EXPECT_EQ(Structure(), (Lines{"school s first day 1 days 5x7", "grade g", "section a of g"}));
  std::filesystem::remove_all(file.parent_path());
}

// Each case must stop. Structure then keeps only what parse order reached before the member of the
// wrong type.
TEST_F(ExchangeImportTest, MembersOfTheWrongTypeEndTheImport) {
  const struct {
    const char* name;
    const char* document;
    Lines structure;
  } cases[] = {
      {"subjects not an array",
       R"({"subjects": {"subject_id": 1}, "grades": [{"grade_id": 1, "grade_name": "g"}]})",
       {"school  first day 1 days 5x7"}},
      {"a subject not an object",
       R"({"subjects": [{"subject_id": 1, "subject_name": "a"}, 5]})",
       {"school  first day 1 days 5x7", "subject a"}},
      {"school info not an object",
       R"({"school_info": [1], "subjects": [{"subject_id": 1}]})",
       {"school  first day 1 days 5x7"}},
      {"quroums not an array",
       R"({"teachers": [{"teacher_id": 1, "teacher_name": "t", "quroums": 3}, {"teacher_id": 2}]})",
       {"school  first day 1 days 5x7", "teacher t load 0"}},
  };
  // A wrong type anywhere, at the top or deep in a teacher, ends the whole import.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh school, since a stopped import leaves a partial one behind.
    ResetSchool();
    port.ClearRecords();
    EXPECT_EQ(ImportExchangeText(c.document).outcome, TImportOutcome::Stopped);
    const Lines log = LogLines();
    ASSERT_GE(log.size(), 2u);
    // Whatever failed, the log ends with the exception line and then the end line.
    EXPECT_EQ(log[log.size() - 2], "Parse json string exception.");
    EXPECT_EQ(log.back(), "parse json string ends.");
    EXPECT_EQ(Structure(), c.structure);
  }
}

// The second teacher of a subject in a section is told and gets no assignment, but the quroum
// still counts in the load.
TEST_F(ExchangeImportTest, RepeatedSubjectInASectionIsToldAndSkipped) {
  // Teacher 2's first entry repeats subject 1 in section 1, which teacher 1 already has.
  ImportExchangeText(DocumentWithTeachers(R"([
    {"teacher_id": 1, "teacher_name": "t1", "quroums": [{"section_id": 1, "subject_id": 1, "quroum": 2}]},
    {"teacher_id": 2, "teacher_name": "t2", "quroums": [{"section_id": 1, "subject_id": 1, "quroum": 2},
                                                        {"section_id": 2, "subject_id": 1, "quroum": 2}]}])"));
  // The message names the ids as the document gives them. Teacher 2's load is 2 + 2 = 4, although
  // only its section 2 entry becomes an assignment.
  EXPECT_EQ(port.Texts(), Lines{"subject 1 is repeated in section 1"});
  EXPECT_EQ(Structure(), (Lines{"school s first day 1 days 5x6", "subject a", "subject b", "grade g", "section s1 of g",
                                "section s2 of g", "teacher t1 load 2", "teacher t2 load 4", "periods g a 2",
                                "quroum t1 a s1 2", "quroum t2 a s2 2"}));
}

// Entries that name unknown records, that leave the assignment no usable period count, or whose
// totals the data file could not hold, are logged and skipped: no assignment, no teacher-subject
// link, nothing added to the load.
TEST_F(ExchangeImportTest, QuroumEntriesWithoutAUsableAssignmentAreLoggedAndSkipped) {
  // Teacher 1 gives subject a the count 2 in grade g first. Subject b has no count until teacher
  // 5's 50 is kept.
  ImportExchangeText(DocumentWithTeachers(R"([
    {"teacher_id": 1, "teacher_name": "t1", "quroums": [{"section_id": 1, "subject_id": 1, "quroum": 2}]},
    {"teacher_id": 3, "teacher_name": "t3", "quroums": [
      {"section_id": 1, "subject_id": 9, "quroum": 2}, {"section_id": 8, "subject_id": 1, "quroum": 2},
      {"section_id": 2, "subject_id": 2, "quroum": 0}, {"section_id": 2, "subject_id": 2},
      {"section_id": 2, "subject_id": 2, "quroum": "many"}, {"section_id": 2, "subject_id": 2, "quroum": 100}]},
    {"teacher_id": 4, "teacher_name": "t4", "quroums": [{"section_id": 2, "subject_id": 1, "quroum": 0}]},
    {"teacher_id": 5, "teacher_name": "t5", "quroums": [
      {"section_id": 1, "subject_id": 2, "quroum": 98}, {"section_id": 1, "subject_id": 2, "quroum": 50},
      {"section_id": 2, "subject_id": 2, "quroum": 50}]}])"));
  const Lines log = LogLines();
  // An entry without quroum is logged like an explicit 0, and a non-number is quoted with its
  // text. 98 is refused because 2 + 98 = 100 periods in grade g. The second 50 is refused because
  // teacher 5's load would reach 50 + 50 = 100, while the first 50 sets subject b's count.
  const Lines expectedTail = {
      "Teacher.ID=3, t3",
      R"(- {"section_id":1,"subject_id":9,"quroum":2})",
      "subject#9 not found. \"ParseTeacher\"",
      R"(- {"section_id":8,"subject_id":1,"quroum":2})",
      "section#8 not found. \"ParseTeacher\"",
      R"(- {"section_id":2,"subject_id":2,"quroum":0})",
      "quroum 0 and no period count where subjectID=2, sectionID=2, gradeID=1; entry skipped. \"ParseTeacher\"",
      R"(- {"section_id":2,"subject_id":2})",
      "quroum 0 and no period count where subjectID=2, sectionID=2, gradeID=1; entry skipped. \"ParseTeacher\"",
      R"(- {"section_id":2,"subject_id":2,"quroum":"many"})",
      "quroum \"many\" is outside 0..99 where subjectID=2, sectionID=2; entry skipped. \"ParseTeacher\"",
      R"(- {"section_id":2,"subject_id":2,"quroum":100})",
      "quroum 100 is outside 0..99 where subjectID=2, sectionID=2; entry skipped. \"ParseTeacher\"",
      // A quroum of 0 where the grade has a count differs from it; the assignment takes the count.
      "Teacher.ID=4, t4",
      R"(- {"section_id":2,"subject_id":1,"quroum":0})",
      "quroum new value 0 <> existing value 2 where subjectID=1, sectionID=2, gradeID=1. \"ParseTeacher\"",
      // Totals the data file cannot hold: the grade's weekly periods, then the teacher's load.
      "Teacher.ID=5, t5",
      R"(- {"section_id":1,"subject_id":2,"quroum":98})",
      "quroum 98 takes a weekly total beyond 99 where subjectID=2, sectionID=1, gradeID=1; entry skipped. "
      "\"ParseTeacher\"",
      R"(- {"section_id":1,"subject_id":2,"quroum":50})",
      R"(- {"section_id":2,"subject_id":2,"quroum":50})",
      "quroum 50 takes a weekly total beyond 99 where subjectID=2, sectionID=2, gradeID=1; entry skipped. "
      "\"ParseTeacher\"",
      "parse json string ends.",
  };
  ASSERT_GE(log.size(), expectedTail.size());
  // Only the last lines are compared, as a slice: the lines before belong to subjects, grades,
  // sections and teacher 1.
  EXPECT_EQ(Lines(log.end() - static_cast<long>(expectedTail.size()), log.end()), expectedTail);
  // The person is told all of it in one message, each line with the teacher it concerns.
  ASSERT_EQ(port.Texts().size(), 1u);
  // Only lines carrying the "ParseTeacher" tag are message lines. Teacher and entry lines are only
  // logged.
  for (const std::string& line : expectedTail) {
    if (line.find("ParseTeacher") == std::string::npos) continue;
    EXPECT_NE(port.Texts()[0].find(line), std::string::npos) << line;
  }
  // Each message line starts with "teacher ID (NAME): ".
  EXPECT_NE(port.Texts()[0].find("teacher 3 (t3): subject#9 not found."), std::string::npos);
  // None of t3's entries was kept, so t3 has no teacher-subject link. Below, t4's load 0 is its
  // quroum as read, while its section 2 assignment holds the grade's 2. t5's 50 comes from its one
  // kept entry.
  EXPECT_EQ(school().SpecialCountOf(school().GetTeacherById(3)), 0);
  // t3 keeps the default load, because the load setter ignores a sum of 0.
  EXPECT_EQ(Structure(), (Lines{"school s first day 1 days 5x6", "subject a", "subject b", "grade g", "section s1 of g",
                                "section s2 of g", "teacher t1 load 2", "teacher t3 load 0", "teacher t4 load 0",
                                "teacher t5 load 50", "periods g a 2", "periods g b 50", "quroum t1 a s1 2",
                                "quroum t4 a s2 2", "quroum t5 b s1 50"}));
}

// Nothing is discarded before the text is known to be a document.
TEST_F(ExchangeImportTest, TextThatIsNoJsonObjectLeavesTheDataSetUntouched) {
  // Each text fails differently: empty, not JSON, an array, a string, a syntax error inside an
  // object, and text trailing a complete object.
  const char* const texts[] = {"", "not json", "[1, 2]", "\"text\"", "{\"subjects\": }", "{\"a\": 1} trailing"};
  SchoolBuilder().Days(5, 7).Grade("g", 1).Subject("math").Teacher("t");
  // Taken once: every attempt must leave this same structure.
  const Lines before = Structure();
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    port.ClearRecords();
    // The log size before each attempt, so exactly the three lines this attempt adds can be
    // checked.
    const size_t logBefore = LogLines().size();
    DataModified = true;

    const TImportResult result = ImportExchangeText(text);
    EXPECT_EQ(result.outcome, TImportOutcome::Refused);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(Structure(), before);
    // A refused import leaves DataModified as it was.
    EXPECT_TRUE(DataModified);
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.LastText(),
              "الملف ليس مستند تبادل صالحاً (كائن JSON)، فلم يُستورد منه شيء وبقيت البيانات الحالية كما هي.");
    EXPECT_EQ(port.Last().caption, "خطأ");
    const Lines log = LogLines();
    EXPECT_EQ(Lines(log.begin() + static_cast<long>(logBefore), log.end()),
              (Lines{"Parse Json String started.", "Parse json string exception.", "parse json string ends."}));
  }
}

// Texts are decoded as JSON strings, whatever escapes the platform chose.
TEST_F(ExchangeImportTest, NamesAreDecodedFromTheirEscapes) {
  ImportExchangeText(R"({"school_info": {"school_name": "\"Al\" \\ Noor"},
    "subjects": [{"subject_id": 1, "subject_name": "\u0639\u0644\u0648\u0645"},
                 {"subject_id": 2, "subject_name": "tab\there\/slash"}],
    "grades": [{"grade_id": 1, "grade_name": "\ud83d\ude00 g"}],
    "sections": [{"section_id": 1, "grade_id": 1, "section_code": "\u0623/1"}],
    "teachers": [{"teacher_id": 1, "teacher_name": "line\nbreak"}]})");
  EXPECT_EQ(school().SchoolRec().name(), "\"Al\" \\ Noor");
  EXPECT_EQ(school().GetSubjectById(1)->name(), "علوم");
  // A tab becomes a space and \/ a plain slash.
  EXPECT_EQ(school().GetSubjectById(2)->name(), "tab here/slash");
  // The surrogate pair is joined into one code point and stored as four UTF-8 bytes.
  EXPECT_EQ(school().GetGradeById(1)->name(), "\xF0\x9F\x98\x80 g");
  EXPECT_EQ(school().GetSectionById(1)->code(), "أ/1");
  // A newline becomes a space too, unlike the controls in the next test, which leave nothing
  // behind.
  EXPECT_EQ(school().GetTeacherById(1)->name(), "line break");
}

// Every name of the document is shown later in windows, printouts and on a terminal (dump, the
// refusals of the check): an escape sequence, a C1 control or a direction override in one is not
// stored, whichever record it names.
TEST_F(ExchangeImportTest, NamesKeepNoControlCharacters) {
  ImportExchangeText(R"({"school_info": {"school_name": "s\u001b]0;title\u0007x"},
    "subjects": [{"subject_id": 1, "subject_name": "\u001b[2Jsub"}],
    "grades": [{"grade_id": 1, "grade_name": "g\u009b31m"}],
    "sections": [{"section_id": 1, "grade_id": 1, "section_code": "\u202e1/\u0000a"}],
    "teachers": [{"teacher_id": 1, "teacher_name": "t\u007f\u0085\u2067x"}]})");
  // Each control is dropped with nothing in its place, so the printable rest runs together, as in
  // "s]0;titlex".
  const struct {
    const char* record;
    std::string name;
    const char* expected;
  } cases[] = {
      {"school", school().SchoolRec().name(), "s]0;titlex"}, {"subject", school().GetSubjectById(1)->name(), "[2Jsub"},
      {"grade", school().GetGradeById(1)->name(), "g31m"},   {"section", school().GetSectionById(1)->code(), "1/a"},
      {"teacher", school().GetTeacherById(1)->name(), "tx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(c.name, c.expected);
  }
}

// A hostile document: nesting deep enough to overflow the stack of a recursive reader or writer is
// refused before parsing and leaves the data set as it was; numbers the school cannot take are not
// dropped silently but told, each with its value, as the stopped import is.
TEST_F(ExchangeImportTest, HostileDocumentsAreRefusedOrTold) {
  // 5000 nested arrays, and 5000 nested objects built by the loop, both far beyond the 64 levels
  // the refusal names.
  const std::string deep = std::string(5000, '[') + "1" + std::string(5000, ']');
  std::string deepObject;
  for (int i = 0; i < 5000; ++i) deepObject += "{\"a\":";
  deepObject += "1" + std::string(5000, '}');
  struct Case {
    const char* name;
    std::string document;
    TImportOutcome outcome;
    std::vector<std::string> told;  // parts of the one message shown
  };
  // The object, the teachers array and the teacher object make 3 levels, so 60 more give 63,
  // within 64. The day members must stay in 1..7, 1..6 and 1..11. Out-of-range values keep the
  // school's 1, 5 and 7, and each is told with its value, large or negative.
  const Case cases[] = {
      {"deep nesting in a name",
       DocumentWithTeachers(R"([{"teacher_id": 1, "teacher_name": )" + deep + "}]"),
       TImportOutcome::Refused,
       {"ليس مستند تبادل"}},
      {"deep nesting in a quroum",
       DocumentWithTeachers(R"([{"teacher_id": 1, "teacher_name": "t", "quroums": [{"quroum": )" + deepObject + "}]}]"),
       TImportOutcome::Refused,
       {"ليس مستند تبادل"}},
      {"nesting just within the limit, in a name",
       DocumentWithTeachers(R"([{"teacher_id": 1, "teacher_name": )" + std::string(60, '[') + "1" +
                            std::string(60, ']') + "}]"),
       TImportOutcome::Imported,
       {}},
      {"a week the grids cannot hold",
       R"({"school_info": {"first_day": 9, "day_count": 7, "day_length": 2147483647},
           "subjects": [], "grades": [], "sections": [], "teachers": []})",
       TImportOutcome::Imported,
       {"school_info first_day=9 is outside 1..7; the school keeps 1.",
        "school_info day_count=7 is outside 1..6; the school keeps 5.",
        "school_info day_length=2147483647 is outside 1..11; the school keeps 7."}},
      {"a week of no days and text",
       R"({"school_info": {"first_day": "Sunday", "day_count": 0, "day_length": -3},
           "subjects": [], "grades": [], "sections": [], "teachers": []})",
       TImportOutcome::Imported,
       {"first_day=\"Sunday\" is outside 1..7", "day_count=0 is outside 1..6", "day_length=-3 is outside 1..11"}},
      {"quroums beyond any week",
       DocumentWithTeachers(R"([{"teacher_id": 1, "teacher_name": "t", "quroums": [
          {"section_id": 1, "subject_id": 1, "quroum": -1},
          {"section_id": 1, "subject_id": 1, "quroum": 2147483647},
          {"section_id": 1, "subject_id": 1, "quroum": 99999999999}]}])"),
       TImportOutcome::Imported,
       {"teacher 1 (t): quroum -1 is outside 0..99", "teacher 1 (t): quroum 2147483647 is outside 0..99",
        "teacher 1 (t): quroum 99999999999 is outside 0..99"}},
  };
  // Each case starts from days 5x7 with grade kept and subject math, so refused cases can be
  // compared against that.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SchoolBuilder().Days(5, 7).Grade("kept", 1).Subject("math");
    const Lines before = Structure();
    port.ClearRecords();
    const TImportResult result = ImportExchangeText(c.document);
    EXPECT_EQ(result.outcome, c.outcome) << result.error;
    if (c.outcome == TImportOutcome::Refused) {
      EXPECT_EQ(Structure(), before);
      // A refusal must leave Structure as it was and name the 64-level limit in result.error.
      EXPECT_NE(result.error.find("nests deeper than 64 levels"), std::string::npos) << result.error;
    }
    if (c.told.empty()) {
      EXPECT_EQ(port.Texts(), Lines{});
      continue;
    }
    ASSERT_EQ(port.Texts().size(), 1u);
    for (const std::string& part : c.told) EXPECT_NE(port.LastText().find(part), std::string::npos) << part;
    // Imports carry one notice per told part. A refusal's message adds no notice.
    EXPECT_EQ(result.notices.size(), c.outcome == TImportOutcome::Refused ? 0u : c.told.size());
  }
  // No day count or length was taken over from the refused values.
  EXPECT_EQ(school().SchoolRec().DayCount(), 5);
}

// A log line of an entry stays short however long the entry's values are.
TEST_F(ExchangeImportTest, LoggedEntriesAreCutShort) {
  // 100000 characters inside a member the reader does not use, once in an array and once in a
  // nested object, in a quroum entry that gets logged.
  const std::string longName(100000, 'x');
  ImportExchangeText(DocumentWithTeachers(R"([{"teacher_id": 1, "teacher_name": "t", "quroums": [
      {"section_id": 1, "subject_id": 1, "quroum": 2, "note": [")" +
                                          longName + R"(", {"k": ")" + longName + R"("}]}]}])"));
  // Every log line must stay within 400 bytes. On failure only its first 80 characters are
  // printed.
  for (const std::string& line : LogLines()) EXPECT_LE(line.size(), 400u) << line.substr(0, 80);
}

}  // namespace
}  // namespace vantorel
