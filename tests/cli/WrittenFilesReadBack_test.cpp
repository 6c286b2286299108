// What the program writes, it reads back: every producer of data files (generate, build, save,
// save-old, import) on the extreme shapes and values it accepts writes a file the reader takes, and
// the data survive a second round trip unchanged. Values a producer cannot write readably are
// refused where they enter, with the field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/cli/SchoolSource.h"
#include "base/Random.h"
#include "exchange/ExchangeExport.h"
#include "exchange/ExchangeImport.h"
#include "generator/SchoolGenerator.h"
#include "model/Globals.h"
#include "model/Hour.h"
#include "storage/DataFileRecords.h"
#include "support/SchoolFixture.h"
#include "support/ScriptedPort.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// A school at the largest values every field of the source accepts.
const char* const kLargestSource = R"({
  "school": {"name": "s", "first_day": 7, "day_count": 6, "day_length": 11, "breaks_before": [1, 11],
             "required_backups": 99},
  "timings": [{"name": "late", "start": "23:59", "period_length": 1440, "transition_length": 1440}],
  "subjects": [{"name": "a", "session_len": 11, "rooms": 999, "group": 999, "shared": true},
               {"name": "b", "session_len": 1, "rooms": 0, "group": 0}],
  "grades": [{"name": "g", "code": "7/", "sections": 99, "timing": "late", "periods": {"a": 88, "b": 11}}],
  "teachers": [{"name": "t", "load": 99, "max_per_day": 11, "busy": [[6, 11], [1, 1]],
                "teaches": [{"subject": "b", "sections": ["7/1"]}]},
               {"name": "u", "teaches": [{"subject": "a", "sections": ["7/99"]}]}]
})";

// A school with rooms: a laboratory, home rooms shared by sections, a room with an unavailable period.
const char* const kRoomsSource = R"({
  "school": {"name": "s", "day_count": 5, "day_length": 6},
  "subjects": [{"name": "math"}, {"name": "science", "session_len": 2}],
  "grades": [{"name": "g", "code": "7/", "sections": 3, "periods": {"math": 4, "science": 2}}],
  "teachers": [{"name": "t", "teaches": [{"subject": "math", "sections": ["7/1", "7/2", "7/3"]}]},
               {"name": "u", "teaches": [{"subject": "science", "sections": ["7/1", "7/2", "7/3"]}]}],
  "rooms": [{"name": "lab", "code": "L", "capacity": 9999, "subjects": ["science"], "unavailable": [[5, 6]]},
            {"name": "r1", "home_sections": ["7/1", "7/2"]}, {"name": "r3", "home_sections": ["7/3"]}]
})";

// Runs placement after the build, so the written file holds the lessons' rooms as well as the
// rooms themselves. The save and save-old cases both start from this same school.
void BuildAndRunWithRooms() {
  cli::BuildSchoolFromSource(kRoomsSource);
  School().RunAll();
}

class WrittenFilesReadBackTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    // Clears anything left at the folder's path before creating it, so each test starts with an
    // empty folder.
    fs::remove_all(fDir);
    fs::create_directories(fDir);
    fPort.AnswerSafelyWhenUnscripted();
  }
  void TearDown() override {
    fs::remove_all(fDir);
    SchoolFixture::TearDown();
  }

  // Reseeds the random generator with 1 before each write, so two writes of the same data draw the
  // same values and the byte comparison in ExpectReadBack can be exact.
  static std::string SeededBytes() {
    SeedRandom(1);
    return WriteDataFileBytes(School(), School().Header);
  }
  // Writes the data set through the producer's save, reads it back, and checks that a second
  // round trip changes nothing.
  void ExpectReadBack(const std::function<bool(const fs::path&)>& save) {
    const fs::path file = fDir / "written.vtr";
    ASSERT_TRUE(save(file));
    ASSERT_EQ(School().LoadFromFile(file), TLoadResult::Loaded) << School().LastReadError();
    // The producer's own file is only loaded, never compared byte for byte. The check is that the
    // school read from it settles: the bytes written now must equal those written again after
    // reading them back.
    const std::string second = SeededBytes();
    ASSERT_EQ(School().LoadFromBytes(second), TLoadResult::Loaded) << School().LastReadError();
    EXPECT_EQ(SeededBytes(), second);
  }
  // Wraps SaveToFile so it fits the save signature that ExpectReadBack and the cases take.
  static bool Save(const fs::path& file) { return School().SaveToFile(file); }

  const fs::path fDir = UniqueTestFolder();
  ScriptedPort fPort;
};

