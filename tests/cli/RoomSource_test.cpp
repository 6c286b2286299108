// Rooms in the readable forms of a school: the source that `build` reads and the `dump` of a data
// file, which carries them only for a school that has rooms.
#include <gtest/gtest.h>

#include <string>

#include "app/cli/DumpJson.h"
#include "app/cli/SchoolSource.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "storage/DataFileRecords.h"
#include "support/SchoolFixture.h"

namespace vantorel {
namespace {

using RoomSourceTest = SchoolFixture;

// Builds a school of five days of six periods, with sections 7/1 and 7/2 taking math 4 and science
// 2 periods each and one teacher. The caller's text is pasted in as the value of "rooms", so it
// must itself be JSON, such as "[]".
std::string Source(const std::string& rooms) {
  return R"({"school": {"day_count": 5, "day_length": 6},
    "subjects": [{"name": "math"}, {"name": "science"}],
    "grades": [{"name": "g", "code": "7/", "sections": 2, "periods": {"math": 4, "science": 2}}],
    "teachers": [{"name": "t", "teaches": [{"subject": "math", "sections": ["7/1", "7/2"]},
                                          {"subject": "science", "sections": ["7/1"]}]}],
    "rooms": )" +
         rooms + "}";
}

TEST_F(RoomSourceTest, RoomsGoFromTheSourceIntoTheDumpAndBack) {
  // The lab takes science, seats 24 and is unavailable on day 2, period 3. r7 is the home room of
  // both sections.
  cli::BuildSchoolFromSource(Source(R"([{"name": "lab", "code": "L", "capacity": 24, "subjects": ["science"],
      "unavailable": [[2, 3]]}, {"name": "r7", "home_sections": ["7/1", "7/2"]}])"));
  School().RunAll();
  const nlohmann::ordered_json dump = cli::DumpSchool(School());
  EXPECT_EQ(dump["version"], 296);
  // Rooms dump every field, with defaults where the source gave none: an empty code, capacity 0
  // and empty lists. Subjects and sections appear by position: science is subject 1, and 7/1 and
  // 7/2 are sections 0 and 1.
  EXPECT_EQ(dump["rooms"].dump(),
            R"([{"name":"lab","code":"L","capacity":24,"subjects":[1],"unavailable":[[2,3]],"home_sections":[]},)"
            R"({"name":"r7","code":"","capacity":0,"subjects":[],"unavailable":[],"home_sections":[0,1]}])");
  EXPECT_EQ(dump["subjects"][1]["rooms"], 1);
  // After the run every lesson has its room: science in the laboratory, math at home.
  for (const tHour* hour : School().Hours()) {
    SCOPED_TRACE(hour->ndx());
    ASSERT_TRUE(hour->done());
    ASSERT_NE(hour->Room(), nullptr);
    EXPECT_EQ(hour->Room()->name(), hour->Subject()->name() == "science" ? "lab" : "r7");
    // Each session in the dump sits at its hour's ndx and records its room by that room's ndx,
    // tying the dump to the placement the run made.
    EXPECT_EQ(dump["sessions"][hour->ndx()]["room"], hour->Room()->ndx());
  }

  // The file keeps what the dump shows (reading it adds the substitute duty slots, as for any file).
  const std::string bytes = WriteDataFileBytes(School(), School().Header);
  ASSERT_EQ(School().LoadFromBytes(bytes), TLoadResult::Loaded) << School().LastReadError();
  nlohmann::ordered_json read = cli::DumpSchool(School());
  nlohmann::ordered_json written = dump;
  read.erase("backups");
  written.erase("backups");
  // ordered_json keeps keys in insertion order, so comparing the dumped text checks the order of
  // the fields as well as their values.
  EXPECT_EQ(read.dump(), written.dump());
}

// An empty rooms list counts as no rooms. The dump stays at version 295 and leaves out both the
// "rooms" array and each session's "room" key.
TEST_F(RoomSourceTest, ASchoolWithoutRoomsDumpsAsBefore) {
  cli::BuildSchoolFromSource(Source("[]"));
  const nlohmann::ordered_json dump = cli::DumpSchool(School());
  EXPECT_EQ(dump["version"], 295);
  EXPECT_FALSE(dump.contains("rooms"));
  EXPECT_FALSE(dump["sessions"][0].contains("room"));
}

TEST_F(RoomSourceTest, RoomsTheDataCannotHoldStopTheBuild) {
  struct Case {
    const char* name;
    const char* rooms;
    const char* error;
  };
  const Case cases[] = {
      {"two rooms of one name", R"([{"name": "a"}, {"name": "a"}])", "two rooms are named \"a\""},
      {"a section with two home rooms", R"([{"name": "a", "home_sections": ["7/1"]}, {"name": "b",
          "home_sections": ["7/1"]}])",
       "is given two home rooms"},
      {"an unknown subject", R"([{"name": "a", "subjects": ["art"]}])", "no subject named \"art\""},
      {"a period past the day", R"([{"name": "a", "unavailable": [[1, 7]]}])", "the period of an \"unavailable\""},
      {"too many seats", R"([{"name": "a", "capacity": 10000}])", "\"capacity\" of room \"a\""},
  };
  // A build that returns reaches ADD_FAILURE. Only SchoolSourceError is caught, and its message
  // must contain the case's fragment. For example, [1, 7] names period 7 of a six-period day.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      cli::BuildSchoolFromSource(Source(c.rooms));
      ADD_FAILURE() << "built";
    } catch (const cli::SchoolSourceError& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace vantorel
