/*
 * Checks the exchange export: JsonQuoted's escaping, the exact text ExchangeExportText builds from
 * the fixture's school, and how ExportExchangeFile writes and fails. Each byte-for-byte test sets
 * up the school through SchoolBuilder and the school's first timing, then compares against lines
 * joined by Lines. Any change in spacing, member order, separators or line ends therefore breaks
 * the comparison. The file tests read what was shown from a ScriptedPort and check what is left on
 * disk after a failed write or a thrown TInternalError.
 */
#include "exchange/ExchangeExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "base/InternalError.h"
#include "exchange/JsonText.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SectionCode.h"
#include "model/Subject.h"
#include "model/Timing.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"
#include "support/ScriptedPort.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// The document's lines joined with its single carriage returns.
std::string Lines(std::initializer_list<const char*> lines) {
  // Lines({"a", "", "b"}) gives "a\r\rb": an empty entry is a blank line, and no CR follows the
  // last line.
  std::string text;
  for (const char* line : lines) {
    if (!text.empty()) text += '\r';
    text += line;
  }
  return text;
}

// The school's only bell schedule, emptied, renamed and given the period length.
TTiming& FreshTiming(const char* name, int periodLength) {
  // Index 0 requires the fixture's school to hold a timing already. The returned reference points
  // into the school, so later edits through it change what is exported.
  TTiming* timing = School().GetTiming(0);
  // Clearing first leaves only the periods and breaks each test adds.
  timing->zeroIntervalCount();
  timing->SetTimingName(name);
  timing->SetPeriodLength(periodLength);
  return *timing;
}