TEST_F(WrittenFilesReadBackTest, GenerateOnEveryWeekShapeWritesAReadableFile) {
  // 6 × 11 = 66 shapes, from one day of one period up to six days of eleven, the largest week the
  // source accepts. A day_count of 7 and a day_length of 0 are refused further down.
  for (int days = 1; days <= 6; ++days) {
    for (int periods = 1; periods <= 11; ++periods) {
      SCOPED_TRACE(std::to_string(days) + " x " + std::to_string(periods));
      TSchoolShape shape;
      shape.sections = 3;
      shape.dayCount = days;
      shape.dayLen = periods;
      // Empties the school before each generation, so each shape starts from nothing.
      School().Empty();
      GenerateSchool(shape, School());
      ExpectReadBack(Save);
    }
  }
}

// Each case fills the shared School() through make and writes it through save, and ExpectReadBack
// then reads and rewrites it. The save-old cases pair the same make with SaveOldVersionToFile, so
// both writers are tried on the same school.
TEST_F(WrittenFilesReadBackTest, EveryProducerWritesWhatTheReaderTakesBack) {
  struct Case {
    const char* name;
    std::function<void()> make;
    std::function<bool(const fs::path&)> save;
  };
  const Case cases[] = {
      {"build at the largest values", [] { cli::BuildSchoolFromSource(kLargestSource); }, Save},
      {"save-old of that", [] { cli::BuildSchoolFromSource(kLargestSource); },
       [](const fs::path& file) { return School().SaveOldVersionToFile(file); }},
      {"build with rooms, run", BuildAndRunWithRooms, Save},
      {"save-old of that", BuildAndRunWithRooms,
       [](const fs::path& file) { return School().SaveOldVersionToFile(file); }},
      {"import of an export",
       [] {
         TSchoolShape shape;
         shape.sections = 12;
         shape.lockedSectionEvery = 0;  // no placed joint lesson, which the export refuses
         School().Empty();
         GenerateSchool(shape, School());
         // The school is exported and the text imported straight back, so the saved file holds
         // what the import produced. A failed ASSERT inside this lambda returns from the lambda
         // only, and the loop still goes on to ExpectReadBack.
         const std::string document = ExchangeExportText();
         ASSERT_EQ(ImportExchangeText(document).outcome, TImportOutcome::Imported);
       },
       Save},
      {"import of the largest values an import takes",
       [] {
         // Uses first_day 7, six days of eleven periods and a count of 99 for teacher t in section
         // x. These match the largest values of kLargestSource.
         ASSERT_EQ(ImportExchangeText(R"({"school_info": {"first_day": 7, "day_count": 6, "day_length": 11},
             "subjects": [{"subject_id": 1, "subject_name": "a"}], "grades": [{"grade_id": 1, "grade_name": "g"}],
             "sections": [{"section_id": 1, "grade_id": 1, "section_code": "x"}],
             "teachers": [{"teacher_id": 1, "teacher_name": "t",
                           "quroums": [{"subject_id": 1, "section_id": 1, "quroum": 99}]}]})")
                       .outcome,
                   TImportOutcome::Imported);
       },
       Save},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    ExpectReadBack(c.save);
  }
}

