// What the export writes, the import takes back: the school's structure survives the trip,
// names that need escaping and Arabic names included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImportFixture.h"
#include "exchange/ExchangeExport.h"
#include "exchange/ExchangeImport.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

class ExchangeRoundTripTest : public ImportFixture {};

TEST_F(ExchangeRoundTripTest, ExportThenImportGivesBackTheStructure) {
  SchoolBuilder b;
  b.Days(5, 7);
  school().SchoolRec().SetName("مدرسة \"النور\" \\ الأهلية");
  school().SchoolRec().SetFirstDay(2);
  b.Grade("الأول", 2, 9).Grade("g \"2\"", 1, 4);
  b.Subject("رياضيات")
      .Subject("back\\slash \"quoted\"")
      .Subject(
          "tab\tand\x01"
          "control");
  // The default load of a teacher without lessons is the one the import gives too.
  b.Teacher("أحمد \"الصغير\"", 14).Teacher("سارة", 4).Teacher("no lessons", 0);
  // Made teacher by teacher, as the import makes them, so that the lists come back in this order.
  b.Assign("أحمد \"الصغير\"", "رياضيات", b.Section("الأول", 1), 5);
  b.Assign("أحمد \"الصغير\"", "رياضيات", b.Section("الأول", 2), 5);
  b.Assign("أحمد \"الصغير\"",
           "tab\tand\x01"
           "control",
           b.Section("g \"2\"", 1), 4);
  b.Assign("سارة", "back\\slash \"quoted\"", b.Section("الأول", 1), 4);
  const std::vector<std::string> before = Structure();
  const std::string document = ExchangeExportText();

  // Twice: the import rebuilds the data set each time.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(ImportExchangeText(document).outcome, TImportOutcome::Imported);
    EXPECT_TRUE(port.Messages().empty());
    EXPECT_EQ(Structure(), before);
    EXPECT_EQ(ExchangeExportText().substr(0, document.find("\"timings\"")),
              document.substr(0, document.find("\"timings\"")));
  }
}

}  // namespace
}  // namespace vantorel
