// Rooms in what the command line writes for people to read: the printed pages (the PDF's own text,
// read back with pdftotext) and the .xlsx workbook (read back with the program's own reader).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/cli/CliArgs.h"
#include "app/cli/Commands.h"
#include "app/cli/SchoolSource.h"
#include "base/FileBytes.h"
#include "importers/XlsxReader.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "school/School.h"
#include "support/SchoolFixture.h"
#include "support/ScriptedPort.h"
#include "support/TempFolder.h"

namespace vantorel::cli {
namespace {

namespace fs = std::filesystem;

// Two sections each in its home room and a laboratory for science, two days without a break; the
// rooms' names are Latin so that the PDF's text reads back as written.
const char* const kSource = R"({
  "school": {"name": "s", "day_count": 2, "day_length": 4, "breaks_before": []},
  "subjects": [{"name": "math"}, {"name": "science"}],
  "grades": [{"name": "g", "code": "7/", "sections": 2, "periods": {"math": 2, "science": 1}}],
  "teachers": [{"name": "t", "teaches": [{"subject": "math", "sections": ["7/1", "7/2"]}]},
               {"name": "u", "teaches": [{"subject": "science", "sections": ["7/1", "7/2"]}]}],
  "rooms": [{"name": "LabNorth", "subjects": ["science"]},
            {"name": "RoomOne", "home_sections": ["7/1"]}, {"name": "RoomTwo", "home_sections": ["7/2"]}]
})";

class RoomOutputsTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    fs::create_directories(folder);
    BuildSchoolFromSource(kSource);
    School().RunAll();
    for (const tHour* hour : School().Hours()) {
      ASSERT_TRUE(hour->done()) << hour->ndx();
      ASSERT_NE(hour->Room(), nullptr) << "every lesson has its room";
    }
    std::string error;
    ASSERT_TRUE(School().SaveToFile(file, &error)) << error;
  }
  void TearDown() override {
    fs::remove_all(folder);
    SchoolFixture::TearDown();
  }

  int Print(std::vector<const char*> words) {
    words.insert(words.begin(), {"vantorel-cli", "print", file.c_str()});
    return RunPrint(CliArgs(static_cast<int>(words.size()), words.data(), {"--teachers", "--show-rooms"},
                            {{"print", {"--sections", "--school", "--rooms"}}}));
  }
  // The PDF's text as pdftotext reads it.
  std::string PdfText(const fs::path& pdf) {
    const fs::path text = folder / "pdf.txt";
    const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadWholeFile(text, 1 << 20).bytes;
  }

  const fs::path folder = UniqueTestFolder();
  const fs::path file = folder / "rooms.vtr";
  ScriptedPort port;
};

TEST_F(RoomOutputsTest, ThePrintedPagesNameTheRoomsWhenAskedAndARoomHasAPage) {
  const std::string pdf = (folder / "out.pdf").string();
  const struct {
    const char* kind;
    bool showRooms;
    bool roomsNamed;
  } cases[] = {
      {"--sections", false, false},
      {"--sections", true, true},
      {"--teachers", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.showRooms ? " --show-rooms" : ""));
    std::vector<const char*> words = {c.kind, "-o", pdf.c_str()};
    if (c.showRooms) words.push_back("--show-rooms");
    ASSERT_EQ(Print(words), kExitDone);
    const std::string text = PdfText(pdf);
    for (const char* room : {"LabNorth", "RoomOne", "RoomTwo"})
      EXPECT_EQ(text.find(room) != std::string::npos, c.roomsNamed) << room << "\n" << text;
  }

  // One page per room, in the rooms' order, each naming its room and the sections it holds.
  ASSERT_EQ(Print({"--rooms", "-o", pdf.c_str()}), kExitDone);
  const std::string text = PdfText(pdf);
  const size_t lab = text.find("LabNorth");
  const size_t one = text.find("RoomOne");
  const size_t two = text.find("RoomTwo");
  ASSERT_NE(lab, std::string::npos) << text;
  ASSERT_NE(one, std::string::npos);
  ASSERT_NE(two, std::string::npos);
  EXPECT_LT(lab, one);
  EXPECT_LT(one, two);
  // A page ends with a form feed: three pages.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
}

TEST_F(RoomOutputsTest, TheWorkbooksRoomsSheetReadsBackWithEveryLesson) {
  const std::string xml = (folder / "book.xml").string();
  const std::string xlsx = (folder / "book.xlsx").string();
  std::vector<const char*> words = {"vantorel-cli", "workbook", file.c_str(), "-o",
                                    xml.c_str(),    "--xlsx",   xlsx.c_str(), "--show-rooms"};
  ASSERT_EQ(RunWorkbook(CliArgs(static_cast<int>(words.size()), words.data(), {"--show-rooms"}, {})), kExitDone);
  TSheetTables tables;
  TImportProblem problem;
  ASSERT_TRUE(ReadXlsxTables(ReadWholeFile(xlsx, 64 << 20).bytes, tables, problem)) << problem.english;
  const TSheetTable* rooms = FindSheet(tables, "جداول القاعات");
  ASSERT_NE(rooms, nullptr);

  // Each lesson stands in its room's block: the block's title row, the headings, then three rows a
  // day; the lesson's subject in the middle row of its day, in its period's column (no breaks).
  int found = 0;
  for (const tHour* hour : School().Hours()) {
    const std::string title = "القاعة : " + hour->Room()->name();
    size_t block = 0;
    while (block < rooms->rows.size() && (rooms->rows[block].empty() || rooms->rows[block][0].rfind(title, 0) != 0))
      ++block;
    ASSERT_LT(block, rooms->rows.size()) << title;
    for (int p = hour->Lesson(); p <= hour->LastPeriod(); ++p) {
      const size_t row = block + 2 + static_cast<size_t>(hour->Day() - 1) * 3 + 1;
      ASSERT_LT(row, rooms->rows.size());
      ASSERT_LT(static_cast<size_t>(p), rooms->rows[row].size());
      EXPECT_EQ(rooms->rows[row][static_cast<size_t>(p)], hour->SubjectName()) << title;
      ++found;
    }
  }
  EXPECT_EQ(found, 6);

  // Asked for, the sections' timetables carry the rooms too.
  const TSheetTable* sections = FindSheet(tables, "جداول الشعب");
  ASSERT_NE(sections, nullptr);
  int roomCells = 0;
  for (const auto& row : sections->rows)
    for (const std::string& cell : row) roomCells += cell.rfind("Room", 0) == 0 || cell == "LabNorth" ? 1 : 0;
  EXPECT_EQ(roomCells, 6);
}

}  // namespace
}  // namespace vantorel::cli