// Values a file cannot hold are refused where they enter, naming the field, and nothing is written.
TEST_F(WrittenFilesReadBackTest, TheSchoolSourceRefusesValuesTheDataCannotHold) {
  // Each case replaces the first occurrence of from in kLargestSource with to. Since that source
  // builds unchanged, any refusal comes from the one altered value.
  struct Case {
    const char* name;
    std::string from;  // replaced in the largest source ...
    std::string to;    // ... by this
    const char* error;
  };
  // The week case traces as 88 + 11 = 99 periods for grade g, which is accepted, and 89 + 11 =
  // 100, which is refused. Because find takes the first match, "[6, 11]" hits teacher t's busy
  // mark and "[1, 11]" hits breaks_before.
  const Case cases[] = {
      {"rooms at the largest number", R"("rooms": 999)", R"("rooms": 2147483647)",
       "\"rooms\" of subject \"a\" must be a whole number from 0 to 999, not 2147483647"},
      {"negative rooms", R"("rooms": 999)", R"("rooms": -1)", "\"rooms\" of subject \"a\""},
      {"group beyond", R"("group": 999)", R"("group": 1000)", "\"group\" of subject \"a\""},
      {"block length of 99", R"("session_len": 11)", R"("session_len": 99)", "\"session_len\" of subject \"a\""},
      {"a start of 99:99", R"("start": "23:59")", R"("start": "99:99")",
       "\"start\" of bell schedule \"late\" must be a time of day written hh:mm, not \"99:99\""},
      {"a start of 40000000:00", R"("start": "23:59")", R"("start": "40000000:00")", "\"start\" of bell schedule"},
      {"a start without minutes", R"("start": "23:59")", R"("start": "7:")", "\"start\" of bell schedule"},
      {"a period of 5000 minutes", R"("period_length": 1440)", R"("period_length": 5000)",
       "\"period_length\" of bell schedule \"late\""},
      {"a transition of 5000 minutes", R"("transition_length": 1440)", R"("transition_length": 5000)",
       "\"transition_length\" of bell schedule \"late\""},
      {"grade periods of 1000", R"("a": 88)", R"("a": 1000)", "the periods of \"a\" in grade \"g\""},
      {"grade periods of -5", R"("a": 88)", R"("a": -5)", "the periods of \"a\" in grade \"g\""},
      {"grade periods beyond a week", R"("a": 88)", R"("a": 89)", "add up to 100 a week"},
      {"a fraction of periods", R"("a": 88)", R"("a": 8.5)", "not 8.5"},
      {"sections beyond", R"("sections": 99)", R"("sections": 2147483647)", "\"sections\" of grade \"g\""},
      {"substitutes 2147483647", R"("required_backups": 99)", R"("required_backups": 2147483647)",
       "\"required_backups\" of the school"},
      {"a teacher's load of 2147483647", R"("load": 99)", R"("load": 2147483647)", "\"load\" of teacher \"t\""},
      {"a daily most beyond the day", R"("max_per_day": 11)", R"("max_per_day": 12)", "\"max_per_day\" of teacher"},
      {"a busy mark beyond the week", "[6, 11]", "[7, 1]", "the day of a \"busy\" mark of teacher \"t\""},
      {"a busy mark of one number", "[6, 11]", "[6]", "must be written [day, period]"},
      {"a day count of 7", R"("day_count": 6)", R"("day_count": 7)", "\"day_count\" of the school"},
      {"a day length of 0", R"("day_length": 11)", R"("day_length": 0)", "\"day_length\" of the school"},
      {"a break before period 12", "[1, 11]", "[1, 12]", "a period of \"breaks_before\""},
      {"a first day of 0", R"("first_day": 7)", R"("first_day": 0)", "\"first_day\" of the school"},
      {"deep nesting", R"("name": "s")", R"("name": )" + std::string(5000, '[') + std::string(5000, ']'),
       "nests deeper than 64 levels"},
      // A NUL byte is no end of the text: what follows it is read, and so refused.
      {
          "a NUL byte after the source", R"(["7/99"]}]}]
})",
          std::string(R"(["7/99"]}]}]
})") + '\0' + "{",
          "holds a NUL byte"},
  };
  // The NUL case swaps the source's closing text for the same text followed by a NUL byte and "{".
  // Built as a std::string, the source keeps the NUL and everything after it. The nesting case
  // sets the name to 5000 opening brackets, then 5000 closing ones.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string source = kLargestSource;
    const size_t at = source.find(c.from);
    // Stops the case if its from text no longer occurs in kLargestSource, rather than building the
    // unchanged source.
    ASSERT_NE(at, std::string::npos);
    source.replace(at, c.from.size(), c.to);
    try {
      cli::BuildSchoolFromSource(source);
      ADD_FAILURE() << "built";
    } catch (const cli::SchoolSourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace vantorel