TEST(JsonQuotedTest, EscapesWhatJsonRequiresAndKeepsEverythingElse) {
  const struct {
    const char* text;
    const char* quoted;
  } cases[] = {
      {"", "\"\""},
      {"plain / text", "\"plain / text\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"a\tb\nc\rd\be\ff", "\"a\\tb\\nc\\rd\\be\\ff\""},
      {"\x01\x1f", "\"\\u0001\\u001f\""},
      {"\x7f", "\"\x7f\""},
      {"مدرسة النور", "\"مدرسة النور\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JsonQuoted(c.text), c.quoted);
  }
}

// Each test gets the fixture's school and a SchoolBuilder that fills it.
class ExchangeExportTest : public SchoolFixture {
 protected:
  SchoolBuilder b;
};

// No subjects, a bell schedule that ends with a break, teachers without assignments, and names
// that need escaping.
TEST_F(ExchangeExportTest, SchoolWithoutSubjectsIsWrittenByteForByte) {
  // One day of two periods shows as day_count 1 and day_length 2, and gives two timetable entries
  // per section.
  b.Days(1, 2);
  school().SchoolRec().SetName("مدرسة \"النور\"\\الجديدة");
  school().SchoolRec().SetSectionCode(scCustom);
  // Breaks of 10 and 5 after periods 1 and 2 give "breaks": [10,5], indexed by the period they
  // follow.
  TTiming& timing = FreshTiming("الصباحي", 40);
  timing.AddPeriod();
  timing.AddBreak()->SetLength(10);
  timing.AddPeriod();
  timing.AddBreak()->SetLength(5);
  b.Grade("الأول", 1, 2);
  b.Section("الأول")->SetCode("أ/1");
  b.Teacher("سالم", 2).Teacher("Ali\t\"Jr\"\x01", 1);

  // Every element but the last in an array ends with ", ", and each array closes with a line
  // carrying its own comment member. A teacher without assignments gets an empty quroums array,
  // and every unplaced period of every section appears with session_ID -1. first_day is not set in
  // this test, so 3 is what the fixture's school holds.
  const std::string expected = Lines({
      "{",
      "\"school_info\": {",
      "\"school_id\": 1, ",
      "\"school_name\": \"مدرسة \\\"النور\\\"\\\\الجديدة\", ",
      "\"first_day\": 3, \"comment\": \"الأثنين\", ",
      "\"day_count\": 1, ",
      "\"day_length\": 2, \"comment\": \"day_len means max number of periods per days.\"",
      "}, ",
      "",
      "\"timings\": ",
      "[",
      "{\"timing_id\": 1, \"timing_name\": \"الصباحي\", \"start_time\": \"07:30\", \"period_length\": 40, "
      "\"transition_length\": 0, ",
      "\"breaks\": [10,5], ",
      "\"comment\": \"breaks[p] means break length after period# p\"",
      "}",
      "], \"comment\": \"end of timings array\", ",
      "",
      "\"grades\": ",
      "[",
      "{\"grade_id\": 1, \"grade_name\": \"الأول\", \"grade_code\": \"الأول\", \"weekly_periods\": 2, \"timing_id\": "
      "1}",
      "], \"comment\": \"end of grades array\", ",
      "",
      "\"subjects\": ",
      "[",
      "], \"comment\": \"end of subjects array\", ",
      "",
      "\"sections\": ",
      "[",
      "{\"section_id\": 1, \"grade_id\": 1, \"section_code\": \"أ/1\"}",
      "], \"comment\": \"end of sections array\", ",
      "",
      "\"teachers\": ",
      "[",
      "{\"teacher_id\": 1, \"teacher_name\": \"سالم\", ",
      "\t\"quroums\": ",
      "\t[",
      "\t]",
      "}, ",
      "{\"teacher_id\": 2, \"teacher_name\": \"Ali\\t\\\"Jr\\\"\\u0001\", ",
      "\t\"quroums\": ",
      "\t[",
      "\t]",
      "}",
      "], \"comment\": \"end of teachers array\", ",
      "",
      "\"timetables\": ",
      "[",
      "{",
      "\"section_id\": 1, \"section_code\": \"أ/1\", ",
      "\"timetable\": ",
      "[",
      "{\"day\": 1, \"day_name\": \"الأثنين\", \"period\": 1, \"session_ID\": -1, \"comment\": \"Empty period\"}, ",
      "{\"day\": 1, \"day_name\": \"الأثنين\", \"period\": 2, \"session_ID\": -1, \"comment\": \"Empty period\"}",
      "]",
      "}",
      "], \"comment\": \"end of timetables array\"",
      "}",
  });
  // The whole text is compared at once, so a mismatch anywhere fails this single check.
  EXPECT_EQ(ExchangeExportText(), expected);
}

// Assignments become quroums; placed lessons fill the section timetables with the session's number
// after sorting, and the period's times from the grade's bell schedule (transition gaps not added).
TEST_F(ExchangeExportTest, SchoolWithLessonsIsWrittenByteForByte) {
  // Two days of two periods give four timetable entries per section.
  b.Days(2, 2);
  school().SchoolRec().SetName("Al-Noor");
  school().SchoolRec().SetFirstDay(1);
  school().SchoolRec().SetSectionCode(scCustom);
  // With 45-minute periods from 07:30, period 1 runs 07:30-08:15 and period 2 runs 08:15-09:00.
  // The 5 minutes of transition_length are left out of both.
  TTiming& timing = FreshTiming("الأساسي", 45);
  timing.AddPeriod();
  timing.AddPeriod();
  timing.SetTransitionLength(5);
  b.Grade("g1", 2, 4).Subject("رياضيات").Teacher("زيد", 6);
  b.Section("g1", 1)->SetCode("أ");
  b.Section("g1", 2)->SetCode("ب");
  tSubject* math = b.SubjectNamed("رياضيات");
  // Room count, group number and the shared flag appear in the subject line as room_count 2,
  // group_no 3 and shared true.
  math->SetMaxHalls(2);
  math->SetGroupNo(3);
  math->Setshared(true);
  // The loop writes 2 at even indices and 1 at odd ones. The expected max_at_period array must
  // show that alternation from index 0.
  for (int i = 0; i < tSubject::kCounterSize; ++i) math->SetMaxAtPeriod(i, i % 2 == 0 ? 2 : 1);
  // Two assignments of 3 periods each become teacher 1's two quroums, section 1 first.
  tElement* first = b.Assign("زيد", "رياضيات", b.Section("g1", 1), 3);
  tElement* second = b.Assign("زيد", "رياضيات", b.Section("g1", 2), 3);
  // In the expected text, first lands on section 1's day 2, period 2, and second on section 2's
  // day 1, period 1. These are the only filled entries.
  b.Place(first, 2, 2);
  b.Place(second, 1, 1);

  // A placed entry carries session_ID, subject and teacher with their ids, and start and end times
  // in place of the empty-period comment. This placement must produce session numbers 3 and 6.
  const std::string expected = Lines({
      "{",
      "\"school_info\": {",
      "\"school_id\": 1, ",
      "\"school_name\": \"Al-Noor\", ",
      "\"first_day\": 1, \"comment\": \"السبت\", ",
      "\"day_count\": 2, ",
      "\"day_length\": 2, \"comment\": \"day_len means max number of periods per days.\"",
      "}, ",
      "",
      "\"timings\": ",
      "[",
      "{\"timing_id\": 1, \"timing_name\": \"الأساسي\", \"start_time\": \"07:30\", \"period_length\": 45, "
      "\"transition_length\": 5, ",
      "\"breaks\": [0,0], ",
      "\"comment\": \"breaks[p] means break length after period# p\"",
      "}",
      "], \"comment\": \"end of timings array\", ",
      "",
      "\"grades\": ",
      "[",
      "{\"grade_id\": 1, \"grade_name\": \"g1\", \"grade_code\": \"g1\", \"weekly_periods\": 4, \"timing_id\": 1}",
      "], \"comment\": \"end of grades array\", ",
      "",
      "\"subjects\": ",
      "[",
      "{\"subject_id\": 1, \"subject_name\": \"رياضيات\", \"session_length\": 1, \"room_count\": 2, \"group_no\": 3, "
      "\"shared\": true, \"max_at_period\": [2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1]}",
      "], \"comment\": \"end of subjects array\", ",
      "",
      "\"sections\": ",
      "[",
      "{\"section_id\": 1, \"grade_id\": 1, \"section_code\": \"أ\"}, ",
      "{\"section_id\": 2, \"grade_id\": 1, \"section_code\": \"ب\"}",
      "], \"comment\": \"end of sections array\", ",
      "",
      "\"teachers\": ",
      "[",
      "{\"teacher_id\": 1, \"teacher_name\": \"زيد\", ",
      "\t\"quroums\": ",
      "\t[",
      "\t{\"section_id\": 1, \"subject_id\": 1, \"quroum\": 3}, ",
      "\t{\"section_id\": 2, \"subject_id\": 1, \"quroum\": 3}",
      "\t]",
      "}",
      "], \"comment\": \"end of teachers array\", ",
      "",
      "\"timetables\": ",
      "[",
      "{",
      "\"section_id\": 1, \"section_code\": \"أ\", ",
      "\"timetable\": ",
      "[",
      "{\"day\": 1, \"day_name\": \"السبت\", \"period\": 1, \"session_ID\": -1, \"comment\": \"Empty period\"}, ",
      "{\"day\": 1, \"day_name\": \"السبت\", \"period\": 2, \"session_ID\": -1, \"comment\": \"Empty period\"}, ",
      "{\"day\": 2, \"day_name\": \"الأحد\", \"period\": 1, \"session_ID\": -1, \"comment\": \"Empty period\"}, ",
      "{\"day\": 2, \"day_name\": \"الأحد\", \"period\": 2, \"session_ID\": 3, \"subject_id\": 1, "
      "\"subject_name\": \"رياضيات\", \"teacher_id\": 1, \"teacher_name\": \"زيد\", \"start_time\": \"08:15\", "
      "\"end_time\": \"09:00\"}",
      "]",
      "}, ",
      "{",
      "\"section_id\": 2, \"section_code\": \"ب\", ",
      "\"timetable\": ",
      "[",
      "{\"day\": 1, \"day_name\": \"السبت\", \"period\": 1, \"session_ID\": 6, \"subject_id\": 1, "
      "\"subject_name\": \"رياضيات\", \"teacher_id\": 1, \"teacher_name\": \"زيد\", \"start_time\": \"07:30\", "
      "\"end_time\": \"08:15\"}, ",
      "{\"day\": 1, \"day_name\": \"السبت\", \"period\": 2, \"session_ID\": -1, \"comment\": \"Empty period\"}, ",
      "{\"day\": 2, \"day_name\": \"الأحد\", \"period\": 1, \"session_ID\": -1, \"comment\": \"Empty period\"}, ",
      "{\"day\": 2, \"day_name\": \"الأحد\", \"period\": 2, \"session_ID\": -1, \"comment\": \"Empty period\"}",
      "]",
      "}",
      "], \"comment\": \"end of timetables array\"",
      "}",
  });
  EXPECT_EQ(ExchangeExportText(), expected);
}

// One write into a folder that exists must succeed silently. One into a folder that does not must
// return false and show exactly one message.
TEST_F(ExchangeExportTest, WritesTheFileWholeAndTellsWhenItCannot) {
  ScriptedPort port;
  b.Days(1, 1).Grade("g", 1).Teacher("t");
  const fs::path folder = UniqueTestFolder();
  fs::create_directories(folder);
  // kExchangeExportFileName is the name the export uses, so this is the path a real export would
  // write.
  const fs::path target = folder / kExchangeExportFileName;

  ASSERT_TRUE(ExportExchangeFile(target));
  // The file must hold exactly the text ExchangeExportText returns, with nothing added or changed.
  EXPECT_EQ(ReadFileBytes(target), ExchangeExportText());
  EXPECT_TRUE(port.Messages().empty());

  // The "missing" folder is never created, so the write cannot open its file.
  EXPECT_FALSE(ExportExchangeFile(folder / "missing" / "out.json"));
  ASSERT_EQ(port.Messages().size(), 1u);
  // The failure shows the same error caption the import tests check.
  EXPECT_EQ(port.Last().caption, "خطأ");
  EXPECT_FALSE(port.LastText().empty());
  // Removes the folder and the exported file so later tests start clean.
  fs::remove_all(folder);
}

// A placed lesson of two teachers has no single teacher to name: the export stops and an older
// file is left exactly as it was.
TEST_F(ExchangeExportTest, JointLessonStopsTheExportAndWritesNothing) {
  // One lesson of subject art taught jointly by teachers a and b, placed at day 1, period 1.
  b.Days(1, 2).Grade("g", 1).Subject("art").Teacher("a").Teacher("b");
  b.SubjectNamed("art")->Setshared(true);
  b.Place(b.AssignJoint({"a", "b"}, "art", b.Section("g"), 1), 1, 1);
  const fs::path folder = UniqueTestFolder();
  const fs::path target = folder / kExchangeExportFileName;
  // The file is written first with other content, so a later read can show it was left untouched.
  WriteFileBytes(target, "older");

  // The export must throw rather than return. ADD_FAILURE records the return as a failure, and the
  // catch checks the exact text of the TInternalError.
  try {
    ExportExchangeFile(target);
    ADD_FAILURE() << "the export went through";
  } catch (const TInternalError& error) {
    EXPECT_STREQ(error.what(), "P_error: THour.getTeacher.");
  }
  // The earlier content survives the throw byte for byte.
  EXPECT_EQ(ReadFileBytes(target), "older");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vantorel
